/*
 * Cuts cells out of a picture strip and plays a chosen list of them in a widget. Play keeps its
 * own clip and cell list, shows the first cell itself and leaves the rest to the timer, whose
 * ticks call Advance. Each step goes through SetPicture, so a picture set from outside during play
 * lasts until the next tick.
 */
#include "PictureClip.h"

#include "Blitting.h"
#include "ControlKind.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace thornmere {

PictureClip::PictureClip(QImage picture, int rows, int columns) : picture_(std::move(picture)) {
    SetCells(rows, columns);
}

void PictureClip::SetPicture(const QImage& picture) {
    picture_ = picture;
}

void PictureClip::SetCells(int rows, int columns) {
    rows_ = std::max(rows, 1);
    columns_ = std::max(columns, 1);
}

QSize PictureClip::CellSize() const {
    // Whole-number division: a picture 100 wide in 3 columns gives cells 33 wide, and the last
    // pixel column belongs to no cell.
    return {picture_.width() / columns_, picture_.height() / rows_};
}

QImage PictureClip::Cell(int index) const {
    const QSize size = CellSize();
    if (picture_.isNull() || index < 0 || index >= CellCount() || size.isEmpty()) return {};
    // With 4 columns, cell 5 is column 1 of row 1.
    return picture_.copy(index % columns_ * size.width(), index / columns_ * size.height(), size.width(),
                         size.height());
}

SpriteControl::SpriteControl(QWidget* parent) : QWidget(parent) {
    SetControlKind(*this, ControlKind::Sprite);
    connect(&timer_, &GameTimer::Tick, this, &SpriteControl::Advance);
}

void SpriteControl::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void SpriteControl::Play(const PictureClip& clip, std::vector<int> cells, int interval) {
    clip_ = clip;
    cells_ = std::move(cells);
    next_ = 0;
    // Enabling a running timer or repeating its interval restarts nothing, so it is switched off
    // first to give the first cell its full time. With no cells the last picture stays in view.
    timer_.SetEnabled(false);
    if (cells_.empty()) return;
    Advance();
    timer_.SetInterval(interval);
    timer_.SetEnabled(true);
}

void SpriteControl::Stop() {
    timer_.SetEnabled(false);
}

void SpriteControl::Advance() {
    if (cells_.empty()) return;
    SetPicture(clip_.Cell(cells_[next_]));
    // Wraps to the start: three cells play as 0, 1, 2, 0.
    next_ = (next_ + 1) % cells_.size();
}

void SpriteControl::paintEvent(QPaintEvent* /*event*/) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, WithKeyTransparent(picture_, KeyMagenta));
}

} // namespace thornmere
