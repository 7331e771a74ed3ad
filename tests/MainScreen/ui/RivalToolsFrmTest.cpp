// The developer windows offscreen: "Text1" until the first refresh, the rivals' values, the army rows and the
// counts a click lists.

#include "rivals/RivalToolsFrm.h"

#include "CovertDialogsFixture.h"
#include "Level_13/Stage13Data.h"

#include <QListWidget>

namespace thornmere::test {
namespace {

using RivalToolsFrmTest = CovertDialogsTest;

QString Box(QWidget& window, const char* name) {
    auto* box = window.findChild<VarnTextBox*>(name);
    return box ? box->Text() : QString("<none>");
}

// Reads List2 from top to bottom. A missing list gives the same empty result as a list with no
// rows.
QStringList Rows(QWidget& window) {
    QStringList rows;
    auto* list = window.findChild<QListWidget*>("List2");
    for (int i = 0; list && i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}

TEST_F(RivalToolsFrmTest, Tools1ShowsEachRivalsEconomy) {
    state_.TurnNumber = 37;
    state_.Season = 2;
    state_.Rival1.RivalGold = 12000;
    state_.Rival1.RivalMorale = 47.5F;
    state_.Rival1.RivalTax = 10;
    state_.Rival1.RivalGuards = 4;
    state_.Rival2.RivalMorale = 50.0F;
    state_.Rival2.RivalPeople = 800;
    Tools1 tools(state_, Stage13Data().Overview, nullptr);
    EXPECT_EQ(tools.windowTitle(), "Rivals Info (AI Status)");
    EXPECT_EQ(Box(tools, "Text1"), "Text1");
    tools.Refresh();
    EXPECT_EQ(Box(tools, "Text1"), "12000");
    EXPECT_EQ(Box(tools, "Text3"), "47.5");
    EXPECT_EQ(Box(tools, "Text5"), "10");
    EXPECT_EQ(Box(tools, "Text7"), "4");
    // A whole float shows without a decimal point: 50.0F reads "50" here, while 47.5F above keeps
    // its fraction.
    EXPECT_EQ(Box(tools, "Text12"), "50");
    EXPECT_EQ(Box(tools, "Text11"), "800");
    EXPECT_EQ(tools.findChild<QLabel*>("Label17")->text(), "37");
    EXPECT_EQ(tools.findChild<QLabel*>("Label18")->text(), "2");
    EXPECT_EQ(tools.findChild<QLabel*>("Rival1Lbl")->text(), "Rival #1 - 5/23");
    EXPECT_TRUE(tools.findChild<QLabel*>("Rival1Lbl")->font().bold());
}

TEST_F(RivalToolsFrmTest, Tools2ArmyRowsAndTheirCounts) {
    state_.Rival2.RivalArmyOn[1] = Bool16::True();
    state_.Rival2.RivalArmyUnits[1].SwordMan = 120;
    state_.Rival2.RivalArmyUnits[1].ClubMan = 80;
    state_.Rival2.RivalArmyUnits[1].Archer = 60;
    state_.Rival2.RivalArmyUnits[1].Monk = 3;
    state_.RebelArmyOn[0] = Bool16::True();
    // Four different sizes, so the rows of a click show which entries it reads: Text4 lists entry
    // 1 and then entry 0 (40, 150), Text6 lists entry 3 (9).
    state_.RebelArmySize = {150, 40, 7, 9};
    Tools2 tools(state_, Stage13Data().Overview, nullptr);
    tools.Refresh();
    EXPECT_EQ(Box(tools, "Text13"), "Yes");
    EXPECT_EQ(Box(tools, "Text14"), "No");
    EXPECT_EQ(Box(tools, "Text12"), "No");
    EXPECT_EQ(Box(tools, "Text4"), "Yes");
    EXPECT_EQ(Box(tools, "Text5"), "No");
    struct Row {
        const char* row;
        QStringList counts;
    };
    // All clicks go to one window, so each must replace the rows of the one before: Text12 has to
    // empty the four rows left by Text13. An army's counts come in the order SwordMan, ClubMan,
    // Archer, Monk. Text12 lists nothing at all, whereas Text1 lists four zeros.
    for (const Row& row :
         {Row{"Text13", {"120", "80", "60", "3"}}, Row{"Text12", {}}, Row{"Text4", {"40", "150"}},
          Row{"Text6", {"9"}}, Row{"Text1", {"0", "0", "0", "0"}}}) {
        Click(tools, row.row);
        EXPECT_EQ(Rows(tools), row.counts) << row.row;
    }
}

} // namespace
} // namespace thornmere::test
