/*
 * Shows the population report and lets the player switch the two food rations. The rations model
 * holds the captions and the state of both boxes; the widgets are a copy of it. A click goes from
 * the box to the model, which updates the game state, and ShowCaptions then writes the model back
 * to the widgets. Each activation refreshes the model from the game state first, so a showing
 * starts from current values although the dialog is kept.
 */
#include "economy/PeopleFrm.h"

#include "AniPushButton.h"
#include "CheckControls.h"
#include "ControlEvents.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/EconomyGates.h"
#include "economy/EconomyHost.h"
#include "economy/EconomyParts.h"

#include <QEvent>

namespace thornmere {

namespace {

using K = ControlKind;

// Positions are in the units of kDesign, not those of kShards. A row that moves therefore needs
// its frame or icon in kShards moved separately.
constexpr ControlRow Rows[] = {
    {.name = "FrmTitleLbl", .kind = K::VarnLabel, .left = 960, .top = 180, .width = 3480, .height = 360},
    {.name = "VARN_Label1", .kind = K::VarnLabel, .left = 720, .top = 2340, .width = 4560, .height = 300},
    {.name = "VARN_Label2", .kind = K::VarnLabel, .left = 720, .top = 4056, .width = 2400, .height = 300},
    {.name = "VARN_Label3", .kind = K::VarnLabel, .left = 720, .top = 4476, .width = 2400, .height = 300},
    {.name = "VARN_Label4", .kind = K::VarnLabel, .left = 720, .top = 4920, .width = 2400, .height = 300},
    {.name = "PeopleLbl", .kind = K::VarnLabel, .left = 1680, .top = 1176, .width = 720, .height = 300},
    {.name = "HappinessLbl", .kind = K::VarnLabel, .left = 1680, .top = 1536, .width = 720, .height = 300},
    {.name = "HealthLbl", .kind = K::VarnLabel, .left = 1680, .top = 1896, .width = 720, .height = 300},
    {.name = "RegrutedLbl", .kind = K::VarnLabel, .left = 3432, .top = 4056, .width = 720, .height = 300},
    {.name = "AvailableLbl", .kind = K::VarnLabel, .left = 3432, .top = 4476, .width = 720, .height = 300},
    {.name = "PreviousLbl", .kind = K::VarnLabel, .left = 3432, .top = 4920, .width = 720, .height = 300},
    {.name = "CropsOption", .kind = K::CheckBox, .left = 3180, .top = 1176, .width = 300, .height = 300},
    {.name = "MeatOption", .kind = K::CheckBox, .left = 3180, .top = 1776, .width = 300, .height = 300},
    {.name = "CropsLbl", .kind = K::VarnLabel, .left = 3960, .top = 1176, .width = 960, .height = 300},
    {.name = "MeatLbl", .kind = K::VarnLabel, .left = 3960, .top = 1776, .width = 960, .height = 300},
    {.name = "FromTaxLbl", .kind = K::VarnLabel, .left = 960, .top = 3480, .width = 600, .height = 300},
    {.name = "FromFoodLbl", .kind = K::VarnLabel, .left = 1800, .top = 3480, .width = 600, .height = 300},
    {.name = "FromRelLbl", .kind = K::VarnLabel, .left = 2640, .top = 3480, .width = 600, .height = 300},
    {.name = "FromTourLbl", .kind = K::VarnLabel, .left = 3480, .top = 3480, .width = 600, .height = 300},
    {.name = "FromPlagueLbl", .kind = K::VarnLabel, .left = 4320, .top = 3480, .width = 600, .height = 300},
    {.name = "OkAniBtn", .kind = K::AniPushButton, .left = 5028, .top = 5340, .width = 276, .height = 276},
};

// The design size against which BuildDialog places the rows.
constexpr QSizeF kDesign{6000, 6000};

constexpr DrawnPiece kShards[] = {
    {"Picture4", 0, 270, 40, 30, 215, 95},   {"Picture4", 0, 300, 40, 30, 215, 145},
    {"Picture1", 0, 263, 380, 104, 60, 215}, {"Picture3", 0, 29, 163, 48, 260, 90},
    {"Picture3", 0, 29, 163, 48, 260, 140},  {"Picture4", 0, 60, 115, 30, 80, 95},
    {"Picture4", 0, 360, 115, 30, 80, 125},  {"Picture4", 0, 390, 115, 30, 80, 155},
    {"Picture4", 0, 120, 115, 30, 226, 334}, {"Picture3", 0, 0, 71, 29, 267, 370},
    {"Picture3", 0, 0, 71, 29, 267, 407},
};

} // namespace

// Form_Load comes first because the connections below need its controls. It also ticks the boxes
// before their Click handlers are connected, so building the dialog cannot write a ration flag.
PeopleFrm::PeopleFrm(GameState& state, EconomyHost& host, WithheldItems withheld, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), withheld_(std::move(withheld)), rations_(state) {
    setObjectName("PeopleFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Form_Load();
    connect(this, &GameWindow::Activated, this, &PeopleFrm::Form_Activate);
    auto* crops = controls_.Get<GameCheckBox>("CropsOption");
    auto* meat = controls_.Get<GameCheckBox>("MeatOption");
    ControlEvents::Watch(*crops, *this);
    ControlEvents::Watch(*meat, *this);
    // The box has already changed when this runs; the model takes over the new value, sets the
    // flag and the ration's amount, and the captions follow. The meat box works the same way.
    connect(crops, &GameCheckBox::Click, this, [this, crops] {
        rations_.SetCropsBox(crops->Value());
        ShowCaptions();
    });
    connect(meat, &GameCheckBox::Click, this, [this, meat] {
        rations_.SetMeatBox(meat->Value());
        ShowCaptions();
    });
    // The sound belongs to the press and the closing to the completed click, so a press can sound
    // without closing the dialog.
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, &PeopleFrm::OkAniBtn_Click);
}

// Both boxes start ticked, matching the initial CropsTicked and MeatTicked of the model; the real
// ration flags are only taken up at the first activation.
void PeopleFrm::Form_Load() {
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    // The boxes are ticked as designed.
    controls_.Get<GameCheckBox>("CropsOption")->SetValue(true);
    controls_.Get<GameCheckBox>("MeatOption")->SetValue(true);
    // The background goes in before the pieces, since they are drawn onto it and a picture set
    // later would replace them.
    Surface().SetPicture(HostPictureOr(host_, "BoxLargeRes", size()));
    DrawPieces(*this, host_, kShards);
}

// The title is entry 63 of table 3 and the labels follow it in order, so VARN_Label1 takes entry
// 64 and VARN_Label4 entry 67.
void PeopleFrm::Form_Activate() {
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, 63);
    for (int16_t i = 1; i <= 4; ++i) {
        const std::string name = "VARN_Label" + std::to_string(i);
        ShowEntry(state_, controls_, name, 3, static_cast<int16_t>(63 + i));
    }
    // The model must be refreshed before the captions are copied, or the labels would show the
    // values of the last showing.
    rations_.Activate();
    ShowCaptions();
    HideWithheld(controls_, Rows, withheld_, "PeopleFrm", host_.Tutorial());
    update();
}

// Copies in one direction only, from model to widgets, and can be called after any change of the
// model.
void PeopleFrm::ShowCaptions() {
    auto* crops = controls_.Get<GameCheckBox>("CropsOption");
    auto* meat = controls_.Get<GameCheckBox>("MeatOption");
    crops->setEnabled(rations_.CropsEnabled);
    // A Click raised by SetValue would come back with the value the model already holds;
    // SetCropsBox and SetMeatBox ignore that, so the two sides cannot keep triggering each other.
    meat->setEnabled(rations_.MeatEnabled);
    // The model has already run the boxes' clicks: the widgets only follow it.
    crops->SetValue(rations_.CropsTicked);
    meat->SetValue(rations_.MeatTicked);
    const PeopleRations& r = rations_;
    // The pairs point at the model's strings instead of copying them; they are used only within
    // this call. A new caption in the model needs an entry here to reach its label.
    const std::pair<const char*, const std::string*> captions[] = {
        {"PeopleLbl", &r.PeopleLbl},         {"HappinessLbl", &r.HappinessLbl},
        {"HealthLbl", &r.HealthLbl},         {"RegrutedLbl", &r.RegrutedLbl},
        {"AvailableLbl", &r.AvailableLbl},   {"PreviousLbl", &r.PreviousLbl},
        {"CropsLbl", &r.CropsLbl},           {"MeatLbl", &r.MeatLbl},
        {"FromTaxLbl", &r.FromTaxLbl},       {"FromFoodLbl", &r.FromFoodLbl},
        {"FromRelLbl", &r.FromRelLbl},       {"FromTourLbl", &r.FromTourLbl},
        {"FromPlagueLbl", &r.FromPlagueLbl},
    };
    for (const auto& [label, caption] : captions) SetCaption(controls_, label, *caption);
}

// The caption is stored in the model as well as shown, because ShowCaptions copies the model's
// string to the label at each activation. Written to the label alone, it would be lost at the next
// showing.
void PeopleFrm::SetFromRelLbl(std::string_view caption) {
    rations_.FromRelLbl = caption;
    SetCaption(controls_, "FromRelLbl", rations_.FromRelLbl);
}

// Kept in the model for the same reason: a "+20" written while the dialog is hidden is still there
// when it opens, since Activate leaves this string alone.
void PeopleFrm::SetFromTourLbl(std::string_view caption) {
    rations_.FromTourLbl = caption;
    SetCaption(controls_, "FromTourLbl", rations_.FromTourLbl);
}

// Sounds the press before the watched box handles it. The event is passed on to the base class, so
// the box still gets its click.
bool PeopleFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) PlayCheckBoxClick(host_, state_);
    return GameWindow::eventFilter(watched, event);
}

// The tutorial's gate runs before the dialog closes. Closing only hides the window; the object and
// its model stay for the next showing.
void PeopleFrm::OkAniBtn_Click() {
    PeopleOkGate(host_.Tutorial());
    hide();
    done(0);
}

} // namespace thornmere
