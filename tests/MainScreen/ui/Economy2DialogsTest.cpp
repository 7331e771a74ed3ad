/*
 * Drives the trading post, tax, science, church and season dialogs through their controls and
 * checks the captions, the game state and the host's trace. The fixture builds a fresh realm and a
 * temporary folder of numbered text tables, so a caption such as "3/30" tells which text a dialog
 * chose. Modal dialogs are tested by queueing a step first and then calling ShowModal: the step
 * runs inside the modal loop and has to close the dialog. Sounds, clicks and tutorial calls land
 * in one trace, so their order can be compared as well.
 */
#include "economy/GarryFrm.h"

#include "NumberedTables.h"
#include "economy/ReligionFrm.h"
#include "economy/ScienceFrm.h"
#include "economy/TaxFrm.h"
#include "economy/WeatherFrm.h"

#include "AniPushButton.h"
#include "GameTimer.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "economy/RealmDialogHost.h"
#include "platform/system/QtTestApp.h"
#include "support/FakeDialogServices.h"
#include "support/RecordingRealmHost.h"
#include "support/RecordingTutorial.h"

#include <QPainter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace thornmere {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// The picture strip of the season, church and science pictures: each 344 x 227 picture in a colour of its own
// place, so a test can tell which one a dialog drew.
QRgb PictureColour(int x, int y) {
    // The colour depends only on the place, e.g. (85, 227) gives red 21, green 56. For the six
    // places in use the quotients stay below 256, so no two of them share a colour.
    return qRgb(x / 4 % 256, y / 4 % 256, 200);
}

// The realm dialogs' host with the season, church and science strip, and a tutorial that records into its
// trace.
class FakeRealmHost final : public test::RecordingRealmHost {
  public:
    // Trace belongs to the base class and so exists before this member takes it. Sharing it puts
    // tutorial calls and clicks in one sequence. The start step -1 matches none of the steps the
    // tests set.
    test::RecordingTutorial Tutorial_{-1, Trace};

    FakeRealmHost() {
        Tutor = &Tutorial_;
        HostPictures = [](std::string_view name) {
            // Any other name gets a null image.
            if (name != "Picture5") return QImage();
            // Only the six places are painted. The rest of the strip keeps whatever the memory
            // held, so a test must not sample there.
            QImage strip(1805, 1135, QImage::Format_RGB32);
            QPainter painter(&strip);
            // Two columns, the second at 85 + 344 = 429, and three rows 227 apart.
            for (const int x : {85, 429})
                for (const int y : {0, 227, 454})
                    painter.fillRect(x, y, 344, 227, QColor(PictureColour(x, y)));
            return strip;
        };
    }
};

// The two timers are shared by reference with the trading post, which lets a test tick them or
// change their interval from outside.
class Economy2DialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process number keep runs that happen at the same time out of
        // each other's folders.
        root_ = fs::temp_directory_path() /
                (std::string("thornmere-economy2-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The tables must be on disk before LoadStageTables reads them a few lines below.
        WriteNumberedTables(root_);
        state_.AppPath = GameFolder(root_);
        state_.TextTables.LoadStageTables(state_.AppPath);
        state_.SoundAvailable = Bool16::True();
        state_.Gold = 5000;
        state_.Crops = 3000;
        state_.Cattle = 300;
        state_.Wood = 400;
        state_.Stone = 400;
        state_.Ore = 400;
        state_.Happiness = 50;
        state_.Nobility = 20;
        state_.Religion = 30;
        state_.Morale = 60;
        state_.People = 1000;
        state_.TaxRate = 10;
        state_.ScienceLevel = 1;
        // 200 stands for no research under way: starting one sets the counter to 0 and cancelling
        // brings back 200.
        state_.ResearchTurns = 200;
        state_.Season = 1;
    }
    void TearDown() override { fs::remove_all(root_); }

    // Reports a missing control and still returns the null pointer. Click and Visible test for it,
    // so a wrong name fails the test without a crash.
    static QWidget* Control(QWidget& window, const char* name) {
        auto* control = window.findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static void Click(QWidget& window, const char* name) {
        if (QWidget* control = Control(window, name)) QTest::mouseClick(control, Qt::LeftButton);
    }
    static QString Caption(QWidget& window, const char* name) {
        auto* label = window.findChild<VarnLabel*>(name);
        return label ? label->Caption() : QString("<none>");
    }
    // False for a missing control too, but Control has already failed the test by then, so an
    // EXPECT_FALSE cannot pass on a misspelt name unnoticed.
    static bool Visible(QWidget& window, const char* name) {
        QWidget* control = Control(window, name);
        return control && !control->isHidden();
    }
    // Runs a step inside the modal loop of the caller's next ShowModal.
    static void InModal(const std::function<void()>& step) { QTimer::singleShot(0, step); }

    fs::path root_;
    GameState state_;
    FakeRealmHost host_;
    // With interval 0 the timers never tick by themselves, so a test that emits Tick decides the
    // exact number of steps.
    GameTimer up_{0, false};
    GameTimer down_{0, false};
};

// ---- The trading post

TEST_F(Economy2DialogsTest, TradingPostFromTheMapOffersTheModesAndOkAtOnceChangesNothing) {
    // A copy of the saved part of the state. Comparing it afterwards covers all of its fields at
    // once.
    const SavedState before = state_;
    GarryFrm dialog(state_, host_, up_, down_);
    // Queued before ShowModal, which does not return until the OK click in this step closes the
    // dialog.
    InModal([&] {
        EXPECT_TRUE(Visible(dialog, "Label6"));
        EXPECT_EQ(Caption(dialog, "FrmTitleLbl"), "3/30");
        EXPECT_EQ(Caption(dialog, "VARN_Label3"), "3/34");
        for (const char* hidden : {"CropsLbl", "CropsUpAniBtn", "GoldLbl", "TradeTaxLbl"})
            EXPECT_FALSE(Visible(dialog, hidden)) << hidden;
        Click(dialog, "OkAniBtn");
    });
    dialog.ShowModal();
    EXPECT_TRUE(static_cast<const SavedState&>(state_) == before);
    EXPECT_EQ(state_.TradeMode, 0);
}

TEST_F(Economy2DialogsTest, BuyingCropsAndMeatWithoutTheMarketPaysCostAndTax) {
    GarryFrm dialog(state_, host_, up_, down_);
    dialog.show();
    Click(dialog, "Label3"); // buy
    EXPECT_EQ(state_.TradeMode, 1);
    EXPECT_FALSE(Visible(dialog, "Label6"));
    EXPECT_FALSE(Visible(dialog, "VARN_Label1"));
    for (const char* shown : {"CropsLbl", "MeatDownAniBtn", "GoldLbl", "Label1", "TradeTaxLbl"})
        EXPECT_TRUE(Visible(dialog, shown)) << shown;
    // Wood, stone and ore stay hidden because no market is built here. The king's demand test sets
    // that flag and sees them.
    for (const char* hidden : {"WoodLbl", "StoneUpAniBtn", "OreDownAniBtn"})
        EXPECT_FALSE(Visible(dialog, hidden));
    EXPECT_EQ(Caption(dialog, "TradeTaxLbl"), "0000");

    // Each tick of the held button's timer is one step (the timers' interval is 0 here: only these ticks).
    const auto hold = [&](const char* button, GameTimer& timer, int ticks) {
        // Pressing starts the timer and releasing stops it, so the button must be held while the
        // ticks are sent.
        QTest::mousePress(Control(dialog, button), Qt::LeftButton);
        EXPECT_TRUE(timer.Enabled());
        for (int i = 0; i < ticks; ++i) emit timer.Tick();
        QTest::mouseRelease(Control(dialog, button), Qt::LeftButton);
        EXPECT_FALSE(timer.Enabled());
    };
    // A step is 10 units: three give 30 crops. Meat goes three up and one down, which leaves 20.
    hold("CropsUpAniBtn", up_, 3);
    EXPECT_EQ(state_.TradeGood, 1);
    hold("MeatUpAniBtn", up_, 3);
    hold("MeatDownAniBtn", down_, 1);
    // The good follows the counter used last, whichever way it was stepped.
    EXPECT_EQ(state_.TradeGood, 2);
    EXPECT_EQ(Caption(dialog, "CropsLbl"), "30");
    EXPECT_EQ(Caption(dialog, "MeatLbl"), "20");
    EXPECT_EQ(Caption(dialog, "GoldLbl"), "-110");
    // The tax comes on top of the price: 110 + 13 = 123, the sum OK takes from the gold.
    EXPECT_EQ(Caption(dialog, "TradeTaxLbl"), "13");
    EXPECT_EQ(state_.Gold, 5000); // nothing paid before OK

    Click(dialog, "OkAniBtn");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(state_.Gold, 5000 - 123);
    EXPECT_EQ(state_.Crops, 3030);
    EXPECT_EQ(state_.Cattle, 320);
    // OK clears the mode and the good, so the next opening starts again with the choice of modes.
    EXPECT_EQ(state_.TradeMode, 0);
    EXPECT_EQ(state_.TradeGood, 0);
}

// The counters' repeat timers run on a stepped clock: the steps come exactly at the intervals.
TEST_F(Economy2DialogsTest, ACounterStepsOneIntervalAfterThePressAndStopsOnRelease) {
    // While this object lives, time passes only through Advance, so the test does not depend on
    // the machine's speed.
    SteppedTimerClock clock;
    up_.SetInterval(150);
    GarryFrm dialog(state_, host_, up_, down_);
    dialog.show();
    Click(dialog, "Label4"); // sell
    QWidget* button = Control(dialog, "CropsUpAniBtn");
    QTest::mousePress(button, Qt::LeftButton);
    // One millisecond short of the 150 ms interval. The next Advance(1) completes it and brings
    // the first step.
    clock.Advance(149);
    EXPECT_EQ(Caption(dialog, "CropsLbl"), "0"); // no step before the first interval is over
    clock.Advance(1);
    const QString once = Caption(dialog, "CropsLbl");
    EXPECT_NE(once, "0");
    clock.Advance(150);
    const QString twice = Caption(dialog, "CropsLbl");
    EXPECT_NE(twice, once); // one step an interval
    QTest::mouseRelease(button, Qt::LeftButton);
    // More than six intervals pass after the release, so a timer left running would show in the
    // caption.
    clock.Advance(1000);
    EXPECT_EQ(Caption(dialog, "CropsLbl"), twice);
    EXPECT_FALSE(up_.Enabled());

    // Released within the interval: nothing.
    QTest::mousePress(button, Qt::LeftButton);
    // This press ends one millisecond early. No step follows, neither at the release nor later.
    clock.Advance(149);
    QTest::mouseRelease(button, Qt::LeftButton);
    clock.Advance(1000);
    EXPECT_EQ(Caption(dialog, "CropsLbl"), twice);
}

TEST_F(Economy2DialogsTest, ACounterStopsWhenTheDialogLosesTheActivationAndIntervalZeroNeverTicks) {
    SteppedTimerClock clock;
    up_.SetInterval(100);
    GarryFrm dialog(state_, host_, up_, down_);
    dialog.show();
    Click(dialog, "Label3");
    QTest::mousePress(Control(dialog, "CropsUpAniBtn"), Qt::LeftButton);
    clock.Advance(100);
    // The counter has to have moved, or the later check that it stands still would prove nothing.
    ASSERT_NE(Caption(dialog, "CropsLbl"), "0");
    // Another window comes up while the button is held; its release never reaches the button.
    GameWindow other;
    other.show();
    // Delivers the change of activation, which is the only thing that can stop the timer here, as
    // no release is sent.
    QCoreApplication::processEvents();
    EXPECT_FALSE(up_.Enabled());
    const QString held = Caption(dialog, "CropsLbl");
    clock.Advance(1000);
    EXPECT_EQ(Caption(dialog, "CropsLbl"), held);
    other.hide();

    // The enabled flag and the ticking are separate: with interval 0 the press still switches the
    // timer on, yet ten seconds bring no step.
    up_.SetInterval(0);
    QTest::mousePress(Control(dialog, "CropsUpAniBtn"), Qt::LeftButton);
    EXPECT_TRUE(up_.Enabled());
    clock.Advance(10000);
    EXPECT_EQ(Caption(dialog, "CropsLbl"), held);
    QTest::mouseRelease(Control(dialog, "CropsUpAniBtn"), Qt::LeftButton);
}

TEST_F(Economy2DialogsTest, TheKingsDemandOpensOnTheGoodsAndRefusingItCosts) {
    // The mode is set before the dialog is built, so it skips the choice and opens on the goods.
    // The market flag adds wood, stone and ore.
    state_.TradeMode = 3;
    state_.BuiltFlags[3] = Bool16::True();
    GarryFrm dialog(state_, host_, up_, down_);
    InModal([&] {
        EXPECT_FALSE(Visible(dialog, "Label6"));
        for (const char* shown : {"CropsLbl", "WoodLbl", "StoneUpAniBtn", "OreDownAniBtn"})
            EXPECT_TRUE(Visible(dialog, shown)) << shown;
        for (const char* hidden : {"GoldLbl", "Label1", "TradeTaxLbl"}) EXPECT_FALSE(Visible(dialog, hidden));
        Click(dialog, "Noanibtn");
    });
    dialog.ShowModal();
    // Refusing takes 12 happiness, 23 nobility, 4 religion and 15 morale. Nobility goes from 20 to
    // -3, so it is not held at zero.
    EXPECT_EQ(state_.Happiness, 38);
    EXPECT_EQ(state_.Nobility, -3);
    EXPECT_EQ(state_.Religion, 26);
    EXPECT_EQ(state_.Morale, 45);
    EXPECT_EQ(state_.TradeMode, 0);
}

TEST_F(Economy2DialogsTest, SendingToTheKingTakesTheGoodsAndRewards) {
    GarryFrm dialog(state_, host_, up_, down_);
    dialog.show();
    Click(dialog, "Label5");
    QTest::mousePress(Control(dialog, "CropsUpAniBtn"), Qt::LeftButton);
    // A hundred steps of 10 make 1000 crops, and 3000 - 1000 = 2000 remain. No gold changes hands:
    // the reward is 10 happiness, 2 morale, 5 nobility and 4 religion.
    for (int i = 0; i < 100; ++i) emit up_.Tick();
    QTest::mouseRelease(Control(dialog, "CropsUpAniBtn"), Qt::LeftButton);
    Click(dialog, "OkAniBtn");
    EXPECT_EQ(state_.Crops, 2000);
    EXPECT_EQ(state_.Gold, 5000);
    EXPECT_EQ(state_.Happiness, 60);
    EXPECT_EQ(state_.Morale, 62);
    EXPECT_EQ(state_.Nobility, 25);
    EXPECT_EQ(state_.Religion, 34);
}

// ---- Tax

TEST_F(Economy2DialogsTest, TaxDialogStepsTheRateAndShowsItsYield) {
    TaxFrm dialog(state_, host_);
    InModal([&] {
        EXPECT_EQ(Caption(dialog, "FrmTitleLbl"), "3/83");
        EXPECT_EQ(Caption(dialog, "TaxLbl"), "10 %");
        // The yield grows with the rate at 5 gold a point for these 1000 people: 50 at 10 %, 150
        // at 30 % and 500 at 100 %.
        EXPECT_EQ(Caption(dialog, "GoldLbl"), "+50");
        EXPECT_EQ(Caption(dialog, "HappinessLbl"), "- 2");
        // A click is ten points, and the state changes at once instead of at OK.
        Click(dialog, "TaxUp");
        Click(dialog, "TaxUp");
        EXPECT_EQ(state_.TaxRate, 30);
        EXPECT_EQ(Caption(dialog, "GoldLbl"), "+150");
        EXPECT_EQ(Caption(dialog, "HappinessLbl"), "- 7");
        Click(dialog, "OkAniBtn");
    });
    dialog.ShowModal();
    EXPECT_EQ(state_.TaxRate, 30);
    // No tutorial in a stage program: OK only closed.
    EXPECT_EQ(std::ranges::count(host_.Trace, "next at -1"), 0);

    // Shown again, the kept dialog shows the rate last chosen; at 100 the up button does nothing.
    state_.TaxRate = 100;
    // The dialog object is the same one as before, so the captions must be read from the state at
    // each showing.
    InModal([&] {
        EXPECT_EQ(Caption(dialog, "TaxLbl"), "100 %");
        Click(dialog, "TaxUp");
        EXPECT_EQ(state_.TaxRate, 100);
        EXPECT_EQ(Caption(dialog, "GoldLbl"), "+500");
        Click(dialog, "OkAniBtn");
    });
    dialog.ShowModal();
}

TEST_F(Economy2DialogsTest, TaxOkAtTheTutorialsStepWithRateThirtyMovesTheTutorialOn) {
    struct Row {
        int16_t Step;
        uint8_t Rate;
        bool Advances;
    };
    // Step and rate both have to match. The second row breaks only the rate, the third only the
    // step.
    for (const Row row : {Row{35, 30, true}, Row{35, 20, false}, Row{34, 30, false}}) {
        // The host is shared by all rows, so the trace must be emptied or entries of the row
        // before would be compared as well.
        host_.Trace.clear();
        host_.Tutorial_.Step = row.Step;
        state_.TaxRate = row.Rate;
        TaxFrm dialog(state_, host_);
        dialog.show();
        Click(dialog, "OkAniBtn");
        EXPECT_FALSE(dialog.isVisible());
        const Strings expected =
            row.Advances ? Strings{"click", "next at 35", "show next"} : Strings{"click"};
        EXPECT_EQ(host_.Trace, expected) << row.Step << " " << int{row.Rate};
    }
}

// ---- Science

TEST_F(Economy2DialogsTest, ScienceStartsAResearchAndCancelsItWithARefund) {
    // Exactly the price of the research, so both stocks must end at 0.
    state_.Gold = 300;
    state_.Ore = 70;
    ScienceFrm dialog(state_, host_);
    InModal([&] {
        EXPECT_EQ(Caption(dialog, "ScienceLevelLbl"), "1");
        EXPECT_EQ(Caption(dialog, "GoldLbl"), "300");
        EXPECT_EQ(Caption(dialog, "OreLbl"), "70");
        EXPECT_EQ(Caption(dialog, "PeopleLbl"), "+75");
        EXPECT_EQ(Caption(dialog, "CropsLbl"), "+250");
        EXPECT_EQ(Caption(dialog, "MeatLbl"), "+13");
        EXPECT_EQ(Caption(dialog, "Helper"), "4/16");
        EXPECT_FALSE(Visible(dialog, "CancelAniBtn"));
        Click(dialog, "OkAniBtn");
    });
    dialog.ShowModal();
    EXPECT_EQ(state_.ResearchTurns, 0);
    EXPECT_EQ(state_.Gold, 0);
    EXPECT_EQ(state_.Ore, 0);

    // Shown again while the research runs: the cancel button, which refunds and keeps the dialog open.
    InModal([&] {
        EXPECT_EQ(Caption(dialog, "Helper"), "4/29");
        EXPECT_TRUE(Visible(dialog, "CancelAniBtn"));
        EXPECT_TRUE(Visible(dialog, "Label3"));
        EXPECT_FALSE(Visible(dialog, "OkAniBtn"));
        // The refund is complete, and the dialog goes back to offering the research without being
        // closed.
        Click(dialog, "CancelAniBtn");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(state_.ResearchTurns, 200);
        EXPECT_EQ(state_.Gold, 300);
        EXPECT_EQ(state_.Ore, 70);
        EXPECT_EQ(Caption(dialog, "Helper"), "4/16");
        EXPECT_TRUE(Visible(dialog, "OkAniBtn"));
        // One gold short now: hint 17, nothing taken, still open.
        state_.Gold = 299;
        // A refused OK changes only the hint. The "Noanibtn" click then ends the modal loop.
        Click(dialog, "OkAniBtn");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Caption(dialog, "Helper"), "4/17");
        EXPECT_EQ(state_.ResearchTurns, 200);
        Click(dialog, "Noanibtn");
    });
    dialog.ShowModal();
    // No further charge or refund happens on leaving. The three clicks counted below are the OK
    // that started the research, the refused OK and the "Noanibtn".
    EXPECT_EQ(state_.Gold, 299);
    // The cancel button makes no click.
    EXPECT_EQ(std::count(host_.Trace.begin(), host_.Trace.end(), "click"), 3);
}

// ---- Church

TEST_F(Economy2DialogsTest, AChurchTaxDemandIsLeftOnlyByAnAnswer) {
    // The gold is one short of the tax, so paying fails and refusing is the only answer left.
    state_.ChurchTax = 1500;
    state_.Gold = 1499;
    ReligionFrm dialog(state_, host_);
    // Has to come before ShowModal. Without it the dialog opens with nothing asked, as the next
    // test shows.
    dialog.PrepareDemand(ChurchDemand::Tax);
    InModal([&] {
        EXPECT_EQ(Caption(dialog, "GoldLbl"), "1500");
        EXPECT_EQ(Caption(dialog, "Helper"), "1/95");
        EXPECT_TRUE(Visible(dialog, "TaxOkAniBtn"));
        EXPECT_FALSE(Visible(dialog, "StakeOkAniBtn"));
        EXPECT_FALSE(Control(dialog, "OkAniBtn")->isEnabled());
        // Neither Escape nor close() may end the dialog while a demand waits, and the plain OK is
        // disabled. Only the demand's own buttons count.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.close());
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "TaxOkAniBtn"); // too little gold
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Caption(dialog, "Helper"), "4/17");
        EXPECT_EQ(state_.Gold, 1499);
        Click(dialog, "TaxNoAniBtn");
    });
    dialog.ShowModal();
    // Refusing costs 10 happiness and a tenth of the crops, 300 of 3000.
    EXPECT_EQ(state_.Happiness, 40);
    EXPECT_EQ(state_.Crops, 2700);
    EXPECT_EQ(state_.MessageLog.MsgLbl[0], CampaignText(63));
    // Two clicks: the failed payment and the refusal. The hint, the message sound and the religion
    // label follow in that order. The failed payment leaves nothing but its click.
    EXPECT_EQ(host_.Trace, (Strings{"click", "click", "hint 99", "sound 1 message.wav", "FromRelLbl - 10"}));
}

TEST_F(Economy2DialogsTest, TheStakeDemandAndTheUnpreparedChurch) {
    // ShowDemand creates its dialog itself, so the test has no object to hold. The queued step
    // looks for it by name among the visible windows.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != "ReligionFrm" || !top->isVisible()) continue;
            EXPECT_EQ(Caption(*top, "HappinessLbl"), "- 22");
            EXPECT_EQ(Caption(*top, "Helper"), "1/96");
            Click(*top, "StakeOkAniBtn");
        }
    });
    ReligionFrm::ShowDemand(state_, host_, ChurchDemand::Stake);
    // The 22 shown in the caption is exactly what is taken: 50 - 22 = 28. Religion gains 2 in
    // return.
    EXPECT_EQ(state_.Happiness, 28);
    EXPECT_EQ(state_.Religion, 32);
    EXPECT_EQ(host_.Trace.back(), "FromRelLbl - 22");

    // The L key: nothing asked, both amounts "0", OK only closes.
    const SavedState before = state_;
    // No PrepareDemand call here, so no answer is owed and the plain OK works.
    ReligionFrm dialog(state_, host_);
    InModal([&] {
        EXPECT_EQ(Caption(dialog, "GoldLbl"), "0");
        EXPECT_EQ(Caption(dialog, "HappinessLbl"), "0");
        EXPECT_EQ(Caption(dialog, "Helper"), "...");
        for (const char* hidden : {"TaxOkAniBtn", "TaxNoAniBtn", "StakeOkAniBtn", "StakeNoAniBtn"})
            EXPECT_FALSE(Visible(dialog, hidden));
        Click(dialog, "OkAniBtn");
    });
    dialog.ShowModal();
    EXPECT_TRUE(static_cast<const SavedState&>(state_) == before);
}

// ---- Season report

TEST_F(Economy2DialogsTest, TheSeasonReportPlaysItsClipAndSoundsAndClosesOnOk) {
    // The other season test leaves this option alone and sees no clip.
    state_.GameOptions.AnimatedClips = Bool16::True();
    WeatherFrm dialog(state_, host_);
    InModal([&] {
        QWidget* anim = Control(dialog, "WeatherAnim");
        EXPECT_TRUE(anim->isVisible());
        EXPECT_TRUE(anim->property("FileName").toString().endsWith("anim/fall.vx"));
        EXPECT_EQ(Caption(dialog, "HappinessLbl"), "- 2");
        EXPECT_EQ(Caption(dialog, "WeatherLbl"), "4/33");
        EXPECT_EQ(Caption(dialog, "WeatherLbl2"), "4/34");
        EXPECT_EQ(Caption(dialog, "Helper"), "1/125");
        // One pixel identifies the picture: its colour belongs to strip place (85, 0). The mask
        // drops the alpha byte, which is of no interest here.
        EXPECT_EQ(dialog.Surface().Image().pixel(85, 70) & 0xFFFFFF, PictureColour(85, 0) & 0xFFFFFF);
        Click(dialog, "OkAniBtn");
        // Checked inside the modal step, right after the click: the clip is hidden as part of OK.
        EXPECT_FALSE(anim->isVisible());
    });
    dialog.ShowModal();
    // Autumn starts two sounds, but OK stops only number 3, the rain.
    EXPECT_EQ(host_.Trace, (Strings{"sound 3 rain01.wav", "sound 2 thunder02.wav", "click", "stop 3"}));
}

TEST_F(Economy2DialogsTest, EachSeasonShowsItsFigureAndPictureAndClipsOffLoadNoClip) {
    struct Row {
        uint8_t Season;
        const char* Figure;
        int PictureRow;
        const char* Sound;
    };
    // PictureRow is the y position in the strip, and the same number goes into PictureColour
    // below.
    const Row rows[] = {
        {2, "- 4", 227, "sound 2 cave01.wav"},
        {3, "+2", 454, "sound 2 dolmen01.wav"},
        {4, "+4", 454, "sound 2 dolmen01.wav"}, // summer shows spring's picture
    };
    for (const Row& row : rows) {
        host_.Trace.clear();
        state_.Season = row.Season;
        WeatherFrm dialog(state_, host_);
        dialog.show();
        QCoreApplication::processEvents();
        QWidget* anim = Control(dialog, "WeatherAnim");
        EXPECT_FALSE(anim->isVisible());
        // The property was never set, so the clip was not even loaded, which is more than being
        // hidden.
        EXPECT_FALSE(anim->property("FileName").isValid());
        EXPECT_EQ(Caption(dialog, "HappinessLbl"), row.Figure);
        EXPECT_EQ(dialog.Surface().Image().pixel(85, 70) & 0xFFFFFF,
                  PictureColour(85, row.PictureRow) & 0xFFFFFF);
        // Compared before OK is clicked, so the list holds only what opening the report did: one
        // sound and no rain.
        EXPECT_EQ(host_.Trace, (Strings{row.Sound}));
        Click(dialog, "OkAniBtn");
        EXPECT_FALSE(dialog.isVisible());
    }
}

// Not a test but pictures for a person to look at (the stage_screenshots target runs it): saves what the
// dialogs show, when THORNMERE_SNAPSHOTS names a folder.
TEST_F(Economy2DialogsTest, DISABLED_Snapshots) {
    const char* folder = std::getenv("THORNMERE_SNAPSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "THORNMERE_SNAPSHOTS names no folder";
    // The events must run before the grab, so that the dialog has handled its showing when the
    // picture is taken.
    const auto snap = [folder](QWidget& window, const char* name) {
        window.show();
        QCoreApplication::processEvents();
        window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
    };
    // With the market built the picture shows all five goods.
    state_.BuiltFlags[3] = Bool16::True();
    GarryFrm garry(state_, host_, up_, down_);
    garry.show();
    // A mode must be chosen first, because the counters are hidden until then.
    Click(garry, "Label3");
    snap(garry, "GarryFrm");
    TaxFrm tax(state_, host_);
    snap(tax, "TaxFrm");
    ScienceFrm science(state_, host_);
    snap(science, "ScienceFrm");
    ReligionFrm church(state_, host_);
    // Prepared before the showing, so that the picture has the tax demand and its buttons.
    church.PrepareDemand(ChurchDemand::Tax);
    snap(church, "ReligionFrm");
    WeatherFrm weather(state_, host_);
    snap(weather, "WeatherFrm");
}

} // namespace
} // namespace thornmere
