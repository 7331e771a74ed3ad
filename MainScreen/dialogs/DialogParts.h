#pragma once
// What the event dialog, the message viewer and the objectives screen share: building a window from its rows
// at the screen's density, the picture host's pictures with a placeholder, the button click and the texts of
// the rows.

#include "ControlRows.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <span>
#include <string_view>

namespace thornmere {

class DialogHost;
class GameWindow;
class VarnLabel;
struct GameState;

// Builds the window's controls from rows in twips and sizes the window (a size of 0 leaves it); with
// ScaleForms set the window and its controls grow by 1.25 as it loads.
WindowControls BuildDialog(GameWindow& window, std::span<const ControlRow> rows, const GameState& state,
                           QSizeF designTwips);

// The picture host's picture, or a placeholder of the given size.
QImage DialogPicture(const DialogHost& host, std::string_view name, QSize size);

// The button click on ClickChanel02, while the program has sound.
void PlayButtonClick(DialogHost& host, const GameState& state);

// Writes an entry of the tables into a label (kind 0 empties it).
void ShowText(const GameState& state, VarnLabel& label, uint8_t kind, int16_t entry);

// Writes the texts of every row that names an entry.
void ShowDialogRowTexts(const WindowControls& controls, std::span<const ControlRow> rows,
                        const GameState& state);

// The pixels per inch the forms are laid out for: 96 when ScaleForms is set, else the design's 120.
int FormPixelsPerInch(const GameState& state);

// A label that shows a number: its font made smaller, by half points, until `widest` (the widest caption its
// field gives) fits the label whole on a screen of `pixelsPerInch`; a font that fits already is kept.
void FitNumberLabel(VarnLabel& label, const QString& widest, int pixelsPerInch);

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
