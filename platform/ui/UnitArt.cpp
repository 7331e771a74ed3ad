/*
 * Paints pictures of units with QPainter out of plain shapes. A unit number is clamped and looked
 * up in one table, and UnitFigure and UnitMark both read the row found there, so a changed row
 * changes both pictures. Figures, weapons and horseshoes are laid out in fixed design units, and
 * the painter is moved and scaled to make them fill the caller's rectangle. Pole, Bow, Blade and
 * StripMan leave their pen and brush set, so code after them chooses its own; Weapon, Horseshoe,
 * UnitFigure and UnitMark save and restore the painter.
 */
#include "UnitArt.h"

#include "ArtStyle.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace thornmere::art {

namespace {

// The shaft is 4 units wide and centred on x = 0, so a caller turns the painter to tilt it. As y
// grows downwards, from is the upper end and must be the smaller number.
void Pole(QPainter& p, double from, double to) {
    p.setPen(Outline(Ink, 1));
    p.setBrush(WoodLight);
    p.drawRoundedRect(QRectF(-2, from, 4, to - from), 2, 2);
}

void Bow(QPainter& p, double height) {
    QPainterPath arc;
    arc.moveTo(-4, -height / 2);
    // The curve only leans towards its control point: with both ends at x = -4 and the control at
    // 14, the belly reaches x = -1 + 7 - 1 = 5.
    arc.quadTo(14, 0, -4, height / 2);
    // A brush left set would fill the space between the curve and the string.
    p.setBrush(Qt::NoBrush);
    // The curve is drawn 4 wide in ink, then 2.5 wide in wood, which leaves a dark rim of 0.75 on
    // either side.
    p.setPen(Outline(Ink, 4));
    p.drawPath(arc);
    p.setPen(Outline(WoodLight.lighter(130), 2.5));
    p.drawPath(arc);
    p.setPen(Outline(Parchment, 1));
    p.drawLine(QPointF(-4, -height / 2), QPointF(-4, height / 2));
    // The arrow on the string.
    p.setPen(Outline(Ink, 1.5));
    p.drawLine(QPointF(-8, 0), QPointF(14, 0));
    p.setBrush(Steel);
    p.drawPolygon(QPolygonF({QPointF(14, -3), QPointF(19, 0), QPointF(14, 3)}));
}

enum class Headgear : uint8_t { Bare, Hood, Helm, Crown };

// The two flags serve both pictures: StripMan draws the horse and the cross on the tabard from
// them, UnitMark its badge.
struct StripUnit {
    int weapon = 0; // the weapon icon above the man
    QColor tabard;
    Headgear head = Headgear::Bare;
    bool mounted = false;
    bool cross = false; // a cross on the tabard
};

// In the order of the counts under the strip.
const std::array<StripUnit, 14> kStripUnits = {{
    {8, Earth, Headgear::Bare, false, false},             // engineer
    {7, WoodLight, Headgear::Hood, false, false},         // monk
    {0, Leaf, Headgear::Hood, false, false},              // archer
    {1, Straw.darker(130), Headgear::Bare, false, false}, // clubman
    {2, Blood, Headgear::Helm, false, false},             // swordsman
    {3, Water, Headgear::Helm, false, false},             // halberdier
    {4, Stone, Headgear::Helm, false, false},             // two-handed swordsman
    {2, Blood, Headgear::Helm, true, false},              // cavalry
    {5, Steel.darker(130), Headgear::Helm, true, false},  // heavy cavalry
    {6, Gilt, Headgear::Helm, true, false},               // champion
    {4, Wall, Headgear::Helm, false, true},               // templar
    {2, Water.darker(130), Headgear::Helm, false, true},  // paladin
    {9, Leaf.darker(140), Headgear::Hood, false, false},  // longbowman
    {10, Roof, Headgear::Crown, false, false},            // warlord
}};

// A man standing in the cell's lower part, on a horse when mounted.
void StripMan(QPainter& p, const QRectF& cell, const StripUnit& unit) {
    const double cx = cell.center().x();
    // In UnitFigure's cell, whose bottom is at 76, the feet stand at 75.
    double feet = cell.bottom() - 1;
    if (unit.mounted) {
        // The horse side on: its body, legs, neck and head.
        p.setPen(Outline(Ink, 1));
        p.setBrush(Earth.darker(120));
        p.drawEllipse(QRectF(cell.left() + 2, feet - 16, cell.width() - 6, 9));
        for (const double x : {cell.left() + 5, cell.right() - 8}) p.drawRect(QRectF(x, feet - 9, 2, 9));
        p.drawPolygon(QPolygonF({QPointF(cell.right() - 6, feet - 14), QPointF(cell.right() - 1, feet - 22),
                                 QPointF(cell.right(), feet - 18), QPointF(cell.right() - 3, feet - 10)}));
        // The rider's feet rise from 75 to 63, within the horse's body (59 to 68). He is painted
        // after the horse, so he covers its back.
        feet -= 12;
    }
    const double height = unit.mounted ? 20 : 30;
    const double headRadius = unit.mounted ? 3 : 4;
    // Measured up from the feet: the head's centre is at 75 - 30 + 4 = 49 on foot and at 63 - 20 +
    // 3 = 46 in the saddle.
    const QPointF head(cx, feet - height + headRadius);
    // The body: a tabard from the shoulders down.
    p.setPen(Outline(Ink, 1));
    p.setBrush(unit.tabard);
    const double shoulders = head.y() + headRadius + 1;
    p.drawPolygon(QPolygonF({QPointF(cx - 4, shoulders), QPointF(cx + 4, shoulders), QPointF(cx + 6, feet),
                             QPointF(cx - 6, feet)}));
    if (unit.cross) {
        // Blood stands out on a Wall tabard; a tabard of another colour gets the light gilt.
        p.setPen(Outline(unit.tabard == Wall ? Blood : GiltLight, 1.5));
        const double mid = (shoulders + feet) / 2;
        p.drawLine(QPointF(cx, mid - 4), QPointF(cx, mid + 4));
        p.drawLine(QPointF(cx - 3, mid - 1), QPointF(cx + 3, mid - 1));
    }
    // The cross may have left its own colour and width in the pen.
    p.setPen(Outline(Ink, 1));
    p.setBrush(Wall);
    p.drawEllipse(head, headRadius, headRadius);
    switch (unit.head) {
    case Headgear::Bare:
        break;
    case Headgear::Hood:
        p.setBrush(unit.tabard);
        // Qt counts these angles in sixteenths of a degree from three o'clock, counterclockwise,
        // so 0 and 180 * 16 give the upper half. The hood's circle is one unit larger than the
        // head all round.
        p.drawChord(QRectF(head.x() - headRadius - 1, head.y() - headRadius - 1, 2 * headRadius + 2,
                           2 * headRadius + 2),
                    0, 180 * 16);
        break;
    case Headgear::Helm:
        p.setBrush(Steel);
        p.drawChord(
            QRectF(head.x() - headRadius, head.y() - headRadius - 1, 2 * headRadius, 2 * headRadius + 1), 0,
            180 * 16);
        break;
    case Headgear::Crown:
        p.setBrush(GiltLight);
        // These offsets do not follow headRadius: they span 8 units, the width of the head of a
        // man on foot.
        p.drawPolygon(QPolygonF({QPointF(head.x() - 4, head.y() - 2), QPointF(head.x() - 4, head.y() - 7),
                                 QPointF(head.x() - 2, head.y() - 4), QPointF(head.x(), head.y() - 8),
                                 QPointF(head.x() + 2, head.y() - 4), QPointF(head.x() + 4, head.y() - 7),
                                 QPointF(head.x() + 4, head.y() - 2)}));
        break;
    }
}

} // namespace

// A blade from the hilt at (0, 0) along +y in the painter's coordinates.
void Blade(QPainter& p, double length, double width, double guard) {
    QPainterPath blade;
    blade.moveTo(-width / 2, 0);
    blade.lineTo(width / 2, 0);
    // The edges run straight until one width before the end, then taper: length 30 and width 6
    // give a point from 24 to 30. The length must exceed the width.
    blade.lineTo(width / 2, length - width);
    blade.lineTo(0, length);
    blade.lineTo(-width / 2, length - width);
    blade.closeSubpath();
    p.setPen(Outline(Ink, 1));
    p.setBrush(Steel);
    p.drawPath(blade);
    p.setBrush(Gilt);
    // Painted after the blade to cover its root; the grip then starts at the guard's edge, at
    // -2.5.
    p.drawRoundedRect(QRectF(-guard / 2, -2.5, guard, 5), 2, 2);
    p.setBrush(WoodLight);
    p.drawRect(QRectF(-2, -11, 4, 8.5));
    p.setBrush(Gilt);
    p.drawEllipse(QPointF(0, -12.5), 3, 3);
}

void Weapon(QPainter& p, QSizeF s, int weapon) {
    p.save();
    p.translate(s.width() / 2, s.height() / 2);
    // The cases below draw in a 48 x 48 square with (0, 0) at its middle. Each axis has its own
    // scale, so a size that is not square stretches the weapon.
    p.scale(s.width() / 48.0, s.height() / 48.0);
    switch (weapon) {
    case 0:
        Bow(p, 34);
        break;
    case 9:
        Bow(p, 44);
        break;
    case 1:
        p.rotate(-40);
        p.setPen(Outline(Ink, 1));
        p.setBrush(WoodLight);
        p.drawPolygon(
            QPolygonF({QPointF(-2, 20), QPointF(2, 20), QPointF(6, -18), QPointF(0, -22), QPointF(-6, -18)}));
        break;
    case 2:
        p.rotate(-135);
        // After the turn +y points to the upper right, so this shift moves the hilt to the lower
        // left: the blade runs from -12 to 18 along the slant, which brings the sword nearer the
        // middle.
        p.translate(0, -12);
        Blade(p, 30, 6, 14);
        break;
    case 4:
        p.rotate(-135);
        p.translate(0, -10);
        Blade(p, 34, 7, 20);
        break;
    case 3:
        p.rotate(-30);
        Pole(p, -16, 22);
        p.setPen(Outline(Ink, 1));
        p.setBrush(Steel);
        p.drawChord(QRectF(-1, -20, 16, 18), -90 * 16, 180 * 16);
        p.drawPolygon(QPolygonF({QPointF(-2, -16), QPointF(0, -24), QPointF(2, -16)}));
        p.drawPolygon(QPolygonF({QPointF(-2, -12), QPointF(-9, -10), QPointF(-2, -8)}));
        break;
    case 5:
        p.rotate(-35);
        Pole(p, -6, 22);
        p.setPen(Outline(Ink, 1));
        p.setBrush(Steel);
        for (int k = 0; k < 8; ++k) {
            // Restored on each pass, so that every spike is turned from the upright by 45 * k and
            // the shift to the head is not added up.
            p.save();
            p.translate(0, -12);
            p.rotate(45.0 * k);
            p.drawPolygon(QPolygonF({QPointF(-2, -6), QPointF(0, -12), QPointF(2, -6)}));
            p.restore();
        }
        // Drawn last: its radius of 7 hides the spikes' bases, 6 from the centre, and the top of
        // the pole.
        p.drawEllipse(QPointF(0, -12), 7, 7);
        break;
    case 6:
        p.rotate(-35);
        Pole(p, -14, 24);
        p.setPen(Outline(Ink, 1));
        p.setBrush(Steel);
        p.drawPolygon(QPolygonF({QPointF(-4, -13), QPointF(0, -25), QPointF(4, -13)}));
        break;
    case 7:
        p.setPen(Outline(Ink, 1));
        p.setBrush(Gilt);
        p.drawRect(QRectF(-3.5, -20, 7, 40));
        p.drawRect(QRectF(-13, -11, 26, 7));
        p.setPen(Outline(GiltLight, 1));
        p.drawLine(QPointF(-1.5, -18), QPointF(-1.5, 18));
        break;
    case 8:
        // A hammer over a siege wheel.
        p.setPen(Outline(Ink, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(4, 6), 14, 14);
        // Each line is a whole diameter, so four of them, 45 degrees apart, make eight spokes.
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 4;
            p.drawLine(QPointF(4 + 14 * std::cos(a), 6 + 14 * std::sin(a)),
                       QPointF(4 - 14 * std::cos(a), 6 - 14 * std::sin(a)));
        }
        // Turned only now, so the tilt applies to the hammer and not to the wheel.
        p.rotate(-40);
        Pole(p, -8, 20);
        p.setPen(Outline(Ink, 1));
        p.setBrush(Steel);
        p.drawRect(QRectF(-9, -16, 18, 9));
        break;
    // Takes 10 and also any number without a case of its own.
    default:
        // The warlord's banner.
        Pole(p, -22, 22);
        Banner(p, QRectF(-2, -22, 22, 24), Blood);
        p.setPen(Outline(Ink, 1));
        p.setBrush(Gilt);
        p.drawPolygon(QPolygonF({QPointF(-8, -22), QPointF(-5, -28), QPointF(-2, -23), QPointF(1, -28),
                                 QPointF(4, -23), QPointF(7, -28), QPointF(10, -22)}));
        break;
    }
    p.restore();
}

void Horseshoe(QPainter& p, const QRectF& area) {
    p.save();
    p.translate(area.topLeft());
    p.scale(area.width() / 24.0, area.height() / 24.0);
    const QRectF bend(3, 2, 18, 18);
    p.setPen(QPen(Ink, 6, Qt::SolidLine, Qt::FlatCap));
    // From -40 degrees through the top to 220, which leaves a gap of 100 degrees at the bottom.
    p.drawArc(bend, -40 * 16, 260 * 16);
    p.setPen(QPen(Steel, 4, Qt::SolidLine, Qt::FlatCap));
    // Narrower by 2 and shorter by 2 degrees at each end, so the ink shows as an outline at the
    // ends too. Flat caps keep the ends at these angles.
    p.drawArc(bend, -38 * 16, 256 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (const int angle : {150, 110, 70, 30}) {
        const double a = angle * M_PI / 180;
        // The holes lie on the bend's own circle, centre (12, 11) and radius 9. The sine is
        // subtracted because y grows downwards.
        p.drawEllipse(QPointF(12 + 9 * std::cos(a), 11 - 9 * std::sin(a)), 0.8, 0.8);
    }
    p.restore();
}

void UnitFigure(QPainter& p, const QRectF& cell, int unit) {
    // A number out of range shows the nearest end of the table: -1 the engineer, 20 the warlord.
    const StripUnit& shown = kStripUnits.at(static_cast<std::size_t>(std::clamp(unit, 0, kUnitFigures - 1)));
    p.save();
    p.translate(cell.topLeft());
    p.scale(cell.width() / 28.0, cell.height() / 76.0);
    p.save();
    // Centres the 26 wide weapon in the 28 wide design; the man's cell below starts at 0 again.
    p.translate(1, 0);
    Weapon(p, QSizeF(26, 26), shown.weapon);
    p.restore();
    StripMan(p, QRectF(0, 28, 28, 48), shown);
    p.restore();
}

void UnitMark(QPainter& p, const QRectF& box, int unit) {
    const StripUnit& shown = kStripUnits.at(static_cast<std::size_t>(std::clamp(unit, 0, kUnitFigures - 1)));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // On a parchment tab, so that the dark wood and iron read on any ground: the weapon at the top, under it
    // a badge that tells the units sharing a weapon apart, a horseshoe for the riders, a cross for the holy
    // orders.
    p.setPen(Outline(Gilt, 1));
    p.setBrush(Parchment);
    // Half a pixel inwards, a line one wide stays inside the box.
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    const QRectF inside = box.adjusted(1, 1, -1, -1);
    const double side = std::min(inside.width(), inside.height());
    p.save();
    p.translate(inside.left() + (inside.width() - side) / 2, inside.top());
    Weapon(p, QSizeF(side, side), shown.weapon);
    p.restore();
    // The badge gets the height left under the weapon, at most three quarters of its side. A 20 x
    // 30 box has 18 x 28 inside, so the weapon takes 18 and the badge 10. A box no taller than
    // wide leaves 0.
    const double badgeSide = std::min(side * 0.75, inside.bottom() - inside.top() - side);
    const QRectF badge(inside.center().x() - badgeSide / 2, inside.bottom() - badgeSide, badgeSide,
                       badgeSide);
    // Both badges use the same place; no row of the table asks for both.
    if (shown.mounted) Horseshoe(p, badge);
    if (shown.cross) {
        p.setPen(Outline(Ink, 0.8));
        p.setBrush(Blood);
        const QPointF c = badge.center();
        const double arm = badge.width() * 0.14;
        const double reach = badge.width() * 0.45;
        p.drawRect(QRectF(c.x() - arm, c.y() - reach, 2 * arm, 2 * reach));
        // The bar sits above the middle: in a badge of 10 it runs from about 2.0 above the centre
        // to 0.8 below.
        p.drawRect(QRectF(c.x() - reach, c.y() - reach * 0.45, 2 * reach, 2 * arm));
    }
    p.restore();
}

} // namespace thornmere::art
