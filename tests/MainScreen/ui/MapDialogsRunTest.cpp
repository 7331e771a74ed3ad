// The map's dialogs opened from the real map on Qt's offscreen platform: where the large dialogs stand, and
// what the objectives icon offers.

#include "MapRunFixture.h"

#include "VarnControls.h"
#include "battle/ResultsFrm.h"
#include "core/DialogParts.h"
#include "map/MapDialogsBattle.h"

#include <QScreen>

namespace thornmere {
namespace {

using test::Control;
using test::WhenShown;
using MapDialogsRun = test::MapRun;

void Close(QWidget& window) {
    static_cast<QDialog&>(window).done(0);
}

// The objectives icon opens the screen with the replay of the intro offered, even in the stage-end view,
// which offers it to no other caller.
TEST_F(MapDialogsRun, TheObjectivesIconOffersTheIntroReplay) {
    state.AllObjectivesMet = Bool16::True();
    struct Row {
        const char* opener;
        std::function<void()> open;
        bool offered;
    };
    const Row rows[] = {
        {"the objectives icon", [this] { QTest::mouseClick(map->Controls().Find("Image1"), Qt::LeftButton); },
         true},
        {"another caller", [this] { dialogs.ShowObjectives(); }, false},
    };
    for (const Row& row : rows) {
        int shown = 0;
        WhenShown("TipsFrm", [&](QWidget& tips) {
            ++shown;
            EXPECT_EQ(!Control(tips, "Label1").isHidden(), row.offered) << row.opener;
            EXPECT_FALSE(Control(tips, "NextLbl").isHidden()) << "the stage-end view";
            Close(tips);
        });
        row.open();
        EXPECT_EQ(shown, 1) << row.opener;
    }
}

// The results' title says how the battle went, after every activation: the dialog's own title, then the
// outcome's won or lost caption (a non-zero outcome is a win, as for the victory sound and the morale).
TEST_F(MapDialogsRun, TheResultsTitleSaysWhetherTheBattleWasWonOrLost) {
    MapBattleHost battles(state, dialogs, *map, *timers, scenario, tutorial, Stage13Data().Map);
    state.SelectedArmy = 1;
    state.ArmyExists1 = Bool16::True();
    const std::pair<uint8_t, const char*> outcomes[] = {
        {1, "3/74: 4/48"}, {0, "3/74: 4/47"}, {2, "3/74: 4/48"}};
    for (const auto& [won, title] : outcomes) {
        SCOPED_TRACE(static_cast<int>(won));
        BattleResultFile outcome;
        outcome.PlayerWon = won;
        ResultsFrm results(state, dialogs, battles, HandedBattle{}, outcome);
        results.show();
        QTest::qWait(10);
        emit results.Activated(); // a window above it closed
        EXPECT_EQ(static_cast<VarnLabel&>(Control(results, "FrmTitleLbl")).Caption().toStdString(), title);
    }
}

// The large dialogs stand up and left of the screen's centre, by 70 and 90 twips when the forms are scaled
// (6 and 5 pixels at 96 pixels per inch), by 60 each way otherwise (5 pixels at 120); a dialog kept between
// showings (the blacksmith) comes back to the same place rather than creeping further.
class LargeDialogPlace : public test::MapRun, public ::testing::WithParamInterface<bool> {};

TEST_P(LargeDialogPlace, UpAndLeftOfTheCentreAtEveryShowing) {
    const bool scaled = GetParam();
    state.ScaleForms = Bool16::From(scaled);
    state.BuiltFlags[5] = Bool16::True(); // a keep: the castle screen opens
    const QPoint nudge = scaled ? QPoint(6, 5) : QPoint(5, 5);
    for (const DialogType dialog : {DialogType::BuildFrm, DialogType::CastleFrm, DialogType::ArmyFrm,
                                    DialogType::BlacksmithFrm, DialogType::DiploFrm, DialogType::RealmFrm}) {
        const std::string window(DialogName(dialog));
        for (int showing = 1; showing <= 2; ++showing) {
            QPoint at;
            QPoint centred;
            WhenShown(window.c_str(), [&](QWidget& frm) {
                at = frm.pos();
                const QRect screen = frm.screen()->geometry();
                centred = screen.topLeft() +
                          QPoint((screen.width() - frm.width()) / 2, (screen.height() - frm.height()) / 2);
                Close(frm);
            });
            dialogs.ShowDialog(dialog);
            EXPECT_EQ(at, centred - nudge) << window << " showing " << showing;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScaledAndNot, LargeDialogPlace, ::testing::Bool());

} // namespace
} // namespace thornmere
