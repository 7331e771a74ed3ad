#include "core/LoadGameFrm.h"

#include "AniPushButton.h"
#include "ControlEvents.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/SaveDialogParts.h"
#include "core/SaveGameModule.h"
#include "core/SaveLoadHost.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>

namespace thornmere {

namespace {

// Pixels of the 551 x 428 dialog; the name box and the list lie inside the frames drawn for them.
constexpr ControlRow Rows[] = {
    save_rows::Picture,
    save_rows::Sprite,
    save_rows::Title({3, 48}),
    {.name = "VARN_Label1",
     .kind = ControlKind::VarnLabel,
     .left = 116,
     .top = 84,
     .width = 323,
     .height = 18,
     .text = {3, 96}},
    save_rows::List,
    save_rows::NameBox,
    {.name = "VARN_Label3",
     .kind = ControlKind::VarnLabel,
     .left = 96,
     .top = 304,
     .width = 150,
     .height = 22,
     .text = {3, 97}},
    {.name = "FileDateLbl",
     .kind = ControlKind::Label,
     .left = 250,
     .top = 304,
     .width = 200,
     .height = 22,
     .caption = "00:00:00:00:00:00"},
    save_rows::Ok,
    {.name = "DelAnibtn",
     .kind = ControlKind::AniPushButton,
     .left = 346,
     .top = 341,
     .width = 40,
     .height = 30},
    save_rows::Cancel,
};

} // namespace

LoadGameFrm::LoadGameFrm(GameState& state, SaveLoadHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    controls_ = OpenSaveDialog(*this, "LoadGameFrm", Rows, state_, host_, 1);

    auto* list = controls_.Get<QListWidget>("FileLst");
    auto* name = controls_.Get<VarnTextBox>("FileNameTxt");
    name->setReadOnly(true);

    connect(this, &GameWindow::Activated, this, &LoadGameFrm::Form_Activate);
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* row) { FileLst_Click(*row); });
    for (QWidget* box : {static_cast<QWidget*>(list), static_cast<QWidget*>(name)}) {
        connect(ControlEvents::Of(box), &ControlEvents::MouseDown, this,
                [this] { PlayCheckBoxClick(host_, state_); });
    }
    for (const char* button : {"OkAniBtn", "DelAnibtn", "Noanibtn"}) {
        connect(controls_.Get<AniPushButton>(button), &AniPushButton::MouseDown, this,
                [this] { PlayButtonClick(host_, state_); });
    }
    connect(controls_.Get<AniPushButton>("OkAniBtn"), &AniPushButton::Click, this,
            &LoadGameFrm::OkAniBtn_Click);
    connect(controls_.Get<AniPushButton>("DelAnibtn"), &AniPushButton::Click, this,
            &LoadGameFrm::DelAnibtn_Click);
    connect(controls_.Get<AniPushButton>("Noanibtn"), &AniPushButton::Click, this,
            &LoadGameFrm::Noanibtn_Click);
}

void LoadGameFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    RefreshSaveList(*controls_.Get<QListWidget>("FileLst"), state_);
}

void LoadGameFrm::FileLst_Click(const QListWidgetItem& row) {
    controls_.Get<VarnTextBox>("FileNameTxt")->SetText(SaveNameOf(row));
    const QDateTime written = QFileInfo(QString::fromStdString(SaveFileOf(row).string())).lastModified();
    controls_.Get<QLabel>("FileDateLbl")->setText(QLocale::system().toString(written, QLocale::ShortFormat));
}

void LoadGameFrm::OkAniBtn_Click() {
    auto* name = controls_.Get<VarnTextBox>("FileNameTxt");
    if (name->Text().isEmpty()) return;
    const LoadResult result = LoadSaveGame(state_, name->Text().toStdString(), host_.MapView());
    name->clear();
    hide();
    host_.HideMenu();
    host_.ShowMessage(LoadResultText(result));
}

void LoadGameFrm::DelAnibtn_Click() {
    auto* name = controls_.Get<VarnTextBox>("FileNameTxt");
    if (name->Text().isEmpty()) return;
    const std::string save = name->Text().toStdString();
    if (IsReservedSaveName(save) || !IsSafeSaveName(save)) {
        host_.ShowMessage(kReservedNameText);
        return;
    }
    // A file that has gone since the list was filled simply leaves the list.
    DeleteSaveGame(state_.AppPath, state_.SaveExtension, save);
    name->clear();
    RefreshSaveList(*controls_.Get<QListWidget>("FileLst"), state_);
}

void LoadGameFrm::Noanibtn_Click() {
    if (state_.LoadGameFlag != 0) {
        // Opened to continue a saved game: closing it means going back to the title, if the player agrees.
        state_.PendingEvent = 106;
        host_.ShowMainScreenExit();
        return;
    }
    controls_.Get<VarnTextBox>("FileNameTxt")->clear();
    hide();
}

} // namespace thornmere
