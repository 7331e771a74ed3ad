/*
 * Builds the title window from a table of control rows and connects its controls, found by name,
 * to the handlers. Form_Load does the whole start-up in a fixed order: plan, shared state,
 * controls, fonts, wiring, stored options, pictures, display check, timers and texts. Two of its
 * checks can end the program instead. Afterwards control events, timer ticks and key releases
 * drive the window, and the handlers share the LauncherState and TimerFrm held by reference.
 * Captions are not set at build time: Form_Activate writes them each time the window is activated.
 */
#include "MainMenu.h"

#include "AniPushButton.h"
#include "ArtStyle.h"
#include "Blitting.h"
#include "CheckControls.h"
#include "ControlEvents.h"
#include "FormScaling.h"
#include "GameCursor.h"
#include "GameFonts.h"
#include "MainMenuExit.h"
#include "MainMenuRows.h"
#include "MenuTexts.h"
#include "OptionsFrm.h"
#include "PictureControls.h"
#include "PicturePrefetch.h"
#include "Pictures.h"
#include "TimerFrm.h"
#include "VarnControls.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace thornmere::lobby {

namespace {

// The six main items of the item strip, top to bottom.
struct MainItem {
    // The image control that takes the mouse for the item and also displays its highlight and
    // pressed pictures.
    std::string_view Item;
    // The label with the item's text. It lets the mouse through but can take the keyboard focus.
    std::string_view Caption;
    int16_t Hint; // menu table
    std::string_view Highlight;
    std::string_view Pressed;
};
// An entry's position is the item number that the wiring passes on, so this order must match the
// switch in MainItem_Click and the arrays the handlers index with it. Item 3 is OptionsLbl with
// VARN_Label4a and item 4 is CredLbl with VARN_Label4, which is easy to swap by mistake.
constexpr MainItem kMainItems[] = {
    {"NewGameLbl", "VARN_Label1", 43, "Image1", "Image6"},
    {"LoadGameLbl", "VARN_Label2", 44, "Image2", "Image7"},
    {"TutLbl", "VARN_Label3", 45, "Image3", "Image8"},
    {"OptionsLbl", "VARN_Label4a", 46, "Image4", "Image9"},
    {"CredLbl", "VARN_Label4", 47, "Image15", "Image14"},
    {"ExitLbl", "VARN_Label5", 48, "Image5", "Image10"},
};
// The order in which the captions are sent back and shown.
constexpr std::string_view kItemCaptions[] = {"VARN_Label1", "VARN_Label2",  "VARN_Label3",
                                              "VARN_Label4", "VARN_Label4a", "VARN_Label5"};

// WirePanels stops mouse events at each of these, so that a move or click on a panel does not
// travel on to the widget that contains it.
constexpr std::string_view kPanels[] = {"NewGameFrm1", "NewGameFrm2",  "LoadGameFrm",
                                        "BattleFrm1",  "TutorialFrm1", "OptionsFrm1"};

// The panel named here is the one its button hides. BackBtn7 is wired apart from the others
// because leaving the options panel also saves the options.
struct BackButton {
    std::string_view Button;
    std::string_view Panel;
};
constexpr BackButton kBackButtons[] = {
    {"BackBtn", "NewGameFrm1"}, {"BackBtn2", "NewGameFrm2"}, {"BackBtn3", "TutorialFrm1"},
    {"BackBtn5", "BattleFrm1"}, {"BackBtn6", "LoadGameFrm"}, {"BackBtn7", "OptionsFrm1"},
};

// Moving over a panel's own background hides its selector bar and, on two panels, empties a hint.
struct PanelHover {
    std::string_view Panel;
    std::string_view Selector;
    // An empty name means that the panel has no hint to clear; WirePanels tests for it before
    // looking up a label.
    std::string_view Hint;
};
constexpr PanelHover kPanelHovers[] = {
    {"NewGameFrm1", "CommandSelectorImg", "Helper2"}, {"NewGameFrm2", "CommandSelectorImg", ""},
    {"BattleFrm1", "CommandSelectorImg", ""},         {"TutorialFrm1", "CommandSelectorImg", "Helper"},
    {"LoadGameFrm", "CommandSelectorImg2", ""},
};

// A caption written at activation: menu ('m') or captions ('c') table; a stage number appended when not 0.
struct Caption {
    std::string_view Label;
    char Table;
    int16_t Entry;
    // Written as a single digit character, so only 1 to 9 come out as numbers.
    int Appended = 0;
};

// Pairs each label with its text entry. Labels and entries mostly run in step, so a range is given
// by a fixed offset between the two numbers.
std::vector<Caption> BuildCaptions() {
    // Static because the captions hold views into these strings; with a local array the views
    // would dangle as soon as the function returned. The indexes 0 to 59 are valid.
    static const std::array<std::string, 60> names = [] {
        std::array<std::string, 60> all;
        for (int n = 0; n < 60; ++n) all[static_cast<size_t>(n)] = "VARN_Label" + std::to_string(n);
        return all;
    }();
    auto label = [](int n) { return std::string_view(names[static_cast<size_t>(n)]); };
    std::vector<Caption> captions = {
        {label(1), 'm', 9},        {label(2), 'm', 10}, {label(3), 'm', 11}, {label(4), 'm', 12},
        {"VARN_Label4a", 'm', 14}, {label(5), 'm', 13}, {label(6), 'm', 9},  {label(7), 'm', 15},
        {label(8), 'm', 16},       {label(9), 'm', 17},
    };
    for (int n = 10; n <= 12; ++n) captions.push_back({label(n), 'm', static_cast<int16_t>(n + 8)});
    // Labels 13 to 18 are the chapter names that ShowUnlockedChapters reveals: label 13 takes
    // entry 49 and label 18 takes entry 54.
    for (int n = 13; n <= 18; ++n) captions.push_back({label(n), 'm', static_cast<int16_t>(n + 36)});
    captions.push_back({label(19), 'm', 11});
    for (int n = 20; n <= 27; ++n) captions.push_back({label(n), 'm', static_cast<int16_t>(n + 1)});
    captions.push_back({label(28), 'm', 10});
    // Labels 29 to 31 repeat the entries 18 to 20 already given to labels 10 to 12, so the same
    // three texts stand in two places.
    for (int n = 29; n <= 31; ++n) captions.push_back({label(n), 'm', static_cast<int16_t>(n - 11)});
    // Stage 1 uses label 32, stage 2 label 33 and so on, all with entry 29 and the stage's own
    // number behind it. The index 31 + stage must stay below 49, where the next captions begin.
    for (int stage = 1; stage <= kStageCount; ++stage)
        captions.push_back({label(31 + stage), 'm', 29, PlaceOfStage(stage).Number});
    captions.push_back({label(49), 'm', 30});
    captions.push_back({label(50), 'm', 31});
    captions.push_back({label(51), 'm', 32});
    // The options panel's title is named VARN_Label60, beyond the names above.
    captions.push_back({"VARN_Label60", 'm', 14});
    captions.push_back({"FrmTitleLbl", 'c', 53});
    captions.push_back({label(52), 'c', 54});
    return captions;
}

// The menu's captions: panel titles large, the main items a little larger than the rest.
double FontSizeOf(const ControlRow& row) {
    // Tested before the container, so a title gets 16 points wherever it stands.
    constexpr std::string_view Titles[] = {"VARN_Label6",  "VARN_Label9",  "VARN_Label19",
                                           "VARN_Label28", "VARN_Label49", "VARN_Label60"};
    if (std::find(std::begin(Titles), std::end(Titles), row.name) != std::end(Titles)) return 16;
    return row.container == "Picture5" ? 12 : 11;
}

// Joins a control's stem and number: "LevelLbl" and 3 give "LevelLbl3".
std::string Numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

// The length is passed along because a view need not end in a null character.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Prepares only the bare window. The controls do not exist until Form_Load builds them, so nothing
// that looks one up by name may run before that.
MainMenu::MainMenu(LauncherState& state, TimerFrm& timers, LauncherSystem& system, QWidget* parent)
    : GameWindow(parent), state_(state), timers_(timers), system_(system), resources_(state) {
    setObjectName("MainMenu");
    setWindowTitle("Thornmere");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The title screen stands for the 800 x 600 screen that lobbypack asks for, in the middle of the desktop;
    // its dialogs open in its middle.
    SetPlacement(WindowPlacement::CentredOnDesktop);
    SetGameScreenWindow(this);
    Surface().SetBackColor(Qt::black);
}

// The filter comes off before the members it uses are destroyed. The application object may
// already be gone, hence the test; removing a filter that was never installed does nothing in Qt.
MainMenu::~MainMenu() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

// Returns false at two points, after the plan and after the display check, and both times the
// system has been told to end. The event filter and the activation handler are installed last, so
// neither is active on a failed start.
bool MainMenu::Form_Load(const LauncherProbes& probes, std::string_view programName) {
    const LauncherStartUp plan = PlanLauncherStartUp(state_.AppPath, probes);
    // Nothing in the shared state has been changed yet when the plan ends the program. A message
    // is optional: without one the program ends silently.
    if (plan.Ends()) {
        if (plan.EndMessage) system_.ShowMessage(*plan.EndMessage);
        system_.EndLauncher();
        return false;
    }
    // The plan's results are stored before anything else is done, because the picture path just
    // below and the later steps read them from the state.
    state_.ScaleForms = plan.ScaleForms;
    state_.Settings = plan.Settings;
    state_.Options = plan.Options;
    state_.GraphicsFolder = plan.GraphicsFolder;
    // The title screen's picture is decoded on a background thread while the window's controls are made, the
    // window's own art is drawn on another while fontconfig sets itself up, and the sound devices are counted
    // on a third (started last: a thread started while the media module loads waits for the load); the count
    // is first needed for the music.
    const QString background =
        QFile::decodeName(state_.AppPath.Path(state_.GraphicsFolder + "graphic_mainmenu.vx").c_str());
    PrefetchPictures({background});
    std::vector<std::function<void()>> drawings;
    // Each closure keeps its own copy of the name, since it runs on another thread after the loop
    // has moved on. The picture it gets is dropped; BuildControls asks for the same names again
    // through options.picture.
    for (const ControlRow& row : MainMenuRows())
        if (!row.picture.empty())
            drawings.emplace_back([name = row.picture] { (void)LoadDesignPicture(name); });
    art::DrawAhead(std::move(drawings));
    // The probe is optional and is called only if one was supplied.
    if (probes.StartSoundDeviceCount) probes.StartSoundDeviceCount();

    const bool scale = state_.ScaleForms.isTrue();
    BuildOptions options;
    options.unit = DesignUnit::Pixels;
    // With scaling on, the controls are laid out at 96 pixels per inch and ScaleForm then resizes
    // them. With scaling off, the design's own density is used and nothing is resized later.
    options.pixelsPerInch = scale ? 96 : DesignPixelsPerInch;
    options.picture = [](std::string_view name) { return LoadDesignPicture(name); };
    controls_ = BuildControls(*this, MainMenuRows(), options);
    // The window's size goes through the same conversion as its controls, so that the two stay in
    // proportion.
    SizeWindow(*this, QSizeF(DesignToPixels(800, DesignUnit::Pixels, options.pixelsPerInch),
                             DesignToPixels(600, DesignUnit::Pixels, options.pixelsPerInch)));
    if (scale) {
        ScaleForm(*this);
        // Picture boxes keep their size when a window is scaled, but every box here is drawn in the design's
        // pixels (the title screen, the panels, the animation frames): they take their design size again.
        for (const ControlRow& row : MainMenuRows()) {
            if (row.kind != ControlKind::PictureBox) continue;
            auto* box = Get<QWidget>(row.name);
            // Only the scaled top left corner is kept; width and height come straight from the
            // row.
            PlaceControl(*box, QRectF(ExactGeometry(*box).topLeft(), QSizeF(row.width, row.height)));
        }
    }

    // Resolved once for all labels rather than for each row.
    const QString family = ResolveFontFamily(FromView(kTitleFontName));
    for (const ControlRow& row : MainMenuRows()) {
        // The lookup gives null for a row that is not a VarnLabel, which is how the loop picks out
        // the labels.
        auto* label = Get<VarnLabel>(row.name);
        if (label == nullptr) continue;
        // Most captions stand on panels the title does not show, and every one is written again as the window
        // is activated.
        label->FitWhenDrawn();
        QFont font = label->font();
        font.setFamily(family);
        font.setPointSizeF(FontSizeOf(row));
        label->setFont(font);
        label->setWordWrap(row.name == "Helper" || row.name == "FrmTitleLbl");
        // The hot spot above a caption takes the mouse.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // These images are resized or moved by code, the volume bars to a width that follows the
    // level, so their picture has to stretch to whatever size the control has.
    for (std::string_view name :
         {"CommandSelectorImg", "CommandSelectorImg2", "MusicVolumeCtrl", "SoundVolumeCtrl"})
        if (auto* image = Get<ImageControl>(name)) image->SetStretch(true);
    // The title screen takes no mouse input during the fade; TitleTimer_Timer enables it again
    // when the fade ends.
    Get<QWidget>("Picture1")->setEnabled(false);

    // The ticks are connected before any timer is switched on further down, so no tick goes
    // unheard.
    WireTimers();
    ReadCampaignProgress();
    // Decided before the option boxes are set, because SetOptionBoxes disables the sound controls
    // when there is no sound.
    state_.SoundAvailable = DecideSoundAvailable(probes, state_.Settings);
    // The music starts at once, while the click channels only get their files here and are played
    // later by PlayClick. Without sound no channel is given a file.
    if (state_.SoundAvailable.isTrue()) {
        SoundChannels& channels = timers_.Channels;
        channels.MusicChanel01.SetFileName(
            QFile::decodeName(state_.AppPath.Path("\\sounds\\musicmenu.wav").c_str()));
        channels.MusicChanel01.Play();
        channels.ClickChanel01.SetFileName(
            QFile::decodeName(state_.AppPath.Path("\\sounds\\click01.wav").c_str()));
        channels.ClickChanel02.SetFileName(
            QFile::decodeName(state_.AppPath.Path("\\sounds\\click02.wav").c_str()));
    }
    WireMainItems();
    WirePanels();
    WireOptionsPanel();
    WireHiddenPanel();
    // Must follow WireOptionsPanel. Changing a box's value runs its click handler, and the stored
    // music setting reaches the music only if that handler is already connected.
    SetOptionBoxes();
    PlaceVolumeBars();

    // Uses the same path that was handed to PrefetchPictures above, so the decoding begun there
    // serves this call.
    const QImage screen = LoadPicture(background, "graphic_mainmenu", QSize(800, 600));
    Get<PictureBox>("Picture1")->SetPicture(screen);
    // The item strip shows the part of the title screen it lies on.
    auto* strip = Get<PictureBox>("Picture5");
    strip->SetPicture(screen.copy(ExactGeometry(*strip).toRect()));

    // The second point at which start-up can stop. The controls exist and music may be playing by
    // now, but the title fade has not begun.
    const LauncherDisplayCheck display = CheckLauncherDisplay(probes, programName);
    if (display.EndMessage) {
        system_.ShowMessage(*display.EndMessage);
        system_.EndLauncher();
        return false;
    }
    // Both requests go out one after the other and neither result is looked at, so start-up goes
    // on in either case.
    if (display.SetDisplayMode) {
        system_.RequestDisplayMode(800, 600, 16);
        system_.RequestDisplayMode(800, 600, 32);
    }
    GameCursor::Program().Configure(state_.AppPath, state_.Settings.SystemCursor.isTrue());
    // Started only after Picture1 has its picture, because the fade blends the title onto that
    // surface.
    timers_.TitleTimer.SetEnabled(true);
    const CampaignEndCheck end = CheckCampaignEnd(state_.AppPath);
    state_.StartStage = end.StartStage;
    // This timer works once: its handler switches it off and starts the credits.
    if (end.StartCredits) timers_.CreditsTimer.SetEnabled(true);
    // Loaded before the activation handler is connected, since Form_Activate writes every caption
    // from these texts.
    state_.Texts = LoadLauncherTexts(state_.AppPath);

    connect(this, &GameWindow::Activated, this, &MainMenu::Form_Activate);
    qApp->installEventFilter(this);
    return true;
}

// ---- Activation, keys, panels ---------------------------------------------------------------------------

void MainMenu::Form_Activate() {
    // Built at the first activation and kept, so later activations only write the texts again.
    static const std::vector<Caption> captions = BuildCaptions();
    for (const Caption& caption : captions) {
        auto* label = Get<VarnLabel>(caption.Label);
        if (label == nullptr) continue;
        if (caption.Table == 'm')
            ShowMenuText(state_.Texts, *label, caption.Entry);
        else
            ShowCaptionText(state_.Texts, *label, caption.Entry);
        // A number of 3 appends a space and the character 3 to the text just shown. The text must
        // be written first, because this adds to what the label holds; 0 appends nothing.
        if (caption.Appended != 0) {
            const std::array<int16_t, 2> number = {u' ', static_cast<int16_t>(u'0' + caption.Appended)};
            label->AppendCodes(number);
        }
    }
    // No item is pointed at when the window comes to the front, so both hints start empty.
    for (std::string_view hint : {"Helper", "Helper2"})
        if (auto* label = Get<VarnLabel>(hint)) label->Clear();
    update();
}

// Turns key releases anywhere in this window into one Form_KeyUp call each. If Text1 ignores a
// release, the same event arrives again at its parent; the event matches and the parent is an
// ancestor of Text1, so the second delivery is not counted. Every event is passed on afterwards,
// so the controls still receive their keys.
bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
    // The window sees every key before its controls. A key that a control ignores travels on to its parents,
    // and the filter sees it again at each; only its first delivery counts. A new press starts a new key.
    if (event->type() == QEvent::KeyPress) lastKeyEvent_ = nullptr;
    // The application's filter also sees objects that are not widgets, so the type is checked
    // before the cast.
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // Releases in other windows, those produced by holding a key down and those made while a
        // modal dialog is open are left alone. The last rule keeps Escape in a dialog from acting
        // on the menu too.
        if (widget->window() == this && !key->isAutoRepeat() &&
            QApplication::activeModalWidget() == nullptr) {
            // The stored event pointer is only compared, never read, as the event may be long
            // gone. The receiver is a QPointer and turns null if its widget is deleted, which
            // makes the release count as new.
            const bool travelling = event == lastKeyEvent_ && lastKeyReceiver_ &&
                                    widget != lastKeyReceiver_ && widget->isAncestorOf(lastKeyReceiver_);
            lastKeyEvent_ = event;
            lastKeyReceiver_ = widget;
            if (!travelling) Form_KeyUp(key->key());
        }
    }
    return GameWindow::eventFilter(watched, event);
}

void MainMenu::Form_KeyUp(int key) {
    if (key == Qt::Key_Escape) {
        // The dialog is made on first use and kept; ExitLbl_Click shares the same one.
        if (!exitFrm_) exitFrm_ = std::make_unique<MainMenuExit>(state_, timers_, system_, this);
        exitFrm_->ShowModal();
    } else if (key == Qt::Key_Insert) {
        // Text1 decides for all three controls, so they always end up shown or hidden together
        // even if their states differed before.
        const bool show = !Get<QWidget>("Text1")->isVisible();
        for (std::string_view name : {"Text1", "Command1", "Command2"}) Get<QWidget>(name)->setVisible(show);
    }
}

// Puts all main items back to their plain look. Lowering the captions undoes the raise in
// MainItem_Highlight, and the repaint is needed because their place in the stack has changed.
void MainMenu::ResetMenuItems() {
    for (const MainItem& item : kMainItems) Get<ImageControl>(item.Item)->SetPicture(QImage());
    for (std::string_view caption : kItemCaptions) {
        auto* label = Get<QWidget>(caption);
        label->lower();
        label->update();
    }
}

// Channel 1 selects the first click sound; any other number selects the second.
void MainMenu::PlayClick(int channel) {
    PlayMenuClick(timers_, state_, channel == 1);
}

// Hides before it shows, so two panels of a switch are not visible together. A panel named in
// neither list keeps its state, which callers rely on. The battle dialog may not be set or may
// have been deleted; its QPointer is then null and it is skipped.
void MainMenu::ShowPanels(std::initializer_list<std::string_view> shown,
                          std::initializer_list<std::string_view> hidden, bool hideBattleDialog) {
    for (std::string_view panel : hidden) Get<QWidget>(panel)->hide();
    if (hideBattleDialog && battleFrm_) battleFrm_->hide();
    for (std::string_view panel : shown) Get<QWidget>(panel)->show();
}

// Lays the selector bar behind an item. One bar serves several panels, so it is first made a child
// of the right one; positions are relative to the parent, and the item must therefore be a child
// of that panel as well. For an item at left 40, top 100 the bar goes to 40, 98 and keeps its own
// size.
void MainMenu::MoveSelector(std::string_view selector, std::string_view panel, QWidget& item) {
    auto* bar = Get<ImageControl>(selector);
    auto* into = Get<QWidget>(panel);
    if (bar->parentWidget() != into) bar->setParent(into);
    const QRectF at = ExactGeometry(item);
    const QRectF exact = ExactGeometry(*bar);
    PlaceControl(*bar, QRectF(QPointF(at.left(), at.top() - 2), exact.size()));
    // Above the panel's picture, below its captions.
    bar->lower();
    // Needed even if the bar was visible before, because Qt hides a widget when its parent
    // changes.
    bar->show();
}

// When the file gives no value, the progress already in the state is kept and the items are shown
// from that. The hidden panel's buttons call this again after changing the progress.
void MainMenu::ReadCampaignProgress() {
    const std::optional<uint8_t> progress = ReadCampaignProgressFile(state_.AppPath);
    if (progress) state_.CampaignProgress = *progress;
    ShowUnlockedChapters();
}

void MainMenu::ShowUnlockedChapters() {
    // Items are only ever made visible here, never hidden.
    const int chapters = ChaptersOffered(state_.CampaignProgress);
    // Each chapter has a hot spot and a caption that must appear together: chapter 1 is CampLbl1
    // with VARN_Label13.
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        Get<QWidget>(Numbered("CampLbl", chapter))->show();
        Get<QWidget>(Numbered("VARN_Label", 12 + chapter))->show();
    }
    const int stages = StagesOffered(state_.CampaignProgress);
    // The same pairing with another offset: stage 1 is LevelLbl1 with VARN_Label32.
    for (int stage = 1; stage <= stages; ++stage) {
        Get<QWidget>(Numbered("LevelLbl", stage))->show();
        Get<QWidget>(Numbered("VARN_Label", 31 + stage))->show();
    }
}

// ---- Wiring -----------------------------------------------------------------------------------------------

void MainMenu::Connect(std::string_view name, void (MainMenu::*handler)()) {
    connect(ControlEvents::Of(Get<QWidget>(name)), &ControlEvents::Click, this, handler);
}

// Gives each item a mouse route and a keyboard route to the same handlers. The index is captured
// by value, since the loop variable is gone when the events arrive.
void MainMenu::WireMainItems() {
    for (int index = 0; index < static_cast<int>(std::size(kMainItems)); ++index) {
        const MainItem& item = kMainItems[index];
        auto* hotSpot = Get<QWidget>(item.Item);
        // Otherwise a move over the hot spot could pass to the picture behind it, whose handler
        // clears the highlight again.
        hotSpot->setAttribute(Qt::WA_NoMousePropagation);
        ControlEvents* events = ControlEvents::Of(hotSpot);
        connect(events, &ControlEvents::MouseMove, this, [this, index] { MainItem_Hover(index); });
        connect(events, &ControlEvents::MouseDown, this, [this, index] { MainItem_MouseDown(index); });
        connect(events, &ControlEvents::Click, this, [this, index] { MainItem_Click(index); });
        // The keyboard route: Tab brings the focus to a caption, which shows its item as hovered; Enter or
        // Space then presses and clicks the item. The focus alone never clicks: it also comes to a caption
        // when a panel that held it is hidden, and that must not open another panel.
        auto* caption = Get<QWidget>(item.Caption);
        // Reached by Tab only, so a mouse click does not leave the focus on a caption.
        caption->setFocusPolicy(Qt::TabFocus);
        connect(ControlEvents::Of(caption), &ControlEvents::GotFocus, this,
                [this, index] { MainItem_Highlight(index); });
        connect(ControlEvents::Of(caption), &ControlEvents::KeyDown, this, [this, index](int key, int) {
            if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return;
            // Follows the order a mouse press would give: the pressed picture first, then the
            // click.
            MainItem_MouseDown(index);
            // The caption gives up the focus before the click opens anything, so a second Enter
            // does not press the same item again.
            Get<QWidget>("Picture1")->setFocus();
            MainItem_Click(index);
        });
    }
    // Both pictures stop the mouse. The strip calls the title screen's handler itself, so letting
    // the move travel on would run that handler twice.
    for (std::string_view name : {"Picture1", "Picture5"}) {
        auto* picture = Get<QWidget>(name);
        picture->setAttribute(Qt::WA_NoMousePropagation);
        connect(ControlEvents::Of(picture), &ControlEvents::MouseMove, this,
                name == "Picture1" ? &MainMenu::Picture1_MouseMove : &MainMenu::Picture5_MouseMove);
    }
    // A click on the background takes the focus away from a caption.
    Get<QWidget>("Picture1")->setFocusPolicy(Qt::ClickFocus);
}

void MainMenu::WirePanels() {
    for (std::string_view panel : kPanels) Get<QWidget>(panel)->setAttribute(Qt::WA_NoMousePropagation);
    for (const PanelHover& hover : kPanelHovers) {
        // The table entry is captured by value; its views point to string literals and stay valid
        // for the whole run.
        connect(ControlEvents::Of(Get<QWidget>(hover.Panel)), &ControlEvents::MouseMove, this, [this, hover] {
            Get<QWidget>(hover.Selector)->hide();
            if (!hover.Hint.empty()) Get<VarnLabel>(hover.Hint)->Clear();
        });
    }
    for (const BackButton& back : kBackButtons) {
        auto* button = Get<QWidget>(back.Button);
        button->setAttribute(Qt::WA_NoMousePropagation);
        ControlEvents* events = ControlEvents::Of(button);
        // The button moves one pixel right and down while held and the same distance back on
        // release. The two offsets must cancel out, or the button would drift with every click.
        connect(events, &ControlEvents::MouseDown, this,
                [button] { PlaceControl(*button, ExactGeometry(*button).translated(1, 1)); });
        connect(events, &ControlEvents::MouseUp, this,
                [button] { PlaceControl(*button, ExactGeometry(*button).translated(-1, -1)); });
        // Its own handler already plays the click and hides the panel, so the shared one below
        // must not be connected as well.
        if (back.Button == "BackBtn7") {
            connect(events, &ControlEvents::Click, this, &MainMenu::BackBtn7_Click);
            continue;
        }
        connect(events, &ControlEvents::Click, this, [this, back] {
            PlayClick(2);
            Get<QWidget>(back.Panel)->hide();
        });
    }
    // Connects one panel item. Propagation is switched off because the panel's own move handler
    // hides the selector bar that the item's handler has just shown. The name is used only during
    // the call, so a temporary string will do.
    auto wireItem = [this](std::string_view name, auto onMove, auto onClick) {
        auto* item = Get<QWidget>(name);
        item->setAttribute(Qt::WA_NoMousePropagation);
        connect(ControlEvents::Of(item), &ControlEvents::MouseMove, this, onMove);
        connect(ControlEvents::Of(item), &ControlEvents::Click, this, onClick);
    };
    // CampLbl without a number is an item of NewGameFrm1; the numbered CampLbl controls below are
    // the chapters on NewGameFrm2.
    wireItem(
        "CampLbl", [this] { MoveSelector("CommandSelectorImg", "NewGameFrm1", *Get<QWidget>("CampLbl")); },
        [this] { CampLbl_Click(); });
    wireItem(
        "BattleLbl",
        [this] { MoveSelector("CommandSelectorImg", "NewGameFrm1", *Get<QWidget>("BattleLbl")); },
        [this] { BattleLbl_Click(); });
    for (int chapter = 1; chapter <= kChapterCount; ++chapter)
        wireItem(
            Numbered("CampLbl", chapter), [this, chapter] { Chapter_MouseMove(chapter); },
            [this, chapter] { Chapter_Click(chapter); });
    for (int stage = 1; stage <= kStageCount; ++stage)
        wireItem(
            Numbered("LevelLbl", stage), [this, stage] { Stage_MouseMove(stage); },
            [this, stage] { Stage_Click(stage); });
}

void MainMenu::WireOptionsPanel() {
    // Each line of the panel's caption stands beside its own check box.
    Get<VarnLabel>("FrmTitleLbl")
        ->SetLinesBeside(
            {Get<QWidget>("AutoSaveOption"), Get<QWidget>("MusicOption"), Get<QWidget>("AnimatedSOption")});
    for (std::string_view name : {"AutoSaveOption", "MusicOption", "AnimatedSOption"}) {
        auto* box = Get<GameCheckBox>(name);
        // Set before the Click handlers are connected, so that this starting value is not copied
        // over the stored options.
        box->SetValue(true); // checked in the design
        connect(ControlEvents::Of(box), &ControlEvents::MouseDown, this, [this] { PlayClick(1); });
    }
    // The handler reads the box's value after the change and keeps it in memory only; the file is
    // written when BackBtn7 closes the panel.
    connect(Get<GameCheckBox>("AutoSaveOption"), &GameCheckBox::Click, this, [this] {
        state_.Options.AutoSaveOn = Bool16::From(Get<GameCheckBox>("AutoSaveOption")->Value());
    });
    connect(Get<GameCheckBox>("AnimatedSOption"), &GameCheckBox::Click, this, [this] {
        state_.Options.AnimatedClips = Bool16::From(Get<GameCheckBox>("AnimatedSOption")->Value());
    });
    connect(Get<GameCheckBox>("MusicOption"), &GameCheckBox::Click, this, &MainMenu::MusicOption_Click);

    // One handler serves all four buttons: Music picks which volume changes and Direction is +1 or
    // -1.
    struct Step {
        std::string_view Button;
        bool Music;
        int Direction;
    };
    constexpr Step Steps[] = {
        {"MusicUp", true, 1}, {"MusicDown", true, -1}, {"SoundsUp", false, 1}, {"SoundsDown", false, -1}};
    for (const Step& step : Steps) {
        auto* button = Get<AniPushButton>(step.Button);
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayClick(1); });
        // The step is captured by value because the table is local to this function and gone when
        // a button is clicked.
        connect(button, &AniPushButton::Click, this, [this, step] {
            SoundChannels& channels = timers_.Channels;
            if (step.Music) {
                // A false result leaves the channels and the bars as they are.
                if (!StepMusicVolume(state_.Options, step.Direction)) return;
                channels.MusicChanel01.SetVolume(state_.Options.MusicVolume);
            } else {
                if (!StepSoundVolume(state_.Options, step.Direction)) return;
                // The clicks and the four environment channels share one sound volume; the music
                // has its own.
                for (SoundChannel* channel :
                     {&channels.ClickChanel01, &channels.ClickChanel02, &channels.EnvChanel01,
                      &channels.EnvChanel02, &channels.EnvChanel03, &channels.EnvChanel04})
                    channel->SetVolume(state_.Options.SoundVolume);
            }
            PlaceVolumeBars();
            Get<QWidget>("VARN_Label52")->update();
        });
    }
}

void MainMenu::SetOptionBoxes() {
    // Each box acts as if clicked when its value changes: a stored MusicOn of 0 silences the menu.
    Get<GameCheckBox>("MusicOption")->SetValue(state_.Options.MusicOn.isTrue());
    Get<GameCheckBox>("AutoSaveOption")->SetValue(state_.Options.AutoSaveOn.isTrue());
    Get<GameCheckBox>("AnimatedSOption")->SetValue(state_.Options.AnimatedClips.isTrue());
    // Without sound the music box is disabled and the volume buttons disappear. The box is
    // unticked last, whatever was stored, and that change runs MusicOption_Click too.
    if (!state_.SoundAvailable.isTrue()) {
        Get<QWidget>("MusicOption")->setEnabled(false);
        for (std::string_view name : {"MusicUp", "MusicDown", "SoundsUp", "SoundsDown"})
            Get<QWidget>(name)->hide();
        Get<GameCheckBox>("MusicOption")->SetValue(false);
    }
}

// A bar's width is its level times kVolumeBarPixelsPerLevel, so level 3 is three steps wide, while
// its corner and height stay. At level 0 the bar is hidden instead of being left with no width.
void MainMenu::PlaceVolumeBars() {
    auto place = [this](std::string_view name, int level) {
        auto* bar = Get<QWidget>(name);
        const QRectF exact = ExactGeometry(*bar);
        PlaceControl(*bar, QRectF(exact.topLeft(), QSizeF(level * kVolumeBarPixelsPerLevel, exact.height())));
        bar->setVisible(level > 0);
    };
    place("MusicVolumeCtrl", state_.Options.MusicLevel);
    place("SoundVolumeCtrl", state_.Options.SoundLevel);
}

// Command1 and Command2 are wired through Qt's own button signal, so both must be QAbstractButton
// controls. Image1 uses the general click route.
void MainMenu::WireHiddenPanel() {
    connect(ControlEvents::Of(Get<QWidget>("Text1")), &ControlEvents::KeyUp, this, &MainMenu::Text1_KeyUp);
    connect(qobject_cast<QAbstractButton*>(Get<QWidget>("Command1")), &QAbstractButton::clicked, this,
            &MainMenu::Command1_Click);
    connect(qobject_cast<QAbstractButton*>(Get<QWidget>("Command2")), &QAbstractButton::clicked, this,
            &MainMenu::Command2_Click);
    Connect("Image1", &MainMenu::Image1_Click);
}

// The timers belong to TimerFrm and are only listened to here. The three knight timers take turns:
// the handler of one switches on the next.
void MainMenu::WireTimers() {
    connect(&timers_.TitleTimer, &GameTimer::Tick, this, &MainMenu::TitleTimer_Timer);
    connect(&timers_.KnightTimer1, &GameTimer::Tick, this, &MainMenu::KnightTimer1_Timer);
    connect(&timers_.KnightTimer2, &GameTimer::Tick, this, &MainMenu::KnightTimer2_Timer);
    connect(&timers_.KnightTimer3, &GameTimer::Tick, this, &MainMenu::KnightTimer3_Timer);
    connect(&timers_.FireTimer1, &GameTimer::Tick, this, &MainMenu::FireTimer1_Timer);
    connect(&timers_.CreditsTimer, &GameTimer::Tick, this, &MainMenu::CreditsTimer_Timer);
}

} // namespace thornmere::lobby
