#include "battle/ResultsFrm.h"

#include "AniPushButton.h"
#include "PictureControls.h"
#include "SoundRoutines.h"
#include "VarnControls.h"
#include "art/HostArt.h"
#include "battle/BattleDialogHost.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/RealmDialogHost.h"

#include <array>
#include <string_view>

namespace thornmere {

namespace {

using K = ControlKind;

// The 6000 x 6000 twips dialog; positions in design pixels. The army panel stands in the frames beside
// the portrait, the unit counts over the strip of unit pictures, inside the strip's frame, the plunder in the
// band below it and the two losses in the two small frames at the foot.
constexpr ControlRow Rows[] = {
    frame::TitleRow({3, 74}),
    frame::Label("ArmyNameLbl", 146, 70, 208, 24),
    frame::Label("RegrutedLbl", 176, 116, 72, 18),
    frame::Label("MoralLbl", 176, 146, 72, 18),
    frame::Label("WalkLbl", 176, 176, 72, 18),
    PixelRow("Image1", K::Image, 39, 216, 421, 80),
    frame::Label("EnginerLbl", 46, 298, 28, 16),
    frame::Label("MonkLbl", 75, 298, 28, 16),
    frame::Label("ArcherLbl", 104, 298, 28, 16),
    frame::Label("ClubManLbl", 133, 298, 28, 16),
    frame::Label("SwordManLbl", 162, 298, 28, 16),
    frame::Label("HelebarderLbl", 191, 298, 28, 16),
    frame::Label("TwoHandLbl", 220, 298, 28, 16),
    frame::Label("CavalryLbl", 249, 298, 28, 16),
    frame::Label("HCavalryLbl", 278, 298, 28, 16),
    frame::Label("ChampionLbl", 307, 298, 28, 16),
    frame::Label("TemplarLbl", 336, 298, 28, 16),
    frame::Label("PaladinLbl", 365, 298, 28, 16),
    frame::Label("LongBowLbl", 394, 298, 28, 16),
    frame::Label("WarlordLbl", 423, 298, 28, 16),
    frame::Label("PlunderLbl1", 50, 350, 60, 18),
    frame::Label("PlunderLbl2", 135, 350, 60, 18),
    frame::Label("PlunderLbl3", 220, 350, 60, 18),
    frame::Label("PlunderLbl4", 305, 350, 60, 18),
    frame::Label("PlunderLbl5", 390, 350, 60, 18),
    frame::Label("VARN_Label2", 40, 405, 220, 22, {3, 76}),
    frame::Label("WeDeathLbl", 275, 395, 56, 18),
    frame::Label("EnemyDeathLbl", 275, 432, 56, 18),
    frame::OkRow(440, 455),
};

constexpr QSizeF kDesign{6000, 6000};

// The outcome's captions in the campaign table.
constexpr int16_t kWonCaption = 48;
constexpr int16_t kLostCaption = 47;

constexpr DrawnPiece kPieces[] = {
    {"Picture1", 0, 55, 421, 104, 39, 216},  {"Picture1", 0, 0, 448, 55, 23, 330},
    {"Picture3", 0, 77, 228, 48, 136, 58},   {"Picture4", 0, 120, 115, 30, 136, 110},
    {"Picture4", 0, 360, 115, 30, 136, 140}, {"Picture4", 0, 450, 115, 30, 136, 170},
    {"Picture5", 0, 0, 85, 85, 47, 62},      {"Picture3", 0, 0, 71, 29, 267, 390},
    {"Picture3", 0, 0, 71, 29, 267, 427},
};

constexpr std::array<std::string_view, 14> kUnitLabels = {
    "EnginerLbl", "MonkLbl",     "ArcherLbl",   "ClubManLbl", "SwordManLbl", "HelebarderLbl", "TwoHandLbl",
    "CavalryLbl", "HCavalryLbl", "ChampionLbl", "TemplarLbl", "PaladinLbl",  "LongBowLbl",    "WarlordLbl"};

QString Number(int64_t value) {
    return QString::number(value);
}

// The widest caption of each number label: a camp holds at most 4000 men, the plunder's draws stay below
// 400 (crops 800), the losses are 16-bit counts.
struct WidestNumber {
    std::string_view label;
    const char* widest;
};
constexpr WidestNumber kWidestNumbers[] = {
    {"RegrutedLbl", "4000"}, {"MoralLbl", "100"},     {"PlunderLbl1", "399"},
    {"PlunderLbl2", "399"},  {"PlunderLbl3", "399"},  {"PlunderLbl4", "799"},
    {"PlunderLbl5", "39"},   {"WeDeathLbl", "32767"}, {"EnemyDeathLbl", "32767"}};

} // namespace

ResultsFrm::ResultsFrm(GameState& state, RealmDialogHost& dialogs, BattleDialogHost& battleHost,
                       const HandedBattle& battle, const BattleResultFile& outcome, QWidget* parent)
    : GameWindow(parent), state_(state), dialogs_(dialogs), battleHost_(battleHost), battle_(battle),
      outcome_(outcome) {
    setObjectName("ResultsFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Form_Load();
    connect(this, &GameWindow::Activated, this, &ResultsFrm::Form_Activate);
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(dialogs_, state_); });
    connect(ok, &AniPushButton::Click, this, &ResultsFrm::OkAniBtn_Click);
}

void ResultsFrm::Form_Load() {
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    const int ppi = FormPixelsPerInch(state_);
    for (const WidestNumber& number : kWidestNumbers)
        FitNumberLabel(*controls_.Get<VarnLabel>(number.label), number.widest, ppi);
    for (std::string_view unit : kUnitLabels) FitNumberLabel(*controls_.Get<VarnLabel>(unit), "4000", ppi);
    SetDialogBackground(*this, dialogs_, "BoxLargeRes");
    DrawPieces(*this, dialogs_, kPieces);
    // The strip of the dialog's design: the unit over each of the fourteen counts.
    auto* strip = controls_.Get<ImageControl>("Image1");
    strip->SetPicture(DesignArt("ResultsUnits", strip->size()));

    ReadBattleResult(state_, outcome_, battle_);

    const bool won = outcome_.PlayerWon != 0;
    if (state_.SoundAvailable.isTrue()) {
        if (SoundChannels* channels = battleHost_.Channels()) {
            for (int n = 1; n <= 4; ++n) {
                if (SoundChannel* channel = channels->EnvChanel(n))
                    channel->SetVolume(state_.GameOptions.SoundVolume);
            }
        }
        battleHost_.StartMusicTimer();
        dialogs_.PlayChannelSound(2, won ? "victory.wav" : "defeat.wav");
    }

    ShowArmyPanel();
    SetCaption(controls_, "WeDeathLbl", Number(outcome_.PlayerLosses));
    SetCaption(controls_, "EnemyDeathLbl", Number(outcome_.EnemyLosses));

    plunder_ = DrawPlunder(state_, outcome_.PlayerWon);
    if (plunder_.Drawn) {
        SetCaption(controls_, "PlunderLbl1", Number(plunder_.Wood));
        SetCaption(controls_, "PlunderLbl2", Number(plunder_.Stone));
        SetCaption(controls_, "PlunderLbl3", Number(plunder_.Ore));
        SetCaption(controls_, "PlunderLbl4", Number(plunder_.Crops));
        SetCaption(controls_, "PlunderLbl5", Number(plunder_.Cattle));
    }

    if (state_.Rival1WarCountdown == 0 || state_.Rival2WarCountdown == 0) battleHost_.HideWarWarning();
    battleHost_.RestartMapAnimations();
}

void ResultsFrm::ShowArmyPanel() {
    const ResultsPanel panel = TakeBattleMove(state_);
    if (!panel.Shown) return;
    auto* name = controls_.Get<VarnLabel>("ArmyNameLbl");
    if (name != nullptr) ShowText(state_, *name, 4, panel.ArmyNameEntry);
    SetCaption(controls_, "RegrutedLbl", Number(panel.Men));
    SetCaption(controls_, "MoralLbl", Number(panel.Morale));
    if (panel.WalkCaption) {
        ShowEntry(state_, controls_, "WalkLbl", 4, 139);
    }
    if (panel.WalkCaption && panel.NoMovesLeft && state_.GameOptions.ShowStatusIcons.isTrue())
        battleHost_.ShowNoMovesIcon(state_.SelectedArmy);
    for (std::size_t i = 0; i < kUnitLabels.size(); ++i)
        SetCaption(controls_, kUnitLabels[i], Number(panel.Units[i]));
}

void ResultsFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    // The title alone would not tell the player how the battle went: the outcome's won or lost caption
    // follows it, as the victory or defeat sound does.
    if (auto* title = controls_.Get<VarnLabel>("FrmTitleLbl")) {
        for (const char16_t code : std::u16string_view(u": ")) title->AppendCode(code);
        title->AppendCodes(state_.TextTables.Text(4, outcome_.PlayerWon != 0 ? kWonCaption : kLostCaption));
    }
    update();
}

void ResultsFrm::OkAniBtn_Click() {
    // Applied once: the dialog closes with it, and so it does when the realm fell, so that a second press
    // can never take the losses twice.
    if (applied_) return;
    applied_ = true;
    const BattleLosses losses{outcome_.PlayerWon, outcome_.PlayerLosses, outcome_.EnemyLosses};
    realmFell_ = ApplyBattleConsequences(state_, battleHost_.World(), battle_, losses,
                                         battleHost_.Sieges()) == ConsequencesEnd::RealmFell;
    plunder_ = Plunder{};
    done(0);
}

} // namespace thornmere
