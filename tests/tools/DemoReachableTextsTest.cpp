// Every text the stage programs can show, read from where they name it, has a written text in the demo
// folder: a placeholder ("table 4, entry 61") is what a player meets where the maker knew no role for the
// entry.
//
// The entries come from the programs' own sources and tables: the literal call sites of the text writers, the
// table texts written as {table, entry}, the named constants and fields whose table the code gives, the
// families a dialog counts from a first entry, the rows of the unit, item, building and castle tables, and
// each stage's own tables.

#include "DemoFolder.h"

#include "ArmyUnits.h"
#include "GameFolder.h"
#include "TextTable.h"
#include "army/SmithOrders.h"
#include "dialogs/Objectives.h"
#include "economy/Construction.h"
#include "economy/Fortification.h"
#include "platform/system/QtTestApp.h"
#include "scenario/Scenario.h"
#include "scenario/StageData.h"
#include "stages/StageRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace thornmere::demo {
namespace {

namespace fs = std::filesystem;

using Reach = std::map<std::pair<int, int>, std::string>; // (table, entry) -> where it is shown

void Add(Reach& reach, int kind, int entry, const std::string& where) {
    if (kind < 1 || kind > 6 || entry <= 0) return;
    reach.emplace(std::make_pair(kind, entry), where);
}

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int LineOf(const std::string& text, std::ptrdiff_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// A form of the sources that names a text: the table and the entry are the regex's groups (table 0: the
// rule's own table).
struct SourceForm {
    const char* what;
    const char* pattern;
    int kindGroup; // 0: the table is `kind`
    int entryGroup;
    int kind = 0;
    const char* onlyIn = ""; // a path ending: the form holds in that file only
};

// The text writers' literal call sites and the literal table texts, anywhere; the named constants and fields
// whose table the code fixes, in their files.
const SourceForm kForms[] = {
    {"a call site", R"((?:ShowEntry|ShowText)\([^;{}]*?,\s*([1-6])\s*,\s*(\d+)\s*\))", 1, 2},
    {"a call site", R"((?:FillTableTextBox|ShowTableText)\([^;{}]*?,\s*(\d+)\s*,\s*([1-6])\s*\))", 2, 1},
    {"a call site", R"(SetTableText\([^;{}]*?,\s*([1-6])\s*,\s*(\d+)\s*\))", 1, 2},
    {"a hint", R"(ShowHint\((\d+)\))", 0, 1, 4, "army/BlacksmithFrm.cpp"},
    {"a hint", R"(ShowHint\((\d+)\))", 0, 1, 4, "map/Camp1Bars.cpp"},
    {"a hint", R"(ShowHint\((\d+)\))", 0, 1, 4, "map/MapCommands.cpp"},
    {"a top bar hint", R"(\{MapButton::\w+, (?:true|false), (\d+),)", 0, 1, 4, "map/Camp1Bars.cpp"},
    {"a status icon's hint", R"(Icon\{"\w+", (\d+)\})", 0, 1, 4, "map/Camp1Bars.cpp"},
    {"an area's hint", R"(std::pair\{"Image\d", (\d+)\})", 0, 1, 4, "army/ArmyFrm.cpp"},
    {"a hint", R"(Hint = [^;]*\? (\d+) :)", 0, 1, 4, "army/ArmyFrm.cpp"},
    {"a region's description", R"(\{"Image\d+", (\d+)\})", 0, 1, 2, "realm/DiploFrm.cpp"},
    {"an action's hint", R"(\{"\w+Btn", "\w+Res", (\d+)\})", 0, 1, 4, "army/ArmyCampFrm.cpp"},
    {"a table text", R"(TableText\{\s*([1-6])\s*,\s*(\d+)\s*\})", 1, 2},
    {"a table text", R"(CampaignText\(\s*(\d+)\s*\))", 0, 1, 1},
    {"a named text", R"(constexpr int16_t k\w+ = (\d+);\s*// table ([1-6]))", 2, 1},
    {"a hint", R"(Hint = (\d+);)", 0, 1, 4, "army/Recruiting.cpp"},
    {"a hint", R"(Hint = (\d+);)", 0, 1, 4, "army/ArmyCamps.cpp"},
    {"a hint", R"(Hint = (\d+);)", 0, 1, 4, "army/SmithOrders.cpp"},
    {"a hint", R"(Hint = (\d+);)", 0, 1, 4, "army/ArmyFrm.cpp"},
    {"a hint", R"(kHint\w+ = (\d+);)", 0, 1, 4, "economy/ScienceFrm.cpp"},
    {"a report's caption", R"(Text = (\d+);)", 0, 1, 3, "economy/FieldReports.cpp"},
    {"a church answer", R"(logText = (\d+);)", 0, 1, 1, "economy/ChurchAnswers.cpp"},
    {"a rival's rise", R"(standingText = (\d+);)", 0, 1, 1, "rivals/RivalRules.cpp"},
    {"a dialog text", R"(k\w+Text = (\d+);)", 0, 1, 4, "economy/Construction.h"},
    {"a castle text", R"(k\w+Text = (\d+);)", 0, 1, 4, "economy/Fortification.h"},
    {"a map hint", R"(kRefusedHint = (\d+);)", 0, 1, 4, "map/Camp1Bars.cpp"},
    {"a map hint", R"(kTooFewIdleText = (\d+);)", 0, 1, 4, "map/FieldPlots.cpp"},
    {"a site's line", R"(kClearedText = (\d+);)", 0, 1, 4, "map/MapObjects.cpp"},
    {"a scout's message", R"(kScout\w+Text = (\d+);)", 0, 1, 1, "scenario/SharedScenario.cpp"},
    {"the tutorial's finish", R"(kFinishCaption = (\d+);)", 0, 1, 3, "Tutorial/TutorialGuide.cpp"},
    {"a work site's title", R"(kTitles = \{(\d+))", 0, 1, 3, "turn/WorkSlots.cpp"},
    {"a work site's title", R"(kTitles = \{\d+, (\d+))", 0, 1, 3, "turn/WorkSlots.cpp"},
    {"a work site's title", R"(kTitles = \{\d+, \d+, (\d+))", 0, 1, 3, "turn/WorkSlots.cpp"},
};

// A brace pair {table, entry} is a table text where it stands in a text's place: not in the map's geometry,
// the art or the animation steps, which write number pairs of their own.
const std::regex kBracePair(R"(\{\s*([1-6])\s*,\s*(\d+)\s*\})");
const std::regex kNotTexts(R"(Waypoint|Marker|Range|Roster|Facing|Bird|pair<|QPoint|QSize|Recruit|for \()");

bool BracePairsAreTexts(const fs::path& file) {
    const std::string path = file.generic_string();
    return path.find("/art/") == std::string::npos && path.find("AnimationSequences") == std::string::npos &&
           !std::regex_search(path, std::regex(R"((Stage\d+|Tutorial)Map\.cpp$)"));
}

void ScanSources(Reach& reach) {
    const fs::path root(THORNMERE_SOURCE_DIR);
    std::vector<std::pair<std::regex, const SourceForm*>> forms;
    for (const SourceForm& form : kForms) forms.emplace_back(std::regex(form.pattern), &form);
    for (const auto& entry : fs::recursive_directory_iterator(root / "MainScreen")) {
        const fs::path& file = entry.path();
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        const std::string text = ReadWhole(file);
        const std::string name = fs::relative(file, root).generic_string();
        for (const auto& [pattern, form] : forms) {
            if (*form->onlyIn != '\0' && !name.ends_with(form->onlyIn)) continue;
            for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
                 it != std::sregex_iterator(); ++it) {
                const std::smatch& m = *it;
                const int kind = form->kindGroup == 0 ? form->kind : std::stoi(m[form->kindGroup].str());
                Add(reach, kind, std::stoi(m[form->entryGroup].str()),
                    std::string(form->what) + " at " + name + ":" +
                        std::to_string(LineOf(text, m.position())));
            }
        }
        if (!BracePairsAreTexts(file)) continue;
        std::istringstream lines(text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (std::regex_search(line, kNotTexts)) continue;
            for (auto it = std::sregex_iterator(line.begin(), line.end(), kBracePair);
                 it != std::sregex_iterator(); ++it)
                Add(reach, std::stoi((*it)[1].str()), std::stoi((*it)[2].str()),
                    "a table text at " + name + ":" + std::to_string(number));
        }
    }
}

// The families a dialog counts from a first entry, and the rows of the game's tables.
void AddTables(Reach& reach) {
    for (int unit = 1; unit <= static_cast<int>(kUnitTypeCount); ++unit) {
        Add(reach, 4, 59 + unit, "the recruiting dialog's unit name");
        Add(reach, 1, 19 + unit, "the recruiting dialog's unit description");
    }
    for (int camp = 1; camp <= 3; ++camp) Add(reach, 4, 111 + camp, "an army camp's name");
    Add(reach, 4, 115, "the militia's name in the battle results");
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        Add(reach, 4, 42 + difficulty, "the map information's difficulty");
    for (int index = 2; index <= kCatalogueSize; ++index)
        Add(reach, 4, 72 + index, "the status line's building under way");
    for (int line = 0; line < 5; ++line) Add(reach, 3, 63 + line, "the people dialog's captions");
    for (int stage = 1; stage <= 17; ++stage) Add(reach, 5, 137 + stage, "a stage's county name");
    for (const int entry : {66, 65, 64, 63, 62, 60, 59, 58, 56, 57})
        Add(reach, 2, entry, "a county's description in the diplomacy dialog");
    for (int number = 1; number <= kCatalogueSize; ++number) {
        const CatalogueEntry& building = CatalogueBuilding(number);
        Add(reach, 1, building.DescriptionText, "a building's description");
        Add(reach, 4, building.NameText, "a building's name");
    }
    for (int number = kFirstFortification; number <= kCatalogueSize; ++number) {
        const CastleLevel* level = CastleLevelOf(number);
        if (level == nullptr) continue;
        Add(reach, 4, level->NameText, "a castle level's name");
        for (const int16_t defence : level->Defences) Add(reach, 4, defence, "a castle level's defence");
    }
    for (const SmithItemRow& item : SmithItemTable()) {
        Add(reach, 4, item.NameEntry, "a blacksmith item's name");
        for (const int16_t unit : item.UnitEntries) Add(reach, 4, unit, "a unit using a blacksmith item");
    }
}

// The texts each registered stage's own tables give: its county's name, its intro, the goals its objectives
// screen tests, its rival list and the leaders its overview lists.
void AddStageTables(Reach& reach) {
    for (const RegisteredStage& stage : RegisteredStages()) {
        const std::unique_ptr<Scenario> scenario = stage.MakeScenario();
        const StageData& data = scenario->Data();
        const std::string name = "stage " + std::to_string(stage.Listing.Number) + "'s ";
        Add(reach, 5, data.CountyName, name + "county name");
        if (data.Objectives != nullptr) {
            const int tested = TestedObjectiveLines(data.Objectives);
            for (int line = 0; line < tested; ++line)
                Add(reach, 5, data.Objectives->LineEntries[static_cast<std::size_t>(line)], name + "goal");
            if (data.Objectives->Intro) {
                Add(reach, 2, data.Objectives->Intro->Chapter, name + "intro heading");
                Add(reach, 2, data.Objectives->Intro->Intro, name + "intro");
            }
        }
        Add(reach, 5, data.Diplomacy.Tabs.RivalList, name + "rival list");
        for (const LeaderRowRule& leader : data.Overview.Leaders)
            if (leader.Listed != LeaderListing::Never)
                Add(reach, 5, leader.Caption, name + "overview leader");
    }
}

bool IsPlaceholder(std::span<const int16_t> codes) {
    const std::u16string text(codes.begin(), codes.end());
    return text.starts_with(u"table ") && text.find(u", entry ") != std::u16string::npos;
}

TEST(DemoReachableTexts, NoTextTheProgramsShowIsAPlaceholder) {
    Reach reach;
    ScanSources(reach);
    AddTables(reach);
    AddStageTables(reach);
    // The entries a player met as placeholders are among those found.
    const std::pair<int, int> met[] = {{4, 61}, {4, 63}, {4, 18}, {1, 21}, {1, 23},  {3, 7},   {4, 81},
                                       {4, 82}, {1, 53}, {1, 54}, {1, 55}, {4, 118}, {4, 150}, {4, 127},
                                       {4, 78}, {4, 49}, {1, 15}, {3, 19}, {3, 20},  {4, 140}, {3, 13}};
    for (const auto& entry : met)
        EXPECT_TRUE(reach.contains(entry)) << "table " << entry.first << ", entry " << entry.second;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path root = QFile::encodeName(dir.path()).toStdString();
    ASSERT_TRUE(MakeDemoFolder(root).empty());
    TextTables tables;
    for (int kind = 1; kind <= 6; ++kind) tables.Load(GameFolder(root), kind);
    int placeholders = 0;
    for (const auto& [entry, where] : reach) {
        const auto [kind, number] = entry;
        if (number >= TextTableCapacity(kind)) continue; // beyond the table: the writers show nothing
        if (!IsPlaceholder(tables.Text(kind, number))) continue;
        ++placeholders;
        ADD_FAILURE() << "table " << kind << ", entry " << number << " (" << where << ") is a placeholder";
    }
    EXPECT_EQ(placeholders, 0);
}

} // namespace
} // namespace thornmere::demo
