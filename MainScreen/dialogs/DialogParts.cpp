/*
 * Holds the shared steps for building, filling and placing dialogs. BuildDialog turns twip rows
 * into controls, and the text helpers then find those controls by row name. ScaleForms decides the
 * density throughout, so the build, the nudge and the font fitting have to agree on it. The two
 * growing steps change sizes in place, so each should run once per form.
 */
#include "dialogs/DialogParts.h"

#include "ControlKind.h"
#include "FormScaling.h"
#include "GameWindow.h"
#include "Pictures.h"
#include "SoundRoutines.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/TextWriters.h"
#include "dialogs/DialogHost.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QScreen>

#include <cmath>
#include <set>

namespace thornmere {

// A width of 6000 twips gives 500 pixels at 120 per inch. With ScaleForms it gives 400 at 96,
// which ScaleForm's 1.25 brings back to 500.
WindowControls BuildDialog(GameWindow& window, std::span<const ControlRow> rows, const GameState& state,
                           QSizeF designTwips) {
    const bool scale = state.ScaleForms.isTrue();
    BuildOptions options;
    options.unit = DesignUnit::Twips;
    options.pixelsPerInch = scale ? 96 : DesignPixelsPerInch;
    WindowControls controls = BuildControls(window, rows, options);
    // QSizeF::isEmpty is true when either side is zero or less, so both are needed to size the
    // window.
    if (!designTwips.isEmpty()) {
        SizeWindow(window,
                   QSizeF(DesignToPixels(designTwips.width(), DesignUnit::Twips, options.pixelsPerInch),
                          DesignToPixels(designTwips.height(), DesignUnit::Twips, options.pixelsPerInch)));
    }
    // Comes last, because it enlarges what is already there; a control or size set afterwards
    // would miss the growth.
    if (scale) ScaleForm(window);
    return controls;
}

QImage DialogPicture(const DialogHost& host, std::string_view name, QSize size) {
    QImage picture = host.HostPicture(name);
    if (!picture.isNull()) return picture;
    return PlaceholderPicture(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), size);
}

void PlayButtonClick(DialogHost& host, const GameState& state) {
    SoundChannels* channels = host.Channels();
    if (channels == nullptr || !state.SoundAvailable.isSet()) return;
    channels->ClickChanel02.Play();
}

void ShowText(const GameState& state, VarnLabel& label, uint8_t kind, int16_t entry) {
    if (kind == 0) {
        label.Clear();
        return;
    }
    // ShowTableText takes the entry before the kind, the reverse of this function.
    ShowTableText(state.TextTables, label, entry, kind);
}

void ShowDialogRowTexts(const WindowControls& controls, std::span<const ControlRow> rows,
                        const GameState& state) {
    for (const ControlRow& row : rows) {
        // A row without a table keeps its present text; passing its 0 on to ShowText would clear
        // the label.
        if (row.text.table == 0) continue;
        if (auto* label = controls.Get<VarnLabel>(row.name))
            ShowText(state, *label, row.text.table, row.text.entry);
    }
}

namespace {

// Places the dialog at each Show, after the window system's own placement and before it is painted.
class ShowingNudge final : public QObject {
  public:
    // The dialog becomes the filter's parent and deletes it, while the state is only referenced
    // and must outlive both.
    ShowingNudge(GameWindow& dialog, const GameState& state) : QObject(&dialog), state_(state) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = static_cast<QWidget*>(watched);
            if (const QScreen* screen = dialog->screen())
                dialog->move(
                    NudgedDialogPlace(screen->geometry(), dialog->size(), state_.ScaleForms.isTrue()));
        }
        // False lets the dialog handle the event as usual.
        return false;
    }

  private:
    const GameState& state_;
};

} // namespace

// For an 800 x 600 dialog on a 1920 x 1080 screen at 0, 0, the centre place is 560, 240; the
// result is 554, 235 with scaleForms and 555, 235 without.
QPoint NudgedDialogPlace(QRect screen, QSize dialog, bool scaleForms) {
    // The nudge is in twips of the screen's density: 15 to the pixel at 96 pixels per inch, 12 at 120.
    const QPoint nudge = scaleForms ? QPoint(6, 5) : QPoint(5, 5);
    const QPoint centred(screen.x() + (screen.width() - dialog.width()) / 2,
                         screen.y() + (screen.height() - dialog.height()) / 2);
    return centred - nudge;
}

// The place is worked out from the screen, not from the dialog's current position, so repeated
// showings don't add up.
void NudgeAtEveryShowing(GameWindow& dialog, const GameState& state) {
    dialog.installEventFilter(new ShowingNudge(dialog, state));
}

int FormPixelsPerInch(const GameState& state) {
    return state.ScaleForms.isTrue() ? 96 : DesignPixelsPerInch;
}

// Tries sizes downwards from the current one, stopping at the first that fits in both width and
// height. If none does, the last size tried, at least 5 points, is kept. A font sized in pixels
// reports -1 points, so the loop is skipped and the font stays.
void FitNumberLabel(VarnLabel& label, const QString& widest, int pixelsPerInch) {
    // The text is measured as a screen of that density draws it, whatever screen the window is on now.
    QImage screen(1, 1, QImage::Format_RGB32);
    // Qt images hold density per metre: 96 per inch becomes 3780, and 120 becomes 4724.
    const auto dotsPerMetre = static_cast<int>(std::lround(pixelsPerInch / 0.0254));
    screen.setDotsPerMeterX(dotsPerMetre);
    screen.setDotsPerMeterY(dotsPerMetre);
    const QSizeF room = label.contentsRect().size();
    constexpr double kSmallest = 5;
    QFont font = label.font();
    for (double points = font.pointSizeF(); points >= kSmallest; points -= 0.5) {
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font, &screen);
        if (metrics.horizontalAdvance(widest) <= room.width() && metrics.height() <= room.height()) break;
    }
    label.setFont(font);
}

void GrowContainersWithForm(const WindowControls& controls, std::span<const ControlRow> rows,
                            const GameState& state) {
    if (!state.ScaleForms.isTrue()) return;
    // Several rows can name one container. Without this set, a box holding three controls would
    // grow three times, to about 1.95 times its size.
    std::set<std::string_view> grown;
    for (const ControlRow& row : rows) {
        if (row.container.empty() || !grown.insert(row.container).second) continue;
        if (QWidget* box = controls.Find(row.container);
            box != nullptr && KindOf(*box) == ControlKind::PictureBox)
            PlaceControl(*box, QRectF(ExactGeometry(*box).topLeft(), ExactGeometry(*box).size() * FormScale));
    }
}

} // namespace thornmere
