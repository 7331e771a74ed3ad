/*
 * Builds dialogs from tables of rows and gives them their pictures, texts, events and place on the
 * screen. A dialog is built first, which also sizes its window, then gets its background, and then
 * the pieces drawn over it. The later helpers find controls by name in the `WindowControls` that
 * the build returned and quietly do nothing when the name or the kind doesn't match. `ScaleForms`
 * in the game state decides the density throughout, so building, measuring and placing have to
 * read the same setting.
 */
#include "core/DialogParts.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "ControlEvents.h"
#include "ControlKind.h"
#include "FormScaling.h"
#include "GameWindow.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/TextWriters.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QScreen>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace thornmere {

namespace {

// The length is passed along because a string view need not end in a zero.
QString QStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// With scaling on, the rows are laid out at 96 pixels per inch and `ScaleForm` then adapts the
// finished window; otherwise they are laid out at the design's density straight away. A width of
// 6000 twips, at 1440 to the inch, becomes 400 pixels at 96.
WindowControls BuildDialog(GameWindow& window, std::span<const ControlRow> rows, const GameState& state,
                           QSizeF designTwips, const DialogBuild& build) {
    const bool scale = state.ScaleForms.isTrue();
    BuildOptions options;
    options.unit = build.rowUnit;
    options.pixelsPerInch = scale ? 96 : DesignPixelsPerInch;
    WindowControls controls = BuildControls(window, rows, options);
    // An empty design size skips this step and leaves the window as `BuildControls` made it.
    if (!designTwips.isEmpty()) {
        SizeWindow(window,
                   QSizeF(DesignToPixels(designTwips.width(), DesignUnit::Twips, options.pixelsPerInch),
                          DesignToPixels(designTwips.height(), DesignUnit::Twips, options.pixelsPerInch)));
    }
    // The hook runs with scaling off too; with it on, this is the last moment at which the
    // controls still have their unscaled geometry.
    if (build.beforeScaling) build.beforeScaling(controls, rows);
    if (scale) ScaleForm(window);
    return controls;
}

// The size matters only for the placeholder; a picture that was found is returned at its own size.
QImage PictureOr(QImage picture, std::string_view name, QSize size) {
    if (!picture.isNull()) return picture;
    return PlaceholderPicture(QStringOf(name), size);
}

// Draws into the window's surface image, so the background has to be set beforehand for the pieces
// to lie over it.
void DrawPiecesFrom(GameWindow& window, const HostPictures& pictures, std::span<const DrawnPiece> pieces) {
    QImage& image = window.Surface().Image();
    std::map<std::string_view, QSize> extents;
    for (const DrawnPiece& piece : pieces) {
        // A placeholder must be large enough for every piece cut from it, so the extent grows to
        // the furthest right and bottom edges. Pieces of 115 x 30 at (0, 150) and (0, 570) of one
        // strip give 115 x 600. A new entry starts as an invalid size of -1 x -1, which the first
        // piece replaces.
        QSize& extent = extents[piece.Source];
        extent = extent.expandedTo(QSize(piece.SourceX + piece.Width, piece.SourceY + piece.Height));
    }
    std::map<std::string_view, QImage> strips;
    // Each strip is asked for once, however many pieces use it.
    for (const auto& [name, extent] : extents) strips[name] = PictureOr(pictures(name), name, extent);
    for (const DrawnPiece& piece : pieces) {
        const QSize size(piece.Width, piece.Height);
        TransparentCopy(image, QRect(QPoint(piece.X, piece.Y), size), strips[piece.Source],
                        QRect(QPoint(piece.SourceX, piece.SourceY), size));
    }
    window.update();
}

// A placeholder takes the window's current size, so the window must have been sized before this
// call.
void SetBackgroundFrom(GameWindow& window, const HostPictures& pictures, std::string_view name) {
    window.Surface().SetPicture(PictureOr(pictures(name), name, window.size()));
}

bool SoundOn(const GameState& state) {
    return state.SoundAvailable.isSet();
}

void ShowText(const GameState& state, VarnLabel& label, uint8_t kind, int16_t entry) {
    if (kind == 0) {
        label.Clear();
        return;
    }
    // `ShowTableText` takes the entry before the table, the reverse of this function's order; both
    // are integers, so a swap would still compile.
    ShowTableText(state.TextTables, label, entry, kind);
}

void ShowEntry(const GameState& state, const WindowControls& controls, std::string_view label, uint8_t kind,
               int16_t entry) {
    if (auto* control = controls.Get<VarnLabel>(label)) ShowText(state, *control, kind, entry);
}

// A misspelt label name gives no error here, only a caption that never appears.
void SetCaption(const WindowControls& controls, std::string_view label, const QString& caption) {
    if (auto* control = controls.Get<VarnLabel>(label)) control->SetCaption(caption);
}

void SetCaption(const WindowControls& controls, std::string_view label, std::string_view caption) {
    SetCaption(controls, label, QStringOf(caption));
}

void SetNumber(const WindowControls& controls, std::string_view label, int64_t value) {
    SetCaption(controls, label, QString::number(value));
}

void SetShown(const WindowControls& controls, std::string_view name, bool shown) {
    if (QWidget* control = controls.Find(name)) control->setVisible(shown);
}

void SetEnabled(const WindowControls& controls, std::string_view name, bool enabled) {
    if (QWidget* control = controls.Find(name)) control->setEnabled(enabled);
}

void ShowRowTexts(const WindowControls& controls, std::span<const ControlRow> rows, const GameState& state) {
    for (const ControlRow& row : rows) {
        // Rows without a table are skipped, not cleared, so figures a dialog wrote while loading
        // survive every later activation.
        if (row.text.table == 0) continue;
        if (auto* label = controls.Get<VarnLabel>(row.name)) {
            ShowText(state, *label, row.text.table, row.text.entry);
        } else if (auto* box = controls.Get<VarnTextBox>(row.name)) {
            ShowTableText(state.TextTables, *box, row.text.entry, row.text.table);
        }
    }
}

namespace {

// Places the dialog at each Show, after the window system's own placement and before it is painted.
class ShowingNudge final : public QObject {
  public:
    // The dialog is the parent and deletes the filter with itself; the state is held by reference
    // and must outlive it.
    ShowingNudge(GameWindow& dialog, const GameState& state) : QObject(&dialog), state_(state) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = static_cast<QWidget*>(watched);
            if (const QScreen* screen = dialog->screen())
                dialog->move(
                    NudgedDialogPlace(screen->geometry(), dialog->size(), state_.ScaleForms.isTrue()));
        }
        // The event is only observed; returning true would keep it from the dialog.
        return false;
    }

  private:
    const GameState& state_;
};

} // namespace

// Centres the dialog on the screen and shifts it a little up and left. A 400 x 300 dialog on a
// 1920 x 1080 screen at the origin is centred at (760, 390) and lands at (754, 385) when scaled,
// or (755, 385) when not. The screen's own origin is added, so a second monitor works as well.
QPoint NudgedDialogPlace(QRect screen, QSize dialog, bool scaleForms) {
    // The nudge is in twips of the screen's density: 15 to the pixel at 96 pixels per inch, 12 at 120.
    const QPoint nudge = scaleForms ? QPoint(6, 5) : QPoint(5, 5);
    const QPoint centred(screen.x() + (screen.width() - dialog.width()) / 2,
                         screen.y() + (screen.height() - dialog.height()) / 2);
    return centred - nudge;
}

void NudgeAtEveryShowing(GameWindow& dialog, const GameState& state) {
    dialog.installEventFilter(new ShowingNudge(dialog, state));
}

// Connects the action to the signal that fits the control's kind. `context` is the receiver, so
// the connection ends when that object is destroyed, and whatever the action captures must live as
// long.
void OnEvent(QObject& context, const WindowControls& controls, std::string_view name, ControlEvent event,
             const std::function<void()>& action) {
    QWidget* control = controls.Find(name);
    if (control == nullptr) return;
    if (auto* button = qobject_cast<AniPushButton*>(control)) {
        switch (event) {
        case ControlEvent::Click:
            QObject::connect(button, &AniPushButton::Click, &context, action);
            break;
        case ControlEvent::Press:
            QObject::connect(button, &AniPushButton::MouseDown, &context, action);
            break;
        case ControlEvent::Release:
            QObject::connect(button, &AniPushButton::MouseUp, &context, action);
            break;
        case ControlEvent::Hover:
            QObject::connect(button, &AniPushButton::MouseMove, &context, action);
            break;
        }
        return;
    }
    // Only a list's click has a signal of its own here; its other events go on to the general
    // `ControlEvents` below.
    if (auto* list = qobject_cast<VarnListBox*>(control); list != nullptr && event == ControlEvent::Click) {
        QObject::connect(list, &VarnListBox::Click, &context, action);
        return;
    }
    ControlEvents* events = ControlEvents::Of(control);
    switch (event) {
    case ControlEvent::Click:
        QObject::connect(events, &ControlEvents::Click, &context, action);
        break;
    case ControlEvent::Press:
        QObject::connect(events, &ControlEvents::MouseDown, &context, action);
        break;
    case ControlEvent::Release:
        QObject::connect(events, &ControlEvents::MouseUp, &context, action);
        break;
    case ControlEvent::Hover:
        QObject::connect(events, &ControlEvents::MouseMove, &context, action);
        break;
    }
}

// Has to agree with the density chosen in `BuildDialog`, or number labels would be measured for a
// different layout than the one built.
int FormPixelsPerInch(const GameState& state) {
    return state.ScaleForms.isTrue() ? 96 : DesignPixelsPerInch;
}

// Lowers the font by half points until the widest text fits the room in both directions. It tries
// no size below 5 points; if nothing fits, the last size tried stays, such as 5.3 when starting
// from 9.3. A font set in pixels reports a point size of -1, so the loop is skipped and the font
// is unchanged.
void FitNumberLabel(QLabel& label, const QString& widest, int pixelsPerInch, QSizeF room) {
    // The text is measured as a screen of that density draws it, whatever screen the window is on now.
    QImage screen(1, 1, QImage::Format_RGB32);
    // An inch is 0.0254 metres, so 96 pixels per inch become 3780 dots per metre.
    const auto dotsPerMetre = static_cast<int>(std::lround(pixelsPerInch / 0.0254));
    screen.setDotsPerMeterX(dotsPerMetre);
    screen.setDotsPerMeterY(dotsPerMetre);
    // By default the room is the label's present contents, so the label must already have its
    // size.
    if (room.isEmpty()) room = label.contentsRect().size();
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
    std::set<std::string_view> grown;
    for (const ControlRow& row : rows) {
        // `insert` reports false for a name already seen, so a container shared by several rows is
        // grown once and not once per row.
        if (row.container.empty() || !grown.insert(row.container).second) continue;
        if (QWidget* box = controls.Find(row.container);
            box != nullptr && KindOf(*box) == ControlKind::PictureBox)
            GrowWithForm(*box);
    }
}

} // namespace thornmere
