/*
 * Paints the demo's pictures and stage maps with Qt's painter, each from a table row that gives
 * its size and contents. DrawDemoPicture makes an image of the row's size and picks a painting
 * routine by the row's look; windows, panels, sheets and bars lay their ground first, then frames
 * and drawings, with buttons, words and icons towards the end, because whatever is painted later
 * covers what lies below. DrawDemoMap works the same way through meadow, woods, roads and sites.
 * The small routines paint straight into the painter they are handed, mostly at fractions of a
 * rectangle, so one drawing serves several sizes.
 */
#include "DemoArt.h"

#include "ArtStyle.h"
#include "UnitArt.h"
#include "economy/SeasonReport.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace thornmere::demo {

namespace {

// The colours are the programs' own palette (ArtStyle), so that the demo folder's pictures and the pictures
// the programs keep look like one game; none is the key colour magenta or a placeholder's grey.
const QColor BoardShade = art::WoodLight.darker(160);
// Qt reads these factors as percentages of the colour's brightness: lighter(140) multiplies it by
// 1.4 and darker(160) divides it by 1.6. The derived shades follow by themselves when a base
// colour in ArtStyle changes.
const QColor BoardLit = art::WoodLight.lighter(140);
const QColor GiltShade = art::Gilt.darker(160);
// DrawDemoPicture fills each new image with this colour, so pixels that a routine leaves alone
// show it. DrawWindow falls back on it when no coloured text asks for another ground.
const QColor Field = QColor::fromRgb(DemoWindowField);
// Shared by sheets, panels, the unit and envoy pictures and the top bar's legend. GiltLight words
// are written straight on it, so it has to stay dark enough to read them.
const QColor PanelField = art::WoodDark.lighter(200);
const QColor StoneShade = art::Stone.darker(140);

// A small deterministic generator, so that every run draws the same.
class Dice {
  public:
    // A state of 0 would stay 0 through all the shifts and xors below and give 0 for ever, so a
    // zero seed becomes 1.
    explicit Dice(uint32_t seed) : state_(seed == 0 ? 1 : seed) {}
    // One xorshift step, then the remainder, which gives 0 to limit - 1. A limit of 0 or less
    // gives 0 instead of dividing by zero, but the state has moved on all the same, so each call
    // uses up exactly one number of the sequence.
    int Below(int limit) {
        state_ ^= state_ << 13U;
        state_ ^= state_ >> 17U;
        state_ ^= state_ << 5U;
        return limit <= 0 ? 0 : static_cast<int>(state_ % static_cast<uint32_t>(limit));
    }

  private:
    // Must never become 0. The three steps turn a nonzero state into another nonzero one, so the
    // constructor's check is enough.
    uint32_t state_;
};

// Keeps the painter's state for one drawing and smooths its edges; the state comes back at the end.
class Smoothed {
  public:
    // The save comes before the render hint, so that the restore takes back the hint as well as
    // the pens, brushes and fonts set while the object lives.
    explicit Smoothed(QPainter& painter) : painter_(painter) {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
    }
    // Runs on every way out of the scope, which DrawCastle relies on when it returns early for a
    // building site. Objects nest, as when DrawMonument calls DrawCastle, because the painter
    // keeps its saved states on a stack.
    ~Smoothed() { painter_.restore(); }
    // A copy would call restore a second time for a single save and unbalance the painter's stack.
    Smoothed(const Smoothed&) = delete;
    Smoothed& operator=(const Smoothed&) = delete;

  private:
    QPainter& painter_;
};

// The length goes along with the pointer because a string_view need not end in a zero byte.
QString QStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The largest font up to 14 pixels that fits the caption into the rectangle on one line, measured (a wide
// letter like "W" takes more than an average share); 6 pixels at the least. Three pixels stay clear inside
// each side and one more for the pressed face's shift, or a letter at the rim reads as cut by it.
QFont CaptionFont(const QString& caption, const QRect& rect) {
    // Three pixels on each side and one for the shift, 7 in all: a button 40 pixels wide leaves 33
    // for the caption.
    constexpr int kClear = 2 * 3 + 1;
    QFont font;
    font.setBold(true);
    // The clamp makes the loop run at least once, so a pixel size is always set. A button 16
    // pixels high starts at 12 and steps down until the caption fits; when none fits, the loop
    // runs out with the font left at 6 and the caption may be wider than the button.
    for (int pixels = std::clamp(rect.height() - 4, 6, 14); pixels >= 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(caption) <= rect.width() - kClear) break;
    }
    return font;
}

// A bronze frame of the given thickness along the picture's edge, with a light inner line.
void DrawFrame(QPainter& painter, const QRect& rect, int thickness) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(art::WoodLight);
    // Two nested rectangles in one path: a painter path fills by the odd-even rule unless told
    // otherwise, so the area inside both stays empty and only the ring is painted. What was drawn
    // inside the frame before is therefore kept.
    QPainterPath frame;
    frame.addRect(rect);
    frame.addRect(rect.adjusted(thickness, thickness, -thickness, -thickness));
    painter.drawPath(frame);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(art::GiltLight, 1));
    // An outline drawn with a one-pixel pen covers one column and one row more than the
    // rectangle's size, hence the -1 at the right and bottom here and in the other outlines.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(art::Gilt, 2));
    // Places the two-pixel gilt line just inside the ring's inner edge. A thickness of 2 gives 0,
    // the smallest that works; below that the line would leave the rectangle.
    const int inner = thickness - 2;
    painter.drawRect(rect.adjusted(inner, inner, -inner - 1, -inner - 1));
    painter.setPen(QPen(BoardShade, 1));
    painter.drawRect(rect.adjusted(thickness, thickness, -thickness - 1, -thickness - 1));
    // art::Gilt studs in the corners.
    if (thickness >= 6) {
        // Studs need a thickness of 6 or more: there r is 3 and the radius 2, while a thinner
        // frame would leave dots of a single pixel. Each centre lies r pixels in from both edges,
        // in the middle of the ring's corner.
        painter.setPen(QPen(GiltShade, 1));
        painter.setBrush(art::GiltLight);
        const int r = thickness / 2;
        for (const QPoint corner : {rect.topLeft() + QPoint(r, r), rect.topRight() + QPoint(-r, r),
                                    rect.bottomLeft() + QPoint(r, -r), rect.bottomRight() + QPoint(-r, -r)})
            painter.drawEllipse(corner, r - 1, r - 1);
    }
    painter.restore();
}

// A raised bronze button with its caption, or a hollow pressed one.
void DrawButton(QPainter& painter, const QRect& rect, const QString& caption, bool pressed) {
    const Smoothed smoothed(painter);
    // The gradient runs straight down the left edge. Raised and pressed faces use opposite
    // directions, light at the top for raised and dark at the top for pressed, which is what makes
    // one stand out and the other sink in.
    QLinearGradient face(rect.topLeft(), rect.bottomLeft());
    face.setColorAt(0, pressed ? GiltShade : art::GiltLight);
    face.setColorAt(1, pressed ? art::Gilt : GiltShade);
    painter.setPen(QPen(art::Ink, 1));
    painter.setBrush(face);
    // A fifth of the shorter side: a button of 100 by 30 gets corners of radius 6. The half-pixel
    // inset below puts the one-pixel outline on pixel centres, so smoothing does not spread it
    // over two rows.
    const double radius = std::min(rect.width(), rect.height()) / 5.0;
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setPen(QPen(pressed ? GiltShade : QColor(255, 240, 190), 1));
    painter.drawLine(rect.left() + 2, rect.top() + 1, rect.right() - 2, rect.top() + 1);
    if (!caption.isEmpty()) {
        painter.setFont(CaptionFont(caption, rect));
        painter.setPen(art::Ink);
        // A pressed caption moves one pixel right and down with its face; CaptionFont has already
        // kept that pixel free.
        painter.drawText(rect.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, caption);
    }
}

// A slot for a row of text or an icon: a sunken field with a bronze rim.
void DrawSlot(QPainter& painter, const QRect& rect) {
    painter.save();
    painter.setPen(QPen(art::Gilt, 1));
    painter.setBrush(QColor(70, 58, 44));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(BoardShade, 1));
    // The dark line just under the upper rim is the shadow that makes the slot look sunken. It
    // goes on after the fill, which would otherwise hide it.
    painter.drawLine(rect.left() + 1, rect.top() + 1, rect.right() - 1, rect.top() + 1);
    painter.restore();
}

// The table holds the spots of many pictures, so each call walks all of it and paints those whose
// picture is `file`. Any look other than Slot or Alcove is painted as a raised button.
void DrawHotSpots(QPainter& painter, std::string_view file, std::span<const HotSpot> spots) {
    for (const HotSpot& spot : spots) {
        if (spot.picture != file) continue;
        const QRect rect(spot.x, spot.y, spot.width, spot.height);
        if (spot.look == SpotLook::Slot) {
            DrawSlot(painter, rect);
        } else if (spot.look == SpotLook::Alcove) {
            // The frame grows outwards by its own thickness, so the spot's rectangle stays whole
            // for whatever is shown in it. A spot of 100 by 80 gets a frame of 110 by 90 around
            // it.
            constexpr int Rim = 5;
            DrawFrame(painter, rect.adjusted(-Rim, -Rim, Rim, Rim), Rim);
            // Filled after the frame, because DrawFrame's innermost dark line falls on the first
            // pixels inside the ring and would otherwise remain in the black area.
            painter.fillRect(rect, Qt::black);
        } else {
            DrawButton(painter, rect, QStringOf(spot.caption), false);
        }
    }
}

// The relative luminance of a colour and the contrast ratio of two, as readers of text on a ground see them.
double Luminance(const QColor& colour) {
    // Undoes the sRGB curve for one channel of 0 to 1: a straight line near black and a power
    // above it. The weighted sum that follows is again between 0 for black and 1 for white.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The order of the two colours does not matter, since the lighter always goes on top. Results
    // run from 1 for equal colours to 21 for black and white, (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground a coloured text reads best on, of the art's parchment, two weathered stones and its dark wood:
// the one whose worst contrast with the text's colours is highest. A text coloured dark for a light ground
// and light for a dark one gets a stone between.
QColor GroundFor(std::span<const uint32_t> colours) {
    // The order decides ties, as a later ground must be strictly better to win. For a text in both
    // black and white, the first stone's worst contrast is about 4.1 and the second's about 4.6,
    // so of these two the second is taken.
    const std::array<QColor, 4> grounds = {art::Parchment, QColor(116, 108, 98), QColor(124, 116, 106),
                                           art::WoodDark};
    QColor best = grounds.front();
    double bestWorst = 0;
    for (const QColor& candidate : grounds) {
        // Starts above any possible ratio, so the first colour always replaces it. With no colours
        // at all every ground keeps this value and the first one, the parchment, is returned.
        double worst = 1e9;
        for (const uint32_t colour : colours)
            worst = std::min(worst, Contrast(candidate, QColor::fromRgb(colour)));
        if (worst > bestWorst) {
            bestWorst = worst;
            best = candidate;
        }
    }
    return best;
}

// Marks are built from fractions of the box, so they scale with the label they stand beside. Pens
// and brushes may be changed freely, as Smoothed gives the caller's back. A mark without a drawing
// of its own leaves the box untouched.
void DrawMark(QPainter& painter, const QRectF& box, FieldMark mark) {
    const Smoothed smoothed(painter);
    const double w = box.width();
    const double h = box.height();
    const QPointF c = box.center();
    painter.setPen(QPen(art::Ink, 1));
    switch (mark) {
    case FieldMark::Gold: // a coin with its rim
        painter.setBrush(art::GiltLight);
        painter.drawEllipse(c, w * 0.45, h * 0.45);
        painter.setPen(QPen(GiltShade, 1));
        painter.drawEllipse(c, w * 0.25, h * 0.25);
        break;
    case FieldMark::Wood: // two logs with their rings
        painter.setBrush(art::Earth);
        for (const double y : {0.3, 0.7}) {
            painter.drawRect(QRectF(box.left() + w * 0.1, box.top() + h * (y - 0.18), w * 0.7, h * 0.36));
            painter.setBrush(art::Straw);
            painter.drawEllipse(QPointF(box.left() + w * 0.8, box.top() + h * y), w * 0.14, h * 0.18);
            // Back to the log's colour for the second round, which would otherwise paint its trunk
            // in the straw of the first log's end.
            painter.setBrush(art::Earth);
        }
        break;
    case FieldMark::Stone: // a stack of cut blocks
        painter.setBrush(art::Steel);
        painter.drawRect(QRectF(box.left() + w * 0.05, box.top() + h * 0.5, w * 0.42, h * 0.42));
        painter.drawRect(QRectF(box.left() + w * 0.52, box.top() + h * 0.5, w * 0.42, h * 0.42));
        painter.drawRect(QRectF(box.left() + w * 0.28, box.top() + h * 0.08, w * 0.42, h * 0.42));
        break;
    case FieldMark::Ore: { // a dark lump with a glint
        QPolygonF lump;
        for (const auto& [x, y] : std::array<std::pair<double, double>, 6>{
                 {{0.1, 0.6}, {0.3, 0.2}, {0.7, 0.1}, {0.95, 0.5}, {0.75, 0.9}, {0.25, 0.9}}})
            lump << QPointF(box.left() + w * x, box.top() + h * y);
        painter.setBrush(art::Soot.lighter(180));
        painter.drawPolygon(lump);
        painter.setPen(QPen(art::Steel, 1.5));
        painter.drawLine(QPointF(box.left() + w * 0.45, box.top() + h * 0.35),
                         QPointF(box.left() + w * 0.65, box.top() + h * 0.45));
        break;
    }
    case FieldMark::Crops: // a sheaf of straw
        painter.setPen(QPen(art::Straw, 1.5));
        // Each stalk leans only 0.3 as far at the foot as at the top, so the five lines gather
        // below and spread above like a tied sheaf: the outer ones stand 0.09 of the width from
        // the middle at the foot and 0.3 at the top.
        for (const double lean : {-0.3, -0.12, 0.0, 0.12, 0.3})
            painter.drawLine(QPointF(c.x() + w * lean * 0.3, box.bottom()),
                             QPointF(c.x() + w * lean, box.top() + 1));
        painter.setPen(QPen(art::Earth, 1.5));
        painter.drawLine(QPointF(c.x() - w * 0.2, c.y() + h * 0.1),
                         QPointF(c.x() + w * 0.2, c.y() + h * 0.1));
        break;
    case FieldMark::Cattle: // a cow's head with its horns
        painter.setBrush(art::Wall);
        painter.drawEllipse(QPointF(c.x(), c.y() + h * 0.1), w * 0.28, h * 0.36);
        painter.setPen(QPen(art::Wall, 1.5));
        painter.drawLine(QPointF(c.x() - w * 0.2, c.y() - h * 0.2), QPointF(box.left(), box.top() + 1));
        painter.drawLine(QPointF(c.x() + w * 0.2, c.y() - h * 0.2), QPointF(box.right(), box.top() + 1));
        break;
    case FieldMark::People: // a head and shoulders
        painter.setBrush(art::Wall);
        painter.drawEllipse(QPointF(c.x(), box.top() + h * 0.3), w * 0.2, h * 0.22);
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock, so a
        // chord from 0 over 180 * 16 is the upper half of its ellipse. The rectangle reaches below
        // the box, but the half that is painted ends at 0.55 + 0.4 = 0.95 of the height.
        painter.drawChord(QRectF(box.left() + w * 0.12, box.top() + h * 0.55, w * 0.76, h * 0.8), 0,
                          180 * 16);
        break;
    case FieldMark::Happiness: // a smiling face
        painter.setBrush(art::Straw);
        painter.drawEllipse(c, w * 0.45, h * 0.45);
        // From 200 degrees over 140 more to 340, which passes the lowest point at 270 and so
        // curves into a smile.
        painter.drawArc(QRectF(c.x() - w * 0.25, c.y() - h * 0.2, w * 0.5, h * 0.45), 200 * 16, 140 * 16);
        painter.setBrush(art::Ink);
        painter.drawEllipse(QPointF(c.x() - w * 0.15, c.y() - h * 0.12), 1, 1);
        painter.drawEllipse(QPointF(c.x() + w * 0.15, c.y() - h * 0.12), 1, 1);
        break;
    case FieldMark::Health: { // a red cross on white
        painter.setBrush(Qt::white);
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(art::ArrowRed);
        painter.drawRect(QRectF(c.x() - w * 0.12, box.top() + h * 0.15, w * 0.24, h * 0.7));
        painter.drawRect(QRectF(box.left() + w * 0.15, c.y() - h * 0.12, w * 0.7, h * 0.24));
        break;
    }
    case FieldMark::Tax: { // a purse
        painter.setBrush(art::Earth.lighter(130));
        painter.drawEllipse(QPointF(c.x(), c.y() + h * 0.12), w * 0.42, h * 0.36);
        painter.setPen(QPen(art::GiltLight, 1.5));
        painter.drawLine(QPointF(c.x() - w * 0.2, box.top() + h * 0.2),
                         QPointF(c.x() + w * 0.2, box.top() + h * 0.2));
        break;
    }
    case FieldMark::TaxRate: { // a per-cent sign
        painter.setPen(QPen(art::GiltLight, std::max(1.5, w * 0.1)));
        painter.drawLine(QPointF(box.left() + w * 0.8, box.top() + h * 0.1),
                         QPointF(box.left() + w * 0.2, box.top() + h * 0.9));
        painter.setPen(QPen(art::GiltLight, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(box.left() + w * 0.28, box.top() + h * 0.25), w * 0.14, h * 0.14);
        painter.drawEllipse(QPointF(box.left() + w * 0.72, box.top() + h * 0.75), w * 0.14, h * 0.14);
        break;
    }
    case FieldMark::Soldiers: { // a helm with its eye slit
        painter.setBrush(art::Steel);
        painter.drawChord(QRectF(box.left() + w * 0.15, box.top() + h * 0.1, w * 0.7, h * 1.2), 0, 180 * 16);
        // Covers the flat lower edge of the dome, which lies at 0.1 + 0.6 = 0.7 of the height, so
        // that dome and cheeks read as one helm.
        painter.drawRect(QRectF(box.left() + w * 0.15, c.y(), w * 0.7, h * 0.35));
        painter.setBrush(art::Soot);
        painter.drawRect(QRectF(box.left() + w * 0.25, c.y() + h * 0.05, w * 0.5, h * 0.1));
        break;
    }
    case FieldMark::Engineers: { // a hammer
        painter.setPen(QPen(art::Earth.lighter(140), std::max(1.5, w * 0.12)));
        painter.drawLine(QPointF(box.left() + w * 0.25, box.bottom()),
                         QPointF(c.x() + w * 0.1, box.top() + h * 0.3));
        painter.setPen(QPen(art::Ink, 1));
        painter.setBrush(art::Steel);
        QPolygonF head;
        for (const auto& [x, y] :
             std::array<std::pair<double, double>, 4>{{{0.3, 0.25}, {0.65, 0.0}, {0.95, 0.4}, {0.6, 0.65}}})
            head << QPointF(box.left() + w * x, box.top() + h * y);
        painter.drawPolygon(head);
        break;
    }
    case FieldMark::Moves: { // a boot
        QPolygonF boot;
        for (const auto& [x, y] : std::array<std::pair<double, double>, 6>{
                 {{0.3, 0.05}, {0.6, 0.05}, {0.6, 0.6}, {0.95, 0.75}, {0.95, 0.95}, {0.3, 0.95}}})
            boot << QPointF(box.left() + w * x, box.top() + h * y);
        painter.setBrush(art::Earth.lighter(130));
        painter.drawPolygon(boot);
        break;
    }
    case FieldMark::Weather: { // the sun behind a cloud
        painter.setBrush(art::Straw);
        painter.drawEllipse(QPointF(box.left() + w * 0.35, box.top() + h * 0.35), w * 0.28, h * 0.28);
        painter.setBrush(art::Wall);
        painter.drawEllipse(QPointF(box.left() + w * 0.5, box.top() + h * 0.7), w * 0.22, h * 0.2);
        painter.drawEllipse(QPointF(box.left() + w * 0.72, box.top() + h * 0.62), w * 0.22, h * 0.24);
        // No outline for the cloud's base, or its edges would cut across the two puffs it joins.
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(box.left() + w * 0.4, box.top() + h * 0.65, w * 0.5, h * 0.25));
        break;
    }
    case FieldMark::Turns: { // an hourglass
        QPolygonF glass;
        // The corners are listed crosswise, so two of the sides cross in the middle and the
        // polygon fills as two triangles, tip to tip. Listing them round the edge would give a
        // plain rectangle.
        for (const auto& [x, y] :
             std::array<std::pair<double, double>, 4>{{{0.2, 0.08}, {0.8, 0.92}, {0.2, 0.92}, {0.8, 0.08}}})
            glass << QPointF(box.left() + w * x, box.top() + h * y);
        painter.setBrush(art::Parchment);
        painter.drawPolygon(glass);
        painter.setPen(QPen(art::Earth, 2));
        painter.drawLine(QPointF(box.left() + w * 0.15, box.top() + h * 0.06),
                         QPointF(box.left() + w * 0.85, box.top() + h * 0.06));
        painter.drawLine(QPointF(box.left() + w * 0.15, box.top() + h * 0.94),
                         QPointF(box.left() + w * 0.85, box.top() + h * 0.94));
        painter.setPen(Qt::NoPen);
        painter.setBrush(art::Straw);
        painter.drawEllipse(QPointF(c.x(), box.top() + h * 0.8), w * 0.18, h * 0.1);
        break;
    }
    case FieldMark::Soldier: // a helmeted man with his spear
        painter.setPen(QPen(art::Steel, 1.5));
        painter.drawLine(QPointF(box.left() + w * 0.85, box.top()),
                         QPointF(box.left() + w * 0.85, box.bottom()));
        painter.setPen(QPen(art::Ink, 1));
        painter.setBrush(art::Wall);
        painter.drawChord(QRectF(box.left() + w * 0.1, box.top() + h * 0.55, w * 0.6, h * 0.8), 0, 180 * 16);
        painter.drawEllipse(QPointF(box.left() + w * 0.4, box.top() + h * 0.32), w * 0.18, h * 0.18);
        painter.setBrush(art::Steel);
        painter.drawChord(QRectF(box.left() + w * 0.2, box.top() + h * 0.1, w * 0.4, h * 0.3), 0, 180 * 16);
        break;
    case FieldMark::Company: // three men, the army together: two behind, one in front
        painter.setBrush(art::Wall);
        for (const auto& [x, y, scale] :
             std::array<std::array<double, 3>, 3>{{{0.27, 0.0, 0.8}, {0.73, 0.0, 0.8}, {0.5, 0.25, 1.0}}}) {
            // The figure in front has the full half-width of the box and the two behind 0.8 of it.
            // They come first in the array because the last one painted overlaps the others.
            const double bw = w * 0.5 * scale;
            const double bh = h * 0.5 * scale;
            const double left = box.left() + w * x - bw / 2;
            const double top = box.top() + h * y;
            painter.drawChord(QRectF(left, top + bh * 0.75, bw, bh * 1.1), 0, 180 * 16);
            painter.drawEllipse(QPointF(left + bw / 2, top + bh * 0.5), bw * 0.28, bh * 0.28);
        }
        break;
    case FieldMark::None:
    case FieldMark::Unit: // drawn by its label's row, which says which unit
        break;
    case FieldMark::HiredOut:
    case FieldMark::Empty:
    case FieldMark::Pasture:
    case FieldMark::CropPlot: {
        // The legend's colour of the plots the number counts.
        const std::array<QColor, 4> uses = {QColor(200, 160, 60), QColor(150, 120, 80), QColor(110, 160, 70),
                                            QColor(220, 200, 90)};
        // The index is the distance from HiredOut, so the four enumerators have to follow one
        // another in the order of this array. The colours are the same as those of the legend in
        // DrawTopBar; change both together, or the counts no longer match their legend.
        painter.setBrush(
            uses[static_cast<std::size_t>(mark) - static_cast<std::size_t>(FieldMark::HiredOut)]);
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    }
    }
}

// The ground of a box whose windows colour their texts: every coloured text of every window on it reads on
// its whole field, none, if it colours none.
std::optional<QColor> BoxGround(std::string_view file) {
    // Colours of all matching entries go into one list, since a single ground has to serve them
    // all. An empty list is answered with nullopt, so the caller can tell "no coloured text" from
    // a ground that GroundFor chose.
    std::vector<uint32_t> colours;
    for (const TextGround& ground : DemoTextGrounds())
        if (ground.picture == file)
            colours.insert(colours.end(), ground.colours.begin(), ground.colours.end());
    if (colours.empty()) return std::nullopt;
    return GroundFor(colours);
}

// Under each coloured text its ground (unless the whole field is its ground), then beside each value field
// its mark.
void DrawTextGroundsAndLabels(QPainter& painter, std::string_view file, bool grounds = true) {
    // All grounds are painted before the first label, so a patch cannot cover the word or icon of
    // a neighbouring field. With `grounds` false only the labels are drawn, for a window whose
    // whole field already has the right colour.
    for (const TextGround& ground : DemoTextGrounds()) {
        if (!grounds || ground.picture != file) continue;
        // Two pixels wider on every side than the text's place, so that the gilt rim stays clear
        // of the letters.
        const QRect rect(ground.x - 2, ground.y - 2, ground.width + 4, ground.height + 4);
        painter.save();
        painter.setPen(QPen(art::Gilt, 1));
        painter.setBrush(GroundFor(ground.colours));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.restore();
    }
    for (const FieldLabel& label : DemoFieldLabels()) {
        if (label.picture != file) continue;
        // The order of these tests matters: a unit mark is handled before the text is looked at,
        // then a mark without a word, then a word without a mark, and what is left has both.
        if (label.mark == FieldMark::Unit) {
            art::UnitMark(painter, QRectF(label.x, label.y, label.width, label.height), label.unit);
            continue;
        }
        if (label.text.empty()) {
            DrawMark(painter, QRectF(label.x, label.y, label.width, label.height), label.mark);
            continue;
        }
        QFont font;
        // Two pixels under the label's height but never below 8: a label 16 high is written at 14.
        font.setPixelSize(std::max(8, label.height - 2));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(art::GiltLight);
        if (label.mark == FieldMark::None) {
            // A word alone, from the left like the value it names.
            painter.drawText(QRect(label.x, label.y - 1, label.width, label.height + 2),
                             Qt::AlignLeft | Qt::AlignVCenter, QStringOf(label.text));
            continue;
        }
        // The word, then the icon at the place's right end.
        const QRectF icon(label.x + label.width - label.height, label.y, label.height, label.height);
        DrawMark(painter, icon, label.mark);
        painter.setFont(font);
        painter.setPen(art::GiltLight);
        painter.drawText(QRect(label.x, label.y - 1, label.width - label.height - 4, label.height + 2),
                         Qt::AlignRight | Qt::AlignVCenter, QStringOf(label.text));
    }
}

// `base` is the middle of the flame's foot and the flame rises from it, towards smaller y. `sway`
// moves the tip sideways in pixels, negative to the left, while the foot stays on its holder.
void DrawFlame(QPainter& painter, const QPointF& base, double height, double sway) {
    const Smoothed smoothed(painter);
    const double w = height * 0.35;
    QPainterPath outer;
    outer.moveTo(base + QPointF(-w, 0));
    outer.quadTo(base + QPointF(-w, -height * 0.6), base + QPointF(sway, -height));
    outer.quadTo(base + QPointF(w, -height * 0.6), base + QPointF(w, 0));
    outer.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(art::Flame);
    painter.drawPath(outer);
    painter.setBrush(art::FlameCore);
    // The bright core follows only 0.3 of the sway, as it sits about that far up the flame; moved
    // by the whole sway it would slip out of a strongly bent one.
    painter.drawEllipse(base + QPointF(sway * 0.3, -height * 0.3), w * 0.45, height * 0.25);
}

// A castle of `level` towers (1 to 5) standing on the rectangle's ground; 0 is a building site.
void DrawCastle(QPainter& painter, const QRectF& rect, int level) {
    const Smoothed smoothed(painter);
    // The outline grows with the castle, one pixel up to a width of 120 and two at 240, so large
    // castles do not look thin-lined.
    painter.setPen(QPen(art::Ink, std::max(1.0, rect.width() / 120)));
    if (level == 0) {
        // Scaffolding round a low wall.
        painter.setBrush(art::Stone);
        painter.drawRect(QRectF(rect.left() + rect.width() * 0.2, rect.top() + rect.height() * 0.6,
                                rect.width() * 0.6, rect.height() * 0.35));
        painter.setPen(QPen(BoardLit, std::max(1.0, rect.width() / 40)));
        for (int i = 0; i < 4; ++i) {
            // Four poles at 0.15, 0.38, 0.61 and 0.84 of the width; the cross-beam below overhangs
            // them at both ends.
            const double x = rect.left() + rect.width() * (0.15 + 0.23 * i);
            painter.drawLine(QPointF(x, rect.top() + rect.height() * 0.2), QPointF(x, rect.bottom()));
        }
        painter.drawLine(QPointF(rect.left() + rect.width() * 0.1, rect.top() + rect.height() * 0.35),
                         QPointF(rect.right() - rect.width() * 0.1, rect.top() + rect.height() * 0.35));
        return;
    }
    // Level 0 has already returned, so only other values come here; anything below 1 becomes one
    // tower and anything above 5 becomes five.
    const int towers = std::clamp(level, 1, 5);
    const double ground = rect.bottom();
    const double wallTop = rect.top() + rect.height() * 0.5;
    painter.setBrush(art::Stone);
    painter.drawRect(QRectF(rect.left() + rect.width() * 0.1, wallTop, rect.width() * 0.8, ground - wallTop));
    // Towers spread along the wall; the middle one is the keep.
    for (int i = 0; i < towers; ++i) {
        // Towers are spread evenly from 0.12 to 0.88 of the width: three stand at 0.12, 0.5 and
        // 0.88. A single tower is set in the middle by hand, because the formula would divide by
        // towers - 1 = 0.
        const double share = towers == 1 ? 0.5 : 0.12 + 0.76 * i / (towers - 1);
        const double tw = rect.width() * (towers == 1 ? 0.34 : 0.16);
        // With an even number there is no middle one, and the keep is the tower right of the
        // middle: index 2 of 0 to 3 for four towers.
        const bool keep = towers == 1 || i == towers / 2;
        const double top = rect.top() + rect.height() * (keep ? 0.08 : 0.3);
        const QRectF tower(rect.left() + rect.width() * share - tw / 2, top, tw, ground - top);
        painter.setBrush(keep ? QColor(170, 164, 150) : art::Stone);
        painter.drawRect(tower);
        painter.setBrush(art::Roof);
        // The eaves overhang by a tenth of the tower's width on each side. The peak is 0.12 of the
        // height above the tower, so the keep's roof ends at 0.08 - 0.12 = -0.04, slightly above
        // the rectangle.
        const QPointF roof[] = {tower.topLeft() + QPointF(-tw * 0.1, 0),
                                tower.topRight() + QPointF(tw * 0.1, 0),
                                QPointF(tower.center().x(), top - rect.height() * 0.12)};
        painter.drawPolygon(roof, 3);
    }
    // The gate.
    painter.setBrush(BoardShade);
    const double gw = rect.width() * 0.14;
    // The arch is the upper half of an ellipse 0.3 of the height tall, starting 0.28 above the
    // ground, so its flat edge lies at 0.28 - 0.15 = 0.13. The rectangle below starts at that same
    // height, and the two must change together.
    painter.drawChord(
        QRectF(rect.center().x() - gw / 2, ground - rect.height() * 0.28, gw, rect.height() * 0.3), 0,
        180 * 16);
    painter.drawRect(
        QRectF(rect.center().x() - gw / 2, ground - rect.height() * 0.13, gw, rect.height() * 0.13));
}

// Sets brushes but no pen and saves nothing, so the outline is whatever the caller has set.
// DrawVillage sets the pen once for all its houses and gives the state back at the end. The roof
// overhangs the walls by two pixels on each side.
void DrawHouse(QPainter& painter, const QRectF& rect) {
    painter.setBrush(art::Parchment);
    painter.drawRect(
        QRectF(rect.left(), rect.top() + rect.height() * 0.45, rect.width(), rect.height() * 0.55));
    painter.setBrush(art::Roof);
    const QPointF roof[] = {QPointF(rect.left() - 2, rect.top() + rect.height() * 0.45),
                            QPointF(rect.right() + 2, rect.top() + rect.height() * 0.45),
                            QPointF(rect.center().x(), rect.top())};
    painter.drawPolygon(roof, 3);
}

void DrawVillage(QPainter& painter, const QRectF& rect) {
    const Smoothed smoothed(painter);
    painter.setPen(QPen(art::Ink, 1));
    const double w = rect.width() / 3.2;
    const double h = rect.height() / 2.4;
    // Places are fractions of the rectangle, the back row before the front row, so the roofs in
    // front overlap the walls behind: the first house ends at about 0.52 of the height and the one
    // below it starts at 0.5.
    const std::array<QPointF, 5> at = {QPointF(0.05, 0.1), QPointF(0.4, 0.0), QPointF(0.7, 0.15),
                                       QPointF(0.15, 0.5), QPointF(0.55, 0.55)};
    for (const QPointF& p : at)
        DrawHouse(painter,
                  QRectF(rect.left() + p.x() * rect.width(), rect.top() + p.y() * rect.height(), w, h));
}

void DrawWindmill(QPainter& painter, const QRectF& rect, double turn) {
    const Smoothed smoothed(painter);
    painter.setPen(QPen(art::Ink, 1));
    painter.setBrush(art::Parchment);
    const QPointF body[] = {QPointF(rect.left() + rect.width() * 0.3, rect.bottom()),
                            QPointF(rect.right() - rect.width() * 0.3, rect.bottom()),
                            QPointF(rect.right() - rect.width() * 0.4, rect.top() + rect.height() * 0.35),
                            QPointF(rect.left() + rect.width() * 0.4, rect.top() + rect.height() * 0.35)};
    painter.drawPolygon(body, 4);
    // The sails turn about the middle of the tower's upper edge, at the same 0.35 of the height as
    // the two top corners of the body.
    const QPointF hub(rect.center().x(), rect.top() + rect.height() * 0.35);
    painter.setPen(QPen(BoardShade, std::max(2.0, rect.width() / 20)));
    const double arm = std::min(rect.width(), rect.height()) * 0.45;
    for (int i = 0; i < 4; ++i) {
        // `turn` is in radians and the four arms stand a quarter turn apart, so 0 gives an upright
        // cross and the map's 0.4 tilts it by about 23 degrees.
        const double a = turn + i * M_PI / 2;
        painter.drawLine(hub, hub + QPointF(std::cos(a) * arm, std::sin(a) * arm));
    }
}

void DrawFieldPlot(QPainter& painter, const QRectF& rect, int seed) {
    painter.save();
    const std::array<QColor, 3> crops = {QColor(196, 170, 80), QColor(120, 150, 60), QColor(150, 110, 60)};
    painter.setPen(QPen(BoardShade, 1));
    // The conversion to an unsigned type comes before the remainder, so even a negative seed gives
    // an index of 0 to 2. The furrows use the same crop colour, darkened.
    painter.setBrush(crops[static_cast<std::size_t>(seed) % crops.size()]);
    painter.drawRect(rect);
    painter.setPen(QPen(crops[static_cast<std::size_t>(seed) % crops.size()].darker(130), 1));
    // A furrow every five pixels whatever the plot's size, so a larger plot shows more rows, not
    // wider ones.
    for (double y = rect.top() + 4; y < rect.bottom(); y += 5)
        painter.drawLine(QPointF(rect.left() + 2, y), QPointF(rect.right() - 2, y));
    painter.restore();
}

void DrawMonument(QPainter& painter, const QRectF& rect, MapControl control) {
    const Smoothed smoothed(painter);
    painter.setPen(QPen(art::Ink, 1));
    painter.setBrush(art::Stone);
    const QPointF c = rect.center();
    // Controls without a case of their own get the standing stones, so a new kind of monument
    // still shows something on the map.
    switch (control) {
    case MapControl::CrossImg1:
        painter.drawRect(QRectF(c.x() - 3, rect.top() + 4, 6, rect.height() - 6));
        painter.drawRect(QRectF(c.x() - 12, rect.top() + rect.height() * 0.3, 24, 6));
        break;
    case MapControl::ChestImg:
        painter.setBrush(art::WoodLight);
        painter.drawRect(rect.adjusted(4, rect.height() * 0.3, -4, -2));
        painter.setBrush(art::Gilt);
        painter.drawRect(QRectF(c.x() - 3, rect.top() + rect.height() * 0.45, 6, 6));
        break;
    case MapControl::OutpostImg:
        // Smoothes and restores the painter for itself, which is harmless inside this method's own
        // Smoothed.
        DrawCastle(painter, rect, 1);
        break;
    default: {
        // Standing stones.
        for (int i = 0; i < 3; ++i)
            painter.drawRect(QRectF(rect.left() + rect.width() * (0.15 + 0.28 * i),
                                    rect.top() + rect.height() * 0.25, rect.width() * 0.16,
                                    rect.height() * 0.7));
        break;
    }
    }
}

// A soldier: tunic colour and weapon tell the units apart; the horsemen ride (the cavalry, the heavy cavalry
// and the champion: the units whose men each take a horse).
void DrawUnit(QPainter& painter, const QRect& area, int unit) {
    static const std::array<QColor, 17> Tunics = {
        QColor(120, 100, 70), QColor(60, 120, 60),   QColor(140, 100, 50), QColor(60, 80, 160),
        QColor(150, 60, 50),  QColor(100, 60, 140),  QColor(180, 150, 60), QColor(90, 90, 110),
        QColor(200, 80, 40),  QColor(230, 230, 220), QColor(70, 130, 170), QColor(40, 100, 40),
        QColor(170, 40, 40),  QColor(130, 110, 90),  QColor(70, 90, 60),   QColor(90, 70, 50),
        QColor(40, 40, 50)};
    const Smoothed smoothed(painter);
    // Unit numbers start at 1, the array at 0. Numbers outside 1 to 17 borrow the first or last
    // tunic, while the weapon below is chosen by the number as given and falls to the default
    // blade.
    const QColor tunic = Tunics[static_cast<std::size_t>(std::clamp(unit, 1, 17) - 1)];
    // All lengths are in units of a hundredth of the area's shorter side, measured from `o`, the
    // top of the figure. An area of 80 by 140 gives s = 0.8 and o at 16.8 from the top, and the
    // legs, which end at 111 units, reach 16.8 + 88.8 = 105.6.
    const double s = std::min(area.width(), area.height()) / 100.0;
    const QPointF o(area.center().x(), area.top() + area.height() * 0.12);
    painter.setPen(QPen(art::Ink, std::max(1.0, s)));
    const bool mounted = unit == 7 || unit == 8 || unit == 9;
    // The horse is painted before the rider, so that the man covers its back and not the other way
    // round.
    if (mounted) {
        painter.setBrush(QColor(110, 80, 50));
        painter.drawEllipse(QPointF(o.x(), o.y() + 85 * s), 38 * s, 16 * s);
        painter.drawRect(QRectF(o.x() - 30 * s, o.y() + 95 * s, 6 * s, 28 * s));
        painter.drawRect(QRectF(o.x() + 24 * s, o.y() + 95 * s, 6 * s, 28 * s));
        painter.drawEllipse(QPointF(o.x() + 40 * s, o.y() + 68 * s), 10 * s, 8 * s);
    }
    // Head, body, legs.
    painter.setBrush(QColor(230, 190, 150));
    painter.drawEllipse(QPointF(o.x(), o.y() + 10 * s), 9 * s, 10 * s);
    if (unit == 1 || unit == 10 || unit == 15 || unit == 17) {
        painter.setBrush(tunic.darker(120)); // a hood
        // The upper half of an ellipse a little larger than the head, painted over it, so the
        // lower half of the face stays visible.
        painter.drawChord(QRectF(o.x() - 11 * s, o.y() - 2 * s, 22 * s, 22 * s), 0, 180 * 16);
    } else {
        painter.setBrush(art::Stone); // a helmet
        painter.drawChord(QRectF(o.x() - 10 * s, o.y(), 20 * s, 16 * s), 0, 180 * 16);
    }
    painter.setBrush(tunic);
    // A rider's body is ten units shorter and he gets no legs, since the horse stands where they
    // would be. On foot the body ends at 21 + 50 = 71, where the legs begin.
    painter.drawRect(QRectF(o.x() - 14 * s, o.y() + 21 * s, 28 * s, mounted ? 40 * s : 50 * s));
    if (!mounted) {
        painter.setBrush(tunic.darker(150));
        painter.drawRect(QRectF(o.x() - 12 * s, o.y() + 71 * s, 9 * s, 40 * s));
        painter.drawRect(QRectF(o.x() + 3 * s, o.y() + 71 * s, 9 * s, 40 * s));
    }
    // The weapon, by unit.
    painter.setPen(QPen(BoardShade, std::max(2.0, 3 * s)));
    // The weapon hand is on the right of the picture and the shield further down on the left, so
    // the two never overlap.
    const QPointF hand(o.x() + 20 * s, o.y() + 40 * s);
    switch (unit) {
    case 2:
    case 12: // bows
        painter.setBrush(Qt::NoBrush);
        // From -90 degrees over 180 is the right half of the ellipse, so the bow bends away from
        // the man. The brush does not matter to an arc but is cleared with the pole's and hammer's
        // fills in mind.
        painter.drawArc(QRectF(hand.x() - 8 * s, hand.y() - 35 * s, 20 * s, 70 * s), -90 * 16, 180 * 16);
        break;
    case 5:
    case 7: // long poles
        painter.drawLine(hand + QPointF(0, 40 * s), hand + QPointF(0, -45 * s));
        painter.setBrush(art::Stone);
        painter.drawEllipse(hand + QPointF(4 * s, -40 * s), 6 * s, 9 * s);
        break;
    case 1: // a staff
        painter.drawLine(hand + QPointF(0, 50 * s), hand + QPointF(0, -30 * s));
        break;
    case 3: // a club
        painter.drawLine(hand, hand + QPointF(14 * s, -30 * s));
        painter.setBrush(art::WoodLight);
        painter.drawEllipse(hand + QPointF(15 * s, -32 * s), 7 * s, 9 * s);
        break;
    case 14: // a hammer
        painter.drawLine(hand, hand + QPointF(0, -30 * s));
        painter.setBrush(StoneShade);
        painter.drawRect(QRectF(hand.x() - 8 * s, hand.y() - 38 * s, 16 * s, 9 * s));
        break;
    default: // blades, longer for the better units
        painter.setPen(QPen(QColor(210, 210, 220), std::max(2.0, 3 * s)));
        // Length follows the unit number: 20 + 2 * unit, so unit 4 carries a blade of 28 units and
        // unit 17 one of 54.
        painter.drawLine(hand, hand + QPointF(6 * s, -(20 + unit * 2) * s));
        break;
    }
    if (unit == 4 || unit == 9 || unit == 10 || unit == 11 || unit == 16) {
        painter.setPen(QPen(art::Ink, std::max(1.0, s)));
        painter.setBrush(tunic.lighter(130));
        painter.drawEllipse(QPointF(o.x() - 18 * s, o.y() + 45 * s), 10 * s, 14 * s);
    }
}

void DrawItem(QPainter& painter, const QRect& area, int item) {
    const Smoothed smoothed(painter);
    const QPointF c = area.center();
    // As in DrawUnit, lengths are hundredths of the shorter side, but here they are measured from
    // the area's centre.
    const double s = std::min(area.width(), area.height()) / 100.0;
    const QColor steel(200, 204, 214);
    painter.setPen(QPen(art::Ink, std::max(1.0, s)));
    switch (item) {
    case 1: // bow
    case 8: // crossbow
        painter.setPen(QPen(BoardShade, 5 * s));
        // The arc's rectangle runs from -30 to 20 units, so its middle, where both tips of the
        // half ellipse end, is at -5. The string below is drawn at that x and from -45 to 45, or
        // it would not meet the tips.
        painter.drawArc(QRectF(c.x() - 30 * s, c.y() - 45 * s, 50 * s, 90 * s), -90 * 16, 180 * 16);
        painter.setPen(QPen(art::Parchment, 1));
        painter.drawLine(QPointF(c.x() - 5 * s, c.y() - 45 * s), QPointF(c.x() - 5 * s, c.y() + 45 * s));
        if (item == 8) {
            painter.setPen(QPen(art::WoodLight, 8 * s));
            painter.drawLine(QPointF(c.x() - 30 * s, c.y()), QPointF(c.x() + 35 * s, c.y()));
        }
        break;
    case 2: // club
    case 6: // mace
        painter.setPen(QPen(BoardShade, 6 * s));
        // Club and mace share shaft and head and differ only in the head's colour; the head is
        // painted second, so it hides the end of the shaft.
        painter.drawLine(c + QPointF(0, 45 * s), c + QPointF(0, -20 * s));
        painter.setPen(QPen(art::Ink, s));
        painter.setBrush(item == 2 ? art::WoodLight : steel);
        painter.drawEllipse(c + QPointF(0, -30 * s), 13 * s, 18 * s);
        break;
    case 7: // pike
    case 4: // halberd
        painter.setPen(QPen(BoardShade, 4 * s));
        painter.drawLine(c + QPointF(0, 48 * s), c + QPointF(0, -40 * s));
        painter.setPen(QPen(art::Ink, s));
        painter.setBrush(steel);
        // The halberd's blade is the left half of an ellipse beside the shaft. The pike skips it,
        // and both get the same triangular tip.
        if (item == 4)
            painter.drawChord(QRectF(c.x() - 22 * s, c.y() - 40 * s, 26 * s, 30 * s), 90 * 16, 180 * 16);
        {
            const QPointF tip[] = {c + QPointF(-5 * s, -40 * s), c + QPointF(5 * s, -40 * s),
                                   c + QPointF(0, -55 * s)};
            painter.drawPolygon(tip, 3);
        }
        break;
    case 9:  // chain mail
    case 10: // plate
        painter.setBrush(item == 9 ? QColor(150, 154, 160) : steel);
        painter.drawRoundedRect(QRectF(c.x() - 28 * s, c.y() - 35 * s, 56 * s, 70 * s), 10 * s, 10 * s);
        painter.setPen(QPen(StoneShade, 1));
        // The step grows with the scale, so the pattern is the same at any size: rows 4 units
        // apart make 15 lines for the mail, and 14 units apart make 5 for the plate.
        for (double y = c.y() - 28 * s; y < c.y() + 30 * s; y += (item == 9 ? 4 : 14) * s)
            painter.drawLine(QPointF(c.x() - 24 * s, y), QPointF(c.x() + 24 * s, y));
        break;
    case 11: { // shield
        painter.setBrush(art::Roof);
        QPainterPath shield;
        shield.moveTo(c + QPointF(-28 * s, -35 * s));
        shield.lineTo(c + QPointF(28 * s, -35 * s));
        shield.quadTo(c + QPointF(28 * s, 20 * s), c + QPointF(0, 45 * s));
        shield.quadTo(c + QPointF(-28 * s, 20 * s), c + QPointF(-28 * s, -35 * s));
        painter.drawPath(shield);
        painter.setBrush(art::Gilt);
        painter.drawEllipse(c + QPointF(0, -5 * s), 8 * s, 8 * s);
        break;
    }
    default: { // swords, the two-handed one longer
        // Every other number is drawn as a sword of 65 units, except the longer number 5.
        const double length = item == 5 ? 90 : 65;
        painter.setBrush(steel);
        // The blade starts half the length above the centre and takes 0.8 of it, so it ends 0.3
        // below, exactly where the guard is drawn. With a length of 65 that is from -32.5 to 19.5,
        // and the grip follows from 25.5 to 41.5.
        painter.drawRect(QRectF(c.x() - 4 * s, c.y() - length / 2 * s, 8 * s, length * s * 0.8));
        painter.setBrush(art::Gilt);
        painter.drawRect(QRectF(c.x() - 16 * s, c.y() + length * 0.3 * s, 32 * s, 6 * s));
        painter.setBrush(BoardShade);
        painter.drawRect(QRectF(c.x() - 3 * s, c.y() + length * 0.3 * s + 6 * s, 6 * s, 16 * s));
        break;
    }
    }
}

void DrawGoods(QPainter& painter, const QRect& area, int goods) {
    const Smoothed smoothed(painter);
    painter.setPen(QPen(art::Ink, 1));
    const double s = std::min(area.width(), area.height()) / 80.0;
    const QPointF c = area.center();
    for (int i = 0; i < 3; ++i) {
        // Three pieces in a triangle: the outer two stand 20 units to the sides and 8 below the
        // centre, the middle one 12 above it. Numbers other than 1 and 2 are painted as ore, which
        // the event scene uses with its 0.
        const QPointF at = c + QPointF((i - 1) * 20 * s, (i == 1 ? -12 : 8) * s);
        if (goods == 1) { // logs
            painter.setBrush(art::WoodLight);
            painter.drawRoundedRect(QRectF(at.x() - 16 * s, at.y() - 7 * s, 32 * s, 14 * s), 6 * s, 6 * s);
            painter.setBrush(art::Parchment);
            painter.drawEllipse(QPointF(at.x() + 13 * s, at.y()), 4 * s, 6 * s);
        } else if (goods == 2) { // blocks
            painter.setBrush(art::Stone);
            painter.drawRect(QRectF(at.x() - 14 * s, at.y() - 9 * s, 28 * s, 18 * s));
        } else { // ore lumps
            painter.setBrush(QColor(90, 80, 96));
            painter.drawEllipse(at, 13 * s, 10 * s);
            painter.setBrush(QColor(200, 120, 60));
            painter.drawEllipse(at + QPointF(3 * s, -2 * s), 3 * s, 3 * s);
        }
    }
}

void DrawEnvoy(QPainter& painter, const QRect& area, int envoy) {
    const Smoothed smoothed(painter);
    const std::array<QColor, 4> robes = {QColor(60, 70, 150), QColor(40, 120, 90), QColor(40, 40, 48),
                                         QColor(180, 140, 40)};
    // Numbers outside 1 to 4 take the nearest robe instead of reading past the array.
    const QColor robe = robes[static_cast<std::size_t>(std::clamp(envoy, 1, 4) - 1)];
    const QPointF c = area.center();
    const double s = area.width() / 128.0;
    painter.setPen(QPen(art::Ink, std::max(1.0, s)));
    if (envoy == 4) { // a gift: a chest of gold
        painter.setBrush(art::WoodLight);
        painter.drawRect(QRectF(c.x() - 40 * s, c.y() - 10 * s, 80 * s, 45 * s));
        painter.setBrush(QColor(240, 200, 60));
        for (int i = 0; i < 5; ++i)
            painter.drawEllipse(QPointF(c.x() - 28 * s + i * 14 * s, c.y() - 14 * s), 8 * s, 5 * s);
    } else {
        painter.setBrush(robe);
        const QPointF body[] = {c + QPointF(-30 * s, 55 * s), c + QPointF(30 * s, 55 * s),
                                c + QPointF(12 * s, -15 * s), c + QPointF(-12 * s, -15 * s)};
        painter.drawPolygon(body, 4);
        painter.setBrush(QColor(230, 190, 150));
        painter.drawEllipse(c + QPointF(0, -28 * s), 13 * s, 14 * s);
        painter.setBrush(robe.darker(140));
        // The top of the hat stays at 50 units above the centre and the height grows downwards,
        // 10, 20 and 30 units for envoys 1 to 3. The third hat covers the eyes, so the mask has to
        // be painted after it to be seen.
        painter.drawRect(QRectF(c.x() - 14 * s, c.y() - 50 * s, 28 * s, 10 * s * envoy)); // a taller hat each
        if (envoy == 3) {                                                                 // the spy's mask
            painter.setBrush(art::Ink);
            painter.drawRect(QRectF(c.x() - 12 * s, c.y() - 32 * s, 24 * s, 6 * s));
        } else { // a scroll
            painter.setBrush(art::Parchment);
            painter.drawRect(QRectF(c.x() + 14 * s, c.y() + 5 * s, 22 * s, 10 * s));
        }
    }
}

// Only the beginning of the name is compared, and case counts. An unknown name gives an empty
// string, for which DrawButton paints a face without words.
QString CaptionOfButtonFile(std::string_view file) {
    if (file.starts_with("menuok")) return QStringLiteral("OK");
    if (file.starts_with("menuno")) return QStringLiteral("No");
    if (file.starts_with("menuback")) return QStringLiteral("<");
    return {};
}

void DrawFrames(QPainter& painter, const PictureRow& row) {
    // At least one frame, so the division below cannot be by zero. The cell width is kept as a
    // fraction, so the frames fill the whole strip even when the width does not divide evenly.
    const int frames = std::max(row.frames, 1);
    const double cell = static_cast<double>(row.width) / frames;
    painter.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < frames; ++f) {
        const QRectF rect(f * cell, 0, cell, row.height);
        // One full sine over the strip, so the last frame leads back into the first without a
        // jump. With 8 frames the flame stands upright at frame 0, leans furthest right at 2, by
        // 0.12 of the cell, and furthest left at 6.
        const double sway = std::sin(f * 2 * M_PI / frames) * cell * 0.12;
        if (row.file.starts_with("menuknight")) {
            // A knight lifting his sword through the frames.
            DrawUnit(painter, rect.toRect(), 4);
            painter.setPen(QPen(QColor(220, 220, 230), 3));
            const QPointF hand(rect.center().x() + rect.width() * 0.2, rect.top() + rect.height() * 0.5);
            // Straight up is -90 degrees because y grows downwards. The sword swings 0.8 radians,
            // about 46 degrees, to either side of it on the same cycle as the flames. It is drawn
            // over the blade that DrawUnit already gave the figure.
            const double a = -M_PI / 2 + std::sin(f * 2 * M_PI / frames) * 0.8;
            painter.drawLine(hand, hand + QPointF(std::cos(a), std::sin(a)) * rect.height() * 0.35);
        } else if (row.file.starts_with("candle") || row.file.starts_with("menusprite")) {
            painter.setPen(QPen(art::Ink, 1));
            painter.setBrush(art::Parchment);
            painter.drawRect(QRectF(rect.center().x() - cell * 0.12, rect.top() + rect.height() * 0.45,
                                    cell * 0.24, rect.height() * 0.5));
            DrawFlame(painter, QPointF(rect.center().x(), rect.top() + rect.height() * 0.45),
                      rect.height() * 0.35, sway);
        } else {
            // Fire and torches: a burning bundle on a holder.
            painter.setPen(QPen(art::Ink, 1));
            painter.setBrush(BoardShade);
            painter.drawRect(QRectF(rect.center().x() - cell * 0.06, rect.top() + rect.height() * 0.55,
                                    cell * 0.12, rect.height() * 0.45));
            DrawFlame(painter, QPointF(rect.center().x(), rect.top() + rect.height() * 0.6),
                      rect.height() * 0.55, sway);
        }
    }
}

// The parts the windows take of a picture, the larger first: drawn in this order, the smaller lies over the
// larger where two overlap, so that the smaller keeps its whole frame and the larger meets a frame at its
// edge.
std::vector<QRect> PartsLargestFirst(const PictureRow& row, std::span<const PicturePart> parts) {
    // Copies only the rectangles of this picture's parts, so the sorting leaves the caller's table
    // as it is. No matching part gives an empty list and the callers' loops do nothing.
    std::vector<QRect> rects;
    for (const PicturePart& part : parts) {
        if (part.picture == row.file) rects.emplace_back(part.x, part.y, part.width, part.height);
    }
    // Sorts by area, descending. Parts of equal area come in no fixed order, so nothing may depend
    // on which of them is painted last.
    std::ranges::sort(rects, std::greater<>(), [](const QRect& r) { return r.width() * r.height(); });
    return rects;
}

// The scenes of the pictures sheet: the church's and the science dialog's panels, the scene under every
// message, and the scene each event lays over it (several events share one).
enum class Scene {
    Church,
    Science,
    Castle,
    Goods,
    Leader,
    Rebellion,
    Gold,
    Arms,
    Gift,
    War,
    Attack,
    SiegeBattle,
    Chest,
    Defeat
};
// Ties a scene to the corner of the sheet where a window cuts it out. The size is not kept here,
// as it comes from the part itself.
struct EventScene {
    int x;
    int y;
    Scene scene;
};
// DrawSheet looks up the exact top left corner of a part here, so a corner that is off by one
// pixel finds no scene and gets an empty text frame. The corners lie on a grid of 344 by 227 that
// starts at (429, 0), for example 429 + 3 * 344 = 1461.
constexpr EventScene EventScenes[] = {
    {429, 0, Scene::Church},   {429, 227, Scene::Science}, {773, 0, Scene::Castle},
    {773, 227, Scene::Goods},  {1117, 0, Scene::Leader},   {773, 681, Scene::Rebellion},
    {1461, 454, Scene::Gold},  {1117, 227, Scene::Arms},   {1117, 454, Scene::Gift},
    {773, 454, Scene::War},    {1461, 681, Scene::Attack}, {1117, 681, Scene::SiegeBattle},
    {1461, 227, Scene::Chest}, {773, 908, Scene::Defeat},
};

// A scene of the message box: a landscape in a frame with what the event is about in front of it.
void DrawEventScene(QPainter& painter, const QRect& rect, Scene scene) {
    // Nothing here clips to `rect`, and many figures have fixed pixel sizes and offsets. A much
    // smaller part would let them spill over its neighbours on the sheet, so check the largest
    // offsets before cutting parts down.
    const Smoothed smoothed(painter);
    const bool dark = scene == Scene::Defeat || scene == Scene::Rebellion || scene == Scene::SiegeBattle;
    QLinearGradient sky(rect.topLeft(), rect.bottomLeft());
    sky.setColorAt(0, dark ? QColor(70, 40, 40) : QColor(120, 160, 200));
    // The gradient ends at 0.6 of the height and keeps its last colour from there on, which the
    // hills mostly cover.
    sky.setColorAt(0.6, dark ? QColor(150, 80, 50) : QColor(210, 200, 170));
    painter.fillRect(rect, sky);
    const double w = rect.width();
    const double h = rect.height();
    const QPointF o = rect.topLeft();
    QPainterPath hills;
    hills.moveTo(o + QPointF(0, h * 0.7));
    hills.cubicTo(o + QPointF(w * 0.3, h * 0.5), o + QPointF(w * 0.6, h * 0.8), o + QPointF(w, h * 0.62));
    hills.lineTo(o + QPointF(w, h));
    hills.lineTo(o + QPointF(0, h));
    hills.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark ? art::Earth.darker(130) : art::Leaf);
    painter.drawPath(hills);
    // The stage of 120 by 140 pixels for the scene's main figure, centred and 50 pixels below the
    // top. Several cases widen or shrink it with offsets of their own.
    const QRect front(rect.center().x() - 60, rect.top() + 50, 120, 140);
    switch (scene) {
    case Scene::Church: {
        // A chapel: its nave, its tower with the cross, its door.
        painter.setPen(QPen(art::Ink, 1));
        painter.setBrush(art::Wall);
        painter.drawRect(QRect(front.left() - 30, front.top() + 70, 110, 70));
        painter.drawRect(QRect(front.left() + 80, front.top() + 20, 36, 120));
        painter.setBrush(art::Roof);
        painter.drawPolygon(QPolygonF({QPointF(front.left() - 38, front.top() + 70),
                                       QPointF(front.left() + 25, front.top() + 30),
                                       QPointF(front.left() + 88, front.top() + 70)}));
        painter.drawPolygon(QPolygonF({QPointF(front.left() + 76, front.top() + 20),
                                       QPointF(front.left() + 98, front.top() - 12),
                                       QPointF(front.left() + 120, front.top() + 20)}));
        painter.setPen(QPen(art::Gilt, 3));
        painter.drawLine(front.left() + 98, front.top() - 12, front.left() + 98, front.top() - 34);
        painter.drawLine(front.left() + 90, front.top() - 26, front.left() + 106, front.top() - 26);
        painter.setPen(QPen(art::Ink, 1));
        painter.setBrush(art::WoodDark);
        painter.drawRect(QRect(front.left() + 88, front.top() + 104, 20, 36));
        break;
    }
    case Scene::Science: {
        // A scholar's desk under the sky: an open book, a globe on its stand, a candle.
        painter.setPen(QPen(art::Ink, 1));
        painter.setBrush(art::WoodLight);
        painter.drawRect(QRect(rect.left() + 30, rect.top() + 150, rect.width() - 60, 20));
        painter.setBrush(art::Parchment);
        painter.drawPolygon(QPolygonF(
            {QPointF(rect.left() + 70, rect.top() + 150), QPointF(rect.left() + 80, rect.top() + 115),
             QPointF(rect.left() + 150, rect.top() + 110), QPointF(rect.left() + 150, rect.top() + 150)}));
        painter.drawPolygon(QPolygonF(
            {QPointF(rect.left() + 150, rect.top() + 150), QPointF(rect.left() + 150, rect.top() + 110),
             QPointF(rect.left() + 220, rect.top() + 115), QPointF(rect.left() + 230, rect.top() + 150)}));
        painter.setBrush(art::Water);
        painter.drawEllipse(QPointF(rect.left() + 275, rect.top() + 105), 28, 28);
        painter.setBrush(art::Gilt);
        painter.drawRect(QRect(rect.left() + 271, rect.top() + 133, 8, 17));
        painter.setBrush(art::Wall);
        painter.drawRect(QRect(rect.left() + 45, rect.top() + 120, 10, 30));
        DrawFlame(painter, QPointF(rect.left() + 50, rect.top() + 120), 16, 1);
        break;
    }
    case Scene::Castle:
        DrawCastle(painter, QRectF(front), 3);
        break;
    case Scene::Goods:
    case Scene::Gift:
        // DrawGoods paints number 0 as ore, 1 as logs and 2 as blocks, so the loop shows all three
        // kinds side by side, 80 pixels apart. The gift's ribbon must come after it to lie on top
        // of them.
        for (int goods = 0; goods < 3; ++goods)
            DrawGoods(painter, QRect(rect.left() + 60 + goods * 80, rect.top() + 100, 70, 70), goods);
        if (scene == Scene::Gift) {
            // A gift comes tied with a ribbon.
            painter.setPen(QPen(art::Blood, 6, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(rect.left() + 50, rect.top() + 140, rect.right() - 50, rect.top() + 140);
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QPointF(rect.center().x() - 12, rect.top() + 128), 12, 9);
            painter.drawEllipse(QPointF(rect.center().x() + 12, rect.top() + 128), 12, 9);
        }
        break;
    case Scene::Leader:
        art::Banner(painter, QRectF(front.adjusted(20, 0, -20, -20)), art::Blood);
        break;
    case Scene::Rebellion:
        DrawVillage(painter, QRectF(front.adjusted(-40, 30, 40, 0)));
        // The flames come after the village, so that the houses burn in front and not behind.
        for (int i = 0; i < 3; ++i)
            DrawFlame(painter, QPointF(front.left() + 10 + i * 50, front.top() + 90), 50, 6);
        break;
    case Scene::Gold:
        // Stacks of coins asked for.
        painter.setPen(QPen(art::Ink, 1));
        painter.setBrush(art::GiltLight);
        // The stacks rise from one coin to four. Each coin is nine pixels above the last and
        // painted after it, so its rim covers part of the one below.
        for (int stack = 0; stack < 4; ++stack) {
            for (int coin = 0; coin <= stack; ++coin)
                painter.drawEllipse(QPointF(front.left() + 5 + stack * 36, front.top() + 120 - coin * 9), 15,
                                    6);
        }
        break;
    case Scene::Chest:
        painter.setPen(QPen(art::Ink, 1));
        painter.setBrush(art::WoodLight);
        painter.drawRect(QRect(front.left() + 10, front.top() + 70, 100, 55));
        // The coins follow the chest and their lower row overlaps its top edge, which makes it
        // look filled to the brim.
        painter.setBrush(art::GiltLight);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column)
                painter.drawEllipse(QPointF(front.left() + 25 + column * 35, front.top() + 65 - row * 10), 14,
                                    7);
        }
        break;
    case Scene::Arms:
        // Item numbers 2 to 4 of DrawItem, a club, a sword and a halberd; the subtraction of 2
        // turns them into places 0 to 2.
        for (int item = 2; item <= 4; ++item)
            DrawItem(painter, QRect(rect.left() + 50 + (item - 2) * 85, rect.top() + 70, 80, 110), item);
        break;
    case Scene::War:
    case Scene::Attack:
        // The offset picks three neighbouring units: 2, 3 and 4 for the war, 5, 6 and 7 for the
        // attack, of which the last is mounted.
        for (int unit = 0; unit < 3; ++unit)
            DrawUnit(painter, QRect(rect.left() + 45 + unit * 90, rect.top() + 60, 80, 140),
                     unit + (scene == Scene::War ? 2 : 5));
        break;
    case Scene::SiegeBattle:
        DrawCastle(painter, QRectF(front), 4);
        DrawFlame(painter, QPointF(front.left() + 30, front.top() + 60), 45, -5);
        DrawFlame(painter, QPointF(front.right() - 20, front.top() + 80), 35, 5);
        break;
    case Scene::Defeat:
        art::Banner(painter, QRectF(front.adjusted(30, 60, -30, 0)), art::Soot);
        break;
    }
    // The frame goes on last, because sky and hills fill the rectangle up to its edge and would
    // hide it.
    DrawFrame(painter, rect, 5);
}

// The season report's picture of `Season` 1..4 (autumn, winter, spring, summer): the county's fields and
// trees in the season's colours under its sky.
void DrawSeasonScene(QPainter& painter, const QRect& rect, uint8_t season) {
    const Smoothed smoothed(painter);
    struct Look {
        QColor sky;
        QColor ground;
        QColor leaves;
    };
    static const std::array<Look, 4> Looks = {{
        {QColor(150, 160, 170), QColor(150, 120, 60), QColor(200, 110, 40)},   // autumn
        {QColor(190, 200, 215), QColor(235, 238, 242), QColor(200, 205, 210)}, // winter
        {QColor(140, 190, 230), QColor(120, 180, 80), QColor(230, 190, 210)},  // spring
        {QColor(100, 160, 225), QColor(80, 140, 50), QColor(50, 110, 40)},     // summer
    }};
    // Seasons count from 1, so 1 is taken off. at() throws for a season of 0 or above 4 instead of
    // reading beyond the array; DrawSheet calls only when it has found a season.
    const Look& look = Looks.at(static_cast<std::size_t>(season - 1));
    painter.fillRect(rect, look.sky);
    // The divisions round down, so the two parts can miss one row: a height of 101 gives 60 and
    // 40. That row keeps the sky's colour and disappears under the frame, which is five pixels
    // thick.
    const QRect ground(rect.left(), rect.top() + rect.height() * 3 / 5, rect.width(), rect.height() * 2 / 5);
    painter.fillRect(ground, look.ground);
    painter.setPen(QPen(art::Ink, 1));
    for (int tree = 0; tree < 5; ++tree) {
        // Trees stand 65 pixels apart from x = 40, and every second one is 14 pixels lower, which
        // breaks the straight row. The spacing is fixed, so the fifth crown reaches 40 + 4 * 65 +
        // 22 = 322 pixels from the left.
        const QPointF foot(rect.left() + 40 + tree * 65, ground.top() + 10 + (tree % 2) * 14);
        painter.setBrush(art::WoodDark);
        painter.drawRect(QRectF(foot.x() - 3, foot.y() - 26, 6, 26));
        painter.setBrush(look.leaves);
        painter.drawEllipse(foot + QPointF(0, -40), 22, 20);
    }
    if (season == 4) {
        painter.setBrush(art::FlameCore);
        painter.drawEllipse(QPointF(rect.right() - 50, rect.top() + 40), 20, 20);
    }
    DrawFrame(painter, rect, 5);
}

// The battle results' portrait: the army's captain, helmed, under a sky, in the frame the window copies; the
// second cell the same captain in a rival's colours.
constexpr QSize kPortraitCell{85, 85};
// All distances are fixed pixels for a cell of kPortraitCell's size, so changing that size means
// drawing the captain anew. `player` changes nothing but the colour of the surcoat.
void DrawPortrait(QPainter& painter, const QRect& rect, bool player) {
    const Smoothed smoothed(painter);
    QLinearGradient sky(rect.topLeft(), rect.bottomLeft());
    sky.setColorAt(0, QColor(150, 180, 210));
    sky.setColorAt(1, art::Parchment);
    painter.fillRect(rect, sky);
    // For an odd width QRect's centre is the middle pixel, 42 of 0 to 84, and the half pixel more
    // is the true middle at 42.5. The helm is then equally wide on both sides.
    const QPointF centre(rect.center().x() + 0.5, rect.top() + 38.0);
    painter.setPen(QPen(art::Ink, 1.2));
    // The shoulders in the surcoat, a gilt cross on the chest.
    painter.setBrush(player ? art::Water : art::Blood);
    painter.drawChord(QRectF(rect.left() + 10, rect.top() + 58, 65, 50), 0, 180 * 16);
    painter.setPen(QPen(art::GiltLight, 3));
    painter.drawLine(centre + QPointF(0, 28), centre + QPointF(0, 42));
    painter.drawLine(centre + QPointF(-6, 33), centre + QPointF(6, 33));
    // The helm: a steel dome, its eye slit, a red plume.
    painter.setPen(QPen(art::Ink, 1.2));
    painter.setBrush(art::Steel);
    painter.drawRoundedRect(QRectF(centre.x() - 15, centre.y() - 20, 30, 40), 12, 12);
    painter.setBrush(art::Soot);
    painter.drawRect(QRectF(centre.x() - 11, centre.y() - 4, 22, 4));
    painter.setPen(QPen(art::Ink, 1));
    painter.drawLine(centre + QPointF(0, 2), centre + QPointF(0, 16));
    painter.setBrush(art::ArrowRed);
    painter.drawEllipse(QRectF(centre.x() - 5, centre.y() - 32, 10, 14));
    // Painted last, so that it covers the flat edge of the shoulders at 58 + 25 = 83 pixels,
    // inside the lowest five rows.
    DrawFrame(painter, rect, 5);
}

// A sheet the windows cut parts from: framed panels over a woven ground, so that any part shows something;
// over them, each part a window takes drawn whole where the window cuts it: a framed drawing of the drawings
// strip, a frame for a text box or a list elsewhere.
void DrawSheet(QPainter& painter, const PictureRow& row, std::span<const PicturePart> parts) {
    painter.fillRect(0, 0, row.width, row.height, PanelField);
    painter.setPen(QPen(QColor(72, 62, 50), 1));
    // Diagonals eight pixels apart. They start a whole height to the left of the sheet, or the
    // lower left corner would stay bare.
    for (int d = -row.height; d < row.width; d += 8) painter.drawLine(d, 0, d + row.height, row.height);
    constexpr int Cell = 64;
    // A remainder of less than 16 pixels gets no frame of its own. A width of 150 ends with a cell
    // 22 wide, while 140 leaves its last 12 pixels to the woven ground.
    for (int y = 0; y + 16 <= row.height; y += Cell)
        for (int x = 0; x + 16 <= row.width; x += Cell)
            DrawFrame(painter, QRect(x, y, std::min(Cell, row.width - x), std::min(Cell, row.height - y)), 4);
    // Each part is tried against the special drawings first, events, then seasons, then portraits,
    // and every match ends with `continue`. What matches none gets a plain frame or, on the
    // drawings strip, a castle or a village.
    for (const QRect& rect : PartsLargestFirst(row, parts)) {
        if (row.file == "picturesres.vx") {
            const auto* event = std::ranges::find_if(
                EventScenes, [&rect](const EventScene& e) { return rect.topLeft() == QPoint(e.x, e.y); });
            if (event != std::end(EventScenes)) {
                DrawEventScene(painter, rect, event->scene);
                continue;
            }
            // Answers 0 for "not a season's picture", which is why seasons have to start at 1. The
            // column is compared first, then the row of each report in turn.
            const auto seasonAt = [&rect]() -> uint8_t {
                if (rect.x() != kSeasonPictureX) return 0;
                // SeasonReportFor ends the loop by returning null for a number after the last
                // season, so the number of seasons is written nowhere here.
                for (uint8_t season = 1; const SeasonReportRow* report = SeasonReportFor(season); ++season)
                    if (report->PictureRow == rect.y()) return season;
                return 0;
            };
            if (const uint8_t season = seasonAt(); season != 0) {
                DrawSeasonScene(painter, rect, season);
                continue;
            }
        }
        // Only two cells qualify, both at x = 0 and of the exact portrait size: y = 0 for the
        // player and y = 85 for the rival. Another part of that size further down gets an ordinary
        // frame.
        if (row.file == "picturesres.vx" && rect.x() == 0 && rect.size() == kPortraitCell &&
            rect.y() % kPortraitCell.height() == 0 && rect.y() <= kPortraitCell.height()) {
            DrawPortrait(painter, rect, rect.y() == 0);
            continue;
        }
        if (row.file != "drawingsres.vx") {
            // A frame round a text box or a list: the window's control fills the middle.
            painter.fillRect(rect, Field);
            DrawFrame(painter, rect, 5);
            continue;
        }
        painter.fillRect(rect, art::Parchment);
        DrawFrame(painter, rect, 5);
        // Twelve pixels in from the edge, which clears the five-pixel frame and leaves a margin of
        // parchment.
        const QRectF inside = QRectF(rect).adjusted(12, 12, -12, -12);
        if (rect.height() > rect.width()) {
            // A tall part would stretch the castle, so a quarter of the height is taken off above
            // and below: of 200 pixels the castle gets the middle 100. Parts that are wider or
            // square show a village instead.
            DrawCastle(painter, inside.adjusted(0, inside.height() / 4, 0, -inside.height() / 4), 5);
        } else {
            DrawVillage(painter, inside);
        }
    }
    // The names and icons of the values that the parts stand under.
    DrawTextGroundsAndLabels(painter, row.file);
}

void DrawTopBar(QPainter& painter, const PictureRow& row, std::span<const HotSpot> spots) {
    QLinearGradient wood(0, 0, 0, row.height);
    // The stops are uneven: the bar goes from its light edge to wood over four fifths of the
    // height and darkens in the last fifth, which rounds off the lower edge.
    wood.setColorAt(0, BoardLit);
    wood.setColorAt(0.8, art::WoodLight);
    wood.setColorAt(1, BoardShade);
    painter.fillRect(0, 0, row.width, row.height, wood);
    painter.setPen(QPen(art::Gilt, 2));
    painter.drawLine(0, row.height - 3, row.width, row.height - 3);
    painter.drawLine(0, 2, row.width, 2);
    // The value fields of the status line, the second line, and the clock.
    for (int x = 248; x < 890; x += 72) DrawSlot(painter, QRect(x, 8, 68, 20));
    // Follows on from the row of slots above, which start at 248 and then every 72 pixels. The
    // ninth starts at 248 + 8 * 72 = 824 and ends at 892, four pixels before this one.
    DrawSlot(painter, QRect(896, 8, 46, 20));
    DrawSlot(painter, QRect(942, 8, 84, 20));
    DrawSlot(painter, QRect(248, 28, 776, 20));
    // The info panel with the field legend: the four uses of a farm plot and their colours. Its ground is a
    // dark one: the map keeps it under the info lines, which are written in the bar's cream.
    const QRect panel(470, 52, 320, 66);
    DrawFrame(painter, panel, 4);
    // Four pixels in on every side, the thickness of the frame just drawn, so the fill stops at
    // the ring and leaves it whole.
    painter.fillRect(panel.adjusted(4, 4, -4, -4), PanelField);
    QFont legend;
    legend.setPixelSize(12);
    legend.setBold(true);
    painter.setFont(legend);
    // These colours explain the plot marks painted by DrawMark, which holds its own copy of them
    // in the same order.
    const std::array<std::pair<QColor, const char*>, 4> uses = {{{QColor(200, 160, 60), "Hired out"},
                                                                 {QColor(150, 120, 80), "Empty"},
                                                                 {QColor(110, 160, 70), "Cattle"},
                                                                 {QColor(220, 200, 90), "Crops"}}};
    for (std::size_t i = 0; i < uses.size(); ++i) {
        // Swatches are 76 pixels apart and each word's box is 76 wide, starting six pixels left of
        // its swatch, so neighbouring boxes touch but never overlap.
        const int x = panel.left() + 12 + static_cast<int>(i) * 76;
        painter.setPen(QPen(art::GiltLight, 1));
        painter.setBrush(uses[i].first);
        painter.drawRect(x, panel.top() + 14, 16, 16);
        painter.drawText(QRect(x - 6, panel.top() + 34, 76, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromLatin1(uses[i].second));
    }
    // The counts beside the legend.
    for (int x = 798; x < 962; x += 40) DrawSlot(painter, QRect(x, 58, 38, 20));
    // Buttons and labels are placed by tables and painted last, over slots and panel, whatever
    // their position.
    DrawHotSpots(painter, row.file, spots);
    DrawTextGroundsAndLabels(painter, row.file);
}

// A window's background in its frame. Where windows of other sizes show the same picture, each of them meets
// a frame at its own edges too, a thin one, which reads as a panel's border inside the larger windows; a part
// whose window has an edge of its own meets only a faint groove, a seam of the panel.
//
// A box that several windows show cannot carry a patch of ground for one window's coloured text: the patch
// would stand as an empty framed slot in the others, under their captions. Its whole field is that ground.
void DrawWindow(QPainter& painter, const PictureRow& row, std::span<const HotSpot> spots,
                std::span<const PicturePart> parts) {
    const QRect all(0, 0, row.width, row.height);
    // Decided before anything is painted, because the colour covers the whole box. The same answer
    // later tells DrawTextGroundsAndLabels whether to leave out the patches.
    const std::optional<QColor> ground = BoxGround(row.file);
    painter.fillRect(all, ground.value_or(Field));
    // The castle screen stands its defences and unit counts along its bottom edge: its frame stays thin.
    const int outer =
        row.look == PictureLook::Fortress ? 4 : std::clamp(std::min(row.width, row.height) / 40, 6, 14);
    // Outside the fortress screen the thickness is a fortieth of the shorter side, held between 6
    // and 14: 640 by 480 gives 12, and a box 200 high gives 6 instead of 5. At 6 and above
    // DrawFrame adds its corner studs.
    DrawFrame(painter, all, outer);
    std::vector<PicturePart> framed;
    painter.save();
    // Keeps the grooves off the outer frame, which seams at the picture's edge would otherwise
    // scratch. The clip ends with the restore, before the framed parts and the buttons are drawn.
    painter.setClipRect(all.adjusted(outer, outer, -outer, -outer));
    painter.setBrush(Qt::NoBrush);
    for (const PicturePart& part : parts) {
        if (part.picture != row.file) continue;
        // Parts without a seam are only collected here and framed after the loop, so that they can
        // be sorted by size and lie over the grooves.
        if (!part.seam) {
            framed.push_back(part);
            continue;
        }
        const QRect rect(part.x, part.y, part.width, part.height);
        painter.setPen(QPen(Field.darker(150), 1));
        // Two dark lines with a light one inside them look like a groove cut into the panel. The
        // shades come from Field even when the box has another ground.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
        painter.setPen(QPen(Field.lighter(135), 1));
        painter.drawRect(rect.adjusted(2, 2, -3, -3));
    }
    painter.restore();
    for (const QRect& rect : PartsLargestFirst(row, framed)) {
        // A part as large as the whole picture is left out, since the outer frame is already its
        // edge and a second, thinner one would be drawn over it.
        if (rect != all) DrawFrame(painter, rect, 4);
    }
    DrawHotSpots(painter, row.file, spots);
    // Patches are left out when the whole box already has the ground that suits all its coloured
    // texts.
    DrawTextGroundsAndLabels(painter, row.file, !ground);
}

void DrawPanel(QPainter& painter, const PictureRow& row, std::span<const HotSpot> spots) {
    const QRect all(0, 0, row.width, row.height);
    painter.fillRect(all, PanelField);
    // A thirtieth of the shorter side, between 2 and 8: a strip 60 high gets a frame of 2. Two is
    // also the least that DrawFrame can draw within the rectangle.
    DrawFrame(painter, all, std::clamp(std::min(row.width, row.height) / 30, 2, 8));
    // The items are 50 pixels apart and start at 16, so number 11 stands at 516. Each is 34 wide,
    // which leaves 16 pixels up to the next.
    if (row.file == "armouryres.vx") {
        // The armoury's items along the strip, each beside its stock number.
        for (int item = 1; item <= 11; ++item)
            DrawItem(painter, QRect(8 + (item - 1) * 50 + 8, 10, 34, 40), item);
    }
    DrawHotSpots(painter, row.file, spots);
    // The diplomacy dialog's action panel names its price.
    DrawTextGroundsAndLabels(painter, row.file);
}

void DrawTitle(QPainter& painter, const PictureRow& row) {
    const QRect all(0, 0, row.width, row.height);
    QLinearGradient banner(0, 0, 0, row.height);
    banner.setColorAt(0, QColor(130, 30, 30));
    banner.setColorAt(1, QColor(70, 16, 16));
    painter.fillRect(all, banner);
    DrawFrame(painter, all, std::clamp(row.height / 12, 4, 10));
    QFont font;
    // The smaller of two limits: a third of the height, and an eighth of the width so that the
    // name does not outgrow a narrow picture. For 400 by 120 it is 40, the height's share.
    font.setPixelSize(std::min(row.height / 3, row.width / 8));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(art::GiltLight);
    // A quarter of the height is taken off the bottom before centring, so the middle of the text
    // lies at three eighths: 45 of 120 pixels.
    painter.drawText(all.adjusted(0, 0, 0, -row.height / 4), Qt::AlignCenter, QStringLiteral("Thornmere"));
}

} // namespace

// Depends on nothing but the bytes of the name, so it is the same in every run, which the hash of
// the standard library does not promise. DrawDemoMap seeds its dice with it, so a change here
// moves every patch and tree. An empty name gives the starting value.
uint32_t DemoNameHash(std::string_view name) {
    uint32_t hash = 2166136261U; // FNV-1a
    for (const char c : name) {
        // Goes through an unsigned byte, because a char above 127 may be negative and would then
        // flip the upper 24 bits as well.
        hash ^= static_cast<uint8_t>(c);
        // Unsigned overflow is defined to wrap, and the hash needs exactly that remainder modulo 2
        // to the power of 32.
        hash *= 16777619U;
    }
    return hash;
}

QImage DrawDemoPicture(const PictureRow& row, std::span<const HotSpot> spots,
                       std::span<const PicturePart> parts) {
    QImage image(row.width, row.height, QImage::Format_RGB32);
    // Qt gives a null image when a side is not positive or memory runs out. It is handed back as
    // it is, before a painter is opened on it, so callers have to check for it.
    if (image.isNull()) return image;
    image.fill(Field);
    QPainter painter(&image);
    const QRect all = image.rect();
    // What `row.frames` means depends on the look: a number of cells for frames, button states and
    // menu items, a castle level or another building for a fortress, and the number of the unit,
    // item, goods or envoy for those pictures. Check the case before changing a row.
    switch (row.look) {
    case PictureLook::Window:
        DrawWindow(painter, row, spots, parts);
        break;
    case PictureLook::Panel:
        DrawPanel(painter, row, spots);
        break;
    case PictureLook::Title:
        DrawTitle(painter, row);
        break;
    case PictureLook::Frames:
        DrawFrames(painter, row);
        break;
    case PictureLook::Sheet:
        DrawSheet(painter, row, parts);
        break;
    case PictureLook::TopBar:
        DrawTopBar(painter, row, spots);
        break;
    case PictureLook::BottomBar: {
        QLinearGradient wood(0, 0, 0, row.height);
        wood.setColorAt(0, art::WoodLight);
        wood.setColorAt(1, BoardShade);
        painter.fillRect(all, wood);
        painter.setPen(QPen(art::Gilt, 2));
        painter.drawLine(0, 1, row.width, 1);
        // The hint line's slot round its label, which stands 12 pixels down the bar, 16 high.
        DrawSlot(painter, QRect(8, 9, 860, 22));
        // After the slot, so that a button at the end of the bar is not painted over.
        DrawHotSpots(painter, row.file, spots);
        break;
    }
    case PictureLook::Fortress:
        // One look serves two pictures and the width tells them apart: from 200 pixels on it is
        // the castle screen with its frame, below that the small building placed on the map.
        if (row.width >= 200) {
            DrawWindow(painter, row, spots, parts);
            DrawCastle(painter, QRectF(row.width * 0.3, row.height * 0.12, row.width * 0.4, row.height * 0.4),
                       row.frames);
        } else {
            // On the map's plain ground, which shows round the building.
            image.fill(QColor::fromRgb(DemoMeadow));
            // Past the castle levels, 6 stands for a field and 7 for a village. Both are tested
            // first, because DrawCastle would turn them into a castle of five towers.
            if (row.frames == 6) {
                DrawFieldPlot(painter, QRectF(all).adjusted(3, 8, -3, -6), 1);
            } else if (row.frames == 7) {
                DrawVillage(painter, QRectF(all).adjusted(2, 4, -2, -4));
            } else {
                DrawCastle(painter, QRectF(all).adjusted(2, 2, -2, -2), row.frames);
            }
        }
        break;
    case PictureLook::Unit:
        // Replaces the first fill, which had the window's colour. It has to come before the frame
        // and the figure, as it covers the whole image.
        image.fill(PanelField);
        DrawFrame(painter, all, 3);
        DrawUnit(painter, all.adjusted(6, 6, -6, -6), row.frames);
        break;
    case PictureLook::Item:
        image.fill(art::Parchment);
        DrawItem(painter, all.adjusted(10, 10, -10, -10), row.frames);
        break;
    case PictureLook::Goods:
        image.fill(art::Parchment);
        DrawGoods(painter, all, row.frames);
        break;
    case PictureLook::Envoy:
        image.fill(PanelField);
        DrawFrame(painter, all, 4);
        DrawEnvoy(painter, all, row.frames);
        break;
    case PictureLook::ButtonStates: {
        const int states = std::max(row.frames, 1);
        // Whole pixels for each state, so that all are equally wide. Columns left over at the
        // right, one for a width of 100 and three states, keep the colour of the first fill.
        const int w = row.width / states;
        // State 0 is the raised button, and every further one is drawn pressed.
        for (int s = 0; s < states; ++s)
            DrawButton(painter, QRect(s * w, 0, w, row.height), CaptionOfButtonFile(row.file), s > 0);
        break;
    }
    case PictureLook::MenuItems: {
        // The highlight glows, the pressed item sinks.
        const int items = std::max(row.frames, 1);
        const int w = row.width / items;
        // Two rows: the highlight above and the pressed item below, each half the height, with one
        // column for each item.
        const int h = row.height / 2;
        for (int i = 0; i < items; ++i) {
            QLinearGradient glow(0, 0, 0, h);
            glow.setColorAt(0, QColor(250, 220, 120));
            glow.setColorAt(1, QColor(170, 120, 40));
            painter.fillRect(QRect(i * w + 2, 1, w - 4, h - 2), glow);
            painter.fillRect(QRect(i * w + 2, h + 1, w - 4, h - 2), GiltShade);
            painter.setPen(QPen(art::Ink, 1));
            // One pixel less each way than the fill above, since an outline covers one pixel more
            // than its size; so it runs exactly on the fill's edge.
            painter.drawRect(QRect(i * w + 2, h + 1, w - 5, h - 3));
        }
        break;
    }
    case PictureLook::Slider: {
        QLinearGradient bar(0, 0, row.width, 0);
        bar.setColorAt(0, GiltShade);
        bar.setColorAt(1, art::GiltLight);
        painter.fillRect(all, bar);
        painter.setPen(QPen(art::Ink, 1));
        painter.drawRect(all.adjusted(0, 0, -1, -1));
        break;
    }
    }
    return image;
}

QImage DrawDemoMap(const StageMapRow& map) {
    QImage image(map.width, map.height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(QColor::fromRgb(DemoMeadow));
    QPainter painter(&image);
    // The stage number is added to a fixed hash, so each stage has its own landscape and keeps it
    // from run to run.
    Dice dice(DemoNameHash("map") + static_cast<uint32_t>(map.stage));
    // Meadow patches, lighter and darker.
    painter.setPen(Qt::NoPen);
    // The count grows with the area: a map of 1024 by 768 gets 131 patches. They are thrown before
    // the woods from the same dice, so another number of patches also moves all the trees.
    for (int i = 0; i < map.width * map.height / 6000; ++i) {
        const QColor patch = dice.Below(2) == 0 ? QColor(88, 130, 66) : QColor(70, 108, 54);
        painter.setBrush(patch);
        painter.drawEllipse(QPoint(dice.Below(map.width), dice.Below(map.height)), 20 + dice.Below(60),
                            12 + dice.Below(30));
    }
    // Woods, kept off the roads and the sites.
    const auto clear = [&map](int x, int y) {
        for (const MapSite& site : map.sites) {
            // Thirty pixels of margin round the site: one of 40 by 40 at (100, 100) keeps trees
            // out of 70 to 169 both ways.
            const QRect around(site.x - 30, site.y - 30, site.width + 60, site.height + 60);
            if (around.contains(x, y)) return false;
        }
        for (const MapRoad& road : map.roads) {
            const double dx = road.x2 - road.x1;
            const double dy = road.y2 - road.y1;
            // A road whose ends coincide has length 0; with at least 1 here the division below is
            // defined, t becomes 0 and the distance is measured to that point.
            const double length2 = std::max(dx * dx + dy * dy, 1.0);
            // Finds the nearest point of the road: t is how far along it the tree's foot falls,
            // held to 0 to 1 so that it stays between the ends. For a road from (0, 0) to (100, 0)
            // and a tree at (30, 10), t is 0.3 and the distance 10, which is too near.
            const double t = std::clamp(((x - road.x1) * dx + (y - road.y1) * dy) / length2, 0.0, 1.0);
            // The road's broad stroke reaches 6 pixels from its middle and a tree 9 from its own,
            // so 24 leaves at least 9 pixels of grass between them.
            if (std::hypot(road.x1 + t * dx - x, road.y1 + t * dy - y) < 24) return false;
        }
        return true;
    };
    painter.setRenderHint(QPainter::Antialiasing);
    // Counts throws, not trees, since those that fall near a road or a site are dropped without
    // another try.
    for (int i = 0; i < map.width * map.height / 2500; ++i) {
        const int x = dice.Below(map.width);
        const int y = dice.Below(map.height);
        // Both numbers are thrown before this test, so a dropped tree uses as many as a planted
        // one. Moving a site or a road therefore changes only the trees near it and leaves the
        // rest where they were.
        if (!clear(x, y)) continue;
        painter.setBrush(QColor(40, 70, 34));
        painter.drawEllipse(QPoint(x, y), 9, 9);
        painter.setBrush(QColor(56, 96, 44));
        painter.drawEllipse(QPoint(x - 2, y - 3), 5, 5);
    }
    // Roads along the waypoint graph.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(104, 80, 52), 12, Qt::SolidLine, Qt::RoundCap));
    // All the broad dark strokes come first and the narrow ones in a second round, so that at a
    // crossing the inner strokes join. Drawn road by road, a later dark edge would cut across an
    // earlier road.
    for (const MapRoad& road : map.roads) painter.drawLine(road.x1, road.y1, road.x2, road.y2);
    // Without smoothing every pixel of the inner stroke has exactly the DemoRoad colour, with no
    // blended edge. The hint stays off from here on; site drawings that want smooth edges turn it
    // on for themselves.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgb(DemoRoad), 6, Qt::SolidLine, Qt::RoundCap));
    for (const MapRoad& road : map.roads) painter.drawLine(road.x1, road.y1, road.x2, road.y2);
    // The sites.
    for (const MapSite& site : map.sites) {
        // At least 20 by 20, so that a site whose row gives no size still shows on the map. The
        // margin in `clear` uses the size as given.
        const QRectF rect(site.x, site.y, std::max(site.width, 20), std::max(site.height, 20));
        switch (site.control) {
        case MapControl::WarBuilding:
        case MapControl::WarBuilding2:
        case MapControl::WarBuilding3:
            // The castle's own image stands here at its level, centred on the site; the land shows only
            // the trodden yard under the largest level's foot.
            painter.setPen(Qt::NoPen);
            painter.setBrush(art::Earth);
            painter.drawEllipse(QRectF(site.x - 46, site.y + 22, 92, 22));
            break;
        case MapControl::VillageImg:
            DrawVillage(painter, rect);
            break;
        case MapControl::WindmillImg:
            DrawWindmill(painter, rect, 0.4);
            break;
        case MapControl::FieldImg:
            // The whole steps of 75 across and 60 down add up to the seed, so neighbouring plots
            // take turns among the three crops: a plot at (150, 120) gives 4 and crop 1, the next
            // at (225, 120) gives 5 and crop 2.
            DrawFieldPlot(painter, rect, site.x / 75 + site.y / 60);
            break;
        case MapControl::OutpostImg:
        case MapControl::ChestImg:
        case MapControl::DolmenImg1:
        case MapControl::CrossImg1:
        case MapControl::StatueImg1:
        case MapControl::HBattlefieldImg1:
        case MapControl::GChapelImg1:
        case MapControl::ObeliskImg1:
            DrawMonument(painter, rect, site.control);
            break;
        case MapControl::StageObject:
            // A stage's own object: the town that the early maps' hot area stands over; a mine or quarry
            // mouth where its name says so.
            if (site.label == "aachen") {
                // The whole label has to match here, while the mines and quarries below are found
                // by a part of theirs. Case counts in both, and an object that matches neither is
                // left unpainted.
                DrawVillage(painter, rect);
            } else if (site.label.find("Mine") != std::string_view::npos ||
                       site.label.find("Ore") != std::string_view::npos ||
                       site.label.find("Stone") != std::string_view::npos) {
                // Sets pen and brush itself, because an earlier site in the loop may have left the
                // painter without a pen.
                painter.setPen(QPen(art::Ink, 1));
                painter.setBrush(StoneShade);
                painter.drawChord(rect, 0, 180 * 16);
                painter.setBrush(art::Ink);
                painter.drawChord(
                    rect.adjusted(rect.width() * 0.3, rect.height() * 0.4, -rect.width() * 0.3, 0), 0,
                    180 * 16);
            }
            break;
        default:
            break; // armies, marks and markers have pictures of their own
        }
    }
    return image;
}

} // namespace thornmere::demo
