// The top bar's buttons with their glow and refusals, the bottom bar's icons, the debug buttons and the
// cheat box's codes.

#include "map/Camp1Frm.h"

#include "Blitting.h"
#include "ControlEvents.h"
#include "HoverFlag.h"
#include "PictureControls.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "core/TutorialHooks.h"
#include "map/CheatCodes.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "scenario/Scenario.h"
#include <QMessageBox>
#include <QStringList>

namespace thornmere {

namespace {

// Ties a button to its behaviour in the top bar: wide picks the glow's offset in Glow, hint the
// text on hover, and dialog what ClickButton opens.
struct ButtonRow {
    MapButton button;
    bool wide;
    int16_t hint; // entry of table 4
    DialogType dialog;
};
// Hint 5 is missing from the run because it belongs to EndTurnBtn, which has its own handlers and
// no row here.
constexpr ButtonRow kButtons[] = {
    {MapButton::WeatherBtn, true, 0, DialogType::WeatherFrm},
    {MapButton::MessagessBtn, true, 1, DialogType::MessagesFrm},
    {MapButton::MenuBtn, true, 2, DialogType::MenuFrm},
    {MapButton::RealmBtn, true, 3, DialogType::RealmFrm},
    {MapButton::PreviewBtn, true, 4, DialogType::MapPreviewFrm},
    {MapButton::PeopleBtn, false, 6, DialogType::PeopleFrm},
    {MapButton::TaxBtn, false, 7, DialogType::TaxFrm},
    {MapButton::ScienceBtn, false, 8, DialogType::ScienceFrm},
    {MapButton::DiploBtn, false, 9, DialogType::DiploFrm},
    {MapButton::BuildBtn, false, 10, DialogType::BuildFrm},
    {MapButton::BlacksmithBtn, false, 11, DialogType::BlacksmithFrm},
    {MapButton::ArmyBtn, false, 12, DialogType::ArmyFrm},
    {MapButton::SpecialBtn, false, 13, DialogType::GuardFrm},
};

const ButtonRow& RowOf(MapButton button) {
    for (const ButtonRow& row : kButtons)
        if (row.button == button) return row;
    // A button without a row falls back to the WeatherBtn row, so a new MapButton needs a row of
    // its own to get its own hint and dialog.
    return kButtons[0];
}

// The sounds the clicks play on the fourth environment channel.
std::string_view ClickSound(MapButton button) {
    switch (button) {
    case MapButton::PeopleBtn:
        return "people01.wav";
    case MapButton::TaxBtn:
        return "tax01.wav";
    case MapButton::ScienceBtn:
        return "science01.wav";
    case MapButton::BlacksmithBtn:
        return "blacksmith01.wav";
    case MapButton::ArmyBtn:
        return "army01.wav";
    case MapButton::SpecialBtn:
        return "specialunits01.wav";
    default:
        return {};
    }
}

constexpr int16_t kRefusedHint = 23;
constexpr int16_t kPeopleLessonStep = 32;
constexpr int16_t kTaxLessonStep = 34;
// Indexes into GameState's BuiltFlags, read by Refused.
constexpr int kBlacksmithFlag = 0;
constexpr int kBarracksFlag = 1;
// The cell has the same 39 by 31 size as the target rectangle in Glow, so change both together.
constexpr QRect kGlowCell{0, 46, 39, 31};
constexpr int kGlowLevel = 70;

} // namespace

// ---- The bars

void Camp1Frm::WireBars() {
    for (const ButtonRow& row : kButtons) {
        QWidget* button = controls_.Find(MapButtonName(row.button));
        ControlEvents* events = ControlEvents::Of(button);
        // A button the stage's form disables answers no mouse at all; its key still calls its handler.
        connect(events, &ControlEvents::MouseDown, this, [this, row, button] {
            if (!button->isEnabled()) return;
            // These are the two buttons Refused can turn down. An older hint goes on the press,
            // ahead of the refusal that the click may show.
            if (row.button == MapButton::ArmyBtn || row.button == MapButton::BlacksmithBtn) ClearHint();
            views_->PlayClickSound();
        });
        connect(events, &ControlEvents::MouseMove, this, [this, row, button] {
            if (button->isEnabled()) ButtonHover(row.button);
        });
        connect(events, &ControlEvents::Click, this, [this, row, button] {
            if (button->isEnabled()) ClickButton(row.button);
        });
    }
    ControlEvents* endTurn = ControlEvents::Of(controls_.Find("EndTurnBtn"));
    connect(endTurn, &ControlEvents::MouseDown, this, [this] { views_->PlayClickSound(); });
    connect(endTurn, &ControlEvents::MouseMove, this, [this] { EndTurnBtn_MouseMove(); });
    connect(endTurn, &ControlEvents::Click, this, [this] { EndTurnBtn_Click(); });

    struct Icon {
        const char* name;
        int16_t hint;
    };
    // Entries 112 to 114 are the same ones that ArmyWalk::ArmyCampImg_MouseMove shows for camps 1
    // to 3 (111 plus the number), so icon and camp give the same hint.
    for (const Icon icon :
         {Icon{"Camp1StatusImg", 112}, Icon{"Camp2StatusImg", 113}, Icon{"Camp3StatusImg", 114},
          Icon{"AssassinStatusImg", 117}, Icon{"ScoutStatusImg", 116}, Icon{"Image1", 15}})
        connect(ControlEvents::Of(controls_.Find(icon.name)), &ControlEvents::MouseMove, this,
                [this, icon] { ShowHint(icon.hint); });
    // Matches a left press on the camp's image: markers of an earlier selection are hidden, the
    // camp is selected, and only then does the dialog open, since ShowDialog is not told which
    // camp is meant.
    for (int camp = 1; camp <= 3; ++camp)
        connect(ControlEvents::Of(controls_.Find("Camp" + std::to_string(camp) + "StatusImg")),
                &ControlEvents::Click, this, [this, camp] {
                    scenario_.HideMarkers(*views_);
                    state_.SelectedArmy = static_cast<uint8_t>(camp);
                    PlaySound(4, "army01.wav");
                    dialogs_.ShowDialog(DialogType::ArmyCampFrm);
                });
    // The covert units' icons open the covert-units dialog on their mission's page.
    struct Mission {
        const char* icon;
        DialogType page;
    };
    for (const Mission mission : {Mission{"AssassinStatusImg", DialogType::GuardAssassinPage},
                                  Mission{"ScoutStatusImg", DialogType::GuardScoutPage}})
        connect(ControlEvents::Of(controls_.Find(mission.icon)), &ControlEvents::Click, this,
                [this, mission] {
                    PlaySound(4, "specialunits01.wav");
                    dialogs_.ShowDialog(mission.page);
                    dialogs_.ShowDialog(DialogType::GuardFrm);
                });
    const std::string_view panelClose = scenario_.Data().ArmyChoice.CloseButton;
    for (const std::string_view pressed : {std::string_view("Image1"), panelClose})
        connect(ControlEvents::Of(controls_.Find(pressed)), &ControlEvents::MouseDown, this,
                [this] { views_->PlayClickSound(); });
    connect(ControlEvents::Of(controls_.Find("Image1")), &ControlEvents::Click, this,
            [this] { dialogs_.ShowObjectivesFromIcon(); });
    // The exit label acts as it takes the focus, which only a press on it gives it.
    connect(ControlEvents::Of(controls_.Find("ExitBtn")), &ControlEvents::MouseDown, this,
            [this] { exitProgram_(); });
    // Okanibtn2 goes with the panel so that it is not left on show; ArmyLst_Click decides when it
    // returns.
    connect(ControlEvents::Of(controls_.Find(panelClose)), &ControlEvents::Click, this, [this] {
        controls_.Find("Okanibtn2")->hide();
        Box("GoToPic").hide();
    });

    // The debug buttons.
    const auto onClick = [this](const char* name, std::function<void()> action) {
        connect(ControlEvents::Of(controls_.Find(name)), &ControlEvents::Click, this, std::move(action));
    };
    onClick("Command1", [this] { dialogs_.ShowDialog(DialogType::RivalTools); });
    // These three only clear a flag; nothing is announced or ended at this point.
    onClick("Command2", [this] { state_.Rival1.RivalAlive = Bool16::False(); });
    onClick("Command3", [this] { state_.Rival2.RivalAlive = Bool16::False(); });
    onClick("Command4", [this] { state_.PlayerAlive = Bool16::False(); });
    // Display text only. The codes are matched in ApplyCheatCode, so a changed code has to be
    // changed here as well.
    onClick("Command5", [this] {
        const QString lines[] = {"These are the Thornmere Cheat codes: ",
                                 "",
                                 "County cheat codes:",
                                 "Resources: ''Coin keeps us up''",
                                 "Food: ''Mm, grand roast on my tables!''",
                                 "Weapon: ''Bring swords and shields to my hall!''",
                                 "Leadership: ''So tall I touch sky!''",
                                 "",
                                 "Battle cheat codes:",
                                 "Resources: ''Coin keeps us up''",
                                 "Food: ''Mm, grand roast on my tables!''",
                                 "Weapon: ''Bring swords and shields to my hall!''",
                                 "Leadership: ''So tall I touch sky!''"};
        QStringList text(std::begin(lines), std::end(lines));
        QMessageBox::information(this, QString(), text.join(QChar(13)));
    });
    onClick("Command6", [this] {
        if (!scenario_.Data().DebugCloseButton) return;
        // Hides this button too. With RestrictionsOn set, Refused asks for the buildings again;
        // ShowDebugButtons brings the eight back.
        for (int i = 1; i <= 8; ++i) controls_.Find("Command" + std::to_string(i))->hide();
        state_.RestrictionsOn = Bool16::True();
    });
    onClick("Command7", [this] { state_.OutlawArmyOn = {}; });
    onClick("Command8", [this] {
        scenario_.SetStageGoalValues(state_);
        dialogs_.ShowObjectives();
    });
}

// Blends the glow into the bar's own image, so it stays until the bar is redrawn and a second call
// would blend it over itself; the hover handlers prevent that with HighlightShown. A wide button
// at (100, 10) gets its glow at (100, 4), a narrow one at (92, 6). Without resources or the
// picture nothing is drawn.
void Camp1Frm::Glow(const QWidget& button, bool wide) {
    PictureBox& bar = Box("MenuTop");
    const QRect to =
        wide ? QRect(button.x(), button.y() - 6, 39, 31) : QRect(button.x() - 8, button.y() - 4, 39, 31);
    const QImage glow = resources_ ? resources_->Picture("AlphaSelectors") : QImage();
    if (!glow.isNull()) AlphaBlend(bar.Surface().Image(), to, glow, kGlowCell, kGlowLevel);
    bar.update();
}

void Camp1Frm::ButtonHover(MapButton button) {
    // Move events keep coming while the pointer is over the button, so only the first one draws.
    // The flag is shared with EndTurnBtn_MouseMove, which allows one glow at a time, and stays set
    // until something outside the hover handlers clears it.
    if (HighlightShown.isSet()) return;
    HighlightShown = Bool16::True();
    const ButtonRow& row = RowOf(button);
    Glow(*controls_.Find(MapButtonName(button)), row.wide);
    ShowHint(row.hint);
}

void Camp1Frm::EndTurnBtn_MouseMove() {
    if (HighlightShown.isSet()) return;
    HighlightShown = Bool16::True();
    Glow(*controls_.Find("EndTurnBtn"), true);
    ShowHint(5);
}

bool Camp1Frm::Refused(MapButton button) {
    // With restrictions off, nothing is refused. With them on, ArmyBtn needs flag 1 and
    // BlacksmithBtn flag 0; the other buttons are never refused.
    if (!state_.RestrictionsOn.isSet()) return false;
    if (button == MapButton::ArmyBtn) return !state_.BuiltFlags[kBarracksFlag].isSet();
    if (button == MapButton::BlacksmithBtn) return !state_.BuiltFlags[kBlacksmithFlag].isSet();
    return false;
}

void Camp1Frm::ClickButton(MapButton button) {
    // The lessons on the people's and the tax screens move on before the screen opens, so that the panel
    // explains the screen while it is shown.
    if (button == MapButton::PeopleBtn) tutorial_.AdvanceAt(kPeopleLessonStep);
    if (button == MapButton::TaxBtn) tutorial_.AdvanceAt(kTaxLessonStep);
    // A refusal stops before the glow is cleared, a sound plays or RecruitSite changes.
    if (Refused(button)) return ShowHint(kRefusedHint);
    ClearTopBarDrawing();
    if (button == MapButton::BlacksmithBtn) PlaySound(3, "fire01.wav");
    // Opened from the bar, ArmyFrm starts with site 0, so a site left from an earlier recruiting
    // does not carry over.
    if (button == MapButton::ArmyBtn) state_.RecruitSite = 0;
    const std::string_view sound = ClickSound(button);
    if (!sound.empty()) PlaySound(4, sound);
    // Its sound has been played by now, so a stage whose button is SoundOnly still gives it before
    // SpecialBtn_Click returns early.
    if (button == MapButton::SpecialBtn) return SpecialBtn_Click();
    dialogs_.ShowDialog(RowOf(button).dialog);
}

// Goes through ClickButton to get the lesson step and sound as well. A direct call skips the
// isEnabled check, which only the mouse connections make.
void Camp1Frm::PeopleBtn_Click() {
    ClickButton(MapButton::PeopleBtn);
}

void Camp1Frm::SpecialBtn_Click() {
    // The mini map's target icons are the covert-units dialog's; it places them when it opens, as the stage's
    // button has it.
    if (scenario_.Data().SpecialButton == SpecialUnitsButton::SoundOnly) return;
    dialogs_.ShowDialog(DialogType::GuardFrm);
}

void Camp1Frm::NextBtn_Click() {
    tutorial_.NextBtn_Click();
}

void Camp1Frm::ShowDebugButtons() {
    for (int i = 1; i <= 8; ++i) controls_.Find("Command" + std::to_string(i))->show();
}

// Each tick tries whatever is in the cheat box. NoCode leaves the box open so typing can go on;
// any other result closes it, and DebugMode first shows the eight buttons.
void Camp1Frm::CheatTimer_Timer() {
    const CheatResult result = ApplyCheatCode(state_, dialogs_.CheatBoxText());
    if (result == CheatResult::NoCode) return;
    if (result == CheatResult::DebugMode) ShowDebugButtons();
    dialogs_.CloseCheatBox();
}

} // namespace thornmere
