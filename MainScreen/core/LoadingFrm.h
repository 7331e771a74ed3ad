#pragma once
// The loading screen, the first window of every stage program: its load runs the start-up (one instance only,
// the screen's density, the settings and the difficulty, the sound channels, the display mode, the fade, the
// text tables) while a loading bar fills; its loading timer then hands over to the stage's set-up, which
// unloads it when the stage is ready, and the unload lets the stage start only when the campaign has come so
// far.

#include "ControlRows.h"
#include "DisplayMode.h"
#include "GameWindow.h"
#include "SingleInstance.h"
#include "core/SoundServices.h"

#include <QString>

#include <filesystem>

namespace thornmere {

class GameTimer;
struct GameState;

// What the start-up asks of the machine and of the program's other windows (the timer window's channels are
// the sound services').
class LoadingHost : public virtual ChannelsService {
  public:
    ~LoadingHost() override = default;

    // The machine.
    virtual bool AcquireSingleInstance() = 0;
    virtual int PixelsPerInch() = 0;
    virtual int SoundDeviceCount() = 0;
    virtual bool RequestDisplayMode(int width, int height, int bitsPerPixel) = 0;
    // Prepares the screen fade for a Resolution; false when it cannot be made.
    virtual bool PrepareFade(int resolution) = 0;
    // A message box with an OK button; returns when it is closed.
    virtual void MessageBox(const QString& text) = 0;
    // Ends the program at once.
    virtual void EndProgram() = 0;

    // The timer window's loading and reseeding timers.
    virtual GameTimer& LoadingTimer() = 0;
    virtual GameTimer& RandomizeTimer() = 0;
    // The stage's own new-stage set-up.
    virtual void SetUpNewStage() = 0;

  protected:
    LoadingHost() = default;
    LoadingHost(const LoadingHost&) = default;
    LoadingHost& operator=(const LoadingHost&) = default;
};

// The machine's part of the host for a real stage program; the program adds its timer window and set-up.
class MachineLoadingHost : public LoadingHost {
  public:
    explicit MachineLoadingHost(const QString& programFile);

    bool AcquireSingleInstance() override;
    int PixelsPerInch() override;
    int SoundDeviceCount() override;
    bool RequestDisplayMode(int width, int height, int bitsPerPixel) override;
    bool PrepareFade(int resolution) override;
    void MessageBox(const QString& text) override;
    void EndProgram() override;

    [[nodiscard]] const DisplayMode& Display() const { return display_; }

  private:
    SingleInstance instance_;
    DisplayMode display_;
};

class LoadingFrm : public GameWindow {
    Q_OBJECT
  public:
    LoadingFrm(GameState& state, LoadingHost& host, std::filesystem::path programFile,
               QWidget* parent = nullptr);

    // The start-up. False when the program ends instead (the host has been told to end it).
    bool Form_Load();
    // Widens the loading bar's fill (a step of the picture host's loading).
    void WidenLoadingBar(int pixels);
    // Unloads the window at the end of the stage's set-up. The stage-unlock gate runs first: false when the
    // program ends there.
    bool Unload();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Form_Activate();
    void PlaceLoadingBar();
    void LoadingTimer_Timer();
    bool End(const QString& message);

    GameState& state_;
    LoadingHost& host_;
    std::filesystem::path programFile_;
    WindowControls controls_;
};

} // namespace thornmere
