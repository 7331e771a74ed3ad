#pragma once
// The info panel of the map's top bar: three lines (`Helper4` title, `Helper3` description, `Helper5` extra
// line) over the plot legend, which shows while no map object is described. Every object's click empties the
// panel first, so a line its routine does not write stays empty.

#include "VbTypes.h"
#include "core/ArmyRecords.h"
#include "map/MapSitesView.h"

#include <cstdint>

namespace thornmere {

struct GameState;

// The men of an army: the fourteen counts added in 16 bits (a sum past 32767 wraps, as the game counts it).
template <class EnginerCount> int16_t UnitSum16(const UnitCounts<EnginerCount>& units) {
    uint16_t sum = 0;
    ForEachUnit(units, [&](UnitType, const auto& count) { sum = static_cast<uint16_t>(sum + count); });
    return static_cast<int16_t>(sum);
}

// The strength class of an army, a text of table 4: 131 up to 400 men (and any negative count), 132 up to
// 800, 133 up to 1200, 134 above.
[[nodiscard]] int16_t StrengthClassText(int16_t men);

// With show set, the legend appears; without, it goes. The three lines are emptied either way.
void ShowFieldLegend(MapSitesView& view, Bool16 show);

// Kinds of `ShowEnemyArmyInfo`: a rival lord's camp unseen (no spy) or seen, a rebel army, an outlaw band.
enum EnemyArmyKind : uint8_t { kRivalArmyUnseen = 0, kRivalArmySeen = 1, kRebelArmy = 2, kOutlawBand = 3 };

// Title 130, then the strength class of `size` (or 135 for an unseen army) and the army's description.
void ShowEnemyArmyInfo(MapSitesView& view, uint8_t kind, int16_t size);

// A click on an army the player does not command: `EnemyCampImg` 1..5 (rival lord 1's armies 1..3, rival
// lord 2's armies 1..2), `OutLawArmyImg` 1..3, `RebelionArmyImg` 1..3. Plays its sound and fills the panel;
// any other object does nothing.
void ShowOtherArmyInfo(const GameState& state, MapSitesView& view, MapObject army);

} // namespace thornmere
