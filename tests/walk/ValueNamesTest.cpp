// The names and icons that the demo backgrounds draw beside value fields, looked at in the windows that show
// those backgrounds: each stands next to the field it names, where the window puts that field, and under no
// other control, so that it is neither hidden nor read as the name of a neighbour. That the picture carries
// ink there is the demo folder's own test.

#include "DemoFolder.h"
#include "DemoStage.h"
#include "DemoTables.h"
#include "battle/ResultsFrm.h"
#include "core/RulesTable.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

// How far a name may stand from its field, in the picture's pixels.
constexpr int kBeside = 12;

int Apart(const QRect& a, const QRect& b) {
    const int dx = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
    const int dy = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
    return std::max(dx, dy);
}

// Where a window shows a picture: the part of it (all of a background) and the window's point it is copied
// to.
struct Shown {
    std::string_view picture;
    QRect part{0, 0, 100000, 100000};
    QPoint to{0, 0};
};

// Every name the folder's rows draw into the part of the picture that the window shows; the faults, one a
// line.
std::vector<std::string> MisplacedNames(QWidget& window, const Shown& shown, int& checked) {
    std::vector<std::string> faults;
    std::vector<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // The window's controls, not the surface it paints its background on.
        if (child->isVisibleTo(&window) && !child->objectName().isEmpty() &&
            child->width() * 2 < window.width())
            controls.push_back(child);
    }
    const auto rectOf = [&window](const QWidget* control) {
        return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
    };
    for (const demo::FieldLabel& row : demo::DemoFieldLabels()) {
        QRect name(row.x, row.y, row.width, row.height);
        if (row.picture != shown.picture || !shown.part.contains(name)) continue;
        ++checked;
        const std::string where = std::string(shown.picture) + " " + std::string(row.control) + ": ";
        name.translate(shown.to - shown.part.topLeft());
        const auto field = std::ranges::find_if(controls, [&row](const QWidget* control) {
            return control->objectName().toStdString() == row.control;
        });
        if (field == controls.end()) {
            faults.push_back(where + "no such field shown");
            continue;
        }
        if (Apart(name, rectOf(*field)) > kBeside)
            faults.push_back(where + "stands " + std::to_string(Apart(name, rectOf(*field))) +
                             " pixels from its field");
        for (const QWidget* control : controls) {
            if (rectOf(control).intersects(name))
                faults.push_back(where + "lies under " + control->objectName().toStdString());
        }
    }
    return faults;
}

class ValueNames : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = new fs::path(fs::temp_directory_path() / ("thornmere_names_" + std::to_string(::getpid())));
        fs::remove_all(*root_);
        ASSERT_TRUE(demo::MakeDemoFolder(*root_).empty());
    }
    static void TearDownTestSuite() {
        fs::remove_all(*root_);
        delete root_;
    }
    void SetUp() override { stage = std::make_unique<test::DemoStage>(*root_, 1); }
    void TearDown() override { stage.reset(); }

    // Opens the window as the map does, looks at it, closes it; false when none showed.
    bool Look(DialogType window, const std::function<void(QDialog&)>& look) {
        bool shown = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || shown) return;
            shown = true;
            QTest::qWait(20);
            look(*dialog);
            dialog->done(0);
        });
        poll.start();
        stage->dialogs.ShowDialog(window);
        return shown;
    }

    static inline fs::path* root_ = nullptr;
    std::unique_ptr<test::DemoStage> stage;
};

TEST_F(ValueNames, TheBuildingCostsAndTheCastleFiguresAreNamedBesideTheirFields) {
    int checked = 0;
    ASSERT_TRUE(Look(DialogType::BuildFrm, [&](QDialog& window) {
        EXPECT_EQ(MisplacedNames(window, {"graphic_build.vx"}, checked), std::vector<std::string>{});
    }));
    EXPECT_GT(checked, 0) << "the buildings dialog names no value";
    // The castle screen at each level, with a garrison, shows that level's background.
    constexpr std::string_view Levels[] = {"graphic_keep.vx", "graphic_bailey.vx", "graphic_fort.vx",
                                           "graphic_stronghold.vx", "graphic_castle.vx"};
    stage->state.GarrisonArmy = 1;
    stage->state.ArmySize1 = 1400;
    stage->state.ArmyUnits1 = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    for (std::size_t level = 0; level < std::size(Levels); ++level) {
        SCOPED_TRACE(std::string(Levels[level]));
        for (Bool16& built : stage->state.BuiltFlags) built = Bool16::False();
        stage->state.BuiltFlags[kFirstFortificationLevel - 1 + level] = Bool16::True();
        checked = 0;
        ASSERT_TRUE(Look(DialogType::CastleFrm, [&](QDialog& window) {
            EXPECT_EQ(MisplacedNames(window, {Levels[level]}, checked), std::vector<std::string>{});
        }));
        EXPECT_GT(checked, 0) << "the castle screen names no value";
    }
}

// The frames the people dialog and the battle results copy out of the frames sheet carry the names of the
// figures that stand in them: the expected changes, the plunder.
TEST_F(ValueNames, TheFiguresInTheFramesOfThePeopleAndTheResultsAreNamed) {
    int checked = 0;
    ASSERT_TRUE(Look(DialogType::PeopleFrm, [&](QDialog& window) {
        EXPECT_EQ(MisplacedNames(window, {"framesres.vx", {0, 263, 380, 104}, {60, 215}}, checked),
                  std::vector<std::string>{});
    }));
    EXPECT_GT(checked, 0) << "the people dialog names none of its expected changes";
    checked = 0;
    stage->state.SelectedArmy = 1;
    stage->state.ArmyExists1 = Bool16::True();
    BattleResultFile won;
    won.PlayerWon = 1;
    ResultsFrm results(stage->state, stage->dialogs, *stage->battles, HandedBattle{}, won);
    results.show();
    QTest::qWait(20);
    EXPECT_EQ(MisplacedNames(results, {"framesres.vx", {0, 0, 448, 55}, {23, 330}}, checked),
              std::vector<std::string>{});
    EXPECT_GT(checked, 0) << "the battle results name none of the plunder";
}

// The army camp's lower count strip is the camp's alone: over each of its five counts the unit it counts.
TEST_F(ValueNames, TheCampsLowerCountsAreNamedOverTheirFields) {
    stage->state.SelectedArmy = 1;
    stage->state.ArmyExists1 = Bool16::True();
    int checked = 0;
    ASSERT_TRUE(Look(DialogType::ArmyCampFrm, [&](QDialog& window) {
        EXPECT_EQ(MisplacedNames(window, {"framesres.vx", {0, 159, 272, 104}, {30, 330}}, checked),
                  std::vector<std::string>{});
    }));
    EXPECT_EQ(checked, 5) << "not every count of the strip is named";
}

} // namespace
} // namespace thornmere
