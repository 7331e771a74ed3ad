#include "core/SaveGameFrm.h"

#include "AniPushButton.h"
#include "ControlEvents.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/SaveDialogParts.h"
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
    save_rows::NameBox,
    {.name = "Label2",
     .kind = ControlKind::VarnLabel,
     .left = 96,
     .top = 304,
     .width = 360,
     .height = 22,
     .text = {3, 98}},
    {.name = "RenameTxt",
     .kind = ControlKind::VarnTextBox,
     .left = 104,
     .top = 341,
     .width = 200,
     .height = 24},
    save_rows::Ok,
    save_rows::Cancel,
};

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

SaveGameFrm::SaveGameFrm(GameState& state, SaveLoadHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    controls_ = OpenSaveDialog(*this, "SaveGameFrm", Rows, state_, host_, 2);

    auto* list = controls_.Get<QListWidget>("FileLst");
    auto* name = controls_.Get<VarnTextBox>("FileNameTxt");
    auto* rename = controls_.Get<VarnTextBox>("RenameTxt");
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    auto* no = controls_.Get<AniPushButton>("Noanibtn");

    connect(this, &GameWindow::Activated, this, &SaveGameFrm::Form_Activate);
    connect(list, &QListWidget::itemClicked, this,
            [name](QListWidgetItem* row) { name->SetText(SaveNameOf(*row)); });
    for (QWidget* box :
         {static_cast<QWidget*>(list), static_cast<QWidget*>(name), static_cast<QWidget*>(rename)}) {
        connect(ControlEvents::Of(box), &ControlEvents::MouseDown, this,
                [this] { PlayCheckBoxClick(host_, state_); });
    }
    for (VarnTextBox* box : {name, rename})
        connect(ControlEvents::Of(box), &ControlEvents::KeyDown, this,
                [this] { PlayCheckBoxClick(host_, state_); });
    connect(ControlEvents::Of(name), &ControlEvents::KeyUp, this, [this](int key) {
        if (IsEnter(key)) Save();
    });
    connect(ControlEvents::Of(rename), &ControlEvents::KeyUp, this, [this](int key) {
        if (IsEnter(key)) Rename();
    });
    for (AniPushButton* button : {ok, no})
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, &SaveGameFrm::Save);
    connect(no, &AniPushButton::Click, this, &SaveGameFrm::Noanibtn_Click);
}

void SaveGameFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    RefreshSaveList(*controls_.Get<QListWidget>("FileLst"), state_);
}

void SaveGameFrm::EmptyNameBoxes() {
    controls_.Get<VarnTextBox>("FileNameTxt")->clear();
    controls_.Get<VarnTextBox>("RenameTxt")->clear();
}

void SaveGameFrm::Save() {
    const std::string name = controls_.Get<VarnTextBox>("FileNameTxt")->Text().toStdString();
    switch (CheckPlayerSaveName(name)) {
    case SaveNameCheck::Empty:
        return;
    case SaveNameCheck::Refused:
        host_.ShowMessage(kReservedNameText);
        return;
    case SaveNameCheck::Ok:
        break;
    }
    const SaveResult result = WriteSaveGame(state_, name);
    EmptyNameBoxes();
    hide();
    host_.HideMenu();
    host_.ShowMessage(result == SaveResult::Saved ? kSavedText : kSaveFailedText);
}

void SaveGameFrm::Rename() {
    const std::string from = controls_.Get<VarnTextBox>("FileNameTxt")->Text().toStdString();
    const std::string to = controls_.Get<VarnTextBox>("RenameTxt")->Text().toStdString();
    if (from.empty() || to.empty()) return;
    const FileChange change = RenameSaveGame(state_.AppPath, state_.SaveExtension, from, to);
    if (change == FileChange::Refused) {
        host_.ShowMessage(kReservedNameText);
        return;
    }
    EmptyNameBoxes();
    if (change == FileChange::Done) {
        RefreshSaveList(*controls_.Get<QListWidget>("FileLst"), state_);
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
