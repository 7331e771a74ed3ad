// The main window's handlers: the main items and the title screen, the panels' items, the options panel, the
// hidden progress panel and the title animation's timers. The window's start-up, activation, keys and wiring
// are in MainMenu.cpp.

#include "AniPushButton.h"
#include "Blitting.h"
#include "CheckControls.h"
#include "MainMenu.h"
#include "MainMenuExit.h"
#include "MenuTexts.h"
#include "OptionsFrm.h"
#include "PictureControls.h"
#include "TimerFrm.h"
#include "VarnControls.h"

#include <QMessageBox>

namespace thornmere::lobby {

namespace {

// This array and the four below are read with one item number, 0 to 5, and must keep the same
// order as the wiring. Item 3, for example, is OptionsLbl with caption VARN_Label4a, hint 46,
// highlight Image4 and pressed picture Image9.
constexpr std::string_view kItems[] = {"NewGameLbl", "LoadGameLbl", "TutLbl",
                                       "OptionsLbl", "CredLbl",     "ExitLbl"};
constexpr std::string_view kCaptions[] = {"VARN_Label1",  "VARN_Label2", "VARN_Label3",
                                          "VARN_Label4a", "VARN_Label4", "VARN_Label5"};
constexpr int16_t kHints[] = {43, 44, 45, 46, 47, 48};
constexpr std::string_view kHighlights[] = {"Image1", "Image2", "Image3", "Image4", "Image15", "Image5"};
constexpr std::string_view kPressed[] = {"Image6", "Image7", "Image8", "Image9", "Image14", "Image10"};
// The order in which the end of the title fade shows the captions.
constexpr std::string_view kCaptionsShown[] = {"VARN_Label1", "VARN_Label2",  "VARN_Label3",
                                               "VARN_Label4", "VARN_Label4a", "VARN_Label5"};

// Where the title picture's top left corner lies on Picture1 during the fade.
constexpr QPoint kTitleAt{245, 0};
constexpr int kAmbientVolume = -2000;

} // namespace

// ---- Main items and the title screen ---------------------------------------------------------------------

void MainMenu::MainItem_Hover(int item) {
    MainItem_Highlight(item);
    // Only the mouse route makes this sound; keyboard focus calls MainItem_Highlight directly.
    PlayMenuSound(timers_.Channels.EnvChanel01, 1, "rollover01.wav", state_.AppPath,
                  state_.SoundAvailable.isTrue());
}

void MainMenu::MainItem_Highlight(int item) {
    ShowMenuText(state_.Texts, *Get<VarnLabel>("Helper2"), kHints[item]);
    // Must come before the next two lines, since it clears every item's picture and lowers every
    // caption, this one included.
    ResetMenuItems();
    Get<ImageControl>(kItems[item])->SetPicture(resources_.Picture(kHighlights[item]));
    Get<QWidget>(kCaptions[item])->raise();
}

// The pressed picture stays until the next highlight or reset replaces it.
void MainMenu::MainItem_MouseDown(int item) {
    Get<ImageControl>(kItems[item])->SetPicture(resources_.Picture(kPressed[item]));
}

void MainMenu::MainItem_Click(int item) {
    switch (item) {
    case 0:
        NewGameLbl_Click();
        break;
    case 1:
        LoadGameLbl_Click();
        break;
    case 2:
        TutLbl_Click();
        break;
    case 3:
        OptionsLbl_Click();
        break;
    case 4:
        CredLbl_Click();
        break;
    // Item 5 arrives here.
    default:
        ExitLbl_Click();
        break;
    }
}

void MainMenu::NewGameLbl_Click() {
    // The new-campaign panel keeps its state: opened, it stays in front of the new-game panel.
    ShowPanels({"NewGameFrm1"}, {"LoadGameFrm", "BattleFrm1", "TutorialFrm1", "OptionsFrm1"}, true);
    PlayClick(2);
}

// NewGameFrm2 is hidden as well, unlike in NewGameLbl_Click, so the next visit to the new-game
// panel starts without the campaign panel in front.
void MainMenu::LoadGameLbl_Click() {
    ShowPanels({"LoadGameFrm"}, {"NewGameFrm1", "NewGameFrm2", "BattleFrm1", "TutorialFrm1", "OptionsFrm1"},
               true);
    PlayClick(2);
}

void MainMenu::TutLbl_Click() {
    ShowPanels({"TutorialFrm1"}, {"NewGameFrm1", "NewGameFrm2", "BattleFrm1", "LoadGameFrm", "OptionsFrm1"},
               true);
    PlayClick(2);
}

void MainMenu::OptionsLbl_Click() {
    ShowPanels({"OptionsFrm1"}, {"NewGameFrm1", "NewGameFrm2", "BattleFrm1", "LoadGameFrm", "TutorialFrm1"},
               true);
    PlayClick(2);
}

void MainMenu::CredLbl_Click() {
    PlayClick(2);
    StartCredits();
}

// Reached from the credits item and from the credits timer. The music is stopped, while the
// environment channels are only turned down; moving the mouse over the title screen or the strip
// brings both back.
void MainMenu::StartCredits() {
    if (state_.SoundAvailable.isTrue()) {
        SoundChannels& channels = timers_.Channels;
        channels.MusicChanel01.Stop();
        for (SoundChannel* channel :
             {&channels.EnvChanel01, &channels.EnvChanel02, &channels.EnvChanel03, &channels.EnvChanel04})
            channel->SetVolume(kSilent);
    }
    // lobbypack stays open behind the credits; credits that do not start leave the menu as it is.
    system_.StartProgram(kCreditsProgram);
}

void MainMenu::ExitLbl_Click() {
    PlayClick(2);
    if (!exitFrm_) exitFrm_ = std::make_unique<MainMenuExit>(state_, timers_, system_, this);
    exitFrm_->ShowModal();
}

void MainMenu::Picture1_MouseMove() {
    // While a battle runs, the move changes neither sound nor highlight nor hints.
    if (state_.BattleRunning.isTrue()) return;
    if (state_.SoundAvailable.isTrue()) {
        SoundChannels& channels = timers_.Channels;
        // Undoes what StartCredits did to the channels.
        channels.MusicChanel01.Play();
        channels.EnvChanel01.SetVolume(0);
        for (SoundChannel* channel : {&channels.EnvChanel02, &channels.EnvChanel03, &channels.EnvChanel04})
            channel->SetVolume(kAmbientVolume);
    }
    ResetMenuItems();
    auto* helper = Get<VarnLabel>("Helper");
    auto* helper2 = Get<VarnLabel>("Helper2");
    // The mouse moves often, so the labels are touched only when one of them holds text.
    if (!helper->Caption().isEmpty() || !helper2->Caption().isEmpty()) {
        helper->Clear();
        helper2->Clear();
    }
}

void MainMenu::Picture5_MouseMove() {
    // The strip's background brings the music back even while a battle runs.
    if (state_.SoundAvailable.isTrue()) {
        SoundChannels& channels = timers_.Channels;
        channels.MusicChanel01.Play();
        channels.EnvChanel01.SetVolume(0);
        for (SoundChannel* channel : {&channels.EnvChanel02, &channels.EnvChanel03, &channels.EnvChanel04})
            channel->SetVolume(kAmbientVolume);
    }
    // While a battle runs this returns at once, so the strip restores the sound but leaves the
    // highlight and the hints alone.
    Picture1_MouseMove();
}

// ---- Panels' items ----------------------------------------------------------------------------------------

void MainMenu::CampLbl_Click() {
    PlayClick(2);
    // NewGameFrm1 is in neither list and so stays open behind the campaign panel.
    ShowPanels({"NewGameFrm2"}, {"BattleFrm1"}, true);
}

void MainMenu::BattleLbl_Click() {
    PlayClick(2);
    ShowPanels({"BattleFrm1"}, {"NewGameFrm2"}, true);
}

void MainMenu::Chapter_MouseMove(int chapter) {
    MoveSelector("CommandSelectorImg", "NewGameFrm2", *Get<QWidget>("CampLbl" + std::to_string(chapter)));
    // Chapters count from 1 and the table from 0: chapter 2 reads kChapters[1].
    ShowMissionText(state_.Texts, *Get<VarnLabel>("Helper"), kChapters[chapter - 1].DescriptionEntry);
}

void MainMenu::Chapter_Click(int chapter) {
    PlayClick(2);
    // Set before the dialog opens, because the dialog works on the same shared state.
    state_.StartStage = kChapters[chapter - 1].FirstStage;
    if (!optionsFrm_) optionsFrm_ = std::make_unique<OptionsFrm>(state_, timers_, system_, this);
    optionsFrm_->ShowModal();
}

void MainMenu::Stage_MouseMove(int stage) {
    MoveSelector("CommandSelectorImg2", "LoadGameFrm", *Get<QWidget>("LevelLbl" + std::to_string(stage)));
    // Stage 1 shows mission entry 0, so the entry is always one below the stage number.
    ShowMissionText(state_.Texts, *Get<VarnLabel>("Helper"), static_cast<int16_t>(stage - 1));
}

void MainMenu::Stage_Click(int stage) {
    PlayClick(2);
    LaunchStage(state_.AppPath, system_, static_cast<uint8_t>(stage));
}

// ---- Options panel ----------------------------------------------------------------------------------------

void MainMenu::MusicOption_Click() {
    const bool checked = Get<GameCheckBox>("MusicOption")->Value();
    // The options are updated first, because the call below reads its volumes from them.
    SetMusicSwitch(state_.Options, checked);
    // lobbypack's fauna channel has no file and stays silent; the menu music stops, to start afresh.
    SwitchMusic(timers_.Channels, checked, state_.Options.MusicVolume, state_.Options.SoundVolume,
                state_.SoundAvailable.isTrue(), MusicOff::Stop);
    PlaceVolumeBars();
}

void MainMenu::BackBtn7_Click() {
    state_.Options = OptionsToWrite(state_.Options, state_.SoundAvailable.isTrue());
    // A failed write is reported, but the panel closes all the same and the options stay in force
    // in memory.
    if (!WriteGameOptions(state_.AppPath, state_.Options))
        system_.ShowMessage("The options could not be saved in \"Advanced.vx\".");
    PlayClick(2);
    Get<QWidget>("OptionsFrm1")->hide();
}

// ---- Hidden progress panel --------------------------------------------------------------------------------

void MainMenu::Text1_KeyUp() {
    // Compared at each key release and only as a whole, so upper and lower case count and extra
    // characters prevent a match.
    if (Get<VarnTextBox>("Text1")->Text() != QString::fromUtf8(kAccessWord.data(), kAccessWord.size()))
        return;
    for (std::string_view name : {"Command1", "Command2", "Image1"}) Get<QWidget>(name)->show();
}

void MainMenu::Command1_Click() {
    // The progress is read back from the file only after a successful change, which also makes the
    // newly allowed chapters and stages visible.
    if (SetCampaignProgress(state_.AppPath, system_, 1)) ReadCampaignProgress();
}

void MainMenu::Command2_Click() {
    if (SetCampaignProgress(state_.AppPath, system_, kStageCount)) ReadCampaignProgress();
}

void MainMenu::Image1_Click() {
    system_.ShowMessage("Thornmere was made by the Thornmere team. Thank you for playing.");
}

// ---- Title animation --------------------------------------------------------------------------------------

void MainMenu::TitleTimer_Timer() {
    // Each tick tells how strongly to blend the title now and whether the fade is finished; one
    // tick may ask for both.
    const FadeTick tick = TitleFadeTick(state_.TitleFadeStep, state_.Settings.FadesOff.isSet());
    // With fades switched off the timer's interval is left as it is.
    if (!state_.Settings.FadesOff.isSet()) timers_.TitleTimer.SetInterval(kTitleInterval);
    auto* title = Get<PictureBox>("Picture1");
    const QImage& picture = resources_.Picture("Picture1");
    if (tick.Alpha > 0) {
        // The blends are not cleared between steps: they pile up over the background.
        const QRect area(QPoint(0, 0), kTitlePictureSize);
        AlphaBlend(title->Surface().Image(), area.translated(kTitleAt), picture, area, tick.Alpha);
        title->update();
    }
    if (!tick.Finish) return;
    // Stopped first, so the closing steps run once.
    timers_.TitleTimer.SetEnabled(false);
    auto* titleImg = Get<ImageControl>("TitleImg");
    titleImg->SetStretch(true);
    // The title now comes from an image control with the whole picture instead of the piled-up
    // blends.
    titleImg->SetPicture(picture);
    for (std::string_view caption : kCaptionsShown) {
        Get<QWidget>(caption)->show();
        Get<QWidget>(caption)->update();
    }
    // Form_Load disabled the title screen for the time of the fade; from here on it takes the
    // mouse.
    title->setEnabled(true);
    title->update();
}

void MainMenu::DrawKnight() {
    auto* box = Get<PictureBox>("Picture2");
    // The copy skips black pixels, so without clearing the box the previous frame would show
    // through them.
    box->Cls();
    const int frame = timers_.Knight.Frame;
    // The frames lie side by side in one strip: frame 2 starts at 2 * kKnightSize from the left.
    TransparentCopy(box->Surface().Image(), QRect(0, 0, kKnightSize, kKnightSize),
                    resources_.Picture("Picture3"), QRect(kKnightSize * frame, 0, kKnightSize, kKnightSize),
                    KeyBlack);
    box->update();
}

void MainMenu::KnightTimer1_Timer() {
    // The forward run lasts until the tick reports its end, then KnightTimer2 plays it backward
    // and KnightTimer3 makes a pause before the cycle starts again. Each handler switches its own
    // timer off as it switches the next one on.
    if (KnightForwardTick(timers_.Knight)) {
        timers_.KnightTimer1.SetEnabled(false);
        timers_.KnightTimer2.SetEnabled(true);
    }
    // The tick that hands over to the next timer is drawn too.
    DrawKnight();
}

void MainMenu::KnightTimer2_Timer() {
    if (KnightBackwardTick(timers_.Knight)) {
        timers_.KnightTimer2.SetEnabled(false);
        timers_.KnightTimer3.SetEnabled(true);
    }
    DrawKnight();
}

void MainMenu::KnightTimer3_Timer() {
    // Nothing is drawn in the pause, so the knight stays as last painted.
    KnightPauseTick(timers_.Knight);
    timers_.KnightTimer1.SetEnabled(true);
    timers_.KnightTimer3.SetEnabled(false);
}

void MainMenu::FireTimer1_Timer() {
    timers_.FireFrame = NextTorchFrame(timers_.FireFrame, timers_.FireFrameCount);
    // Frame 3 is cut from 3 * kTorchWidth; both torches use the same frame and so burn in step.
    const QRect from(kTorchWidth * timers_.FireFrame, 0, kTorchWidth, kTorchHeight);
    const QRect to(0, 0, kTorchWidth, kTorchHeight);
    // The first name is a control and the second a picture in the resources. The two sets of names
    // overlap: the box Picture3 shows the strip Picture4, while the strip Picture3 belongs to the
    // knight.
    constexpr std::pair<std::string_view, std::string_view> Torches[] = {{"Picture3", "Picture4"},
                                                                         {"Picture4", "Picture5"}};
    for (const auto& [box, strip] : Torches) {
        auto* torch = Get<PictureBox>(box);
        torch->Cls();
        TransparentCopy(torch->Surface().Image(), to, resources_.Picture(strip), from, KeyBlack);
        torch->update();
    }
}

void MainMenu::CreditsTimer_Timer() {
    // Switched off before the credits start, so they are started once and not at every interval.
    timers_.CreditsTimer.SetEnabled(false);
    StartCredits();
}

} // namespace thornmere::lobby
