/*
 * Runs the diplomacy dialog, where the player picks a rival or a county, sends an ambassador,
 * envoy, spy or gift, declares war, or sets up a trade on a scroll. The controls are built from
 * one table of rows and afterwards found by name, so a name in a handler must match its row. Free
 * functions work out the rules over the shared GameState; the click handlers pass them the chosen
 * list row and turn the answer into texts, visibility and a bar width. OpenTab, SelectedRival and
 * GiftChosen carry the player's choice from one click to the next, until EnvoyAniBtn_Click acts on
 * it.
 */
#include "realm/DiploFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "ControlEvents.h"
#include "HoverFlag.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "art/HostArt.h"
#include "core/ClipView.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/TextWriters.h"
#include "economy/EconomyParts.h"
#include "realm/DiplomacyHost.h"
#include "scenario/StageData.h"
#include "turn/TradeAgreements.h"

#include <QMouseEvent>

#include <array>

namespace thornmere {

namespace {

constexpr int T = 12; // twips to a pixel of the design

using K = ControlKind;

// The painted map's hot spots and the missions text each describes.
struct HotSpot {
    // Must match a row of the control table, because WireControls finds the control by it.
    std::string_view name;
    // Entry within text kind 2, shown in Helper2 while the pointer is over the spot.
    int16_t entry;
};
// The entries 53 to 66 each occur once, but not in the order of the controls (Image2 has 56,
// Image10 has 53), so an entry cannot be worked out from its position.
constexpr std::array<HotSpot, 14> kHotSpots = {{{"Image2", 56},
                                                {"Image4", 55},
                                                {"Image5", 57},
                                                {"Image6", 58},
                                                {"Image7", 54},
                                                {"Image8", 60},
                                                {"Image9", 66},
                                                {"Image10", 53},
                                                {"Image11", 61},
                                                {"Image12", 62},
                                                {"Image13", 63},
                                                {"Image14", 65},
                                                {"Image15", 64},
                                                {"Image16", 59}}};

// The 810 x 610 pixel dialog over its painted map; positions in pixels.
constexpr ControlRow Rows[] = {
    PixelRow("Image2", K::Image, 300, 440, 64, 50),
    PixelRow("Image4", K::Image, 370, 440, 64, 50),
    PixelRow("Image5", K::Image, 440, 440, 64, 50),
    PixelRow("Image6", K::Image, 510, 440, 64, 50),
    PixelRow("Image7", K::Image, 580, 440, 64, 50),
    PixelRow("Image8", K::Image, 650, 440, 64, 50),
    PixelRow("Image9", K::Image, 720, 440, 64, 50),
    PixelRow("Image10", K::Image, 300, 495, 64, 50),
    PixelRow("Image11", K::Image, 370, 495, 64, 50),
    PixelRow("Image12", K::Image, 440, 495, 64, 50),
    PixelRow("Image13", K::Image, 510, 495, 64, 50),
    PixelRow("Image14", K::Image, 580, 495, 64, 50),
    PixelRow("Image15", K::Image, 650, 495, 64, 50),
    PixelRow("Image16", K::Image, 720, 495, 64, 50),
    PixelRow("Helper2", K::VarnLabel, 300, 550, 480, 20),
    PixelRow("CandleAnimSprite", K::Image, 770, 440, 32, 64),
    PixelRow("OkAniBtn", K::AniPushButton, 776, 576, 23, 23),
    PixelRow("Picture5", K::PictureBox, 10, 578, 560, 24),
    PixelRow("Helper", K::VarnLabel, 4, 3, 550, 18, "Picture5"),
    PixelRow("Picture2", K::PictureBox, 10, 10, 240, 520),
    PixelRow("VARN_Label1", K::VarnLabel, 24, 8, 170, 20, "Picture2"),
    PixelRow("Label4", K::Image, 10, 0, 180, 35, "Picture2"),
    PixelRow("VARN_Label2", K::VarnLabel, 24, 53, 170, 20, "Picture2"),
    PixelRow("Label5", K::Image, 10, 45, 180, 35, "Picture2"),
    PixelRow("CountyLst", K::VarnListBox, 10, 90, 220, 200, "Picture2", false),
    PixelRow("RivalsLst", K::VarnListBox, 10, 90, 220, 200, "Picture2", false),
    PixelRow("StatusLbl1", K::VarnLabel, 10, 300, 220, 20, "Picture2"),
    PixelRow("StatusLbl2", K::VarnLabel, 10, 325, 220, 20, "Picture2"),
    PixelRow("DiploStatusImg", K::Image, 10, 355, 0, 12, "Picture2"),
    PixelRow("TradeBtn", K::Image, 80, 390, 64, 64, "Picture2", false),
    PixelRow("WarBtn", K::Image, 80, 390, 64, 64, "Picture2", false),
    PixelRow("Picture1", K::PictureBox, 10, 534, 240, 38),
    PixelRow("AmbasadorBtn", K::Image, 8, 3, 32, 32, "Picture1", false),
    PixelRow("EnvoyBtn", K::Image, 48, 3, 32, 32, "Picture1", false),
    PixelRow("SpieBtn", K::Image, 88, 3, 32, 32, "Picture1", false),
    PixelRow("GiftBtn", K::Image, 128, 3, 32, 32, "Picture1", false),
    {.name = "VARN_Label6",
     .kind = K::VarnLabel,
     .left = 170 * T,
     .top = 10 * T,
     .width = 60 * T,
     .height = 20 * T,
     .container = "Picture1",
     .caption = "4700"},
    PixelRow("MainMenuFrm", K::PictureBox, 260, 5, 540, 420, {}, false),
    PixelRow("Image17", K::Image, 30, 40, 128, 128, "MainMenuFrm"),
    PixelRow("UnitNameLbl", K::VarnLabel, 180, 40, 320, 24, "MainMenuFrm"),
    PixelRow("GoldLbl", K::VarnLabel, 180, 80, 120, 24, "MainMenuFrm"),
    PixelRow("VARN_Label5", K::VarnLabel, 30, 190, 480, 80, "MainMenuFrm"),
    PixelRow("VARN_Label7", K::VarnLabel, 30, 280, 480, 80, "MainMenuFrm"),
    PixelRow("EnvoyAniBtn", K::AniPushButton, 480, 370, 23, 23, "MainMenuFrm"),
    PixelRow("ScrollPic", K::PictureBox, 330, 40, 400, 500, {}, false),
    PixelRow("VARN_Label3", K::VarnLabel, 40, 40, 150, 20, "ScrollPic"),
    PixelRow("VARN_Label4", K::VarnLabel, 210, 40, 150, 20, "ScrollPic"),
    PixelRow("SellLst", K::VarnListBox, 40, 65, 150, 60, "ScrollPic"),
    PixelRow("BuyLst", K::VarnListBox, 210, 65, 150, 60, "ScrollPic"),
    PixelRow("UpAniBtn", K::AniPushButton, 40, 135, 23, 23, "ScrollPic"),
    PixelRow("DownAniBtn", K::AniPushButton, 66, 135, 23, 23, "ScrollPic"),
    PixelRow("TradeLbl", K::VarnLabel, 100, 138, 80, 20, "ScrollPic"),
    PixelRow("UpAniBtn2", K::AniPushButton, 210, 135, 23, 23, "ScrollPic"),
    PixelRow("DownAniBtn2", K::AniPushButton, 236, 135, 23, 23, "ScrollPic"),
    PixelRow("TradeLbl2", K::VarnLabel, 270, 138, 80, 20, "ScrollPic"),
    PixelRow("Picture3", K::PictureBox, 75, 170, 80, 80, "ScrollPic"),
    PixelRow("Picture4", K::PictureBox, 245, 170, 80, 80, "ScrollPic"),
    PixelRow("Label7", K::VarnLabel, 40, 260, 160, 20, "ScrollPic"),
    PixelRow("Label9", K::VarnLabel, 40, 285, 160, 20, "ScrollPic"),
    PixelRow("Label8", K::VarnLabel, 210, 260, 160, 20, "ScrollPic"),
    PixelRow("Label10", K::VarnLabel, 210, 285, 160, 20, "ScrollPic"),
    PixelRow("OkAniBtn2", K::AniPushButton, 350, 440, 23, 23, "ScrollPic"),
};

// The design's size in twips, the unit of the rows: 9720 by 7320. BuildDialog gets it together
// with the rows, so both must stay in the same unit.
constexpr QSizeF kDesign{810 * T, 610 * T};
// Runs in step with kActions: the button at an index starts the action at the same index, so both
// arrays must be reordered together.
constexpr std::array<std::string_view, 4> kActionButtons{"AmbasadorBtn", "EnvoyBtn", "SpieBtn", "GiftBtn"};
constexpr std::array<DiploAction, 4> kActions{DiploAction::Ambassador, DiploAction::Envoy, DiploAction::Spy,
                                              DiploAction::Gift};
// The cell cut from the AlphaSelectors picture that Highlight blends over a control.
constexpr QRect kSelectorCell{0, 77, 30, 30};
constexpr int kSelectorAlpha = 50;
constexpr uint32_t kWarningColour = 255; // red, as the label takes its colours (blue, green, red)
// Form_Load starts this timer and OkAniBtn_Click stops it, so both must name the same one.
constexpr int kCandleTimer = 3;

QString Number(int64_t value) {
    return QString::number(value);
}

} // namespace

namespace {

// A media player over a picture box of the scroll, filling it.
ClipView* AddClipView(QWidget& box, const char* name, ClipPlayer& clip) {
    auto* anim = new ClipView(&box);
    anim->setObjectName(name);
    SetControlKind(*anim, ControlKind::MediaPlayer);
    // A child's geometry counts from its parent's corner, so the view starts at 0, 0 wherever the
    // box stands on the scroll.
    anim->setGeometry(QRect(QPoint(0, 0), box.size()));
    anim->hide();
    anim->ShowClipsOf(clip);
    // A clip that ends without a single picture (a missing or unplayable file) gives the place back to the
    // still picture.
    QObject::connect(&clip, &ClipPlayer::Finished, anim, [anim] {
        if (!anim->HasPicture()) anim->hide();
    });
    return anim;
}

} // namespace

// Form_Load has to run before WireControls, which looks up the controls that Form_Load builds. The
// texts are not filled here but at each activation, through the connection to Form_Activate.
DiploFrm::DiploFrm(GameState& state, DiplomacyHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("DiploFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Without tracking, Qt sends mouse moves only while a button is held, and mouseMoveEvent could
    // not clear the hints behind a passing pointer.
    setMouseTracking(true);
    NudgeAtEveryShowing(*this, state_);
    Form_Load();
    connect(this, &GameWindow::Activated, this, &DiploFrm::Form_Activate);
    WireControls();
}

DiploFrm::~DiploFrm() = default;

// The result of the lookup is dereferenced at once, so the name must be that of a built control.
QWidget& DiploFrm::Control(std::string_view name) const {
    return *controls_.Find(name);
}

// As Control, with the further condition that the row's kind is VarnLabel.
VarnLabel& DiploFrm::Label(std::string_view name) const {
    return *controls_.Get<VarnLabel>(name);
}

void DiploFrm::PressSound() {
    if (state_.SoundAvailable.isSet()) host_.PlayClickSound();
}

void DiploFrm::Form_Load() {
    // No tab is open yet. With 0 here EnvoyAniBtn_Click carries out no action, since it asks for
    // tab 1 (rivals) or 2 (counties).
    OpenTab = 0;
    // The candle's timer belongs to the host and runs only when map animations are switched on;
    // OkAniBtn_Click makes the same test before stopping it.
    if (state_.GameOptions.MapAnimations.isSet()) host_.SetCandleTimer(kCandleTimer, true);
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    GrowContainersWithForm(controls_, Rows, state_);
    Surface().SetPicture(GraphicsPicture(state_, "graphic_diplo.vx", size()));
    // The envoys' buttons and the hint line stand on the design's panels.
    for (const char* panel : {"Picture1", "Picture5"}) ShowDesignPanel(*controls_.Get<PictureBox>(panel));
    const PicturePack pack(state_.AppPath);
    const uint8_t bits = state_.DisplaySettings.ColorBits;
    controls_.Get<PictureBox>("Picture2")->SetPicture(pack.Load(bits, "diplores", QSize(240, 520)));
    auto* scroll = controls_.Get<PictureBox>("ScrollPic");
    const QImage scrollPicture = HostPictureOr(host_, "BoxScrollRes", scroll->size());
    scroll->SetPicture(scrollPicture);
    // The scroll is cut to the outline of its picture. When no region comes out of the picture the
    // mask is left off and the box stays a full rectangle.
    const QRegion region = MakeWindowRegion(scrollPicture);
    if (!region.isEmpty()) scroll->setMask(region);
    auto* bar = controls_.Get<ImageControl>("DiploStatusImg");
    // One green pixel, stretched over the control, is the whole picture of the status bar: its
    // length is changed by resizing the control alone, with nothing to redraw.
    QImage green(1, 1, QImage::Format_RGB32);
    green.fill(QColor(0, 160, 0));
    bar->SetPicture(green);
    bar->SetStretch(true);
    // The bar has no length until a list row gives it one.
    bar->resize(0, bar->height());
    auto* panel = controls_.Get<PictureBox>("MainMenuFrm");
    panel->SetPicture(GraphicsPicture(state_, "graphic_diploframe.vx", panel->size()));
    ShowButtonPicture("TradeBtn", "TradeRes1");
    ShowButtonPicture("WarBtn", "WarRes1");
    weaponAnim_ = AddClipView(Control("Picture3"), "WeaponAnim", sellClip_);
    weaponAnim2_ = AddClipView(Control("Picture4"), "WeaponAnim2", buyClip_);
    // The action buttons' pictures belong to the window's design: the program's own art.
    for (std::string_view name : kActionButtons)
        controls_.Get<ImageControl>(name)->SetPicture(DesignArt(name));
}

void DiploFrm::ShowButtonPicture(std::string_view button, std::string_view picture) {
    auto* image = controls_.Get<ImageControl>(button);
    image->SetPicture(HostPictureOr(host_, picture, image->size()));
}

// Runs at each activation of the window, so the texts and lists are written anew each time. Label7
// to Label10 get their bare headings here; the amounts are added by ShowPreview.
void DiploFrm::Form_Activate() {
    const auto text = [this](std::string_view name, uint8_t kind, int16_t entry) {
        ShowText(state_, Label(name), kind, entry);
    };
    text("VARN_Label1", 3, 22);
    text("VARN_Label2", 3, 23);
    text("VARN_Label3", 3, 25);
    text("VARN_Label4", 3, 26);
    text("Label7", 3, 27);
    text("Label8", 3, 28);
    text("Label9", 4, 142);
    text("Label10", 4, 142);
    for (const char* list : {"SellLst", "BuyLst"})
        FillTableTextBox(state_.TextTables, *controls_.Get<VarnListBox>(list), 29, 3);

    // The stage's rules decide which tabs exist. A tab's caption and its clickable picture are
    // switched together, so a stage without rivals leaves nothing to click there.
    const DiploTabs tabs = host_.StageRules().Diplomacy.Tabs;
    for (const char* name : {"VARN_Label1", "Label4"}) Control(name).setVisible(tabs.Rivals);
    for (const char* name : {"VARN_Label2", "Label5"}) Control(name).setVisible(tabs.Counties);
    // Zero stands for a stage without a list of rivals, and the list box is then left as it is.
    // The county list is filled when its tab is opened.
    if (tabs.RivalList != 0)
        FillTableTextBox(state_.TextTables, *controls_.Get<VarnListBox>("RivalsLst"), tabs.RivalList, 5);
    Label("Helper2").Clear();
    update();
}

void DiploFrm::WireControls() {
    // Gives a control its press sound and its click action. An AniPushButton has signals of its
    // own, while other controls are heard through ControlEvents; the early return keeps a button
    // from being wired twice and lets the action be moved in either branch.
    const auto onClick = [this](std::string_view name, std::function<void()> action) {
        QWidget* control = controls_.Find(name);
        if (auto* button = qobject_cast<AniPushButton*>(control)) {
            connect(button, &AniPushButton::MouseDown, this, [this] { PressSound(); });
            connect(button, &AniPushButton::Click, this, std::move(action));
            return;
        }
        ControlEvents* events = ControlEvents::Of(control);
        connect(events, &ControlEvents::MouseDown, this, [this] { PressSound(); });
        connect(events, &ControlEvents::Click, this, std::move(action));
    };
    const auto onMove = [this](std::string_view name, std::function<void()> action) {
        connect(ControlEvents::Of(controls_.Find(name)), &ControlEvents::MouseMove, this, std::move(action));
    };
    onClick("Label4", [this] { Label4_Click(); });
    onClick("Label5", [this] { Label5_Click(); });
    onClick("EnvoyAniBtn", [this] { EnvoyAniBtn_Click(); });
    onClick("OkAniBtn", [this] { OkAniBtn_Click(); });
    onClick("WarBtn", [this] { WarBtn_Click(); });
    onClick("TradeBtn", [this] { TradeBtn_Click(); });
    // Both clips are stopped before the scroll is hidden, so neither plays on behind a closed
    // scroll.
    onClick("OkAniBtn2", [this] {
        sellClip_.Stop();
        buyClip_.Stop();
        Control("ScrollPic").hide();
    });
    // The percentage is changed in the state first, then the list's click handler is run as if the
    // good had been picked again, which brings the preview up to date. The handler runs even when
    // the percentage could not be raised.
    onClick("UpAniBtn", [this] {
        if (RaiseTradePercent(state_.TradeSellPercent)) ShowTradePercents();
        SellLst_Click();
    });
    onClick("DownAniBtn", [this] {
        if (LowerTradePercent(state_.TradeSellPercent)) ShowTradePercents();
        SellLst_Click();
    });
    onClick("UpAniBtn2", [this] {
        if (RaiseTradePercent(state_.TradeBuyPercent)) ShowTradePercents();
        BuyLst_Click();
    });
    onClick("DownAniBtn2", [this] {
        if (LowerTradePercent(state_.TradeBuyPercent)) ShowTradePercents();
        BuyLst_Click();
    });
    connect(controls_.Get<VarnListBox>("CountyLst"), &VarnListBox::Click, this, &DiploFrm::CountyLst_Click);
    connect(controls_.Get<VarnListBox>("RivalsLst"), &VarnListBox::Click, this, &DiploFrm::RivalsLst_Click);
    connect(controls_.Get<VarnListBox>("SellLst"), &VarnListBox::Click, this, &DiploFrm::SellLst_Click);
    connect(controls_.Get<VarnListBox>("BuyLst"), &VarnListBox::Click, this, &DiploFrm::BuyLst_Click);

    // The lambdas keep copies of the action and the name. The name is only a view, but it points
    // at a string literal, so it stays valid as long as the connections do.
    for (size_t i = 0; i < kActionButtons.size(); ++i) {
        const DiploAction action = kActions[i];
        const std::string_view name = kActionButtons[i];
        onClick(name, [this, action] { ActionBtn_Click(action); });
        onMove(name, [this, action, name] {
            // Moves arrive in a stream while the pointer crosses a button; the hint and the
            // highlight are set by the first one only.
            if (HighlightShown.isSet()) return;
            const TableText hint = ActionLook(action).Name;
            ShowText(state_, Label("Helper"), hint.Kind, hint.Entry);
            // The button is a child of Picture1, so its geometry is already in the coordinates of
            // the surface that is drawn on.
            Highlight("Picture1", Control(name).geometry());
        });
    }
    onMove("Label4", [this] { Highlight("Picture2", QRect(10, 0, 180, 35)); });
    onMove("Label5", [this] { Highlight("Picture2", QRect(10, 45, 180, 35)); });
    // The pointer has left the buttons for the bare panel. Besides the hint and the highlight,
    // this takes back the warning colour and the Property3 setting that EnvoyAniBtn_Click leaves
    // on the hint line.
    onMove("Picture1", [this] {
        if (!HighlightShown.isSet()) return;
        auto& helper = Label("Helper");
        helper.SetForeColor(0);
        helper.setProperty("Property3", false);
        helper.Clear();
        ClearHighlight("Picture1");
    });
    // Moving onto the panel around the trade and war buttons counts as leaving them, so both get
    // their resting pictures back.
    onMove("Picture2", [this] {
        ShowButtonPicture("TradeBtn", "TradeRes1");
        ShowButtonPicture("WarBtn", "WarRes1");
        if (HighlightShown.isSet()) ClearHighlight("Picture2");
    });
    onMove("TradeBtn", [this] { ShowButtonPicture("TradeBtn", "TradeRes2"); });
    onMove("WarBtn", [this] { ShowButtonPicture("WarBtn", "WarRes2"); });
    for (const HotSpot& spot : kHotSpots)
        onMove(spot.name, [this, spot] { ShowText(state_, Label("Helper2"), 2, spot.entry); });
}

void DiploFrm::mouseMoveEvent(QMouseEvent* event) {
    ShowButtonPicture("TradeBtn", "TradeRes1");
    Label("Helper2").Clear();
    if (HighlightShown.isSet()) ClearHighlight("Picture2");
    GameWindow::mouseMoveEvent(event);
}

// One flag serves both boxes, so only one highlight can be on at a time. The blend is written into
// the surface's own image; without the early return each further mouse move would blend the cell
// in once more and make it stronger.
void DiploFrm::Highlight(std::string_view box, QRect area) {
    if (HighlightShown.isSet()) return;
    HighlightShown = Bool16::True();
    auto* picture = controls_.Get<PictureBox>(box);
    const QImage selectors = host_.HostPicture("AlphaSelectors");
    // Without the selector picture nothing is drawn, yet the flag stays set, so the hints that
    // depend on it work the same.
    if (!selectors.isNull())
        AlphaBlend(picture->Surface().Image(), area, selectors, kSelectorCell, kSelectorAlpha);
    picture->update();
}

// Clears the flag first and then wipes the blended area off the box with Cls, after which the next
// mouse move may highlight again.
void DiploFrm::ClearHighlight(std::string_view box) {
    HighlightShown = Bool16::False();
    controls_.Get<PictureBox>(box)->Cls();
}

// Opens the rivals' tab. What belonged to the earlier selection (action buttons, bar, panel,
// description) is put away, because it is only right again once a row is clicked.
void DiploFrm::Label4_Click() {
    OpenTab = 1;
    for (std::string_view name : kActionButtons) Control(name).hide();
    auto& bar = Control("DiploStatusImg");
    bar.resize(0, bar.height());
    // Both lists stand on the same rectangle, so one must be hidden when the other is shown.
    Control("CountyLst").hide();
    Control("RivalsLst").show();
    Control("TradeBtn").hide();
    Control("MainMenuFrm").hide();
    Label("VARN_Label7").SetCaption("...");
    Label("Helper").Clear();
}

// Opens the counties' tab. The war button is hidden here because only a click on a rival's row
// shows it, and it shares its place with the trade button.
void DiploFrm::Label5_Click() {
    OpenTab = 2;
    for (std::string_view name : kActionButtons) Control(name).hide();
    Control("RivalsLst").hide();
    Control("WarBtn").hide();
    Control("MainMenuFrm").hide();
    auto& bar = Control("DiploStatusImg");
    bar.resize(0, bar.height());
    auto* counties = controls_.Get<VarnListBox>("CountyLst");
    counties->show();
    FillTableTextBox(state_.TextTables, *counties, 24, 3);
    Label("Helper").Clear();
}

// Puts the outcome of a row click on the window, for either list. The action panel is closed each
// time, since it described an action for the row chosen before.
void DiploFrm::ShowRow(const DiploRowView& view) {
    Control("AmbasadorBtn").setVisible(view.AmbasadorBtn);
    Control("EnvoyBtn").setVisible(view.EnvoyBtn);
    Control("SpieBtn").setVisible(view.SpieBtn);
    Control("GiftBtn").setVisible(view.GiftBtn);
    Control("MainMenuFrm").hide();
    // Such a row changes the four action buttons and nothing else: status texts, description,
    // trade button and bar keep what they showed.
    if (view.ButtonsOnly) return;
    if (!view.StatusLbl1Shown) Control("StatusLbl1").hide();
    ShowText(state_, Label("StatusLbl1"), view.Status1.Kind, view.Status1.Entry);
    ShowText(state_, Label("StatusLbl2"), view.Status2.Kind, view.Status2.Entry);
    if (!view.Description.Empty())
        ShowText(state_, Label("VARN_Label7"), view.Description.Kind, view.Description.Entry);
    // Three states: Show and Hide set the button, Keep leaves it as the last row had it.
    if (view.TradeBtn != Shown::Keep) Control("TradeBtn").setVisible(view.TradeBtn == Shown::Show);
    // A negative width means the bar is left alone, while zero empties it. Widths are in pixels of
    // the 810-pixel design and grow with the window: 100 becomes 200 in a window 1620 wide, and
    // 126 in one 1024 wide, as the division drops the fraction.
    if (view.BarWidth >= 0) {
        auto& bar = Control("DiploStatusImg");
        bar.resize(view.BarWidth * width() / 810, bar.height());
    }
}

void DiploFrm::CountyLst_Click() {
    if (state_.SoundAvailable.isSet()) host_.PlayCheckClick();
    ShowRow(CountyRowView(state_, controls_.Get<VarnListBox>("CountyLst")->ListIndex()));
}

void DiploFrm::RivalsLst_Click() {
    if (state_.SoundAvailable.isSet()) host_.PlayCheckClick();
    const int row = controls_.Get<VarnListBox>("RivalsLst")->ListIndex();
    // Kept for EnvoyAniBtn_Click, which acts on the rival and not on the list row.
    SelectedRival = SelectedRivalOf(row);
    const DiploRowView view = RivalRowView(state_, row, host_.StageRules().Diplomacy);
    ShowRow(view);
    Control("WarBtn").setVisible(view.WarBtn);
}

// Opens the panel that describes an action and its price. Nothing is paid or sent until
// EnvoyAniBtn_Click confirms it.
void DiploFrm::ActionBtn_Click(DiploAction action) {
    const DiploActionLook look = ActionLook(action);
    GiftChosen = look.GiftChosen;
    Control("MainMenuFrm").show();
    auto* picture = controls_.Get<ImageControl>("Image17");
    picture->SetPicture(
        PicturePack(state_.AppPath).Load(state_.DisplaySettings.ColorBits, look.Picture, picture->size()));
    ShowText(state_, Label("UnitNameLbl"), look.Name.Kind, look.Name.Entry);
    ShowText(state_, Label("VARN_Label5"), look.Description.Kind, look.Description.Entry);
    // More than a display: EnvoyAniBtn_Click reads this caption back as a number to find out which
    // action was chosen, so it must stay a plain number without a unit.
    Label("GoldLbl").SetCaption(Number(look.Price));
}

// An empty text leaves the hint line as it is.
void DiploFrm::ShowHint(TableText text) {
    if (!text.Empty()) ShowText(state_, Label("Helper"), text.Kind, text.Entry);
}

// Confirms the action shown in the panel. A gift is known by GiftChosen, the others by the price
// in GoldLbl, and OpenTab tells whether a rival or a county receives it.
void DiploFrm::EnvoyAniBtn_Click() {
    auto& helper = Label("Helper");
    helper.SetForeColor(kWarningColour);
    helper.setProperty("Property3", true);
    // A caption that is not a number gives 0 here.
    const int32_t shownPrice = Label("GoldLbl").Caption().toInt();
    if (GiftChosen == 1) {
        // Gifts go to counties only; on another tab the click has no effect beyond the hint line's
        // colour.
        if (OpenTab != 2) return;
        const DiploOutcome outcome = ConfirmCountyAction(
            state_, DiploAction::Gift, controls_.Get<VarnListBox>("CountyLst")->ListIndex());
        ShowHint(outcome.Hint);
        if (outcome.GiftEvent) PostDiplomacyEvent();
        return;
    }
    const DiploAction action = ActionByPrice(shownPrice, false);
    if (OpenTab == 1) {
        ShowHint(ConfirmRivalAction(state_, action, SelectedRival).Hint);
        // Running the row's click again shows the state as the action left it, and closes the
        // panel through ShowRow. The hint is written before and stays, as ShowRow does not touch
        // the hint line.
        RivalsLst_Click();
    } else if (OpenTab == 2) {
        // Of the actions found by price, a county takes only the ambassador and the envoy. For
        // another one no hint appears, but the row is still refreshed.
        if (action == DiploAction::Ambassador || action == DiploAction::Envoy)
            ShowHint(ConfirmCountyAction(state_, action, controls_.Get<VarnListBox>("CountyLst")->ListIndex())
                         .Hint);
        CountyLst_Click();
    }
}

void DiploFrm::PostDiplomacyEvent() {
    host_.ShowEvent(kGiftEvent, kGiftText, EventButton::OkAniBtn);
}

// A hint in the answer takes the place of the event: it goes to the hint line and no event window
// is shown.
void DiploFrm::WarBtn_Click() {
    const WarDeclaration declared = DeclareWar(state_, controls_.Get<VarnListBox>("RivalsLst")->ListIndex());
    if (!declared.Hint.Empty()) return ShowHint(declared.Hint);
    host_.ShowEvent(declared.EventCode, kWarText, EventButton::None);
}

// Closes one layer at a time: with the action panel open the click closes only that, and a second
// click ends the dialog. The gift choice is forgotten in both cases.
void DiploFrm::OkAniBtn_Click() {
    GiftChosen = 0;
    QWidget& panel = Control("MainMenuFrm");
    if (!panel.isHidden()) {
        panel.hide();
        return;
    }
    state_.DialogAnimCell = 0;
    if (state_.GameOptions.MapAnimations.isSet()) host_.SetCandleTimer(kCandleTimer, false);
    done(0);
}

// ---- The trade scroll

void DiploFrm::ShowTradePercents() {
    // A percentage of 25 is shown as "25 %".
    Label("TradeLbl").SetCaption(Number(state_.TradeSellPercent) + " %");
    Label("TradeLbl2").SetCaption(Number(state_.TradeBuyPercent) + " %");
}

void DiploFrm::TradeBtn_Click() {
    // Selecting wood in both lists counts as the player's choice: the previews are filled at once.
    for (const char* list : {"SellLst", "BuyLst"}) controls_.Get<VarnListBox>(list)->SetListIndex(0);
    ShowTradePercents();
    Control("ScrollPic").show();
    // The scroll spans 330 to 730 across and 40 to 540 down in the design, over much of the action
    // panel and the hot spots, so it has to be brought to the front.
    Control("ScrollPic").raise();
}

namespace {

// Goods line and gold line of a preview, and the good's picture or clip.
struct PreviewControls {
    // The names must be those of built controls of the fitting kind; goodsHeading is an entry of
    // text kind 3.
    std::string_view goodsLabel;
    int16_t goodsHeading;
    std::string_view goldLabel;
    std::string_view pictureBox;
};
// Fills one half of the scroll, the sale's or the purchase's, from the names it is given. The
// still picture is set in any case, and the clip is laid over it only when animated clips are
// switched on.
void ShowPreview(const GameState& state, const WindowControls& controls, const PreviewControls& names,
                 uint8_t good, TradeAmount amount, ClipView& anim, ClipPlayer& clip) {
    auto* goods = controls.Get<VarnLabel>(names.goodsLabel);
    // The heading is written anew before the amount is added to it; otherwise each click would
    // append another number to the last.
    ShowText(state, *goods, 3, names.goodsHeading);
    goods->SetCaption(goods->Caption() + Number(amount.Goods));
    auto* gold = controls.Get<VarnLabel>(names.goldLabel);
    ShowText(state, *gold, 4, 142);
    // The gold line reads as its text followed by, for an amount of 120, " + 120".
    gold->SetCaption(gold->Caption() + " + " + Number(amount.Gold));
    // The still picture lies beneath the clip as well: a clip that cannot be played leaves it in view.
    auto* box = controls.Get<PictureBox>(names.pictureBox);
    box->SetPicture(PicturePack(state.AppPath)
                        .Load(state.DisplaySettings.ColorBits, TradeGoodPicture(good), box->size()));
    if (!state.GameOptions.AnimatedClips.isTrue()) return;
    const QString file = QString::fromStdString(state.AppPath.Path(TradeGoodClip(good)).string());
    anim.setProperty("FileName", file);
    // The view is emptied before the new clip starts, because the handler in AddClipView asks
    // whether a picture arrived. One left from the clip before would keep the view over the still
    // picture when the new file cannot be played.
    anim.ClearPicture();
    clip.Play(file);
    anim.show();
    anim.raise();
}

} // namespace

// ChooseTradeGood comes first because the preview is worked out from the state, which must already
// hold the new good. When it turns the row down, the preview stays as it was.
void DiploFrm::SellLst_Click() {
    if (state_.SoundAvailable.isSet()) host_.PlayCheckClick();
    if (!ChooseTradeGood(state_.TradeGoodSold, controls_.Get<VarnListBox>("SellLst")->ListIndex())) return;
    ShowPreview(state_, controls_, {"Label7", 27, "Label9", "Picture3"}, state_.TradeGoodSold,
                SalePreview(state_), *weaponAnim_, sellClip_);
}

// The purchase's counterpart of SellLst_Click, with its own labels, picture box and clip, so both
// halves can play at once.
void DiploFrm::BuyLst_Click() {
    if (state_.SoundAvailable.isSet()) host_.PlayCheckClick();
    if (!ChooseTradeGood(state_.TradeGoodBought, controls_.Get<VarnListBox>("BuyLst")->ListIndex())) return;
    ShowPreview(state_, controls_, {"Label8", 28, "Label10", "Picture4"}, state_.TradeGoodBought,
                PurchasePreview(state_), *weaponAnim2_, buyClip_);
}

// Hands out the candle's picture control, which stays part of this window. Nothing in the window
// changes the candle's picture itself.
ImageControl* DiploFrm::AnimationSprite() const {
    return controls_.Get<ImageControl>("CandleAnimSprite");
}

} // namespace thornmere
