/*
 * Runs what an army's arrival at a map waypoint sets off, from rows of the stage's tables matched
 * by waypoint number. RunFirstEvents settles what comes before the walk (tutorial gates, hostile
 * armies, castle entry, waiting allies, a siege) and answers whether the walk goes on, goes on
 * without a split, or ends. RunThenEvents handles the other rows: claims, gifts, chests and
 * highlights. IsFirst divides the event rows between the two, so a row belongs to one pass only.
 * The helpers share the GameState and the view in the context, and state flags keep most rewards
 * from being given twice.
 */
#include "scenario/WaypointEvents.h"

#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "dialogs/EventEffects.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioShared.h"

#include <algorithm>
#include <array>
#include <limits>

namespace thornmere {

namespace {

// The siege counters hold 200 when no siege is on; CastleEntry and Siege compare with exactly this
// value, so a countdown of 0 still counts as a siege.
constexpr uint8_t kNoSiege = 200;
constexpr uint8_t kNoScout = 200;
// Owner states of villages, outposts and windmills. Monuments use another scale, where 1 is the
// player.
constexpr uint8_t kNotThePlayers = 100;
constexpr uint8_t kThePlayers = 200;
constexpr uint8_t kAttackEvent = 11;
constexpr uint8_t kSiegeEvent = 12;
constexpr int16_t kAttackText = 117;        // table 1
constexpr int16_t kCastleTooSmallText = 26; // table 4
constexpr int16_t kCastleBesiegedText = 27; // table 4
constexpr uint8_t kSiegeStarted = 50;       // siege turns below this: the siege was laid
constexpr std::size_t kFirstLevelFlag = 5;  // keep, bailey, fort, stronghold, castle follow

constexpr TableText Campaign1Text(int16_t entry) {
    return TableText{4, entry};
}

using K = WaypointEventKind;

// Both passes ask this, so a new event kind that must act before the walk has to be listed here as
// well as in the switch of RunFirstEvents. A tutorial gate has no fixed side: its own `then` flag
// decides.
bool IsFirst(const WaypointEvent& event) {
    switch (event.kind) {
    case K::CastleEntry:
    case K::AlliesJoin:
    case K::Siege:
    case K::SiegeOrFall:
        return true;
    case K::TutorialGate:
        return !event.then;
    default:
        return false;
    }
}

bool ValidCamp(uint8_t camp) {
    return camp >= 1 && camp <= 3;
}

// The highlight step: one flash round the image when the option is on.
void Highlight(const WaypointEventContext& c, MapObject image) {
    if (c.state.GameOptions.ShowSelectors.isTrue()) c.view.MapView().FlashObject(image);
}

// A gate acts only while the tutorial stands at its step, so passing the same waypoint earlier or
// later does nothing.
void RunGate(TutorialHooks& tutorial, const TutorialGate& gate) {
    if (!tutorial.AtStep(gate.step)) return;
    switch (gate.action) {
    case GateAction::Advance:
        tutorial.NextBtn_Click();
        break;
    case GateAction::AdvanceAndShow:
        tutorial.AdvanceAndShowAt(gate.step);
        break;
    case GateAction::PointArrow:
        tutorial.PointTutorialArrow("MapSurface", gate.direction, MapObjectName(gate.target));
        break;
    }
}

// An army met on the way: the attack question in place of the walk while it is on the map.
bool EnemyHolds(const GameState& state, const thornmere::Encounter& row) {
    // The two guardian kinds are tested before the index check because their rows leave `index`
    // unused; with its default 0 they would otherwise be taken for no enemy.
    if (row.flag == EncounterFlag::RuinsGuarded) return state.RuinsCleared.raw == 0;
    if (row.flag == EncounterFlag::CaveGuarded) return state.CaveCleared.raw == 0;
    // Bands and villages count from 1 and the flags from 0: index 3 reads flags[2], while 0 or 4
    // means nobody holds the waypoint.
    if (row.index < 1 || row.index > 3) return false;
    const auto& flags = row.flag == EncounterFlag::OutlawArmyOn ? state.OutlawArmyOn : state.RebelArmyOn;
    return flags[row.index - 1U].isTrue();
}

// Answers true when the question was put, which makes RunFirstEvents end the walk. The event code
// and enemy kind are stored before the question is shown.
bool MeetArmy(const WaypointEventContext& c, const thornmere::Encounter& row) {
    if (!EnemyHolds(c.state, row)) return false;
    c.state.PendingEvent = kAttackEvent;
    c.state.EnemyKind = row.enemyKind;
    c.view.ShowEvent(kAttackEvent, CampaignText(kAttackText), EventButton::None);
    return true;
}

int16_t SelectedArmySize(const SavedState& state) {
    switch (state.SelectedArmy) {
    case 1:
        return state.ArmySize1;
    case 2:
        return state.ArmySize2;
    case 3:
        return state.ArmySize3;
    default:
        return 0;
    }
}

FirstEvents CastleEntry(const WaypointEventContext& c) {
    GameState& s = c.state;
    // Either rival's siege closes the castle; both countdowns must stand at 200 before an army is
    // let in.
    if (s.Rival1SiegeCountdown != kNoSiege || s.Rival2SiegeCountdown != kNoSiege) {
        c.view.ShowHint(Campaign1Text(kCastleBesiegedText));
        return FirstEvents::End;
    }
    const int16_t soldiers = SelectedArmySize(s);
    // Levels are tried from the keep upwards and unbuilt ones are skipped; level 2, the fort,
    // reads BuiltFlags[7]. The first built level whose cap holds the army lets it in, and an army
    // exactly at the cap still fits.
    for (std::size_t level = 0; level < std::size(kCastleCaps); ++level) {
        if (!s.BuiltFlags[kFirstLevelFlag + level].isTrue()) continue;
        if (soldiers <= kCastleCaps[level]) {
            // Records which camp is entering as the garrison, or 0 when no camp from 1 to 3 is
            // selected.
            s.GarrisonArmy = ValidCamp(s.SelectedArmy) ? s.SelectedArmy : 0;
            return FirstEvents::WalkWithoutSplit;
        }
        // The search goes on after this hint, since a higher built level may still hold the army.
        // If none does, the walk ends.
        c.view.ShowHint(Campaign1Text(kCastleTooSmallText));
    }
    return FirstEvents::End;
}

// A count stops at its largest value rather than wrapping to a negative army.
template <class Count> void Reinforce(Count& count, int32_t added) {
    // The sum is formed in a wider type before it is capped: for a signed 16-bit count, 32700 plus
    // 100 is stored as 32767.
    count = static_cast<Count>(std::min<int32_t>(count + added, std::numeric_limits<Count>::max()));
}

void AlliesJoin(const WaypointEventContext& c, const WaypointEvent& event) {
    GameState& s = c.state;
    // Only two allied armies exist, so index 0 and 1 choose the flag and a larger index is
    // ignored.
    if (event.index > 1) return;
    Bool16& waiting = event.index == 0 ? s.AlliesWaiting1 : s.AlliesWaiting2;
    if (!waiting.isTrue()) return;
    Highlight(c, event.image);
    if (const auto camp = CampIfAny(s, s.SelectedArmy)) {
        // In the table's order, without reseeding.
        for (const AllyDraw& draw : event.allies) {
            // A span of 0 means a fixed count and takes nothing from the random generator, so such
            // a row does not shift the draws after it.
            const int32_t added = draw.span == 0 ? draw.base : s.Random.Draw(draw.span, draw.base);
            ForEachUnit(camp->Units, [&](UnitType type, auto& count) {
                if (type == draw.unit) Reinforce(count, added);
            });
        }
    }
    // Clearing the flag makes the allies join once; the next arrival returns at the test above.
    waiting = Bool16::False();
    c.view.MapView().SetObjectVisible(event.image, false);
}

// The siege offered while rival lord 1's first army defends his castle; where the castle falls undefended,
// without that army and with no siege laid, rival lord 1 is beaten and the objectives screen says so.
void Siege(const WaypointEventContext& c, uint8_t waypoint, bool fallsUndefended) {
    GameState& s = c.state;
    if (!s.Rival1.RivalArmyOn[0].isTrue()) {
        // An absent defending army is not enough: while a siege is laid the castle does not fall
        // this way.
        if (fallsUndefended && s.PlayerSiegeTurns1 == kNoSiege) {
            s.Rival1.RivalAlive = Bool16::False();
            c.view.MapView().ShowObjectives();
        }
        return;
    }
    // With a siege already running the question is not put again and the camp stays as it is.
    if (s.PlayerSiegeTurns1 != kNoSiege) return;
    s.PendingEvent = kSiegeEvent;
    c.view.ShowEvent(kSiegeEvent, CampaignText(kAttackText), EventButton::None);
    // The counter was 200 when the question was put, so a value below 50 here was set while
    // ShowEvent ran. With 200 still there, no siege was laid and the camp keeps its place.
    if (s.PlayerSiegeTurns1 >= kSiegeStarted) return;
    // The besieging army stays at the castle: it stands on the siege marker without walking there.
    if (ValidCamp(s.SelectedArmy)) {
        // Marker and waypoint change together, so that the camp's picture and its logical place
        // agree.
        Camp(s, s.SelectedArmy).Marker = MapMarker::Waypoint(waypoint);
        Camp(s, s.SelectedArmy).Waypoint = waypoint;
    }
    c.scenario.HideMarkers(c.view.MapView());
}

void MonumentClaim(const WaypointEventContext& c, const WaypointEvent& event) {
    GameState& s = c.state;
    // This comes before the owner test, so a scout sent to this monument is called off even when
    // the player already holds it.
    if (event.scoutTarget != 0 && s.ScoutTarget == event.scoutTarget) {
        c.view.MapView().SetObjectVisible(Map(MapControl::ScoutStatusImg), false);
        s.ScoutState = kNoScout;
        s.ScoutTarget = 0;
    }
    if (event.index >= s.MonumentOwner.size() || s.MonumentOwner[event.index] == 1) return;
    s.MonumentOwner[event.index] = 1;
    ClaimFlagPlace(c.view.MapView(), event.site, event.image);
    Highlight(c, event.image);
}

void OutpostClaim(const WaypointEventContext& c, const WaypointEvent& event) {
    GameState& s = c.state;
    // Only an outpost in state 100 changes hands; at 200 a second visit neither moves the flag nor
    // flashes the image.
    if (event.index >= s.OutpostState.size() || s.OutpostState[event.index] != kNotThePlayers) return;
    s.OutpostState[event.index] = kThePlayers;
    ClaimFlagPlace(c.view.MapView(), event.site, event.image);
    Highlight(c, event.image);
}

void VillageGift(const WaypointEventContext& c, const WaypointEvent& event) {
    GameState& s = c.state;
    // The state test guards the goods: they are added while the village is at 100, and the change
    // to 200 below stops a second gift.
    if (event.index >= s.VillageState.size() || s.VillageState[event.index] != kNotThePlayers) return;
    s.Gold += event.gift.Gold;
    s.Wood += event.gift.Wood;
    s.Stone += event.gift.Stone;
    s.Ore += event.gift.Ore;
    c.view.ShowStocks();
    s.VillageState[event.index] = kThePlayers;
    Highlight(c, event.image);
}

void WindmillClaim(const WaypointEventContext& c, const WaypointEvent& event) {
    // Unlike the other claims, there is no owner test: each arrival sets the state to 200 and
    // flashes the image again.
    if (event.index >= c.state.WindmillState.size()) return;
    c.state.WindmillState[event.index] = kThePlayers;
    Highlight(c, event.image);
}

void Chest(const WaypointEventContext& c, const WaypointEvent& event) {
    GameState& s = c.state;
    // A chest goes from 1 to 2 when found. Any other state returns before the draw, so an empty
    // chest uses no random number.
    if (event.index >= s.ChestState.size() || s.ChestState[event.index] != 1) return;
    const ChestEvent find = DrawChestEvent(s.Random);
    s.PendingEvent = find.Code;
    // The find is granted by the dialog's one button, the close.
    c.view.ShowEvent(find.Code, CampaignText(find.Text), EventButton::OkAniBtn);
    s.ChestState[event.index] = 2;
    c.view.MapView().SetObjectVisible(event.image, false);
}

} // namespace

// The order matters: tutorial gates run even if an enemy then stops the army, and an enemy comes
// before castle entry, allies and sieges. Handlers run last, and only if nothing has ended the
// walk.
FirstEvents RunFirstEvents(const WaypointEventContext& c, uint8_t waypoint) {
    for (const WaypointEvent& event : c.table.events) {
        if (event.waypoint != waypoint || event.kind != K::TutorialGate || event.then) continue;
        RunGate(c.tutorial, event.gate);
    }
    for (const thornmere::Encounter& row : c.table.encounters) {
        if (row.waypoint == waypoint && MeetArmy(c, row)) return FirstEvents::End;
    }
    FirstEvents result = FirstEvents::Walk;
    for (const WaypointEvent& event : c.table.events) {
        if (event.waypoint != waypoint || !IsFirst(event)) continue;
        switch (event.kind) {
        case K::CastleEntry:
            result = CastleEntry(c);
            if (result == FirstEvents::End) return result;
            break;
        case K::AlliesJoin:
            AlliesJoin(c, event);
            break;
        case K::Siege:
        case K::SiegeOrFall:
            // A siege waypoint ends the walk whether or not a siege was offered, so later rows and
            // this pass's handlers are not reached.
            Siege(c, waypoint, event.kind == K::SiegeOrFall);
            return FirstEvents::End;
        default:
            break;
        }
    }
    for (const ArrivalHandler& handler : c.table.handlers) {
        if (handler.waypoint != waypoint || handler.then || handler.run == nullptr) continue;
        // A handler can end the walk or forbid the split, but its plain Walk does not undo a
        // WalkWithoutSplit that castle entry or an earlier handler gave.
        const FirstEvents own = handler.run(c, waypoint);
        if (own == FirstEvents::End) return own;
        if (own == FirstEvents::WalkWithoutSplit) result = own;
    }
    return result;
}

// Every matching row runs in table order and none stops the others. Kinds without a case here,
// such as WindmillMenu, pass through without effect.
void RunThenEvents(const WaypointEventContext& c, uint8_t waypoint) {
    for (const WaypointEvent& event : c.table.events) {
        if (event.waypoint != waypoint || IsFirst(event)) continue;
        switch (event.kind) {
        case K::MonumentClaim:
            MonumentClaim(c, event);
            break;
        case K::OutpostClaim:
            OutpostClaim(c, event);
            break;
        case K::VillageGift:
            VillageGift(c, event);
            break;
        case K::WindmillClaim:
            WindmillClaim(c, event);
            break;
        case K::Highlight:
            Highlight(c, event.image);
            break;
        case K::Chest:
            Chest(c, event);
            break;
        case K::TutorialGate:
            RunGate(c.tutorial, event.gate);
            break;
        default:
            break;
        }
    }
    // Handlers marked `then` follow the table's events, and their answer is dropped because this
    // pass has no walk to decide.
    for (const ArrivalHandler& handler : c.table.handlers) {
        if (handler.waypoint == waypoint && handler.then && handler.run != nullptr) handler.run(c, waypoint);
    }
}

// Windmills are numbered from 1 but rows from 0, so windmill 2 finds the row with index 1. The
// first match wins, and null means the stage has no such menu.
const WaypointEvent* FindWindmillMenu(const WaypointEventTable& table, uint8_t windmill) {
    for (const WaypointEvent& event : table.events) {
        if (event.kind == K::WindmillMenu && event.index + 1U == windmill) return &event;
    }
    return nullptr;
}

// Runs every gate of the camp, not just the first, and each is tested against the tutorial's step
// in its turn.
void RunCampGates(TutorialHooks& tutorial, std::span<const CampGate> gates, uint8_t camp) {
    for (const CampGate& gate : gates) {
        if (gate.camp == camp) RunGate(tutorial, gate.gate);
    }
}

} // namespace thornmere
