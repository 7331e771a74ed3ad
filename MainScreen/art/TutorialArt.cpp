#include "art/TutorialArt.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace thornmere {

namespace {

using art::Backdrop;

// A gilt scroll ornament: a bar with a lozenge in the middle and curls at both ends.
void Ornament(QPainter& p, QSizeF s) {
    p.scale(s.width() / 64.0, s.height() / 29.0);
    p.setPen(QPen(art::Gilt.darker(150), 1));
    p.setBrush(art::Gilt);
    p.drawRect(QRectF(10, 13, 44, 3));
    QPainterPath lozenge;
    lozenge.moveTo(32, 4);
    lozenge.lineTo(41, 14.5);
    lozenge.lineTo(32, 25);
    lozenge.lineTo(23, 14.5);
    lozenge.closeSubpath();
    p.setBrush(art::GiltLight);
    p.drawPath(lozenge);
    p.setBrush(art::Blood);
    p.drawEllipse(QPointF(32, 14.5), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(art::Gilt, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2, 7, 12, 15), 90 * 16, 270 * 16);
    p.drawArc(QRectF(50, 7, 12, 15), -90 * 16, 270 * 16);
}

// The panel's step text is the label's own white: the sheet is an old, dark vellum, so that the text reads
// on it (about 9 to 1), with darker, uneven edges and a few faint ruled lines.
const QColor kVellum = art::Earth.darker(150);

void Parchment(QPainter& p, QSizeF s) {
    const QRectF sheet(QPointF(0, 0), s);
    p.fillRect(sheet, kVellum);
    for (const bool across : {true, false}) {
        QLinearGradient shade(sheet.topLeft(), across ? sheet.topRight() : sheet.bottomLeft());
        const QColor edge = kVellum.darker(160);
        QColor clear = edge;
        clear.setAlpha(0);
        shade.setColorAt(0, edge);
        shade.setColorAt(0.08, clear);
        shade.setColorAt(0.92, clear);
        shade.setColorAt(1, edge);
        p.fillRect(sheet, shade);
    }
    p.setPen(QPen(QColor(art::Parchment.red(), art::Parchment.green(), art::Parchment.blue(), 24), 1));
    for (double y = 40; y < s.height() - 30; y += 48) p.drawLine(QPointF(24, y), QPointF(s.width() - 24, y));
}

// A strip of two wooden button faces, at rest and pressed, each with a gilt glyph: a left or a right
// pointing triangle (Back, Next), or a pin.
enum class Glyph { Back, Next, Pin };
template <Glyph glyph> void ButtonStrip(QPainter& p, QSizeF s) {
    const double w = s.width() / 2.0;
    for (int frame = 0; frame < 2; ++frame) {
        const QRectF face(frame * w + 1, 1, w - 2, s.height() - 2);
        p.setPen(QPen(art::Gilt.darker(frame == 0 ? 130 : 170), 2));
        p.setBrush(frame == 0 ? art::Earth : art::Earth.darker(140));
        p.drawRoundedRect(face, 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(frame == 0 ? art::GiltLight : art::Gilt);
        const QPointF c = face.center() + QPointF(frame, frame);
        const double r = std::min(face.width(), face.height()) * 0.3;
        QPainterPath mark;
        if (glyph == Glyph::Pin) {
            p.drawEllipse(c + QPointF(0, -r * 0.4), r * 0.6, r * 0.6);
            p.drawRect(QRectF(c.x() - 1, c.y(), 2, r));
            continue;
        }
        const double dir = glyph == Glyph::Next ? 1.0 : -1.0;
        mark.moveTo(c + QPointF(dir * r, 0));
        mark.lineTo(c + QPointF(-dir * r, -r));
        mark.lineTo(c + QPointF(-dir * r, r));
        mark.closeSubpath();
        p.drawPath(mark);
    }
}

constexpr art::PictureRow kRows[] = {
    {{"Image5", 64, 29, Backdrop::Clear, "tutorial panel: the ornament shown when a step names no object"},
     &Ornament},
    {{"Image6", 350, 600, Backdrop::Wood, "tutorial panel: parchment background, upper"}, &Parchment},
    {{"Image7", 350, 600, Backdrop::Wood, "tutorial panel: parchment background, lower"}, &Parchment},
    {{"BackBtn", 150, 42, Backdrop::Clear, "tutorial panel: one step back (rest, pressed)"},
     &ButtonStrip<Glyph::Back>},
    {{"NextBtn", 150, 42, Backdrop::Clear, "tutorial panel: one step on (rest, pressed)"},
     &ButtonStrip<Glyph::Next>},
    {{"AniPushButton1", 40, 20, Backdrop::Clear, "tutorial panel: the pin (rest, pressed)"},
     &ButtonStrip<Glyph::Pin>},
};

} // namespace

std::span<const art::StoredPicture> TutorialArtTable() {
    static const std::vector<art::StoredPicture> table = art::PicturesOf(kRows);
    return table;
}

QImage TutorialArt(std::string_view name) {
    // Both halves of the background are one picture.
    return art::DrawnRow(kRows, name == "Image7" ? "Image6" : name, "tutorial:");
}

} // namespace thornmere
