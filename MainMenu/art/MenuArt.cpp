/*
 * Paints the menu's pictures with QPainter instead of reading them from files. Each row of kRows
 * joins a name, a size and a backdrop to a drawing function, and MenuArt looks a picture up there
 * by name. Animations and button states are strips of equal cells, so the code that cuts a strip
 * must use the same cell sizes and order as the function that paints it. The drawing functions
 * share no state but the painter, which the frame painters save and restore.
 */
#include "art/MenuArt.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <string>
#include <vector>

namespace thornmere::lobby {

namespace {

using namespace art;

// The columns of the item strip. The item pictures are cut from columns 0 to 5, so a smaller
// number would leave some of them empty.
constexpr int kItems = 6;

QPen Line(const QColor& colour, double width = 1.0) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// The knight raises his sword in salute over the frames, his cloak stirring.
void KnightFrame(QPainter& p, const QRectF& cell, int frame) {
    // The shifts and turns below add up in the painter. The restore at the end undoes them, so the
    // next cell is again placed from the strip's own origin.
    p.save();
    p.translate(cell.topLeft());
    // Divided by one less than the number of frames so that the last frame reaches exactly 1: with
    // 18 frames, frame 17 gives 17 / 17.
    const double raise = static_cast<double>(frame) / (kKnightFrames - 1); // 0 lowered .. 1 raised
    // Cloak.
    const double stir = std::sin(frame * 0.7) * 3;
    QPainterPath cloak;
    cloak.moveTo(44, 40);
    cloak.lineTo(73, 40);
    cloak.quadTo(80 + stir, 80, 78 + stir, 108);
    cloak.lineTo(39 - stir, 108);
    cloak.quadTo(37 - stir, 80, 44, 40);
    p.setPen(Line(Ink));
    p.setBrush(Blood);
    p.drawPath(cloak);
    // Legs, body, helm.
    p.setBrush(Steel.darker(120));
    p.drawRect(QRectF(48, 82, 8, 28));
    p.drawRect(QRectF(61, 82, 8, 28));
    p.setBrush(Steel);
    p.drawRoundedRect(QRectF(45, 40, 27, 44), 6, 6);
    p.drawRoundedRect(QRectF(49, 16, 19, 24), 6, 6);
    p.setPen(Line(Ink, 2));
    p.drawLine(QPointF(52, 27), QPointF(65, 27));
    p.setPen(Line(Ink));
    p.setBrush(Gilt);
    p.drawRect(QRectF(45, 62, 27, 4));
    // Shield on his left arm.
    QPainterPath shield;
    shield.moveTo(30, 48);
    shield.lineTo(50, 48);
    shield.lineTo(50, 66);
    shield.quadTo(48, 80, 40, 86);
    shield.quadTo(32, 80, 30, 66);
    shield.closeSubpath();
    p.setBrush(Blood.darker(110));
    p.drawPath(shield);
    p.setPen(Line(Gilt, 3));
    p.drawLine(QPointF(40, 52), QPointF(40, 80));
    p.drawLine(QPointF(33, 62), QPointF(47, 62));
    // Sword arm: from pointing down-forward to raised high.
    p.translate(72, 46);
    // Turns about the shoulder, because the origin was moved to (72, 46) first. In the other order
    // the arm would swing around the corner of the cell.
    p.rotate(150 - 170 * raise);
    p.setPen(Line(Ink));
    p.setBrush(Steel);
    p.drawRoundedRect(QRectF(-3, 0, 6, 20), 3, 3);
    // Moves along the arm, in the turned system, so the guard and blade follow it without any
    // trigonometry of their own. The guard begins at 22 - 2 = 20, just where the arm ends.
    p.translate(0, 22);
    p.setBrush(Gilt);
    p.drawRect(QRectF(-7, -2, 14, 4));
    p.setBrush(Steel.lighter(115));
    p.drawPolygon(
        QPolygonF({QPointF(-2.5, 2), QPointF(2.5, 2), QPointF(2.5, 38), QPointF(0, 44), QPointF(-2.5, 38)}));
    p.restore();
}

void Knight(QPainter& p, QSizeF) {
    for (int frame = 0; frame < kKnightFrames; ++frame) {
        const QRectF cell(frame * kKnightSize, 0, kKnightSize, kKnightSize);
        p.save();
        // Keeps a stroke that crosses the cell's edge out of the neighbouring frame, where it
        // would flash up as a stray mark. The clip is given in strip coordinates, so it is set
        // before KnightFrame moves the origin.
        p.setClipRect(cell);
        KnightFrame(p, cell, frame);
        p.restore();
    }
}

// A wall torch whose flame flickers; the second torch burns out of step with the first.
void TorchFrame(QPainter& p, const QRectF& cell, int frame, double offset) {
    p.save();
    p.translate(cell.topLeft());
    p.setPen(Line(Ink));
    p.setBrush(Stone.darker(130));
    p.drawRect(QRectF(31, 84, 16, 8));
    p.setBrush(WoodLight);
    p.drawPolygon(QPolygonF({QPointF(34, 112), QPointF(44, 112), QPointF(47, 60), QPointF(31, 60)}));
    p.setBrush(Soot);
    p.drawRect(QRectF(30, 56, 18, 6));
    // The frames share out one full circle, so the step from the last frame to the first is no
    // larger than the others and the loop shows no jump. The offset only shifts the starting
    // point.
    const double t = frame * 2 * M_PI / kTorchFrames + offset;
    const double sway = std::sin(t) * 4;
    // Between 34 and 46 pixels, changing twice as fast as the sway. Frame 0 with offset 0 has no
    // sway and height 40, which puts the outer flame's tip at (39, 18).
    const double height = 40 + std::sin(t * 2) * 6;
    Glow(p, QRectF(4, 8, 70, 70), QColor(255, 150, 40, 90));
    // From the largest to the smallest, since each flame is painted over the one before. At scale
    // 0.4 and height 40 the inner flame is 16 high and ends at y 42.
    for (const auto& [scale, colour] :
         {std::pair{1.0, QColor(220, 70, 20)}, std::pair{0.7, QColor(250, 150, 30)},
          std::pair{0.4, QColor(255, 236, 150)}}) {
        QPainterPath flame;
        flame.moveTo(39 - 10 * scale, 58);
        // The control points lie 14 out and the foot only 10, which gives the flame its belly.
        // Only the tip takes the sway; the foot stays on the torch head at y 58.
        flame.quadTo(39 - 14 * scale, 58 - height * scale * 0.5, 39 + sway * scale, 58 - height * scale);
        flame.quadTo(39 + 14 * scale, 58 - height * scale * 0.5, 39 + 10 * scale, 58);
        flame.closeSubpath();
        // An outline would draw dark lines between the three layers of the flame.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(flame);
    }
    p.restore();
}

// The torch number is a template argument so that both torches have the plain painter-and-size
// signature that the table's other functions have. Torch 1 starts at 0 and torch 2 at 2.1 radians,
// about a third of a circle later.
template <int Torch> void Torches(QPainter& p, QSizeF) {
    for (int frame = 0; frame < kTorchFrames; ++frame) {
        const QRectF cell(frame * kTorchWidth, 0, kTorchWidth, kTorchHeight);
        p.save();
        p.setClipRect(cell);
        TorchFrame(p, cell, frame, Torch == 1 ? 0.0 : 2.1);
        p.restore();
    }
}

// The items' highlight pictures in the upper row, the pressed ones below; the caption stands over them.
void MainItems(QPainter& p, QSizeF) {
    for (int column = 0; column < kItems; ++column) {
        for (int row = 0; row < 2; ++row) {
            const QRectF cell(column * kMainItemWidth, row * kMainItemHeight, kMainItemWidth,
                              kMainItemHeight);
            QLinearGradient bar(cell.topLeft(), cell.topRight());
            const QColor glow = row == 0 ? QColor(240, 196, 96) : QColor(150, 96, 40);
            QColor faint = glow;
            // The same colour at alpha 0, so the bar fades into the wood at both ends. The wood
            // must therefore be filled first.
            faint.setAlpha(0);
            bar.setColorAt(0, faint);
            bar.setColorAt(0.5, glow);
            bar.setColorAt(1, faint);
            p.fillRect(cell, WoodDark);
            p.fillRect(cell.adjusted(0, 2, 0, -2), bar);
            p.setPen(Line(row == 0 ? GiltLight : Gilt.darker(150)));
            // The bottom of a QRectF is already the first pixel line of the cell below, so the
            // line is drawn one pixel higher to stay in its own picture.
            p.drawLine(cell.bottomLeft() + QPointF(20, -1), cell.bottomRight() + QPointF(-20, -1));
        }
    }
}

// Paints both panels in the size given by their table row; second means darker wood and no shield
// at the top.
void Panel(QPainter& p, QSizeF s, bool second) {
    const QRectF area(QPointF(0, 0), s);
    QLinearGradient wood(0, 0, 0, s.height());
    wood.setColorAt(0, WoodLight.darker(second ? 140 : 120));
    wood.setColorAt(1, WoodDark);
    p.fillRect(area, wood);
    p.setPen(Line(Gilt, 2));
    p.setBrush(Qt::NoBrush);
    // The right and bottom edges go in one pixel further, because an outline runs at x + width. At
    // a width of 404 the lines stand at 2 and 401, each 2 from the picture's outermost pixel.
    p.drawRect(area.adjusted(2, 2, -3, -3));
    p.setPen(Line(Gilt.darker(140)));
    p.drawRect(area.adjusted(7, 7, -8, -8));
    // Corner studs.
    p.setBrush(Gilt);
    // The studs are centred on the corners of the inner frame; at a width of 404 that is x 7 and x
    // 396.
    for (const QPointF corner : {QPointF(7, 7), QPointF(s.width() - 8, 7), QPointF(7, s.height() - 8),
                                 QPointF(s.width() - 8, s.height() - 8)})
        p.drawEllipse(corner, 3.5, 3.5);
    if (!second) {
        // The chapter panel carries a shield at its top.
        p.setBrush(Blood.darker(120));
        // Qt counts these angles in sixteenths of a degree, anticlockwise from the right. Starting
        // at 180 and going on for 180 gives the lower half of the ellipse, so the shield hangs
        // from y 14 to y 28.
        p.drawChord(QRectF(s.width() / 2 - 16, 0, 32, 28), 180 * 16, 180 * 16);
    }
}

void FirstPanel(QPainter& p, QSizeF s) {
    Panel(p, s, false);
}

void SecondPanel(QPainter& p, QSizeF s) {
    Panel(p, s, true);
}

void Selector(QPainter& p, QSizeF s) {
    const QRectF area(QPointF(0, 0), s);
    QLinearGradient bar(area.topLeft(), area.topRight());
    bar.setColorAt(0, QColor(120, 80, 30));
    bar.setColorAt(0.5, QColor(200, 150, 60));
    bar.setColorAt(1, QColor(120, 80, 30));
    p.fillRect(area, bar);
    p.setPen(Line(GiltLight));
    p.drawRect(area.adjusted(0, 0, -1, -1));
}

void BackButton(QPainter& p, QSizeF s) {
    Plate(p, QRectF(QPointF(0, 0), s), false);
    Arrow(p, QRectF(6, 7, s.width() - 12, s.height() - 14), Pointing::Left, GiltLight);
}

void Volume(QPainter& p, QSizeF s) {
    QLinearGradient bar(0, 0, s.width(), 0);
    bar.setColorAt(0, Gilt.darker(160));
    bar.setColorAt(1, GiltLight);
    p.fillRect(QRectF(QPointF(0, 0), s), bar);
    p.setPen(Line(WoodDark));
    // Starts at 30 and stops short of the width, so neither end gets a line: a bar of 300 has nine
    // lines and ten fields.
    for (double x = 30; x < s.width(); x += 30) p.drawLine(QPointF(x, 0), QPointF(x, s.height()));
}

// Two cells: at rest and pressed.
template <bool Yes> void AnswerButton(QPainter& p, QSizeF s) {
    // The size covers both states, so one button is half the width: 48 of the table's 96.
    const double cell = s.width() / 2;
    for (int pressed = 0; pressed < 2; ++pressed) {
        const QRectF area(pressed * cell, 0, cell, s.height());
        Plate(p, area, pressed == 1);
        // The pressed mark sits one pixel lower and further right. In a 96 x 30 picture the
        // centres are (24, 15) and (73, 16).
        const QPointF c = area.center() + QPointF(pressed, pressed);
        p.setPen(Line(Yes ? QColor(120, 200, 90) : ArrowRed, 3.5));
        if (Yes) {
            p.drawPolyline(QPolygonF({c + QPointF(-8, 0), c + QPointF(-2, 6), c + QPointF(9, -7)}));
        } else {
            p.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
            p.drawLine(c + QPointF(7, -7), c + QPointF(-7, 7));
        }
    }
}

void Crest(QPainter& p, QSizeF s) {
    QPainterPath shield;
    const double w = s.width();
    // Only the horizontal points follow the given size. The heights are fixed for a picture 150
    // high, with the tip at y 142, so another height in the table wouldn't stretch the shield.
    shield.moveTo(8, 10);
    shield.lineTo(w - 8, 10);
    shield.lineTo(w - 8, 80);
    shield.quadTo(w - 12, 120, w / 2, 142);
    shield.quadTo(12, 120, 8, 80);
    shield.closeSubpath();
    p.setPen(Line(Gilt, 3));
    p.setBrush(Blood.darker(115));
    p.drawPath(shield);
    p.setPen(Line(Gilt, 7));
    p.drawLine(QPointF(w / 2, 22), QPointF(w / 2, 126));
    p.drawLine(QPointF(20, 58), QPointF(w - 20, 58));
}

void FieldIcon(QPainter& p, QSizeF s) {
    p.setPen(Line(Ink));
    p.setBrush(Leaf);
    p.drawRoundedRect(QRectF(2, 10, s.width() - 4, s.height() - 12), 4, 4);
    p.setPen(Line(Leaf.lighter(140)));
    // At a width of 36 this gives five blades, at x 7, 13, 19, 25 and 31, each leaning two pixels
    // to the right.
    for (double x = 7; x < s.width() - 4; x += 6) p.drawLine(QPointF(x, s.height() - 5), QPointF(x + 2, 16));
    p.setPen(Line(WoodLight, 1.5));
    p.drawLine(QPointF(s.width() / 2, 2), QPointF(s.width() / 2, 22));
    Banner(p, QRectF(s.width() / 2, 2, 10, 8), Blood);
}

void VillageIcon(QPainter& p, QSizeF s) {
    p.setPen(Line(Ink));
    for (const QRectF& house : {QRectF(3, 18, 14, 14), QRectF(18, 12, 15, 20)}) {
        p.setBrush(Wall);
        // The wall begins at 40 percent of the house's height and the roof ends at 42, so they
        // overlap and no gap shows. For the house 14 high that is y 23.6 and y 23.88.
        p.drawRect(house.adjusted(0, house.height() * 0.4, 0, 0));
        p.setBrush(Roof);
        p.drawPolygon(QPolygonF({QPointF(house.left() - 1, house.top() + house.height() * 0.42),
                                 QPointF(house.center().x(), house.top()),
                                 QPointF(house.right() + 1, house.top() + house.height() * 0.42)}));
    }
    p.setBrush(Leaf);
    p.drawRect(QRectF(1, s.height() - 5, s.width() - 2, 4));
}

void CastleIcon(QPainter& p, QSizeF s) {
    p.setPen(Line(Ink));
    p.setBrush(Stone.lighter(120));
    p.drawRect(QRectF(4, 14, s.width() - 8, s.height() - 16));
    for (double x : {4.0, s.width() - 12}) p.drawRect(QRectF(x, 6, 8, s.height() - 8));
    // The battlements are 3 wide with gaps of 2. At a width of 36 the last stands at x 29 and ends
    // at 32, flush with the right tower.
    for (double x = 4; x < s.width() - 4; x += 5) p.drawRect(QRectF(x, 3, 3, 3));
    p.setBrush(WoodDark);
    // From 0 for 180 degrees is the upper half, the arch of the gate; the rectangle below fills
    // the part under it. At a height of 38 the arch spans y 24 to 31 and the rectangle goes on to
    // 36.
    p.drawChord(QRectF(s.width() / 2 - 5, s.height() - 14, 10, 14), 0, 180 * 16);
    p.drawRect(QRectF(s.width() / 2 - 5, s.height() - 7, 10, 5));
}

// A carved band around the list; the list shows through the middle.
void ListFrame(QPainter& p, QSizeF s) {
    const QRectF outer = QRectF(QPointF(0, 0), s);
    // Two nested outlines in one path: under QPainterPath's default odd-even rule the inner one is
    // a hole, which leaves a band 8 pixels wide. With winding fill the middle would be painted
    // over.
    QPainterPath band;
    band.addRoundedRect(outer, 6, 6);
    band.addRoundedRect(outer.adjusted(8, 8, -8, -8), 3, 3);
    p.setPen(Line(Gilt));
    p.setBrush(WoodLight);
    p.drawPath(band);
    p.setPen(Line(Gilt.darker(150)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(4, 4, -4, -4), 4, 4);
    p.setBrush(Gilt);
    for (const QPointF corner : {QPointF(4, 4), QPointF(s.width() - 4, 4), QPointF(4, s.height() - 4),
                                 QPointF(s.width() - 4, s.height() - 4)})
        p.drawEllipse(corner, 2.5, 2.5);
}

void ScrollFrame(QPainter& p, QSizeF s) {
    p.setPen(Line(Gilt, 2));
    p.setBrush(WoodDark);
    // Drawn one pixel in, because half of the 2-pixel pen lies outside the outline and would be
    // cut off at the picture's edge.
    p.drawRoundedRect(QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1), 4, 4);
    Arrow(p, QRectF(6, 4, s.width() - 12, 14), Pointing::Up, Gilt);
    Arrow(p, QRectF(6, s.height() - 18, s.width() - 12, 14), Pointing::Down, Gilt);
}

void BattleSprite(QPainter& p, QSizeF s) {
    p.save();
    p.translate(s.width() / 2, s.height() / 2);
    for (double angle : {-45.0, 45.0}) {
        // Each sword turns from the upright position. Without the save and restore the second turn
        // would add to the first, -45 + 45 = 0, and the swords wouldn't cross.
        p.save();
        p.rotate(angle);
        p.setPen(Line(Ink));
        p.setBrush(Steel);
        p.drawRect(QRectF(-1.5, -13, 3, 20));
        p.setBrush(Gilt);
        p.drawRect(QRectF(-5, 7, 10, 2.5));
        p.drawRect(QRectF(-1.5, 9.5, 3, 4));
        p.restore();
    }
    p.restore();
}

using MenuArtRow = PictureRow;

// The names are the lookup keys used by the rest of the menu, so renaming a row means changing its
// users too. The widths of strips are written as cell size times count and must agree with the
// loops of their drawing functions.
constexpr MenuArtRow kRows[] = {
    {{"Picture3", kKnightSize* kKnightFrames, kKnightSize, Backdrop::KeyBlack,
      "title: knight, 18 frames of 117x117"},
     &Knight},
    {{"Picture4", kTorchWidth* kTorchFrames, kTorchHeight, Backdrop::KeyBlack,
      "title: left torch, 13 frames"},
     &Torches<1>},
    {{"Picture5", kTorchWidth* kTorchFrames, kTorchHeight, Backdrop::KeyBlack,
      "title: right torch, 13 frames"},
     &Torches<2>},
    {{"MainItems", kMainItemWidth* kItems, kMainItemHeight * 2, Backdrop::Wood,
      "main items: highlight (upper row) and pressed (lower row)"},
     &MainItems},
    {{"NewGameFrm1", 404, 290, Backdrop::Wood, "panels: chapters and custom battle"}, &FirstPanel},
    {{"NewGameFrm2", 404, 290, Backdrop::Wood, "panels: stages, load, tutorials, options"}, &SecondPanel},
    {{"CommandSelectorImg", 200, 24, Backdrop::Wood, "panels: the chosen row"}, &Selector},
    {{"BackBtn", 32, 28, Backdrop::Clear, "panels: back"}, &BackButton},
    {{"VolumeCtrl", 300, 12, Backdrop::Wood, "options: volume bars"}, &Volume},
    {{"OkAniBtn", 96, 30, Backdrop::Clear, "yes buttons, at rest and pressed"}, &AnswerButton<true>},
    {{"Noanibtn", 96, 30, Backdrop::Clear, "no buttons, at rest and pressed"}, &AnswerButton<false>},
    {{"OptionsFrmImage5", 100, 150, Backdrop::Clear, "options: crest"}, &Crest},
    {{"Image11", 36, 38, Backdrop::Clear, "custom battle: open field"}, &FieldIcon},
    {{"Image12", 36, 38, Backdrop::Clear, "custom battle: village"}, &VillageIcon},
    {{"Image13", 36, 38, Backdrop::Clear, "custom battle: castle"}, &CastleIcon},
    {{"BattleListFrame", 212, 140, Backdrop::Clear, "custom battle: frame of the list"}, &ListFrame},
    {{"BattleScrollFrame", 31, 131, Backdrop::Wood, "custom battle: frame of the scroll bar"}, &ScrollFrame},
    {{"BattleSprite", 32, 29, Backdrop::Key, "custom battle: sprite"}, &BattleSprite},
};

} // namespace

// The table is built on the first call and kept until the program ends, because the returned span
// only points into it.
std::span<const StoredPicture> MenuArtTable() {
    static const std::vector<StoredPicture> table = PicturesOf(kRows);
    return table;
}

// LoadDesignPicture tests this result and puts a placeholder in the place of a null image.
QImage MenuArt(std::string_view name) {
    return DrawnRow(kRows, name, "menu:");
}

} // namespace thornmere::lobby
