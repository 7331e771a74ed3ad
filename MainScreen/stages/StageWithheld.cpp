#include "stages/StageWithheld.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

// The building catalogue of the stages that stop at the fort: neither the stronghold nor the castle.
constexpr std::array<WithheldControl, 2> kUpToTheFort = {
    {{"BuildFrm", "BunkerBtn"}, {"BuildFrm", "CastleBtn"}}};

// The top menu's recruiting of stages 7 and 9: no champions, templars, paladins, longbowmen or warlords.
constexpr std::array<WithheldControl, 5> kNoKnightsOrLongBows = {{
    {"ArmyFrm", "ChampionBtn"},
    {"ArmyFrm", "TemplarBtn"},
    {"ArmyFrm", "PaladinBtn"},
    {"ArmyFrm", "LongBowBtn"},
    {"ArmyFrm", "WarlordBtn"},
}};

// Stage 9: stage 7's recruiting, no pikes, up to the fort.
constexpr auto kStage9 =
    Joined(Joined(std::array<WithheldControl, 1>{{{"BlacksmithFrm", "PikeBtn"}}}, kNoKnightsOrLongBows),
           kUpToTheFort);

constexpr std::array<WithheldControl, 1> kNoCovertUnits = {{{"MenuTop", "SpecialBtn"}}};

// The tutorial teaches the archer, the bow and the keep alone, and its top bar offers neither diplomacy,
// science nor the covert units (their keys still open them).
constexpr std::array<WithheldControl, 13> kTutorialUnits = {{
    {"ArmyFrm", "MonkBtn"},
    {"ArmyFrm", "MacemanBtn"},
    {"ArmyFrm", "SwordsmenBtn"},
    {"ArmyFrm", "HelebarderBtn"},
    {"ArmyFrm", "TwoHandBtn"},
    {"ArmyFrm", "CavalryBtn"},
    {"ArmyFrm", "HCavalryBtn"},
    {"ArmyFrm", "ChampionBtn"},
    {"ArmyFrm", "TemplarBtn"},
    {"ArmyFrm", "PaladinBtn"},
    {"ArmyFrm", "EnginerBtn"},
    {"ArmyFrm", "LongBowBtn"},
    {"ArmyFrm", "WarlordBtn"},
}};
constexpr std::array<WithheldControl, 10> kTutorialSmith = {{
    {"BlacksmithFrm", "ClubBtn"},
    {"BlacksmithFrm", "SwordBtn"},
    {"BlacksmithFrm", "HelebardBtn"},
    {"BlacksmithFrm", "TwoHandBtn"},
    {"BlacksmithFrm", "MaceBtn"},
    {"BlacksmithFrm", "PikeBtn"},
    {"BlacksmithFrm", "CrossBtn"},
    {"BlacksmithFrm", "ChainMailBtn"},
    {"BlacksmithFrm", "PlateBtn"},
    {"BlacksmithFrm", "ShieldBtn"},
}};
constexpr std::array<WithheldControl, 12> kTutorialCatalogueAndTopBar = {{
    {"BuildFrm", "StablesBtn"},
    {"BuildFrm", "BaracksBtn"},
    {"BuildFrm", "BlacksmithBtn"},
    {"BuildFrm", "MarketBtn"},
    {"BuildFrm", "ThievesBtn"},
    {"BuildFrm", "BailyBtn"},
    {"BuildFrm", "FortBtn"},
    {"BuildFrm", "BunkerBtn"},
    {"BuildFrm", "CastleBtn"},
    {"MenuTop", "DiploBtn"},
    {"MenuTop", "ScienceBtn"},
    {"MenuTop", "SpecialBtn"},
}};
constexpr auto kTutorial = Joined(Joined(kTutorialUnits, kTutorialSmith), kTutorialCatalogueAndTopBar);

using Row = KeptRow<std::span<const WithheldControl>>;

const auto kKept = std::to_array<Row>({
    {9, kStage9},
    {14, kUpToTheFort},
    {16, {}},
    {17, kNoCovertUnits},
    {18, kTutorial},
});

} // namespace

std::span<const WithheldControl> KeptStageWithheld(uint8_t stage) {
    const std::span<const WithheldControl>* kept = KeptRuleOf(kKept, stage);
    return kept != nullptr ? *kept : std::span<const WithheldControl>{};
}

std::vector<std::string_view> StageWithheldIn(uint8_t stage, std::string_view dialog) {
    if (const StageData* bundled = BundledStageData(stage)) return WithheldIn(*bundled, dialog);
    StageData kept;
    kept.Withheld = KeptStageWithheld(stage);
    return WithheldIn(kept, dialog);
}

} // namespace thornmere
