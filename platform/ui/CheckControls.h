#pragma once
// Check boxes and option buttons whose click runs whenever their value changes, whether the player clicked or
// the program set the value; setting the value it already has runs nothing. Dialogs set their boxes from the
// game state and rely on the click handling that follows.

#include <QCheckBox>
#include <QRadioButton>

namespace thornmere {

class GameCheckBox : public QCheckBox {
    Q_OBJECT
  public:
    explicit GameCheckBox(QWidget* parent = nullptr);

    [[nodiscard]] bool Value() const { return isChecked(); }
    void SetValue(bool checked) { setChecked(checked); }

  signals:
    void Click();
};

// Only the button that becomes selected reports the click, not the one that loses the selection.
class GameOptionButton : public QRadioButton {
    Q_OBJECT
  public:
    explicit GameOptionButton(QWidget* parent = nullptr);

    [[nodiscard]] bool Value() const { return isChecked(); }
    void SetValue(bool selected) { setChecked(selected); }

  signals:
    void Click();
};

} // namespace thornmere
