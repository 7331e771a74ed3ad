/*
 * Runs the covert units dialog: a strip of three portrait buttons chooses a page, and the area
 * below shows that unit's texts, price, mission lists or mini map. ShowPage stores the page in
 * page_ and fills the controls from CovertPageFor; OK and Cancel then act on page_ through
 * CovertOk and CovertRecall. Clicks on a list row or a map marker write the pick straight into
 * GameState, before OK is pressed. Leaving by OK or No sets page_ back to None. The host supplies
 * pictures and sounds and shows the status icons of units under way.
 */
#include "rivals/GuardFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "ControlEvents.h"
#include "FormScaling.h"
#include "HoverFlag.h"
#include "PictureClip.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "art/HostArt.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/TextWriters.h"
#include "rivals/CovertHost.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace thornmere {

namespace {

// Rows are written in design pixels and multiplied into twips, so a left edge of 25 becomes 300.
constexpr int T = 12; // twips to a pixel of the design

using K = ControlKind;

constexpr int kMiniMapWidth = 180;
constexpr int kMiniMapHeight = 135;
constexpr int kMarkerSize = 12;

// The 6000 x 6000 twips dialog; positions in design pixels (x T). The level and price stand in the two frames
// drawn at (292, 144) and (310, 197); the lists, the notice and the mini map share the area below them.
constexpr ControlRow Rows[] = {
    {.name = "Picture1",
     .kind = K::PictureBox,
     .left = 25 * T,
     .top = 20 * T,
     .width = 150 * T,
     .height = 50 * T},
    {.name = "AssassinBtn",
     .kind = K::Image,
     .left = 5 * T,
     .top = 5 * T,
     .width = 40 * T,
     .height = 40 * T,
     .container = "Picture1"},
    {.name = "ScoutBtn",
     .kind = K::Image,
     .left = 55 * T,
     .top = 5 * T,
     .width = 40 * T,
     .height = 40 * T,
     .container = "Picture1"},
    {.name = "GuardBtn",
     .kind = K::Image,
     .left = 105 * T,
     .top = 5 * T,
     .width = 40 * T,
     .height = 40 * T,
     .container = "Picture1"},
    {.name = "FrmTitleLbl",
     .kind = K::VarnLabel,
     .left = 185 * T,
     .top = 30 * T,
     .width = 240 * T,
     .height = 30 * T},
    {.name = "Label1",
     .kind = K::VarnLabel,
     .left = 25 * T,
     .top = 80 * T,
     .width = 450 * T,
     .height = 50 * T},
    {.name = "PortraitImg",
     .kind = K::Image,
     .left = 25 * T,
     .top = 140 * T,
     .width = 96 * T,
     .height = 128 * T},
    {.name = "UnitNameLbl",
     .kind = K::VarnLabel,
     .left = 135 * T,
     .top = 140 * T,
     .width = 150 * T,
     .height = 20 * T},
    {.name = "Label3",
     .kind = K::VarnLabel,
     .left = 135 * T,
     .top = 165 * T,
     .width = 150 * T,
     .height = 105 * T},
    {.name = "Label2",
     .kind = K::VarnLabel,
     .left = 305 * T,
     .top = 160 * T,
     .width = 100 * T,
     .height = 20 * T},
    {.name = "LevelLbl",
     .kind = K::VarnLabel,
     .left = 410 * T,
     .top = 160 * T,
     .width = 40 * T,
     .height = 20 * T},
    {.name = "GoldLbl",
     .kind = K::VarnLabel,
     .left = 350 * T,
     .top = 203 * T,
     .width = 70 * T,
     .height = 20 * T},
    {.name = "AssassinLst",
     .kind = K::VarnListBox,
     .left = 25 * T,
     .top = 285 * T,
     .width = 450 * T,
     .height = 70 * T,
     .visible = false},
    {.name = "AssassinLst2",
     .kind = K::VarnListBox,
     .left = 25 * T,
     .top = 360 * T,
     .width = 450 * T,
     .height = 70 * T,
     .visible = false},
    {.name = "MiniMap",
     .kind = K::PictureBox,
     .left = 160 * T,
     .top = 285 * T,
     .width = kMiniMapWidth * T,
     .height = kMiniMapHeight * T,
     .visible = false},
    {.name = "Image2",
     .kind = K::Image,
     .left = 0,
     .top = 0,
     .width = kMarkerSize * T,
     .height = kMarkerSize * T,
     .container = "MiniMap"},
    {.name = "Image3",
     .kind = K::Image,
     .left = 16 * T,
     .top = 0,
     .width = kMarkerSize * T,
     .height = kMarkerSize * T,
     .container = "MiniMap"},
    {.name = "Image4",
     .kind = K::Image,
     .left = 32 * T,
     .top = 0,
     .width = kMarkerSize * T,
     .height = kMarkerSize * T,
     .container = "MiniMap"},
    {.name = "Label6",
     .kind = K::VarnLabel,
     .left = 25 * T,
     .top = 300 * T,
     .width = 450 * T,
     .height = 60 * T,
     .visible = false},
    {.name = "Helper",
     .kind = K::VarnLabel,
     .left = 25 * T,
     .top = 440 * T,
     .width = 330 * T,
     .height = 18 * T},
    {.name = "Helper2",
     .kind = K::VarnLabel,
     .left = 40 * T,
     .top = 440 * T,
     .width = 315 * T,
     .height = 18 * T},
    {.name = "CancelAniBtn",
     .kind = K::AniPushButton,
     .left = 380 * T,
     .top = 450 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "OkAniBtn",
     .kind = K::AniPushButton,
     .left = 410 * T,
     .top = 450 * T,
     .width = 23 * T,
     .height = 23 * T},
    {.name = "Noanibtn",
     .kind = K::AniPushButton,
     .left = 440 * T,
     .top = 450 * T,
     .width = 23 * T,
     .height = 23 * T},
    {.name = "SpriteControl1",
     .kind = K::Sprite,
     .left = 440 * T,
     .top = 20 * T,
     .width = 40 * T,
     .height = 40 * T},
};

// In twips: 500 by 500 design pixels at 12 twips each.
constexpr QSizeF kDesign{6000, 6000};

constexpr DrawnPiece kPieces[] = {
    {"Picture3", 0, 29, 163, 48, 292, 144},
    {"Picture4", 0, 0, 115, 30, 310, 197},
};

// Indexed by scout target less one, so target 1 is Image2 and target 3 is Image4. The order has to
// match ScoutTravelTurns and ScoutTargetMonument.
constexpr std::array<const char*, 3> kMarkers{"Image2", "Image3", "Image4"};
// The portraits in the next array are matched to these buttons by index, so both lists must keep
// the same order.
constexpr std::array<const char*, 3> kPageButtons{"AssassinBtn", "ScoutBtn", "GuardBtn"};
constexpr std::array<std::string_view, 3> kPagePortraits{"sold17res", "sold15res", "sold16res"};
// The scout's travel time beside text 150 of table 4 while the pointer rests on a marker.
constexpr TableText kTravelTimeText{4, 150};
constexpr QRect kHoverCell{0, 77, 30, 30};
constexpr int kHoverLevel = 50;

QImage MarkerPicture() {
    QImage marker(kMarkerSize, kMarkerSize, QImage::Format_RGB32);
    marker.fill(QColor(255, 215, 0));
    QPainter painter(&marker);
    painter.setPen(Qt::black);
    // A one-pixel outline covers one pixel more than the size given, so 11 keeps the right and
    // bottom edges inside the 12-pixel image.
    painter.drawRect(0, 0, kMarkerSize - 1, kMarkerSize - 1);
    return marker;
}

} // namespace

GuardFrm::GuardFrm(GameState& state, CovertHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("GuardFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setMouseTracking(true);
    // This has to come before the connections below, because it builds the controls that they look
    // up by name.
    Form_Load();
    connect(this, &GameWindow::Activated, this, &GuardFrm::Form_Activate);

    // A control's mouse events stay with it, as the game's controls kept them from their container; and a
    // disabled `Picture1` keeps its buttons from the pointer.
    for (const char* name : kPageButtons) {
        // Without this a move over a button would also reach the strip, whose handler would wipe
        // the highlight just drawn.
        controls_.Find(name)->setAttribute(Qt::WA_NoMousePropagation);
        ControlEvents* events = ControlEvents::Of(controls_.Find(name));
        // The sound comes on the press and the page change on the completed click, so both
        // handlers test whether the strip is enabled.
        connect(events, &ControlEvents::MouseDown, this, [this] {
            if (controls_.Find("Picture1")->isEnabled()) PlayButtonClick(host_, state_);
        });
        connect(events, &ControlEvents::MouseMove, this, [this, name] { PageButton_MouseMove(name); });
    }
    const std::pair<const char*, void (GuardFrm::*)()> pages[] = {
        {"AssassinBtn", &GuardFrm::AssassinBtn_Click},
        {"ScoutBtn", &GuardFrm::ScoutBtn_Click},
        {"GuardBtn", &GuardFrm::GuardBtn_Click}};
    for (const auto& [name, member] : pages) {
        // A copy, not the binding itself: clang 14 (our clang-tidy) cannot capture a structured binding.
        const auto page = member;
        // Only this pointer route is blocked by a disabled strip; the page methods themselves do
        // not test it.
        connect(ControlEvents::Of(controls_.Find(name)), &ControlEvents::Click, this, [this, page] {
            if (controls_.Find("Picture1")->isEnabled()) (this->*page)();
        });
    }
    connect(ControlEvents::Of(controls_.Find("Picture1")), &ControlEvents::MouseMove, this,
            &GuardFrm::Picture1_MouseMove);

    for (uint8_t rival : {1, 2}) {
        auto* list = controls_.Get<VarnListBox>(rival == 1 ? "AssassinLst" : "AssassinLst2");
        // Only a click picks a mission: the list never takes the focus, which would select its first row.
        list->setFocusPolicy(Qt::NoFocus);
        connect(list, &VarnListBox::Click, this, [this, rival, list] {
            // Row 3 stores the killing and any other row the morale mission. The pick starts
            // nothing by itself: the countdown begins when OK passes its tests.
            PickAssassinMission(state_, rival, list->ListIndex());
            if (state_.SoundAvailable.isSet()) host_.PlayCheckClick();
        });
    }
    for (uint8_t target = 1; target <= 3; ++target) {
        auto* marker = controls_.Get<ImageControl>(kMarkers[target - 1U]);
        marker->SetPicture(MarkerPicture());
        marker->setMouseTracking(true);
        // Keeps a marker's moves from the mini map, whose handler below would clear the travel
        // time as soon as it was shown.
        marker->setAttribute(Qt::WA_NoMousePropagation);
        ControlEvents* events = ControlEvents::Of(marker);
        connect(events, &ControlEvents::MouseDown, this, [this, target] { Marker_MouseDown(target); });
        connect(events, &ControlEvents::MouseMove, this, [this, target] { Marker_MouseMove(target); });
    }
    // Moving off a marker onto the bare map clears the travel time and its text.
    connect(ControlEvents::Of(controls_.Find("MiniMap")), &ControlEvents::MouseMove, this,
            [this] { SetHelper({}); });

    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    auto* no = controls_.Get<AniPushButton>("Noanibtn");
    auto* cancel = controls_.Get<AniPushButton>("CancelAniBtn");
    // Cancel is left out of this loop, so pressing it plays no click from here.
    for (AniPushButton* button : {ok, no})
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, &GuardFrm::OkAniBtn_Click);
    connect(no, &AniPushButton::Click, this, &GuardFrm::Noanibtn_Click);
    connect(cancel, &AniPushButton::Click, this, &GuardFrm::CancelAniBtn_Click);
}

// Unloading forgets the page, whichever way the dialog went.
GuardFrm::~GuardFrm() = default;

// The order matters: the controls are built first because the later steps look them up, and the
// background is set before the frame pieces that lie on it.
void GuardFrm::Form_Load() {
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    // The page buttons grew with the window; their strip grows with them, so that the third shows whole.
    if (state_.ScaleForms.isTrue()) GrowWithForm(*controls_.Find("Picture1"));
    ShowDesignPanel(*controls_.Get<PictureBox>("Picture1"));
    SetCaption(controls_, "LevelLbl", QString());
    // Stays until a page supplies a price, since ShowPage leaves this label alone when there is
    // none.
    SetCaption(controls_, "GoldLbl", QStringLiteral("0"));
    SetDialogBackground(*this, host_, "BoxLargeRes");
    DrawPieces(*this, host_, kPieces);
    // The page buttons show their units' portraits.
    for (std::size_t i = 0; i < kPageButtons.size(); ++i) {
        auto* button = controls_.Get<ImageControl>(kPageButtons[i]);
        button->SetStretch(true);
        // An unlabelled stand-in: the button is too small for a name.
        button->SetPicture(PictureOr(host_.PackPicture(kPagePortraits[i]), {}, button->size()));
    }
    auto& miniMap = *controls_.Get<PictureBox>("MiniMap");
    // Cls fills with this dark grey, which is what remains visible when the host has no map
    // picture.
    miniMap.Surface().SetBackColor(QColor(0x40, 0x40, 0x40));
    miniMap.Cls();
}

// Fills the captions that are the same on every page, from table 3. The ones that depend on the
// unit are set in ShowPage.
void GuardFrm::Form_Activate() {
    const GameState& s = state_;
    for (const auto& [label, entry] : {std::pair{"FrmTitleLbl", 36}, std::pair{"Label1", 37},
                                       std::pair{"Label2", 38}, std::pair{"Label6", 79}})
        ShowEntry(s, controls_, label, 3, static_cast<int16_t>(entry));
    update();
}

void GuardFrm::AssassinBtn_Click() {
    ShowPage(CovertPage::Assassin);
}

void GuardFrm::ScoutBtn_Click() {
    ShowPage(CovertPage::Scout);
}

void GuardFrm::GuardBtn_Click() {
    ShowPage(CovertPage::Guard);
}

void GuardFrm::ShowPage(CovertPage page) {
    // Stored first because OK and Cancel take their unit from here, not from what the controls
    // show.
    page_ = page;
    const CovertPageView view = CovertPageFor(state_, page);
    controls_.Find("MiniMap")->setVisible(view.MiniMap);
    // The scout's and the guard's pages take the mission lists away; the assassin's page only adds them.
    if (page != CovertPage::Assassin) {
        controls_.Find("AssassinLst")->hide();
        controls_.Find("AssassinLst2")->hide();
    }
    auto* portrait = controls_.Get<ImageControl>("PortraitImg");
    portrait->SetStretch(true);
    portrait->SetPicture(PackPictureOr(host_, view.Portrait, portrait->size()));
    ShowEntry(state_, controls_, "UnitNameLbl", view.UnitName.Kind, view.UnitName.Entry);
    ShowEntry(state_, controls_, "Label3", view.Description.Kind, view.Description.Entry);
    SetCaption(controls_, "LevelLbl", view.Level);
    // An assassin or scout under way has no price, so the label keeps its last text: after a guard
    // page showing 300, the away scout's page still reads 300.
    if (view.Price) SetCaption(controls_, "GoldLbl", *view.Price);
    // Also called with an empty hint, which clears a refusal or travel time left by the page
    // before.
    SetHelper(view.Hint);
    ShowAway(view.Away);
    if (view.AssassinList1) {
        auto* list = controls_.Get<VarnListBox>("AssassinLst");
        // The list is filled again at each showing, just before it becomes visible.
        FillTableTextBox(state_.TextTables, *list, 159, 4);
        list->show();
    }
    if (view.AssassinList2) {
        auto* list = controls_.Get<VarnListBox>("AssassinLst2");
        FillTableTextBox(state_.TextTables, *list, 160, 4);
        list->show();
    }
    // Painting afresh also removes a ring left from an earlier visit to this page.
    if (view.MiniMap) PaintMiniMap();
}

// Cancel and OK exclude each other: the notice and Cancel belong to a unit under way, OK to one at
// home. ShowPage and the recall both come through here, so the buttons follow the same rule in
// both cases.
void GuardFrm::ShowAway(bool away) {
    controls_.Find("Label6")->setVisible(away);
    controls_.Find("CancelAniBtn")->setVisible(away);
    controls_.Find("OkAniBtn")->setVisible(!away);
}

void GuardFrm::PaintMiniMap() {
    auto& miniMap = *controls_.Get<PictureBox>("MiniMap");
    // Clearing first removes the old ring even if no map is painted over it.
    miniMap.Cls();
    const QImage map = host_.MapSurfacePicture();
    if (!map.isNull()) {
        QPainter painter(&miniMap.Surface().Image());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The whole map is squeezed into 180 by 135 pixels, whatever its own size. The markers are
        // controls of their own and are not part of this picture.
        painter.drawImage(QRect(0, 0, kMiniMapWidth, kMiniMapHeight), map);
    }
    miniMap.update();
}

// The position is in the mini map's own coordinates. Top comes before left in the parameters,
// while move takes x first, so the two swap places below. A target outside 1 to 3 is ignored,
// which also protects the array index.
void GuardFrm::PlaceMarker(uint8_t target, int top, int left, bool visible) {
    if (target < 1 || target > 3) return;
    QWidget* marker = controls_.Find(kMarkers[target - 1U]);
    marker->move(left, top);
    marker->setVisible(visible);
}

void GuardFrm::HideMarker(uint8_t target) {
    if (target < 1 || target > 3) return;
    controls_.Find(kMarkers[target - 1U])->hide();
}

// Holds the dialog on the page it shows: the press, click and hover handlers of the page buttons
// all test whether the strip is enabled.
void GuardFrm::LockPage() {
    controls_.Find("Picture1")->setEnabled(false);
}

// Call this after the page has been shown, because ShowAway sets the visibility of OK again and
// would undo it.
void GuardFrm::HideOk() {
    controls_.Find("OkAniBtn")->hide();
}

void GuardFrm::Marker_MouseDown(uint8_t target) {
    // Repainting the map first wipes the ring of the previous pick, so at most one target is
    // ringed.
    PaintMiniMap();
    auto& miniMap = *controls_.Get<PictureBox>("MiniMap");
    const QWidget* marker = controls_.Find(kMarkers[target - 1U]);
    // The ring's centre follows from where the marker stands: a 12-pixel marker at (40, 30) gives
    // (45, 35), and the radius of 16 leaves a gap around it.
    const QPoint centre(marker->x() + marker->width() / 2 - 1, marker->y() + marker->height() / 2 - 1);
    {
        QPainter painter(&miniMap.Surface().Image());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 255, 0), 2));
        painter.drawEllipse(centre, 16, 16);
    }
    miniMap.update();
    // The target is kept in the state at once. OK reads it from there, and a later click on
    // another marker replaces it.
    state_.ScoutTarget = target;
    PlayButtonClick(host_, state_);
}

// The hint line is made of two labels: the number of turns in Helper, and the text in Helper2,
// which starts 15 design pixels further right. Marker 3, for example, puts 4 in front of the text.
// SetHelper cannot be used for the number, because it empties Helper2.
void GuardFrm::Marker_MouseMove(uint8_t target) {
    ShowEntry(state_, controls_, "Helper2", kTravelTimeText.Kind, kTravelTimeText.Entry);
    SetHelperCaption("Helper", QString::number(ScoutTravelTurns(target)));
}

void GuardFrm::PageButton_MouseMove(const char* button) {
    // The glow is blended once per visit to the strip. Without the flag each further move would
    // blend it over itself again and make it stronger.
    if (HighlightShown.isSet() || !controls_.Find("Picture1")->isEnabled()) return;
    HighlightShown = Bool16::True();
    auto& picture1 = *controls_.Get<PictureBox>("Picture1");
    const QWidget* control = controls_.Find(button);
    const QImage glow = PictureOr(host_.HostPicture("AlphaSelectors"), {}, QSize(30, 137));
    // The target area is offset from the button: one at (5, 5) gets its glow from (10, 11), 31
    // pixels each way.
    AlphaBlend(picture1.Surface().Image(), QRect(control->x() + 5, control->y() + 6, 31, 31), glow,
               kHoverCell, kHoverLevel);
    picture1.update();
}

// Takes the glow off by clearing the strip and rearms the flag, so the next button reached can
// light up. The early return avoids clearing again at each move across the empty strip.
void GuardFrm::Picture1_MouseMove() {
    if (!HighlightShown.isSet()) return;
    HighlightShown = Bool16::False();
    controls_.Get<PictureBox>("Picture1")->Cls();
}

// Passing over the dialog itself marks the highlight as drawn, so none comes before the pointer has crossed
// the page buttons' box again.
void GuardFrm::mouseMoveEvent(QMouseEvent* event) {
    // For example, a pointer going from the dialog straight onto a button draws no glow; crossing
    // the bare strip first resets the flag and the next button glows.
    HighlightShown = Bool16::True();
    GameWindow::mouseMoveEvent(event);
}

void GuardFrm::OkAniBtn_Click() {
    // Copied so that the unit stays known here whatever later happens to page_.
    const CovertPage page = page_;
    switch (CovertOk(state_, page)) {
    case CovertOkResult::TooLittleGold:
        // The dialog stays open on the same page, with the pick kept.
        SetHelper(kTooLittleGoldText);
        return;
    case CovertOkResult::Sent:
        // The guard has no status icon on the map.
        if (page != CovertPage::Guard) host_.SetCovertStatusIcon(page, true);
        page_ = CovertPage::None;
        done(0);
        return;
    case CovertOkResult::Nothing:
        // No page, no pick or a unit already away: the dialog stays as it is, without a hint.
        return;
    }
}

void GuardFrm::CancelAniBtn_Click() {
    // The recall has to stand first in the condition, because it changes the state. With the page
    // test in front, a guard in training would not be recalled at all. The icon goes only if a
    // unit was really away.
    if (CovertRecall(state_, page_) && page_ != CovertPage::Guard) host_.SetCovertStatusIcon(page_, false);
    SetHelper({});
    // The dialog stays open on the same page and OK comes back, so another order can be given.
    ShowAway(false);
}

// Closes without calling CovertOk or CovertRecall, so gold and countdowns stay as they are.
void GuardFrm::Noanibtn_Click() {
    page_ = CovertPage::None;
    done(0);
}

// A hint of the dialog's own takes the whole hint line: the marker's text beside the travel time goes, or it
// would be drawn over the hint, a little right of its start.
void GuardFrm::SetHelper(TableText text) {
    // An entry of kind 0 empties the label, so passing an empty text clears the whole line.
    ShowEntry(state_, controls_, "Helper", text.Kind, text.Entry);
    SetHelperCaption("Helper2", QString());
}

void GuardFrm::SetHelperCaption(const char* label, const QString& caption) {
    SetCaption(controls_, label, caption);
}

} // namespace thornmere
