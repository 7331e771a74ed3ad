#pragma once
// The look of the programs' own pictures: one palette and a few drawing pieces (gilt-framed wooden plates,
// arrows, glows) that every program's art is drawn with, so that the launcher, the display settings editor
// and the stage programs look like one game. The pictures are drawn by code at their real size, once, and
// kept: see StoredArt for the cache.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QSize>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace thornmere::art {

// The palette.
inline const QColor Gilt{196, 156, 72};
inline const QColor GiltLight{246, 214, 128};
inline const QColor WoodLight{92, 64, 40};
inline const QColor WoodDark{26, 18, 12};
inline const QColor Parchment{226, 208, 166};
inline const QColor Blood{150, 34, 26};
inline const QColor ArrowRed{214, 30, 24};
inline const QColor Ink{30, 20, 12};
inline const QColor Steel{186, 190, 198};
inline const QColor Leaf{78, 128, 44};
inline const QColor Earth{112, 78, 44};
inline const QColor Straw{222, 184, 84};
inline const QColor Water{58, 108, 168};
inline const QColor Stone{128, 120, 110};
inline const QColor Roof{150, 58, 36};
inline const QColor Wall{206, 186, 150};
inline const QColor Soot{40, 36, 34};
inline const QColor Flame{250, 170, 40};
inline const QColor FlameCore{255, 236, 150};

// The pen of the drawings' outlines: round at its ends and corners.
QPen Outline(const QColor& colour, double width = 1.5);

// What a picture shows where nothing is drawn.
enum class Backdrop {
    Clear,    // transparent: pictures of image controls and map images
    Key,      // the key colour magenta: pictures copied or shaped with the key colour left out
    KeyBlack, // black as the key colour: the launcher's animation strips
    Wood,     // opaque dark wood
};

// An empty picture of the size with its backdrop.
QImage Canvas(QSize size, Backdrop backdrop);

// Draws a picture: a canvas of the size, a painter with antialiasing over it, then draw(painter, size).
QImage Drawn(QSize size, Backdrop backdrop, const std::function<void(QPainter&, QSizeF)>& draw);

// A strip of count cells side by side, each drawn by draw(painter, cell rectangle, index).
QImage Strip(QSize cell, int count, Backdrop backdrop,
             const std::function<void(QPainter&, const QRectF&, int)>& draw);

// A wooden plate in a gilt frame, the face of the game's picture buttons; lit is its highlighted look.
void Plate(QPainter& painter, const QRectF& area, bool lit);

enum class Pointing { Left, Right, Up, Down };

// A solid arrow filling the box, pointing the given way, with a dark edge.
void Arrow(QPainter& painter, const QRectF& box, Pointing pointing, const QColor& fill);

// A swallow-tailed banner filling the area, hanging from its top edge.
void Banner(QPainter& painter, const QRectF& area, const QColor& cloth);

// A soft radial glow of the colour, strongest in the middle of the area.
void Glow(QPainter& painter, const QRectF& area, const QColor& colour);

// A still flame filling the area, its point at the top, its bright core low inside.
void StillFlame(QPainter& painter, const QRectF& area);

// The two faces (at rest, held down) of an animated push button whose window stores no picture for it, side
// by side: a small gilt-framed plate with the sign its name says (OK a tick, No and Cancel a cross, Up and
// Down, Next and Back arrows; any other a plain plate).
QImage ButtonFaces(std::string_view controlName, QSize size);

// A picture the program keeps by name: drawn once by draw on first use, the same picture every time after.
// Any thread may ask; a picture another thread is drawing is waited for.
QImage Cached(std::string_view key, const std::function<QImage()>& draw);

// Draws pictures ahead of their first use, on a thread of their own, while the program waits for something
// else (the stage programs' loading timer): each drawing asks for its pictures through Cached, so that a
// window asking for one later takes it drawn, or waits for its drawing to end. The drawings draw on images
// only, never on a window.
void DrawAhead(std::vector<std::function<void()>> drawings);

// Waits for the drawings started ahead: before the program's pictures are let go at its end.
void WaitForDrawingsAhead();

// A row of a program's table of its own pictures.
struct StoredPicture {
    std::string_view Name;
    int Width = 0;
    int Height = 0;
    Backdrop Back = Backdrop::Clear; // what shows where nothing is drawn (Key: magenta)
    std::string_view UsedBy;         // where the picture shows
};

// A row of a program's table with the code that draws its picture.
struct PictureRow {
    StoredPicture picture;
    void (*draw)(QPainter&, QSizeF) = nullptr;
};

// The pictures of a table's rows, in its order.
std::vector<StoredPicture> PicturesOf(std::span<const PictureRow> rows);

// The picture of the row named name, drawn once and kept under cacheKey + name; a null image when no row has
// the name. Given a size, it is drawn at that size (a control's, at the screen's density) instead of its own.
QImage DrawnRow(std::span<const PictureRow> rows, std::string_view name, std::string_view cacheKey,
                QSize size = {});

} // namespace thornmere::art
