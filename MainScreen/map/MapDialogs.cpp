/*
 * Opens the game's windows over the map and relays what those windows ask for back to the map, the
 * scenario, the timers and the sound channels. Attach lends it all of these; before that, a
 * request for a game window only leaves a line in the log. ShowDialog finds the opener for a
 * dialog type in a table indexed by that type. Some dialogs are built for a single showing, while
 * the message viewer, the people dialog and the army, covert and menu families are made on first
 * use and kept until the next Attach.
 */
#include "map/MapDialogs.h"

#include "CampaignFiles.h"
#include "Programs.h"
#include "core/GameState.h"
#include "core/LoadGameFrm.h"
#include "core/MapObject.h"
#include "core/ResourceFrm.h"
#include "core/TutorialHooks.h"
#include "dialogs/MessagesFrm.h"
#include "dialogs/MsgFrm.h"
#include "dialogs/TipsFrm.h"
#include "economy/BuildFrm.h"
#include "economy/BuildingFrm.h"
#include "economy/CastleFrm.h"
#include "economy/GarryFrm.h"
#include "economy/PeopleFrm.h"
#include "economy/ReligionFrm.h"
#include "economy/ScienceFrm.h"
#include "economy/TaxFrm.h"
#include "economy/WeatherFrm.h"
#include "map/ArmyMoves.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogsArmy.h"
#include "map/MapDialogsBattle.h"
#include "map/MapDialogsCovert.h"
#include "map/MapDialogsMenu.h"
#include "map/MapDialogsRealm.h"
#include "map/MapSitesDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"

#include <QDebug>
#include <QMessageBox>

#include <array>

namespace thornmere {

// ---- MapDialogWindows

namespace {

// Handed out by Tutorial() while no hooks are attached, so that its callers always get a usable
// reference.
StageTutorialHooks noTutorial;

// A string_view need not end in a zero byte, so the length goes along as the precision, which
// printf-style formatting expects as an int.
void LogWindow(std::string_view window) {
    qInfo("%.*s", static_cast<int>(window.size()), window.data());
}

void LogMessage(TableText text) {
    qInfo("MsgFrm: entry %d of table %d", text.Entry, text.Kind);
}

} // namespace

// Defaulted here and not in the header, which only forward-declares the kept window types: a
// unique_ptr needs the complete type to delete what it holds.
MapDialogWindows::MapDialogWindows() = default;
MapDialogWindows::~MapDialogWindows() = default;

// Everything passed in is borrowed, so it must outlive its use here; only resources may be null. A
// second call switches to another game, but leaves the battle host and the two program functions
// as they were set.
void MapDialogWindows::Attach(GameState& state, Scenario& scenario, TutorialHooks& tutorial, TimerFrm& timers,
                              const ResourceFrm* resources, Camp1Frm& map, uint8_t gateWaypoint) {
    gateWaypoint_ = gateWaypoint;
    state_ = &state;
    scenario_ = &scenario;
    tutorial_ = &tutorial;
    timers_ = &timers;
    resources_ = resources;
    map_ = &map;
    // The kept windows were built on the state attached before, so they are dropped and the next
    // opening makes them on the new one. None of them may be on screen at this point, as it would
    // be destroyed while its modal call still runs.
    messages_.reset();
    people_.reset();
    menuDialogs_.reset();
    army_.reset();
    covert_.reset();
}

// The hidden button is ignored here; only ShowEvent passes one on to the dialog. The two shorter
// ShowMessage overloads end up in this one.
void MapDialogWindows::ShowMessage(TableText text, EventButton /*hidden*/) {
    if (state_ == nullptr) return LogMessage(text);
    // A plain message answers as code 0 whatever may be pending, so it never applies an event.
    MsgFrm::ShowMessage(*state_, *this, text);
}

void MapDialogWindows::ShowEvent(uint8_t code, TableText text, EventButton hidden) {
    if (state_ == nullptr) return LogMessage(text);
    MsgFrm::ShowEvent(*state_, *this, code, text, hidden);
}

void MapDialogWindows::ShowMessages() {
    if (state_ == nullptr) return LogWindow("MessagesFrm");
    // Made once and only hidden when closed, so the viewer keeps its place between showings.
    if (!messages_) messages_ = std::make_unique<MessagesFrm>(*state_, *this);
    messages_->ShowModal();
}

void MapDialogWindows::ShowObjectives() {
    if (state_ == nullptr) return LogWindow("TipsFrm");
    TipsFrm::ShowObjectives(*state_, *this);
}

void MapDialogWindows::ShowObjectivesFromIcon() {
    if (state_ == nullptr) return LogWindow("TipsFrm");
    TipsFrm::ShowObjectives(*state_, *this, TipsFrm::Opening::ObjectivesButton);
}

namespace {

// How a dialog type opens over the map, the windows attached.
struct DialogFactory {
    // Repeats the row's index as a type, for InTypeOrder to check; the lookup itself does not read
    // it.
    DialogType dialog;
    // Receives the type as well, because one function can serve several rows.
    void (*open)(MapDialogWindows& windows, DialogType dialog);
};

// Proves at compile time that row i holds the type of value i and that no row is missing, so
// ShowDialog can index the table without a search. If the TaxFrm and ScienceFrm rows changed
// places, row 6 would hold type 7 and the build would stop.
template <size_t N> constexpr bool InTypeOrder(const DialogFactory (&factories)[N]) {
    if (N != kDialogTypeCount) return false;
    for (size_t i = 0; i < N; ++i)
        if (factories[i].dialog != static_cast<DialogType>(i)) return false;
    return true;
}

// For dialogs that need only the state and the windows. The temporary dialog lives until ShowModal
// returns, so each opening starts afresh from the current state.
template <class Dialog> void OpenModal(MapDialogWindows& windows, DialogType /*dialog*/) {
    Dialog(*windows.State(), windows).ShowModal();
}

// The three family openers pass the type on, since the family object picks the window itself and
// keeps some of them between showings.
void OpenArmy(MapDialogWindows& windows, DialogType dialog) {
    windows.Army().Show(dialog);
}

void OpenCovert(MapDialogWindows& windows, DialogType dialog) {
    windows.Covert().Show(dialog);
}

void OpenMenu(MapDialogWindows& windows, DialogType dialog) {
    windows.MenuDialogs().Show(dialog);
}

} // namespace

// The test for the state covers the openers too: they use the state and the timers without a check
// of their own, and Attach sets these together. Openers that need private members, such as
// People(), are lambdas in this body because only there do they have access.
void MapDialogWindows::ShowDialog(DialogType dialog) {
    if (state_ == nullptr) return LogWindow(DialogName(dialog));
    // One factory a dialog type, in the type's order.
    static constexpr DialogFactory kFactories[] = {
        {DialogType::MessagesFrm, [](MapDialogWindows& w, DialogType) { w.ShowMessages(); }},
        {DialogType::TipsFrm, [](MapDialogWindows& w, DialogType) { w.ShowObjectives(); }},
        {DialogType::PeopleFrm, [](MapDialogWindows& w, DialogType) { w.People().ShowModal(); }},
        {DialogType::BuildFrm,
         [](MapDialogWindows& w, DialogType) {
             // The withheld controls are looked up by the dialog's name at each opening, so they
             // follow the scenario attached at that moment.
             BuildFrm(*w.state_, w, w.StageWithheld("BuildFrm")).ShowModal();
         }},
        {DialogType::BuildingFrm,
         [](MapDialogWindows& w, DialogType) {
             BuildingFrm(*w.state_, w, w.StageWithheld("BuildingFrm")).ShowModal();
         }},
        {DialogType::CastleFrm, [](MapDialogWindows& w, DialogType) { w.ShowCastleInfo(); }},
        {DialogType::TaxFrm, &OpenModal<TaxFrm>},
        {DialogType::ScienceFrm, &OpenModal<ScienceFrm>},
        {DialogType::ReligionFrm, &OpenModal<ReligionFrm>},
        {DialogType::WeatherFrm, &OpenModal<WeatherFrm>},
        {DialogType::GarryFrm,
         [](MapDialogWindows& w, DialogType) {
             // The two trade timers belong to the timer window; the dialog only borrows them while
             // it is open.
             GarryFrm(*w.state_, w, w.timers_->TradeUpTimer, w.timers_->TradeDownTimer).ShowModal();
         }},
        {DialogType::RealmFrm, &ShowRealmDialog},
        {DialogType::DiploFrm, &ShowRealmDialog},
        {DialogType::WoodFrm, &ShowSiteDialog},
        {DialogType::Stonefrm, &ShowSiteDialog},
        {DialogType::OreFrm, &ShowSiteDialog},
        {DialogType::CropsFrm, &ShowSiteDialog},
        {DialogType::CattleFrm, &ShowSiteDialog},
        {DialogType::CastleBuildInfo, &ShowSiteDialog},
        {DialogType::GuardFrm, &OpenCovert},
        {DialogType::GuardAssassinPage, &OpenCovert},
        {DialogType::GuardScoutPage, &OpenCovert},
        {DialogType::GuardGuardPage, &OpenCovert},
        {DialogType::LeaderFrm, &OpenCovert},
        {DialogType::TournamentFrm, &OpenCovert},
        {DialogType::RivalTools, &OpenCovert},
        {DialogType::ArmyFrm, &OpenArmy},
        {DialogType::ArmyCampFrm, &OpenArmy},
        {DialogType::ArmyCampSiege1, &OpenArmy},
        {DialogType::ArmyCampSiege2, &OpenArmy},
        {DialogType::ArmyCombineFrm, &OpenArmy},
        {DialogType::ArmySplitFrm, &OpenArmy},
        {DialogType::ArmouryFrm, &OpenArmy},
        {DialogType::BlacksmithFrm, &OpenArmy},
        {DialogType::SiegeFrm, &ShowBattleDialog},
        {DialogType::ResultsFrm, &ShowBattleDialog},
        {DialogType::MenuFrm, &OpenMenu},
        {DialogType::MainScreenExit, &OpenMenu},
        {DialogType::MovieFrm, &OpenMenu},
        {DialogType::MapPreviewFrm, &OpenMenu},
        {DialogType::AboutMapFrm, &OpenMenu},
        {DialogType::AboutFrm, &OpenMenu},
        {DialogType::CheatFrm, &OpenMenu},
    };
    static_assert(InTypeOrder(kFactories), "one factory a dialog type, in the type's order");
    // The type's value is the row number: TaxFrm has value 6 and opens through the seventh row.
    // The index is not checked at run time, so the argument must be one of the named types.
    kFactories[static_cast<size_t>(dialog)].open(*this, dialog);
}

// Gives a default list while no scenario is attached, so a caller needs no check of its own.
WithheldItems MapDialogWindows::StageWithheld(std::string_view dialog) const {
    if (scenario_ == nullptr) return {};
    return WithheldItems(WithheldIn(scenario_->Data(), dialog));
}

// Without a map the request is dropped silently, not logged. The relays from here down to
// SetMapObjectPicture all work this way.
void MapDialogWindows::ShowHelperText(TableText text) {
    if (map_ != nullptr) map_->Views().ShowHelperText(text);
}

void MapDialogWindows::PlayChannelSound(int channel, std::string_view file) {
    if (map_ != nullptr) map_->Views().PlayChannelSound(channel, file);
}

void MapDialogWindows::ShowPlotPicture(uint8_t plotImage, FieldPicture picture) {
    if (map_ != nullptr) map_->Views().ShowPlotPicture(plotImage, picture);
}

void MapDialogWindows::ShowPlotLegend(int hired, int crops, int cattle, int empty) {
    if (map_ != nullptr) map_->Views().ShowPlotLegend(hired, crops, cattle, empty);
}

void MapDialogWindows::SetMapObjectVisible(MapObject object, bool visible) {
    if (map_ != nullptr) map_->Views().SetObjectVisible(object, visible);
}

void MapDialogWindows::SetMapObjectPicture(MapObject object, std::string_view picture) {
    if (map_ != nullptr) map_->Views().ShowPicture(object, picture);
}

void MapDialogWindows::HideMarkers() {
    // Testing the map is enough for the scenario as well, since Attach sets both.
    // LaunchConfirmedBattle relies on the same rule for the state.
    if (map_ != nullptr) scenario_->HideMarkers(map_->Views());
}

void MapDialogWindows::LaunchConfirmedBattle(uint8_t kind) {
    if (map_ != nullptr) scenario_->LaunchConfirmedBattle(*state_, map_->Views(), kind);
}

void MapDialogWindows::StartBattle(const BattleLaunch& launch) {
    if (map_ != nullptr) map_->Views().StartBattle(launch);
}

void MapDialogWindows::ShowDonationDialog() {
    // The answer has set `TradeMode` 3: the trading post opens in its donation mode.
    ShowDialog(DialogType::GarryFrm);
}

// The game never changes the desktop's mode on this platform, so there is nothing to give back.
void MapDialogWindows::HandDisplayBack() {}

bool MapDialogWindows::StartProgram(std::string_view fileName) {
    if (state_ == nullptr) return false;
    // An installed starter replaces the default completely and its answer is returned as it is,
    // but even it is not asked before Attach.
    if (startProgram_) return startProgram_(fileName);
    // Only the success of the start is reported. The program object is dropped here, whereas
    // MapBattleHost keeps its own to learn when the battle has ended.
    return StartGameProgram(state_->AppPath, fileName).has_value();
}

// Uses a plain Qt message box, which needs neither the game state nor the text tables and so works
// before Attach too. The name is converted with its explicit length because a string_view may lack
// a closing zero.
void MapDialogWindows::ShowHandOverError(HandOverFile file) {
    const std::string_view name = HandOverFileName(file);
    QMessageBox::critical(nullptr, QString(),
                          QStringLiteral("Could not read or write %1.")
                              .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
}

void MapDialogWindows::ShowProgramError(std::string_view fileName) {
    QMessageBox::critical(
        nullptr, QString(),
        QStringLiteral("Could not start %1.")
            .arg(QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()))));
}

// An installed function takes the place of the immediate end, so if it returns, control goes back
// to the caller and the program runs on.
void MapDialogWindows::EndProgram() {
    if (endProgram_) return endProgram_();
    EndProgramNow();
}

bool MapDialogWindows::ArmyWalking() const {
    return map_ != nullptr && map_->ArmyWalking();
}

// A reference leaves no way to answer that there is no map, so this may be called only after
// Attach; PortTarget is the variant that can return null.
RestoreView& MapDialogWindows::MapView() {
    return map_->Views();
}

// The button named here has no effect, as the two-argument overload ignores it.
void MapDialogWindows::ShowMessage(TableText text) {
    ShowMessage(text, EventButton::OkAniBtn);
}

void MapDialogWindows::ShowRestoredStart() {
    if (map_ != nullptr) map_->ShowRestoredStart();
}

QImage MapDialogWindows::HostPicture(std::string_view name) const {
    return resources_ != nullptr ? resources_->Picture(name) : QImage();
}

SoundChannels* MapDialogWindows::Channels() {
    return timers_ != nullptr ? &timers_->Channels : nullptr;
}

void MapDialogWindows::StartMusicTimer() {
    if (timers_ != nullptr) timers_->MusicTimer.SetEnabled(true);
}

const ObjectiveRules* MapDialogWindows::Objectives() const {
    return scenario_ != nullptr ? scenario_->Data().Objectives : nullptr;
}

QImage MapDialogWindows::PackPicture(std::string_view name) const {
    if (resources_ == nullptr) return {};
    // Read at each call, so a changed colour depth applies from the next picture on. The state
    // needs no test of its own: the resources are set only by Attach, which sets the state too.
    const uint8_t bits = state_->DisplaySettings.ColorBits;
    // The armoury strip and the menu's page frame lie in the third pack, the soldiers, the items and the
    // covert units in the fourth.
    return name == "armouryres" || name == "menuframeres" ? resources_->DataControl3().Load(bits, name)
                                                          : resources_->DataControl4().Load(bits, name);
}

void MapDialogWindows::PlayClickSound() {
    // Before the map is attached (the load dialog of a continued game) the timer window plays it alone.
    if (map_ != nullptr) {
        map_->Views().PlayClickSound();
    } else if (timers_ != nullptr) {
        timers_->Channels.ClickChanel02.Play();
    }
}

void MapDialogWindows::PlayCheckClick() {
    if (timers_ != nullptr) timers_->Channels.ClickChanel01.Play();
}

// Stops the channel directly in the timer window, while PlayChannelSound goes through the map's
// views. A number without a channel is ignored.
void MapDialogWindows::StopChannelSound(int channel) {
    if (timers_ == nullptr) return;
    if (SoundChannel* c = timers_->Channels.EnvChanel(channel)) c->Stop();
}

// The people dialog is made afresh from the state each time it opens, so there is no open line to write.
// Made once and only hidden when closed: its ration boxes and the church's and the tournament's lines stay.
PeopleFrm& MapDialogWindows::People() {
    // Needs the state, which ShowDialog and both caption setters test before they come here.
    if (!people_) people_ = std::make_unique<PeopleFrm>(*state_, *this);
    return *people_;
}

// Makes the people dialog if need be, without showing it, so a caption set before the first
// opening is already there when the player opens it. Before Attach the caption is lost.
void MapDialogWindows::SetFromRelLbl(std::string_view caption) {
    if (state_ != nullptr) People().SetFromRelLbl(caption);
}

void MapDialogWindows::SetFromTourLbl(std::string_view caption) {
    if (state_ != nullptr) People().SetFromTourLbl(caption);
}

// Looks at the pointer and does not call Army(), which would build the whole family only to reset
// a dialog nobody has opened. RefreshDeveloperWindows and HideMenu hold to the same rule.
void MapDialogWindows::ResetBlacksmithDialog() {
    if (army_) army_->ResetBlacksmith();
}

void MapDialogWindows::RefreshDeveloperWindows() {
    if (covert_) covert_->RefreshTools();
}

// Making the family works at any time, but showing one of its dialogs needs the pointers that
// Attach sets. Attach also destroys the family, so do not hold the returned reference across it;
// the same goes for Covert() and MenuDialogs().
ArmyDialogs& MapDialogWindows::Army() {
    if (!army_) army_ = std::make_unique<ArmyDialogs>(*this);
    return *army_;
}

CovertDialogs& MapDialogWindows::Covert() {
    if (!covert_) covert_ = std::make_unique<CovertDialogs>(*this);
    return *covert_;
}

TutorialHooks& MapDialogWindows::Tutorial() {
    if (tutorial_ != nullptr) return *tutorial_;
    return noTutorial;
}

// Replaces the interface's default, which would open the church dialog without telling it the
// demand.
void MapDialogWindows::ShowChurchDemand(ChurchDemand demand) {
    if (state_ == nullptr) return LogWindow("ReligionFrm");
    ReligionFrm::ShowDemand(*state_, *this, demand);
}

// Worked out at each call and not stored, so the port follows the map of the latest Attach.
MapPort* MapDialogWindows::PortTarget() {
    return map_ != nullptr ? &map_->Views() : nullptr;
}

// A garrison released from the castle walks out to the gate as any camp walks on the map.
void MapDialogWindows::WalkArmyCamp(uint8_t camp, uint8_t waypoint) {
    if (map_ != nullptr) map_->Moves().WalkArmyCamp(camp, waypoint);
}

// The castle row of ShowDialog comes through here too, so the dialog gets the stage's gate
// waypoint whichever way it is opened.
void MapDialogWindows::ShowCastleInfo() {
    if (state_ == nullptr) return LogWindow("CastleFrm");
    CastleFrm::ShowCastleInfo(*state_, *this, gateWaypoint_);
}

// Turns the bare entry number into a table text first, then takes the same path as any plain
// message.
void MapDialogWindows::ShowMessage(int16_t entry) {
    ShowMessage(CampaignText(entry), EventButton::OkAniBtn);
}

// The save and load dialogs' OK takes the player from the in-game menu back to the map.
void MapDialogWindows::HideMenu() {
    if (menuDialogs_) menuDialogs_->HideMenu();
}

void MapDialogWindows::ShowMainScreenExit() {
    if (state_ == nullptr) return LogWindow("MainScreenExit");
    MenuDialogs().ShowMainScreenExit();
}

MapMenuDialogs& MapDialogWindows::MenuDialogs() {
    if (!menuDialogs_) menuDialogs_ = std::make_unique<MapMenuDialogs>(*this);
    return *menuDialogs_;
}

// Asks without making the menu family: while there is none, no cheat box has been opened through
// it and the text is empty.
std::string MapDialogWindows::CheatBoxText() {
    return menuDialogs_ ? menuDialogs_->CheatBoxText() : std::string();
}

void MapDialogWindows::CloseCheatBox() {
    if (menuDialogs_) menuDialogs_->CloseCheatBox();
}

void MapDialogWindows::ShowLoadGame() {
    if (state_ == nullptr) return LogWindow("LoadGameFrm");
    LoadGameFrm(*state_, *this).ShowModal();
}

} // namespace thornmere
