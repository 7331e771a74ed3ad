#pragma once
// The drawing of the stage programs' own pictures, piece by piece (HostArt and MapFrameArt put them together
// at their sizes).

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace thornmere::artpieces {

enum class ArmyAction { Combine, Split, Disband };
enum class Envoy { Ambassador, Envoy, Spy, Gift };
enum class Plot { Empty, Spring, Summer, Autumn, Winter, Cattle, Flooded, Hired };

void CrossedSwords(QPainter& painter, const QRectF& area);
void Scales(QPainter& painter, const QRectF& area);
void ArmyActionGlyph(QPainter& painter, const QRectF& area, ArmyAction action);
// The diplomacy dialog's action icons.
void EnvoyIcon(QPainter& painter, const QRectF& area, Envoy envoy);
void GateWithArrow(QPainter& painter, const QRectF& area);
// The save and load boxes' decoration: a sealed scroll with a quill, on a gilt-edged disc.
void ScrollAndQuill(QPainter& painter, QSizeF size);
// The building catalogue's decorations: a keep rising in its scaffolding beside a crane, and a lit candle.
void KeepUnderConstruction(QPainter& painter, QSizeF size);
void LitCandle(QPainter& painter, QSizeF size);
// The building catalogue's buttons, each a plate with its building: 1 blacksmith, 2 barracks, 3 stables,
// 4 market, 5 thieves' guild, then the fortification levels 6 keep, 7 bailey, 8 fort, 9 stronghold, 10
// castle.
void BuildingButton(QPainter& painter, QSizeF size, int building);
// The blacksmith's item buttons, each a plate with its item: 1 bow, 2 club, 3 sword, 4 halberd, 5 two-handed
// sword, 6 mace, 7 pike, 8 cross, 9 chain mail, 10 plate armour, 11 shield.
void SmithItemButton(QPainter& painter, QSizeF size, int item);
// The battle results' strip over the fourteen unit counts: in each 29-pixel cell, from 7 pixels in, the unit
// whose count stands under it (engineer, monk, archer, clubman, swordsman, halberdier, two-handed swordsman,
// cavalry, heavy cavalry, champion, templar, paladin, longbowman, warlord), its weapon above the man.
void ResultsUnitStrip(QPainter& painter, QSizeF size);
// An empty recess, plain inside: the place of a unit the recruiting panel does not offer, and the panels of
// the dialogs' designs behind a text, a row of buttons or a scroll bar.
void SunkenPlace(QPainter& painter, QSizeF size);
void WorkSlot(QPainter& painter, QSizeF size, bool worked);
void Village(QPainter& painter, QSizeF size, bool intact);
// A windmill; its sails turned by the angle in degrees.
void Windmill(QPainter& painter, QSizeF size, bool intact, double sailAngle);
void CastleSiteHut(QPainter& painter, QSizeF size);
void FieldPlot(QPainter& painter, QSizeF size, Plot plot);
void Selectors(QPainter& painter, QSizeF size);
void EndTurnFrames(QPainter& painter, QSizeF size);
// One frame of the end-turn hourglass: frame 0 full on top .. 3 run through.
void Hourglass(QPainter& painter, const QRectF& area, int frame);

} // namespace thornmere::artpieces
