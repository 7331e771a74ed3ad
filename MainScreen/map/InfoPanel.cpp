/*
 * Describes foreign armies in the map's info panel. ShowOtherArmyInfo turns the clicked control
 * and its index into a kind and a size, empties the panel through ShowFieldLegend and lets
 * ShowEnemyArmyInfo write the lines. An object it does not cover returns before the sound and the
 * emptying, so the panel keeps its earlier text.
 */
#include "map/InfoPanel.h"

#include "core/GameState.h"

namespace thornmere {

namespace {

constexpr uint8_t kCampaign = 1;
constexpr uint8_t kCampaign1 = 4;
constexpr uint8_t kSpyInPlace = 100;

} // namespace

int16_t StrengthClassText(int16_t men) {
    if (men <= 400) return 131;
    if (men <= 800) return 132;
    if (men <= 1200) return 133;
    return 134;
}

void ShowFieldLegend(MapSitesView& view, Bool16 show) {
    view.SetFieldLegendVisible(show.isSet());
    for (const InfoLine line : {InfoLine::Helper3, InfoLine::Helper4, InfoLine::Helper5})
        view.SetInfoLine(line, {});
}

void ShowEnemyArmyInfo(MapSitesView& view, uint8_t kind, int16_t size) {
    view.SetInfoLine(InfoLine::Helper4, {kCampaign1, 130});
    view.SetInfoLine(InfoLine::Helper5, {kCampaign1, 135});
    // Replaces the 135 just written, so only an unseen camp keeps it; rebels and outlaws show
    // their strength without a spy.
    if (kind != kRivalArmyUnseen) view.SetInfoLine(InfoLine::Helper5, {kCampaign1, StrengthClassText(size)});
    // Indexed by kind: a rebel army, 2, gives text 61. The leading 0 only fills the place of the
    // unseen kind, which the range test keeps out, so that camp's description stays empty.
    static constexpr int16_t kDescription[] = {0, 60, 61, 59};
    if (kind >= kRivalArmySeen && kind <= kOutlawBand)
        view.SetInfoLine(InfoLine::Helper3, {kCampaign, kDescription[kind]});
}

void ShowOtherArmyInfo(const GameState& state, MapSitesView& view, MapObject army) {
    const uint8_t n = army.index;
    uint8_t kind = 0;
    int16_t size = 0;
    switch (army.control) {
    case MapControl::EnemyCampImg:
        if (n >= 1 && n <= 3) {
            // Only a relation of exactly 100 counts as seen; 99 leaves the camp unseen. The size
            // is summed either way, but is not shown for an unseen camp.
            kind = state.Rival1Relation == kSpyInPlace ? kRivalArmySeen : kRivalArmyUnseen;
            size = UnitSum16(state.Rival1.RivalArmyUnits[n - 1U]);
        } else if (n >= 4 && n <= 5) {
            kind = state.Rival2Relation == kSpyInPlace ? kRivalArmySeen : kRivalArmyUnseen;
            // Camps 4 and 5 are this rival's entries 0 and 1.
            size = UnitSum16(state.Rival2.RivalArmyUnits[n - 4U]);
        } else {
            return;
        }
        break;
    case MapControl::OutLawArmyImg:
        if (n < 1 || n > 3) return;
        kind = kOutlawBand;
        // Force is indexed by the number itself, without the subtraction used for the rival camps.
        size = UnitSum16(state.NeutralUnits.Force[n]);
        break;
    case MapControl::RebelionArmyImg:
        // Army 1 uses slots 0 and 1 of RebelArmySize, so armies 2 and 3 read slots 2 and 3
        // directly.
        if (n < 1 || n > 3) return;
        kind = kRebelArmy;
        // Rebel army 1 keeps two counts; armies 2 and 3 one each.
        size = n == 1 ? static_cast<int16_t>(static_cast<uint16_t>(state.RebelArmySize[0]) +
                                             static_cast<uint16_t>(state.RebelArmySize[1]))
                      : state.RebelArmySize[n];
        break;
    default:
        return;
    }
    view.PlayChannelSound(kEnvChanel04, "siege01.wav");
    // Must come before the lines are written, since it empties all three.
    ShowFieldLegend(view, Bool16::False());
    ShowEnemyArmyInfo(view, kind, size);
}

} // namespace thornmere
