#pragma once
// A seeded game of a stage with a rival lord, played for rival lord 1 alone turn by turn through the
// recording host: the player's guards as the test gives them and army camp 1 in the castle. The run keeps
// each turn's trace line, the event dialogs by turn and rival lord 1's morale at each battle the militia
// loses (nothing of the rival's changes there; the siege battle is fought later by the battle program).

#include "support/RivalTestHost.h"
#include "support/RivalTrace.h"

#include "rivals/RivalLordsTurn.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace thornmere::testing {

struct RivalRun {
    GameState state;
    RivalTestHost host;
    RivalLords rivals;
    std::vector<std::string> trace;
    std::vector<std::pair<uint8_t, uint8_t>> events; // turn, event code
    std::vector<float> moraleAtBattle;

    RivalRun(const StageData& data, const RivalRules& rules, uint32_t seed, uint8_t guards)
        : host(state, data), rivals(rules) {
        StartStage(state, data, seed);
        state.Guards = guards;
        state.ArmyWaypoint1 = 1; // in the castle
        state.ArmyMarker1 = MapMarker::Waypoint(1);
        host.OnEventDialog = [this](GameState& s, uint8_t code) { events.emplace_back(s.TurnNumber, code); };
        host.map.Outcome = [this](GameState& s, const BattleLaunch&) {
            moraleAtBattle.push_back(s.Rival1.RivalMorale);
        };
    }

    // Plays `turns` turns or until the player dies; `afterTurn` sees the state after each, for what a stage
    // follows besides the trace.
    void Play(int turns, const std::function<void(const GameState&)>& afterTurn = nullptr) {
        for (int turn = 1; turn <= turns && state.PlayerAlive.isTrue(); ++turn) {
            EmptyMessageLog(state, host);
            state.TurnNumber = static_cast<uint8_t>(turn);
            rivals.RunRivalLordsTurn(state, host);
            trace.push_back(TraceLine(state));
            if (afterTurn) afterTurn(state);
        }
    }

    // The event dialogs of the given codes, in the order they opened.
    [[nodiscard]] std::vector<std::pair<uint8_t, uint8_t>>
    EventsOf(std::initializer_list<uint8_t> codes) const {
        std::vector<std::pair<uint8_t, uint8_t>> found;
        for (const auto& event : events) {
            for (const uint8_t code : codes)
                if (event.second == code) found.push_back(event);
        }
        return found;
    }
};

// Whether a trace line holds the part.
inline bool Holds(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

} // namespace thornmere::testing
