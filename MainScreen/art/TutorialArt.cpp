#include "art/TutorialArt.h"

#include <QLinearGradient>
#include <QPainterPath>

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

// Parchment with darker, uneven edges and a few faint ruled lines, plain enough to read text over.
void Parchment(QPainter& p, QSizeF s) {
    const QRectF sheet(QPointF(0, 0), s);
    p.fillRect(sheet, art::Parchment);
    for (const bool across : {true, false}) {
        QLinearGradient shade(sheet.topLeft(), across ? sheet.topRight() : sheet.bottomLeft());
        const QColor edge = art::Parchment.darker(135);
        QColor clear = edge;
        clear.setAlpha(0);
        shade.setColorAt(0, edge);
        shade.setColorAt(0.08, clear);
        shade.setColorAt(0.92, clear);
        shade.setColorAt(1, edge);
        p.fillRect(sheet, shade);
    }
    p.setPen(QPen(QColor(art::Earth.red(), art::Earth.green(), art::Earth.blue(), 40), 1));
    for (double y = 40; y < s.height() - 30; y += 48) p.drawLine(QPointF(24, y), QPointF(s.width() - 24, y));
}

constexpr art::PictureRow kRows[] = {
    {{"Image5", 64, 29, Backdrop::Clear, "tutorial panel: the ornament shown when a step names no object"},
     &Ornament},
    {{"Image6", 350, 600, Backdrop::Wood, "tutorial panel: parchment background, upper"}, &Parchment},
    {{"Image7", 350, 600, Backdrop::Wood, "tutorial panel: parchment background, lower"}, &Parchment},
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
