#pragma once
// The three production sites (wood-cutter, stone quarry, ore mine) with five work slots each. A worked slot
// holds one gang of the site's PeoplePerUnit people taken from the idle people and yields the site's Output
// every turn. The site dialogs and the end of turn's release of workers both go through ToggleWorkSlot.

#include "core/RulesTable.h"

#include <array>
#include <cstdint>

namespace thornmere {

struct GameState;

enum class WorkSite : uint8_t { Wood, Stone, Ore };

inline constexpr int kWorkSlotCount = 5;

// The game-state fields of one site.
struct WorkSiteFields {
    int16_t& Workers;
    int16_t& SlotsUsed;
    std::array<uint8_t, kWorkSlotCount>& Slots; // 0 free, 1 worked; any other value is neither
    ProductionKind Kind;
};

WorkSiteFields SiteFields(GameState& state, WorkSite site);

// Toggles slot 1..5: a free slot is taken when the idle people can supply a gang, a worked slot is given back
// without a test, any other value is left alone. True when the slot changed. The caller then refreshes the
// site dialog and plays the click, whether or not anything changed.
bool ToggleWorkSlot(GameState& state, WorkSite site, int slot);

// What the site dialog shows.
struct WorkSiteReport {
    int16_t TitleText = 0;                     // entry of table 3
    int32_t IdlePeople = 0;                    // `AvailableLbl`
    int16_t Workers = 0;                       // `PeopleLbl`
    int32_t Output = 0;                        // after "+" in the output label: Output x slots used
    std::array<bool, kWorkSlotCount> Worked{}; // slot picture: worked, else free
    bool IdleShort = false;                    // `AvailableLbl` red: no further slot can be taken
};

WorkSiteReport ReportWorkSite(GameState& state, WorkSite site);

} // namespace thornmere
