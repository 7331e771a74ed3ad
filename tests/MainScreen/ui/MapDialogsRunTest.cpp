// The map's dialogs opened from the real map on Qt's offscreen platform: what the objectives icon offers.

#include "MapRunFixture.h"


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

} // namespace
} // namespace thornmere
