#pragma once
// The county map as the logic sees it: the map port, which the stage scenario's view and the end of turn's
// host extend, and the restore's view, which extends it too, over the map window's controls. Map objects are
// images on `MapSurface` named as the map's controls are ("WalkTo65", "ArmyCamp2Img", "FlagImg(2)"); an
// object is made the first time the logic names it. Once the stage's design is placed, an image that the
// design does not place is made in the hidden holder `Picture1`: out of play, it never shows and takes no
// mouse, whatever the logic does to it.

#include "core/RestoreGame.h"
#include "scenario/ScenarioView.h"
#include "scenario/StageData.h"
#include "turn/TurnHost.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <map>
#include <string>

namespace thornmere {

class Camp1Frm;
class ImageControl;

class MapViews final : public ScenarioView, public TurnHost, public RestoreView {
  public:
    explicit MapViews(Camp1Frm& map);

    // What the stage program adds: the loading screen, the load dialog, the hand-over errors, the battles.
    std::function<bool()> CloseLoadingScreenHook;
    std::function<void()> ShowLoadGameDialogHook;
    std::function<void(HandOverFile, HandOverState)> HandOverErrorHook;
    std::function<void(const BattleLaunch&)> StartBattleHook;

    // The stage's map images at their design places: the sites (the held ones in the holder), the waypoint
    // markers (hidden), the army camps (hidden until the set-up places them) and the shared images (hidden).
    void PlaceDesign(const StageData& data);
    // Starts drawing the program's own pictures of the images the design places, on a thread of its own, so
    // that PlaceDesign finds them drawn.
    static void DrawDesignAhead(const StageData& data);

    // An image of the map by its name, made when missing (in the holder when the placed design has no place
    // for it); nothing for the map surface itself.
    ImageControl* Object(const std::string& name, bool make = true);
    // The image when it is on the map, not in the holder; never made.
    ImageControl* ObjectOnMap(const std::string& name);
    [[nodiscard]] QWidget* Control(std::string_view name) const;

    // MapPort
    [[nodiscard]] MapRect ObjectRect(MapObject object) override;
    void MoveObject(MapObject object, int16_t left, int16_t top) override;
    void SetObjectVisible(MapObject object, bool visible) override;
    [[nodiscard]] bool IsObjectVisible(MapObject object) override;
    void SetObjectPicture(MapObject object, MapPicture picture) override;
    void BringToFront(MapObject object) override;
    void CreateElement(MapObject element) override;
    void RemoveElement(MapObject element) override;
    void ScrollMapTo(MapPoint leftTop) override;
    void FlashObject(MapObject object) override;
    void SetLabelNumber(MapLabel label, int32_t value) override;
    void ClearLabel(MapLabel label) override;
    void SetLabelColour(MapLabel label, uint32_t colour) override;

    // ScenarioView
    void ShowStateOnMap(GameState& state) override;
    MapRect WindowArea() override;
    void SetAnimationTimer(AnimationTimer timer, bool enabled) override;
    void StopRandomizeTimer() override;
    void StartTooltipsTimer() override;
    void ClearArmyList() override;
    void FillArmyList(TableText text) override;
    void ShowLoadGameDialog() override;
    void ShowResultMessage(TableText text) override;
    [[nodiscard]] bool CloseLoadingScreen() override;
    void ShowObjectives() override;
    MessageLogView& LogView() override { return *this; }
    void EndWithHandOverError(HandOverFile file, HandOverState state) override;
    void StartBattle(const BattleLaunch& launch) override;

    // TurnHost
    void ShowHelperText(TableText text) override;
    void PlayChannelSound(int channel, std::string_view file) override;
    void ShowPlotPicture(uint8_t plotImage, FieldPicture picture) override;
    void ShowPlotLegend(int hired, int crops, int cattle, int empty) override;
    void PlaceCastlePicture(MapPicture level, int16_t centreX, int16_t centreY) override;
    void PlaceSkull(uint8_t village) override;
    void RemoveSkulls() override;
    void PlayFaunaSound(std::string_view file) override;
    void PlayClickSound() override;
    void ShowEventDialog(TableText text, EventButton hidden) override;
    void ShowChurchDemand(ChurchDemand demand) override;
    void ShowTournamentOffer() override;
    void ShowMovieWindow() override;
    void SetFromTourLbl(std::string_view caption) override;
    void ResetBlacksmithOrder() override;
    void RefreshWorkSite(WorkSite site) override;
    void PlunderSelectedVillage() override;
    void ShowMousePointer() override;
    [[nodiscard]] ScenarioView* RivalLordsMap() override;
    void ShowWarCountdown(uint8_t turns) override;
    void ShowVillagePlundered(uint8_t village) override;

    // RestoreView
    void RestoreArmyPositions(uint8_t mode) override;

    // A picture of the picture host or the animation window by its name, drawn over the object's place (the
    // walking camps' direction pictures, the event dialogs' pictures).
    void ShowPicture(MapObject object, std::string_view picture);

    // The map object the timer window's flash goes round.
    [[nodiscard]] const std::string& FlashTargetName() const { return flashTarget_; }

    // A label of the bars with a text of its own or a text of the tables (the blacksmith's order).
    void SetLabelCaption(MapLabel label, std::string_view caption);
    void ShowLabelText(MapLabel label, TableText text);

  private:
    [[nodiscard]] QImage NamedPicture(std::string_view name, QSize size) const;
    [[nodiscard]] QWidget& Surface() const;
    [[nodiscard]] QWidget& Holder() const;
    // drawn: the image gets the picture of its name at its own size, else none yet.
    ImageControl& Make(const std::string& name, QWidget& parent, bool drawn = true);
    ImageControl* Object(const std::string& name, bool make, bool drawn);
    Camp1Frm& map_;
    bool designPlaced_ = false;
    std::map<std::string, QPointer<ImageControl>, std::less<>> objects_;
    std::string flashTarget_;
};

} // namespace thornmere
