#include "core/LoadGameFrm.h"

#include "VarnControls.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "core/SaveLoadHost.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPalette>

namespace thornmere {

namespace {

// Pixels of the 551 x 428 dialog; the name box and the list lie inside the frames drawn for them.
constexpr ControlRow Rows[] = {
    save_rows::Picture,
    save_rows::Sprite,
    save_rows::Title({3, 48}),
    save_rows::Label("VARN_Label1", 116, 84, 323, 18, {3, 96}),
    save_rows::List,
    save_rows::NameBox(),
    save_rows::Label("VARN_Label3", 96, 304, 150, 22, {3, 97}),
    {.name = "FileDateLbl",
     .kind = ControlKind::Label,
     .left = 250,
     .top = 304,
     .width = 200,
     .height = 22,
     .caption = "00:00:00:00:00:00"},
    save_rows::Ok,
    save_rows::Button("DelAnibtn", 346, 341),
    save_rows::Cancel,
};

} // namespace

LoadGameFrm::LoadGameFrm(GameState& state, SaveLoadHost& host, QWidget* parent)
    : SaveDialogWindow("LoadGameFrm", state, host, Rows, 1, parent) {
    NameBox().setReadOnly(true);
    // The date reads in the colour of the label beside it, on the dark scroll.
    auto* date = controls_.Get<QLabel>("FileDateLbl");
    QPalette palette = date->palette();
    palette.setColor(QPalette::WindowText,
                     controls_.Find("VARN_Label3")->palette().color(QPalette::WindowText));
    date->setPalette(palette);
    connect(&List(), &QListWidget::itemClicked, this, [this](QListWidgetItem* row) { FileLst_Click(*row); });
    // The date is that of the file clicked: none while no file is chosen (not the design's row of zeros), and
    // no row looks chosen before a click. The list never takes the focus, which would make its first row the
    // current one; the choice is cleared after the list is filled again at each activation.
    List().setFocusPolicy(Qt::NoFocus);
    connect(this, &GameWindow::Activated, this, [this] { ClearChoice(); });
    OnButton("OkAniBtn", [this] { OkAniBtn_Click(); });
    OnButton("DelAnibtn", [this] { DelAnibtn_Click(); });
    OnButton("Noanibtn", [this] { Noanibtn_Click(); });
}

void LoadGameFrm::FileLst_Click(const QListWidgetItem& row) {
    NameBox().SetText(SaveNameOf(row));
    const QDateTime written = QFileInfo(QString::fromStdString(SaveFileOf(row).string())).lastModified();
    auto* date = controls_.Get<QLabel>("FileDateLbl");
    date->setText(QLocale::system().toString(written, QLocale::ShortFormat));
    // The system's format may be longer than the design's caption: the font shrinks until the date shows
    // whole.
    FitNumberLabel(*date, date->text(), FormPixelsPerInch(state_));
}

void LoadGameFrm::ClearChoice() {
    List().setCurrentItem(nullptr);
    controls_.Get<QLabel>("FileDateLbl")->clear();
}

void LoadGameFrm::OkAniBtn_Click() {
    VarnTextBox& name = NameBox();
    if (name.Text().isEmpty()) return;
    const LoadResult result = LoadSaveGame(state_, name.Text().toStdString(), host_.MapView());
    name.clear();
    hide();
    host_.HideMenu();
    host_.ShowMessage(LoadResultText(result));
}

void LoadGameFrm::DelAnibtn_Click() {
    VarnTextBox& name = NameBox();
    if (name.Text().isEmpty()) return;
    const std::string save = name.Text().toStdString();
    if (IsReservedSaveName(save) || !IsSafeSaveName(save)) {
        host_.ShowMessage(kReservedNameText);
        return;
    }
    // A file that has gone since the list was filled simply leaves the list.
    DeleteSaveGame(state_.AppPath, state_.SaveExtension, save);
    name.clear();
    RefreshList();
    ClearChoice();
}

void LoadGameFrm::Noanibtn_Click() {
    if (state_.LoadGameFlag != 0) {
        // Opened to continue a saved game: closing it means going back to the title, if the player agrees.
        state_.PendingEvent = 106;
        host_.ShowMainScreenExit();
        return;
    }
    NameBox().clear();
    hide();
}

} // namespace thornmere
