#pragma once
// The game's message box: a title strip, an icon, a framed message and an OK button. It runs no code of its
// own when it opens: whoever shows it writes the message into ErrorLabel first, shows it modal, and has
// control back once OK is pressed. Make a new box for each message; nothing of an earlier showing carries
// over.
//
//     ErrorFrm box(this);
//     ShowOtherText(box.ErrorLabel(), 25);
//     box.ShowModal();

#include "ControlRows.h"
#include "GameWindow.h"

namespace thornmere {

class VarnLabel;

class ErrorFrm : public GameWindow {
    Q_OBJECT
  public:
    explicit ErrorFrm(QWidget* parent = nullptr);

    [[nodiscard]] VarnLabel& ErrorLabel() const;

  private:
    void Command1_Click();

    WindowControls controls_;
};

} // namespace thornmere
