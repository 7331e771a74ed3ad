#pragma once
// Picture strips: the picture clip (a picture cut into rows and columns of equal cells, numbered from 0 along
// the rows) and the sprite control, which shows one picture or plays cells of a strip at a steady pace.
// Magenta is transparent in a sprite.

#include "GameTimer.h"

#include <QImage>
#include <QWidget>

namespace thornmere {

class PictureClip {
  public:
    PictureClip() = default;
    PictureClip(QImage picture, int rows, int columns);

    void SetPicture(const QImage& picture);
    [[nodiscard]] const QImage& Picture() const { return picture_; }
    // Counts below 1 count as 1.
    void SetCells(int rows, int columns);

    [[nodiscard]] int CellCount() const { return rows_ * columns_; }
    [[nodiscard]] QSize CellSize() const;
    // Cell n, or an empty picture when the clip has no picture or no such cell.
    [[nodiscard]] QImage Cell(int index) const;

  private:
    QImage picture_;
    int rows_ = 1;
    int columns_ = 1;
};

class SpriteControl : public QWidget {
    Q_OBJECT
  public:
    explicit SpriteControl(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    [[nodiscard]] const QImage& Picture() const { return picture_; }

    // Plays the given cells of a clip in a loop, one every interval milliseconds; no cells stops.
    void Play(const PictureClip& clip, std::vector<int> cells, int interval);
    void Stop();
    [[nodiscard]] bool Playing() const { return timer_.Enabled(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Advance();

    QImage picture_;
    PictureClip clip_;
    std::vector<int> cells_;
    size_t next_ = 0;
    GameTimer timer_;
};

} // namespace thornmere
