#pragma once
// What the save dialog and the load dialog share: the window (its look: the scroll, the frames of the name
// boxes and of the list, the window's shape; its scaling; its clicks; the list of the stage's save files
// filled at every showing) and their common rows.

#include "ControlRows.h"
#include "core/DialogFrame.h"

#include <QFont>
#include <QListWidget>
#include <QString>

#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

namespace thornmere {

class SaveLoadHost;
class VarnTextBox;
struct GameState;

// The design size of both dialogs, 6612 x 5136 twips.
inline constexpr double kSaveDialogWidth = 6612;
inline constexpr double kSaveDialogHeight = 5136;

// How both dialogs are built from their rows (in pixels of the design): with ScaleForms set the list grows by
// 1.25 in width and 1.5 in height, the name boxes by 1.25 (their font as a plain text box's would), and every
// control's place with the window.
DialogBuild SaveDialogBuild(const GameState& state);

// The rows both dialogs build from, in pixels of the 551 x 428 design: the disabled picture with its sprite,
// the title, the list and the name boxes inside the frames drawn for them, the buttons beside them.
namespace save_rows {
inline constexpr ControlRow Picture{
    .name = "Picture1", .kind = ControlKind::PictureBox, .left = 40, .top = 28, .width = 64, .height = 64};
inline constexpr ControlRow Sprite{.name = "SpriteControl1",
                                   .kind = ControlKind::Sprite,
                                   .width = 64,
                                   .height = 64,
                                   .container = "Picture1"};
inline constexpr ControlRow List{
    .name = "FileLst", .kind = ControlKind::ListBox, .left = 116, .top = 111, .width = 323, .height = 120};
// A label of the tables' entry.
constexpr ControlRow Label(std::string_view name, double left, double top, double width, double height,
                           TextEntry text) {
    return {.name = name,
            .kind = ControlKind::VarnLabel,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = text};
}
constexpr ControlRow Title(TextEntry text) {
    return Label("FrmTitleLbl", 140, 48, 300, 36, text);
}
// A name box inside its frame, the first (`FileNameTxt`) at 264.
constexpr ControlRow NameBox(std::string_view name = "FileNameTxt", double top = 264) {
    return {
        .name = name, .kind = ControlKind::VarnTextBox, .left = 104, .top = top, .width = 200, .height = 24};
}
// A button of the buttons' column, OK (`OkAniBtn`) at its top.
constexpr ControlRow Button(std::string_view name = "OkAniBtn", double left = 346, double top = 262) {
    return {.name = name,
            .kind = ControlKind::AniPushButton,
            .left = left,
            .top = top,
            .width = 40,
            .height = 30};
}
inline constexpr ControlRow Ok = Button();
inline constexpr ControlRow Cancel = Button("Noanibtn", 398);
} // namespace save_rows

// The window of both dialogs: named, frameless and centred on the game's screen, its rows built and its
// picture drawn with `nameBoxes` name-box frames; the picture in the corner takes no clicks. A press on the
// list or a name box plays the check click, on a button the button click. At every showing it writes its
// rows' texts and fills the list.
class SaveDialogWindow : public FramedDialog {
    Q_OBJECT
  protected:
    SaveDialogWindow(const char* name, GameState& state, SaveLoadHost& host, std::span<const ControlRow> rows,
                     int nameBoxes, QWidget* parent);

    [[nodiscard]] QListWidget& List() const;
    [[nodiscard]] VarnTextBox& NameBox(std::string_view name = "FileNameTxt") const;
    // Fills the list with the stage's save files again.
    void RefreshList();
    // Connects the button's click to an action.
    void OnButton(std::string_view name, const std::function<void()>& action);

    GameState& state_;
    SaveLoadHost& host_;
    WindowControls controls_;

  private:
    void Form_Activate();

    std::span<const ControlRow> rows_;
};

// The save's name (the file name without its extension) and its file, of a row of the list.
QString SaveNameOf(const QListWidgetItem& row);
std::filesystem::path SaveFileOf(const QListWidgetItem& row);

// The font of the name boxes: the game's calligraphic display font at 9 points.
QFont SaveNameFont();

} // namespace thornmere
