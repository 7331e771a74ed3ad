#pragma once
// A dialog's media-player control: the pictures of a ClipPlayer's clip, scaled into the control; black until
// the first picture comes.
//
//     auto* anim = new ClipView(dialog);   // objectName `WeatherAnim`, `WeaponAnim` ...
//     player.SetVideoOutput(anim->Sink());

#include <QImage>
#include <QVideoSink>
#include <QWidget>

namespace thornmere {

class ClipView : public QWidget {
    Q_OBJECT
  public:
    explicit ClipView(QWidget* parent);
    [[nodiscard]] QVideoSink* Sink() { return &sink_; }
    // Forgets the last picture (black again).
    void ClearPicture();
    // Whether a picture came since the last clearing.
    [[nodiscard]] bool HasPicture() const { return !frame_.isNull(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QVideoSink sink_;
    QImage frame_;
};

} // namespace thornmere
