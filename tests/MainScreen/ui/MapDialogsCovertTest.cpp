// The covert units over the real map: the special-units button opens the dialog with the markers placed from
// the monuments, a scout is sent to the statue, and the ends of turn bring it to its report on the map and in
// the message log. The map's status icon reopens the dialog on the scout's page; the debug button opens the
// developer windows, which the end of turn refreshes.

#include "map/MapDialogsCovert.h"

#include "CovertDialogsFixture.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "PictureControls.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "rivals/GuardFrm.h"
#include "rivals/RivalToolsFrm.h"
#include "support/NoRivalLords.h"
#include "turn/TurnHost.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace thornmere::test {
namespace {

using test::NoRivalLords;

// The map's dialogs: this family's go to the real windows, every other one is only recorded.
class CovertFamilyDialogs final : public MapDialogs {
  public:
    MapDialogWindows Windows;
    std::vector<std::string> Shown;
    void ShowMessage(TableText text, EventButton) override {
        Shown.push_back("MsgFrm " + std::to_string(text.Entry));
    }
    void ShowMessages() override { Shown.emplace_back("MessagesFrm"); }
    void ShowObjectives() override { Shown.emplace_back("TipsFrm"); }
    void ShowDialog(DialogType dialog) override {
        const std::string_view window = DialogName(dialog);
        Shown.emplace_back(window);
        if (window.starts_with("GuardFrm") || dialog == DialogType::RivalTools) Windows.ShowDialog(dialog);
    }
    void RefreshDeveloperWindows() override { Windows.RefreshDeveloperWindows(); }
    [[nodiscard]] std::string CheatBoxText() override { return {}; }
    void CloseCheatBox() override {}
};

class MapDialogsCovertTest : public CovertDialogsTest {
  protected:
    void SetUp() override {
        CovertDialogsTest::SetUp();
        state_.SaveExtension = ".s13";
        state_.ScrollSpeed = 1.0F;
        state_.DisplaySettings.Resolution = 2;
        state_.DisplaySettings.FadesOff = Bool16::True();
        state_.TurnNumber = 1;
        state_.Season = 1;
        state_.ResearchTurns = 200;
        state_.ConstructionTurns = 200;
        state_.Happiness = 60;
        state_.People = 1000;
        timers_ = std::make_unique<TimerFrm>(state_);
        map_ = std::make_unique<Camp1Frm>(state_, scenario_, tutorial_, dialogs_, *timers_, nullptr);
        map_->Form_Load();
        map_->Views().PlaceDesign(data_);
        for (const char* part : {"MapSurface", "MenuTop", "MenuBottom"}) map_->Controls().Find(part)->show();
        dialogs_.Windows.Attach(state_, scenario_, tutorial_, *timers_, nullptr, *map_);
    }
    void TearDown() override {
        map_.reset();
        timers_.reset();
        CovertDialogsTest::TearDown();
    }
    void EndTurn() {
        map_->EndTurnBtn_Click();
        // The end-turn button's animation gives the map back.
        for (int i = 0; i < 4; ++i) timers_->EndTurnTimer_Timer();
    }
    [[nodiscard]] bool MapShows(const char* name) const {
        const QWidget* control = map_->Views().Control(name);
        return control != nullptr && !control->isHidden();
    }
    static GuardFrm* OpenGuardFrm() { return qobject_cast<GuardFrm*>(QApplication::activeModalWidget()); }

    const StageData data_ = Stage13Data();
    NoRivalLords rivals_;
    Stage13Scenario scenario_{data_, rivals_};
    StageTutorialHooks tutorial_;
    CovertFamilyDialogs dialogs_;
    std::unique_ptr<TimerFrm> timers_;
    std::unique_ptr<Camp1Frm> map_;
};

TEST_F(MapDialogsCovertTest, ScoutSentFromTheDialogReportsOnTheMap) {
    state_.Gold = 5000;
    state_.MonumentOwner[0] = 1; // the dolmen is the player's already: its marker is hidden
    const MapRect statue = map_->Views().ObjectRect(Map(MapControl::StatueImg1));
    ASSERT_GT(statue.left, 0);
    bool opened = false;
    InModal([&] {
        GuardFrm* dialog = OpenGuardFrm();
        ASSERT_NE(dialog, nullptr);
        opened = true;
        EXPECT_EQ(dialog->Page(), CovertPage::None);
        Click(*dialog, "ScoutBtn");
        EXPECT_FALSE(Visible(*dialog, "Image2"));
        EXPECT_TRUE(Visible(*dialog, "Image3"));
        QWidget& marker = *Control(*dialog, "Image4");
        EXPECT_EQ(marker.pos(), QPoint(statue.left / 11, statue.top / 11));
        QTest::mousePress(&marker, Qt::LeftButton);
        QTest::mouseRelease(&marker, Qt::LeftButton);
        if (const char* folder = std::getenv("THORNMERE_SCREENSHOTS"))
            dialog->grab().save(QString(folder) + "/GuardFrm-scout.png");
        Click(*dialog, "OkAniBtn");
    });
    map_->ClickButton(MapButton::SpecialBtn);
    ASSERT_TRUE(opened);
    EXPECT_EQ(state_.ScoutTarget, 3);
    EXPECT_EQ(state_.ScoutState, 4);
    EXPECT_EQ(state_.Gold, 2400);
    EXPECT_TRUE(MapShows("ScoutStatusImg"));

    // The status icon opens the dialog on the scout's page: the scout is away, Cancel is offered.
    InModal([&] {
        GuardFrm* dialog = OpenGuardFrm();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Page(), CovertPage::Scout);
        EXPECT_TRUE(Visible(*dialog, "CancelAniBtn"));
        Click(*dialog, "Noanibtn");
    });
    QTest::mouseClick(map_->Views().Control("ScoutStatusImg"), Qt::LeftButton);
    EXPECT_EQ(state_.ScoutState, 4);

    // Four ends of turn count down, the fifth reports.
    int turns = 0;
    while (state_.ScoutState != 200 && turns < 8) {
        EndTurn();
        ++turns;
        if (state_.ScoutState != 200) {
            EXPECT_TRUE(MapShows("ScoutStatusImg"));
        }
    }
    EXPECT_EQ(turns, 5);
    EXPECT_FALSE(MapShows("ScoutStatusImg"));
    const auto& log = state_.MessageLog;
    const auto report = std::find_if(log.MsgLbl2.begin(), log.MsgLbl2.begin() + log.MessageCount2,
                                     [](TableText text) { return text.Entry == 85 || text.Entry == 86; });
    ASSERT_NE(report, log.MsgLbl2.begin() + log.MessageCount2);
    // A success gives the statue to the player, with his flag over it on the map.
    EXPECT_EQ(state_.MonumentOwner[7] == 1, report->Entry == 85);
    if (const char* folder = std::getenv("THORNMERE_SCREENSHOTS")) {
        map_->Views().ScrollMapTo(MapPoint{static_cast<int16_t>(-std::max(0, statue.left - 400)),
                                           static_cast<int16_t>(-std::max(0, statue.top - 300))});
        map_->grab().save(QString(folder) + "/Map-after-scout.png");
        InModal([folder] {
            if (QWidget* viewer = QApplication::activeModalWidget()) {
                viewer->grab().save(QString(folder) + "/Messages-after-scout.png");
                viewer->close();
            }
        });
        dialogs_.Windows.ShowMessages();
    }
}

// The special-units button opens the dialog on no page, whatever units are away: OK does nothing, Cancel is
// not offered, No closes it with nothing changed.
TEST_F(MapDialogsCovertTest, TheSpecialUnitsButtonOpensNoPage) {
    state_.Gold = 9000;
    state_.ScoutState = 2;
    state_.ScoutTarget = 1;
    state_.AssassinState = 4;
    state_.AssassinTarget = 1;
    state_.GuardTraining = 1;
    const GameState before = state_;
    bool opened = false;
    InModal([&] {
        GuardFrm* dialog = OpenGuardFrm();
        ASSERT_NE(dialog, nullptr);
        opened = true;
        EXPECT_EQ(dialog->Page(), CovertPage::None);
        EXPECT_FALSE(Visible(*dialog, "CancelAniBtn"));
        EXPECT_FALSE(Visible(*dialog, "Label6"));
        EXPECT_FALSE(Visible(*dialog, "MiniMap"));
        Click(*dialog, "OkAniBtn");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(Visible(*dialog, "CancelAniBtn"));
        Click(*dialog, "Noanibtn");
    });
    map_->ClickButton(MapButton::SpecialBtn);
    ASSERT_TRUE(opened);
    EXPECT_EQ(state_.Gold, before.Gold);
    EXPECT_EQ(state_.ScoutState, before.ScoutState);
    EXPECT_EQ(state_.AssassinState, before.AssassinState);
    EXPECT_EQ(state_.GuardTraining, before.GuardTraining);
}

// A monument that the stage's map keeps out of play gives its icon no place: the icon is not offered, rather
// than standing in the mini map's corner; the others stand over their monuments.
TEST_F(MapDialogsCovertTest, AMonumentOutOfPlayOffersNoIcon) {
    StageData withoutCross = data_;
    std::vector<MapPlacement> layout;
    std::copy_if(data_.Layout.begin(), data_.Layout.end(), std::back_inserter(layout),
                 [](const MapPlacement& row) { return row.object != Map(MapControl::CrossImg1); });
    withoutCross.Layout = layout;
    map_->Views().PlaceDesign(withoutCross);
    const MapRect dolmen = map_->Views().ObjectRect(Map(MapControl::DolmenImg1));
    bool opened = false;
    InModal([&] {
        GuardFrm* dialog = OpenGuardFrm();
        ASSERT_NE(dialog, nullptr);
        opened = true;
        Click(*dialog, "ScoutBtn");
        EXPECT_FALSE(Visible(*dialog, "Image3"));
        EXPECT_TRUE(Visible(*dialog, "Image2"));
        EXPECT_TRUE(Visible(*dialog, "Image4"));
        EXPECT_EQ(Control(*dialog, "Image2")->pos(), QPoint(dolmen.left / 11, dolmen.top / 11));
        Click(*dialog, "Noanibtn");
    });
    map_->ClickButton(MapButton::SpecialBtn);
    EXPECT_TRUE(opened);
}

TEST_F(MapDialogsCovertTest, DebugButtonOpensTheDeveloperWindowsThatTheTurnRefreshes) {
    state_.Rival1.RivalGold = 700;
    map_->Controls().Find("Command1")->show(); // the debug mode's button
    QTest::mouseClick(map_->Controls().Find("Command1"), Qt::LeftButton);
    auto* tools1 = map_->findChild<Tools1*>();
    auto* tools2 = map_->findChild<Tools2*>();
    ASSERT_TRUE(tools1 && tools2);
    EXPECT_TRUE(tools1->isVisible());
    EXPECT_FALSE(tools1->isModal());
    EXPECT_EQ(tools1->findChild<VarnTextBox*>("Text1")->Text(), "700");
    state_.Rival1.RivalGold = 900;
    EndTurn();
    EXPECT_EQ(tools1->findChild<VarnTextBox*>("Text1")->Text(), "900");
    EXPECT_NE(tools2->findChild<QLabel*>("Label17")->text(), "00000");
    // A second click shows the same two windows.
    QTest::mouseClick(map_->Controls().Find("Command1"), Qt::LeftButton);
    EXPECT_EQ(map_->findChildren<Tools1*>().size(), 1);
}

} // namespace
} // namespace thornmere::test
