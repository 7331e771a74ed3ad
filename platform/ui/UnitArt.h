#pragma once
// The weapons and the men of the game's fourteen unit types, drawn alike wherever a picture names a unit: the
// recruiting dialog's weapon icons, the battle results' strip over its counts, the army camp's, and the marks
// the demo backgrounds draw beside the castle's counts.

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace thornmere::art {

// A blade from the hilt at (0, 0) along +y in the painter's coordinates.
void Blade(QPainter& painter, double length, double width, double guard);

// Weapon icon 0 bow, 1 club, 2 sword, 3 halberd, 4 two-handed sword, 5 mace, 6 pike, 7 cross, 8 engineer's
// tools, 9 longbow, 10 warlord's banner.
void Weapon(QPainter& painter, QSizeF size, int weapon);

// A horseshoe filling the square area.
void Horseshoe(QPainter& painter, const QRectF& area);

// The units as the results' strip orders its figures: 0 engineer, 1 monk, 2 archer, 3 clubman, 4 swordsman,
// 5 halberdier, 6 two-handed swordsman, 7 cavalry, 8 heavy cavalry, 9 champion, 10 templar, 11 paladin,
// 12 longbowman, 13 warlord.
constexpr int kUnitFigures = 14;

// The unit's weapon above its man (on a horse for the riders), stretched over the cell, whose design is 28 x
// 76 pixels.
void UnitFigure(QPainter& painter, const QRectF& cell, int unit);

// A small mark of the unit where no man fits: its weapon, with a horseshoe for the riders and a cross for the
// holy orders (the units that share a weapon with another).
void UnitMark(QPainter& painter, const QRectF& box, int unit);

} // namespace thornmere::art
