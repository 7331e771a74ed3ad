#pragma once
// A dialog's media-player control: the pictures of a ClipPlayer's clip, scaled into the control; black until
// the first picture comes.
//
//     auto* anim = new ClipView(dialog);   // objectName `WeatherAnim`, `WeaponAnim` ...
//     anim->ShowClipsOf(player);

#include <QImage>
#include <QWidget>

namespace thornmere {

class ClipPlayer;

class ClipView : public QWidget {
    Q_OBJECT
  public:
    explicit ClipView(QWidget* parent);
    // The player's pictures go here from now on.
    void ShowClipsOf(ClipPlayer& player);
    // Forgets the last picture (black again).
    void ClearPicture();
    // Whether a picture came since the last clearing.
    [[nodiscard]] bool HasPicture() const { return !frame_.isNull(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage frame_;
};

} // namespace thornmere
