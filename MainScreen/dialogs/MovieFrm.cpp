#include "dialogs/MovieFrm.h"

#include "FormScaling.h"
#include "GameCursor.h"
#include "VarnControls.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "dialogs/ClipOrder.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <functional>

namespace thornmere {

namespace {

constexpr ControlRow Rows[] = {
    {.name = "MovieLbl",
     .kind = ControlKind::VarnLabel,
     .left = 240,
     .top = 180,
     .width = 3672,
     .height = 360},
    {.name = "MsgLbl",
     .kind = ControlKind::VarnLabel,
     .left = 240,
     .top = 3180,
     .width = 3672,
     .height = 840},
};

constexpr QSizeF kDesign{4152, 4164};
// `WeatherAnim`, the clip's place between the two labels, in twips.
constexpr QRectF kClipTwips(456, 660, 3240, 2400);

// The clip's pictures scaled into the control; a click on it moves the window on.
class ClipView : public QWidget {
  public:
    ClipView(QWidget* parent, std::function<void()> clicked)
        : QWidget(parent), clicked_(std::move(clicked)) {}
    void ShowClipsOf(ClipPlayer& player) {
        player.SetVideoOutput(this, [this](const QImage& frame) {
            frame_ = frame;
            update();
        });
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        if (frame_.isNull())
            painter.fillRect(rect(), Qt::black);
        else
            painter.drawImage(rect(), frame_);
    }
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        clicked_();
    }

  private:
    std::function<void()> clicked_;
    QImage frame_;
};

} // namespace

MovieFrm::MovieFrm(GameState& state, QWidget* parent) : GameWindow(parent), state_(state) {
    setObjectName("MovieFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetPlacement(WindowPlacement::CentredOnGameScreen);
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    Surface().SetBackColor(Qt::black);
    auto* view = new ClipView(this, [this] { MoveOn(); });
    view->setObjectName("WeatherAnim");
    SetControlKind(*view, ControlKind::MediaPlayer);
    // Placed as the window's own controls are, at the form's density and then grown with it: at 96 pixels per
    // inch the clip stays between the title and the message, as at 120.
    const double scale = state_.ScaleForms.isTrue() ? 1.25 : 1.0;
    const auto pixels = [this, scale](double twips) {
        return DesignToPixels(twips, DesignUnit::Twips, FormPixelsPerInch(state_)) * scale;
    };
    PlaceControl(*view, QRectF(pixels(kClipTwips.left()), pixels(kClipTwips.top()),
                               pixels(kClipTwips.width()), pixels(kClipTwips.height())));
    view->ShowClipsOf(clip_);
    connect(&clip_, &ClipPlayer::Finished, this, &MovieFrm::MoveOn);
    GameCursor::Program().SetShape(GameCursor::Shape::Busy);
    connect(this, &GameWindow::Activated, this, &MovieFrm::Form_Activate);
}

bool MovieFrm::PlayEventMovie() {
    const std::optional<EventClip> clip = TakeNextClip(state_.PendingMovie);
    if (!clip) return false;
    clip_.Play(QFile::decodeName(state_.AppPath.Path(clip->File).c_str()));
    ShowEntry(state_, controls_, "MovieLbl", clip->Title.Kind, clip->Title.Entry);
    ShowEntry(state_, controls_, "MsgLbl", clip->Message.Kind, clip->Message.Entry);
    update();
    return true;
}

void MovieFrm::Form_Activate() {
    if (activated_) return;
    activated_ = true;
    // A window with nothing to play closes, from the event loop that shows it.
    if (!state_.GameOptions.AnimatedClips.isTrue() || !PlayEventMovie())
        QTimer::singleShot(0, this, [this] { done(0); });
}

// The next pending clip, or the window closes: a flag holding no clip's value never keeps it open.
void MovieFrm::MoveOn() {
    if (closing_) return;
    if (ClipPending(state_.PendingMovie) && PlayEventMovie()) return;
    done(0);
}

void MovieFrm::done(int result) {
    closing_ = true;
    clip_.Stop();
    GameCursor::Program().SetShape(GameCursor::Shape::Normal);
    GameWindow::done(result);
}

void MovieFrm::mousePressEvent(QMouseEvent* event) {
    event->accept();
    MoveOn();
}

void MovieFrm::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) MoveOn();
}

} // namespace thornmere
