#pragma once
// Rival lord 1's record and war state after a turn as one line of named fields, for the seeded runs that
// follow a reviewed trace turn by turn, and the field in which two such lines first differ.

#include "core/GameState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace thornmere::testing {

inline int UnitSum(const RivalArmyUnits& army) {
    int sum = 0;
    ForEachUnit(army, [&](UnitType, auto count) { sum += count; });
    return sum;
}

template <class T, std::size_t N> std::string TraceList(const std::array<T, N>& values) {
    std::string out;
    for (const T& value : values) {
        if (!out.empty()) out += ',';
        if constexpr (std::is_same_v<T, Bool16>) {
            out += std::to_string(value.raw);
        } else {
            out += std::to_string(value);
        }
    }
    return out;
}

inline std::string TraceLine(const GameState& s) {
    const RivalState<3>& r = s.Rival1;
    std::ostringstream line;
    line << "turn=" << int{s.TurnNumber} << " gold=" << r.RivalGold << " tax=" << int{r.RivalTax}
         << " morale=" << r.RivalMorale << " happiness=" << r.RivalHappiness << " people=" << r.RivalPeople
         << " leadership=" << r.RivalLeadership << " nobility=" << r.RivalNobility
         << " diplomacy=" << r.RivalDiplomacy << " religion=" << r.RivalReligion
         << " assassins=" << int{r.RivalAssassins} << " guards=" << int{r.RivalGuards}
         << " training=" << int{r.RivalGuardTraining} << " castle=" << TraceList(r.RivalCastleLevel)
         << " on=" << TraceList(r.RivalArmyOn) << " place=" << TraceList(r.RivalArmyState)
         << " a1=" << UnitSum(r.RivalArmyUnits[0]) << " a2=" << UnitSum(r.RivalArmyUnits[1])
         << " a3=" << UnitSum(r.RivalArmyUnits[2]) << " war=" << int{s.Rival1WarCountdown}
         << " siegeTurn=" << int{s.Rival1SiegeTurn} << " siege=" << int{s.Rival1SiegeCountdown};
    return line.str();
}

inline std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected);
    std::istringstream a(actual);
    std::string ef;
    std::string af;
    while (e >> ef) {
        if (!(a >> af) || ef != af)
            return ef.substr(0, ef.find('='))
                .append(" (expected ")
                .append(ef)
                .append(", got ")
                .append(af)
                .append(")");
    }
    return "the line's end";
}

// The run's lines against the reviewed trace, turn by turn; with THORNMERE_WRITE_RIVAL_TRACE set the file is
// written from the run instead (for review) and the test is skipped.
inline void ExpectReviewedTrace(const std::filesystem::path& path, const std::vector<std::string>& trace) {
    if (std::getenv("THORNMERE_WRITE_RIVAL_TRACE") != nullptr) {
        std::ofstream out(path);
        for (const std::string& line : trace) out << line << '\n';
        GTEST_SKIP() << "trace written to " << path;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "missing " << path;
    std::string expected;
    for (std::size_t turn = 0; turn < trace.size(); ++turn) {
        ASSERT_TRUE(std::getline(in, expected)) << "the trace ends before turn " << turn + 1;
        ASSERT_EQ(expected, trace[turn])
            << "turn " << turn + 1 << " first differs in " << FirstDifference(expected, trace[turn]);
    }
}

} // namespace thornmere::testing
