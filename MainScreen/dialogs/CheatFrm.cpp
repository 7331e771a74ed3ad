#include "dialogs/CheatFrm.h"

#include "PictureControls.h"
#include "VarnControls.h"
#include "core/DialogParts.h"
#include "core/GameState.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace thornmere {

namespace {

constexpr ControlRow Rows[] = {
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 0, .top = 0, .width = 6012, .height = 348},
    {.name = "FileNameTxt",
     .kind = ControlKind::VarnTextBox,
     .left = 48,
     .top = 48,
     .width = 5784,
     .height = 288},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .left = 6072,
     .top = 48,
     .width = 240,
     .height = 288,
     .caption = "X"},
};

constexpr QSizeF kDesign{6360, 360};
constexpr double kSlideTwips = 200;
constexpr int kSlideInterval = 10; // ms a step; the glide takes about a third of a second
constexpr int kSlidePixelsPerStep = 1;

} // namespace

CheatFrm::CheatFrm(const GameState& state, QWidget* parent) : GameWindow(parent) {
    setObjectName("CheatFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetPlacement(WindowPlacement::CentredOnGameScreen);
    controls_ = BuildDialog(*this, Rows, state, kDesign);
    Surface().SetBackColor(Qt::black);
    controls_.Get<ShapeControl>("Shape1")->SetBorder(QColor(255, 255, 0), 1);
    auto* close = qobject_cast<QLabel*>(controls_.Find("Label1"));
    QFont font = close->font();
    font.setBold(true);
    close->setFont(font);
    close->setStyleSheet(QStringLiteral("color: white;"));
    // The glide's start: its distance in pixels at the window's density.
    slideDistance_ = static_cast<int>(std::lround(DesignToPixels(
        kSlideTwips, DesignUnit::Twips, state.ScaleForms.isTrue() ? 96 : DesignPixelsPerInch)));
    slide_.setInterval(kSlideInterval);
    connect(&slide_, &QTimer::timeout, this, &CheatFrm::SlideStep);
    connect(this, &GameWindow::Activated, this, &CheatFrm::Form_Activate);
}

QString CheatFrm::Text() const {
    return controls_.Get<VarnTextBox>("FileNameTxt")->Text();
}

void CheatFrm::Form_Activate() {
    controls_.Get<VarnTextBox>("FileNameTxt")->Clear();
    controls_.Find("FileNameTxt")->setFocus();
    if (activated_) return;
    activated_ = true;
    // From 200 twips above the centred place, down into it, one pixel a tick. The timer belongs to the box,
    // so a box closed mid-glide takes its glide with it.
    targetTop_ = y();
    move(x(), targetTop_ - slideDistance_);
    slide_.start();
}

void CheatFrm::SlideStep() {
    const int top = std::min(y() + kSlidePixelsPerStep, targetTop_);
    move(x(), top);
    if (top >= targetTop_) slide_.stop();
}

void CheatFrm::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (childAt(event->position().toPoint()) == controls_.Find("Label1")) reject();
}

} // namespace thornmere
