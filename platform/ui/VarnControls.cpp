#include "VarnControls.h"

#include "ControlKind.h"
#include "GameFonts.h"
#include "VbColor.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include <cmath>

namespace thornmere {

namespace {

void AppendTo(QString& text, std::span<const int16_t> codes) {
    text.reserve(text.size() + static_cast<qsizetype>(codes.size()));
    for (const int16_t code : codes) text.append(QChar(static_cast<char16_t>(code)));
}

void SetRole(QWidget& widget, QPalette::ColorRole role, uint32_t bgr) {
    QPalette palette = widget.palette();
    palette.setColor(role, ColorFromVb(bgr));
    widget.setPalette(palette);
}

} // namespace

QFont VarnFont() {
    QFont font(kLabelFace);
    font.setBold(true);
    font.setPointSizeF(9);
    return font;
}

QStringList VarnLines(const QString& text) {
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar(13) || c == QChar(10)) {
            lines.append(line);
            line.clear();
            if (c == QChar(13) && i + 1 < text.size() && text[i + 1] == QChar(10)) ++i;
        } else {
            line.append(c);
        }
    }
    // A break at the very end starts no new line.
    if (!line.isEmpty()) lines.append(line);
    return lines;
}

VarnLabel::VarnLabel(QWidget* parent) : QLabel(parent) {
    SetControlKind(*this, ControlKind::VarnLabel);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A new label has no caption to fit yet: it is fitted once it is placed or shown and has a font and a
    // caption, so that building a window's labels loads no font before they have something to show.
    fitting_ = true;
    setFont(VarnFont());
    fitting_ = false;
    ownPoints_ = font().pointSizeF();
    // A label takes the focus when clicked; some windows act on that.
    setFocusPolicy(Qt::ClickFocus);
    SetForeColor(VbRgb(255, 255, 255));
}

void VarnLabel::Clear() {
    SetCaption(QString());
}

void VarnLabel::AppendCode(uint16_t code) {
    SetCaption(caption_ + QChar(code));
}

void VarnLabel::AppendCodes(std::span<const int16_t> codes) {
    QString caption = caption_;
    AppendTo(caption, codes);
    SetCaption(caption);
}

void VarnLabel::SetCaption(const QString& caption) {
    // An empty caption given to a label never fitted changes nothing it shows.
    if (caption.isEmpty() && caption_.isEmpty() && !lastFit_) return;
    caption_ = caption;
    setText(VarnLines(caption_).join(QChar(10)));
    FitCaption();
}

void VarnLabel::SetForeColor(uint32_t bgr) {
    SetRole(*this, QPalette::WindowText, bgr);
}

void VarnLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    FitCaption();
}

void VarnLabel::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    // A label shown where no one placed it has no other room than the one it shows in.
    FitCaption();
}

void VarnLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A font the window sets is the label's own again; the caption is fitted from it.
    if (event->type() == QEvent::FontChange && !fitting_) {
        ownPoints_ = font().pointSizeF();
        FitCaption();
    }
}

void VarnLabel::FitCaption() {
    if (ownPoints_ <= 0 || fitting_) return;
    // Still at the size every new widget has, before its window placed it: a fit there would only load the
    // font at sizes the label never shows.
    if (!testAttribute(Qt::WA_Resized) && !isVisible()) return;
    QRectF room = contentsRect();
    if (!fitRoom_.isEmpty()) room.setSize(room.size().boundedTo(fitRoom_));
    if (room.isEmpty()) return;
    constexpr double kSmallest = 5;
    constexpr double kStep = 0.5;
    if (ownPoints_ < kSmallest) return;
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    QFont fitted = font();
    fitted.setPointSizeF(ownPoints_);
    // The same caption in the same room at the same own font fits as it did: a resize or a font set again
    // leaves the caption at its fitted size without laying it out anew.
    LastFit fit{text(), room.size(), flags, logicalDpiY(), fitted, {}};
    if (lastFit_ && lastFit_->Same(fit)) {
        ApplyFitted(lastFit_->fitted);
        return;
    }
    const auto fitsAt = [&](int step) {
        fitted.setPointSizeF(ownPoints_ - kStep * step);
        const QRectF needed = QFontMetricsF(fitted, this).boundingRect(room, flags, fit.text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    // The first size that fits, stepping down from the label's own, else the smallest. A caption too long for
    // the smallest fits at no size above it either: it goes there at once, not laid out at every size.
    const int last = static_cast<int>(std::floor((ownPoints_ - kSmallest) / kStep));
    if (!fitsAt(0) && last > 0 && fitsAt(last)) {
        int step = 1;
        while (step < last && !fitsAt(step)) ++step;
        if (step == last) fitted.setPointSizeF(ownPoints_ - kStep * last);
    }
    fit.fitted = fitted;
    lastFit_ = std::move(fit);
    ApplyFitted(fitted);
}

bool VarnLabel::LastFit::Same(const LastFit& other) const {
    return text == other.text && room == other.room && flags == other.flags && dpi == other.dpi &&
           own == other.own;
}

void VarnLabel::ApplyFitted(const QFont& fitted) {
    if (fitted == font()) return;
    fitting_ = true;
    setFont(fitted);
    fitting_ = false;
}

void VarnLabel::SetFitRoom(QSizeF room) {
    fitRoom_ = room;
    FitCaption();
}

void VarnLabel::SetLinesBeside(const std::vector<const QWidget*>& column) {
    lineBands_.clear();
    if (column.empty()) return;
    const auto [top, bottom] = RowsSpanned(column);
    // Each band is centred on its control and as high as the column's step, so a line has room above and
    // below its control.
    const int step = column.size() > 1 ? column[1]->y() - column[0]->y() : height();
    const int pad = std::max(0, (step - column.front()->height()) / 2);
    setGeometry(x(), top - pad, width(), bottom - top + 1 + 2 * pad);
    linesBeside_.clear();
    for (const QWidget* row : column) {
        lineBands_.emplace_back(0, row->y() - top, width(), row->height() + 2 * pad);
        linesBeside_.emplace_back(row);
    }
    update();
}

void VarnLabel::paintEvent(QPaintEvent* event) {
    if (lineBands_.empty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QStringList lines = VarnLines(caption_);
    for (qsizetype i = 0; i < lines.size() && i < static_cast<qsizetype>(lineBands_.size()); ++i) {
        const auto at = static_cast<size_t>(i);
        const auto* named = qobject_cast<const QLabel*>(linesBeside_[at].data());
        if (named == nullptr || named->parentWidget() != parentWidget() ||
            (named->alignment() & Qt::AlignBottom)) {
            painter.drawText(lineBands_[at], Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
            continue;
        }
        // The named label's first line, hanging from the top of its contents or centred in them as the label
        // aligns it: this line shares its baseline.
        const QRectF contents = named->contentsRect();
        const QFontMetricsF theirs(named->font(), named);
        double lineTop = contents.top() + (contents.height() - theirs.height()) / 2;
        if (named->alignment() & Qt::AlignTop) lineTop = contents.top();
        const double baseline = named->y() - y() + lineTop + theirs.ascent();
        painter.drawText(QPointF(0, std::round(baseline)), lines[i]);
    }
}

uint32_t VarnLabel::ForeColor() const {
    return VbFromColor(palette().color(QPalette::WindowText));
}

VarnListBox::VarnListBox(QWidget* parent) : QListWidget(parent) {
    SetControlKind(*this, ControlKind::VarnListBox);
    setFont(VarnFont());
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!quiet_ && row >= 0) emit Click();
    });
}

void VarnListBox::Clear() {
    text_.clear();
    SyncRows();
}

void VarnListBox::AppendCode(uint16_t code) {
    text_.append(QChar(code));
    SyncRows();
}

void VarnListBox::AppendCodes(std::span<const int16_t> codes) {
    AppendTo(text_, codes);
    SyncRows();
}

QString VarnListBox::List(int row) const {
    const QListWidgetItem* row_item = item(row);
    return row_item ? row_item->text() : QString();
}

void VarnListBox::SetListIndex(int row) {
    if (row < -1 || row >= count()) return;
    setCurrentRow(row);
}

void VarnListBox::SyncRows() {
    const QStringList lines = VarnLines(text_);
    quiet_ = true;
    // Appending changes only the last rows, so the list is brought up to date rather than rebuilt.
    while (count() > lines.size()) delete takeItem(count() - 1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < count()) {
            if (item(static_cast<int>(i))->text() != lines[i]) item(static_cast<int>(i))->setText(lines[i]);
        } else {
            addItem(lines[i]);
        }
    }
    quiet_ = false;
}

void VarnListBox::focusInEvent(QFocusEvent* event) {
    const bool noRow = currentRow() < 0;
    quiet_ = noRow;
    QListWidget::focusInEvent(event);
    if (noRow && currentRow() >= 0) setCurrentRow(-1);
    quiet_ = false;
}

void VarnListBox::SetForeColor(uint32_t bgr) {
    SetRole(*this, QPalette::Text, bgr);
}

void VarnListBox::SetBackColor(uint32_t bgr) {
    SetRole(*this, QPalette::Base, bgr);
}

VarnTextBox::VarnTextBox(QWidget* parent) : QLineEdit(parent) {
    SetControlKind(*this, ControlKind::VarnTextBox);
    setFont(VarnFont());
}

void VarnTextBox::Clear() {
    clear();
}

void VarnTextBox::AppendCode(uint16_t code) {
    setText(text() + QChar(code));
}

void VarnTextBox::AppendCodes(std::span<const int16_t> codes) {
    QString value = text();
    AppendTo(value, codes);
    setText(value);
}

void VarnTextBox::SetForeColor(uint32_t bgr) {
    SetRole(*this, QPalette::Text, bgr);
}

void VarnTextBox::SetBackColor(uint32_t bgr) {
    SetRole(*this, QPalette::Base, bgr);
}

} // namespace thornmere
