#include "art/MapSiteArt.h"

#include "ArtStyle.h"
#include "art/HostArtPieces.h"

#include <QPainterPath>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace thornmere {

namespace {

using art::Backdrop;

using DrawSite = void (*)(QPainter&, QSizeF);

QPen Edge(double width = 1.0) {
    return {art::Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// Everything is drawn on a 60 x 50 field and scaled to the image.
void Fit(QPainter& p, QSizeF s) {
    p.scale(s.width() / 60.0, s.height() / 50.0);
}

// A gable roof from the left eave to the right one, its ridge midway, in the pen and brush set.
void Gable(QPainter& p, double left, double right, double eaves, double ridge) {
    QPainterPath roof;
    roof.moveTo(left, eaves);
    roof.lineTo((left + right) / 2, ridge);
    roof.lineTo(right, eaves);
    roof.closeSubpath();
    p.drawPath(roof);
}

void Shadow(QPainter& p, const QRectF& under) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(under);
}

// A tent of the cloth's colour with the band's banner on a pole beside it.
void Camp(QPainter& p, QSizeF s, const QColor& cloth, const QColor& banner) {
    Fit(p, s);
    Shadow(p, QRectF(6, 40, 48, 8));
    p.setPen(Edge());
    for (const double left : {8.0, 26.0}) {
        QPainterPath tent;
        tent.moveTo(left, 44);
        tent.lineTo(left + 12, 18);
        tent.lineTo(left + 24, 44);
        tent.closeSubpath();
        p.setBrush(left < 10 ? cloth : cloth.darker(125));
        p.drawPath(tent);
        p.setBrush(art::WoodDark);
        p.drawRect(QRectF(left + 10, 34, 4, 10));
    }
    p.setPen(QPen(art::WoodLight.lighter(130), 1.5));
    p.drawLine(QPointF(52, 46), QPointF(52, 4));
    art::Banner(p, QRectF(52, 5, 7, 12), banner);
}

void Outlaws(QPainter& p, QSizeF s) {
    Camp(p, s, art::Leaf.darker(140), art::Soot);
}
void Rebels(QPainter& p, QSizeF s) {
    Camp(p, s, art::Earth, art::Straw);
}
void Allies(QPainter& p, QSizeF s) {
    Camp(p, s, art::Wall, art::Water);
}
void RivalCamp(QPainter& p, QSizeF s) {
    Camp(p, s, art::Wall.darker(110), art::Blood);
}

// A stone keep with towers and a roof of the colour.
void Castle(QPainter& p, QSizeF s, const QColor& roof) {
    Fit(p, s);
    Shadow(p, QRectF(4, 42, 52, 7));
    p.setPen(Edge());
    p.setBrush(art::Stone.lighter(125));
    p.drawRect(QRectF(10, 22, 40, 22));
    for (const double x : {4.0, 44.0}) p.drawRect(QRectF(x, 14, 12, 30));
    p.setBrush(roof);
    for (const double x : {4.0, 44.0}) {
        QPainterPath cone;
        cone.moveTo(x - 1, 14);
        cone.lineTo(x + 6, 3);
        cone.lineTo(x + 13, 14);
        cone.closeSubpath();
        p.drawPath(cone);
    }
    p.setBrush(art::WoodDark);
    p.drawChord(QRectF(25, 32, 10, 20), 0, 180 * 16);
    for (double x = 12; x < 48; x += 6) p.drawRect(QRectF(x, 19, 3, 3));
}

void RivalCastle(QPainter& p, QSizeF s) {
    Castle(p, s, art::Blood);
}
void PlayerCastle(QPainter& p, QSizeF s) {
    Castle(p, s, art::Roof);
}

// A wooden watch tower on stilts.
void Outpost(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(14, 42, 32, 6));
    p.setPen(QPen(art::WoodDark, 2));
    p.drawLine(QPointF(20, 46), QPointF(24, 18));
    p.drawLine(QPointF(40, 46), QPointF(36, 18));
    p.drawLine(QPointF(21, 38), QPointF(39, 30));
    p.setPen(Edge());
    p.setBrush(art::WoodLight);
    p.drawRect(QRectF(20, 12, 20, 8));
    p.setBrush(art::Roof);
    Gable(p, 17, 43, 12, 2);
}

// Two standing stones under a cap stone.
void Dolmen(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(8, 40, 44, 8));
    p.setPen(Edge());
    p.setBrush(art::Stone);
    p.drawRoundedRect(QRectF(14, 20, 9, 24), 3, 3);
    p.drawRoundedRect(QRectF(37, 20, 9, 24), 3, 3);
    p.setBrush(art::Stone.lighter(120));
    p.drawRoundedRect(QRectF(8, 12, 44, 10), 4, 4);
}

void StoneCross(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(16, 42, 28, 6));
    p.setPen(Edge());
    p.setBrush(art::Stone.lighter(130));
    p.drawRect(QRectF(26, 6, 8, 38));
    p.drawRect(QRectF(16, 14, 28, 8));
    p.setBrush(art::Stone);
    p.drawRect(QRectF(20, 42, 20, 5));
}

void Statue(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(14, 42, 32, 6));
    p.setPen(Edge());
    p.setBrush(art::Stone);
    p.drawRect(QRectF(20, 34, 20, 12));
    p.setBrush(art::Steel);
    p.drawEllipse(QPointF(30, 9), 4, 4);
    p.drawRoundedRect(QRectF(25, 13, 10, 18), 3, 3);
    p.setPen(QPen(art::Steel.darker(150), 2));
    p.drawLine(QPointF(35, 16), QPointF(42, 6));
}

void Obelisk(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(18, 42, 24, 6));
    p.setPen(Edge());
    p.setBrush(art::Stone.lighter(115));
    QPainterPath needle;
    needle.moveTo(24, 45);
    needle.lineTo(26, 10);
    needle.lineTo(30, 3);
    needle.lineTo(34, 10);
    needle.lineTo(36, 45);
    needle.closeSubpath();
    p.drawPath(needle);
}

// A chapel with a bell tower.
void Chapel(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(8, 42, 44, 6));
    p.setPen(Edge());
    p.setBrush(art::Wall);
    p.drawRect(QRectF(12, 24, 30, 20));
    p.drawRect(QRectF(40, 14, 10, 30));
    p.setBrush(art::Roof);
    Gable(p, 9, 45, 24, 12);
    p.setPen(QPen(art::Gilt, 1.5));
    p.drawLine(QPointF(45, 4), QPointF(45, 13));
    p.drawLine(QPointF(42, 7), QPointF(48, 7));
}

// A tavern: a timbered house with its sign, a tankard, hung from a post.
void Tavern(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(6, 42, 46, 6));
    p.setPen(Edge());
    p.setBrush(art::Wall);
    p.drawRect(QRectF(10, 22, 34, 22));
    p.setBrush(art::Roof);
    Gable(p, 7, 47, 22, 8);
    p.setBrush(art::WoodDark);
    p.drawRect(QRectF(23, 32, 8, 12));
    p.setPen(QPen(art::WoodDark, 2));
    p.drawLine(QPointF(50, 44), QPointF(50, 18));
    p.drawLine(QPointF(44, 19), QPointF(50, 19));
    p.setPen(Edge());
    p.setBrush(art::Gilt);
    p.drawRect(QRectF(44, 22, 7, 8));
}

// A wood-cutter's hut beside a stump with its axe and a pile of logs.
void WoodCutter(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(4, 40, 52, 8));
    p.setPen(Edge());
    p.setBrush(art::WoodLight);
    p.drawRect(QRectF(6, 24, 24, 20));
    p.setBrush(art::Roof);
    Gable(p, 3, 33, 24, 10);
    p.setBrush(art::WoodDark);
    p.drawRect(QRectF(15, 33, 7, 11));
    p.setBrush(art::Earth);
    for (const QPointF log : {QPointF(40, 42), QPointF(48, 42), QPointF(44, 36)}) p.drawEllipse(log, 4, 4);
    p.setBrush(art::Earth.lighter(130));
    p.drawRect(QRectF(34, 26, 8, 6));
    p.setPen(QPen(art::WoodDark, 2));
    p.drawLine(QPointF(38, 26), QPointF(46, 14));
    p.setPen(Edge());
    p.setBrush(art::Steel);
    p.drawRect(QRectF(44, 11, 6, 5));
}

// A stone quarry: a grey cliff cut in steps, with cut blocks and a pick before it.
void StoneQuarry(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(4, 40, 52, 8));
    p.setPen(Edge());
    p.setBrush(art::Stone.darker(110));
    QPainterPath cliff;
    cliff.moveTo(4, 44);
    cliff.lineTo(8, 12);
    cliff.lineTo(22, 8);
    cliff.lineTo(24, 18);
    cliff.lineTo(34, 18);
    cliff.lineTo(36, 30);
    cliff.lineTo(44, 30);
    cliff.lineTo(46, 44);
    cliff.closeSubpath();
    p.drawPath(cliff);
    p.setBrush(art::Stone.lighter(125));
    for (const QRectF block : {QRectF(40, 38, 8, 6), QRectF(49, 38, 8, 6), QRectF(44, 32, 8, 6)})
        p.drawRect(block);
    p.setPen(QPen(art::WoodDark, 2));
    p.drawLine(QPointF(16, 44), QPointF(26, 32));
    p.setPen(Edge());
    p.setBrush(art::Steel);
    p.drawRect(QRectF(23, 30, 7, 3));
}

// An ore mine: a timbered gallery in a hillside, a cart of ore on its rails.
void OreMine(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(4, 40, 52, 8));
    p.setPen(Edge());
    p.setBrush(art::Earth);
    QPainterPath hill;
    hill.moveTo(2, 44);
    hill.quadTo(22, 2, 58, 44);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setBrush(art::Ink);
    p.drawRect(QRectF(18, 26, 14, 18));
    p.setBrush(art::WoodDark);
    p.drawRect(QRectF(16, 24, 3, 20));
    p.drawRect(QRectF(31, 24, 3, 20));
    p.drawRect(QRectF(15, 22, 20, 3));
    p.setPen(QPen(art::Steel, 1.5));
    p.drawLine(QPointF(26, 44), QPointF(56, 44));
    p.setPen(Edge());
    p.setBrush(art::WoodLight);
    p.drawRect(QRectF(40, 34, 12, 8));
    p.setBrush(art::Steel.darker(130));
    p.drawEllipse(QPointF(46, 33), 5, 3);
}

// Ruins: broken walls and a fallen arch of grey stone.
void Ruins(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(4, 40, 52, 8));
    p.setPen(Edge());
    p.setBrush(art::Stone);
    QPainterPath wall;
    wall.moveTo(6, 44);
    wall.lineTo(6, 16);
    wall.lineTo(11, 12);
    wall.lineTo(14, 18);
    wall.lineTo(14, 30);
    wall.quadTo(22, 20, 30, 30);
    wall.lineTo(30, 22);
    wall.lineTo(35, 26);
    wall.lineTo(35, 44);
    wall.closeSubpath();
    p.drawPath(wall);
    p.setBrush(art::Stone.darker(115));
    p.drawRect(QRectF(40, 30, 14, 14));
    p.setBrush(art::Stone.lighter(125));
    p.drawRect(QRectF(38, 40, 8, 5));
    p.drawRect(QRectF(47, 24, 5, 6));
}

// A field of an old battle: crossed swords over trampled earth.
void Battlefield(QPainter& p, QSizeF s) {
    Fit(p, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(art::Earth.red(), art::Earth.green(), art::Earth.blue(), 150));
    p.drawEllipse(QRectF(4, 22, 52, 24));
    artpieces::CrossedSwords(p, QRectF(12, 2, 36, 40));
}

// A siege: crossed swords on a red shield.
void Siege(QPainter& p, QSizeF s) {
    Fit(p, s);
    p.setPen(Edge(1.5));
    p.setBrush(art::Blood);
    QPainterPath shield;
    shield.moveTo(10, 4);
    shield.lineTo(50, 4);
    shield.lineTo(50, 24);
    shield.quadTo(50, 42, 30, 48);
    shield.quadTo(10, 42, 10, 24);
    shield.closeSubpath();
    p.drawPath(shield);
    artpieces::CrossedSwords(p, QRectF(16, 8, 28, 32));
}

// A garrison: the lord's banner over the castle gate.
void Garrison(QPainter& p, QSizeF s, const QColor& cloth) {
    Fit(p, s);
    p.setPen(QPen(art::WoodLight.lighter(130), 3));
    p.drawLine(QPointF(18, 48), QPointF(18, 2));
    art::Banner(p, QRectF(19, 3, 30, 30), cloth);
}
void PlayerGarrison(QPainter& p, QSizeF s) {
    Garrison(p, s, art::Water);
}
void RivalGarrison(QPainter& p, QSizeF s) {
    Garrison(p, s, art::Blood);
}

// The war warning: a red banner with a gilt sword.
void WarWarning(QPainter& p, QSizeF s) {
    Fit(p, s);
    art::Banner(p, QRectF(10, 2, 40, 46), art::Blood);
    p.setPen(QPen(art::GiltLight, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 8), QPointF(24, 34));
    p.drawLine(QPointF(18, 14), QPointF(30, 14));
}

void TreasureChest(QPainter& p, QSizeF s) {
    Fit(p, s);
    Shadow(p, QRectF(8, 42, 44, 6));
    p.setPen(Edge());
    p.setBrush(art::WoodLight);
    p.drawRect(QRectF(10, 24, 40, 20));
    p.drawChord(QRectF(10, 10, 40, 28), 0, 180 * 16);
    p.setBrush(art::Gilt);
    p.drawRect(QRectF(27, 21, 6, 8));
    p.setPen(QPen(art::Gilt, 2));
    p.drawLine(QPointF(10, 31), QPointF(50, 31));
}

// The plots' and the villages' small menu buttons: a gilt-framed plate with the sign of what the button
// does, drawn on a 24 x 24 field so that the four uses of a plot tell apart at a glance.
void MenuPlate(QPainter& p, QSizeF s) {
    p.scale(s.width() / 24.0, s.height() / 24.0);
    art::Plate(p, QRectF(0, 0, 24, 24), false);
}

// Clear the plot: bare furrowed earth.
void ClearPlotButton(QPainter& p, QSizeF s) {
    MenuPlate(p, s);
    p.setPen(Edge(0.8));
    p.setBrush(art::Earth);
    p.drawRoundedRect(QRectF(5, 6, 14, 12), 2, 2);
    p.setPen(QPen(art::Earth.darker(150), 1.2));
    for (double y : {9.0, 12.0, 15.0}) p.drawLine(QPointF(7, y), QPointF(17, y));
}

// Sow crops: a sheaf of corn.
void CropsButton(QPainter& p, QSizeF s) {
    MenuPlate(p, s);
    p.setPen(QPen(art::Straw, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (double dx : {-3.5, 0.0, 3.5}) p.drawLine(QPointF(12 + dx * 0.3, 19), QPointF(12 + dx, 7));
    p.setPen(Edge(0.6));
    p.setBrush(art::Straw);
    for (double dx : {-3.5, 0.0, 3.5}) p.drawEllipse(QPointF(12 + dx, 7), 1.6, 2.8);
    p.setPen(QPen(art::Earth, 1.2));
    p.drawLine(QPointF(9.5, 14), QPointF(14.5, 14));
}

// Put cattle on it: a cow.
void CattleButton(QPainter& p, QSizeF s) {
    MenuPlate(p, s);
    p.setPen(Edge(0.8));
    p.setBrush(art::Parchment);
    p.drawRoundedRect(QRectF(5, 9, 11, 6), 2, 2);
    p.drawEllipse(QPointF(17.5, 9.5), 2.6, 2.2);
    p.setPen(QPen(art::Ink, 1.2));
    for (double x : {6.5, 9.0, 12.0, 14.5}) p.drawLine(QPointF(x, 15), QPointF(x, 18.5));
    p.setPen(Qt::NoPen);
    p.setBrush(art::Ink);
    p.drawEllipse(QPointF(9, 11.5), 1.8, 1.4);
}

// Hire the plot out: a stack of gold coins.
void HireButton(QPainter& p, QSizeF s) {
    MenuPlate(p, s);
    p.setPen(Edge(0.7));
    p.setBrush(art::GiltLight);
    for (double y : {16.0, 13.0, 10.0}) p.drawEllipse(QRectF(7, y - 2, 10, 4.5));
    p.setBrush(art::Gilt);
    p.drawEllipse(QRectF(13, 5, 6, 6));
}

// Attack the village, destroy the windmill: crossed swords.
void AttackButton(QPainter& p, QSizeF s) {
    MenuPlate(p, s);
    artpieces::CrossedSwords(p, QRectF(4, 4, 16, 16));
}

// Plunder the village: a burning torch.
void PlunderButton(QPainter& p, QSizeF s) {
    MenuPlate(p, s);
    p.setPen(QPen(art::WoodLight.lighter(150), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 19), QPointF(13, 11));
    art::StillFlame(p, QRectF(9.5, 3.5, 8, 9));
}

struct SiteRow {
    MapSitePicture picture;
    DrawSite draw = nullptr;
};

void PlayerCamp(QPainter& p, QSizeF s) {
    Camp(p, s, art::Wall, art::Gilt);
}

// A skull on a stake: a place where a plague or a battle left its dead.
void Skull(QPainter& p, QSizeF s) {
    Fit(p, s);
    p.setPen(QPen(art::WoodDark, 2));
    p.drawLine(QPointF(30, 48), QPointF(30, 22));
    p.setPen(Edge());
    p.setBrush(art::Wall.lighter(115));
    p.drawEllipse(QRectF(19, 4, 22, 20));
    p.drawRect(QRectF(24, 20, 12, 7));
    p.setBrush(art::Ink);
    p.drawEllipse(QRectF(23, 11, 5, 5));
    p.drawEllipse(QRectF(32, 11, 5, 5));
}

// A lord's flag on a pole.
void Flag(QPainter& p, QSizeF s, const QColor& cloth) {
    Fit(p, s);
    p.setPen(QPen(art::WoodLight.lighter(130), 3));
    p.drawLine(QPointF(20, 48), QPointF(20, 3));
    QPainterPath flag;
    flag.moveTo(21, 4);
    flag.quadTo(34, 0, 46, 6);
    flag.lineTo(46, 24);
    flag.quadTo(34, 18, 21, 22);
    flag.closeSubpath();
    p.setPen(Edge());
    p.setBrush(cloth);
    p.drawPath(flag);
}
void PlayerFlag(QPainter& p, QSizeF s) {
    Flag(p, s, art::Water);
}
void RivalFlag1(QPainter& p, QSizeF s) {
    Flag(p, s, art::Blood);
}
void RivalFlag2(QPainter& p, QSizeF s) {
    Flag(p, s, art::Soot);
}

// The gilt ring under the chosen army camp.
void SelectorRing(QPainter& p, QSizeF s) {
    p.setPen(QPen(art::GiltLight, std::max(1.5, s.height() / 6)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(QPointF(0, 0), s).adjusted(2, 2, -2, -2));
}

// The ring on the ground that every waypoint marker stands in, in the given colour.
void MarkerRing(QPainter& p, QSizeF s, const QColor& ring) {
    const double w = s.width();
    const double h = s.height();
    p.setPen(QPen(art::Ink, 1.0));
    p.setBrush(QColor(art::Parchment.red(), art::Parchment.green(), art::Parchment.blue(), 110));
    p.drawEllipse(QRectF(w * 0.08, h * 0.45, w * 0.84, h * 0.5));
    p.setPen(QPen(ring, std::max(1.5, h / 10)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(w * 0.14, h * 0.52, w * 0.72, h * 0.36));
}

// A waypoint the chosen army can walk to: a gilt ring on the ground with a red arrow pointing into it, drawn
// on the marker's own flat shape rather than stretched from the sites' field.
void WalkMarker(QPainter& p, QSizeF s) {
    MarkerRing(p, s, art::GiltLight);
    const double w = s.width();
    const double h = s.height();
    QPainterPath arrow;
    arrow.moveTo(w * 0.5, h * 0.72);
    arrow.lineTo(w * 0.38, h * 0.36);
    arrow.lineTo(w * 0.46, h * 0.36);
    arrow.lineTo(w * 0.46, h * 0.04);
    arrow.lineTo(w * 0.54, h * 0.04);
    arrow.lineTo(w * 0.54, h * 0.36);
    arrow.lineTo(w * 0.62, h * 0.36);
    arrow.closeSubpath();
    p.setPen(Edge());
    p.setBrush(art::ArrowRed);
    p.drawPath(arrow);
}

// A waypoint beside a map site: the same ring on the ground with a pennant on a pole standing in it, so that
// the player tells the roads' stops from the sites at a glance.
void SiteWalkMarker(QPainter& p, QSizeF s) {
    MarkerRing(p, s, art::Water);
    const double w = s.width();
    const double h = s.height();
    p.setPen(QPen(art::Ink, std::max(1.0, w / 40)));
    p.drawLine(QPointF(w * 0.47, h * 0.72), QPointF(w * 0.47, h * 0.04));
    QPainterPath pennant;
    pennant.moveTo(w * 0.48, h * 0.04);
    pennant.lineTo(w * 0.68, h * 0.17);
    pennant.lineTo(w * 0.48, h * 0.32);
    pennant.closeSubpath();
    p.setPen(Edge());
    p.setBrush(art::Water);
    p.drawPath(pennant);
}

void Nothing(QPainter& /*painter*/, QSizeF /*size*/) {}

constexpr SiteRow kRows[] = {
    {{"WalkTo", "map: the waypoints an army can walk to, shown on a right click on its camp"}, &WalkMarker},
    {{kSiteMarkerPicture, "map: the waypoints beside a map site an army can walk to"}, &SiteWalkMarker},
    {{"BattleFieldImg", "map: where rival armies gather before an attack (an anchor, shows nothing)"},
     &Nothing},
    {{"ArmyCamp", "map: the player's army camps"}, &PlayerCamp},
    {{"SelectorImg", "map: the ring under the chosen army camp"}, &SelectorRing},
    {{"ScullImg", "map: skull signs"}, &Skull},
    {{"FlagImg", "map: the player's flags"}, &PlayerFlag},
    {{"EFlagImg1", "map: rival lord 1's flags"}, &RivalFlag1},
    {{"EFlagImg2", "map: rival lord 2's flags"}, &RivalFlag2},
    {{"OutLawArmyImg", "map: outlaw bands"}, &Outlaws},
    {{"RebelionArmyImg", "map: rebel armies at the villages"}, &Rebels},
    {{"AlliesArmyImg", "map: allied armies waiting to join"}, &Allies},
    {{"EnemyCamp", "map: rival lords' army camps"}, &RivalCamp},
    {{"WarBuilding", "map: the player's castle site"}, &PlayerCastle},
    {{"WarBuilding1_2", "map: the player's castle site"}, &PlayerCastle},
    {{"WarBuilding2", "map: rival lord 1's castle"}, &RivalCastle},
    {{"WarBuilding3", "map: rival lord 2's castle"}, &RivalCastle},
    {{"GarisonImg", "map: the player's garrison"}, &PlayerGarrison},
    {{"EnemyGarisonImg", "map: rival lords' garrisons"}, &RivalGarrison},
    {{"OutpostImg", "map: outposts"}, &Outpost},
    {{"DolmenImg", "map: dolmen"}, &Dolmen},
    {{"ADolmenImg", "map: ancient dolmen"}, &Dolmen},
    {{"CrossImg", "map: stone cross"}, &StoneCross},
    {{"StatueImg", "map: statue"}, &Statue},
    {{"ObeliskImg", "map: obelisk"}, &Obelisk},
    {{"ChapelImg", "map: chapel"}, &Chapel},
    {{"GChapelImg", "map: great chapel"}, &Chapel},
    {{"TavernImg", "map: tavern"}, &Tavern},
    {{"HBattlefieldImg", "map: old battlefield"}, &Battlefield},
    {{"BattlefieldImg", "map: battlefield of a war"}, &Battlefield},
    {{"SiegeImg", "map: siege signs"}, &Siege},
    {{"WarwarningImg", "map: war warning"}, &WarWarning},
    {{"ChestImg", "map: treasure chests"}, &TreasureChest},
    {{"WoodCutterImg", "map: the wood-cutter"}, &WoodCutter},
    {{"StoneCutterImg", "map: the stone quarry"}, &StoneQuarry},
    {{"OreCutterImg", "map: the ore mine"}, &OreMine},
    {{"RuinsImg", "map: the ruins"}, &Ruins},
    {{"Field1Pic", "map: the plot menu's button that clears the plot"}, &ClearPlotButton},
    {{"Field2Pic", "map: the plot menu's button that sows crops"}, &CropsButton},
    {{"Field3Pic", "map: the plot menu's button that puts cattle on the plot"}, &CattleButton},
    {{"Field4Pic", "map: the plot menu's button that hires the plot out"}, &HireButton},
    {{"Village1Pic", "map: the village menu's attack button (destroy, at a windmill)"}, &AttackButton},
    {{"Village2Pic", "map: the village menu's plunder button"}, &PlunderButton},
    {{"aachen", "map: the town over the castle on the early maps (a hot area, shows nothing)"}, &Nothing},
    {{"FishImg", "map: the water where a fish leaps (shows nothing between leaps)"}, &Nothing},
};

// The name without the number that tells images of one kind apart ("OutLawArmyImg2" -> "OutLawArmyImg",
// "EnemyCamp3Img" -> "EnemyCamp", "ScullImg(2)" -> "ScullImg"); names whose digits are part of them
// ("WarBuilding1_2", "EFlagImg1") match whole first.
const SiteRow* RowOf(std::string_view name) {
    // An element of a control array ("ScullImg(2)") looks like the array.
    if (const size_t open = name.find('('); open != std::string_view::npos) name = name.substr(0, open);
    for (const SiteRow& row : kRows)
        if (row.picture.Stem == name) return &row;
    std::string_view stem = name;
    if (stem.ends_with("Img") && stem.size() > 3 &&
        std::isdigit(static_cast<unsigned char>(stem[stem.size() - 4])))
        stem.remove_suffix(3); // "EnemyCamp3Img"
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.remove_suffix(1);
    for (const SiteRow& row : kRows)
        if (row.picture.Stem == stem) return &row;
    return nullptr;
}

} // namespace

std::span<const MapSitePicture> MapSiteTable() {
    static const std::vector<MapSitePicture> table = [] {
        std::vector<MapSitePicture> rows;
        for (const SiteRow& row : kRows) rows.push_back(row.picture);
        return rows;
    }();
    return table;
}

QImage MapSiteArt(std::string_view objectName, QSize size) {
    const SiteRow* row = RowOf(objectName);
    if (row == nullptr || size.isEmpty()) return {};
    const std::string key = "site:" + std::string(row->picture.Stem) + ":" + std::to_string(size.width()) +
                            "x" + std::to_string(size.height());
    return art::Cached(key, [row, size] { return art::Drawn(size, Backdrop::Clear, row->draw); });
}

} // namespace thornmere
