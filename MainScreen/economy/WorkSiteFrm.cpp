/*
 * Runs one dialog class for the wood, stone and ore sites, where the player puts people on five
 * work slots. The site picks a row of a small table that supplies the window name, the output
 * label and two picture positions, while the remaining layout is shared. Loading builds the
 * controls and the fixed artwork once; each activation reads a fresh report from the game state
 * and rewrites the labels and slot pictures. A press on a slot changes the state first and then
 * runs that same activation, so the dialog keeps no copy of the slots.
 */
#include "economy/WorkSiteFrm.h"

#include "AniPushButton.h"
#include "ControlEvents.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/EconomyGates.h"
#include "economy/EconomyHost.h"
#include "economy/EconomyParts.h"

#include <QEvent>

#include <array>

namespace thornmere {

namespace {

using K = ControlKind;

// The slot pictures stand 660 apart and are 564 wide, which leaves a gap of 96: slot 1 starts at
// 1020 and slot 5 at 1020 + 4 * 660 = 3660. Their names must match kSlotNames, through which the
// code finds them.
constexpr ControlRow CommonRows[] = {
    {.name = "FrmTitleLbl", .kind = K::VarnLabel, .left = 960, .top = 180, .width = 3480, .height = 360},
    {.name = "VARN_Label1", .kind = K::VarnLabel, .left = 1236, .top = 1260, .width = 1500, .height = 300},
    {.name = "VARN_Label2", .kind = K::VarnLabel, .left = 3000, .top = 1260, .width = 1300, .height = 300},
    {.name = "PeopleLbl", .kind = K::VarnLabel, .left = 1800, .top = 816, .width = 720, .height = 300},
    {.name = "AvailableLbl", .kind = K::VarnLabel, .left = 4320, .top = 1260, .width = 720, .height = 300},
    {.name = "Image1", .kind = K::Image, .left = 1020, .top = 1800, .width = 4188, .height = 492},
    {.name = "SlotImg1", .kind = K::Image, .left = 1020, .top = 1740, .width = 564, .height = 612},
    {.name = "SlotImg2", .kind = K::Image, .left = 1680, .top = 1740, .width = 564, .height = 612},
    {.name = "SlotImg3", .kind = K::Image, .left = 2340, .top = 1740, .width = 564, .height = 612},
    {.name = "SlotImg4", .kind = K::Image, .left = 3000, .top = 1740, .width = 564, .height = 612},
    {.name = "SlotImg5", .kind = K::Image, .left = 3660, .top = 1740, .width = 564, .height = 612},
    {.name = "OkAniBtn", .kind = K::AniPushButton, .left = 5028, .top = 2424, .width = 276, .height = 276},
};

struct SiteLook {
    const char* window;
    const char* outputLabel;
    int namePlateRow; // of Picture4
    int siteIconRow;  // of Picture5
};

// The rows must stand in the order of the WorkSite values, because LookOf uses the value itself as
// the index.
constexpr std::array<SiteLook, 3> kLooks = {{
    {"WoodFrm", "WoodLbl", 180, 305},
    {"Stonefrm", "StoneLbl", 210, 350},
    {"OreFrm", "OreLbl", 240, 260},
}};

constexpr QSizeF kDesign{6000, 3012};
constexpr const char* kSlotNames[kWorkSlotCount] = {"SlotImg1", "SlotImg2", "SlotImg3", "SlotImg4",
                                                    "SlotImg5"};

const SiteLook& LookOf(WorkSite site) {
    return kLooks[static_cast<std::size_t>(site)];
}

// Form_Load and Form_Activate both take their rows from here, so the site's own output label is
// built with the shared controls and is also among the rows checked for withholding.
std::vector<ControlRow> RowsOf(WorkSite site) {
    std::vector<ControlRow> rows(std::begin(CommonRows), std::end(CommonRows));
    rows.push_back({.name = LookOf(site).outputLabel,
                    .kind = K::VarnLabel,
                    .left = 3960,
                    .top = 816,
                    .width = 720,
                    .height = 300});
    return rows;
}

} // namespace

WorkSiteFrm::WorkSiteFrm(GameState& state, EconomyHost& host, WorkSite site, WithheldItems withheld,
                         QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), site_(site), withheld_(std::move(withheld)) {
    setObjectName(LookOf(site).window);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // This has to come before the connections: it fills controls_, and the lines below dereference
    // the slots and the OK button that they look up there.
    Form_Load();
    connect(this, &GameWindow::Activated, this, &WorkSiteFrm::Form_Activate);
    for (const char* name : kSlotNames) ControlEvents::Watch(*controls_.Find(name), *this);
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    // The sound belongs to the press and the closing to the completed click, so they are two
    // separate connections.
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, &WorkSiteFrm::OkAniBtn_Click);
}

void WorkSiteFrm::Form_Load() {
    const std::vector<ControlRow> rows = RowsOf(site_);
    controls_ = BuildDialog(*this, rows, state_, kDesign);
    DrawingSurface& surface = Surface();
    surface.SetPicture(HostPictureOr(host_, "BoxNormalRes", size()));
    const SiteLook& look = LookOf(site_);
    // The second and third pieces depend on the site: Stonefrm, for example, takes row 210 of
    // Picture4 and row 350 of Picture5. The other two are the same for the whole family.
    const DrawnPiece shards[] = {
        {"Picture4", 0, 60, 115, 30, 103, 65},
        {"Picture4", 0, look.namePlateRow, 115, 30, 280, 65},
        {"Picture5", 0, look.siteIconRow, 45, 45, 55, 65},
        {"Picture5", 0, 395, 30, 10, 240, 77},
    };
    DrawPieces(*this, host_, shards);
}

void WorkSiteFrm::Form_Activate() {
    const WorkSiteReport report = ReportWorkSite(state_, site_);
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, report.TitleText);
    ShowEntry(state_, controls_, "VARN_Label1", 3, 61);
    ShowEntry(state_, controls_, "VARN_Label2", 3, 62);
    SetNumber(controls_, "AvailableLbl", report.IdlePeople);
    SetNumber(controls_, "PeopleLbl", report.Workers);
    SetCaption(controls_, LookOf(site_).outputLabel, "+" + std::to_string(report.Output));
    // Slots count from 0 here, in kSlotNames and in the report, whereas SlotImg_MouseDown takes 1
    // to 5.
    for (int slot = 0; slot < kWorkSlotCount; ++slot) {
        if (auto* image = controls_.Get<ImageControl>(kSlotNames[slot])) {
            image->SetStretch(true);
            const char* picture = report.Worked[static_cast<std::size_t>(slot)] ? "SlotRes2" : "SlotRes1";
            image->SetPicture(HostPictureOr(host_, picture, image->size()));
        }
    }
    if (auto* available = controls_.Get<VarnLabel>("AvailableLbl"))
        available->SetForeColor(report.IdleShort ? 255 : 0);
    // The tutorial is passed in at each refresh, not just at construction, because its answer
    // depends on the step it has reached.
    HideWithheld(controls_, RowsOf(site_), withheld_, LookOf(site_).window, host_.Tutorial());
    update();
}

// The toggle must precede the refresh, since Form_Activate shows only what the state holds at that
// moment. The idle count, the output and the slot pictures therefore change together.
void WorkSiteFrm::SlotImg_MouseDown(int slot) {
    ToggleWorkSlot(state_, site_, slot);
    Form_Activate();
    PlayButtonClick(host_, state_);
}

bool WorkSiteFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int slot = 0; slot < kWorkSlotCount; ++slot) {
            if (watched == controls_.Find(kSlotNames[slot])) {
                // The loop index is turned into a slot number, so "SlotImg1" at index 0 reports
                // slot 1. Returning true ends the handling of the press here; other events go on
                // to the base class.
                SlotImg_MouseDown(slot + 1);
                return true;
            }
        }
    }
    return GameWindow::eventFilter(watched, event);
}

void WorkSiteFrm::OkAniBtn_Click() {
    // Only the wood site has a step to take on OK, and it is taken before the window goes away.
    if (site_ == WorkSite::Wood) WoodCutterOkGate(state_, host_.Tutorial());
    hide();
    done(0);
}

} // namespace thornmere
