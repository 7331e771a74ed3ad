/*
 * Keeps the scenario's map in memory as one entry per control name, so no window is needed. The
 * constructor fills in what the stage's tables place, and `At` adds any other object the first
 * time it is named, even by a query. Requests change those entries, note a line in `calls`, or do
 * both, and the read-back methods at the end answer from the same entries and log.
 */
#include "support/FakeScenarioView.h"

#include <algorithm>

namespace thornmere::test {

// Everything starts hidden, so `VisibleMarkers` is empty until the scenario shows a marker. Later
// assignments win where two name the same control, as a waypoint row does over a layout row.
FakeScenarioView::FakeScenarioView(const StageData& data) {
    for (const MapPlacement& place : data.Layout) objects_[Key(place.object)] = FakeObject{place.rect};
    for (const WaypointRow& row : data.Waypoints) {
        objects_[Key(Map(MapControl::WalkTo, row.waypoint))] =
            FakeObject{MapRect{row.marker.x, row.marker.y, kMarkerWidth, kMarkerHeight}};
        // Remembered apart from the objects, because their text keys do not give the waypoint
        // number back.
        markers_.push_back(row.waypoint);
    }
    // Images that the design places somewhere and the scenario moves.
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        objects_[Key(Map(MapControl::ArmyCampImg, camp))] = FakeObject{MapRect{0, 0, 40, 40}};
    }
    objects_[Key(Map(MapControl::EnemyCampImg, 1))] = FakeObject{MapRect{0, 0, 40, 40}};
}

// Finds the entry or adds a default one of 20 by 30 at the origin. The reference stays good while
// other objects are added, since std::map does not move its nodes.
FakeObject& FakeScenarioView::At(MapObject object) {
    auto [it, added] = objects_.try_emplace(Key(object));
    if (added) {
        // Flag and skull images are control arrays: index 0 is there from the start, while index
        // 2, for example, does not exist until `CreateElement` is called. Any other object exists
        // at once.
        const bool element =
            object.control == MapControl::FlagImg || object.control == MapControl::EFlagImg1 ||
            object.control == MapControl::EFlagImg2 || object.control == MapControl::ScullImg;
        it->second.exists = !element || object.index == 0;
        it->second.rect = MapRect{0, 0, 20, 30};
    }
    return it->second;
}

MapRect FakeScenarioView::ObjectRect(MapObject object) {
    return At(object).rect;
}

void FakeScenarioView::MoveObject(MapObject object, int16_t left, int16_t top) {
    FakeObject& o = At(object);
    o.rect.left = left;
    o.rect.top = top;
}

// Showing an element that does not exist sets its flag but does not make it shown, since `IsShown`
// needs both.
void FakeScenarioView::SetObjectVisible(MapObject object, bool visible) {
    At(object).visible = visible;
}

// The image takes the picture's size and keeps its corner: one at 30, 40 given KeepRes becomes 101
// by 81, still at 30, 40.
void FakeScenarioView::SetObjectPicture(MapObject object, MapPicture picture) {
    FakeObject& o = At(object);
    o.picture = static_cast<int>(picture);
    const MapRect size = PictureSize(picture);
    o.rect.width = size.width;
    o.rect.height = size.height;
}

bool FakeScenarioView::IsObjectVisible(MapObject object) {
    return IsShown(object);
}

// Label texts are kept as state only and leave no line in `calls`, so their order against other
// calls cannot be tested.
void FakeScenarioView::SetLabelNumber(MapLabel label, int32_t value) {
    labels[label] = std::to_string(value);
}

// Leaves an empty text in `labels`, adding the entry if the label was never set.
void FakeScenarioView::ClearLabel(MapLabel label) {
    labels[label].clear();
}

void FakeScenarioView::SetLabelColour(MapLabel label, uint32_t colour) {
    calls.push_back("Colour " + std::string(MapLabelName(label)) + " " + std::to_string(colour));
}

// The counter starts at 1 and only grows, so a raised object lies above all untouched ones at 0,
// and raising it again puts it above those raised since.
void FakeScenarioView::BringToFront(MapObject object) {
    At(object).stacking = nextStacking_++;
}

void FakeScenarioView::CreateElement(MapObject element) {
    FakeObject& o = At(element);
    // An element already there keeps its place, picture and visibility; a new one starts over,
    // hidden, with nothing left from before its removal.
    if (o.exists) return;
    o = FakeObject{MapRect{0, 0, 20, 30}};
    o.exists = true;
}

void FakeScenarioView::RemoveElement(MapObject element) {
    FakeObject& o = At(element);
    o.exists = false;
    o.visible = false;
}

void FakeScenarioView::ScrollMapTo(MapPoint leftTop) {
    scrolledTo = leftTop;
    calls.emplace_back("ScrollMapTo");
}

void FakeScenarioView::FlashObject(MapObject object) {
    calls.push_back("Flash " + MapObjectName(object));
}

// Kept twice: the latest state for `TimerOn`, and a line such as "Start 2" or "Stop 2", with the
// enum's number, for tests of order.
void FakeScenarioView::SetAnimationTimer(AnimationTimer timer, bool enabled) {
    timers[timer] = enabled;
    calls.push_back(std::string(enabled ? "Start " : "Stop ") + std::to_string(static_cast<int>(timer)));
}

void FakeScenarioView::StopRandomizeTimer() {
    calls.emplace_back("StopRandomizeTimer");
}
void FakeScenarioView::StartTooltipsTimer() {
    calls.emplace_back("StartTooltipsTimer");
}
void FakeScenarioView::ClearArmyList() {
    armyList.clear();
    calls.emplace_back("ClearArmyList");
}
void FakeScenarioView::FillArmyList(TableText text) {
    armyList.push_back(text);
    calls.emplace_back("FillArmyList");
}

void FakeScenarioView::ShowStateOnMap(GameState& state) {
    calls.emplace_back("ShowStateOnMap");
    // Runs after the call is noted, so whatever the hook itself logs comes later in `calls`. The
    // check is needed because calling an empty std::function throws.
    if (onShowStateOnMap) onShowStateOnMap(state);
}

void FakeScenarioView::ShowLoadGameDialog() {
    calls.emplace_back("ShowLoadGameDialog");
    if (onLoadGameDialog) onLoadGameDialog();
}

void FakeScenarioView::ShowResultMessage(TableText text) {
    resultMessages.push_back(text);
    calls.emplace_back("ShowResultMessage");
}

bool FakeScenarioView::CloseLoadingScreen() {
    calls.emplace_back("CloseLoadingScreen");
    // A test sets `gatePasses` to false to see what the scenario does when the gate refuses; the
    // call is logged either way.
    return gatePasses;
}

void FakeScenarioView::ShowObjectives() {
    calls.emplace_back("ShowObjectives");
}

void FakeScenarioView::ShowMovieWindow() {
    calls.emplace_back("ShowMovieWindow");
}

void FakeScenarioView::ShowHelperText(TableText text) {
    calls.push_back("Hint " + std::to_string(text.Kind) + ":" + std::to_string(text.Entry));
}

void FakeScenarioView::PlayChannelSound(int channel, std::string_view file) {
    calls.push_back("Sound " + std::to_string(channel) + " " + std::string(file));
}

void FakeScenarioView::EndWithHandOverError(HandOverFile file, HandOverState state) {
    calls.push_back("EndWithHandOverError " + std::string(HandOverFileName(file)) + " " +
                    std::to_string(static_cast<int>(state)));
}

void FakeScenarioView::StartBattle(const BattleLaunch& launch) {
    battles.push_back(launch);
    calls.emplace_back("StartBattle");
}

const FakeObject& FakeScenarioView::Object(MapObject object) {
    return At(object);
}

bool FakeScenarioView::IsShown(MapObject object) {
    const FakeObject& o = At(object);
    return o.exists && o.visible;
}

// Gives the shown markers in ascending order, whatever the order of the stage's rows, so a test
// can compare with a plain list.
std::vector<uint8_t> FakeScenarioView::VisibleMarkers() {
    std::vector<uint8_t> visible;
    for (const uint8_t waypoint : markers_) {
        if (IsShown(Map(MapControl::WalkTo, waypoint))) visible.push_back(waypoint);
    }
    std::sort(visible.begin(), visible.end());
    return visible;
}

bool FakeScenarioView::TimerOn(AnimationTimer timer) const {
    const auto it = timers.find(timer);
    // A timer that was never switched counts as off, and looking it up adds no entry.
    return it != timers.end() && it->second;
}

// Matches whole lines only: "Sound 1" does not find "Sound 1 message.wav".
bool FakeScenarioView::Called(const std::string& call) const {
    return CallIndex(call) != std::string::npos;
}

// Gives the first occurrence when a call was made several times. As npos is the largest value, a
// call never made compares as later than every recorded one, so an order test should also check
// that both were made.
std::size_t FakeScenarioView::CallIndex(const std::string& call) const {
    const auto it = std::find(calls.begin(), calls.end(), call);
    return it == calls.end() ? std::string::npos : static_cast<std::size_t>(it - calls.begin());
}

// Only the width and height count; `SetObjectPicture` ignores the zero corner.
MapRect FakeScenarioView::PictureSize(MapPicture picture) {
    switch (picture) {
    case MapPicture::SoldierRes2:
    case MapPicture::SoldierRes3:
        return {0, 0, 40, 40};
    case MapPicture::CampStatusRes1:
    case MapPicture::CampStatusRes2:
        return {0, 0, 24, 24};
    case MapPicture::HutRes:
    case MapPicture::BuildRes:
        return {0, 0, 64, 48};
    case MapPicture::KeepRes:
        return {0, 0, 101, 81};
    case MapPicture::BailyRes:
        return {0, 0, 131, 97};
    case MapPicture::FortRes:
        return {0, 0, 150, 110};
    case MapPicture::BunkerRes:
        return {0, 0, 170, 130};
    case MapPicture::CastleRes:
        return {0, 0, 190, 150};
    case MapPicture::VillageRes1:
    case MapPicture::VillageRes2:
    case MapPicture::WindMillRes1:
    case MapPicture::WindMillRes2:
        return {0, 0, 60, 50};
    case MapPicture::EmptyRes:
    case MapPicture::CropsRes1:
    case MapPicture::CropsRes2:
    case MapPicture::CropsRes3:
    case MapPicture::CropsRes4:
    case MapPicture::CattleRes:
    case MapPicture::FloodRes:
    case MapPicture::HireRes:
        return {0, 0, 70, 50};
    }
    return {};
}

} // namespace thornmere::test
