/*
 * Moves gangs of people between the idle pool and the work slots of a production site, and gathers
 * what a site's dialog shows. Both jobs reach the game state through SiteFields, whose result
 * refers into that state, so a write to it changes the game itself.
 */
#include "turn/WorkSlots.h"

#include "core/GameState.h"

namespace thornmere {

WorkSiteFields SiteFields(GameState& state, WorkSite site) {
    switch (site) {
    case WorkSite::Stone:
        return {state.StoneWorkers, state.StoneSlotsUsed, state.StoneSlots, kStoneProduction};
    case WorkSite::Ore:
        return {state.OreWorkers, state.OreSlotsUsed, state.OreSlots, kOreProduction};
    case WorkSite::Wood:
        break;
    }
    return {state.WoodWorkers, state.WoodSlotsUsed, state.WoodSlots, kWoodProduction};
}

bool ToggleWorkSlot(GameState& state, WorkSite site, int slot) {
    if (slot < 1 || slot > kWorkSlotCount) return false;
    const WorkSiteFields fields = SiteFields(state, site);
    const int32_t gang = state.RulesTable.Rule(fields.Kind).PeoplePerUnit;
    // Slots are numbered from 1, so slot 5 is element 4. With a gang of 10 and 25 idle people,
    // taking a free slot leaves 15 idle, adds 10 workers and counts one more slot used; giving it
    // back reverses all three.
    uint8_t& held = fields.Slots[static_cast<std::size_t>(slot - 1)];
    if (held == 0) {
        if (state.IdlePeople < gang) return false;
        fields.Workers = ToInt16(fields.Workers + gang);
        fields.SlotsUsed = ToInt16(fields.SlotsUsed + 1);
        state.IdlePeople -= gang;
        held = 1;
        return true;
    }
    if (held == 1) {
        fields.Workers = ToInt16(fields.Workers - gang);
        fields.SlotsUsed = ToInt16(fields.SlotsUsed - 1);
        state.IdlePeople = ToLong(static_cast<double>(state.IdlePeople) + gang);
        held = 0;
        return true;
    }
    return false;
}

WorkSiteReport ReportWorkSite(GameState& state, WorkSite site) {
    // Indexed by the WorkSite value, so the order must stay wood, stone, ore.
    static constexpr std::array<int16_t, 3> kTitles = {95, 82, 60};
    const WorkSiteFields fields = SiteFields(state, site);
    const ProductionRule& rule = state.RulesTable.Rule(fields.Kind);
    WorkSiteReport report;
    report.TitleText = kTitles[static_cast<std::size_t>(site)];
    report.IdlePeople = state.IdlePeople;
    report.Workers = fields.Workers;
    report.Output = int32_t{rule.Output} * fields.SlotsUsed;
    for (std::size_t slot = 0; slot < report.Worked.size(); ++slot)
        report.Worked[slot] = fields.Slots[slot] == 1;
    report.IdleShort = state.IdlePeople < rule.PeoplePerUnit;
    return report;
}

} // namespace thornmere
