/*
 * Turns the shared dialog window into the save dialog, with one box for the save's name and a
 * second for a new name. Clicking a list row copies its name into the first box, which serves both
 * as the name to save under and as the name to rename from. OK or Enter in the first box saves;
 * renaming has no button and starts with Enter in the second box.
 */
#include "core/SaveGameFrm.h"

#include "ControlEvents.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "core/SaveLoadHost.h"

#include <QListWidget>

namespace thornmere {

namespace {

// Pixels of the 551 x 428 dialog; the name boxes and the list lie inside the frames drawn for them.
constexpr ControlRow Rows[] = {
    save_rows::Picture,
    save_rows::Sprite,
    save_rows::Title({3, 47}),
    save_rows::List,
    save_rows::NameBox(),
    save_rows::Label("Label2", 96, 304, 360, 22, {3, 98}),
    save_rows::NameBox("RenameTxt", 341),
    save_rows::Ok,
    save_rows::Cancel,
};

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter.
bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The 2 must match the number of NameBox rows, because it decides how many frames are drawn.
SaveGameFrm::SaveGameFrm(GameState& state, SaveLoadHost& host, QWidget* parent)
    : SaveDialogWindow("SaveGameFrm", state, host, Rows, 2, parent) {
    VarnTextBox* name = &NameBox();
    VarnTextBox* rename = &NameBox("RenameTxt");
    connect(&List(), &QListWidget::itemClicked, this,
            [name](QListWidgetItem* row) { name->SetText(SaveNameOf(*row)); });
    for (VarnTextBox* box : {name, rename})
        connect(ControlEvents::Of(box), &ControlEvents::KeyDown, this,
                [this] { PlayCheckBoxClick(host_, state_); });
    // The key's press plays the click and its release starts the action.
    connect(ControlEvents::Of(name), &ControlEvents::KeyUp, this, [this](int key) {
        if (IsEnter(key)) Save();
    });
    connect(ControlEvents::Of(rename), &ControlEvents::KeyUp, this, [this](int key) {
        if (IsEnter(key)) Rename();
    });
    OnButton("OkAniBtn", [this] { Save(); });
    OnButton("Noanibtn", [this] { Noanibtn_Click(); });
}

void SaveGameFrm::EmptyNameBoxes() {
    NameBox().clear();
    NameBox("RenameTxt").clear();
}

void SaveGameFrm::Save() {
    const std::string name = NameBox().Text().toStdString();
    switch (CheckPlayerSaveName(name)) {
    case SaveNameCheck::Empty:
        return;
    // The dialog stays open with the text kept, so the player can correct the name.
    case SaveNameCheck::Refused:
        host_.ShowMessage(kReservedNameText);
        return;
    case SaveNameCheck::Ok:
        break;
    }
    const SaveResult result = WriteSaveGame(state_, name);
    // The window is hidden, not destroyed, so text left here would still be there at the next
    // showing. A failed write closes the dialog and the menu too.
    EmptyNameBoxes();
    hide();
    host_.HideMenu();
    host_.ShowMessage(result == SaveResult::Saved ? kSavedText : kSaveFailedText);
}

void SaveGameFrm::Rename() {
    const std::string from = NameBox().Text().toStdString();
    const std::string to = NameBox("RenameTxt").Text().toStdString();
    // Without this test an empty name would come back as Refused and show the reserved-name
    // message.
    if (from.empty() || to.empty()) return;
    const FileChange change = RenameSaveGame(state_.AppPath, state_.SaveExtension, from, to);
    if (change == FileChange::Refused) {
        host_.ShowMessage(kReservedNameText);
        return;
    }
    EmptyNameBoxes();
    if (change == FileChange::Done) {
        // The dialog stays open after a rename, so the list must be read again to show the new
        // name.
        RefreshList();
        host_.ShowMessage(kRenamedText);
    } else {
        host_.ShowMessage(kRenameFailedText);
    }
}

void SaveGameFrm::Noanibtn_Click() {
    EmptyNameBoxes();
    hide();
}

} // namespace thornmere
