/*
 * Turns mouse events on the map's images into calls of the map rules, and carries out on the real
 * controls what those rules ask for through MapSitesView. An event filter on MapSurface and its
 * child images identifies an image by its object name, then MouseDown, MouseUp, Click or MouseMove
 * picks the handler; the surface, the bars and the panel controls report through signals instead.
 * Handlers receive this object as their view, so their requests come back here and go on to the
 * map's views, controls or dialogs. The pressed image and the army choice are kept between events.
 */
#include "map/MapSitesWiring.h"

#include "ControlEvents.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/TextWriters.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/FieldPlots.h"
#include "map/InfoPanel.h"
#include "map/MapDialogs.h"
#include "map/MapObjects.h"
#include "map/MapSites.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <charconv>

namespace thornmere {

namespace {

constexpr uint8_t kCampaign1 = 4;
constexpr int16_t kWoodCutterLessonStep = 29;

// Indexed by SmallButton, so the names must stay in the order of that enum.
constexpr std::array<const char*, kSmallButtonCount> kSmallButtonNames{
    "Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic", "CropsShadow", "Village1Pic", "Village2Pic"};

// "FieldImg7" with prefix "FieldImg" and 1..10 gives 7; 0 when the name is not one of them.
int Numbered(std::string_view name, std::string_view prefix, int lo, int hi, std::string_view suffix = {}) {
    // Both ends are checked before the middle is cut out. With prefix "Field" and suffix "Pic",
    // "Field2Pic" passes and "FieldImg2" does not, which keeps the plot buttons apart from the
    // plots.
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return 0;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The number has to fill the whole middle: "FieldImg7x" stops at the x and gives 0, as does a
    // bare "FieldImg". Since 0 means no match, lo has to be at least 1.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return 0;
    return n >= lo && n <= hi ? n : 0;
}

uint8_t N(int n) {
    return static_cast<uint8_t>(n);
}

// The hint a hover puts in the hint line (an entry of table 4), 0 for none.
int16_t HoverText(const std::string& name) {
    if (const auto site = SiteImageOf(name)) return site->hoverText;
    struct Row {
        std::string_view prefix;
        int lo, hi;
        std::string_view suffix;
        int16_t text;
    };
    static constexpr Row kRows[] = {
        {"EnemyCamp", 1, 5, "Img", 130},    {"OutLawArmyImg", 1, 3, {}, 130},
        {"RebelionArmyImg", 1, 3, {}, 130}, {"AlliesArmyImg", 1, 2, {}, 130},
        {"OutpostImg", 1, 2, {}, 108},      {"FieldImg", 1, 10, {}, 90},
        {"VillageImg", 1, 3, {}, 85},       {"WindmillImg", 1, 3, {}, 107},
    };
    // "EnemyCamp3Img" leaves 3 between prefix and suffix, which lies in 1 to 5, so its hint is
    // 130. "EnemyCamp6Img" is out of range and falls through to the plain names.
    for (const Row& row : kRows)
        if (Numbered(name, row.prefix, row.lo, row.hi, row.suffix) != 0) return row.text;
    struct Plain {
        std::string_view name;
        int16_t text;
    };
    static constexpr Plain kPlain[] = {
        {"BattlefieldImg1", 106}, {"SiegeImg", 105},        {"SiegeImg2", 105},     {"SiegeImg3", 105},
        {"Field1Pic", 88},        {"Field2Pic", 87},        {"Field3Pic", 86},      {"Field4Pic", 89},
        {"WoodCutterImg1", 109},  {"StoneCutterImg1", 111}, {"OreCutterImg1", 110}, {"GarryImg", 104},
        {"Village1Pic", 122},     {"Village2Pic", 123},
    };
    for (const Plain& p : kPlain)
        if (p.name == name) return p.text;
    return 0;
}

QImage FramePicture(QSize size) {
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setPen(QPen(QColor(255, 220, 64), 2));
    // A pen 2 pixels wide reaches one pixel to each side of its line. Starting at 1, 1 and staying
    // 2 pixels smaller than the image keeps the whole line inside it.
    painter.drawRect(QRect(QPoint(1, 1), size - QSize(2, 2)));
    return frame;
}

} // namespace

MapSiteHandlers::MapSiteHandlers(Camp1Frm& map, GameState& state, Scenario& scenario, TutorialHooks& tutorial,
                                 MapDialogs& dialogs, TimerFrm& timers)
    : QObject(&map), map_(map), state_(state), scenario_(scenario), tutorial_(tutorial), dialogs_(dialogs),
      timers_(timers), armyChoice_(scenario.Data().ArmyChoice) {
    surface_ = map_.Controls().Find("MapSurface");
    surface_->installEventFilter(this);
    // Images already on the surface are picked up here; later ones are caught by the ChildAdded
    // branch of eventFilter.
    for (QObject* child : surface_->children())
        if (child->isWidgetType()) Watch(*static_cast<QWidget*>(child));
    for (int b = 0; b < kSmallButtonCount; ++b) SmallButtonImage(static_cast<SmallButton>(b)).hide();
    // The highlight frame lies over a plot, so it lets the mouse through; otherwise it would take
    // the presses meant for the plot's image.
    SmallButtonImage(SmallButton::CropsShadow).setAttribute(Qt::WA_TransparentForMouseEvents);

    const auto onClick = [this](const char* name, auto action) {
        // Passing this as the context object ends the connection when the handlers are destroyed,
        // so no lambda runs on a dead object.
        connect(ControlEvents::Of(map_.Controls().Find(name)), &ControlEvents::Click, this, action);
    };
    onClick("MapSurface", [this] { MapSurface_Click(); });
    for (const char* bar : {"MenuTop", "MenuBottom"})
        onClick(bar, [this] {
            ShowFieldLegend(Bool16::False());
            ShowSmallFieldsBtns(Bool16::False());
        });
    if (auto* list = map_.Controls().Get<VarnListBox>("ArmyLst"))
        connect(list, &VarnListBox::Click, this, [this] { ArmyLst_Click(); });
    // The sound belongs to the press and the action to the click: a press that is released
    // elsewhere is heard but confirms nothing.
    connect(ControlEvents::Of(map_.Controls().Find("Okanibtn2")), &ControlEvents::MouseDown, this,
            [this] { map_.Views().PlayClickSound(); });
    onClick("Okanibtn2", [this] { Okanibtn2_Click(); });
    ShowFieldLegend(Bool16::True());
}

ImageControl& MapSiteHandlers::SmallButtonImage(SmallButton button) {
    // The result is dereferenced at once, so each name in the table has to be one for which the
    // views can supply an image.
    return *map_.Views().Object(kSmallButtonNames.at(static_cast<size_t>(button)));
}

// ---- Public operations

void MapSiteHandlers::WoodCutterImg1_Click() {
    // The wood-cutter's lesson moves on before its dialog opens, to explain the dialog while it is shown.
    tutorial_.AdvanceAt(kWoodCutterLessonStep);
    WorkSite_Click(state_, *this, WorkSite::Wood, scenario_.Data().OreMineShutWhileRival2Lives);
}

void MapSiteHandlers::StoneCutterImg1_Click() {
    // A shut quarry does nothing at all, not even its sound.
    if (!QuarryOpen(state_, scenario_.Data().QuarryShutWhileRival1Lives)) return;
    WorkSite_Click(state_, *this, WorkSite::Stone, scenario_.Data().OreMineShutWhileRival2Lives);
}

void MapSiteHandlers::OreCutterImg1_Click() {
    // A mine shut by rival lord 1 does nothing at all, not even its sound.
    if (!OreMineFreeOfRival1(state_, scenario_.Data().OreMineShutWhileRival1Lives)) return;
    // Two rules guard the mine. The one for rival 1 was tested above and holds whatever
    // RestrictionsOn says; the one for rival 2 is tested inside WorkSite_Click and is lifted when
    // RestrictionsOn is not set. Both have to pass before the dialog opens.
    WorkSite_Click(state_, *this, WorkSite::Ore, scenario_.Data().OreMineShutWhileRival2Lives);
}

void MapSiteHandlers::SiteShortcut(WorkSite site) {
    const char* const images[] = {"WoodCutterImg1", "StoneCutterImg1", "OreCutterImg1"};
    // A shortcut has no image under the pointer to prove that the site exists, so a stage without
    // that image on its map is left alone. The names are indexed by WorkSite and must keep the
    // order wood, stone, ore.
    if (map_.Views().ObjectOnMap(images[static_cast<size_t>(site)]) == nullptr) return;
    switch (site) {
    case WorkSite::Wood:
        return WoodCutterImg1_Click();
    case WorkSite::Stone:
        return StoneCutterImg1_Click();
    case WorkSite::Ore:
        return OreCutterImg1_Click();
    }
}

void MapSiteHandlers::Village2Pic_Click() {
    // The namespace is spelled out because the member of the same name hides the free function.
    // The same holds for the other qualified calls below.
    thornmere::Village2Pic_Click(state_, *this);
}

void MapSiteHandlers::ShowFieldLegend(Bool16 show) {
    thornmere::ShowFieldLegend(*this, show);
}

void MapSiteHandlers::ShowSmallFieldsBtns(Bool16 show) {
    thornmere::ShowSmallFieldsBtns(state_, *this, show);
}

// ---- The mouse on the map's images

bool MapSiteHandlers::Knows(const std::string& name) const {
    // This decides which images take part at all. A name with neither a hint nor a castle row is
    // refused by eventFilter, so adding a branch to Click for a new image is not enough: it needs
    // an entry here too.
    return HoverText(name) != 0 || CastleSiteOf(scenario_.Data(), name) != nullptr;
}

// The image's own pointer moves come here too, not only those with a button held: the hover hints and the
// flag that follows the pointer over a castle need them. A move this does not take still goes on to the map.
void MapSiteHandlers::Watch(QWidget& image) {
    image.installEventFilter(this);
    image.setMouseTracking(true);
}

bool MapSiteHandlers::eventFilter(QObject* watched, QEvent* event) {
    // Only the map surface's own pointer: the map window may be on its way out when its children go.
    if (watched == surface_) {
        // Map images are made on first use: each new one is watched from then on.
        if (event->type() == QEvent::ChildAdded) {
            // Qt sends ChildAdded while the child may still be under construction, so only its
            // widget part is used here. Its object name is read later, with each mouse event.
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) Watch(*static_cast<QWidget*>(child));
        }
        return false;
    }
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    const std::string name = watched->objectName().toStdString();
    // An image nobody here knows keeps its event, which then takes Qt's normal way.
    if (!Knows(name)) return false;
    // The image takes its own mouse: the map under it neither scrolls back nor resets the panel.
    if (!map_.MapEnabled()) return true;
    auto* widget = static_cast<QWidget*>(watched);
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    const int button = VbButton(mouse.button());
    // A handler may open a dialog or change the map so that the image is destroyed. The guard
    // turns null in that case, and the name was copied to a string beforehand, so neither depends
    // on the widget's survival.
    const QPointer<QWidget> alive(widget);
    if (type == QEvent::MouseButtonPress) {
        if (button == kLeftButton) pressed_ = widget;
        MouseDown(name, button);
    } else if (type == QEvent::MouseButtonRelease) {
        // A click needs the left button pressed and released on the same image, with the release
        // inside its bounds. On an image 40 pixels wide, a release at x 45 still reaches MouseUp
        // but is no click.
        const bool click = button == kLeftButton && pressed_ == widget &&
                           widget->rect().contains(mouse.position().toPoint());
        // Cleared before the handlers run, since a click can open a modal dialog whose own event
        // loop delivers further mouse events; an old press must not pair with one of those.
        if (button == kLeftButton) pressed_ = nullptr;
        MouseUp(name, button);
        if (click && alive) Click(name);
    } else {
        MouseMove(name, mouse.position().toPoint());
    }
    return true;
}

void MapSiteHandlers::MouseMove(const std::string& name, QPoint at) {
    // A castle row goes first and ends the search, so the hint of a castle comes from its row even
    // where the name also has a hint in the tables.
    if (const CastleSite* castle = CastleSiteOf(scenario_.Data(), name))
        return CastleSite_MouseMove(*castle, at);
    if (const int16_t text = HoverText(name); text != 0) ShowHelperText({kCampaign1, text});
}

void MapSiteHandlers::CastleSite_MouseMove(const CastleSite& castle, QPoint at) {
    const std::string name(castle.image);
    if (castle.hint == CastleHint::Table) {
        ShowHelperText(castle.text);
    } else if (castle.hint == CastleHint::General) {
        if (auto* helper = map_.Controls().Get<VarnLabel>("Helper"))
            helper->SetCaption(QStringLiteral("General "));
    }
    // Without a pointer picture there is no crown either; the hint above has already been shown.
    if (castle.pointer.empty()) return;
    // For a castle image at 300, 200 and the mouse at 50, 36 inside it, the divided way is 4 and
    // 3: the pointer goes to 319, 218 and the crown to 309, 173.
    Pointer(std::string(castle.pointer).c_str(), name, at, 15, 15);
    if (castle.crown) Pointer("CrownImg", name, at, 5, -30);
}

// The pointers follow the mouse at a twelfth of its way: the event reports pixels of the site image, and the
// castle rows divide them by 12, so a flag stays near its castle's top left corner, a pixel further for every
// twelve the mouse moves (whole pixels, the fraction dropped). A pointer under the mouse leaves the mouse to
// the castle, whose hint and click stay.
void MapSiteHandlers::Pointer(const char* element, const std::string& site, QPoint at, int dx, int dy) {
    constexpr int kPointerDivisor = 12;
    MapViews& views = map_.Views();
    // The site image is only looked up, as it must exist already for the mouse to be on it. The
    // pointer picture is asked for without that restriction, so it can be made on first use.
    const ImageControl* image = views.Object(site, false);
    ImageControl* pointer = views.Object(element);
    if (image == nullptr || pointer == nullptr) return;
    pointer->setAttribute(Qt::WA_TransparentForMouseEvents);
    pointer->move(image->x() + at.x() / kPointerDivisor + dx, image->y() + at.y() / kPointerDivisor + dy);
    pointer->show();
    pointer->raise();
}

void MapSiteHandlers::HidePointers(const CastleSite& castle) {
    MapViews& views = map_.Views();
    if (castle.pointer.empty()) return;
    // Asked for with false, so a picture that was never shown is not created just to be hidden.
    if (ImageControl* pointer = views.Object(std::string(castle.pointer), false)) pointer->hide();
    if (castle.crown) {
        if (ImageControl* crown = views.Object("CrownImg", false)) crown->hide();
    }
}

void MapSiteHandlers::MouseDown(const std::string& name, int button) {
    if (const int plot = Numbered(name, "FieldImg", 1, 10))
        return FieldImg_MouseDown(state_, *this, tutorial_, N(plot), button);
    if (const int b = Numbered(name, "Field", 1, 4, "Pic")) {
        ClsFieldsPlots plots(fields_, state_, map_.Views());
        // The plot buttons act on the press, whichever mouse button it is, as the button is not
        // passed on. The village buttons wait for a full left click in Click.
        return FieldPic_MouseDown(state_, *this, plots, tutorial_, N(b));
    }
    if (const int v = Numbered(name, "VillageImg", 1, 3))
        return VillageImg_MouseDown(state_, *this, tutorial_, N(v), button);
    if (const int w = Numbered(name, "WindmillImg", 1, 3)) {
        // A stage that ties this windmill's menu to a waypoint replaces the usual rule. The plain
        // handler wants the windmill held by the player; the waypoint one wants it not the
        // player's and an army on the marker.
        if (const WaypointEvent* menu = FindWindmillMenu(scenario_.MarkerEvents(), N(w)))
            return WindmillMenu_MouseDown(state_, *this, N(w), button, menu->waypoint);
        return WindmillImg_MouseDown(state_, *this, N(w), button);
    }
}

void MapSiteHandlers::MouseUp(const std::string& name, int button) {
    if (const int plot = Numbered(name, "FieldImg", 1, 10))
        FieldImg_MouseUp(state_, *this, tutorial_, N(plot), button);
}

// Runs the action of an image after a full left click. The branches are tried in order and the
// first match returns, so the castle rows at the end apply only to names that nothing above has
// claimed. The info object is built for each click and works on the shared state with this object
// as its view.
void MapSiteHandlers::Click(const std::string& name) {
    MapObjectsModule info(state_, *this);
    if (const auto site = SiteImageOf(name)) {
        info.Show(site->site);
        if (name == "DolmenImg1") tutorial_.AdvanceAt(7);
        return;
    }
    if (const int camp = Numbered(name, "EnemyCamp", 1, 5, "Img"))
        return ShowOtherArmyInfo(state_, *this, Map(MapControl::EnemyCampImg, N(camp)));
    if (const int band = Numbered(name, "OutLawArmyImg", 1, 3)) {
        ShowOtherArmyInfo(state_, *this, Map(MapControl::OutLawArmyImg, N(band)));
        // The arrow moves on to the army camp only while the tutorial waits at step 48; at other
        // times the click just shows the band's details.
        if (band == 1 && tutorial_.AtStep(48)) tutorial_.PointTutorialArrow("MapSurface", 1, "ArmyCamp1Img");
        return;
    }
    if (const int rebels = Numbered(name, "RebelionArmyImg", 1, 3))
        return ShowOtherArmyInfo(state_, *this, Map(MapControl::RebelionArmyImg, N(rebels)));
    if (Numbered(name, "AlliesArmyImg", 1, 2) != 0) return info.ShowAlliesInfo();
    if (const int outpost = Numbered(name, "OutpostImg", 1, 2))
        return OutpostImg_Click(state_, *this, N(outpost));
    if (name == "BattlefieldImg1") {
        info.ShowBattlefieldInfo();
        // The go-to list is offered for a battlefield only while one of the two war countdowns is
        // not zero; the siege below offers it without that condition.
        if (state_.Rival1WarCountdown != 0 || state_.Rival2WarCountdown != 0)
            thornmere::ShowGoToList(map_.Views(), Bool16::False());
        return;
    }
    if (name == "SiegeImg") {
        info.ShowSiegeInfo();
        return thornmere::ShowGoToList(map_.Views(), Bool16::True());
    }
    // The image number is one ahead of the siege number: SiegeImg2 stands for siege 1 and
    // SiegeImg3 for siege 2, SiegeImg having its own branch.
    if (name == "SiegeImg2") return PlayerSiege_Click(state_, *this, armyChoice_, 1);
    if (name == "SiegeImg3") return PlayerSiege_Click(state_, *this, armyChoice_, 2);
    if (name == "WoodCutterImg1") return WoodCutterImg1_Click();
    if (name == "StoneCutterImg1") return StoneCutterImg1_Click();
    if (name == "OreCutterImg1") return OreCutterImg1_Click();
    if (name == "GarryImg") {
        info.ShowTradePostInfo();
        return ShowDialog(DialogType::GarryFrm);
    }
    if (const int v = Numbered(name, "VillageImg", 1, 3)) {
        // Only a left click gets here, so releasing the right button that opened the village menu
        // does not close it again.
        ShowSmallFieldsBtns(Bool16::False());
        if (v == 1) return info.ShowVillageInfo();
        return PlayChannelSound(kEnvChanel04, "people01.wav");
    }
    if (const int w = Numbered(name, "WindmillImg", 1, 3)) {
        ShowSmallFieldsBtns(Bool16::False());
        if (w == 1) return info.ShowWindmillInfo();
        return PlayChannelSound(kEnvChanel04, "windmill01.wav");
    }
    if (name == "Village1Pic") return thornmere::Village1Pic_Click(state_, *this);
    if (name == "Village2Pic") return Village2Pic_Click();
    if (const CastleSite* castle = CastleSiteOf(scenario_.Data(), name)) {
        if (castle->click == CastleClick::ManorSound) return PlayChannelSound(kEnvChanel04, "manor01.wav");
        if (castle->click == CastleClick::CastleReport) {
            // The castle's screen takes the pointer: the flag that followed it over the castle would stay
            // behind on the picture until the pointer next crossed the map, and after a release the whole
            // walk out of the castle, the map taking no pointer while a camp walks.
            HidePointers(*castle);
            // The tutorial moves on before the castle opens, because ShowCastleBuildInfo returns
            // only once it is closed and a step explaining it would come too late.
            tutorial_.AdvanceAt(52);
            tutorial_.AdvanceAndShowAt(58);
            return ShowCastleBuildInfo();
        }
    }
}

// A click on bare map returns the panel to its resting state: legend shown, small buttons hidden.
// The menu bars differ in hiding both.
void MapSiteHandlers::MapSurface_Click() {
    tutorial_.AdvanceAndShowAt(8);
    tutorial_.AdvanceAndShowAt(19);
    ShowFieldLegend(Bool16::True());
    ShowSmallFieldsBtns(Bool16::False());
}

// ---- The army-choice panel

void MapSiteHandlers::ArmyLst_Click() {
    auto* list = map_.Controls().Get<VarnListBox>("ArmyLst");
    if (list == nullptr) return;
    const std::optional<bool> ok = thornmere::ArmyLst_Click(state_, armyChoice_, list->ListIndex());
    // No value means the choice has no say over the button, which then keeps its present state;
    // otherwise true shows it and false hides it. The click sound follows in either case.
    if (ok) map_.Controls().Find("Okanibtn2")->setVisible(*ok);
    if (state_.SoundAvailable.isSet()) timers_.Channels.ClickChanel01.Play();
}

void MapSiteHandlers::Okanibtn2_Click() {
    // A refused confirmation leaves the button and GoToPic on screen, so the player can choose
    // again.
    if (!thornmere::Okanibtn2_Click(state_, *this, armyChoice_)) return;
    map_.Controls().Find("Okanibtn2")->hide();
    map_.Controls().Find("GoToPic")->hide();
}

// ---- MapSitesView

void MapSiteHandlers::PlayChannelSound(int channel, std::string_view file) {
    map_.Views().PlayChannelSound(channel, file);
}

void MapSiteHandlers::ShowHelperText(TableText text) {
    map_.Views().ShowHelperText(text);
}

void MapSiteHandlers::ClearHelperText() {
    if (auto* helper = map_.Controls().Get<VarnLabel>("Helper")) helper->Clear();
}

void MapSiteHandlers::SetInfoLine(InfoLine line, TableText text) {
    // Follows the order of InfoLine, which is 4, 3, 5 and not numeric; sorting the names would put
    // texts on the wrong lines.
    static constexpr const char* kLines[] = {"Helper4", "Helper3", "Helper5"};
    auto* label = map_.Controls().Get<VarnLabel>(kLines[static_cast<size_t>(line)]);
    if (label == nullptr) return;
    if (text.Empty()) return label->Clear();
    thornmere::ShowTableText(state_.TextTables, *label, text.Entry, text.Kind);
}

void MapSiteHandlers::SetFieldLegendVisible(bool visible) {
    // Each part is looked up by name, and one that is not found is passed over.
    for (const char* name : {"SmallMenu", "CHireLbl", "CEmptyLbl", "CCattleLbl", "CCropsLbl"})
        if (QWidget* control = map_.Controls().Find(name)) control->setVisible(visible);
}

MapPort* MapSiteHandlers::PortTarget() {
    return &map_.Views();
}

void MapSiteHandlers::MoveSmallButton(SmallButton button, int16_t left, int16_t top) {
    ImageControl& image = SmallButtonImage(button);
    // The size comes from SelectedFieldImg, so the plot has to be selected before the frame is
    // moved. A plot of 60 by 40 gets a frame of 64 by 44, redrawn on each move because plots may
    // differ in size.
    if (button == SmallButton::CropsShadow) {
        // The frame goes round the selected plot.
        const MapRect plot = ObjectRect(Map(MapControl::FieldImg, state_.SelectedFieldImg));
        const QSize size(plot.width + 4, plot.height + 4);
        image.resize(size);
        image.SetPicture(FramePicture(size));
    }
    image.move(left, top);
}

void MapSiteHandlers::SetSmallButtonVisible(SmallButton button, bool visible) {
    ImageControl& image = SmallButtonImage(button);
    image.setVisible(visible);
    // Raised on each showing, as map images made since the last time would otherwise lie on top of
    // the button.
    if (visible) image.raise();
}

void MapSiteHandlers::ShowDialog(DialogType dialog) {
    dialogs_.ShowDialog(dialog);
}

void MapSiteHandlers::ShowCastleBuildInfo() {
    dialogs_.ShowDialog(DialogType::CastleBuildInfo);
}

void MapSiteHandlers::HideMarkers() {
    scenario_.HideMarkers(map_.Views());
}

void MapSiteHandlers::StartBattle(const BattleLaunch& launch) {
    map_.Views().StartBattle(launch);
}

} // namespace thornmere
