/*
 * One window class serves both reports; the kind picks the control names, the picture rows and the
 * figures. Construction builds the controls, draws the fixed background and keeps a copy of it in
 * loaded_. Each activation then computes the report afresh, fills the labels and repaints from
 * that copy, so a window that is kept and shown again follows the current state. OK gives the
 * tutorial its chance, for crops only, and closes the window.
 */
#include "economy/CropsFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/EconomyGates.h"
#include "economy/EconomyHost.h"
#include "economy/EconomyParts.h"

#include <vector>

namespace thornmere {

namespace {

using K = ControlKind;

// Everything in which the two windows' controls and fixed artwork differ. The label names are used
// both to create the controls and to fill them later, so both sides must take them from here.
struct ReportNames {
    const char* window;
    const char* totalLbl;
    const char* pestsLbl;
    const char* netLbl;
    int iconRow;  // of Picture5
    int plateRow; // of Picture4
};

constexpr ReportNames kCrops{"CropsFrm", "CropsLbl", "BirdsLbl", "Crops2Lbl", 215, 270};
constexpr ReportNames kCattle{"CattleFrm", "CattleLbl", "WolfsLbl", "Cattle2Lbl", 170, 300};

const ReportNames& NamesOf(FieldReportKind kind) {
    return kind == FieldReportKind::Crops ? kCrops : kCattle;
}

// Used twice, to build the dialog and to go through its controls when withholding, so a control
// added here is covered by both.
std::vector<ControlRow> RowsOf(FieldReportKind kind) {
    const ReportNames& n = NamesOf(kind);
    return {
        {.name = "FrmTitleLbl", .kind = K::VarnLabel, .left = 960, .top = 180, .width = 3480, .height = 360},
        {.name = "VARN_Label1", .kind = K::VarnLabel, .left = 720, .top = 2448, .width = 3480, .height = 360},
        {.name = n.totalLbl, .kind = K::VarnLabel, .left = 2124, .top = 708, .width = 660, .height = 300},
        {.name = "PeopleLbl", .kind = K::VarnLabel, .left = 2124, .top = 1056, .width = 660, .height = 300},
        {.name = "FieldLbl", .kind = K::VarnLabel, .left = 720, .top = 1908, .width = 600, .height = 300},
        {.name = "WorkingLbl", .kind = K::VarnLabel, .left = 1500, .top = 1908, .width = 600, .height = 300},
        {.name = n.pestsLbl, .kind = K::VarnLabel, .left = 2280, .top = 1908, .width = 600, .height = 300},
        {.name = n.netLbl, .kind = K::VarnLabel, .left = 3996, .top = 1908, .width = 660, .height = 300},
        {.name = "OkAniBtn",
         .kind = K::AniPushButton,
         .left = 5028,
         .top = 2424,
         .width = 276,
         .height = 276},
    };
}

constexpr QSizeF kDesign{6000, 3012};

} // namespace

FieldReportFrm::FieldReportFrm(GameState& state, EconomyHost& host, FieldReportKind kind,
                               WithheldItems withheld, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), kind_(kind), withheld_(std::move(withheld)) {
    setObjectName(NamesOf(kind).window);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Has to run before the button is looked up below, because it is what fills controls_.
    Form_Load();
    connect(this, &GameWindow::Activated, this, &FieldReportFrm::Form_Activate);
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, &FieldReportFrm::OkAniBtn_Click);
}

void FieldReportFrm::Form_Load() {
    controls_ = BuildDialog(*this, RowsOf(kind_), state_, kDesign);
    DrawingSurface& surface = Surface();
    // The box comes first and the pieces are drawn over it. The finished image is saved before any
    // science picture is added, which is what makes it reusable.
    surface.SetPicture(HostPictureOr(host_, "BoxNormalRes", size()));
    const ReportNames& n = NamesOf(kind_);
    const DrawnPiece shards[] = {
        {"Picture4", 0, n.plateRow, 115, 30, 117, 56},  {"Picture4", 0, 60, 115, 30, 117, 85},
        {"Picture4", 0, n.plateRow, 115, 30, 280, 156}, {"Picture5", 0, n.iconRow, 45, 45, 60, 57},
        {"Picture5", 0, 395, 30, 10, 244, 168},
    };
    DrawPieces(*this, host_, shards);
    loaded_ = surface.Image();
}

void FieldReportFrm::Form_Activate() {
    const FieldReport report = ReportFields(state_, kind_);
    const ReportNames& n = NamesOf(kind_);
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, report.TitleText);
    ShowEntry(state_, controls_, "VARN_Label1", 3, report.CaptionText);
    // The plus sign is fixed text, so a total of 0 reads "+0".
    SetCaption(controls_, n.totalLbl, "+" + std::to_string(report.Total));
    SetNumber(controls_, "PeopleLbl", report.Workers);
    SetNumber(controls_, "FieldLbl", report.PlotYield);
    SetNumber(controls_, "WorkingLbl", report.PeoplePerPlot);
    SetNumber(controls_, n.pestsLbl, report.Pests);
    SetCaption(controls_, n.netLbl, "+" + std::to_string(report.NetYield));

    // The science pictures of the levels reached.
    std::vector<DrawnPiece> science;
    // The thresholds differ by kind. Crops show one picture from level 2. The pasture shows one
    // from level 3 and a second from level 6, side by side: the first spans x 280 to 351 and the
    // second starts at 365.
    if (kind_ == FieldReportKind::Crops) {
        if (state_.ScienceLevel >= 2) science.push_back({"Picture1", 272, 202, 71, 43, 280, 60});
    } else {
        if (state_.ScienceLevel >= 3) science.push_back({"Picture1", 272, 159, 71, 43, 280, 60});
        if (state_.ScienceLevel >= 6) science.push_back({"Picture1", 343, 159, 71, 43, 365, 60});
    }
    // Starting again from the saved image wipes the science pictures of the previous showing;
    // without it they would be drawn over one another on each activation.
    Surface().Image() = loaded_;
    DrawPieces(*this, host_, science);
    // Asked at every activation rather than once at load, because the decision takes the tutorial
    // into account and that moves on between showings.
    HideWithheld(controls_, RowsOf(kind_), withheld_, n.window, host_.Tutorial());
    update();
}

void FieldReportFrm::OkAniBtn_Click() {
    if (kind_ == FieldReportKind::Crops) CropsReportOkGate(host_.Tutorial());
    hide();
    done(0);
}

} // namespace thornmere
