#pragma once
// lobbypack's main window: the title screen with its animations and item strip, and the menu panels shown
// over it one at a time. Its load handler is the program's start-up.

#include "ControlRows.h"
#include "GameWindow.h"
#include "LauncherRules.h"
#include "ResourceFrm.h"

#include <QPointer>

#include <memory>
#include <string_view>

class QImage;

namespace thornmere {
class ImageControl;
class PictureBox;
class VarnLabel;
} // namespace thornmere

namespace thornmere::lobby {

class TimerFrm;
class OptionsFrm;
class MainMenuExit;

class MainMenu : public GameWindow {
    Q_OBJECT
  public:
    MainMenu(LauncherState& state, TimerFrm& timers, LauncherSystem& system, QWidget* parent = nullptr);
    ~MainMenu() override;

    // The start-up. False when the program ends instead (the system has been told to end it).
    bool Form_Load(const LauncherProbes& probes, std::string_view programName);

    // Reads "\camp.vx" and makes the chapters and stages it allows visible.
    void ReadCampaignProgress();
    void ResetMenuItems();

    // The controls by their names, for the custom battle and tutorial panels' own handlers.
    [[nodiscard]] const WindowControls& Controls() const { return controls_; }
    // The custom battle dialog, hidden whenever another panel opens.
    void SetBattleDialog(QWidget* battleFrm) { battleFrm_ = battleFrm; }
    [[nodiscard]] ResourceFrm& Resources() { return resources_; }
    [[nodiscard]] OptionsFrm* ChapterDialog() const { return optionsFrm_.get(); }
    [[nodiscard]] MainMenuExit* QuitDialog() const { return exitFrm_.get(); }
    // For the panels' items that are wired outside this window: the button click (channel 1 or 2) and the
    // selector bar moved onto an item of a panel.
    void PlayClick(int channel);
    void MoveSelector(std::string_view selector, std::string_view panel, QWidget& item);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    template <class Control> [[nodiscard]] Control* Get(std::string_view name) const {
        return controls_.Get<Control>(name);
    }
    void Connect(std::string_view name, void (MainMenu::*handler)());

    void Form_Activate();
    void Form_KeyUp(int key);
    void ShowUnlockedChapters();
    void ShowPanels(std::initializer_list<std::string_view> shown,
                    std::initializer_list<std::string_view> hidden, bool hideBattleDialog);

    void WireMainItems();
    void WirePanels();
    void WireOptionsPanel();
    void WireHiddenPanel();
    void WireTimers();
    void PlaceVolumeBars();
    void SetOptionBoxes();

    void MainItem_Hover(int item);
    // The hover's look without its sound: hint, highlight picture, caption in front.
    void MainItem_Highlight(int item);
    void MainItem_MouseDown(int item);
    void MainItem_Click(int item);
    void NewGameLbl_Click();
    void LoadGameLbl_Click();
    void TutLbl_Click();
    void OptionsLbl_Click();
    void CredLbl_Click();
    void ExitLbl_Click();
    void StartCredits();
    void Picture1_MouseMove();
    void Picture5_MouseMove();

    void CampLbl_Click();
    void BattleLbl_Click();
    void Chapter_Click(int chapter);
    void Chapter_MouseMove(int chapter);
    void Stage_Click(int stage);
    void Stage_MouseMove(int stage);

    void MusicOption_Click();
    void BackBtn7_Click();

    void Text1_KeyUp();
    void Command1_Click();
    void Command2_Click();
    void Image1_Click();

    void TitleTimer_Timer();
    void KnightTimer1_Timer();
    void KnightTimer2_Timer();
    void KnightTimer3_Timer();
    void FireTimer1_Timer();
    void CreditsTimer_Timer();
    void DrawKnight();

    LauncherState& state_;
    TimerFrm& timers_;
    LauncherSystem& system_;
    ResourceFrm resources_;
    WindowControls controls_;
    QPointer<QWidget> battleFrm_;
    std::unique_ptr<OptionsFrm> optionsFrm_;
    std::unique_ptr<MainMenuExit> exitFrm_;
    const QEvent* lastKeyEvent_ = nullptr;
    QPointer<QWidget> lastKeyReceiver_;
};

} // namespace thornmere::lobby
