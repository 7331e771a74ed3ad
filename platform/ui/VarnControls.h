#pragma once
// The game's own label, list box and text box. Their text is written the game's way: cleared, then appended
// one 16-bit code at a time. The codes are UTF-16; code 13, code 10 or the pair 13 10 break the line. A list
// box makes one row of each line.

#include "VarnText.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSizeF>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace thornmere {

// The first and the last row of pixels that the controls span together in their container; the controls must
// not be empty.
template <typename Controls> std::pair<int, int> RowsSpanned(const Controls& controls) {
    int top = controls.front()->y();
    int bottom = controls.front()->geometry().bottom();
    for (const auto* control : controls) {
        top = std::min(top, control->y());
        bottom = std::max(bottom, control->geometry().bottom());
    }
    return {top, bottom};
}

// The game's look for these controls.
QFont VarnFont();

// A label shows its caption whole in the room its window gives it, whatever the screen's pixels per inch: a
// caption that does not fit at the label's own font is shown in a smaller one, by half points down to 5 (the
// windows were laid out for captions at 120 pixels per inch in narrower fonts than ours).
class VarnLabel : public QLabel, public VarnText {
    Q_OBJECT
  public:
    explicit VarnLabel(QWidget* parent = nullptr);

    void Clear() override;
    void AppendCode(uint16_t code) override;
    void AppendCodes(std::span<const int16_t> codes) override;
    void SetCaption(const QString& caption);
    // The codes as appended, line breaks included.
    [[nodiscard]] const QString& Caption() const { return caption_; }

    void SetForeColor(uint32_t bgr);
    [[nodiscard]] uint32_t ForeColor() const;

    // The point size the window gave the label, which font() shows only while the caption fits at it: a
    // window that sets the label another face or scales it starts from this one, not from a fitted size.
    [[nodiscard]] double OwnPointSize() const { return ownPoints_; }

    // A block label whose lines name the controls of a column (one caption for a column of check boxes or
    // of values): each line stands beside its control, the first beside the first, whatever the font's own
    // line spacing: level with the text of a label (on its line's baseline, its text hanging from its top or
    // centred), centred on any other control. The label keeps its left and width; it takes the column's top
    // and height.
    void SetLinesBeside(const std::vector<const QWidget*>& column);

    // Where a window keeps a caption in less than its label's box (a count that must end before the next one
    // begins): the caption is fitted into this room from the top left of the box's contents. An empty size is
    // the whole box again.
    void SetFitRoom(QSizeF room);

    // For a window that writes its labels' captions again before they first show (its design's captions, then
    // the texts of its activation) and keeps most of them on panels that are not shown at first: its label
    // fits its caption only once it is painted, or once its fitted font is asked for, not at every caption,
    // room or font it gets before.
    void FitWhenDrawn();
    // The font the caption is shown at, fitted now if it was still to be.
    const QFont& FittedFont();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void FitCaption();
    void FitNow();
    // Whether the label's plain drawing shows its caption as its text document would.
    [[nodiscard]] bool DrawnAsItsDocument() const;
    // Gives a caption set without a document one where the plain drawing would differ.
    void KeepDocumentWhereNeeded();
    void ApplyFitted(const QFont& fitted);

    // The last caption measured and the size it was fitted at.
    struct LastFit {
        QString text;
        QSizeF room;
        int flags = 0;
        int dpi = 0;
        QFont own;    // the label's font at its own size
        QFont fitted; // the font the caption was fitted at
        [[nodiscard]] bool Same(const LastFit& other) const;
    };

    QString caption_;
    std::optional<LastFit> lastFit_;
    bool fitting_ = false;
    bool fitWhenDrawn_ = false;    // see FitWhenDrawn
    bool fitPending_ = false;      // and a fit is still to be done before the label is drawn
    bool withoutDocument_ = false; // the caption was set without the text document Qt keeps for a focus label
    double ownPoints_ = 0;         // the font size the window gave, which a caption that fits shows at
    std::vector<QRect> lineBands_; // with SetLinesBeside: the band of each line, in the label's pixels
    std::vector<QPointer<const QWidget>> linesBeside_; // and the control each line names
    QSizeF fitRoom_;                                   // with SetFitRoom: the room the caption is fitted into
};

class VarnListBox : public QListWidget, public VarnText {
    Q_OBJECT
  public:
    explicit VarnListBox(QWidget* parent = nullptr);

    void Clear() override;
    void AppendCode(uint16_t code) override;
    void AppendCodes(std::span<const int16_t> codes) override;
    [[nodiscard]] const QString& Text() const { return text_; }

    [[nodiscard]] int ListCount() const { return count(); }
    [[nodiscard]] QString List(int row) const;

    // The selected row, -1 for none.
    [[nodiscard]] int ListIndex() const { return currentRow(); }
    // Selects a row; a row outside the list changes nothing.
    void SetListIndex(int row);

    void SetForeColor(uint32_t bgr);
    void SetBackColor(uint32_t bgr);

  signals:
    // The selected row changed to a row, by the player or the program; setting the row already selected
    // reports nothing, so a click handler that sets the row does not call itself again.
    void Click();

  protected:
    // A list with no row chosen keeps none when it gains the focus: Qt's view would make the first row
    // current and report it, as if the player had chosen it.
    void focusInEvent(QFocusEvent* event) override;

  private:
    void SyncRows();

    QString text_;
    bool quiet_ = false; // the rows change with no choice of the player's or the program's
};

class VarnTextBox : public QLineEdit, public VarnText {
    Q_OBJECT
  public:
    explicit VarnTextBox(QWidget* parent = nullptr);

    void Clear() override;
    void AppendCode(uint16_t code) override;
    void AppendCodes(std::span<const int16_t> codes) override;
    [[nodiscard]] QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }

    void SetForeColor(uint32_t bgr);
    void SetBackColor(uint32_t bgr);
};

// The lines of a text written with codes.
QStringList VarnLines(const QString& text);

} // namespace thornmere
