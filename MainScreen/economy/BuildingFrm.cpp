/*
 * Shows the fortification report when a castle level is being built, and otherwise sends the
 * castle site's click straight on to the castle screen. ShowCastleBuildInfo is the way in: it
 * makes that choice, fills the labels and then blocks in ShowModal. The titles and the withheld
 * controls are renewed by Form_Activate, since one form serves many showings. OK opens the castle
 * screen on top of the report, and No ends it.
 */
#include "economy/BuildingFrm.h"

#include "AniPushButton.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/Construction.h"
#include "economy/EconomyGates.h"
#include "economy/EconomyHost.h"
#include "economy/EconomyParts.h"
#include "economy/Fortification.h"

namespace thornmere {

namespace {

using K = ControlKind;

constexpr ControlRow Rows[] = {
    {.name = "FrmTitleLbl", .kind = K::VarnLabel, .left = 960, .top = 180, .width = 3480, .height = 360},
    {.name = "GoldLbl", .kind = K::VarnLabel, .left = 1620, .top = 768, .width = 720, .height = 300},
    {.name = "WoodLbl", .kind = K::VarnLabel, .left = 1620, .top = 1116, .width = 720, .height = 300},
    {.name = "StoneLbl", .kind = K::VarnLabel, .left = 1620, .top = 1476, .width = 720, .height = 300},
    {.name = "SeasonLbl", .kind = K::VarnLabel, .left = 1620, .top = 1836, .width = 720, .height = 300},
    {.name = "BuildingNameLbl1",
     .kind = K::VarnLabel,
     .left = 2580,
     .top = 1800,
     .width = 1236,
     .height = 300},
    {.name = "BuildingNameLbl2",
     .kind = K::VarnLabel,
     .left = 3900,
     .top = 1800,
     .width = 1428,
     .height = 300},
    {.name = "VARN_Label1", .kind = K::VarnLabel, .left = 2160, .top = 2448, .width = 3480, .height = 360},
    {.name = "OkAniBtn", .kind = K::AniPushButton, .left = 4716, .top = 2424, .width = 276, .height = 276},
    {.name = "NoAniBtn", .kind = K::AniPushButton, .left = 5028, .top = 2424, .width = 276, .height = 276},
};

constexpr QSizeF kDesign{6000, 3012};

// Pieces of the host's pictures, four of them out of Picture4, which DrawPieces puts on the box.
constexpr DrawnPiece kShards[] = {
    {"Picture2", 112, 403, 120, 65, 300, 70}, {"Picture4", 0, 0, 115, 30, 80, 53},
    {"Picture4", 0, 180, 115, 30, 80, 82},    {"Picture4", 0, 210, 115, 30, 80, 112},
    {"Picture4", 0, 570, 115, 30, 80, 144},   {"Picture5", 0, 395, 30, 10, 285, 155},
};

} // namespace

BuildingFrm::BuildingFrm(GameState& state, EconomyHost& host, WithheldItems withheld, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), withheld_(std::move(withheld)) {
    setObjectName("BuildingFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Has to run before the connections below, which look up the two buttons it creates.
    Form_Load();
    connect(this, &GameWindow::Activated, this, &BuildingFrm::Form_Activate);
    for (const char* name : {"OkAniBtn", "NoAniBtn"}) {
        connect(controls_.Get<AniPushButton>(name), &AniPushButton::MouseDown, this,
                [this] { PlayButtonClick(host_, state_); });
    }
    connect(controls_.Get<AniPushButton>("OkAniBtn"), &AniPushButton::Click, this,
            &BuildingFrm::OkAniBtn_Click);
    connect(controls_.Get<AniPushButton>("NoAniBtn"), &AniPushButton::Click, this,
            &BuildingFrm::NoAniBtn_Click);
}

void BuildingFrm::Form_Load() {
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    Surface().SetPicture(HostPictureOr(host_, "BoxNormalRes", size()));
    // Comes after SetPicture, since the pieces belong on top of the box picture.
    DrawPieces(*this, host_, kShards);
}

void BuildingFrm::Form_Activate() {
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, 14);
    ShowEntry(state_, controls_, "VARN_Label1", 3, 15);
    // Repeated at every activation and after the titles are written, so that a withheld title does
    // not stay in view.
    HideWithheld(controls_, Rows, withheld_, "BuildingFrm", host_.Tutorial());
    update();
}

void BuildingFrm::ShowCastleBuildInfo() {
    // Numbers 1 to 5 are the catalogue's service buildings, from blacksmith to thieves, and 0 is
    // no construction; the fortifications are 6 to 10. So 0 or 4 opens the castle screen, while 7
    // goes on to the report.
    if (state_.ConstructionIndex <= 5) {
        PlayEnvSound(host_, state_, 4, "manor01.wav");
        host_.ShowCastleInfo();
        return;
    }
    const FortificationReport report = ReportFortification(state_);
    // The costs, the turns left and the name of the new level are written only for a level under
    // construction; the present level's name is written either way.
    if (report.UnderConstruction) {
        ShowEntry(state_, controls_, "BuildingNameLbl2", 4, report.BuildingText);
        SetNumber(controls_, "GoldLbl", report.GoldCost);
        SetNumber(controls_, "WoodLbl", report.WoodCost);
        SetNumber(controls_, "StoneLbl", report.StoneCost);
        SetNumber(controls_, "SeasonLbl", report.TurnsLeft);
    }
    ShowEntry(state_, controls_, "BuildingNameLbl1", 4, report.PresentText);
    PlayEnvSound(host_, state_, 4, "build01.wav");
    // Blocks until the report is closed, so the labels have to be filled and the sound started
    // before it.
    ShowModal();
}

// Does not call done, so the report is still there underneath when the castle screen closes.
void BuildingFrm::OkAniBtn_Click() {
    PlayEnvSound(host_, state_, 4, "manor01.wav");
    host_.ShowCastleInfo();
    // The report is active again once the castle screen has closed.
    Form_Activate();
}

void BuildingFrm::NoAniBtn_Click() {
    // The tutorial hears of the No before the form is hidden. The gate's answer is not used: the
    // report closes in any case.
    FortificationReportNoGate(host_.Tutorial());
    hide();
    done(0);
}

} // namespace thornmere
