#pragma once
// What every dialog shares, whatever host it has: building a window from its rows at the screen's density,
// the host's pictures with a placeholder, pieces of them drawn onto the dialog, the clicks, the labels and
// the texts of the rows.

#include "ControlRows.h"
#include "core/DialogServices.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

class QLabel;
class QObject;

namespace thornmere {

class GameWindow;
class VarnLabel;
struct GameState;

// How a dialog's rows are built beyond the common case (rows in twips, nothing set before the scaling).
struct DialogBuild {
    DesignUnit rowUnit = DesignUnit::Twips;
    // Runs once the controls stand at their design size, before ScaleForms grows the window.
    std::function<void(const WindowControls&, std::span<const ControlRow>)> beforeScaling;
};

// Builds the window's controls from its rows and sizes the window (a size of 0 leaves it); with ScaleForms
// set the window and its controls grow by 1.25 as it loads.
WindowControls BuildDialog(GameWindow& window, std::span<const ControlRow> rows, const GameState& state,
                           QSizeF designTwips, const DialogBuild& build = {});

// ---- Pictures

// The picture, or a placeholder of the given size labelled with its name when it is null.
QImage PictureOr(QImage picture, std::string_view name, QSize size);
// The host's picture by its control name ("BoxNormalRes", "Picture4"), or its placeholder.
template <class Host> QImage HostPictureOr(const Host& host, std::string_view name, QSize size) {
    return PictureOr(host.HostPicture(name), name, size);
}
// The host's picture of the pack ("soldierlstres"), or its placeholder.
template <class Host> QImage PackPictureOr(const Host& host, std::string_view name, QSize size) {
    return PictureOr(host.PackPicture(name), name, size);
}

// A piece of a picture host strip copied onto a dialog with magenta left out: the source rectangle at its
// size, its destination's top-left in pixels.
struct DrawnPiece {
    std::string_view Source; // "Picture4"
    int SourceX = 0;
    int SourceY = 0;
    int Width = 0;
    int Height = 0;
    int X = 0;
    int Y = 0;
};
using HostPictures = std::function<QImage(std::string_view)>;
// Copies the pieces onto what the dialog shows; the drawing is kept. A strip the host lacks shows as one
// placeholder large enough for every piece taken from it.
void DrawPiecesFrom(GameWindow& window, const HostPictures& pictures, std::span<const DrawnPiece> pieces);
template <class Host>
void DrawPieces(GameWindow& window, const Host& host, std::span<const DrawnPiece> pieces) {
    DrawPiecesFrom(
        window, [&host](std::string_view name) { return host.HostPicture(name); }, pieces);
}
// The host's picture becomes the dialog's background (a placeholder when the host has none).
void SetBackgroundFrom(GameWindow& window, const HostPictures& pictures, std::string_view name);
template <class Host> void SetDialogBackground(GameWindow& window, const Host& host, std::string_view name) {
    SetBackgroundFrom(
        window, [&host](std::string_view picture) { return host.HostPicture(picture); }, name);
}

// ---- Clicks

[[nodiscard]] bool SoundOn(const GameState& state);
// The button's click (`ClickChanel02`) and the check box's, the lists' and the name boxes' click
// (`ClickChanel01`) through the dialog's services, while the program has sound.
inline void PlayButtonClick(DialogServices& host, const GameState& state) {
    if (SoundOn(state)) host.PlayClickSound();
}
inline void PlayCheckBoxClick(DialogServices& host, const GameState& state) {
    if (SoundOn(state)) host.PlayCheckClick();
}

// ---- Labels and rows

// Writes an entry of the tables into a label (kind 0 empties it).
void ShowText(const GameState& state, VarnLabel& label, uint8_t kind, int16_t entry);
// The same into a label of the controls; a name the window lacks is ignored, here and below.
void ShowEntry(const GameState& state, const WindowControls& controls, std::string_view label, uint8_t kind,
               int16_t entry);
void SetCaption(const WindowControls& controls, std::string_view label, const QString& caption);
void SetCaption(const WindowControls& controls, std::string_view label, std::string_view caption);
void SetNumber(const WindowControls& controls, std::string_view label, int64_t value);
void SetShown(const WindowControls& controls, std::string_view name, bool shown);
void SetEnabled(const WindowControls& controls, std::string_view name, bool enabled);

// Writes the captions of every label and text box whose row names a text-table entry.
void ShowRowTexts(const WindowControls& controls, std::span<const ControlRow> rows, const GameState& state);

enum class ControlEvent : uint8_t { Click, Press, Release, Hover };
// Connects an event of a push button, an image or a label (whatever the control is) to an action.
void OnEvent(QObject& context, const WindowControls& controls, std::string_view name, ControlEvent event,
             const std::function<void()>& action);

// A button of a dialog and what its click does (nothing but the click's sound when empty).
struct DialogButton {
    std::string_view name;
    std::function<void()> click;
};
// Each button clicks through the host as it is pressed and runs its action when clicked.
template <class Host>
void ConnectButtons(QObject& context, Host& host, const GameState& state, const WindowControls& controls,
                    std::initializer_list<DialogButton> buttons) {
    for (const DialogButton& button : buttons) {
        OnEvent(context, controls, button.name, ControlEvent::Press,
                [&host, &state] { PlayButtonClick(host, state); });
        if (button.click) OnEvent(context, controls, button.name, ControlEvent::Click, button.click);
    }
}

// The pixels per inch the forms are laid out for: 96 when ScaleForms is set, else the design's 120.
int FormPixelsPerInch(const GameState& state);

// A label that shows a number: its font made smaller, by half points, until `widest` (the widest caption its
// field gives) fits the label whole on a screen of `pixelsPerInch`, or the `room` given when the label's
// neighbours leave it less than its box; a font that fits already is kept.
void FitNumberLabel(QLabel& label, const QString& widest, int pixelsPerInch, QSizeF room = {});

// With ScaleForms set, the picture boxes that hold other controls of the rows grow by 1.25 with the form:
// the controls they hold are placed and sized for the larger form and would otherwise run past them.
void GrowContainersWithForm(const WindowControls& controls, std::span<const ControlRow> rows,
                            const GameState& state);

// The large dialogs (castle, blacksmith, recruiting, building catalogue, diplomacy, realm overview) sit a
// little up and left of the screen's centre at every showing: 70 twips up and 90 left when ScaleForms is
// set, else 60 each way. A dialog kept between showings comes back to the same place.
void NudgeAtEveryShowing(GameWindow& dialog, const GameState& state);
// Where such a dialog of the given size stands on a screen.
QPoint NudgedDialogPlace(QRect screen, QSize dialog, bool scaleForms);

} // namespace thornmere
