// The new-stage set-up: the start state by difficulty, the map's fixed pictures and places, the first save,
// the load flag, then the objectives screen and the map. It runs once, at the end of loading, on a state
// whose every field still holds its zero.

#include "scenario/SharedScenario.h"

#include "CampaignFiles.h"
#include "core/GameState.h"
#include "core/RulesTable.h"
#include "core/SaveGameModule.h"
#include "scenario/ScenarioShared.h"
#include "turn/EndTurnModule.h"

namespace thornmere {

namespace {

double Scaled(int32_t drawn, StartScaling scaling) {
    switch (scaling) {
    case StartScaling::AsDrawn:
        return drawn;
    case StartScaling::Doubled:
        return 2.0 * drawn;
    case StartScaling::Halved:
        return RoundHalfEven(drawn / 2.0);
    case StartScaling::Quartered:
        return RoundHalfEven(drawn / 4.0);
    }
    return drawn;
}

void SetRealmValue(SavedState& state, RealmValue value, double amount) {
    switch (value) {
    case RealmValue::Gold:
        state.Gold = ToLong(amount);
        break;
    case RealmValue::Wood:
        state.Wood = ToLong(amount);
        break;
    case RealmValue::Stone:
        state.Stone = ToLong(amount);
        break;
    case RealmValue::Ore:
        state.Ore = ToLong(amount);
        break;
    case RealmValue::Crops:
        state.Crops = ToLong(amount);
        break;
    case RealmValue::Cattle:
        state.Cattle = ToLong(amount);
        break;
    case RealmValue::People:
        state.People = ToLong(amount);
        break;
    case RealmValue::Happiness:
        state.Happiness = ToInt16(amount);
        break;
    case RealmValue::Health:
        state.Health = ToInt16(amount);
        break;
    }
}

// Morale, the drawn values, the tax, the armoury and the leader by difficulty; a difficulty outside 1..3 sets
// none of them and draws nothing, unless the stage draws its values alike at every difficulty.
void SetDifficultyValues(GameState& state, const StageStartValues& start) {
    const bool known = state.Difficulty >= 1 && state.Difficulty <= 3;
    if (!known && !start.DrawnAtEveryDifficulty) return;
    const std::size_t d = known ? state.Difficulty - 1U : 0U;
    const DifficultyStart& row = start.ByDifficulty[d];
    if (known) state.Morale = row.Morale;
    for (const RandomStartValue& random : start.RandomValues) {
        if (start.FixedRealm) break;
        if (random.span == 0 && random.base == 0) continue; // a row the stage does not use
        SetRealmValue(state, random.value,
                      Scaled(state.Random.Draw(random.span, random.base), random.scaling[d]));
    }
    if (!known) return;
    state.TaxRate = row.TaxRate;
    state.ArmouryStock = row.Stocks;
    state.Leadership = row.Leadership;
    state.Nobility = row.Nobility;
    state.Diplomacy = row.Diplomacy;
    state.Religion = row.Religion;
    state.TradeDiplomacyThreshold = row.TradeDiplomacyThreshold;
}

// A realm fixed at every difficulty, over what the difficulty set.
void SetFixedRealm(GameState& state, const FixedRealmStart& realm) {
    state.Gold = realm.Gold;
    state.Wood = realm.Wood;
    state.Stone = realm.Stone;
    state.Ore = realm.Ore;
    state.Crops = realm.Crops;
    state.Cattle = realm.Cattle;
    state.People = realm.People;
    state.Happiness = realm.Happiness;
    state.Health = realm.Health;
    state.Morale = realm.Morale;
    state.TaxRate = realm.TaxRate;
    state.ArmouryStock.BowStock = realm.BowStock;
}

void SetFixedRealmValues(GameState& state, const StageStartValues& start) {
    if (start.FixedRealm) SetFixedRealm(state, *start.FixedRealm);
    state.MeatRations = start.MeatRations;
    state.CropRations = start.CropRations;
    CopyLastTurnValues(state);
    state.IdlePeople = state.People; // nobody works yet
    state.ChurchTax = start.ChurchTax;
    state.ScienceLevel = start.ScienceLevel;
    state.ResearchTurns = start.ResearchTurns;
    state.Guards = start.Guards;
    state.GuardTraining = start.GuardTraining;
    state.AssassinLevel = start.AssassinLevel;
    state.AssassinState = start.AssassinState;
    state.ScoutState = start.ScoutState;
    state.ConstructionTurns = start.ConstructionTurns;
    state.TradeGoodSold = start.TradeGoodSold;
    state.TradeGoodBought = start.TradeGoodBought;
    state.VillageState = start.VillageState;
    state.WindmillState = start.WindmillState;
    state.OutpostState = start.OutpostState;
    state.ChestState = start.ChestState;
    state.MonumentOwner = start.MonumentOwner;
    state.RuinsCleared = start.RuinsCleared;
    state.ArmyExists1 = Bool16::True();
    state.ArmyUnits1 = start.ArmyUnits1;
    state.ArmySize1 = start.ArmySize1;
}

// The last fortification level set, in the order keep to castle; none when no level is set.
const MapPicture* LevelPicture(std::span<const Bool16> levels) {
    const MapPicture* picture = nullptr;
    for (std::size_t level = 0; level < levels.size() && level < 5; ++level) {
        if (levels[level].isTrue()) picture = &kFortificationPictures[level];
    }
    return picture;
}

} // namespace

void SharedScenario::SetUpNewStage(GameState& state, ScenarioView& view) {
    SetStartValues(state);
    PlaceCastleAndView(state, view);
    ApplyDifficultyConstants(state.RulesTable, state.Difficulty);
    state.Reserved360 = data_.Start.Reserved360;
    state.CountyRelation.fill(0);
    state.Rival1Relation = 0;
    state.Rival2Relation = 0;
    PlaceFirstArmy(state, view);
    ShowArmySelectors(state, view);
    state.PlayerSiegeTurns1 = data_.Start.PlayerSiegeTurns1;
    state.Rival1SiegeCountdown = data_.Start.Rival1SiegeCountdown;
    state.Rival2SiegeCountdown = data_.Start.Rival2SiegeCountdown;
    state.PlayerSiegeTurns2 = data_.Start.PlayerSiegeTurns2;
    SetRivalsAndForces(state, view);
    ShowStartOnMap(state, view);

    state.SaveExtension = std::string(data_.Map.SaveExtension);
    state.SaveListPattern = SaveListPatternFor(state.SaveExtension);
    // A failed first save is told and the stage goes on: only the objectives screen's replay needs the file.
    if (WriteSaveGame(state, kFirstSaveName) != SaveResult::Saved) {
        view.ShowResultMessage(CampaignText(kSaveFailedText));
    }
    if (!HandOverLoadFlag(state, view)) return;
    state.PendingEvent = 0;

    if (!view.CloseLoadingScreen()) return;
    view.ShowObjectives();
    AfterObjectives(state, view);
    view.SetObjectVisible(Map(MapControl::MenuBottom), true);
    view.SetObjectVisible(Map(MapControl::MenuTop), true);
    view.SetObjectVisible(Map(MapControl::MapSurface), true);
    if (state.GameOptions.ShowSelectors.isTrue()) view.FlashObject(data_.Map.CastleImage);
    if (state.GameOptions.ShowTooltips.isTrue()) view.StartTooltipsTimer();
}

void SharedScenario::SetStartValues(GameState& state) const {
    const StageStartValues& start = data_.Start;
    state.RestrictionsOn = Bool16::True();
    state.StageNumber = start.StageNumber;
    state.PlayerAlive = Bool16::True();
    state.TurnNumber = 1;
    state.Season = 1;
    SetDifficultyValues(state, start);
    SetFixedRealmValues(state, start);
}

void SharedScenario::PlaceCastleAndView(GameState& state, ScenarioView& view) {
    const MapRect castle = view.ObjectRect(Map(MapControl::WarBuilding));
    state.CastlePosition = {castle.left, castle.top};
    const MapPoint home = StartView(state, view);
    state.CastleView = {home.x, home.y};
    view.ScrollMapTo(home);
    state.ScrollSpeed = data_.Map.ScrollSpeed;
    state.SelectedFieldImg = 1;
}

MapPoint SharedScenario::StartView(const GameState& /*state*/, ScenarioView& /*view*/) {
    return data_.Map.CastleView;
}

void SharedScenario::PlaceFirstArmy(GameState& state, ScenarioView& view) const {
    state.ArmyWaypoint1 = data_.Start.ArmyWaypoint1;
    state.ArmyWaypoint2 = 0;
    state.ArmyWaypoint3 = 0;
    state.ArmyMarker1 = MapMarker::Waypoint(state.ArmyWaypoint1);
    state.ArmyMarker2 = MapMarker::EmptyOf(2);
    state.ArmyMarker3 = MapMarker::EmptyOf(3);
    state.SelectedArmy = 1;
    state.MovesLeft1 = data_.Start.MovesLeft1;
    view.SetObjectPicture(Map(MapControl::ArmyCampImg, 1), MapPicture::SoldierRes2);
    StandOnMarker(view, 1, state.ArmyMarker1);
    view.SetObjectVisible(Map(MapControl::ArmyCampImg, 1), true);

    state.BuiltFlags = data_.Start.BuiltFlags;
    if (const MapPicture* level = LevelPicture(std::span(state.BuiltFlags).subspan(5))) {
        const MapObject castle = Map(MapControl::WarBuilding);
        view.SetObjectVisible(castle, true);
        CentrePicture(view, castle, *level, MapPoint{state.CastlePosition[0], state.CastlePosition[1]});
    }
}

void SharedScenario::ShowArmySelectors(const GameState& state, ScenarioView& view) const {
    const GameOptions& options = state.GameOptions;
    if (options.ShowSelectors.isTrue()) {
        for (uint8_t camp = 1; camp <= 3; ++camp) {
            if (!Camp(state, camp).Exists.isTrue()) continue;
            const MapRect image = view.ObjectRect(Map(MapControl::ArmyCampImg, camp));
            const MapObject ring = Map(MapControl::SelectorImg, static_cast<uint8_t>(camp - 1));
            view.MoveObject(ring, image.left, static_cast<int16_t>(image.top + 30));
            view.SetObjectVisible(ring, true);
        }
        if (options.MapAnimations.isTrue()) view.SetAnimationTimer(AnimationTimer::RingSelectorTimer, true);
    }
    if (options.ShowStatusIcons.isTrue() && state.SelectedArmy >= 1 && state.SelectedArmy <= 3) {
        const MapObject icon = Map(MapControl::CampStatusImg, state.SelectedArmy);
        view.SetObjectPicture(icon, MapPicture::CampStatusRes1);
        view.SetObjectVisible(icon, true);
    }
}

void SharedScenario::SetRivalsAndForces(GameState& state, ScenarioView& view) {
    const StageMapData& map = data_.Map;
    state.Rival1SiegeWaypoint = map.SiegeWaypoint1;
    state.Rival1CampMarker = map.SiegeWaypoint1;
    state.FallbackWaypoint1 = map.FallbackWaypoint1;
    state.Rival2SiegeWaypoint = map.SiegeWaypoint2;
    state.Rival2CampMarker = map.SiegeWaypoint2;
    state.FallbackWaypoint2 = map.FallbackWaypoint2;
    state.VillageWaypoint1 = map.VillageWaypoints[0];
    state.VillageWaypoint2 = map.VillageWaypoints[1];
    state.VillageWaypoint3 = map.VillageWaypoints[2];

    state.NeutralUnits = data_.Start.Neutral;
    state.NeutralUnits.Force[kBattleWorkSlot] = {};
    for (const NeutralDraw& draw : data_.Start.NeutralDraws) {
        if (draw.force >= kNeutralForceCount) continue;
        const int32_t count = state.Random.Draw(draw.span, draw.base);
        ForEachUnit(state.NeutralUnits.Force[draw.force], [&](UnitType type, auto& field) {
            if (type == draw.unit) field = static_cast<std::remove_reference_t<decltype(field)>>(count);
        });
    }
    // The last draw of the set-up is done: the loading screen's reseeding stops here.
    view.StopRandomizeTimer();

    state.Rival1 = data_.Start.Rival1;
    PlaceRivalCastles(state, view);
    state.Rival2 = data_.Start.Rival2;
    state.OutlawArmyOn = data_.Start.OutlawArmyOn;
    state.AlliesWaiting1 = data_.Start.AlliesWaiting1;
    state.AlliesWaiting2 = data_.Start.AlliesWaiting2;
}

void SharedScenario::PlaceRivalCastles(GameState& state, ScenarioView& view) {
    if (!state.Rival1.RivalAlive.isTrue()) return;
    const MapObject castle = Map(MapControl::WarBuilding2);
    const MapRect design = view.ObjectRect(castle);
    state.Rival1CastlePos = {design.left, design.top};
    if (const MapPicture* level = LevelPicture(state.Rival1.RivalCastleLevel)) {
        CentrePicture(view, castle, *level, MapPoint{design.left, design.top});
    }
    const MapObject garrison = Map(MapControl::EnemyGarisonImg);
    PlaceMarkOver(view, garrison, castle);
    view.SetObjectVisible(garrison, true);
    // The first army camps beside the castle, on the siege waypoint's marker, where a load and the rival's
    // own raising of a garrison put it too.
    if (state.Rival1CampMarker != 0) {
        const MapRect marker = view.ObjectRect(Map(MapControl::WalkTo, state.Rival1CampMarker));
        const MapObject camp = Map(MapControl::EnemyCampImg, 1);
        view.MoveObject(camp, marker.left, static_cast<int16_t>(marker.top - 25));
        view.SetObjectVisible(camp, true);
    }
}

void SharedScenario::AfterObjectives(GameState& /*state*/, ScenarioView& /*view*/) {}

// What the steps above did not draw (the plots, the forces' and sieges' signs, the garrison mark) is drawn
// from the state as a load draws it, so a new stage and its first save loaded show one map.
void SharedScenario::ShowStartOnMap(GameState& state, ScenarioView& view) {
    view.ShowStateOnMap(state);
}

bool SharedScenario::HandOverLoadFlag(GameState& state, ScenarioView& view) const {
    // The launcher leaves 1 here when the player chose to continue a saved game of this stage.
    const HandOverNumber flag = ReadHandOverFile(state.AppPath, HandOverFile::LGame);
    if (!flag.ok()) {
        view.EndWithHandOverError(HandOverFile::LGame, flag.state);
        return false;
    }
    state.LoadGameFlag = flag.value;
    if (state.LoadGameFlag != 0) {
        view.ShowLoadGameDialog();
        state.LoadGameFlag = 0;
    }
    // Whatever the dialog did, the next start of this program begins a new stage. A flag that cannot be
    // cleared only offers the load dialog once more at the next start.
    WriteHandOverFile(state.AppPath, HandOverFile::LGame, 0);
    return true;
}

} // namespace thornmere
