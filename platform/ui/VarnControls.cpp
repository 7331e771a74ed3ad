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

// A line edit lays out its text as it is made, so it is made once fontconfig's set-up has ended.
QWidget* AfterFontSetUp(QWidget* parent) {
    WaitForFontSetUp();
    return parent;
}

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
    // A label that takes the focus would keep its text in a text document, laid out again at every font
    // and text it gets; while a caption draws alike without one, it is drawn without (see
    // DrawnAsItsDocument).
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    setText(VarnLines(caption_).join(QChar(10)));
    setFocusPolicy(policy);
    withoutDocument_ = true;
    FitCaption();
    if (lastFit_) KeepDocumentWhereNeeded();
}

bool VarnLabel::DrawnAsItsDocument() const {
    // Measured against the document's drawing: text set at the top left of a label without frame or margin
    // draws pixel for pixel alike, lines wrapped or not, but for the space between lines of their own in a
    // face that has some of its own between its lines (the display face; the document spaces them otherwise).
    // Tabs, other alignments and a disabled label's colours differ.
    if (alignment() != (Qt::AlignLeft | Qt::AlignTop) || frameWidth() != 0 || margin() != 0 || !isEnabled())
        return false;
    const QString shown = text();
    if (shown.contains(QChar(9))) return false;
    return !shown.contains(QChar(10)) || QFontMetricsF(font(), this).leading() == 0;
}

void VarnLabel::KeepDocumentWhereNeeded() {
    if (!withoutDocument_ || DrawnAsItsDocument()) return;
    // Set again with the label's own focus policy: the label makes its document as it always did.
    withoutDocument_ = false;
    const QString shown = text();
    QLabel::setText(QString());
    QLabel::setText(shown);
}

bool VarnLabel::event(QEvent* event) {
    // A label drawn without its document makes none when polished: QLabel's own handling of it would.
    if (event->type() == QEvent::Polish && withoutDocument_)
        return QFrame::event(event); // NOLINT(bugprone-parent-virtual-call)
    return QLabel::event(event);
}

void VarnLabel::focusInEvent(QFocusEvent* event) {
    // Nor when it takes the focus: its plain text has nothing to select or follow.
    if (withoutDocument_) {
        QFrame::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    QLabel::focusInEvent(event);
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
    // A label shown where no one placed it has no other room than the one it shows in. One fitted when drawn
    // may still get its caption as its window is activated, before its first paint.
    if (fitWhenDrawn_)
        fitPending_ = true;
    else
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

void VarnLabel::FitWhenDrawn() {
    fitWhenDrawn_ = true;
}

const QFont& VarnLabel::FittedFont() {
    if (fitPending_) FitNow();
    return font();
}

void VarnLabel::FitCaption() {
    if (ownPoints_ <= 0 || fitting_) return;
    if (fitWhenDrawn_ && !isVisible()) {
        fitPending_ = true;
        return;
    }
    FitNow();
}

void VarnLabel::FitNow() {
    fitPending_ = false;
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
    const auto pointsAt = [&](int step) { return ownPoints_ - kStep * step; };
    const auto neededAt = [&](int step) {
        fitted.setPointSizeF(pointsAt(step));
        return QFontMetricsF(fitted, this).boundingRect(room, flags, fit.text);
    };
    const auto fitsIn = [&](const QRectF& needed) {
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    const auto fitsAt = [&](int step) { return fitsIn(neededAt(step)); };
    // The largest size from the label's own down by half points that the caption fits at, else the smallest.
    // Each size measured loads a font of its own, so the sizes are not tried one by one from the top: a
    // caption's extent grows about as its size does (a little faster: the font's lines are whole pixels), so
    // the largest size whose extent would fill the room is tried first, then its neighbours until a size that
    // fits lies next to one that does not.
    const int last = static_cast<int>(std::floor((ownPoints_ - kSmallest) / kStep));
    const QRectF atOwn = neededAt(0);
    int step = 0;
    if (!fitsIn(atOwn) && last > 0) {
        const double across = atOwn.width() > 0 ? room.width() / atOwn.width() : 1;
        const double down = atOwn.height() > 0 ? room.height() / atOwn.height() : 1;
        const double guess = std::floor(ownPoints_ * (1 - std::min(across, down)) / kStep);
        step = static_cast<int>(std::clamp(guess, 1.0, static_cast<double>(last)));
        if (fitsAt(step)) {
            while (step > 1 && fitsAt(step - 1)) --step;
        } else {
            // A caption too long for the smallest size fits at none above it either: it goes there
            // unmeasured.
            while (step < last) {
                ++step;
                if (step == last || fitsAt(step)) break;
            }
        }
    }
    fitted.setPointSizeF(pointsAt(step));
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
    // An empty caption draws nothing at any size: it is fitted only if its font is asked for, or once it gets
    // a caption.
    if (fitPending_ && !text().isEmpty()) {
        // Its fitted font is set for this paint: the label is being drawn already and needs no second paint.
        const bool updates = updatesEnabled();
        setAttribute(Qt::WA_UpdatesDisabled);
        FitNow();
        if (lastFit_) KeepDocumentWhereNeeded();
        setAttribute(Qt::WA_UpdatesDisabled, !updates);
    }
    if (lineBands_.empty()) {
        // Its window may have aligned, disabled or framed it since it got its caption.
        KeepDocumentWhereNeeded();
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

VarnTextBox::VarnTextBox(QWidget* parent) : QLineEdit(AfterFontSetUp(parent)) {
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
