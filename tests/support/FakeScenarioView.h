#pragma once
// A stand-in for the windows the scenario talks to: the map's objects laid out from a stage's tables, with
// what the scenario did to them, and a log of the calls that matter for order.

#include "core/GameState.h"
#include "scenario/ScenarioView.h"
#include "scenario/StageData.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace thornmere::test {

struct FakeObject {
    MapRect rect;
    bool visible = false;
    bool exists = true; // control-array elements exist only once created
    int picture = -1;   // a MapPicture, -1 the design picture
    int stacking = 0;   // higher is further to the front
};

// It is its own message log's view: the hint line and the sounds are noted among the calls ("Hint 1:99",
// "Sound 1 message.wav").
class FakeScenarioView : public ScenarioView, public MessageLogView {
  public:
    // The map as the stage's tables lay it out: its sites, markers and parking markers.
    explicit FakeScenarioView(const StageData& data);

    MapRect ObjectRect(MapObject object) override;
    void MoveObject(MapObject object, int16_t left, int16_t top) override;
    void SetObjectVisible(MapObject object, bool visible) override;
    bool IsObjectVisible(MapObject object) override;
    void SetObjectPicture(MapObject object, MapPicture picture) override;
    void BringToFront(MapObject object) override;
    void CreateElement(MapObject element) override;
    void RemoveElement(MapObject element) override;
    void ShowStateOnMap(GameState& state) override;
    MapRect WindowArea() override { return windowArea; }
    void ScrollMapTo(MapPoint leftTop) override;
    void FlashObject(MapObject object) override;
    void SetLabelNumber(MapLabel label, int32_t value) override;
    void ClearLabel(MapLabel label) override;
    void SetLabelColour(MapLabel label, uint32_t colour) override;
    void SetAnimationTimer(AnimationTimer timer, bool enabled) override;
    void StopRandomizeTimer() override;
    void StartTooltipsTimer() override;
    void ClearArmyList() override;
    void FillArmyList(TableText text) override;
    void ShowLoadGameDialog() override;
    void ShowResultMessage(TableText text) override;
    bool CloseLoadingScreen() override;
    void ShowObjectives() override;
    void ShowMovieWindow() override;
    MessageLogView& LogView() override { return *this; }
    void ShowHelperText(TableText text) override;
    void PlayChannelSound(int channel, std::string_view file) override;
    void EndWithHandOverError(HandOverFile file, HandOverState state) override;
    void StartBattle(const BattleLaunch& launch) override;

    // What a test reads back.
    [[nodiscard]] const FakeObject& Object(MapObject object);
    [[nodiscard]] bool IsShown(MapObject object); // exists and visible
    [[nodiscard]] std::vector<uint8_t> VisibleMarkers();
    [[nodiscard]] bool TimerOn(AnimationTimer timer) const;
    [[nodiscard]] bool Called(const std::string& call) const;
    [[nodiscard]] std::size_t CallIndex(const std::string& call) const; // npos when not called

    // The size an image takes with each picture.
    static MapRect PictureSize(MapPicture picture);

    std::vector<std::string> calls;
    std::vector<BattleLaunch> battles;
    std::vector<TableText> resultMessages;
    std::vector<TableText> armyList;
    std::map<AnimationTimer, bool> timers;
    MapPoint scrolledTo{};
    MapRect windowArea{0, 0, 1024, 768}; // the map window's inner area
    std::map<MapLabel, std::string> labels;
    bool gatePasses = true;                 // what CloseLoadingScreen answers
    std::function<void()> onLoadGameDialog; // what the player does in the load dialog
    // What drawing the state as a load draws it does on this map, where a test needs more than the call.
    std::function<void(GameState&)> onShowStateOnMap;

  private:
    FakeObject& At(MapObject object);
    // Objects by their control name, so that a stage's own objects are told apart like the others.
    static std::string Key(MapObject object) { return MapObjectName(object); }

    std::map<std::string, FakeObject> objects_;
    std::vector<uint8_t> markers_;
    int nextStacking_ = 1;
};

} // namespace thornmere::test
