#pragma once
// The county map, the main window of every stage program: the scrollable map with its objects, the top bar
// with the realm's values and the menu buttons, the bottom bar with the hint line and the status icons. The
// window's load and activation, its keys and its end-turn button go through the stage's Scenario, so a stage
// that needs its own versions replaces them there; the tutorial adds its steps through TutorialHooks.
//
// "Disabled" here means the map takes no click and no key, except the release of the arrow key whose
// key-down disabled it: the window itself stays enabled so that this release still arrives.

#include "ControlRows.h"
#include "GameFolder.h"
#include "GameWindow.h"
#include "PicturePrefetch.h"
#include "VbTypes.h"
#include "map/MapCommands.h"
#include "map/MapWindowSteps.h"
#include "map/TimerFrm.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;

namespace thornmere {

struct GameState;
class Scenario;
class TutorialHooks;
class MapDialogs;
class ResourceFrm;
class AnimFrm;
class EndTurnFrm;
class MapViews;
class MapSiteHandlers;
class ArmyMoves;
class PictureBox;
class VarnLabel;
class TutorialPanel;
class TutorialPanelView;

class Camp1Frm : public GameWindow, public MapCommands, public MapWindowSteps, public TimerFrmHost {
    Q_OBJECT
  public:
    Camp1Frm(GameState& state, Scenario& scenario, TutorialHooks& tutorial, MapDialogs& dialogs,
             TimerFrm& timers, const ResourceFrm* resources, QWidget* parent = nullptr);
    ~Camp1Frm() override;

    // The load and every activation, through the stage's handlers.
    void Form_Load();
    // The picture files of the game folder the load reads whole (the bars, the stage's map and the go-to
    // panel's box).
    static std::vector<QString> PictureFiles(const GameFolder& appPath, const std::string& graphicsFolder,
                                             uint8_t colorBits, int stage);
    // The parts of pictures the load cuts and keeps only the part of (the go-to panel's piece of the picture
    // strip).
    static std::vector<PicturePart> PictureParts(const GameFolder& appPath, const std::string& graphicsFolder,
                                                 uint8_t colorBits);
    void Form_Activate();

    // Public operations other windows call.
    void ResetMouseOver();
    // A replay put the stage's start back: the top bar shows the restored figures at once, as an activation
    // writes them, and no shortage colour of the game left behind.
    void ShowRestoredStart();
    void SetContainer(Bool16 onMap);
    void TopMargin_MouseMove();
    void BottomMargin_MouseMove();
    void LeftMargin_MouseMove();
    void RightMargin_MouseMove();
    void NextBtn_Click();
    void PeopleBtn_Click();
    void SpecialBtn_Click();
    void EndTurnBtn_Click();
    void MapTimer_Timer();
    void CheatTimer_Timer();

    // The game's key code of a key event (0 for keys the game does not know) and its shift state.
    static int GameKeyCode(const QKeyEvent& event);
    static int GameShift(const QKeyEvent& event);

    [[nodiscard]] const WindowControls& Controls() const { return controls_; }
    // The animation window, made afresh on first use after an unload.
    [[nodiscard]] AnimFrm& Anim();
    // Drops the animation window with its timers and frame counters (the animations option switched off).
    void UnloadAnim();
    [[nodiscard]] MapViews& Views() { return *views_; }
    // The sites' handlers and their public operations (`WoodCutterImg1_Click`, `Village2Pic_Click` ...).
    [[nodiscard]] MapSiteHandlers& Sites() { return *sites_; }
    // The army camps' presses and walks, and the waypoint markers' clicks.
    [[nodiscard]] ArmyMoves& Moves() { return *moves_; }
    [[nodiscard]] bool MapEnabled() const { return mapEnabled_; }
    // The tutorial's panel, made on first use: only the tutorial program's map carries one.
    [[nodiscard]] TutorialPanelView& TutorialPanel();
    // What ends the program when `ExitBtn` takes the focus (the program's quit by default).
    void SetExitProgram(std::function<void()> exitProgram) { exitProgram_ = std::move(exitProgram); }

    // MapCommands
    void ClickButton(MapButton button) override;
    void ShowDialog(DialogType dialog) override;
    void ShowHint(int16_t entry) override;
    void ClearHint() override;
    void StopKeyboardScroll() override;
    void ShowCastleView() override;
    [[nodiscard]] bool ArmyWalking() const override;
    void ShowResultMessage(int16_t entry) override;
    RestoreView& MapRestoreView() override;
    void ClearTopBarDrawing() override;
    void PlayTurnSound() override;
    void RunEndTurn() override;
    void CheckStageVictory() override;
    void FadeAroundTurn(const std::function<void()>& afterFade) override;
    void SetMapEnabled(bool enabled) override;
    void StartEndTurnAnimation() override;
    void RefreshDeveloperWindows() override;
    StageEndHost* StageEnd() override;

    // MapWindowSteps
    void SharedLoad() override;
    void SharedActivate() override;

    // TimerFrmHost
    void SetClockCaption(const QString& caption) override;
    [[nodiscard]] QString HintText() const override;
    void ShowTooltip(QPoint screenAt, QSize size) override;
    void HideTooltip() override;
    void PaintEndTurnFrame(int stripX) override;
    void EndTurnAnimationOver() override;
    void CloseBattleFade() override;
    void BlendMenuTitle(int level) override;
    void MenuTitleShown() override;
    void FlashTarget() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    friend class MapViews;
    void BuildWindow();
    void ApplyLayout();
    // A control's place and size as designed, in the design's pixels: where its container's picture shows
    // it, whatever the screen's scaling has made of the control yet.
    static QRect DesignPixels(std::string_view name);
    void WireBars();
    void WireScrolling();
    void ReadOptions();
    void StartScroll(uint8_t direction, const char* margin);
    void ButtonHover(MapButton button);
    void EndTurnBtn_MouseMove();
    void Glow(const QWidget& button, bool wide);
    bool Refused(MapButton button);
    void ShowDebugButtons();
    void EndScroll();
    [[nodiscard]] PictureBox& Box(const char* name) const;
    [[nodiscard]] VarnLabel& Label(const char* name) const;
    void SetTableText(VarnLabel& label, uint8_t kind, int16_t entry);
    void PlaySound(int channel, std::string_view file);

    GameState& state_;
    Scenario& scenario_;
    TutorialHooks& tutorial_;
    MapDialogs& dialogs_;
    TimerFrm& timers_;
    const ResourceFrm* resources_;
    WindowControls controls_;
    std::unique_ptr<AnimFrm> anim_;
    std::unique_ptr<MapViews> views_;
    MapSiteHandlers* sites_ = nullptr;                  // a child of the window
    ArmyMoves* moves_ = nullptr;                        // a child of the window
    thornmere::TutorialPanel* tutorialPanel_ = nullptr; // a child of the window, the tutorial's only
    std::unique_ptr<EndTurnFrm> endTurnFrm_;
    std::function<void()> exitProgram_;
    bool mapEnabled_ = true;
    bool arrowHoldsMap_ = false; // an arrow's key-down disabled the map; its release enables it
    bool spriteParked_ = false;
    bool loaded_ = false;
};

} // namespace thornmere
