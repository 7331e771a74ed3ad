/*
 * Paints the pictures with QPainter primitives, for the most part by scaling a fixed design box to
 * the requested size and then drawing with constant coordinates. Functions that take a size paint
 * from the origin, while those that take an area can be placed inside a larger picture:
 * CrossedSwords and Scales also serve BuildingButton, and EndTurnFrames places four hourglasses
 * side by side. Later shapes cover earlier ones, so the order of calls is part of each drawing.
 * The functions that scale save the painter and restore it at the end; FieldPlot and WorkSlot work
 * in unscaled units and leave their own pen and brush set.
 */
#include "art/HostArtPieces.h"

#include "ArtStyle.h"
#include "UnitArt.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace thornmere::artpieces {

namespace {

using namespace art;

} // namespace

// Designed in a 44x44 box with the origin at its centre, so the area may lie anywhere and have any
// size. An area that is not square distorts the swords.
void CrossedSwords(QPainter& p, const QRectF& area) {
    p.save();
    p.translate(area.center());
    p.scale(area.width() / 44.0, area.height() / 44.0);
    for (double angle : {-135.0, 135.0}) {
        // Each sword has its own save and restore; without them the second rotation would add to
        // the first.
        p.save();
        p.rotate(angle);
        // Shifting after the rotation moves along the sword's own axis: at 135 degrees, (0, -14)
        // lands at about (9.9, 9.9), at -135 at (-9.9, 9.9). The swords thus start from the two
        // lower corners. Shifted before rotating, both would start from one point.
        p.translate(0, -14);
        Blade(p, 30, 5, 14);
        p.restore();
    }
    p.restore();
}

// Uses the same centred 44x44 box as CrossedSwords, so either can be placed in the same area.
void Scales(QPainter& p, const QRectF& area) {
    p.save();
    p.translate(area.center());
    p.scale(area.width() / 44.0, area.height() / 44.0);
    p.setPen(Outline(GiltLight, 2));
    p.drawLine(QPointF(0, -18), QPointF(0, 16));
    p.drawLine(QPointF(-10, 18), QPointF(10, 18));
    p.drawLine(QPointF(-17, -12), QPointF(17, -12));
    p.setPen(Outline(Gilt, 1));
    for (double x : {-14.0, 14.0}) {
        p.drawLine(QPointF(x, -12), QPointF(x - 6, 4));
        p.drawLine(QPointF(x, -12), QPointF(x + 6, 4));
        p.setBrush(Gilt);
        // Qt counts chord angles in sixteenths of a degree, from three o'clock counterclockwise,
        // so this is the lower half of the ellipse. Its box runs from y = -2 to 10, which puts the
        // flat rim at y = 4, where the strings end.
        p.drawChord(QRectF(x - 8, -2, 16, 12), 180 * 16, 180 * 16);
    }
    // Coins on one pan.
    p.setBrush(GiltLight);
    // The coins come after the pans and rest above the left rim: the lower one reaches down to y =
    // 3, one unit above it.
    p.setPen(Outline(Ink, 0.8));
    p.drawEllipse(QPointF(-14, 1), 3, 2);
    p.drawEllipse(QPointF(-12, -1), 3, 2);
    p.restore();
}

// The origin is the area's top left corner here, not its centre, and the box is 26x26.
void ArmyActionGlyph(QPainter& p, const QRectF& area, ArmyAction action) {
    p.save();
    p.translate(area.topLeft());
    p.scale(area.width() / 26.0, area.height() / 26.0);
    // Disbanding shows a grey flag; the other two actions keep the red one.
    const QColor flag = action == ArmyAction::Disband ? Stone : Blood;
    // Sets its own pen and brush on each call, so it does not depend on what was drawn before. The
    // staff is centred on the given x and the cloth starts there, which places the staff's right
    // half under the cloth.
    auto smallBanner = [&p](QPointF at, const QColor& cloth) {
        p.setPen(Outline(Ink, 1));
        p.setBrush(WoodLight);
        p.drawRect(QRectF(at.x() - 0.8, at.y(), 1.6, 12));
        Banner(p, QRectF(at.x(), at.y(), 7, 8), cloth);
    };
    // The same two arrows tell the first two actions apart by direction: for combining they point
    // at each other, for splitting away from each other.
    switch (action) {
    case ArmyAction::Combine:
        smallBanner({3, 3}, flag);
        smallBanner({17, 3}, flag);
        Arrow(p, QRectF(2, 17, 10, 7), Pointing::Right, GiltLight);
        Arrow(p, QRectF(14, 17, 10, 7), Pointing::Left, GiltLight);
        break;
    case ArmyAction::Split:
        smallBanner({10, 3}, flag);
        Arrow(p, QRectF(1, 17, 10, 7), Pointing::Left, GiltLight);
        Arrow(p, QRectF(15, 17, 10, 7), Pointing::Right, GiltLight);
        break;
    case ArmyAction::Disband:
        smallBanner({10, 3}, flag);
        // The red cross is drawn after the banner so that it strikes through it.
        p.setPen(Outline(ArrowRed, 3));
        p.drawLine(QPointF(4, 6), QPointF(22, 24));
        p.drawLine(QPointF(22, 6), QPointF(4, 24));
        break;
    }
    p.restore();
}

// Draws the round ground first and the envoy's sign over it, in a 32x32 box measured from the top
// left.
void EnvoyIcon(QPainter& p, const QRectF& area, Envoy envoy) {
    p.save();
    p.translate(area.topLeft());
    p.scale(area.width() / 32.0, area.height() / 32.0);
    p.setPen(Outline(Gilt, 1.5));
    p.setBrush(WoodDark);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    // Thin outline shared by the cases below; a case that needs another pen must set it itself.
    p.setPen(Outline(Ink, 1));
    switch (envoy) {
    case Envoy::Ambassador:
        // A sealed letter.
        p.setBrush(Parchment);
        p.drawRect(QRectF(7, 10, 18, 13));
        // A polyline is not filled, so the flap shows as two lines on the letter. The seal follows
        // because it has to cover their meeting point at (16, 17).
        p.drawPolyline(QPolygonF({QPointF(7, 10), QPointF(16, 17), QPointF(25, 10)}));
        p.setBrush(Blood);
        p.drawEllipse(QPointF(16, 18), 3, 3);
        break;
    case Envoy::Envoy:
        // A messenger's banner on its staff.
        p.setBrush(WoodLight);
        p.drawRect(QRectF(10, 6, 2, 21));
        Banner(p, QRectF(12, 7, 12, 10), Water);
        break;
    case Envoy::Spy:
        // An eye under a hood.
        p.setBrush(Soot.lighter(160));
        // The upper half of the ellipse, with its flat edge at y = 17. The eye spans y = 14 to 21
        // and is drawn afterwards, so it lies across that edge.
        p.drawChord(QRectF(6, 6, 20, 22), 0, 180 * 16);
        p.setBrush(Parchment);
        p.drawEllipse(QRectF(9, 14, 14, 7));
        p.setBrush(Ink);
        p.drawEllipse(QPointF(16, 17.5), 2.5, 2.5);
        break;
    case Envoy::Gift:
        // A chest of coins.
        p.setBrush(WoodLight);
        p.drawRect(QRectF(7, 15, 18, 10));
        p.setBrush(GiltLight);
        for (double x : {11.0, 16.0, 21.0}) p.drawEllipse(QPointF(x, 13), 3, 2);
        p.setBrush(Gilt);
        p.drawRect(QRectF(15, 18, 2, 4));
        break;
    }
    p.restore();
}

// The whole drawing lives in a 64x64 box, the natural size of its row, and is stretched if a
// control asks for another size.
void ScrollAndQuill(QPainter& p, QSizeF size) {
    p.save();
    p.scale(size.width() / 64.0, size.height() / 64.0);
    p.setPen(Outline(Gilt, 2));
    p.setBrush(WoodDark);
    p.drawEllipse(QRectF(2, 2, 60, 60));
    // The scroll, rolled at both ends.
    p.setPen(Outline(Ink, 1));
    p.setBrush(Parchment);
    // The sheet goes first, because the rolls must cover its ends: it spans x = 14 to 44, while
    // each roll spans 11 to 47 and overlaps it by 3 in height.
    p.drawRect(QRectF(14, 20, 30, 26));
    p.setBrush(Parchment.darker(115));
    p.drawRoundedRect(QRectF(11, 16, 36, 7), 3, 3);
    p.drawRoundedRect(QRectF(11, 43, 36, 7), 3, 3);
    p.setPen(Outline(Earth, 1));
    for (double y : {28.0, 32.0, 36.0}) p.drawLine(QPointF(18, y), QPointF(38, y));
    // Its seal.
    p.setPen(Outline(Ink, 1));
    p.setBrush(Blood);
    p.drawEllipse(QPointF(36, 41), 4.5, 4.5);
    // The quill across it, its nib below on the right.
    p.setBrush(Wall);
    // The feather and its nib come last so that they lie over the sheet and the upper roll.
    p.drawPolygon(QPolygonF({QPointF(46, 10), QPointF(54, 14), QPointF(40, 36), QPointF(37, 34)}));
    p.setPen(Outline(Ink, 1.5));
    p.drawLine(QPointF(39, 35), QPointF(34, 46));
    p.restore();
}

// Coordinates are in the decoration's natural 190x271. The ground line at y = 236 carries the
// masonry, the posts and the mast, so moving it means moving all of them.
void KeepUnderConstruction(QPainter& p, QSizeF size) {
    p.save();
    p.scale(size.width() / 190.0, size.height() / 271.0);
    // The ground, the keep's finished lower courses and the bare timber above them.
    p.setPen(Outline(Ink, 1));
    p.setBrush(Earth);
    p.drawRect(QRectF(4, 236, 182, 30));
    p.setBrush(Stone);
    p.drawRect(QRectF(40, 140, 90, 96));
    p.setPen(Outline(Stone.darker(140), 1));
    // Joints every 12 units from 152 to 224, seven in all. The strict comparison leaves out 236,
    // where the wall already meets the ground.
    for (double y = 152; y < 236; y += 12) p.drawLine(QPointF(40, y), QPointF(130, y));
    p.setPen(Outline(WoodLight, 3));
    // The timber is drawn over the masonry and starts 4 units outside it. The posts rise to y = 70
    // while the stone ends at 140, which makes the keep look unfinished.
    for (const double x : {36.0, 85.0, 134.0}) p.drawLine(QPointF(x, 236), QPointF(x, 70));
    for (const double y : {100.0, 140.0, 180.0}) p.drawLine(QPointF(32, y), QPointF(138, y));
    p.drawLine(QPointF(36, 180), QPointF(85, 100));
    p.drawLine(QPointF(85, 180), QPointF(134, 100));
    // The crane: its mast, its jib and a stone on its rope.
    p.setPen(Outline(WoodDark, 4));
    p.drawLine(QPointF(162, 236), QPointF(162, 40));
    p.drawLine(QPointF(162, 44), QPointF(104, 64));
    p.setPen(Outline(Ink, 1));
    // The rope has to start on the jib. At x = 112 the jib is at 44 + 20 * 50 / 58, about 61, so
    // moving the jib means working this point out again. The stone below, from 103 to 121, is
    // centred on the same x.
    p.drawLine(QPointF(112, 61), QPointF(112, 118));
    p.setBrush(Stone.lighter(120));
    p.drawRect(QRectF(103, 118, 18, 12));
    p.restore();
}

// Built upwards in a 28x29 box: the candle's foot overlaps the dish, and the flame's box ends one
// unit above the candle's top.
void LitCandle(QPainter& p, QSizeF size) {
    p.save();
    p.scale(size.width() / 28.0, size.height() / 29.0);
    p.setPen(Outline(Ink, 1));
    p.setBrush(Gilt);
    p.drawEllipse(QRectF(6, 24, 16, 4));
    p.setBrush(Parchment);
    p.drawRect(QRectF(11, 12, 6, 13));
    StillFlame(p, QRectF(10, 1, 8, 10));
    p.restore();
}

namespace {

// A tower of the catalogue's fortification buttons standing on the ground line at y = 22 of their 48 x 24
// box: crenellated, or under a pointed roof.
void Tower(QPainter& p, double left, double width, double top, bool roofed) {
    p.setPen(Outline(Ink, 1));
    p.setBrush(Wall);
    // The ground line is fixed, so a smaller top means a taller tower: top 5 gives a height of 17,
    // top 10 gives 12.
    p.drawRect(QRectF(left, top, width, 22 - top));
    if (roofed) {
        // The roof overhangs the wall by 1.5 on each side and rises 7 above it, so a roofed tower
        // needs a top of at least 7 to stay inside the box.
        p.setBrush(Roof);
        p.drawPolygon(QPolygonF({QPointF(left - 1.5, top), QPointF(left + width / 2, top - 7),
                                 QPointF(left + width + 1.5, top)}));
    } else {
        // The width is cut into five equal parts, merlons on parts 0, 2 and 4 with gaps between. A
        // tower 12 wide has merlons 2.4 wide, starting 0, 4.8 and 9.6 from its left.
        const double merlon = width / 5;
        for (int k = 0; k < 3; ++k) p.drawRect(QRectF(left + 2 * k * merlon, top - 2.5, merlon, 2.5));
    }
    p.setBrush(WoodDark);
    p.drawRect(QRectF(left + width / 2 - 1, top + 3, 2, 3));
}

// A curtain wall from left to right along the ground, with its gate in the middle.
void CurtainWall(QPainter& p, double left, double right, double top) {
    p.setPen(Outline(Ink, 1));
    // A darker shade than the towers' keeps them distinct where they overlap the wall.
    p.setBrush(Wall.darker(112));
    p.drawRect(QRectF(left, top, right - left, 22 - top));
    p.setBrush(WoodDark);
    const double middle = (left + right) / 2;
    // The upper half of an ellipse from y = 16 to 24 makes the arch down to y = 20; the rectangle
    // below carries the gate on to the ground at 22.
    p.drawChord(QRectF(middle - 3, 22 - 6, 6, 8), 0, 180 * 16);
    p.drawRect(QRectF(middle - 3, 22 - 2, 6, 2));
}

// Draws at fixed places in the 48x24 box and takes no area, so the caller must have set that
// coordinate system up beforehand.
void Anvil(QPainter& p) {
    p.setPen(Outline(Ink, 1));
    p.setBrush(Soot.lighter(160));
    p.drawPolygon(
        QPolygonF({QPointF(5, 8), QPointF(36, 8), QPointF(36, 12), QPointF(30, 13), QPointF(28, 17),
                   QPointF(33, 21), QPointF(15, 21), QPointF(20, 17), QPointF(18, 13), QPointF(12, 12)}));
    p.setPen(Outline(Steel, 1));
    p.drawLine(QPointF(13, 9), QPointF(35, 9));
    // Sparks off the face.
    p.setPen(Qt::NoPen);
    p.setBrush(Flame);
    for (const QPointF spark : {QPointF(38, 3), QPointF(42, 6), QPointF(33, 2)})
        p.drawEllipse(spark, 1.3, 1.3);
}

// Relies on the caller's 48x24 box as the anvil does. The last curve ends at the starting point,
// so the outline is closed without a further call.
void Mask(QPainter& p) {
    QPainterPath mask;
    mask.moveTo(7, 9);
    mask.quadTo(15, 4, 24, 9);
    mask.quadTo(33, 4, 41, 9);
    mask.quadTo(42, 18, 32, 18);
    mask.quadTo(26, 18, 24, 14);
    mask.quadTo(22, 18, 16, 18);
    mask.quadTo(6, 18, 7, 9);
    p.setPen(Outline(Ink, 1));
    p.setBrush(Soot);
    p.drawPath(mask);
    p.setBrush(Parchment);
    // The eyes are painted on, not cut out, and therefore must follow the filled mask.
    p.drawEllipse(QPointF(17, 12), 3.5, 2);
    p.drawEllipse(QPointF(31, 12), 3.5, 2);
    // A dagger below it.
    p.setPen(Outline(Steel, 1.5));
    p.drawLine(QPointF(12, 22), QPointF(36, 22));
    p.setPen(Outline(Gilt, 1.5));
    p.drawLine(QPointF(14, 20), QPointF(14, 24));
}

// A piece of armour in Weapon's box of 48 x 48 centred on the origin: 9 chain mail, 10 plate, 11 shield.
void Armour(QPainter& p, int item) {
    // The outline for all three pieces. Details that need another pen set it after the body is
    // drawn.
    p.setPen(Outline(Ink, 1));
    // Only 9 and 10 are tested; every other number ends in the shield branch.
    if (item == 9) {
        QPainterPath tunic;
        tunic.addPolygon(QPolygonF({QPointF(-10, -16), QPointF(-4, -18), QPointF(4, -18), QPointF(10, -16),
                                    QPointF(19, -5), QPointF(13, -1), QPointF(10, -7), QPointF(10, 19),
                                    QPointF(-10, 19), QPointF(-10, -7), QPointF(-13, -1), QPointF(-19, -5)}));
        tunic.closeSubpath();
        p.setBrush(Steel.darker(125));
        p.drawPath(tunic);
        p.save();
        // The rings are laid over a plain rectangle and the clip trims them to the tunic. The
        // surrounding save and restore end the clip, which would otherwise cut off later drawing.
        p.setClipPath(tunic);
        p.setPen(Outline(Steel.lighter(115), 1.2));
        p.setBrush(Qt::NoBrush);
        // Rows are 5 apart, so y alternates between even and odd, and each odd row is shifted by
        // half a ring spacing. The test is for 0 because a negative odd number leaves -1 in C++,
        // as -11 does in the second row.
        for (double y = -16; y < 20; y += 5)
            for (double x = -18 + (static_cast<int>(y) % 2 == 0 ? 0 : 2.5); x < 20; x += 5)
                p.drawEllipse(QPointF(x, y), 1.8, 1.8);
        p.restore();
    } else if (item == 10) {
        QPainterPath cuirass;
        cuirass.moveTo(-14, -16);
        cuirass.quadTo(0, -6, 14, -16);
        cuirass.lineTo(15, 6);
        cuirass.quadTo(10, 19, 0, 19);
        cuirass.quadTo(-10, 19, -15, 6);
        cuirass.closeSubpath();
        // The gradient runs from -15 to 15 in the drawing's own units, the width of the cuirass,
        // so the bright band stays just left of the middle at any scale.
        QLinearGradient shine(-15, 0, 15, 0);
        shine.setColorAt(0, Steel.darker(140));
        shine.setColorAt(0.45, Steel.lighter(120));
        shine.setColorAt(1, Steel.darker(150));
        p.setBrush(shine);
        p.drawPath(cuirass);
        p.drawLine(QPointF(0, -11), QPointF(0, 19));
        p.setPen(Outline(Gilt, 2));
        p.drawLine(QPointF(-14, 8), QPointF(14, 8));
    } else {
        QPainterPath shield;
        shield.moveTo(-15, -18);
        shield.lineTo(15, -18);
        shield.lineTo(15, 0);
        shield.quadTo(15, 14, 0, 21);
        shield.quadTo(-15, 14, -15, 0);
        shield.closeSubpath();
        p.setBrush(Blood);
        p.drawPath(shield);
        p.save();
        // Clipping keeps the wide strokes of the cross inside the shield's curved edge.
        p.setClipPath(shield);
        p.setPen(Outline(GiltLight, 4));
        p.drawLine(QPointF(0, -18), QPointF(0, 22));
        p.drawLine(QPointF(-15, -6), QPointF(15, -6));
        p.restore();
        // The rim is drawn a second time, after the clip has ended, so that it covers the ends of
        // the cross. It has no brush, as a fill would hide the cross.
        p.setPen(Outline(Gilt, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shield);
    }
}

} // namespace

// The plate is painted in the button's own size before the save; only the picture on it is scaled
// to the 48x24 box.
void BuildingButton(QPainter& p, QSizeF size, int building) {
    const QRectF plate(QPointF(0, 0), size);
    Plate(p, plate, false);
    p.save();
    // The drawing's box of 48 x 24 inside the plate's frame.
    const QRectF inner = plate.adjusted(4, 3, -4, -3);
    p.translate(inner.topLeft());
    p.scale(inner.width() / 48.0, inner.height() / 24.0);
    // A 24x24 square in the middle of the box, with 12 left over on each side, for the pieces that
    // take an area and would look stretched across the full width.
    const QRectF square(12, 0, 24, 24);
    // In the fortification cases the wall comes before the towers, which must stand in front of
    // it.
    switch (building) {
    case 1:
        Anvil(p);
        break;
    case 2:
        CrossedSwords(p, square);
        break;
    case 3:
        Horseshoe(p, square);
        break;
    case 4:
        Scales(p, square);
        break;
    case 5:
        Mask(p);
        break;
    case 6:
        Tower(p, 18, 12, 5, false);
        break;
    case 7:
        CurtainWall(p, 5, 43, 14);
        Tower(p, 18, 12, 5, false);
        break;
    case 8:
        CurtainWall(p, 8, 40, 12);
        Tower(p, 4, 9, 5, false);
        Tower(p, 35, 9, 5, false);
        break;
    case 9:
        CurtainWall(p, 8, 40, 12);
        Tower(p, 4, 9, 6, false);
        Tower(p, 35, 9, 6, false);
        Tower(p, 19, 10, 3, false);
        break;
    // Serves number 10 and any number without a case. Its towers have lower walls than the other
    // cases' because their pointed roofs add 7: the middle one, with top 8, reaches y = 1.
    default:
        CurtainWall(p, 8, 40, 13);
        Tower(p, 4, 9, 10, true);
        Tower(p, 35, 9, 10, true);
        Tower(p, 19, 10, 8, true);
        break;
    }
    p.restore();
}

// Paints plate, glow and item in that order; the glow would wash out an item drawn before it.
void SmithItemButton(QPainter& p, QSizeF size, int item) {
    const QRectF plate(QPointF(0, 0), size);
    Plate(p, plate, false);
    const QRectF inner = plate.adjusted(2, 2, -2, -2);
    // A light behind the item, so that its wood and iron stand out from the plate's wood.
    Glow(p, inner, QColor(Parchment.red(), Parchment.green(), Parchment.blue(), 150));
    p.save();
    p.translate(inner.topLeft());
    // Weapon counts from 0 and the items from 1, hence the shift: item 3, the sword, is weapon 2.
    if (item <= 8) {
        // The weapons are the recruiting dialog's icons; the eighth is the monk's cross.
        Weapon(p, inner.size(), item - 1);
    } else {
        // Armour draws around the origin, whereas Weapon is given a size and starts at the corner,
        // so only this branch moves to the middle and scales. With an inner box of 22 the scale is
        // 22 / 48, about 0.46.
        p.translate(inner.width() / 2, inner.height() / 2);
        p.scale(inner.width() / 48.0, inner.height() / 48.0);
        Armour(p, item);
    }
    p.restore();
}

void ResultsUnitStrip(QPainter& p, QSizeF size) {
    p.save();
    // Set after the save, so the caller's rendering hint comes back with the restore.
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 421.0, size.height() / 80.0);
    // Figures stand 29 apart and are 28 wide, which leaves a gap of 1. Fourteen fit the strip: the
    // last would start at 7 + 29 * 13 = 384 and end at 412 of 421.
    for (int i = 0; i < kUnitFigures; ++i) UnitFigure(p, QRectF(7 + 29.0 * i, 2, 28, 76), i);
    p.restore();
}

void SunkenPlace(QPainter& p, QSizeF size) {
    // Works in whole pixels and without scaling, so the edges below stay one unit wide at every
    // size.
    const QRect all(QPoint(0, 0), size.toSize());
    p.fillRect(all, WoodDark);
    // Sunken: dark above and on the left, a faint gilt edge below and on the right.
    p.fillRect(QRect(0, 0, all.width(), 1), Ink);
    p.fillRect(QRect(0, 0, 1, all.height()), Ink);
    // The gilt edges are filled after the dark ones and so take the bottom left and top right
    // corners.
    p.fillRect(QRect(0, all.height() - 1, all.width(), 1), Gilt.darker(170));
    p.fillRect(QRect(all.width() - 1, 0, 1, all.height()), Gilt.darker(170));
}

void GateWithArrow(QPainter& p, const QRectF& area) {
    p.save();
    // The gate takes the left half of the area. The arrow starts at 55 percent, which leaves a gap
    // of a twentieth of the width between them.
    const QRectF gate(area.left(), area.top(), area.width() * 0.5, area.height());
    p.setPen(Outline(Ink, 1));
    p.setBrush(Stone);
    p.drawRect(gate);
    QPainterPath arch;
    // The door is inset by a quarter of the gate on each side and by 30 percent from above, but
    // reaches the ground.
    const QRectF door = gate.adjusted(gate.width() * 0.25, gate.height() * 0.3, -gate.width() * 0.25, 0);
    arch.moveTo(door.bottomLeft());
    arch.lineTo(door.left(), door.top() + door.width() / 2);
    // Unlike drawChord, arcTo counts in whole degrees. From 180, a sweep of -180 runs clockwise
    // over the top, from the left jamb to the right. The arc's square is as wide as the door, so
    // it starts exactly where the line before it ended.
    arch.arcTo(QRectF(door.left(), door.top(), door.width(), door.width()), 180, -180);
    arch.lineTo(door.bottomRight());
    arch.closeSubpath();
    p.setBrush(WoodDark);
    p.drawPath(arch);
    // The battlements stand 3 above the area, so the caller has to leave that much room.
    for (int k = 0; k < 3; ++k)
        p.drawRect(QRectF(gate.left() + k * gate.width() / 3 + 1, gate.top() - 3, gate.width() / 6, 3));
    Arrow(p, QRectF(area.left() + area.width() * 0.55, area.center().y() - 7, area.width() * 0.45, 14),
          Pointing::Right, GiltLight);
    p.restore();
}

// The frame follows the given size, but the worker has fixed measures, so a slot much smaller than
// the natural 47x51 would cut him off.
void WorkSlot(QPainter& p, QSizeF s, bool worked) {
    const QRectF frame(QPointF(0, 0), s);
    p.setPen(QPen(worked ? GiltLight : Gilt.darker(140), 2));
    p.setBrush(worked ? WoodLight : WoodDark);
    p.drawRoundedRect(frame.adjusted(2, 2, -2, -2), 4, 4);
    // The rest of the worker is placed from his head. At a height of 51 it is at y = 15.3 and his
    // legs end 32 lower at 47.3, inside the frame's edge at 49.
    const QPointF head(s.width() / 2, s.height() * 0.3);
    if (!worked) {
        // An empty place: a pick leaning on nothing.
        p.setPen(Outline(Gilt.darker(160), 2));
        p.drawLine(QPointF(s.width() * 0.3, s.height() * 0.8), QPointF(s.width() * 0.7, s.height() * 0.3));
        p.drawArc(QRectF(s.width() * 0.5, s.height() * 0.18, s.width() * 0.36, s.height() * 0.3), 30 * 16,
                  120 * 16);
        // Nothing was saved, so leaving early needs no restore.
        return;
    }
    // A worker with a pick.
    p.setPen(Outline(Ink, 1));
    p.setBrush(QColor(232, 190, 150));
    p.drawEllipse(head, 5, 5);
    p.setBrush(Leaf.darker(130));
    p.drawRoundedRect(QRectF(head.x() - 7, head.y() + 6, 14, 16), 3, 3);
    p.setBrush(Earth);
    p.drawRect(QRectF(head.x() - 6, head.y() + 22, 5, 10));
    p.drawRect(QRectF(head.x() + 1, head.y() + 22, 5, 10));
    p.setPen(Outline(WoodLight.lighter(140), 2));
    p.drawLine(QPointF(head.x() + 6, head.y() + 14), QPointF(head.x() + 14, head.y() - 6));
    p.setPen(Outline(Steel, 2));
    // Angles in sixteenths again: from 20 to 160 degrees, the upper curve that forms the pick's
    // head at the end of its handle.
    p.drawArc(QRectF(head.x() + 6, head.y() - 10, 16, 10), 20 * 16, 140 * 16);
}

void Village(QPainter& p, QSizeF s, bool intact) {
    struct House {
        double x = 0;
        double y = 0;
        double w = 0;
        double h = 0;
    };
    // Positions and sizes in a 100x70 box. The order matters where houses overlap: the fourth
    // stands partly in front of the first, the third in front of the second.
    constexpr std::array<House, 4> houses{
        {{6, 30, 28, 22}, {38, 18, 30, 26}, {64, 36, 30, 24}, {24, 46, 26, 20}}};
    p.save();
    p.scale(s.width() / 100.0, s.height() / 70.0);
    for (const House& h : houses) {
        // The wall is the lower 60 percent of the house. The roof ends at 42 percent, slightly
        // below the wall's top, so no gap shows between them.
        const QRectF wall(h.x, h.y + h.h * 0.4, h.w, h.h * 0.6);
        QPolygonF roof({QPointF(h.x - 2, h.y + h.h * 0.42), QPointF(h.x + h.w / 2, h.y),
                        QPointF(h.x + h.w + 2, h.y + h.h * 0.42)});
        p.setPen(Outline(Ink, 1));
        p.setBrush(intact ? Wall : Soot.lighter(150));
        p.drawRect(wall);
        if (intact) {
            p.setBrush(Roof);
            p.drawPolygon(roof);
            p.setBrush(WoodDark);
            p.drawRect(QRectF(wall.center().x() - 3, wall.bottom() - 8, 6, 8));
        } else {
            // Charred beams where the roof stood.
            p.setPen(Outline(Soot, 2));
            // The polygon serves only as three points here: left eave, ridge, right eave. Each
            // beam stops below the ridge and a little past it, so the two cross.
            p.drawLine(roof[0], roof[1] + QPointF(3, 6));
            p.drawLine(roof[2], roof[1] + QPointF(-2, 9));
        }
    }
    if (!intact) {
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 3; ++k) {
            // Each puff is higher, further right, larger and thinner than the last: opacity falls
            // from 150 through 110 to 70. A fifth puff would make it negative.
            p.setBrush(QColor(70, 66, 62, 150 - 40 * k));
            p.drawEllipse(QPointF(50 + 6 * k, 16 - 6 * k), 8 + 3 * k, 6 + 2 * k);
        }
        p.setBrush(QColor(230, 120, 30, 200));
        // The fire is drawn after the loop so that no house covers it.
        p.drawEllipse(QPointF(52, 40), 5, 3);
    }
    p.restore();
}

// Tower and cap are placed in a 60x80 box. The sails are then drawn around the hub, which is made
// the origin, and the one restore at the end undoes both steps.
void Windmill(QPainter& p, QSizeF s, bool intact, double sailAngle) {
    p.save();
    p.scale(s.width() / 60.0, s.height() / 80.0);
    QPolygonF tower({QPointF(20, 78), QPointF(40, 78), QPointF(36, 32), QPointF(24, 32)});
    p.setPen(Outline(Ink, 1));
    p.setBrush(intact ? Wall : Soot.lighter(140));
    p.drawPolygon(tower);
    p.setBrush(intact ? Roof : Soot);
    p.drawPolygon(QPolygonF({QPointF(21, 34), QPointF(30, 22), QPointF(39, 34)}));
    p.setBrush(WoodDark);
    p.drawRect(QRectF(27, 66, 6, 12));
    const QPointF hub(30, 30);
    p.translate(hub);
    // Turns the whole wheel; the angle of each sail is added to it below.
    p.rotate(sailAngle);
    const int sails = intact ? 4 : 1;
    for (int k = 0; k < sails; ++k) {
        p.save();
        // Intact sails stand a quarter turn apart. The ruin's single sail hangs at 200 degrees,
        // its tip about 9 left of the hub and 24 below it.
        p.rotate(90.0 * k + (intact ? 0 : 200));
        p.setPen(Outline(WoodLight, 1.5));
        p.drawLine(QPointF(0, 0), QPointF(0, -26));
        p.setPen(Outline(Ink, 0.8));
        p.setBrush(intact ? Parchment : Stone);
        // The cloth lies on one side of the arm and starts at the tip. The intact one covers 20 of
        // the arm's 26 units, the torn one only the outer 9.
        p.drawRect(QRectF(1, -26, 7, intact ? 20 : 9));
        p.restore();
    }
    p.setBrush(Gilt);
    // Drawn last to cover the point where the arms meet.
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
    p.restore();
}

void CastleSiteHut(QPainter& p, QSizeF s) {
    p.save();
    p.scale(s.width() / 64.0, s.height() / 48.0);
    // Stakes marking the site, a hut in the middle.
    p.setPen(Outline(Ink, 1));
    p.setBrush(WoodLight);
    // Six stakes, 11 apart: the first starts at 4, the last ends at 59 + 3 = 62, which are also
    // the ends of the rail below.
    for (int k = 0; k < 6; ++k) p.drawRect(QRectF(4 + 11 * k, 36, 3, 10));
    p.setPen(Outline(WoodLight, 1.5));
    p.drawLine(QPointF(4, 39), QPointF(62, 39));
    p.setPen(Outline(Ink, 1));
    p.setBrush(Straw.darker(120));
    // The roof spans 16 to 48 and the wall 20 to 44, so the eaves stand out by 4 on each side.
    p.drawPolygon(QPolygonF({QPointF(16, 24), QPointF(32, 6), QPointF(48, 24)}));
    p.setBrush(Earth);
    p.drawRect(QRectF(20, 24, 24, 16));
    p.setBrush(WoodDark);
    p.drawRect(QRectF(29, 30, 6, 10));
    p.restore();
}

void FieldPlot(QPainter& p, QSizeF s, Plot plot) {
    const QRectF field = QRectF(QPointF(0, 0), s).adjusted(2, 2, -2, -2);
    // Bare earth is the starting point; spring, flooded, hired and empty plots keep it.
    QColor ground = Earth;
    if (plot == Plot::Summer || plot == Plot::Cattle) ground = Leaf;
    if (plot == Plot::Autumn) ground = Straw.darker(115);
    if (plot == Plot::Winter) ground = QColor(236, 238, 244);
    p.setPen(Outline(Ink.lighter(150), 1));
    p.setBrush(ground);
    p.drawRoundedRect(field, 5, 5);
    // Furrows across the field.
    QColor furrow = ground.darker(plot == Plot::Winter ? 115 : 135);
    p.setPen(Outline(furrow, 1.2));
    // In a plot 50 high this gives seven furrows, from y = 8 to 44. The margin of 3 keeps a line
    // off the rounded lower edge.
    for (double y = field.top() + 6; y < field.bottom() - 3; y += 6)
        p.drawLine(QPointF(field.left() + 4, y), QPointF(field.right() - 4, y));
    switch (plot) {
    case Plot::Spring:
        p.setPen(Outline(Leaf.lighter(130), 1.5));
        // Starts one unit above the first furrow and keeps its spacing of 6, so that each row of
        // shoots grows from a furrow.
        for (double y = field.top() + 5; y < field.bottom() - 3; y += 6)
            for (double x = field.left() + 6; x < field.right() - 4; x += 6)
                p.drawLine(QPointF(x, y), QPointF(x + 1, y - 3));
        break;
    case Plot::Autumn:
        p.setPen(Outline(GiltLight, 1));
        for (double x = field.left() + 4; x < field.right() - 3; x += 3)
            p.drawLine(QPointF(x, field.bottom() - 3), QPointF(x + 1, field.top() + 4));
        break;
    case Plot::Cattle:
        p.setPen(Outline(WoodLight, 1.5));
        p.drawLine(field.bottomLeft() + QPointF(3, -3), field.bottomRight() + QPointF(-3, -3));
        // The cows stand at fixed distances from the corner, which suits the plot's natural 70x50
        // but does not follow another size.
        for (QPointF cow :
             {QPointF(field.left() + 18, field.top() + 18), QPointF(field.left() + 44, field.top() + 28)}) {
            p.setPen(Outline(Ink, 1));
            p.setBrush(Parchment);
            p.drawRoundedRect(QRectF(cow, QSizeF(16, 9)), 3, 3);
            p.setBrush(Ink);
            p.drawEllipse(cow + QPointF(5, 4), 2.5, 2);
            p.setBrush(Parchment);
            p.drawEllipse(cow + QPointF(17, 2), 3.5, 3);
            p.drawLine(cow + QPointF(3, 9), cow + QPointF(3, 13));
            p.drawLine(cow + QPointF(13, 9), cow + QPointF(13, 13));
        }
        break;
    case Plot::Flooded: {
        QColor water = Water;
        // Slightly transparent, so the furrows drawn before still show through. The alpha is set
        // on a copy, which leaves the shared colour as it is.
        water.setAlpha(210);
        p.setPen(Qt::NoPen);
        p.setBrush(water);
        p.drawRoundedRect(field.adjusted(3, 5, -3, -3), 8, 8);
        p.setPen(Outline(Water.lighter(160), 1));
        for (double y = field.top() + 12; y < field.bottom() - 6; y += 8)
            p.drawLine(QPointF(field.left() + 12, y), QPointF(field.left() + 30, y));
        break;
    }
    case Plot::Hired:
        // A signpost with a coin: the plot is worked for pay.
        p.setPen(Outline(Ink, 1));
        p.setBrush(WoodLight);
        // The post goes before the board, which covers its upper end.
        p.drawRect(QRectF(field.center().x() - 1.5, field.top() + 14, 3, 26));
        p.drawRect(QRectF(field.center().x() - 12, field.top() + 6, 24, 12));
        p.setBrush(GiltLight);
        p.drawEllipse(field.center() + QPointF(0, -13), 4, 4);
        break;
    // These kinds are complete with ground and furrows. Naming them, instead of using a default,
    // lets a compiler warn when a new kind has no case.
    case Plot::Empty:
    case Plot::Summer:
    case Plot::Winter:
        break;
    }
}

// The cells lie at fixed places and are not scaled, so the picture must be 66x167; moving a cell
// would break whoever cuts the strip up by these coordinates.
void Selectors(QPainter& p, QSizeF s) {
    // Every cell is blended whole, so each is a full patch: bright in the middle, deeper at its edges.
    auto patch = [&p](const QRectF& cell, const QColor& centre, const QColor& edge) {
        // For the 66x46 cell the radius is 39.6. The corners, about 40.2 from the centre, reach
        // the full edge colour, while the middle of the left and right sides, at 33, is still a
        // little brighter.
        QRadialGradient glow(cell.center(), std::max(cell.width(), cell.height()) * 0.6);
        glow.setColorAt(0, centre);
        glow.setColorAt(1, edge);
        p.fillRect(cell, glow);
    };
    // Fills the space to the right of the narrower cells, which no patch covers.
    p.fillRect(QRectF(QPointF(0, 0), s), WoodDark);
    patch(QRectF(0, 0, 66, 46), QColor(255, 240, 170), Gilt);
    patch(QRectF(0, 46, 39, 31), QColor(255, 240, 170), Gilt);
    patch(QRectF(0, 77, 30, 30), QColor(255, 236, 150), Gilt.darker(110));
    patch(QRectF(0, 107, 30, 30), Parchment, Stone);
    patch(QRectF(0, 137, 30, 30), QColor(240, 90, 70), Blood);
}

// Expects a frame from 0 to 3, as the sand is measured in thirds. The plate, the glass and its
// caps are the same in each frame.
void Hourglass(QPainter& p, const QRectF& area, int frame) {
    p.save();
    p.translate(area.topLeft());
    p.scale(area.width() / 39.0, area.height() / 39.0);
    Plate(p, QRectF(0, 0, 39, 39), false);
    p.setPen(Outline(Gilt, 2));
    p.drawLine(QPointF(10, 6), QPointF(29, 6));
    p.drawLine(QPointF(10, 33), QPointF(29, 33));
    // The two bulbs meet in a neck 2 wide at y = 19.5, the height at which the upper sand also
    // ends.
    const QPolygonF glass({QPointF(12, 8), QPointF(27, 8), QPointF(20.5, 19.5), QPointF(27, 31),
                           QPointF(12, 31), QPointF(18.5, 19.5)});
    p.setPen(Outline(Parchment, 1));
    p.setBrush(QColor(200, 220, 230, 70));
    p.drawPolygon(glass);
    // The sand: the upper heap shrinks as the lower one grows.
    const double top = 1.0 - frame / 3.0;
    p.setPen(Qt::NoPen);
    p.setBrush(Straw);
    // The upper heap shrinks towards the neck: its surface is at y = 10 in frame 0, 13 in frame 1
    // and 16 in frame 2. In frame 3 nothing is left and it is skipped.
    if (top > 0)
        p.drawPolygon(QPolygonF({QPointF(19.5 - 6 * top, 19 - 9 * top), QPointF(19.5 + 6 * top, 19 - 9 * top),
                                 QPointF(19.5, 19.5)}));
    const double bottom = frame / 3.0;
    // The lower heap keeps its base and only grows taller, by 3 a frame, until its peak is at y =
    // 21.
    if (bottom > 0)
        p.drawPolygon(QPolygonF({QPointF(13.5, 30), QPointF(25.5, 30), QPointF(19.5, 30 - 9 * bottom)}));
    // Sand falls only while both heaps exist; the first frame has not started and the last has run
    // out.
    if (frame > 0 && frame < 3) p.drawRect(QRectF(19, 19.5, 1, 10));
    p.restore();
}

// Places the frames from left to right in time order, each in a square cell.
void EndTurnFrames(QPainter& p, QSizeF s) {
    // The cell comes from the height alone, so the picture has to be four times as wide as high; a
    // narrower one would lose the last frames.
    const double cell = s.height();
    for (int frame = 0; frame < 4; ++frame) Hourglass(p, QRectF(frame * cell, 0, cell, cell), frame);
}

} // namespace thornmere::artpieces
