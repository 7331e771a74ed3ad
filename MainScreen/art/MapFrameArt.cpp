/*
 * Paints small animation pictures in code, picked by a name made of a stem and a frame number.
 * MapFrameArt has RowOf split the name and find its row in kRows, then calls the row's draw
 * function with that number on an image of the row's size. The number drives whatever moves: a
 * phase, a swing, or a soldier's direction and step. Finished images go through Cached under the
 * full name, and MapFrameTable gives out the rows' sets without their functions. A new set
 * therefore needs a draw function and a row, and the row's range must match the numbers that the
 * function expects.
 */
#include "art/MapFrameArt.h"

#include "ArtStyle.h"
#include "art/HostArtPieces.h"

#include <QPainterPath>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace thornmere {

namespace {

using namespace art;
using DrawFrame = void (*)(QPainter&, QSizeF, int frame);

QPen Line(const QColor& colour, double width = 1.0) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// The phase of frame n of count, 0 .. 1.
double Phase(int frame, int count) {
    // Frames count from 1, and the result stays below 1: frame 8 of 8 gives 7/8. The step from the
    // last frame back to the first is then as large as the others, and a loop runs on without a
    // jump.
    return static_cast<double>(frame - 1) / count;
}

void Cave(QPainter& p, QSizeF s, int frame) {
    p.scale(s.width() / 60.0, s.height() / 50.0);
    p.setPen(Line(Ink));
    p.setBrush(Stone);
    // Qt measures these angles in sixteenths of a degree, so this is the upper half of the
    // ellipse, cut off flat at y 46. The dark mouth below ends on the same line.
    p.drawChord(QRectF(2, 6, 56, 80), 0, 180 * 16);
    p.setBrush(Soot);
    p.drawChord(QRectF(18, 22, 24, 48), 0, 180 * 16);
    // A fire flickers deep inside.
    const double flicker = 0.5 + 0.5 * std::sin(Phase(frame, 8) * 2 * M_PI);
    // The alpha runs between 120 and 220: frame 3 has the sine at 1 and glows brightest, frame 7
    // has it at -1.
    Glow(p, QRectF(22, 30, 16, 16), QColor(255, 150, 40, static_cast<int>(120 + 100 * flicker)));
}

void Waterfall(QPainter& p, QSizeF s, int frame) {
    p.scale(s.width() / 40.0, s.height() / 60.0);
    p.setPen(Line(Ink));
    p.setBrush(Stone);
    p.drawRect(QRectF(0, 0, 8, 52));
    p.drawRect(QRectF(32, 0, 8, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(Water);
    p.drawRect(QRectF(8, 0, 24, 52));
    p.setPen(Line(Water.lighter(170), 1.5));
    // Eight frames move the streaks 1.5 units each, 12 in a full round. That equals their spacing,
    // so frame 1 follows frame 8 smoothly; change one and the other must follow.
    const double shift = Phase(frame, 8) * 12;
    // Starts one spacing above the top, so that new streaks slide in there as the others move
    // down.
    for (double y = -12 + shift; y < 52; y += 12)
        for (double x : {12.0, 19.0, 26.0}) p.drawLine(QPointF(x, y), QPointF(x, y + 6));
    p.setBrush(QColor(240, 248, 255, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(4, 48 + std::sin(shift) * 1.5, 32, 10));
}

void TurningWindmill(QPainter& p, QSizeF s, int frame) {
    // Four sails look alike after a quarter turn, so eight frames turn it by 90 degrees.
    artpieces::Windmill(p, s, true, Phase(frame, 8) * 90.0);
}

void TradingPost(QPainter& p, QSizeF s, int frame) {
    p.scale(s.width() / 60.0, s.height() / 50.0);
    p.setPen(Line(Ink));
    p.setBrush(Wall);
    p.drawRect(QRectF(10, 26, 36, 22));
    p.setBrush(Roof.darker(110));
    p.drawPolygon(QPolygonF({QPointF(6, 28), QPointF(28, 12), QPointF(50, 28)}));
    p.setBrush(Straw);
    p.drawRect(QRectF(4, 40, 8, 8));
    p.drawRect(QRectF(46, 40, 9, 8));
    p.setBrush(WoodLight);
    p.drawRect(QRectF(51, 2, 2, 40));
    // The pennant swings with the wind.
    const double swing = (frame - 2.5) * 2.0;
    p.setBrush(Blood);
    // Frames 1 to 4 give a swing of -3, -1, 1 and 3. The tip moves from y 3 to y 9 while the two
    // points at the pole stay fixed.
    p.drawPolygon(QPolygonF({QPointF(53, 3), QPointF(60, 6 + swing), QPointF(53, 11)}));
}

// Both chapels share this drawing; the great one has a nave of 42 units instead of 30, a wider
// roof to match and a gilt tip on the tower.
void Chapel(QPainter& p, QSizeF s, int frame, bool great) {
    p.scale(s.width() / 50.0, s.height() / 60.0);
    p.setPen(Line(Ink));
    p.setBrush(Wall);
    p.drawRect(QRectF(great ? 4 : 10, 30, great ? 42 : 30, 28));
    p.drawRect(QRectF(19, 14, 12, 18));
    p.setBrush(Roof);
    p.drawPolygon(QPolygonF({QPointF(17, 15), QPointF(25, 2), QPointF(33, 15)}));
    p.drawPolygon(QPolygonF({QPointF(great ? 2 : 8, 31), QPointF(25, 20), QPointF(great ? 48 : 42, 31)}));
    p.setBrush(WoodDark);
    p.drawChord(QRectF(21, 44, 8, 14), 0, 180 * 16);
    p.drawRect(QRectF(21, 51, 8, 7));
    // The bell swings from side to side.
    p.save();
    p.translate(25, 18);
    // Turns about the point just moved to, where the bell hangs, by -21, -7, 7 and 21 degrees.
    p.rotate((frame - 2.5) * 14.0);
    p.setBrush(Gilt);
    p.drawChord(QRectF(-4, -1, 8, 12), 0, 180 * 16);
    p.drawRect(QRectF(-4, 5, 8, 3));
    // Brings back the unturned field, which the gilt tip below is placed in.
    p.restore();
    if (great) {
        p.setBrush(Gilt);
        p.drawRect(QRectF(24, 0, 2, 6));
    }
}

void SmallChapel(QPainter& p, QSizeF s, int frame) {
    Chapel(p, s, frame, false);
}

void GreatChapel(QPainter& p, QSizeF s, int frame) {
    Chapel(p, s, frame, true);
}

void Hut(QPainter& p, QSizeF s, int frame) {
    p.scale(s.width() / 40.0, s.height() / 40.0);
    p.setPen(Line(Ink));
    p.setBrush(Earth);
    p.drawRect(QRectF(8, 22, 24, 16));
    p.setBrush(Straw.darker(120));
    p.drawPolygon(QPolygonF({QPointF(4, 24), QPointF(20, 10), QPointF(36, 24)}));
    p.setBrush(WoodDark);
    p.drawRect(QRectF(17, 28, 6, 10));
    p.setBrush(Stone);
    p.drawRect(QRectF(26, 8, 5, 10));
    // Smoke rises from the chimney.
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
        // The puffs are one step apart in the same cycle of four. In frame 1 they stand at 0, 2.5
        // and 5 units; in frame 4 the first is at 7.5 and the second starts again at 0.
        const double rise = ((frame - 1 + k) % 4) * 2.5;
        p.setBrush(QColor(200, 200, 200, 170 - 40 * k));
        p.drawEllipse(QPointF(29 + k * 2, 6 - rise), 2.5 + k, 2 + k * 0.7);
    }
}

void Chest(QPainter& p, QSizeF s, int frame) {
    p.scale(s.width() / 40.0, s.height() / 35.0);
    p.setPen(Line(Ink));
    p.setBrush(WoodLight);
    p.drawRect(QRectF(6, 16, 28, 16));
    p.drawChord(QRectF(6, 6, 28, 20), 0, 180 * 16);
    p.setBrush(Gilt);
    p.drawRect(QRectF(18, 14, 4, 6));
    p.setPen(Line(Gilt, 2));
    p.drawLine(QPointF(6, 22), QPointF(34, 22));
    // A glint wanders over the lid.
    Glow(p, QRectF(6 + frame * 5, 4, 10, 10), QColor(255, 255, 220, 230));
}

void Fish(QPainter& p, QSizeF s, int frame) {
    p.scale(s.width() / 30.0, s.height() / 30.0);
    // The fish leaps along an arc: out of the water, over the top, back in.
    const double t = Phase(frame, 8) + 1.0 / 16;
    // The phase is taken at the middle of each eighth, from 1/16 to 15/16, which makes the rise
    // and the fall mirror each other. The arc peaks at y 6 for t = 0.5.
    const QPointF at(4 + 22 * t, 24 - 72 * t * (1 - t));
    // The slope of the arc above: 22 across and -72 * (1 - 2t) down. In frame 1 that is -63 over
    // 22, about -71 degrees, nose up. A change to the arc must be repeated here.
    const double angle = std::atan2(-72 * (1 - 2 * t), 22) * 180 / M_PI;
    p.setPen(Line(Water.lighter(150)));
    p.setBrush(Qt::NoBrush);
    // The ripple is drawn before the painter moves to the fish, so it stays on the water: at the
    // left for the take-off, then at the right where the fish will land.
    p.drawEllipse(QPointF(frame <= 2 ? 6 : 24, 27), 5, 1.5);
    p.translate(at);
    p.rotate(angle);
    p.setPen(Line(Ink, 0.8));
    p.setBrush(Steel.darker(110));
    p.drawEllipse(QRectF(-6, -2.5, 12, 5));
    p.drawPolygon(QPolygonF({QPointF(-5, 0), QPointF(-9, -3), QPointF(-9, 3)}));
}

void Bird(QPainter& p, QSizeF s, int frame) {
    p.scale(s.width() / 20.0, s.height() / 16.0);
    const double wing = (frame - 2.5) * 3.5; // wings up .. down
    QPainterPath bird;
    // As y grows downwards, frame 1 has the wing tips at 13.25, below the body, and frame 4 has
    // them at 2.75, above it.
    bird.moveTo(1, 8 - wing);
    bird.quadTo(6, 6 - wing / 2, 10, 9);
    bird.quadTo(14, 6 - wing / 2, 19, 8 - wing);
    p.setPen(Line(Ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bird);
}

void SelectorRing(QPainter& p, QSizeF s, int frame) {
    const double pulse = (frame - 1) / 3.0;
    QColor ring = GiltLight;
    ring.setAlpha(static_cast<int>(140 + 110 * pulse));
    p.setPen(Line(ring, 1.5 + pulse * 1.5));
    p.setBrush(Qt::NoBrush);
    // The inset of 2 leaves room for half of the pen, which is 3 wide at its thickest.
    p.drawEllipse(QRectF(QPointF(0, 0), s).adjusted(2, 2, -2, -2));
}

void BuildArrow(QPainter& p, QSizeF s, int frame) {
    const double bob = (frame - 1) * 2.0;
    // The arrow is 9 shorter than the image, so its lowest position, 6 further down in frame 4,
    // still fits.
    Arrow(p, QRectF(2, 1 + bob, s.width() - 4, s.height() - 9), Pointing::Down, ArrowRed);
}

// Walking direction 1 down-left, 2 down-right, 3 down, 4 up, 5 up-left, 6 up-right, 7 left, 8 right.
struct Facing {
    int sx = 0;
    // Positive is down the screen, towards the viewer.
    int sy = 0;
};
constexpr Facing kFacings[8] = {{-1, 1}, {1, 1}, {0, 1}, {0, -1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}};

// A soldier of the player's army with a banner, facing the direction; step 0..7 moves the legs, -1 stands.
void Soldier(QPainter& p, QSizeF s, int direction, int step) {
    // The direction must be 1 to 8; it is not checked here, and the number ranges in kRows keep it
    // so.
    const Facing facing = kFacings[direction - 1];
    p.scale(s.width() / 40.0, s.height() / 40.0);
    if (facing.sx < 0) {
        // Drawn facing right; mirrored for the left-hand directions.
        p.translate(40, 0);
        // Together with the shift by 40 this sends x to 40 - x. Without the shift the mirrored man
        // would lie outside the image.
        p.scale(-1, 1);
    }
    // Eight steps make one full stride: the legs are furthest apart at steps 2 and 6, with
    // opposite signs.
    const double swing = step < 0 ? 0.0 : std::sin(step * M_PI / 4) * 4.0;
    // The lift peaks twice per stride, once for each leg.
    const double bob = step < 0 ? 0.0 : std::abs(std::sin(step * M_PI / 4)) * -1.0;
    p.translate(0, bob);
    p.setPen(Line(Ink));
    // Shadow, legs, body.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(10, 35, 20, 4));
    p.setPen(Line(Ink));
    p.setBrush(Earth.darker(120));
    p.drawRect(QRectF(15 - swing / 2, 27, 4, 10));
    p.drawRect(QRectF(21 + swing / 2, 27, 4, 10));
    p.setBrush(Blood);
    p.drawRoundedRect(QRectF(13, 16, 14, 13), 3, 3);
    p.setBrush(Steel);
    p.drawEllipse(QPointF(20, 12), 5, 5);
    if (facing.sy >= 0) {
        // The face shows unless he walks away from us.
        p.setBrush(QColor(232, 190, 150));
        p.drawRect(QRectF(facing.sx == 0 ? 17.5 : 20, 11, 5, 4));
    }
    // Spear and banner on the far side, shield on the near side.
    p.setPen(Line(WoodLight.lighter(130), 1.5));
    p.drawLine(QPointF(29, 38), QPointF(29, 2));
    art::Banner(p, QRectF(29, 3, 9, 8), Gilt);
    // Leaves the shield out for direction 4 alone, straight away from the viewer.
    if (facing.sx != 0 || facing.sy > 0) {
        p.setPen(Line(Ink));
        p.setBrush(Steel.darker(115));
        p.drawChord(QRectF(9, 17, 10, 14), 90 * 16, 180 * 16);
        p.drawRect(QRectF(14, 17, 1, 14));
    }
}

void WalkFrame(QPainter& p, QSizeF s, int number) {
    // Eight frames per direction, from frame 1 (directions 1 to 6) and frame 56 (directions 7 and 8).
    const int index = number >= 56 ? 48 + number - 56 : number - 1;
    // Number 17 gives index 16, direction 3 at step 0; number 56 gives index 48, direction 7 at
    // step 0.
    Soldier(p, s, index / 8 + 1, index % 8);
}

void Standing(QPainter& p, QSizeF s, int direction) {
    Soldier(p, s, direction, -1);
}

struct FrameRow {
    FrameSet set;
    DrawFrame draw = nullptr;
};

constexpr int kCamp = 40;

// The stem "p" has two rows because the numbers 49 to 55 belong to no picture.
constexpr FrameRow kRows[] = {
    {{"CaveFrame", 1, 8, 60, 50, "map: cave"}, &Cave},
    {{"WatterFallFrame", 1, 8, 40, 60, "map: waterfall"}, &Waterfall},
    {{"WindMillFrame", 1, 8, 60, 80, "map: windmills, in step"}, &TurningWindmill},
    {{"GarryFrame", 1, 4, 60, 50, "map: trading post"}, &TradingPost},
    {{"ChapelFrame", 1, 4, 50, 60, "map: chapel"}, &SmallChapel},
    {{"GChapelFrame", 1, 4, 60, 70, "map: great chapel"}, &GreatChapel},
    {{"HutFrame", 1, 4, 40, 40, "map: hut"}, &Hut},
    {{"ChestFrame", 1, 4, 40, 35, "map: treasure chests"}, &Chest},
    {{"FishFrame", 1, 8, 30, 30, "map: leaping fish"}, &Fish},
    {{"BirdFrame", 1, 4, 20, 16, "map: birds"}, &Bird},
    {{"SelectorFrame", 1, 4, kCamp, 14, "map: rings under the army camps"}, &SelectorRing},
    {{"ArrowFrame", 1, 4, 22, 30, "building dialog: arrow"}, &BuildArrow},
    {{"p", 1, 48, kCamp, kCamp, "map: walking army, directions 1 to 6"}, &WalkFrame},
    {{"p", 56, 71, kCamp, kCamp, "map: walking army, directions 7 and 8"}, &WalkFrame},
    {{"SoldierRes", 1, 8, kCamp, kCamp, "map: standing army by walking direction"}, &Standing},
};

// The row and number of a frame's name, or nullptr.
const FrameRow* RowOf(std::string_view name, int& number) {
    for (const FrameRow& row : kRows) {
        // The name must be longer than the stem, so a bare "CaveFrame" finds nothing.
        if (name.size() <= row.set.Stem.size() || name.substr(0, row.set.Stem.size()) != row.set.Stem)
            continue;
        const std::string_view digits = name.substr(row.set.Stem.size());
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole rest must be a number that fits an int; "p17x" is refused.
        if (error != std::errc() || end != digits.data() + digits.size()) continue;
        // Goes on to the next row instead of giving up: "p60" fails the first "p" row and matches
        // the second.
        if (value < row.set.First || value > row.set.Last) continue;
        number = value;
        return &row;
    }
    return nullptr;
}

} // namespace

// The table is built on the first call and not changed afterwards, so the span stays valid while
// the program runs.
std::span<const FrameSet> MapFrameTable() {
    static const std::vector<FrameSet> table = [] {
        std::vector<FrameSet> sets;
        for (const FrameRow& row : kRows) sets.push_back(row.set);
        return sets;
    }();
    return table;
}

QImage MapFrameArt(std::string_view name) {
    int number = 0;
    const FrameRow* row = RowOf(name, number);
    if (row == nullptr) return {};
    // An unknown name has already returned and leaves no entry in the cache. The row can be
    // captured as a pointer because kRows lives as long as the program.
    return Cached("frame:" + std::string(name), [row, number] {
        return Drawn(QSize(row->set.Width, row->set.Height), Backdrop::Clear,
                     [row, number](QPainter& painter, QSizeF size) { row->draw(painter, size, number); });
    });
}

} // namespace thornmere
