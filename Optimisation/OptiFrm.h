#pragma once
// The display settings window: shows the settings record of the game folder, lets the player change it, and
// writes it when the player applies. Its rules live in OptiRules; this window shows their state and passes
// the player's clicks on.

#include "ControlRows.h"
#include "DisplaySettings.h"
#include "GameFolder.h"
#include "GameWindow.h"
#include "OptiRules.h"
#include "ProcessorInfo.h"
#include "TextTable.h"

#include <functional>

namespace thornmere {

class VarnText;

class OptiFrm : public GameWindow {
    Q_OBJECT
  public:
    // Ends the program with an error message; the program's own version does not return.
    using EndWithError = std::function<void(const QString& message)>;

    // Start-up on the game folder, with the processor as measured. A settings file that exists but cannot be
    // read ends the program through endWithError.
    OptiFrm(GameFolder appPath, const ProcessorInfo& processor, EndWithError endWithError,
            QWidget* parent = nullptr);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load(const ProcessorInfo& processor);
    void LoadTitlePicture();
    void SetLabelFaces();
    void Form_Resize();
    void Form_MouseMove();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command_MouseMove(const char* caption);
    void ControlClicked(const std::function<void(OptiControls&)>& change);

    void ShowControls();
    void ShowOtherText(VarnText& label, int entry) const;
    void ShowMessage(int entry);

    GameFolder appPath_;
    EndWithError endWithError_;
    DisplaySettings working_;
    OptiControls controls_;
    TextTable otherText_;
    WindowControls widgets_;
    QString titleFile_; // the title's picture until it is decoded
};

} // namespace thornmere
