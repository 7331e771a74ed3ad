// The tutorial's start values, map, dialogs and goal.

#include "Tutorial/TutorialData.h"

#include "StageList.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows::twips;

// ---- The map: the castle (1), its gate (2) south-east of it and waypoint 3 on the road on, as the map's
// design places their markers (twips). The walks are the ones the markers' places give; the castle is
// entered from the gate while a fortification stands and no camp garrisons it.
constexpr std::array<WaypointRow, 3> kMarkers = {{
    Row(1, 3900, 2760, {To(2)}, {}),
    Row(2, 4500, 3060, {To(3), To(1, LinkCondition::CastleOpen)}, {}),
    Row(3, 5100, 3360, {To(2)}, {}),
}};

// The map picture is 750 x 640 pixels. The castle stands left of its gate; the camps' parking markers at the
// west edge are never shown.
constexpr std::array<MapPlacement, 5> kLayout = {{
    Site(MapControl::MapSurface, {0, 0, 750, 640}, 0),
    Site(MapControl::WalkToEmpty, 1, {5, 299, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {41, 298, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {78, 299, 32, 32}, 0),
    Site(MapControl::WarBuilding, {283, 194, 35, 38}, 1),
}};

// ---- The goal: the tutorial has one, reaching the step that teaches this screen; no intro text.

const ObjectiveRules kObjectives{
    {137, 136, 136, 136, 136, 136},
    {[](const GameState&, const TutorialHooks& tutorial) { return tutorial.AtStep(kObjectivesStep); }},
    {"Follow the lessons as far as this screen"},
    1,
    std::nullopt};

// ---- The dialogs: the tutorial teaches the archer, the bow and the keep alone, and its top bar offers
// neither diplomacy, science nor the covert units (their keys still open them).
constexpr std::array<WithheldControl, 35> kWithheld = {{
    {"ArmyFrm", "MonkBtn"},           {"ArmyFrm", "MacemanBtn"},       {"ArmyFrm", "SwordsmenBtn"},
    {"ArmyFrm", "HelebarderBtn"},     {"ArmyFrm", "TwoHandBtn"},       {"ArmyFrm", "CavalryBtn"},
    {"ArmyFrm", "HCavalryBtn"},       {"ArmyFrm", "ChampionBtn"},      {"ArmyFrm", "TemplarBtn"},
    {"ArmyFrm", "PaladinBtn"},        {"ArmyFrm", "EnginerBtn"},       {"ArmyFrm", "LongBowBtn"},
    {"ArmyFrm", "WarlordBtn"},        {"BlacksmithFrm", "ClubBtn"},    {"BlacksmithFrm", "SwordBtn"},
    {"BlacksmithFrm", "HelebardBtn"}, {"BlacksmithFrm", "TwoHandBtn"}, {"BlacksmithFrm", "MaceBtn"},
    {"BlacksmithFrm", "PikeBtn"},     {"BlacksmithFrm", "CrossBtn"},   {"BlacksmithFrm", "ChainMailBtn"},
    {"BlacksmithFrm", "PlateBtn"},    {"BlacksmithFrm", "ShieldBtn"},  {"BuildFrm", "StablesBtn"},
    {"BuildFrm", "BaracksBtn"},       {"BuildFrm", "BlacksmithBtn"},   {"BuildFrm", "MarketBtn"},
    {"BuildFrm", "ThievesBtn"},       {"BuildFrm", "BailyBtn"},        {"BuildFrm", "FortBtn"},
    {"BuildFrm", "BunkerBtn"},        {"BuildFrm", "CastleBtn"},       {"MenuTop", "DiploBtn"},
    {"MenuTop", "ScienceBtn"},        {"MenuTop", "SpecialBtn"},
}};

// The campaign's realm with the tutorial's number; camp 1 stands at the castle gate.
StageStartValues TutorialStartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = TutorialStage();
    return s;
}

} // namespace

std::span<const WaypointRow> TutorialWaypoints() {
    static const std::vector<WaypointRow> rows = WithWalkRules(kMarkers, {});
    return rows;
}
std::span<const MapPlacement> TutorialLayout() {
    return kLayout;
}
std::span<const WithheldControl> TutorialWithheld() {
    return kWithheld;
}

const StageData& TutorialData() {
    static const StageData data = [] {
        StageData d;
        d.Start = TutorialStartValues();
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(TutorialStage())->SaveExtension,
            .Surface = {0, 0, 750, 640},
        };
        d.Waypoints = TutorialWaypoints();
        d.Layout = kLayout;
        d.Animations = kSharedAnimations;
        // No rival lord plays.
        d.Rivals = nullptr;
        d.ArmyChoice = ArmyChoiceRules{.GateWaypoint = 2};
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = true, .Counties = true, .RivalList = 0}};
        d.Overview = OverviewRules{
            .Leaders = {}, .Sites = {.Wood = true, .Stone = false, .Ore = false}, .CovertUnits = false};
        return d;
    }();
    return data;
}

} // namespace thornmere
