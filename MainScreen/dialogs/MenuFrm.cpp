/*
 * Runs the in-game menu: a window whose three tabs swap three pages laid in the same place, one of
 * commands and two of options. Form_Load builds and connects it once; Form_Activate then refreshes
 * texts, check boxes and volume bars from the game state at each activation. Plain images serve as
 * hot spots, so their mouse events come through eventFilter, which turns clicks into ItemClick and
 * pointer moves into ItemHover and ClearHover, with highlight_ as their shared flag. Option
 * changes go to helpers taking the state and the host; OK confirms them and hides the window.
 */
#include "dialogs/MenuFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "CheckControls.h"
#include "ControlEvents.h"
#include "GameTimer.h"
#include "PictureControls.h"
#include "SoundRoutines.h"
#include "StageList.h"
#include "VarnControls.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/LoadGameFrm.h"
#include "core/SaveGameFrm.h"
#include "core/SaveLoadHost.h"
#include "dialogs/AboutFrm.h"
#include "dialogs/DialogHost.h"
#include "dialogs/MainScreenExit.h"
#include "economy/EconomyParts.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <cmath>
#include <string>

namespace thornmere {

namespace {

// These names are the keys of the page rows, of the control lookups and of the name tests in
// eventFilter. That filter compares through data(), so they must stay null-terminated literals.
constexpr std::string_view kMainPage = "MainMenuFrm";
constexpr std::string_view kOptionsPage = "OptionsFrm";
constexpr std::string_view kAdvancedPage = "AdvancedFrm";

// The main page's items, top to bottom: the hot spot and its caption.
struct MenuItem {
    // Form_Load puts the event filter on the control of this name; ItemClick tells the items apart
    // by the same name.
    std::string_view item;
    std::string_view caption;
    int16_t entry;
};
constexpr std::array<MenuItem, 6> kItems{{
    {"SaveGameLbl", "Label11", 47},
    {"LoadGameLbl", "VARN_Label1", 48},
    {"ExitLbl", "VARN_Label2", 49},
    {"ExitTitlelbl", "VARN_Label3", 50},
    {"SaveExitLbl", "VARN_Label4", 51},
    {"AboutLbl", "VARN_Label5", 52},
}};

// Same left, width and height as Item, so a caption and its hot spot coincide when given the same
// top: "VARN_Label1" and "LoadGameLbl" both sit at 900. Change one and the other must follow.
constexpr ControlRow Caption(std::string_view name, double top, int16_t entry) {
    return ControlRow{.name = name,
                      .kind = ControlKind::VarnLabel,
                      .left = 360,
                      .top = top,
                      .width = 2280,
                      .height = 300,
                      .container = kMainPage,
                      .text = {3, entry}};
}
constexpr ControlRow Item(std::string_view name, double top) {
    return ControlRow{.name = name,
                      .kind = ControlKind::Image,
                      .left = 360,
                      .top = top,
                      .width = 2280,
                      .height = 300,
                      .container = kMainPage};
}
// The row counts from 0 at a pitch of 360 twips, so "AutoCalcOption" in row 6 has its top at 360 +
// 6 * 360 = 2520.
constexpr ControlRow Box(std::string_view name, std::string_view page, int row) {
    return ControlRow{.name = name,
                      .kind = ControlKind::CheckBox,
                      .left = 360,
                      .top = 360.0 + 360 * row,
                      .width = 192,
                      .height = 192,
                      .container = page,
                      .visible = true};
}
// Without a container the tabs lie on the window itself, so they stay visible whichever page is
// shown.
constexpr ControlRow Tab(std::string_view name, double left) {
    return ControlRow{
        .name = name, .kind = ControlKind::Image, .left = left, .top = 1068, .width = 1440, .height = 300};
}
constexpr ControlRow TabCaption(std::string_view name, double left, int16_t entry) {
    return ControlRow{.name = name,
                      .kind = ControlKind::VarnLabel,
                      .left = left,
                      .top = 1068,
                      .width = 1440,
                      .height = 300,
                      .text = {3, entry}};
}
// The three pages get the same rectangle, so they would cover each other if ShowPage did not keep
// just one visible.
constexpr ControlRow Page(std::string_view name) {
    return ControlRow{.name = name,
                      .kind = ControlKind::PictureBox,
                      .left = 4044,
                      .top = 1680,
                      .width = 5280,
                      .height = 4440};
}
constexpr ControlRow Button(std::string_view name, double left, double top) {
    return ControlRow{.name = name,
                      .kind = ControlKind::AniPushButton,
                      .left = left,
                      .top = top,
                      .width = 276,
                      .height = 276,
                      .container = kOptionsPage};
}

// Twips of the 9708 x 7320 window; the pages' controls in twips of their page. Captions come before the hot
// spots laid over them, so the hot spots take the clicks.
constexpr ControlRow Rows[] = {
    {.name = "Image1", .kind = ControlKind::Image, .left = 60, .top = 60, .width = 3240, .height = 1164},
    TabCaption("VARN_Label9", 4596, 44),
    TabCaption("VARN_Label10", 6180, 45),
    TabCaption("VARN_Label7", 7776, 46),
    {.name = "SelectorImg2",
     .kind = ControlKind::Image,
     .left = 4536,
     .top = 1032,
     .width = 1620,
     .height = 312,
     .visible = false},
    Tab("MenuLbl", 4596),
    Tab("OptionsLbl", 6180),
    Tab("MoreOptionsLbl", 7776),
    Page(kMainPage),
    {.name = "SelectorImg",
     .kind = ControlKind::Image,
     .left = 240,
     .top = 324,
     .width = 2244,
     .height = 312,
     .container = kMainPage,
     .visible = false},
    Caption("Label11", 360, 47),
    Caption("VARN_Label1", 900, 48),
    Caption("VARN_Label2", 1440, 49),
    Caption("VARN_Label3", 1980, 50),
    Caption("VARN_Label4", 2520, 51),
    Caption("VARN_Label5", 3060, 52),
    Item("SaveGameLbl", 360),
    Item("LoadGameLbl", 900),
    Item("ExitLbl", 1440),
    Item("ExitTitlelbl", 1980),
    Item("SaveExitLbl", 2520),
    Item("AboutLbl", 3060),
    Page(kOptionsPage),
    {.name = "OptionSelect",
     .kind = ControlKind::Shape,
     .left = 348,
     .top = 588,
     .width = 216,
     .height = 216,
     .container = kOptionsPage,
     .visible = false},
    Box("AutoSaveOption", kOptionsPage, 0),
    Box("MusicOption", kOptionsPage, 1),
    Box("AnimatedSOption", kOptionsPage, 2),
    {.name = "FrmTitleLbl",
     .kind = ControlKind::VarnLabel,
     .left = 720,
     .top = 300,
     .width = 3600,
     .height = 1260,
     .container = kOptionsPage,
     .text = {3, 53}},
    {.name = "VARN_Label6",
     .kind = ControlKind::VarnLabel,
     .left = 360,
     .top = 1380,
     .width = 3600,
     .height = 300,
     .container = kOptionsPage,
     .text = {3, 54}},
    {.name = "MusicVolumeCtrl",
     .kind = ControlKind::Image,
     .left = 420,
     .top = 1908,
     .width = 3600,
     .height = 264,
     .container = kOptionsPage},
    {.name = "SoundVolumeCtrl",
     .kind = ControlKind::Image,
     .left = 420,
     .top = 2952,
     .width = 3600,
     .height = 264,
     .container = kOptionsPage},
    Button("MusicDown", 4320, 1896),
    Button("MusicUp", 4680, 1896),
    Button("SoundsDown", 4320, 2940),
    Button("SoundsUp", 4680, 2940),
    Page(kAdvancedPage),
    Box("MapAnimOption", kAdvancedPage, 0),
    Box("DeleteMsgOption", kAdvancedPage, 1),
    Box("DisableMsgSOption", kAdvancedPage, 2),
    Box("TrooperOption", kAdvancedPage, 3),
    Box("WalkOption", kAdvancedPage, 4),
    Box("TooltipOption", kAdvancedPage, 5),
    Box("AutoCalcOption", kAdvancedPage, 6),
    {.name = "VARN_Label8",
     .kind = ControlKind::VarnLabel,
     .left = 720,
     .top = 300,
     .width = 3600,
     .height = 3000,
     .container = kAdvancedPage,
     .text = {3, 55}},
    {.name = "HelperLbl",
     .kind = ControlKind::VarnLabel,
     .left = 4680,
     .top = 6240,
     .width = 3624,
     .height = 1200},
    {.name = "Okanibtn",
     .kind = ControlKind::AniPushButton,
     .left = 8448,
     .top = 6516,
     .width = 276,
     .height = 276},
};

constexpr QSizeF kDesign{9708, 7320};
// Pixel sizes of the rows at 12 twips a pixel: a page of 5280 x 4440 twips gives 440 x 370, and
// Image1's 3240 x 1164 gives 270 x 97. They go with the rows and must change with them.
constexpr QSize kPageSize{440, 370};
constexpr QSize kTitleSize{270, 97};
constexpr int kFadeSteps = 30;
// At 12 twips a pixel the bars' designed width of 3600 twips is 300 pixels, which is reached at
// level 10.
constexpr int kBarPixelsPerLevel = 30;
constexpr QColor kSelectBlue{0, 0, 192};

// One pixel is enough because the controls that take it stretch their picture. The format has an
// alpha channel, which the half-transparent selector bars need for the caption beneath them to
// show through.
QImage FilledPicture(QColor colour) {
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

// Both references are kept for the window's whole life, so the state and the host must outlive it.
// Loading happens here, once; what can change between showings belongs in Form_Activate.
MenuFrm::MenuFrm(GameState& state, MenuFrmHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("MenuFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Centred on each showing; its activation then nudges it up and left (below).
    SetPlacement(WindowPlacement::CentredOnGameScreen);
    Form_Load();
    connect(this, &GameWindow::Activated, this, &MenuFrm::Form_Activate);
}

void MenuFrm::Form_Load() {
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    // The pages grow with the entries that grew in them, so that their frames show whole.
    GrowContainersWithForm(controls_, Rows, state_);
    DialogHost& dialogs = host_.Dialogs();
    const bool scaled = state_.ScaleForms.isTrue();
    auto* select = controls_.Get<ShapeControl>("OptionSelect");
    select->SetFill(kSelectBlue);
    select->SetBorder(kSelectBlue, 3);
    // ItemHover places this frame one pixel up and left of a box, so it must be two pixels larger
    // to show on all sides. The design sizes give that already (216 against 192 twips, 18 against
    // 16 pixels); the scaled form sets it from the real box.
    if (scaled) {
        const QWidget* box = controls_.Find("AutoSaveOption");
        select->resize(box->width() + 2, box->height() + 2);
    }

    // Each line of the pages' block captions stands beside its own check box, in the boxes' order.
    std::vector<const QWidget*> optionsColumn;
    std::vector<const QWidget*> advancedColumn;
    for (const MenuOptionRow& row : MenuOptionRows())
        (row.OptionsPage ? optionsColumn : advancedColumn).push_back(controls_.Find(row.Name));
    controls_.Get<VarnLabel>("FrmTitleLbl")->SetLinesBeside(optionsColumn);
    controls_.Get<VarnLabel>("VARN_Label8")->SetLinesBeside(advancedColumn);

    Surface().SetPicture(GraphicsPicture(state_, "graphic_menu.vx", size()));
    const QImage frame = dialogs.PackPicture("menuframeres");
    // The pack's frame picture is preferred; when it is null the picture host is asked instead,
    // with the page size passed along.
    for (const std::string_view page : {kAdvancedPage, kOptionsPage, kMainPage})
        controls_.Get<PictureBox>(page)->SetPicture(
            frame.isNull() ? HostPictureOr(dialogs, "menuframeres", kPageSize) : frame);
    const QImage scrolls = HostPictureOr(dialogs, "Picture3", QSize(256, 128));
    // The two scroll strips are drawn into the page's own surface, so this comes after the page
    // has its frame picture. Each is 48 pixels high and starts 11 above its volume bar: 148
    // against 1908 / 12 = 159, and 235 against 2952 / 12 = 246.
    QImage& options = controls_.Get<PictureBox>(kOptionsPage)->Surface().Image();
    for (const int top : {148, 235})
        TransparentCopy(options, QRect(30, top, 163, 48), scrolls, QRect(0, 29, 163, 48));

    // Stretching lets RedrawVolumeBars change a bar's length by resizing the control alone, with
    // no new picture.
    for (const char* bar : {"MusicVolumeCtrl", "SoundVolumeCtrl"}) {
        auto* image = controls_.Get<ImageControl>(bar);
        image->SetStretch(true);
        image->SetPicture(FilledPicture(QColor(200, 160, 60)));
    }
    for (const char* selector : {"SelectorImg", "SelectorImg2"}) {
        auto* image = controls_.Get<ImageControl>(selector);
        image->SetStretch(true);
        image->SetPicture(FilledPicture(QColor(255, 230, 150, 90)));
    }

    // The title: at once without fades, else blended in on the timer window's MenuFadeTimer.
    fadeTimer_ = state_.DisplaySettings.FadesOff.isSet() ? nullptr : host_.MenuFadeTimer();
    if (fadeTimer_ == nullptr) {
        controls_.Get<ImageControl>("Image1")->SetPicture(HostPictureOr(dialogs, "Picture6", kTitleSize));
    } else {
        // Image1 gets no picture yet: during the fade the title is drawn on the window's surface,
        // and the last tick hands it over to the control.
        connect(fadeTimer_.data(), &GameTimer::Tick, this, &MenuFrm::MenuFadeTimer_Timer);
        fadeTimer_->SetEnabled(true);
    }

    ShowPage("MainMenuFrm");
    // The tutorial's menu offers no saving or loading.
    if (IsTutorialStage(state_.StageNumber)) {
        // Each hot spot goes together with its caption, leaving the two exits and the about item.
        // ShowPage switches only the pages, and a child hidden by itself stays hidden when its
        // page is shown again, so once is enough.
        for (const char* hidden :
             {"SaveGameLbl", "LoadGameLbl", "SaveExitLbl", "Label11", "VARN_Label1", "VARN_Label4"})
            controls_.Find(hidden)->hide();
    }

    for (const MenuItem& item : kItems) controls_.Find(item.item)->installEventFilter(this);
    for (const char* tab : {"MenuLbl", "OptionsLbl", "MoreOptionsLbl"})
        controls_.Find(tab)->installEventFilter(this);
    // Tracking makes move events arrive with no button held; without it the hover would not clear
    // over a page's bare surface. The window needs the same for mouseMoveEvent.
    for (const std::string_view page : {kMainPage, kOptionsPage, kAdvancedPage}) {
        QWidget* control = controls_.Find(page);
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    setMouseTracking(true);

    for (const MenuOptionRow& row : MenuOptionRows()) {
        auto* box = controls_.Get<GameCheckBox>(row.Name);
        // A box disabled for want of sound shows no hover frame and no hint: its mouse goes to its page.
        ControlEvents::Watch(*box, *this);
        // Only a starting state: Form_Activate overwrites it with the player's options.
        box->setChecked(row.OptionsPage); // the design: the options page's boxes checked, the others clear
        connect(box, &QAbstractButton::pressed, this, [this] {
            SoundChannels* channels = host_.Dialogs().Channels();
            if (channels != nullptr && state_.SoundAvailable.isSet()) channels->ClickChanel01.Play();
        });
        // The option is captured by value, so the handler does not depend on the loop's row. The
        // box has its new value by now. The music option also redraws the bars, so that they
        // follow the levels in the game options.
        connect(box, &GameCheckBox::Click, this, [this, box, option = row.Box] {
            MenuOption_Click(state_, host_, option, box->Value());
            if (option == MenuOption::MusicOption) RedrawVolumeBars();
        });
    }

    const std::array<std::pair<const char*, std::pair<VolumeSlider, bool>>, 4> volumes{{
        {"MusicUp", {VolumeSlider::Music, true}},
        {"MusicDown", {VolumeSlider::Music, false}},
        {"SoundsUp", {VolumeSlider::Sound, true}},
        {"SoundsDown", {VolumeSlider::Sound, false}},
    }};
    for (const auto& [name, step] : volumes) {
        auto* button = controls_.Get<AniPushButton>(name);
        connect(button, &AniPushButton::MouseDown, this,
                [this] { PlayButtonClick(host_.Dialogs(), state_); });
        // The bars are redrawn only when StepVolume returns true.
        connect(button, &AniPushButton::Click, this, [this, slider = step.first, up = step.second] {
            if (StepVolume(state_, host_, slider, up)) RedrawVolumeBars();
        });
    }
    auto* ok = controls_.Get<AniPushButton>("Okanibtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_.Dialogs(), state_); });
    connect(ok, &AniPushButton::Click, this, &MenuFrm::Okanibtn_Click);
}

// Runs again when the window regains activation, for instance after a dialog opened from it has
// closed, so everything here must bear repeating. The exception is the nudge, which shifted_
// guards.
void MenuFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    for (const MenuOptionRow& row : MenuOptionRows())
        controls_.Get<GameCheckBox>(row.Name)->SetValue(OptionChecked(state_.GameOptions, row.Box));
    // Comes after the loop above, which would otherwise tick the music box again from the stored
    // option. The box is only shown clear here; the option itself is not written.
    if (!state_.SoundAvailable.isSet()) {
        controls_.Find("MusicOption")->setEnabled(false);
        for (const char* button : {"MusicUp", "MusicDown", "SoundsUp", "SoundsDown"})
            controls_.Find(button)->hide();
        controls_.Get<GameCheckBox>("MusicOption")->SetValue(false);
    }
    RedrawVolumeBars();
    // Once after each showing the menu sits a little up and to the left of the centre.
    if (!shifted_) {
        shifted_ = true;
        // The offset is converted at the form's own resolution. At 96 pixels an inch, 90 and 70
        // twips become 6 and 4.67, rounded to 5, so the window moves 6 pixels left and 5 up.
        const int ppi = state_.ScaleForms.isTrue() ? 96 : DesignPixelsPerInch;
        const auto pixels = [ppi](double twips) {
            return static_cast<int>(std::lround(DesignToPixels(twips, DesignUnit::Twips, ppi)));
        };
        const bool scaled = state_.ScaleForms.isTrue();
        PlaceWindow(*this, WindowPlacement::CentredOnGameScreen,
                    QPoint(-pixels(scaled ? 90 : 60), -pixels(scaled ? 70 : 60)));
    }
    update();
}

void MenuFrm::MenuFadeTimer_Timer() {
    if (fadeTimer_ == nullptr) return;
    // The timer window counts the same 30 steps and stops the timer at the tick after the last.
    if (!fadeTimer_->Enabled() || fadeStep_ >= kFadeSteps) {
        fadeTimer_->SetEnabled(false);
        disconnect(fadeTimer_.data(), nullptr, this, nullptr);
        controls_.Get<ImageControl>("Image1")->SetPicture(
            HostPictureOr(host_.Dialogs(), "Picture6", kTitleSize));
        return;
    }
    // The step count is also the blend strength, so it rises before the drawing and runs to 30.
    // Each tick blends onto what the earlier ones left, as the surface is not reset between them.
    // The corner (5, 5) is Image1's 60 twips at 12 a pixel, so the final picture lands in the same
    // place.
    ++fadeStep_;
    const QImage title = HostPictureOr(host_.Dialogs(), "Picture6", kTitleSize);
    AlphaBlend(Surface().Image(), QRect(QPoint(5, 5), kTitleSize), title, QRect(QPoint(0, 0), kTitleSize),
               fadeStep_);
    update();
}

// Takes one of the three page names; any other would hide all the pages.
void MenuFrm::ShowPage(const char* page) {
    for (const std::string_view name : {kMainPage, kOptionsPage, kAdvancedPage})
        controls_.Find(name)->setVisible(name == page);
    // Both option pages share one hover frame, which moves to the page being shown. The new parent
    // comes first because lower() orders a widget among its siblings, here beneath the boxes. Qt
    // also puts a reparented widget at (0, 0), which does no harm since ItemHover positions it
    // before showing it.
    if (std::string_view(page) != kMainPage) {
        QWidget* select = controls_.Find("OptionSelect");
        select->setParent(controls_.Find(page));
        select->hide();
        select->lower();
    }
}

// Called from eventFilter with the object name of a released hot spot. Tabs only change the page;
// the dialogs are modal, so their branches return once the dialog has closed.
void MenuFrm::ItemClick(const QString& item) {
    if (item == "MenuLbl") return ShowPage("MainMenuFrm");
    if (item == "OptionsLbl") return ShowPage("OptionsFrm");
    if (item == "MoreOptionsLbl") return ShowPage("AdvancedFrm");
    if (item == "SaveGameLbl") {
        SaveGameFrm(state_, host_.SaveLoad(), this).ShowModal();
    } else if (item == "LoadGameLbl") {
        LoadGameFrm(state_, host_.SaveLoad(), this).ShowModal();
    } else if (item == "ExitLbl" || item == "ExitTitlelbl") {
        // Set before the box opens, because the confirmation works from the pending code: it
        // decides between leaving altogether and going back to the title.
        state_.PendingEvent = item == "ExitLbl" ? kQuitCode : kExitToTitleCode;
        MainScreenExit(state_, host_.Dialogs(), this).ShowModal();
    } else if (item == "SaveExitLbl") {
        SaveAndExit(state_, host_.SaveLoad(), host_.Dialogs());
    } else if (item == "AboutLbl") {
        AboutFrm(state_, host_.Dialogs(), this).ShowModal();
    }
}

// Returning false lets the control handle the event as well; returning true ends it here. Only
// presses and releases on hot spots and tabs are kept, since images have no click of their own for
// this window.
bool MenuFrm::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    const QString name = widget->objectName();
    const bool page = name == kMainPage.data() || name == kOptionsPage.data() || name == kAdvancedPage.data();
    switch (event->type()) {
    case QEvent::MouseMove:
        // A move over a control that the control does not take (a check box's, a caption's) goes on to its
        // page: only a move over the page's bare surface clears the hover. A page is a holder, not a window,
        // so it asks this itself.
        if (page && highlight_ &&
            OnBareSurface(*widget, static_cast<QMouseEvent&>(*event).position().toPoint()))
            ClearHover(false);
        else if (!page)
            ItemHover(*widget);
        return false;
    case QEvent::Enter:
        if (!page) ItemHover(*widget);
        return false;
    case QEvent::Leave:
        // Leaving an item ends its hover, so that the next item the pointer enters shows its own, also where
        // no bare surface lies between them for a move to cross (a check box's caption beside it, or a jump
        // of the pointer); a tab's bar stays until the pointer crosses the window's bare surface.
        if (!page && highlight_) ClearHover(false);
        return false;
    case QEvent::MouseButtonPress:
        // Check boxes toggle themselves and play their sound through their own pressed signal, so
        // taking the press here would stop them from working.
        if (page || qobject_cast<GameCheckBox*>(widget) != nullptr) return false;
        PlayButtonClick(host_.Dialogs(), state_);
        return true;
    case QEvent::MouseButtonRelease: {
        if (page || qobject_cast<GameCheckBox*>(widget) != nullptr) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the widget that was pressed even if the pointer has left it, so
        // this test lets the player cancel a click by dragging away before letting go.
        if (widget->rect().contains(mouse->position().toPoint())) ItemClick(name);
        return true;
    }
    default:
        return false;
    }
}

void MenuFrm::mouseMoveEvent(QMouseEvent* event) {
    GameWindow::mouseMoveEvent(event);
    // Also when the hover has ended already: leaving a tab ends its hover but leaves its bar, which only the
    // window's bare surface puts out.
    if (highlight_ || controls_.Find("SelectorImg2")->isVisible()) ClearHover(true);
}

// While a hover is on, further calls do nothing, so the repeated moves over one control cost no
// work. ClearHover must have run before another control can show its hover.
void MenuFrm::ItemHover(QWidget& item) {
    if (highlight_) return;
    highlight_ = true;
    const QString name = item.objectName();
    if (auto* box = qobject_cast<GameCheckBox*>(&item)) {
        QWidget* select = controls_.Find("OptionSelect");
        select->move(box->x() - 1, box->y() - 1);
        select->show();
        // stackUnder needs both widgets to have the same parent, which ShowPage has arranged. It
        // keeps the frame behind the box, so that only its rim shows.
        select->stackUnder(box);
        for (const MenuOptionRow& row : MenuOptionRows())
            if (name == row.Name.data()) ShowEntry(state_, controls_, "HelperLbl", 1, row.Hint);
        return;
    }
    const bool tab = name == "MenuLbl" || name == "OptionsLbl" || name == "MoreOptionsLbl";
    QWidget* selector = controls_.Find(tab ? "SelectorImg2" : "SelectorImg");
    // The offsets match the rows' design positions: for "SaveGameLbl" at (30, 30) pixels the bar
    // goes to (20, 27), which is 240 and 324 twips; for "MenuLbl" at (383, 89) it goes to (378,
    // 86), which is 4536 and 1032.
    selector->move(item.x() - (tab ? 5 : 10), item.y() - 3);
    selector->show();
}

// With window false a tab's bar is left showing, though highlight_ is cleared; entering another
// tab then moves that same bar, so two never show at once.
void MenuFrm::ClearHover(bool window) {
    highlight_ = false;
    controls_.Get<VarnLabel>("HelperLbl")->Clear();
    controls_.Find("OptionSelect")->hide();
    controls_.Find("SelectorImg")->hide();
    if (window) controls_.Find("SelectorImg2")->hide();
}

// Only the width follows the level, at 30 pixels each: level 5 gives 150. At level 0 the bar is
// hidden. Call it after any change to either level, as nothing else updates the bars.
void MenuFrm::RedrawVolumeBars() {
    const GameOptions& o = state_.GameOptions;
    for (const auto& [bar, level] :
         {std::pair{"MusicVolumeCtrl", o.MusicLevel}, std::pair{"SoundVolumeCtrl", o.SoundLevel}}) {
        QWidget* control = controls_.Find(bar);
        control->resize(kBarPixelsPerLevel * level, control->height());
        control->setVisible(level > 0);
    }
}

// The window is hidden, not destroyed, so its controls and the page last shown are still there if
// it is shown again. Clearing shifted_ lets the next activation nudge it anew after it has been
// centred.
void MenuFrm::Okanibtn_Click() {
    ConfirmMenuOptions(state_, host_);
    shifted_ = false;
    hide();
}

} // namespace thornmere
