#pragma once
// What the save dialog and the load dialog share: their look (the scroll, the frames of the name boxes and of
// the list, the window's shape), their scaling, the list of the stage's save files and the click sounds.

#include "ControlRows.h"
#include "core/DialogParts.h"

#include <QFont>
#include <QListWidget>
#include <QString>

#include <filesystem>
#include <span>

namespace thornmere {

class GameWindow;
class SaveLoadHost;
struct GameState;

// The design size of both dialogs, 6612 x 5136 twips.
inline constexpr double kSaveDialogWidth = 6612;
inline constexpr double kSaveDialogHeight = 5136;

// How both dialogs are built from their rows (in pixels of the design): with ScaleForms set the list grows by
// 1.25 in width and 1.5 in height, the name boxes by 1.25 (their font as a plain text box's would), and every
// control's place with the window.
DialogBuild SaveDialogBuild(const GameState& state);

// The window's picture: the scroll of the picture host, the frames of the name boxes (one or two) and the
// list's frame drawn over it with magenta left out; the window then takes the shape of its picture.
void DrawSaveDialog(GameWindow& window, const SaveLoadHost& host, int nameBoxes);

// The rows both dialogs share, in pixels of the 551 x 428 design: the disabled picture with its sprite, the
// title, the list and the first name box inside the frames drawn for them, OK and Cancel.
namespace save_rows {
inline constexpr ControlRow Picture{
    .name = "Picture1", .kind = ControlKind::PictureBox, .left = 40, .top = 28, .width = 64, .height = 64};
inline constexpr ControlRow Sprite{.name = "SpriteControl1",
                                   .kind = ControlKind::Sprite,
                                   .width = 64,
                                   .height = 64,
                                   .container = "Picture1"};
constexpr ControlRow Title(TextEntry text) {
    return {.name = "FrmTitleLbl",
            .kind = ControlKind::VarnLabel,
            .left = 140,
            .top = 48,
            .width = 300,
            .height = 36,
            .text = text};
}
inline constexpr ControlRow List{
    .name = "FileLst", .kind = ControlKind::ListBox, .left = 116, .top = 111, .width = 323, .height = 120};
inline constexpr ControlRow NameBox{.name = "FileNameTxt",
                                    .kind = ControlKind::VarnTextBox,
                                    .left = 104,
                                    .top = 264,
                                    .width = 200,
                                    .height = 24};
inline constexpr ControlRow Ok{.name = "OkAniBtn",
                               .kind = ControlKind::AniPushButton,
                               .left = 346,
                               .top = 262,
                               .width = 40,
                               .height = 30};
inline constexpr ControlRow Cancel{.name = "Noanibtn",
                                   .kind = ControlKind::AniPushButton,
                                   .left = 398,
                                   .top = 262,
                                   .width = 40,
                                   .height = 30};
} // namespace save_rows

// Makes the window one of the two dialogs: named, frameless and centred on the game's screen, its rows built
// and its picture drawn with `nameBoxes` name-box frames; the picture in the corner takes no clicks.
WindowControls OpenSaveDialog(GameWindow& window, const char* name, std::span<const ControlRow> rows,
                              const GameState& state, const SaveLoadHost& host, int nameBoxes);

// Fills the list with the stage's save files, as the folder names them.
void RefreshSaveList(QListWidget& list, const GameState& state);
// The save's name (the file name without its extension) and its file, of a row of that list.
QString SaveNameOf(const QListWidgetItem& row);
std::filesystem::path SaveFileOf(const QListWidgetItem& row);

// The font of the name boxes: the game's calligraphic display font at 9 points.
QFont SaveNameFont();

} // namespace thornmere
