#include "DemoFolder.h"

#include "ArtStyle.h"
#include "DemoArt.h"
#include "DemoTutorial.h"

#include "GameFolder.h"
#include "Pictures.h"
#include "StageList.h"
#include "TextTable.h"
#include "Tutorial/TutorialScript.h"
#include "dialogs/Objectives.h"
#include "map/MapStatus.h"
#include "platform/system/QtTestApp.h"
#include "scenario/Scenario.h"
#include "scenario/StageData.h"
#include "stages/StageObjectives.h"

#include <QFile>
#include <QImageReader>
#include <QRect>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere::demo {
namespace {

namespace fs = std::filesystem;

QString QPath(const fs::path& path) {
    return QFile::decodeName(path.c_str());
}

QImage ReadImage(const fs::path& file) {
    QImageReader reader(QPath(file));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

std::u16string EntryText(const TextTable& table, int entry) {
    const auto codes = table.Entry(entry);
    std::u16string text;
    for (const int16_t code : codes) text.push_back(static_cast<char16_t>(code));
    return text;
}

uint32_t Le32(const std::vector<uint8_t>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8U) | (bytes[at + 2] << 16U) |
           (static_cast<uint32_t>(bytes[at + 3]) << 24U);
}

// One folder for the whole suite: making it draws every picture.
class DemoFolderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        problems_ = new std::vector<std::string>(MakeDemoFolder(Root()));
    }
    static void TearDownTestSuite() {
        delete problems_;
        delete dir_;
    }
    static fs::path Root() { return QFile::encodeName(dir_->path()).toStdString(); }
    static GameFolder Folder() { return GameFolder(Root()); }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline std::vector<std::string>* problems_ = nullptr;
};

TEST_F(DemoFolderTest, IsWrittenWithoutProblems) {
    EXPECT_TRUE(problems_->empty()) << problems_->front();
    EXPECT_TRUE(fs::is_directory(Folder().Path("\\Save Game")));
}

// Every table holds the entries its programs read, each with a text (the known ones say what they mean), but
// for those the maker leaves empty on purpose: the objective lines no stage tests.
TEST_F(DemoFolderTest, TextTablesReadBackWithTheirEntryCounts) {
    for (const TextTableRow& row : DemoTextTables()) {
        SCOPED_TRACE(std::string(row.file));
        const auto bytes = ReadWholeFile(Folder().Path(row.file));
        ASSERT_TRUE(bytes && bytes->size() >= 2);
        EXPECT_EQ((*bytes)[0] | ((*bytes)[1] << 8), row.entries);
        std::vector<bool> blank(static_cast<std::size_t>(row.entries), false);
        for (const KnownTextRow& known : DemoKnownTexts())
            if (known.file == row.file) blank.at(static_cast<std::size_t>(known.entry)) = known.text.empty();
        // One entry more than the file holds shows that nothing is read beyond the count.
        const TextTable table = TextTable::Load(Folder().Path(row.file), row.entries + 1);
        for (int n = 0; n < row.entries; ++n)
            EXPECT_EQ(table.Length(n) == 0, blank[static_cast<std::size_t>(n)]) << "entry " << n;
        EXPECT_EQ(table.Length(row.entries), 0);
    }

    TextTables tables;
    tables.LoadStageTables(Folder());
    tables.Load(Folder(), 6);
    for (int kind = 1; kind <= 6; ++kind)
        EXPECT_FALSE(tables.Text(kind, TextTableCapacity(kind) - 1).empty()) << "kind " << kind;
    EXPECT_EQ(EntryText(tables.Table(1), 126), u"The game was saved.");
    EXPECT_EQ(EntryText(tables.Table(1), 132), u"This name is reserved.");
    // A stage is named as lobbypack lists it: stage 13 is the second part's sixth, stage 8 its first.
    EXPECT_EQ(EntryText(tables.Table(5), 150), u"County of the second part's stage 6");
    EXPECT_EQ(EntryText(tables.Table(2), 7), u"Second part, stage 1: a county to rule and to hold.");
    EXPECT_EQ(EntryText(tables.Table(2), 45), u"table 2, entry 45");
    const TextTable menu = TextTable::Load(Folder().Path("\\localizations\\menu.loc"), 56);
    EXPECT_EQ(EntryText(menu, 9), u"New game");
    EXPECT_EQ(EntryText(menu, 55), u"table menu, entry 55");
}

TEST_F(DemoFolderTest, SettingsAndHandOverFilesDecode) {
    const auto optim = ReadWholeFile(Folder().Path(DisplaySettingsFileName));
    ASSERT_TRUE(optim);
    EXPECT_EQ(optim->size(), DisplaySettingsSize);
    EXPECT_EQ(ReadDisplaySettings(Folder()), DemoDisplaySettings());
    EXPECT_EQ(ReadDisplaySettings(Folder()).ColorBits, 16);

    const auto advanced = ReadWholeFile(Folder().Path(GameOptionsFileName));
    ASSERT_TRUE(advanced);
    EXPECT_EQ(advanced->size(), GameOptionsSize);
    EXPECT_EQ(ReadGameOptions(Folder()), DemoGameOptions());

    for (const HandOverRow& row : DemoHandOvers()) {
        const HandOverNumber number = ReadHandOverFile(Folder(), row.file);
        ASSERT_TRUE(number.ok()) << HandOverFileName(row.file);
        EXPECT_EQ(number.value, row.value) << HandOverFileName(row.file);
    }
    for (const HandOverFile file :
         {HandOverFile::LGame, HandOverFile::Options, HandOverFile::levelinfo, HandOverFile::camp})
        EXPECT_TRUE(ReadHandOverFile(Folder(), file).ok())
            << "no reader has a default: " << HandOverFileName(file);
}

// Both sets hold every picture, readable by content whatever the extension, at the size the windows expect.
TEST_F(DemoFolderTest, PicturesLoadAtTheirSizesInBothSets) {
    for (const uint8_t colorBits : {uint8_t{16}, uint8_t{8}}) {
        const std::string set(PictureSetFolder(colorBits));
        for (const PictureRow& row : DemoPictures()) {
            const QImage image = ReadImage(Folder().Path(set + std::string(row.file)));
            EXPECT_EQ(image.size(), QSize(row.width, row.height)) << set << row.file;
        }
        for (const StageMapRow& map : DemoStageMaps()) {
            const QImage image =
                ReadImage(PicturePack::ForStageMap(Folder(), map.stage).FileOf(colorBits, "mapres"));
            EXPECT_EQ(image.size(), QSize(map.width, map.height)) << set << "stage " << map.stage;
        }
    }
    for (const PointerRow& row : DemoPointers())
        EXPECT_EQ(ReadImage(Folder().Path(row.file)).size(), QSize(row.size, row.size)) << row.file;
}

// A file read by several programs is one picture: they must expect it at one size. Every hot spot lies on a
// picture of the tables, inside it.
TEST(DemoPictureTables, OneSizeAFileAndHotSpotsInsideTheirPictures) {
    const std::vector<PictureRow> all = DemoPictures();
    for (const DemoProgram program : {DemoProgram::Stage, DemoProgram::Lobbypack, DemoProgram::Tunerpanel}) {
        ASSERT_FALSE(ProgramPictures(program).empty());
        for (const PictureRow& row : ProgramPictures(program)) {
            SCOPED_TRACE(std::string(row.file));
            const auto kept =
                std::find_if(all.begin(), all.end(), [&](const PictureRow& r) { return r.file == row.file; });
            ASSERT_NE(kept, all.end());
            EXPECT_EQ(QSize(kept->width, kept->height), QSize(row.width, row.height))
                << "two sizes for one file";
            EXPECT_FALSE(row.use.empty());
        }
    }
    for (const HotSpot& spot : DemoHotSpots()) {
        SCOPED_TRACE(std::string(spot.picture) + " " + std::string(spot.control));
        const auto picture =
            std::find_if(all.begin(), all.end(), [&](const PictureRow& r) { return r.file == spot.picture; });
        ASSERT_NE(picture, all.end());
        EXPECT_TRUE(QRect(0, 0, picture->width, picture->height)
                        .contains(QRect(spot.x, spot.y, spot.width, spot.height)));
    }
}

// One picture serves windows of different sizes. Every part a window takes lies inside its picture (a part
// beyond it shows black or another drawing's seam), and a window's background is no larger than its windows
// together, so that the largest window meets its frame at its edges.
TEST(DemoPictureTables, PicturesHoldThePartsTheirWindowsTake) {
    const std::vector<PictureRow> all = DemoPictures();
    std::map<std::string_view, QRect> together;
    for (const PicturePart& part : DemoPictureParts()) {
        SCOPED_TRACE(std::string(part.picture) + ", " + std::string(part.window));
        const auto picture =
            std::find_if(all.begin(), all.end(), [&](const PictureRow& r) { return r.file == part.picture; });
        ASSERT_NE(picture, all.end());
        const QRect rect(part.x, part.y, part.width, part.height);
        EXPECT_TRUE(QRect(0, 0, picture->width, picture->height).contains(rect));
        if (picture->look == PictureLook::Window) together[part.picture] |= rect;
    }
    for (const PictureRow& row : all) {
        if (const auto parts = together.find(row.file); parts != together.end()) {
            EXPECT_EQ(parts->second, QRect(0, 0, row.width, row.height)) << row.file;
        }
    }
}

// Each drawing a window cuts out of a sheet is drawn whole where the window cuts it: a frame at the middle of
// each of its edges, the drawing's parchment inside.
TEST_F(DemoFolderTest, SheetDrawingsAreFramedWhereTheWindowsCutThem) {
    // The stored high set keeps 16 bits a pixel: near the parchment is parchment.
    const auto parchment = [](QRgb pixel) {
        const QColor near = art::Parchment;
        return std::abs(qRed(pixel) - near.red()) + std::abs(qGreen(pixel) - near.green()) +
                   std::abs(qBlue(pixel) - near.blue()) <
               24;
    };
    const QImage sheet = ReadImage(Folder().Path("\\graphics\\high\\drawingsres.vx"));
    ASSERT_FALSE(sheet.isNull());
    int drawings = 0;
    for (const PicturePart& part : DemoPictureParts()) {
        if (part.picture != "drawingsres.vx") continue;
        SCOPED_TRACE(std::string(part.window));
        ++drawings;
        const QRect rect(part.x, part.y, part.width, part.height);
        for (const QPoint edge :
             {QPoint(rect.center().x(), rect.top() + 1), QPoint(rect.center().x(), rect.bottom() - 1),
              QPoint(rect.left() + 1, rect.center().y()), QPoint(rect.right() - 1, rect.center().y())})
            EXPECT_FALSE(parchment(sheet.pixel(edge))) << edge.x() << "," << edge.y();
        EXPECT_TRUE(parchment(sheet.pixel(rect.topLeft() + QPoint(9, 9))));
    }
    EXPECT_GT(drawings, 0);
}

// A background that windows of several sizes show meets each of them with a frame at its edges: the middle of
// each edge of every part is frame, not the plain field.
TEST_F(DemoFolderTest, WindowsMeetAFrameAtEachEdgeOfTheirPart) {
    const std::vector<PictureRow> all = DemoPictures();
    int windows = 0;
    for (const PicturePart& part : DemoPictureParts()) {
        const auto row =
            std::find_if(all.begin(), all.end(), [&](const PictureRow& r) { return r.file == part.picture; });
        ASSERT_NE(row, all.end());
        if (row->look != PictureLook::Window) continue;
        SCOPED_TRACE(std::string(part.picture) + ", " + std::string(part.window));
        ++windows;
        const QImage picture = ReadImage(Folder().Path("\\graphics\\high\\" + std::string(part.picture)));
        ASSERT_FALSE(picture.isNull());
        const QRect rect(part.x, part.y, part.width, part.height);
        for (const QPoint edge :
             {QPoint(rect.center().x(), rect.top() + 2), QPoint(rect.center().x(), rect.bottom() - 2),
              QPoint(rect.left() + 2, rect.center().y()), QPoint(rect.right() - 2, rect.center().y())})
            EXPECT_NE(picture.pixel(edge), DemoWindowField) << edge.x() << "," << edge.y();
    }
    EXPECT_GT(windows, 0);
}

// The buttons are drawn where the windows' hot spots lie: the drawn picture differs there from the plain
// field.
TEST_F(DemoFolderTest, HotSpotsAreDrawnWhereTheyLie) {
    for (const HotSpot& spot : DemoHotSpots()) {
        SCOPED_TRACE(std::string(spot.picture) + " " + std::string(spot.control));
        const QImage image = ReadImage(Folder().Path("\\graphics\\high\\" + std::string(spot.picture)));
        ASSERT_FALSE(image.isNull());
        const QPoint middle = QRect(spot.x, spot.y, spot.width, spot.height).center();
        EXPECT_NE(image.pixel(middle), DemoWindowField);
        EXPECT_NE(image.pixel(spot.x, spot.y + spot.height / 2), DemoWindowField);
    }
}

// The building catalogue's and the blacksmith's buttons carry their own pictures: their dialogs'
// backgrounds paint only plain slots where they lie, so that a button a stage withholds (hidden, or moved out
// of view) leaves nothing readable behind. Inside its rim, each slot is one plain colour.
TEST_F(DemoFolderTest, BackgroundsLeaveTheSlotsOfButtonsWithPicturesOfTheirOwnPlain) {
    int seen = 0;
    for (const std::string_view picture : {"graphic_build.vx", "graphic_blacksmith.vx"}) {
        const QImage image = ReadImage(Folder().Path("\\graphics\\high\\" + std::string(picture)));
        ASSERT_FALSE(image.isNull()) << picture;
        for (const HotSpot& spot : DemoHotSpots()) {
            if (spot.picture != picture || spot.control == "ArmouryBtn") continue;
            SCOPED_TRACE(std::string(picture) + " " + std::string(spot.control));
            ++seen;
            const QRect inside = QRect(spot.x, spot.y, spot.width, spot.height).adjusted(3, 3, -3, -3);
            std::set<QRgb> colours;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x) colours.insert(image.pixel(x, y));
            EXPECT_EQ(colours.size(), 1U) << "a drawing of the button in the background";
        }
    }
    EXPECT_EQ(seen, 10 + 11);
}

double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// A drawn button's caption keeps clear of its rim, so that no letter reads as cut by the button's edge (the
// recruiting dialog's "Templar", "Champion"): along the caption's rows, the two columns inside each side of
// the rim hold no ink.
TEST_F(DemoFolderTest, ButtonCaptionsKeepClearOfTheirRims) {
    const double ink = Luminance(art::Ink.rgb());
    const double face = Luminance(art::Gilt.darker(160).rgb());
    int seen = 0;
    for (const HotSpot& spot : DemoHotSpots()) {
        if (spot.look != SpotLook::Button || spot.caption.empty()) continue;
        SCOPED_TRACE(std::string(spot.picture) + " " + std::string(spot.control));
        const QImage image = ReadImage(Folder().Path("\\graphics\\high\\" + std::string(spot.picture)));
        ASSERT_FALSE(image.isNull());
        ++seen;
        const int right = spot.x + spot.width - 1;
        for (int y = spot.y + spot.height / 4; y <= spot.y + spot.height * 3 / 4; ++y) {
            for (const int x : {spot.x + 1, spot.x + 2, right - 2, right - 1}) {
                EXPECT_GT(Luminance(image.pixel(x, y)), (ink + face) / 2)
                    << "ink at (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_GT(seen, 14);
}

// Beside each value field its background draws what the value is: a mark with light and dark in it, not the
// plain slot a number sits in nor the bar's wood.
TEST_F(DemoFolderTest, ValueFieldsCarryTheMarkOfWhatTheyHold) {
    ASSERT_FALSE(DemoFieldLabels().empty());
    for (const FieldLabel& label : DemoFieldLabels()) {
        SCOPED_TRACE(std::string(label.picture) + " " + std::string(label.control));
        const QImage image = ReadImage(Folder().Path("\\graphics\\high\\" + std::string(label.picture)));
        ASSERT_FALSE(image.isNull());
        const QRect mark(label.x, label.y, label.width, label.height);
        ASSERT_TRUE(image.rect().contains(mark));
        double darkest = 1;
        double lightest = 0;
        for (int y = mark.top(); y <= mark.bottom(); ++y) {
            for (int x = mark.left(); x <= mark.right(); ++x) {
                darkest = std::min(darkest, Luminance(image.pixel(x, y)));
                lightest = std::max(lightest, Luminance(image.pixel(x, y)));
            }
        }
        EXPECT_GE((lightest + 0.05) / (darkest + 0.05), 2.5) << "no mark drawn";
    }
}

// Each text the windows colour reads on the ground the background gives its box, in each of its colours: the
// contrast of the box's ground (its commonest colour) with the text is at least 3 to 1.
TEST_F(DemoFolderTest, ColouredTextsReadOnTheirGround) {
    ASSERT_FALSE(DemoTextGrounds().empty());
    for (const TextGround& ground : DemoTextGrounds()) {
        SCOPED_TRACE(std::string(ground.picture) + " " + std::string(ground.control));
        const QImage image = ReadImage(Folder().Path("\\graphics\\high\\" + std::string(ground.picture)));
        ASSERT_FALSE(image.isNull());
        std::map<QRgb, int> colours;
        for (int y = ground.y; y < ground.y + ground.height; ++y)
            for (int x = ground.x; x < ground.x + ground.width; ++x) ++colours[image.pixel(x, y)];
        const auto commonest = std::max_element(
            colours.begin(), colours.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        const double under = Luminance(commonest->first);
        for (const uint32_t colour : ground.colours) {
            const double text = Luminance(0xFF000000U | colour);
            const double ratio = (std::max(under, text) + 0.05) / (std::min(under, text) + 0.05);
            EXPECT_GE(ratio, 3.0) << std::hex << "colour " << colour << " on " << commonest->first;
        }
    }
}

// The info panel's lines, in the bar's text colour, read on the ground the map keeps under them: the bar's
// picture inside the panel's frame, as the map takes it where the field legend goes (at least 4.5 to 1).
TEST_F(DemoFolderTest, InfoLinesReadOnThePanelsGround) {
    const QImage bar = ReadImage(Folder().Path("\\graphics\\high\\menutopres.vx"));
    ASSERT_FALSE(bar.isNull());
    const QColor ground = bar.pixelColor(470 + 4, 52 + 4);
    const QColor text(
        qRgb(kBarTextColour & 0xFF, (kBarTextColour >> 8) & 0xFF, (kBarTextColour >> 16) & 0xFF));
    const double a = Luminance(ground.rgb());
    const double b = Luminance(text.rgb());
    EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 4.5) << ground.name().toStdString();
}

// The stages' tables give the texts their roles: stage 13's rival list holds its two rival lords, its
// overview names its listed leader; the county list holds the crown and ten counties.
TEST_F(DemoFolderTest, TextsTakeTheirRolesFromTheStagesTables) {
    TextTables tables;
    tables.LoadStageTables(Folder());
    const auto lines = [&tables](int kind, int16_t entry) {
        const auto codes = tables.Text(kind, entry);
        std::u16string text;
        for (const int16_t code : codes) text.push_back(static_cast<char16_t>(code));
        return std::count(text.begin(), text.end(), u'\n') + 1;
    };
    const std::unique_ptr<Scenario> scenario = RegisteredStages()[0].MakeScenario();
    const StageData& data = scenario->Data();
    ASSERT_NE(data.Diplomacy.Tabs.RivalList, 0);
    EXPECT_EQ(lines(5, data.Diplomacy.Tabs.RivalList), 2);
    for (const LeaderRowRule& leader : data.Overview.Leaders) {
        if (leader.Listed == LeaderListing::Never) continue;
        const auto codes = tables.Text(5, leader.Caption);
        EXPECT_EQ(std::u16string(codes.begin(), codes.end()).substr(0, 10), u"Rival lord");
    }
    EXPECT_EQ(lines(3, 24), 11);
    EXPECT_EQ(lines(3, 29), 3);
    // The map box's names column: a line a value, beside it.
    EXPECT_EQ(lines(3, 3), 5);
    // A text written out here says more than the stage's generic line and wins.
    EXPECT_EQ(EntryText(tables.Table(2), 32), u"The rival lord gathers his men beyond the river.");
}

// The split dialog's list gives a row a unit type, in the order of its counters, each named as the recruiting
// dialog names the type.
TEST_F(DemoFolderTest, SplitListNamesTheUnitTypesInTheOrderOfItsCounters) {
    TextTables tables;
    tables.LoadStageTables(Folder());
    const auto text = [&tables](int16_t entry) {
        const auto codes = tables.Text(4, entry);
        std::u16string all;
        for (const int16_t code : codes) all.push_back(static_cast<char16_t>(code));
        return all;
    };
    constexpr int kUnitNames = 59; // entry 59 + the unit type
    constexpr int kRowTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 12};
    std::u16string expected;
    for (const int type : kRowTypes) {
        if (!expected.empty()) expected += u"\r\n";
        expected += text(static_cast<int16_t>(kUnitNames + type));
    }
    EXPECT_EQ(text(161), expected);
}

// The objectives screen heads each stage's intro with its part, as lobbypack lists the stages: stages 1 to 7
// read the first part's heading, 8 to 13 the second's, 14 to 17 the third's; the intro names the stage by its
// place in the part.
TEST_F(DemoFolderTest, IntrosAreHeadedByTheirStagesPart) {
    TextTables tables;
    tables.LoadStageTables(Folder());
    const auto text = [&tables](int16_t entry) {
        return QString::fromStdU16String(EntryText(tables.Table(2), entry)).toStdString();
    };
    for (const StageListing& stage : kStageList) {
        const ObjectiveRules* rules = StageObjectivesOf(stage.Number);
        if (rules == nullptr || !rules->Intro) continue;
        SCOPED_TRACE("stage " + std::to_string(stage.Number));
        const int part = stage.Number >= 14 ? 2 : stage.Number >= 8 ? 1 : 0;
        EXPECT_EQ(rules->Intro->Chapter, 17 + part);
        EXPECT_EQ(rules->Intro->Intro, stage.Number + 19);
        EXPECT_EQ(text(rules->Intro->Chapter), std::string("The ") +
                                                   (part == 0   ? "first"
                                                    : part == 1 ? "second"
                                                                : "third") +
                                                   " part");
        const int first = part == 2 ? 14 : part == 1 ? 8 : 1;
        if (stage.Number != 13) { // stage 13's intro is written out
            EXPECT_NE(
                text(rules->Intro->Intro).find("stage " + std::to_string(stage.Number - first + 1) + " "),
                std::string::npos)
                << text(rules->Intro->Intro);
        }
    }
}

// Whether a text is one the maker writes when it knows no role for the entry: "table 5, entry 36".
bool IsPlaceholder(const std::u16string& text) {
    return text.starts_with(u"table ") && text.find(u", entry ") != std::u16string::npos;
}

// The objectives screen shows six lines a stage. Every stage's tested lines say its goals in plain words
// (neither a placeholder nor a line that only counts the goals); the others are empty.
TEST_F(DemoFolderTest, ObjectiveLinesSayEachStagesGoals) {
    TextTables tables;
    tables.LoadStageTables(Folder());
    int stages = 0;
    for (const StageListing& stage : kStageList) {
        const ObjectiveRules* rules = StageObjectivesOf(stage.Number);
        if (rules == nullptr) continue;
        ++stages;
        const int tested = TestedObjectiveLines(rules);
        ASSERT_GT(tested, 0) << "stage " << int{stage.Number};
        for (int line = 0; line < kObjectiveLineCount; ++line) {
            const int16_t entry = rules->LineEntries[static_cast<std::size_t>(line)];
            SCOPED_TRACE("stage " + std::to_string(stage.Number) + ", line " + std::to_string(line + 1));
            const std::u16string text = EntryText(tables.Table(5), entry);
            EXPECT_FALSE(IsPlaceholder(text));
            EXPECT_FALSE(text.starts_with(u"Objective ")) << "a line that names no goal";
            EXPECT_EQ(text.empty(), line >= tested);
            // The words are those written beside the line's test, and only a tested line has them.
            if (line >= kTestedLineCount) continue;
            const std::string_view goal = rules->Goals[static_cast<std::size_t>(line)];
            EXPECT_EQ(goal.empty(), line >= tested);
            if (line < tested) {
                EXPECT_EQ(QString::fromStdU16String(text).toStdString(), goal);
            }
        }
    }
    EXPECT_EQ(stages, static_cast<int>(kStageList.size())) << "every stage has its objectives";
}

// The dialogs that an end of turn and the rival lords open, which no walk of the windows reaches, show texts
// that say what they are: the tournament offer, the church's demands and answers, the events of the realm
// and of the rival lords, the messages of the turn, the clips, the battle results and the siege.
TEST_F(DemoFolderTest, TextsOfTheTurnsDialogsAreWrittenOut) {
    struct Shown {
        const char* dialog;
        int kind;
        std::vector<int> entries;
    };
    const Shown shown[] = {
        {"the tournament offer", 3, {90, 91}},
        {"the tournament offer", 1, {97}},
        {"the tournament offer and the church: too little gold", 4, {17}},
        {"the church dialog", 3, {71, 72, 73}},
        {"the church's demands and the answers' messages", 1, {63, 64, 65, 66, 95, 96}},
        {"the events of the realm update", 1, {106, 107, 110, 111, 112, 113, 114, 115, 117, 123, 124}},
        {"the realm update's messages", 1, {7, 67, 68, 69, 70, 71, 72, 74, 75, 76, 81, 82, 83, 84, 87, 98}},
        {"the scout's mission", 1, {85, 86}},
        {"the shortages", 1, {77, 78, 79, 80}},
        {"the rival lords' events", 1, {89, 91, 93, 94, 107, 108}},
        {"the rival lords' messages", 1, {88, 89, 91, 92, 101, 102, 103, 104, 105}},
        {"the message log", 1, {99}},
        {"the message viewer and the event dialog", 3, {56, 59}},
        {"the message viewer", 4, {148, 149}},
        {"the clip window", 4, {116, 117}},
        {"the battle results", 3, {74, 76}},
        {"the battle results", 4, {47, 48, 112, 113, 114, 115}},
        {"the battle consequences", 1, {90, 94}},
        {"the siege dialog", 3, {80, 81}},
    };
    TextTables tables;
    tables.LoadStageTables(Folder());
    for (const Shown& row : shown) {
        for (const int entry : row.entries) {
            SCOPED_TRACE(std::string(row.dialog) + ": table " + std::to_string(row.kind) + ", entry " +
                         std::to_string(entry));
            const std::u16string text = EntryText(tables.Table(row.kind), entry);
            EXPECT_FALSE(text.empty());
            EXPECT_FALSE(IsPlaceholder(text));
        }
    }
}

// The tutorial's table: every step from the introduction to the last has its text on its first row, the rows
// follow one another as the steps do (each starts where the one before led), and the folder's tutorial table
// holds the texts the table gives, so that what the panel says is what the journey does.
TEST_F(DemoFolderTest, TutorialTableGivesEveryStepItsTextBeforeItsActions) {
    TextTables tables;
    tables.Load(Folder(), 6);
    int16_t expected = 0;
    int texts = 0;
    for (const TutorialLesson& lesson : DemoTutorialLessons()) {
        SCOPED_TRACE("step " + std::to_string(lesson.step));
        ASSERT_EQ(lesson.step, expected) << "a row out of the steps' order";
        const bool first = texts == lesson.step;
        EXPECT_EQ(!lesson.text.empty(), first) << "a step's text stands on its first row, once";
        if (first) {
            ++texts;
            EXPECT_EQ(QString::fromStdU16String(EntryText(tables.Table(6), lesson.step)).toStdString(),
                      lesson.text);
        }
        EXPECT_TRUE(lesson.leadsTo == lesson.step || lesson.leadsTo == lesson.step + 1);
        expected = lesson.leadsTo;
    }
    EXPECT_EQ(texts, kLastTutorialStep + 1);
}

TEST_F(DemoFolderTest, StageThirteensMapHoldsAllItsMarkers) {
    const QImage map = ReadImage(PicturePack::ForStageMap(Folder(), 13).FileOf(16, "mapres"));
    EXPECT_GE(map.width(), 1670);
    EXPECT_GE(map.height(), 1310);
}

// Each registered stage has its map, of its map picture's size, with the sites its layout places.
TEST(DemoStageMaps, OneMapForEachRegisteredStageFromItsOwnTables) {
    ASSERT_EQ(DemoStageMaps().size(), RegisteredStages().size());
    for (std::size_t i = 0; i < RegisteredStages().size(); ++i) {
        const RegisteredStage& stage = RegisteredStages()[i];
        const StageMapRow& map = DemoStageMaps()[i];
        const std::unique_ptr<Scenario> scenario = stage.MakeScenario();
        const StageData& data = scenario->Data();
        EXPECT_EQ(map.stage, stage.Listing.Number);
        EXPECT_EQ(map.width, data.Map.Surface.width);
        EXPECT_EQ(map.height, data.Map.Surface.height);
        // Every site but the map surface itself and the plots that the design hides or holds (the land
        // shows no field there: stage 3 farms six of its ten).
        const auto offTheLand = [](const MapPlacement& p) {
            return p.object.control == MapControl::MapSurface ||
                   (p.object.control == MapControl::FieldImg && p.start != DesignStart::AsDesigned);
        };
        EXPECT_EQ(map.sites.size(),
                  data.Layout.size() - std::count_if(data.Layout.begin(), data.Layout.end(), offTheLand));
        for (const MapSite& site : map.sites) {
            const auto placed =
                std::find_if(data.Layout.begin(), data.Layout.end(),
                             [&](const MapPlacement& p) { return MapObjectName(p.object) == site.label; });
            ASSERT_NE(placed, data.Layout.end()) << site.label;
            EXPECT_FALSE(offTheLand(*placed)) << site.label;
            EXPECT_EQ(site.x, placed->rect.left) << site.label;
            EXPECT_EQ(site.y, placed->rect.top) << site.label;
        }
        if (stage.Listing.Number == 3) {
            EXPECT_EQ(std::count_if(map.sites.begin(), map.sites.end(),
                                    [](const MapSite& site) { return site.control == MapControl::FieldImg; }),
                      6);
        }
    }
}

// The castle site's pictures of the fortification levels and of the building site stand centred on the corner
// of the site's design (where the stage keeps the castle's place): on every stage's map whose castle is in
// play each lies whole on the land, none cut at the map's edge, also where the castle image takes the picture
// in its own place.
TEST(DemoStageMaps, TheCastleSitesPicturesStandWholeOnEachMap) {
    const std::set<std::string_view> sitePictures = {"buildres.vx", "keepres.vx",   "bailyres.vx",
                                                     "fortres.vx",  "bunkerres.vx", "castleres.vx"};
    for (std::size_t i = 0; i < RegisteredStages().size(); ++i) {
        const StageMapRow& map = DemoStageMaps()[i];
        const std::unique_ptr<Scenario> scenario = RegisteredStages()[i].MakeScenario();
        const auto& layout = scenario->Data().Layout;
        const auto castle = std::find_if(layout.begin(), layout.end(), [](const MapPlacement& p) {
            return p.object.control == MapControl::WarBuilding && p.start != DesignStart::Held;
        });
        if (castle == layout.end()) continue;
        for (const PictureRow& level : DemoPictures()) {
            if (!sitePictures.contains(level.file)) continue;
            const QRect picture(castle->rect.left - level.width / 2, castle->rect.top - level.height / 2,
                                level.width, level.height);
            EXPECT_TRUE(QRect(0, 0, map.width, map.height).contains(picture))
                << "stage " << map.stage << ", " << level.file << " at " << picture.left() << ".."
                << picture.right() << ", " << picture.top() << ".." << picture.bottom();
            // A picture the castle image takes in its own place grows right and down from the corner.
            const QRect grown(castle->rect.left, castle->rect.top, level.width, level.height);
            EXPECT_TRUE(QRect(0, 0, map.width, map.height).contains(grown))
                << "stage " << map.stage << ", " << level.file << " from its corner to " << grown.right()
                << ", " << grown.bottom();
        }
    }
}

// The header of each sound agrees with the file and with the length of its row.
TEST_F(DemoFolderTest, SoundsAreWholePcmWaveFiles) {
    for (const SoundRow& row : DemoSounds()) {
        SCOPED_TRACE(std::string(row.name));
        const auto bytes = ReadWholeFile(Folder().Path("\\sounds\\" + std::string(row.name)));
        ASSERT_TRUE(bytes && bytes->size() >= 44);
        EXPECT_EQ(std::memcmp(bytes->data(), "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(bytes->data() + 8, "WAVE", 4), 0);
        EXPECT_EQ(Le32(*bytes, 4), bytes->size() - 8);
        EXPECT_EQ(std::memcmp(bytes->data() + 36, "data", 4), 0);
        const uint32_t dataSize = Le32(*bytes, 40);
        EXPECT_EQ(dataSize, bytes->size() - 44);
        const uint32_t bytesPerSecond = Le32(*bytes, 28);
        EXPECT_NEAR(1000.0 * dataSize / bytesPerSecond, row.milliseconds, 1.0);
    }
}

// Each clip is a whole AVI file whose index points at its frames (that the backend plays them is the media
// tests' business).
TEST_F(DemoFolderTest, ClipsAreIndexedAviFiles) {
    for (const ClipRow& row : DemoClips()) {
        SCOPED_TRACE(std::string(row.name));
        const auto bytes = ReadWholeFile(Folder().Path("\\anim\\" + std::string(row.name)));
        ASSERT_TRUE(bytes && bytes->size() > 64);
        EXPECT_EQ(std::memcmp(bytes->data(), "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(bytes->data() + 8, "AVI ", 4), 0);
        EXPECT_EQ(Le32(*bytes, 4), bytes->size() - 8);
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        const std::size_t movi = text.find("movi");
        const std::size_t index = text.rfind("idx1");
        ASSERT_NE(movi, std::string_view::npos);
        ASSERT_NE(index, std::string_view::npos);
        const uint32_t entries = Le32(*bytes, index + 4) / 16;
        EXPECT_GE(entries, 1U);
        for (uint32_t i = 0; i < entries; ++i) {
            const uint32_t offset = Le32(*bytes, index + 8 + std::size_t{16} * i + 8);
            const uint32_t size = Le32(*bytes, index + 8 + std::size_t{16} * i + 12);
            ASSERT_LE(movi + offset + 8 + size, index);
            EXPECT_EQ(text.substr(movi + offset, 4), "00db");
            EXPECT_EQ(Le32(*bytes, movi + offset + 4), size);
        }
    }
}

// A player's settings and progress survive a new run of the maker; the demo data is written anew.
TEST(DemoFolder, KeepsSettingsAndProgressThatAreThere) {
    QTemporaryDir dir;
    const GameFolder folder(QFile::encodeName(dir.path()).toStdString());
    DisplaySettings mine;
    mine.ColorBits = 8;
    mine.Resolution = 3;
    ASSERT_TRUE(WriteDisplaySettings(folder, mine));
    ASSERT_TRUE(WriteHandOverFile(folder, HandOverFile::camp, 9));
    const fs::path table = folder.Path("\\localizations\\missions.loc");
    fs::create_directories(table.parent_path());
    ASSERT_TRUE(ReplaceWholeFile(table, std::vector<uint8_t>{1, 0}));

    EXPECT_TRUE(MakeDemoFolder(folder.Root()).empty());

    EXPECT_EQ(ReadDisplaySettings(folder), mine);
    EXPECT_EQ(ReadHandOverFile(folder, HandOverFile::camp).value, 9);
    EXPECT_EQ(ReadGameOptions(folder), DemoGameOptions()); // missing, so written
    EXPECT_GT(TextTable::Load(table, 68).Length(67), 0);
}

// The longest texts: every entry of every table at the longest length a table keeps, its own text first, so
// that the programs meet the longest entries wherever they show the usual ones.
TEST(DemoFolder, WritesEveryTextAtTheLongestKeptLength) {
    QTemporaryDir dir;
    const GameFolder folder(QFile::encodeName(dir.path()).toStdString());
    ASSERT_TRUE(WriteDemoTexts(folder.Root(), DemoTextLength::Longest).empty());
    for (const TextTableRow& row : DemoTextTables()) {
        SCOPED_TRACE(std::string(row.file));
        const auto usual = DemoTextEntries(row, DemoKnownTexts());
        ASSERT_TRUE(usual);
        const TextTable table = TextTable::Load(folder.Path(row.file), row.entries);
        for (int n = 0; n < row.entries; ++n) {
            EXPECT_EQ(table.Length(n), TextEntryCapacity) << "entry " << n;
            EXPECT_TRUE(EntryText(table, n).starts_with(usual->at(static_cast<std::size_t>(n))))
                << "entry " << n;
        }
    }
}

TEST(DemoFolder, ReportsAFolderItCannotWriteInto) {
    QTemporaryDir dir;
    const fs::path blocked = fs::path(QFile::encodeName(dir.path()).toStdString()) / "file";
    ASSERT_TRUE(ReplaceWholeFile(blocked, std::vector<uint8_t>{1}));
    EXPECT_FALSE(MakeDemoFolder(blocked / "game").empty());
}

TEST(DemoTextEntries, RefusesAKnownTextBeyondTheTable) {
    const TextTableRow table{"\\localizations\\x.loc", "x", 3};
    const KnownTextRow inside[] = {{"\\localizations\\x.loc", 2, "last"},
                                   {"\\localizations\\y.loc", 9, "other"}};
    const auto entries = DemoTextEntries(table, inside);
    ASSERT_TRUE(entries);
    EXPECT_EQ(*entries, (std::vector<std::u16string>{u"table x, entry 0", u"table x, entry 1", u"last"}));
    const KnownTextRow beyond[] = {{"\\localizations\\x.loc", 3, "too far"}};
    EXPECT_FALSE(DemoTextEntries(table, beyond));
}

// Texts beyond ASCII keep their UTF-16 codes through the file.
TEST(EncodeTextTableFile, ReadsBackThroughTheTableReader) {
    const std::vector<std::u16string> entries = {u"Gr\u00fc\u00dfe \u263A", u"", u"x"};
    const auto bytes = EncodeTextTableFile(entries);
    ASSERT_TRUE(bytes);
    const TextTable table = TextTable::Parse(*bytes, 3);
    EXPECT_EQ(EntryText(table, 0), entries[0]);
    EXPECT_EQ(table.Length(1), 0);
    EXPECT_EQ(EntryText(table, 2), u"x");
    EXPECT_FALSE(EncodeTextTableFile(std::vector<std::u16string>(40000)));
}

// The map is a landscape: its roads follow the graph's links and a castle stands at a castle site.
TEST(DemoMapPicture, DrawsRoadsAndSites) {
    const MapSite sites[] = {{"WarBuilding", 300, 120, 64, 48, MapControl::WarBuilding}};
    const MapRoad roads[] = {{20, 250, 380, 250}};
    const QImage map = DemoMapPicture({13, 400, 300, sites, roads});
    ASSERT_EQ(map.size(), QSize(400, 300));
    EXPECT_EQ(map.pixel(200, 250), DemoRoad);
    EXPECT_NE(map.pixel(200, 150), DemoRoad);
    // The castle's own image stands on the site: the land under it is a bare yard, not a second castle.
    int yard = 0;
    int walls = 0;
    for (int y = 120; y < 170; ++y)
        for (int x = 280; x < 384; ++x) {
            yard += QColor(map.pixel(x, y)) == art::Earth ? 1 : 0;
            walls += QColor(map.pixel(x, y)) == art::Stone ? 1 : 0;
        }
    EXPECT_GT(yard, 400) << "no yard at the castle site";
    EXPECT_EQ(walls, 0) << "castle walls drawn under the castle's image";
}

} // namespace
} // namespace thornmere::demo
