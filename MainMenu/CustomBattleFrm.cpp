/*
 * Builds the custom battle window from a table of controls and turns clicks into a battle kind, a
 * weather and a chosen row, which OK passes to the hand-over logic. The constructor wires the
 * controls and sets the starting choices; each activation then fills in the texts and the list. A
 * click in the list overwrites the battle kind, since the battlefield decides whether there is a
 * side to choose, but keeps the weather. BattlePanel creates the window for one modal showing, or
 * hands over a multiplayer battle without it.
 */
#include "CustomBattleFrm.h"

#include "AniPushButton.h"
#include "BattleHandOver.h"
#include "ControlEvents.h"
#include "FormScaling.h"
#include "MainMenu.h"
#include "MenuTexts.h"
#include "PictureControls.h"
#include "ResourceFrm.h"
#include "TimerFrm.h"
#include "VarnControls.h"
#include "VbColor.h"

#include <QScrollBar>
#include <vector>

namespace thornmere::lobby {

namespace {

// The design is in twips; the launcher's box dialogs are built in the design's pixels, 12 twips each.
constexpr double Px(double twips) {
    return twips / 12.0;
}

// A hot spot's caption lies 240 twips right of and 60 below the hot spot's corner.
// clang-format off
constexpr ControlRow Rows[] = {
    {.name = "SpriteControl1", .kind = ControlKind::Sprite, .left = Px(84), .top = Px(72), .width = Px(384), .height = Px(348), .picture = "BattleSprite"},
    {.name = "FrmTitleLbl", .kind = ControlKind::VarnLabel, .left = Px(960), .top = Px(180), .width = Px(2868), .height = Px(336), .caption = "Single Player Battlefields(0)"},
    {.name = "VARN_Label3", .kind = ControlKind::VarnLabel, .left = Px(540), .top = Px(636), .width = Px(1764), .height = Px(336), .caption = "Select the battlefield:(1)"},
    {.name = "VARN_Label4", .kind = ControlKind::VarnLabel, .left = Px(3648), .top = Px(660), .width = Px(1764), .height = Px(336), .caption = " Battlefield options:(2)"},
    {.name = "Image2", .kind = ControlKind::Image, .left = Px(624), .top = Px(924), .width = Px(2544), .height = Px(1680), .picture = "BattleListFrame"},
    {.name = "BattleLst", .kind = ControlKind::VarnListBox, .left = Px(708), .top = Px(1008), .width = Px(2040), .height = Px(1512)},
    {.name = "Picture1", .kind = ControlKind::PictureBox, .left = Px(2748), .top = Px(972), .width = Px(372), .height = Px(1572), .picture = "BattleScrollFrame"},
    {.name = "Image1", .kind = ControlKind::Image, .left = Px(156), .top = Px(936), .width = Px(432), .height = Px(456)},
    {.name = "VARN_Label1", .kind = ControlKind::VarnLabel, .left = Px(3600), .top = Px(1020), .width = Px(840), .height = Px(300), .caption = "Attacker(3)"},
    {.name = "VARN_Label2", .kind = ControlKind::VarnLabel, .left = Px(4800), .top = Px(1020), .width = Px(840), .height = Px(300), .caption = "Deffender(4)"},
    {.name = "VARN_Label6", .kind = ControlKind::VarnLabel, .left = Px(3600), .top = Px(1560), .width = Px(840), .height = Px(300), .caption = "Rain(5)"},
    {.name = "VARN_Label7", .kind = ControlKind::VarnLabel, .left = Px(4800), .top = Px(1560), .width = Px(840), .height = Px(300), .caption = "Snow(6)"},
    {.name = "VARN_Label8", .kind = ControlKind::VarnLabel, .left = Px(3600), .top = Px(1920), .width = Px(1272), .height = Px(300), .caption = "Fine weather(7)"},
    {.name = "Label3", .kind = ControlKind::Image, .left = Px(3360), .top = Px(960), .width = Px(1080), .height = Px(360)},
    {.name = "Label4", .kind = ControlKind::Image, .left = Px(4560), .top = Px(960), .width = Px(1080), .height = Px(360)},
    {.name = "Label6", .kind = ControlKind::Image, .left = Px(3360), .top = Px(1500), .width = Px(1080), .height = Px(360)},
    {.name = "Label7", .kind = ControlKind::Image, .left = Px(4560), .top = Px(1500), .width = Px(1080), .height = Px(360)},
    {.name = "Label8", .kind = ControlKind::Image, .left = Px(3360), .top = Px(1860), .width = Px(1512), .height = Px(360)},
    {.name = "OkAniBtn", .kind = ControlKind::AniPushButton, .left = Px(4776), .top = Px(2448), .width = Px(276), .height = Px(276), .picture = "OkAniBtn", .cells = 2},
    {.name = "Noanibtn", .kind = ControlKind::AniPushButton, .left = Px(5088), .top = Px(2448), .width = Px(276), .height = Px(276), .picture = "Noanibtn", .cells = 2},
};
// clang-format on

constexpr QSize kWindowSize{500, 251}; // 6000 x 3012 twips
// In pixels this is 21 x 125 at (234, 85), which lies inside Picture1, 31 x 131 at (229, 81). The
// bar therefore has to be raised above that picture.
constexpr QRectF kScrollBarAt{Px(2808), Px(1020), Px(252), Px(1500)};
// Forty rows with seven in view: when row 33 is at the top, row 39 is at the bottom. This must
// change together with kRowsShown or the number of battlefields.
constexpr int kLastTopRow = 33;
constexpr int kRowsShown = 7;
// Follows the entries 0 to 7, which Form_Activate gives to the captions.
constexpr int16_t kBattlefieldListEntry = 8;

// A hot spot, its caption, and what a click chooses.
struct ChoiceSpot {
    std::string_view HotSpot;
    std::string_view Caption;
    bool Side; // the side group, else the weather group
    uint8_t Value;
};
// This table drives the wiring, the choice and the highlighting alike. Both names of a row must
// also stand in Rows, where the constructor looks them up, and the values of one group must differ
// by meaning only within that group.
constexpr ChoiceSpot kChoiceSpots[] = {
    {"Label3", "VARN_Label1", true, kAttackCastle}, {"Label4", "VARN_Label2", true, kDefendCastle},
    {"Label6", "VARN_Label6", false, kRain},        {"Label7", "VARN_Label7", false, kSnow},
    {"Label8", "VARN_Label8", false, kFineWeather},
};

constexpr uint32_t kChosenColor = VbRgb(0, 0, 150);
constexpr uint32_t kOtherColor = VbRgb(0, 0, 0);

void MoveBy(QWidget* control, int dx, int dy) {
    PlaceControl(*control, ExactGeometry(*control).translated(dx, dy));
}

} // namespace

// Sets up everything except the menu texts and the list's rows, which Form_Activate supplies. The
// controls have to be built first, because all the wiring below finds them by name in controls_.
BattleFrm::BattleFrm(LauncherState& state, TimerFrm& timers, BattleHandOver& handOver, ResourceFrm& resources,
                     QWidget* parent)
    : GameWindow(parent), state_(state), timers_(timers), handOver_(handOver), resources_(resources) {
    setObjectName("BattleFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Centred, as the window was designed: the panels' place that the start-up gives it would put it near
    // the screen's corner.
    SetPlacement(WindowPlacement::CentredOnGameScreen);
    controls_ = BuildBoxDialog(*this, state_, Rows, kWindowSize, "graphic_normalbox");

    // The window and its controls come out in the design's pixels at both densities (at 96 pixels per inch
    // they are built smaller and enlarged by 1.25), and so does the scroll bar, placed after the scaling.
    auto* scroll = new QScrollBar(Qt::Vertical, this);
    scroll->setObjectName("VScroll1");
    scroll->setRange(0, kLastTopRow);
    PlaceControl(*scroll, kScrollBarAt);
    scroll->raise();
    connect(scroll, &QScrollBar::valueChanged, this, &BattleFrm::VScroll1_Change);
    controls_.Find("Picture1")->setEnabled(false);

    auto* list = controls_.Get<VarnListBox>("BattleLst");
    // VScroll1 takes the place of the list's own bars. The hidden vertical bar still holds the
    // scroll position, and scrolling per item makes its value a row number, so VScroll1's value
    // can be passed on unconverted.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setUniformItemSizes(true);
    // A list view that gets the focus by the keyboard or by the window's activation makes its first row the
    // current one: that would choose "field1" behind the player's back.
    list->setFocusPolicy(Qt::ClickFocus);
    connect(list, &VarnListBox::Click, this, &BattleFrm::BattleLst_Click);

    for (const ChoiceSpot& spot : kChoiceSpots) {
        QWidget* hotSpot = controls_.Find(spot.HotSpot);
        QWidget* caption = controls_.Find(spot.Caption);
        // The caption lies on top of its hot spot and would otherwise catch the mouse; this lets
        // presses on the text reach the hot spot below.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        ControlEvents* events = ControlEvents::Of(hotSpot);
        connect(events, &ControlEvents::MouseDown, this, [this, caption] {
            PlayClick(false);
            MoveBy(caption, 1, 1);
        });
        // Takes back the one pixel right and down of the press, so a press and its release leave
        // the caption where it was.
        connect(events, &ControlEvents::MouseUp, this, [caption] { MoveBy(caption, -1, -1); });
        connect(events, &ControlEvents::Click, this, [this, spot] { HotSpot_Click(spot.HotSpot); });
    }
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    auto* no = controls_.Get<AniPushButton>("Noanibtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayClick(false); });
    connect(no, &AniPushButton::MouseDown, this, [this] { PlayClick(false); });
    connect(ok, &AniPushButton::Click, this, &BattleFrm::OkAniBtn_Click);
    connect(no, &AniPushButton::Click, this, &BattleFrm::Noanibtn_Click);
    connect(this, &GameWindow::Activated, this, &BattleFrm::Form_Activate);

    // The load: attacker and fine weather highlighted, nothing chosen yet.
    controls_.Get<VarnLabel>("VARN_Label1")->SetForeColor(kChosenColor);
    controls_.Get<VarnLabel>("VARN_Label8")->SetForeColor(kChosenColor);
    battleMapName_.clear();
    // These two values must agree with the captions highlighted above; after the load,
    // HotSpot_Click keeps value and colour in step.
    chosenBattleKind_ = kAttackCastle;
    chosenWeather_ = kFineWeather;
    ok->setEnabled(false);
}

void BattleFrm::Form_Activate() {
    // The order matters: a caption's place here is its entry number in the menu texts, so
    // VARN_Label3 takes entry 1 and VARN_Label8 entry 7. The numbers in brackets in the design's
    // captions follow the same order.
    constexpr std::string_view Captions[] = {"FrmTitleLbl", "VARN_Label3", "VARN_Label4", "VARN_Label1",
                                             "VARN_Label2", "VARN_Label6", "VARN_Label7", "VARN_Label8"};
    for (int16_t entry = 0; entry < static_cast<int16_t>(std::size(Captions)); ++entry)
        ShowMenuText(state_.Texts, *controls_.Get<VarnLabel>(Captions[entry]), entry);
    FillBattleList();
    update();
}

void BattleFrm::FillBattleList() {
    // The entry's rows are separated by line breaks or by "|" (the design's text ends in one).
    auto* list = controls_.Get<VarnListBox>("BattleLst");
    // The choice and the scroll position are read before Clear, which empties the list and would
    // lose both.
    const int chosen = list->ListIndex();
    const int top = list->verticalScrollBar()->value();
    list->Clear();
    std::vector<int16_t> codes;
    for (const int16_t code : state_.Texts.Menu.Entry(kBattlefieldListEntry)) {
        // Each "|" becomes a carriage return and a line feed, so "a|b|" reaches AppendCodes as two
        // rows, each ended by a line break.
        if (code == u'|') {
            codes.insert(codes.end(), {13, 10});
        } else {
            codes.push_back(code);
        }
    }
    list->AppendCodes(codes);
    // The inner height is shared among the seven visible rows and rounded down: 124 pixels inside
    // the frame give rows of 17. The lower bound of 1 keeps a very low list from getting rows
    // without height.
    const int rowHeight = std::max(1, (list->height() - 2 * list->frameWidth()) / kRowsShown);
    for (int row = 0; row < list->count(); ++row) list->item(row)->setSizeHint(QSize(0, rowHeight));
    // A refill on activation keeps what the player chose and saw.
    const QSignalBlocker quiet(list);
    // The list's signals are blocked here, so putting the choice back cannot run BattleLst_Click,
    // which would sound a click and turn a chosen defender back into the attacker.
    list->SetListIndex(chosen);
    list->verticalScrollBar()->setValue(top);
}

void BattleFrm::PlayClick(bool checkBox) {
    PlayMenuClick(timers_, state_, checkBox);
}

// Row 22, for example, gives "ruins2", an open battlefield: the side choices go away and the kind
// becomes kOpenBattle. Row 35 gives "keep1", a castle, and brings them back. A row outside the
// battlefields leaves every earlier choice as it was and only sounds the click.
void BattleFrm::BattleLst_Click() {
    const int row = controls_.Get<VarnListBox>("BattleLst")->ListIndex();
    if (const std::optional<Battlefield> field = BattlefieldOfRow(row)) {
        for (std::string_view name : {"Label3", "Label4"}) controls_.Find(name)->setEnabled(field->Castle);
        for (std::string_view name : {"VARN_Label1", "VARN_Label2"})
            controls_.Find(name)->setVisible(field->Castle);
        // Choosing a castle always starts from the attacker, even when the player had picked the
        // defender for another castle. Going through HotSpot_Click resets the highlight along with
        // the value.
        if (field->Castle)
            HotSpot_Click("Label3");
        else
            chosenBattleKind_ = kOpenBattle;
        controls_.Get<ImageControl>("Image1")->SetPicture(resources_.Picture(field->Picture));
        battleMapName_ = field->SiteName;
        controls_.Find("OkAniBtn")->setEnabled(true);
    }
    PlayClick(true);
}

void BattleFrm::VScroll1_Change(int value) {
    controls_.Get<VarnListBox>("BattleLst")->verticalScrollBar()->setValue(value);
}

// Also called by BattleLst_Click, not only by the mouse. A name that is not in the table changes
// nothing.
void BattleFrm::HotSpot_Click(std::string_view hotSpot) {
    const auto clicked = std::find_if(std::begin(kChoiceSpots), std::end(kChoiceSpots),
                                      [hotSpot](const ChoiceSpot& spot) { return spot.HotSpot == hotSpot; });
    if (clicked == std::end(kChoiceSpots)) return;
    (clicked->Side ? chosenBattleKind_ : chosenWeather_) = clicked->Value;
    // Only the clicked spot's group is recoloured: choosing rain repaints the three weather
    // captions and leaves the attacker and defender captions alone.
    for (const ChoiceSpot& spot : kChoiceSpots) {
        if (spot.Side != clicked->Side) continue;
        controls_.Get<VarnLabel>(spot.Caption)->SetForeColor(&spot == clicked ? kChosenColor : kOtherColor);
    }
}

// The timers are set going only when the launch has written its files. The window closes in either
// case; if the writing failed, the logic has already shown its message.
void BattleFrm::OkAniBtn_Click() {
    const int row = controls_.Get<VarnListBox>("BattleLst")->ListIndex();
    if (handOver_.Logic().LaunchCustomBattle(row, chosenBattleKind_, chosenWeather_))
        handOver_.TimersFollow();
    hide();
}

void BattleFrm::Noanibtn_Click() {
    hide();
}

// ---- The battle panel -------------------------------------------------------------------------------------

BattlePanel::BattlePanel(MainMenu& menu, LauncherState& state, TimerFrm& timers, BattleHandOver& handOver)
    : QObject(&menu), menu_(menu), state_(state), timers_(timers), handOver_(handOver) {
    setObjectName("BattlePanel");
    const WindowControls& controls = menu_.Controls();
    // Gives a menu item its hover and click behaviour: moving over it brings the selector to it,
    // and a click calls the given member function.
    auto wire = [this, &controls](std::string_view name, void (BattlePanel::*click)()) {
        QWidget* item = controls.Find(name);
        // Keeps the item's mouse events from passing on to its parent widget.
        item->setAttribute(Qt::WA_NoMousePropagation);
        connect(ControlEvents::Of(item), &ControlEvents::MouseMove, this,
                [this, item] { menu_.MoveSelector("CommandSelectorImg", "BattleFrm1", *item); });
        connect(ControlEvents::Of(item), &ControlEvents::Click, this, click);
    };
    wire("BattleLbl1", &BattlePanel::BattleLbl1_Click);
    wire("BattleLbl3", &BattlePanel::BattleLbl3_Click);
}

void BattlePanel::BattleLbl1_Click() {
    menu_.PlayClick(2);
    // Loaded for this showing alone, so every showing starts from nothing chosen.
    battleFrm_ = std::make_unique<BattleFrm>(state_, timers_, handOver_, menu_.Resources(), &menu_);
    // The menu holds a plain pointer while this object owns the window, so the pointer must be
    // cleared before the reset below destroys the window. The sequence relies on ShowModal
    // returning only once the window has closed.
    menu_.SetBattleDialog(battleFrm_.get());
    battleFrm_->ShowModal();
    menu_.SetBattleDialog(nullptr);
    battleFrm_.reset();
}

void BattlePanel::BattleLbl3_Click() {
    menu_.PlayClick(2);
    // No window or army is needed here: the short set-up carries just the common switches. As with
    // OK in BattleFrm, the timers follow only after a successful write.
    if (handOver_.Logic().WriteMultiplayerSetup()) handOver_.TimersFollow();
}

} // namespace thornmere::lobby
