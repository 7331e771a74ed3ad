#include "map/MapViews.h"

#include "ArtStyle.h"
#include "GameCursor.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "art/MapSiteArt.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "core/TextWriters.h"
#include "map/AnimFrm.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapDialogsArmy.h"
#include "map/MapSitesWiring.h"
#include "scenario/Scenario.h"

#include <algorithm>
#include <array>
#include <set>

namespace thornmere {

namespace {

constexpr std::array<std::string_view, 8> kFieldPictureNames{
    "EmptyRes", "CropsRes1", "CropsRes2", "CropsRes3", "CropsRes4", "CattleRes", "FloodRes", "HireRes"};

template <class E, size_t N> std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    return names.at(static_cast<size_t>(value));
}

// Markers and control-array elements start hidden; the map's other objects are visible as designed.
bool StartsHidden(const std::string& name) {
    return name.starts_with("WalkTo") || name.find('(') != std::string::npos;
}

// The images of the shared map that every stage's map carries, hidden until the logic places and shows them:
// the plots' and the villages' small buttons, the garrison marks, the rival lords' camps and rival lord 1's
// crown.
constexpr std::array<std::string_view, 16> kSharedImages = {
    "Field1Pic",     "Field2Pic",     "Field3Pic",       "Field4Pic",        "CropsShadow",   "Village1Pic",
    "Village2Pic",   "GarisonImg",    "EnemyGarisonImg", "EnemyGarisonImg2", "EnemyCamp1Img", "EnemyCamp2Img",
    "EnemyCamp3Img", "EnemyCamp4Img", "EnemyCamp5Img",   "CrownImg"};

// Whether the map makes the image on its surface whatever the stage's layout says: a marker, an army camp,
// one of the shared images or an element of a control array (flags, skulls, selector rings, birds), which
// the logic makes on purpose and places itself.
bool InPlayWherever(const std::string& name) {
    return StartsHidden(name) || name.starts_with("ArmyCamp") ||
           std::find(kSharedImages.begin(), kSharedImages.end(), name) != kSharedImages.end();
}

QSize DefaultObjectSize(const std::string& name) {
    if (name.starts_with("WalkTo")) return {10, 10};
    return {24, 24};
}

// The picture the map's design gives the image: the program's own site art where the map keeps one, the
// first frame of the animation that flips it, else a placeholder that names the image.
QImage DesignPicture(const std::string& name, QSize size) {
    QImage site = MapSiteArt(name, size);
    if (site.isNull()) site = AnimFrm::FirstFrameOf(name);
    return site.isNull() ? PlaceholderPicture(QString::fromStdString(name), size) : site;
}

// Drawn only if the image is ever painted or its picture asked for: most images the window makes start
// hidden until the logic shows them, and the stand-ins (the fields, the villages and windmills without art
// of their own) get the state's pictures before the map is first drawn.
void SetDesignPicture(ImageControl& image, const std::string& name, QSize size) {
    image.SetPictureWhenNeeded([name, size] { return DesignPicture(name, size); });
}

} // namespace

MapViews::MapViews(Camp1Frm& map) : map_(map) {}

QWidget* MapViews::Control(std::string_view name) const {
    if (QWidget* control = map_.controls_.Find(name)) return control;
    const auto it = objects_.find(name);
    return it != objects_.end() ? it->second.data() : nullptr;
}

QImage MapViews::NamedPicture(std::string_view name, QSize size) const {
    QImage frame = map_.Anim().Picture(name);
    if (!frame.isNull()) return frame;
    if (map_.resources_) return map_.resources_->Picture(name);
    return PlaceholderPicture(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), size);
}

QWidget& MapViews::Surface() const {
    return map_.Box("MapSurface");
}

QWidget& MapViews::Holder() const {
    return map_.Box("Picture1");
}

ImageControl& MapViews::Make(const std::string& name, QWidget& parent, bool drawn) {
    auto* image = new ImageControl(&parent);
    image->setObjectName(QString::fromStdString(name));
    image->SetStretch(true);
    const QSize size = DefaultObjectSize(name);
    if (drawn) SetDesignPicture(*image, name, size);
    image->resize(size);
    image->setVisible(!StartsHidden(name));
    objects_[name] = image;
    return *image;
}

ImageControl* MapViews::Object(const std::string& name, bool make) {
    return Object(name, make, true);
}

ImageControl* MapViews::Object(const std::string& name, bool make, bool drawn) {
    if (auto* existing = qobject_cast<ImageControl*>(map_.controls_.Find(name))) return existing;
    const auto it = objects_.find(name);
    if (it != objects_.end() && it->second) return it->second.data();
    if (!make) return nullptr;
    // Once the stage's design is placed, an image it does not place is out of play: the holder keeps it.
    const bool held = designPlaced_ && !InPlayWherever(name);
    return &Make(name, held ? Holder() : Surface(), drawn);
}

ImageControl* MapViews::ObjectOnMap(const std::string& name) {
    ImageControl* image = Object(name, false);
    return image != nullptr && image->parentWidget() == &Surface() ? image : nullptr;
}

namespace {

// Every image the stage's design places, in its order: place(object, rect, start, picture), the picture named
// when it is not the image's own.
template <class Place> void ForEachDesignPlace(const StageData& data, const Place& place) {
    for (const MapPlacement& site : data.Layout) {
        if (site.object.control == MapControl::MapSurface) continue;
        place(site.object, site.rect, site.start, std::string_view{});
    }
    // A marker beside a map site carries the site marker picture, the others the common path marker's.
    for (const WaypointRow& row : data.Waypoints) {
        const bool beside = std::find(data.SiteMarkers.begin(), data.SiteMarkers.end(), row.waypoint) !=
                            data.SiteMarkers.end();
        place(Map(MapControl::WalkTo, row.waypoint),
              MapRect{row.marker.x, row.marker.y, kMarkerWidth, kMarkerHeight}, DesignStart::Hidden,
              beside ? kSiteMarkerPicture : std::string_view{});
    }
    for (uint8_t camp = 1; camp <= 3; ++camp)
        place(Map(MapControl::ArmyCampImg, camp), MapRect{0, 0, 40, 40}, DesignStart::Hidden,
              std::string_view{});
}

} // namespace

void MapViews::DrawDesignAhead(const StageData& data) {
    std::vector<std::function<void()>> drawings;
    ForEachDesignPlace(data, [&](MapObject object, MapRect rect, DesignStart, std::string_view picture) {
        std::string name = picture.empty() ? MapObjectName(object) : std::string(picture);
        const QSize size(rect.width, rect.height);
        drawings.emplace_back([name = std::move(name), size] { (void)MapSiteArt(name, size); });
    });
    art::DrawAhead(std::move(drawings));
}

void MapViews::PlaceDesign(const StageData& data) {
    std::set<std::string, std::less<>> placed;
    ForEachDesignPlace(data,
                       [&](MapObject object, MapRect rect, DesignStart start, std::string_view picture) {
                           const std::string name = MapObjectName(object);
                           // An image made here gets its design picture at once: its picture at the image's
                           // own size would be drawn for nothing.
                           ImageControl* image = Object(name, true, false);
                           QWidget& parent = start == DesignStart::Held ? Holder() : Surface();
                           if (image->parentWidget() != &parent) image->setParent(&parent);
                           SetDesignPicture(*image, picture.empty() ? name : std::string(picture),
                                            QSize(rect.width, rect.height));
                           image->setGeometry(rect.left, rect.top, rect.width, rect.height);
                           // A control-array element that the layout places is of the design (the birds),
                           // shown as designed.
                           image->setVisible(start == DesignStart::AsDesigned && !name.starts_with("WalkTo"));
                           placed.insert(name);
                       });
    // The shared images stand hidden on every map from the start: nothing is made on the fly later.
    for (const std::string_view shared : kSharedImages) {
        if (!placed.contains(shared)) Object(std::string(shared))->hide();
    }
    // What was named before the design and the design does not place goes out of play.
    for (auto& [name, image] : objects_) {
        if (image && !placed.contains(name) && !InPlayWherever(name)) image->setParent(&Holder());
    }
    designPlaced_ = true;
}

// ---- MapPort

MapRect MapViews::ObjectRect(MapObject object) {
    if (object.control == MapControl::MapSurface) {
        const QRect r = map_.Box("MapSurface").geometry();
        return {static_cast<int16_t>(r.left()), static_cast<int16_t>(r.top()),
                static_cast<int16_t>(r.width()), static_cast<int16_t>(r.height())};
    }
    // An object the map does not have has no place; asking for it does not make it.
    const QWidget* control = Control(MapObjectName(object));
    if (control == nullptr) return {};
    const QRect r = control->geometry();
    return {static_cast<int16_t>(r.left()), static_cast<int16_t>(r.top()), static_cast<int16_t>(r.width()),
            static_cast<int16_t>(r.height())};
}

void MapViews::MoveObject(MapObject object, int16_t left, int16_t top) {
    if (object.control == MapControl::MapSurface) return ScrollMapTo(MapPoint{left, top});
    Object(MapObjectName(object))->move(left, top);
}

void MapViews::SetObjectVisible(MapObject object, bool visible) {
    if (object.control == MapControl::MapSurface || object.control == MapControl::MenuTop ||
        object.control == MapControl::MenuBottom || object.control == MapControl::GoToPic) {
        const char* name = object.control == MapControl::MapSurface   ? "MapSurface"
                           : object.control == MapControl::MenuTop    ? "MenuTop"
                           : object.control == MapControl::MenuBottom ? "MenuBottom"
                                                                      : "GoToPic";
        map_.Box(name).setVisible(visible);
        return;
    }
    // A control of the bars (the war warning's label) is the map form's own, not an image on the map.
    const std::string name = MapObjectName(object);
    if (QWidget* control = map_.controls_.Find(name)) return control->setVisible(visible);
    Object(name)->setVisible(visible);
}

void MapViews::SetObjectPicture(MapObject object, MapPicture picture) {
    const std::string name = MapObjectName(object);
    ImageControl* image = Object(name);
    const QImage p = NamedPicture(MapPictureName(picture), image->size());
    image->SetPicture(p);
    // A map image takes its picture's size; the bars' icons keep theirs, and the sites the design places
    // (plots, villages, windmills) show their pictures over their own places, whichever path changes the
    // picture.
    const bool keepsPlace = object.control == MapControl::FieldImg ||
                            object.control == MapControl::VillageImg ||
                            object.control == MapControl::WindmillImg;
    if (map_.controls_.Find(name) == nullptr && !keepsPlace) image->resize(p.size());
}

void MapViews::ShowPicture(MapObject object, std::string_view picture) {
    ImageControl* image = Object(MapObjectName(object));
    image->SetPicture(NamedPicture(picture, image->size()));
}

// An image out of play is never visible, whatever the logic set.
bool MapViews::IsObjectVisible(MapObject object) {
    const std::string name = MapObjectName(object);
    if (const QWidget* control = map_.controls_.Find(name)) return !control->isHidden();
    const ImageControl* image = ObjectOnMap(name);
    return image != nullptr && !image->isHidden();
}

void MapViews::BringToFront(MapObject object) {
    Object(MapObjectName(object))->raise();
}

void MapViews::CreateElement(MapObject element) {
    Object(MapObjectName(element))->setVisible(false);
}

void MapViews::RemoveElement(MapObject element) {
    const auto it = objects_.find(MapObjectName(element));
    if (it == objects_.end()) return;
    delete it->second.data();
    objects_.erase(it);
}

void MapViews::ScrollMapTo(MapPoint leftTop) {
    map_.Box("MapSurface").move(leftTop.x, leftTop.y);
}

void MapViews::FlashObject(MapObject object) {
    flashTarget_ = MapObjectName(object);
    map_.timers_.FlashSelectorTimer.SetEnabled(true);
}

void MapViews::SetLabelNumber(MapLabel label, int32_t value) {
    SetLabelCaption(label, std::to_string(value));
}

void MapViews::ClearLabel(MapLabel label) {
    SetLabelCaption(label, "");
}

void MapViews::SetLabelCaption(MapLabel label, std::string_view caption) {
    if (auto* l = map_.controls_.Get<VarnLabel>(MapLabelName(label)))
        l->SetCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void MapViews::ShowLabelText(MapLabel label, TableText text) {
    if (auto* l = map_.controls_.Get<VarnLabel>(MapLabelName(label)))
        map_.SetTableText(*l, text.Kind, text.Entry);
}

void MapViews::SetLabelColour(MapLabel label, uint32_t colour) {
    if (auto* l = map_.controls_.Get<VarnLabel>(MapLabelName(label))) l->SetForeColor(colour);
}

// ---- ScenarioView

MapRect MapViews::WindowArea() {
    return {0, 0, static_cast<int16_t>(map_.width()), static_cast<int16_t>(map_.height())};
}

void MapViews::ShowStateOnMap(GameState& state) {
    thornmere::ShowStateOnMap(state, *this);
}

void MapViews::SetAnimationTimer(AnimationTimer timer, bool enabled) {
    map_.Anim().SetTimer(timer, enabled);
}

void MapViews::StopRandomizeTimer() {
    map_.timers_.RandomizeTimer.SetEnabled(false);
}

void MapViews::StartTooltipsTimer() {
    map_.timers_.TooltipsTimer.SetEnabled(true);
}

void MapViews::ClearArmyList() {
    if (auto* list = map_.controls_.Get<VarnListBox>("ArmyLst")) list->Clear();
}

void MapViews::FillArmyList(TableText text) {
    if (auto* list = map_.controls_.Get<VarnListBox>("ArmyLst"))
        FillTableTextBox(map_.state_.TextTables, *list, text.Entry, text.Kind);
}

void MapViews::ShowLoadGameDialog() {
    if (ShowLoadGameDialogHook) ShowLoadGameDialogHook();
}

void MapViews::ShowResultMessage(TableText text) {
    map_.dialogs_.ShowMessage(text, EventButton::OkAniBtn);
}

bool MapViews::CloseLoadingScreen() {
    return CloseLoadingScreenHook ? CloseLoadingScreenHook() : true;
}

void MapViews::ShowObjectives() {
    map_.dialogs_.ShowObjectives();
}

void MapViews::EndWithHandOverError(HandOverFile file, HandOverState state) {
    if (HandOverErrorHook) HandOverErrorHook(file, state);
}

void MapViews::StartBattle(const BattleLaunch& launch) {
    if (StartBattleHook) StartBattleHook(launch);
}

// ---- TurnHost

void MapViews::ShowHelperText(TableText text) {
    map_.SetTableText(map_.Label("Helper"), text.Kind, text.Entry);
}

void MapViews::PlayChannelSound(int channel, std::string_view file) {
    map_.PlaySound(channel, file);
}

void MapViews::ShowPlotPicture(uint8_t plotImage, FieldPicture picture) {
    ImageControl* plot = Object("FieldImg" + std::to_string(plotImage));
    plot->SetPicture(NamedPicture(NameOf(kFieldPictureNames, picture), plot->size()));
}

void MapViews::ShowPlotLegend(int hired, int crops, int cattle, int empty) {
    map_.Label("CHireLbl").SetCaption(QString::number(hired));
    map_.Label("CCropsLbl").SetCaption(QString::number(crops));
    map_.Label("CCattleLbl").SetCaption(QString::number(cattle));
    map_.Label("CEmptyLbl").SetCaption(QString::number(empty));
}

void MapViews::PlaceCastlePicture(MapPicture level, int16_t centreX, int16_t centreY) {
    ImageControl* castle = Object("WarBuilding");
    const QImage p = NamedPicture(MapPictureName(level), QSize(40, 40));
    castle->SetStretch(false);
    castle->SetPicture(p);
    castle->resize(p.size());
    castle->move(centreX - p.width() / 2, centreY - p.height() / 2);
    castle->setVisible(true);
}

void MapViews::PlaceSkull(uint8_t village) {
    const std::string name = "ScullImg(" + std::to_string(village) + ")";
    ImageControl* skull = Object(name);
    // The skull stands on the village's top with its left edge at the village's centre, where a restore puts
    // it too: a save and a load must not shift it.
    const QRect at = Object("VillageImg" + std::to_string(village))->geometry();
    skull->move(ToInt16(at.left() + at.width() / 2.0), at.top());
    skull->setVisible(true);
    skull->raise();
}

void MapViews::RemoveSkulls() {
    for (int v = 1; v <= 3; ++v) RemoveElement(Map(MapControl::ScullImg, static_cast<uint8_t>(v)));
}

void MapViews::PlayFaunaSound(std::string_view file) {
    SoundChannel& fauna = map_.timers_.Channels.FaunaChanel01;
    fauna.SetFileName(QString::fromStdString(map_.state_.AppPath.Path(file).string()));
    if (map_.state_.SoundAvailable.isSet()) fauna.Play();
}

void MapViews::PlayClickSound() {
    if (map_.state_.SoundAvailable.isSet()) map_.timers_.Channels.ClickChanel02.Play();
}

void MapViews::ShowEventDialog(TableText text, EventButton hidden) {
    // OpenEventDialog stored the code right before: the dialog acts by it.
    map_.dialogs_.ShowEvent(map_.state_.PendingEvent, text, hidden);
}

ScenarioView* MapViews::RivalLordsMap() {
    return this;
}

void MapViews::ShowWarCountdown(uint8_t turns) {
    SetLabelNumber(MapLabel::WarLbl, turns);
}

void MapViews::ShowVillagePlundered(uint8_t village) {
    if (village < 1 || village > 3) return;
    SetObjectPicture(Map(MapControl::VillageImg, village), MapPicture::VillageRes2);
    map_.Sites().ShowSmallFieldsBtns(Bool16::False());
}

void MapViews::ShowChurchDemand(ChurchDemand demand) {
    map_.dialogs_.ShowChurchDemand(demand);
}

void MapViews::ShowTournamentOffer() {
    map_.dialogs_.ShowDialog(DialogType::TournamentFrm);
}

void MapViews::ShowMovieWindow() {
    map_.dialogs_.ShowDialog(DialogType::MovieFrm);
}

void MapViews::SetFromTourLbl(std::string_view caption) {
    map_.dialogs_.SetFromTourLbl(caption);
}

void MapViews::ResetBlacksmithOrder() {
    map_.dialogs_.ResetBlacksmithDialog();
}

void MapViews::RefreshWorkSite(WorkSite) {}

void MapViews::PlunderSelectedVillage() {
    map_.Sites().Village2Pic_Click();
}

void MapViews::ShowMousePointer() {
    GameCursor::Program().SetVisible(true);
}

// ---- RestoreView

void MapViews::RestoreArmyPositions(uint8_t mode) {
    map_.scenario_.RestoreArmyPositions(map_.state_, *this, mode);
}

} // namespace thornmere
