// The diplomacy dialog and the realm overview opened from the map on Qt's offscreen platform: the player
// acts, confirms, and the game state shows it; the event dialog opened by a gift or a war answers as the
// player does. THORNMERE_SNAPSHOTS names a folder for pictures of both windows.
#include "realm/DiploFrm.h"
#include "realm/RealmFrm.h"

#include "AniPushButton.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "NumberedTables.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "platform/system/QtTestApp.h"
#include "stages/StageDiplomacy.h"
#include "support/NoRivalLords.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <unistd.h>

namespace thornmere {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

using test::NoRivalLords;

// The numbered tables, with the lists' texts given rows: the county list a heading and ten counties, the
// stage's rival list two rivals, the goods list wood, stone and ore.
void WriteTablesWithLists(const fs::path& root) {
    WriteNumberedTables(root);
    const std::map<std::pair<int, int>, std::string> lists = {
        {{3, 24}, "Counties\r\nC1\r\nC2\r\nC3\r\nC4\r\nC5\r\nC6\r\nC7\r\nC8\r\nC9\r\nC10"},
        {{5, 6}, "Rival one\r\nRival two"},
        {{3, 29}, "Wood\r\nStone\r\nOre"},
    };
    for (int kind : {3, 5}) {
        std::vector<uint8_t> bytes;
        const auto put16 = [&](int value) {
            bytes.push_back(static_cast<uint8_t>(value & 0xFF));
            bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
        };
        const int count = TextTableCapacity(kind);
        put16(count);
        for (int entry = 0; entry < count; ++entry) {
            const auto found = lists.find({kind, entry});
            const std::string text =
                found != lists.end() ? found->second : std::to_string(kind) + "/" + std::to_string(entry);
            put16(static_cast<int>(text.size()));
            for (const char c : text) put16(c);
        }
        std::string name(TextTableFileName(kind));
        name = name.substr(name.rfind('\\') + 1);
        std::ofstream(root / "localizations" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

class RealmDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                (std::string("thornmere-realm-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        WriteTablesWithLists(root_);
        state_.AppPath = GameFolder(root_);
        state_.TextTables.LoadStageTables(state_.AppPath);
        state_.StageNumber = 13;
        state_.SaveExtension = ".s13";
        state_.ScrollSpeed = 1.0F;
        state_.DisplaySettings.Resolution = 2;
        state_.DisplaySettings.FadesOff = Bool16::True();
        state_.Rival1.RivalAlive = Bool16::True();
        state_.Rival2.RivalAlive = Bool16::True();
        timers_ = std::make_unique<TimerFrm>(state_);
        map_ = std::make_unique<Camp1Frm>(state_, scenario_, tutorial_, windows_, *timers_, nullptr);
        map_->Form_Load();
        map_->Views().PlaceDesign(data_);
        windows_.Attach(state_, scenario_, tutorial_, *timers_, nullptr, *map_);
    }
    void TearDown() override {
        // The map's site and army handlers watch the map surface's controls: the surface goes first, while
        // the map is whole, so that no event of its teardown reaches a half-destroyed map.
        delete map_->Controls().Find("MapSurface");
        map_.reset();
        timers_.reset();
        fs::remove_all(root_);
    }

    // Opens a dialog from the map; `step` runs once inside it. Every other modal dialog that opens over it
    // is recorded and answered: the event dialog by the next of `answers` (its visible button when none is
    // left), any other by closing it.
    void OpenFromMap(DialogType dialog, const std::function<void(QWidget&)>& step) {
        const QString window = QString::fromUtf8(DialogName(dialog).data());
        bool ran = false;
        QTimer driver;
        driver.setInterval(10);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (ran || modal == nullptr || modal->objectName() != window) return;
            ran = true;
            step(*modal);
        });
        QTimer answerer;
        answerer.setInterval(10);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal->objectName() == window) return;
            Nested.emplace_back(modal->metaObject()->className());
            if (Nested.back().ends_with("MsgFrm")) {
                std::string button = "OkAniBtn";
                if (!Answers.empty()) {
                    button = Answers.front();
                    Answers.pop_front();
                }
                if (auto* shown = modal->findChild<QWidget*>(QString::fromStdString(button));
                    shown != nullptr && !shown->isHidden()) {
                    Nested.back() += " " + button;
                    QTest::mouseClick(shown, Qt::LeftButton);
                    return;
                }
            }
            modal->close();
        });
        driver.start();
        answerer.start();
        windows_.ShowDialog(dialog);
        EXPECT_TRUE(ran) << DialogName(dialog) << " did not open";
    }

    static QWidget* Control(QWidget& window, const char* name) {
        auto* control = window.findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static void Click(QWidget& window, const char* name) {
        if (QWidget* control = Control(window, name)) QTest::mouseClick(control, Qt::LeftButton);
    }
    static void Select(QWidget& window, const char* list, int row) {
        window.findChild<VarnListBox*>(list)->SetListIndex(row);
    }
    static QString Caption(QWidget& window, const char* name) {
        auto* label = window.findChild<VarnLabel*>(name);
        return label ? label->Caption() : QString("<none>");
    }
    static bool Visible(QWidget& window, const char* name) {
        QWidget* control = Control(window, name);
        return control && !control->isHidden();
    }

    fs::path root_;
    GameState state_;
    NoRivalLords rivals_;
    StageData data_ = Stage13Data(); // a test may change a table before it opens a dialog
    Stage13Scenario scenario_{data_, rivals_};
    StageTutorialHooks tutorial_;
    MapDialogWindows windows_;
    std::unique_ptr<TimerFrm> timers_;
    std::unique_ptr<Camp1Frm> map_;
    Strings Nested;
    std::deque<std::string> Answers;
};

TEST_F(RealmDialogsTest, CountiesTakeAnAmbassadorGiftsAndAnEnvoyAndTheScrollStoresTheAgreement) {
    state_.Gold = 20000;
    state_.Diplomacy = 85;
    state_.Wood = 2350;
    state_.CountyRelation[2] = 2; // county 3: an ambassador and one gift
    Answers = {"Noanibtn"};       // the gift's event shows only No
    OpenFromMap(DialogType::DiploFrm, [&](QWidget& diplo) {
        EXPECT_TRUE(Visible(diplo, "Label4") && Visible(diplo, "Label5")); // stage 13 offers both tabs
        Click(diplo, "Label5");
        EXPECT_TRUE(Visible(diplo, "CountyLst"));
        Select(diplo, "CountyLst", 1);
        EXPECT_EQ(Caption(diplo, "StatusLbl1"), "4/124");
        EXPECT_TRUE(Visible(diplo, "TradeBtn")); // Diplomacy 85: trade offered even at relation 0
        EXPECT_EQ(Control(diplo, "DiploStatusImg")->width(), 60);

        Click(diplo, "AmbasadorBtn");
        EXPECT_TRUE(Visible(diplo, "MainMenuFrm"));
        EXPECT_EQ(Caption(diplo, "GoldLbl"), "3300");
        Click(diplo, "EnvoyAniBtn");
        EXPECT_EQ(state_.CountyRelation[0], 1);
        EXPECT_EQ(state_.Gold, 16700);
        EXPECT_FALSE(Visible(diplo, "MainMenuFrm")); // the refresh closes the panel
        EXPECT_FALSE(Visible(diplo, "AmbasadorBtn"));
        EXPECT_EQ(Caption(diplo, "StatusLbl1"), "4/125");

        Select(diplo, "CountyLst", 3);
        Click(diplo, "EnvoyBtn");
        Click(diplo, "EnvoyAniBtn"); // relation 2: refused
        EXPECT_EQ(Caption(diplo, "Helper"), "4/24");
        EXPECT_EQ(diplo.findChild<VarnLabel*>("Helper")->ForeColor(), 255U);
        Click(diplo, "GiftBtn");
        Click(diplo, "EnvoyAniBtn"); // the gift's event opens and is answered
        EXPECT_EQ(state_.CountyRelation[2], 3);
        EXPECT_EQ(state_.PendingEvent, 0);
        Click(diplo, "OkAniBtn"); // backs out of the panel
        Click(diplo, "EnvoyBtn");
        Click(diplo, "EnvoyAniBtn");
        EXPECT_EQ(state_.CountyRelation[2], 100);
        EXPECT_EQ(state_.Gold, 16700 - 4700 - 5000);
        EXPECT_EQ(state_.Diplomacy, 85 + 1 + 1 + 2);
        EXPECT_EQ(Caption(diplo, "StatusLbl1"), "4/126");

        Click(diplo, "TradeBtn");
        EXPECT_TRUE(Visible(diplo, "ScrollPic"));
        for (int click = 0; click < 11; ++click) Click(diplo, "UpAniBtn");
        EXPECT_EQ(state_.TradeSellPercent, 100);
        EXPECT_EQ(Caption(diplo, "TradeLbl"), "100 %");
        EXPECT_EQ(Caption(diplo, "Label7"), "3/272350");
        EXPECT_EQ(Caption(diplo, "Label9"), "4/142 + 1000");
        Select(diplo, "BuyLst", 2);
        Click(diplo, "UpAniBtn2");
        EXPECT_EQ(state_.TradeGoodBought, 3);
        EXPECT_EQ(state_.TradeBuyPercent, 10);
        EXPECT_EQ(Caption(diplo, "Label10"), "4/142 + 0"); // nothing offered before the first turn
        Click(diplo, "OkAniBtn2");
        EXPECT_FALSE(Visible(diplo, "ScrollPic"));
        Click(diplo, "OkAniBtn");
    });
    EXPECT_EQ(Nested, (Strings{"thornmere::MsgFrm Noanibtn"}));
    EXPECT_EQ(state_.TradeGoodSold, 1);
}

// With animated clips on, choosing a good plays its clip in the scroll's media player over the good's
// picture; a clip that cannot be played (this folder has none) gives the place back to the picture. With
// clips off only the picture shows.
TEST_F(RealmDialogsTest, TheTradeScrollPlaysTheChosenGoodsClips) {
    for (const bool clips : {true, false}) {
        state_.Diplomacy = 85;
        state_.GameOptions.AnimatedClips = Bool16::From(clips);
        OpenFromMap(DialogType::DiploFrm, [&](QWidget& diplo) {
            Click(diplo, "Label5");
            Select(diplo, "CountyLst", 1);
            Click(diplo, "TradeBtn");
            ASSERT_TRUE(Visible(diplo, "ScrollPic"));
            for (const auto& [list, row] : {std::pair{"SellLst", 1}, std::pair{"BuyLst", 2}}) {
                diplo.findChild<VarnListBox*>(list)->SetListIndex(row); // the list's click handler runs
            }
            struct Shown {
                const char* anim;
                const char* picture;
                const char* clip;
            };
            const Shown goods[] = {{"WeaponAnim", "Picture3", "anim/stone.vx"},
                                   {"WeaponAnim2", "Picture4", "anim/ore.vx"}};
            for (const Shown& shown : goods) {
                QWidget* anim = Control(diplo, shown.anim);
                ASSERT_NE(anim, nullptr);
                EXPECT_EQ(anim->parentWidget(), Control(diplo, shown.picture));
                EXPECT_FALSE(diplo.findChild<PictureBox*>(shown.picture)->Picture().isNull());
                EXPECT_EQ(anim->isHidden(), !clips) << shown.anim;
                EXPECT_EQ(anim->property("FileName").toString().endsWith(shown.clip), clips) << shown.anim;
            }
            for (const Shown& shown : goods) {
                QWidget* anim = Control(diplo, shown.anim);
                EXPECT_TRUE(QTest::qWaitFor([anim] { return anim->isHidden(); }, 5000))
                    << shown.anim << ": a clip that cannot be played leaves its player in view";
            }
            Click(diplo, "OkAniBtn2");
            Click(diplo, "OkAniBtn");
        });
        EXPECT_EQ(state_.TradeGoodSold, 2);
        EXPECT_EQ(state_.TradeGoodBought, 3);
    }
}

TEST_F(RealmDialogsTest, RivalsTakeAnAmbassadorThenASpyAndOneWarRunsAtATime) {
    state_.Gold = 10000;
    state_.Diplomacy = 40;
    Answers = {"OkAniBtn", "Noanibtn"};
    OpenFromMap(DialogType::DiploFrm, [&](QWidget& diplo) {
        Click(diplo, "Label4");
        EXPECT_EQ(diplo.findChild<VarnListBox*>("RivalsLst")->ListCount(), 2);
        Select(diplo, "RivalsLst", 1);
        EXPECT_TRUE(Visible(diplo, "WarBtn"));
        Click(diplo, "SpieBtn");
        Click(diplo, "EnvoyAniBtn"); // no ambassador yet
        EXPECT_EQ(Caption(diplo, "Helper"), "4/24");
        Click(diplo, "AmbasadorBtn");
        Click(diplo, "EnvoyAniBtn");
        Click(diplo, "SpieBtn");
        Click(diplo, "EnvoyAniBtn");
        EXPECT_EQ(state_.Rival2Relation, 100);
        EXPECT_EQ(state_.Rival1Relation, 0);
        EXPECT_EQ(state_.Gold, 10000 - 3300 - 3450);
        EXPECT_EQ(Caption(diplo, "StatusLbl2"), "4/121");
        EXPECT_FALSE(Visible(diplo, "SpieBtn"));

        Click(diplo, "WarBtn"); // declared and confirmed
        EXPECT_EQ(state_.Rival2WarCountdown, 5);
        Select(diplo, "RivalsLst", 0);
        Click(diplo, "WarBtn"); // refused while the first war runs
        EXPECT_EQ(Caption(diplo, "Helper"), "4/32");
        state_.Rival2WarCountdown = 0;
        Click(diplo, "WarBtn"); // declared and withdrawn
        EXPECT_EQ(state_.Rival1WarCountdown, 0);
        Click(diplo, "OkAniBtn");
    });
    EXPECT_EQ(Nested, (Strings{"thornmere::MsgFrm OkAniBtn", "thornmere::MsgFrm Noanibtn"}));
    EXPECT_EQ(state_.PendingEvent, 0);
}

TEST_F(RealmDialogsTest, EarlyStagesOfferNoTab) {
    state_.StageNumber = 2;
    data_.Diplomacy = StageDiplomacyOf(2);
    OpenFromMap(DialogType::DiploFrm, [&](QWidget& diplo) {
        for (const char* tab : {"Label4", "Label5", "VARN_Label1", "VARN_Label2"})
            EXPECT_FALSE(Visible(diplo, tab)) << tab;
        Click(diplo, "OkAniBtn");
    });
}

// Both dialogs stand their candle where the player sees it, and its timer runs only while the dialog is open.
TEST_F(RealmDialogsTest, TheRealmDialogsShowTheirCandle) {
    state_.GameOptions.MapAnimations = Bool16::True();
    for (const DialogType window : {DialogType::DiploFrm, DialogType::RealmFrm}) {
        OpenFromMap(window, [&](QWidget& dialog) {
            EXPECT_TRUE(Visible(dialog, "CandleAnimSprite")) << DialogName(window);
            Click(dialog, "OkAniBtn");
        });
        EXPECT_EQ(state_.DialogAnimCell, 0) << DialogName(window);
    }
}

QRgb PixelAt(QWidget& window, int x, int y) {
    return static_cast<GameWindow&>(window).Surface().Image().pixel(x, y) & 0xFFFFFF;
}

TEST_F(RealmDialogsTest, TheOverviewDrawsItsComparisonsOnceAndItsShortcutsOpenTheDialogs) {
    state_.TaxRate = 0; // red first light
    state_.WoodWorkers = 5;
    state_.People = 900;
    state_.PrevPeople = 1000; // fewer people: red
    state_.Gold = 1200;
    state_.PrevGold = 600;
    state_.Happiness = state_.PrevHappiness = 40;
    state_.ArmyExists2 = Bool16::True();
    state_.MonumentOwner[3] = 1;
    OpenFromMap(DialogType::RealmFrm, [&](QWidget& realm) {
        EXPECT_EQ(PixelAt(realm, 381, 297), 0xFF0000U);
        EXPECT_EQ(PixelAt(realm, 381, 324), 0x00FF00U);
        EXPECT_EQ(PixelAt(realm, 381, 459), 0xFF0000U);
        EXPECT_EQ(PixelAt(realm, 381, 486), 0x00FF00U); // equal happiness
        EXPECT_EQ(PixelAt(realm, 415, 294), 0x00FF00U); // gold now: 10 pixels
        EXPECT_EQ(PixelAt(realm, 413, 299), 0xFF0000U); // gold before: 5 pixels
        EXPECT_NE(PixelAt(realm, 418, 299), 0xFF0000U);
        EXPECT_EQ(Caption(realm, "WoodCutterLbl"), "1");
        EXPECT_EQ(Caption(realm, "ChapelLbl"), "1");
        EXPECT_EQ(Caption(realm, "PlainFieldLbl"), map_->Controls().Get<VarnLabel>("CEmptyLbl")->Caption());
        EXPECT_FALSE(Visible(realm, "ArmyNameLbl1"));
        EXPECT_EQ(Caption(realm, "ArmyNameLbl2"), "4/113");
        EXPECT_TRUE(Visible(realm, "Label3")); // stage 13: rival lord 1 while he lives
        EXPECT_FALSE(Visible(realm, "Label4"));

        state_.TaxRate = 10;
        Click(realm, "Image2");                         // the wood-cutter over the overview
        Click(realm, "Image5");                         // the pastures
        EXPECT_EQ(PixelAt(realm, 381, 297), 0xFF0000U); // drawn once: the light keeps the opening's state
        const size_t opened = Nested.size();
        Click(realm, "ArmyLbl1"); // no such army: nothing
        EXPECT_EQ(state_.SelectedArmy, 0);
        EXPECT_EQ(Nested.size(), opened);
        // The army camp overview opens on the chosen army; what it does with the selection is its own.
        Click(realm, "ArmyLbl2");
        EXPECT_NE(state_.SelectedArmy, 0);
        Click(realm, "Label2");
        EXPECT_EQ(state_.LeaderSelector, 1);
        Click(realm, "OkAniBtn");
    });
    ASSERT_GE(Nested.size(), 2U);
    EXPECT_EQ(Nested[0], "thornmere::WorkSiteFrm");
    EXPECT_EQ(Nested[1], "thornmere::FieldReportFrm");
}

// The site shortcuts act only where the map has the site: with the quarry out of play the quarry's shortcut
// does nothing, the wood-cutter's and the mine's still open theirs.
TEST_F(RealmDialogsTest, TheSiteShortcutsActOnlyWhereTheMapHasTheSite) {
    state_.Rival1.RivalAlive = Bool16::False();
    state_.Rival2.RivalAlive = Bool16::False();
    std::vector<MapPlacement> layout;
    std::copy_if(data_.Layout.begin(), data_.Layout.end(), std::back_inserter(layout),
                 [](const MapPlacement& row) { return MapObjectName(row.object) != "StoneCutterImg1"; });
    data_.Layout = layout;
    map_->Views().PlaceDesign(data_);
    OpenFromMap(DialogType::RealmFrm, [&](QWidget& realm) {
        Click(realm, "Image4");
        EXPECT_TRUE(Nested.empty()) << "the quarry's shortcut opened " << Nested.front();
        Click(realm, "Image2");
        Click(realm, "Image7");
        Click(realm, "OkAniBtn");
    });
    EXPECT_EQ(Nested, (Strings{"thornmere::WorkSiteFrm", "thornmere::WorkSiteFrm"}));
}

// Not a test but pictures for a person to look at (the stage_screenshots target runs it): saves both windows,
// when THORNMERE_SNAPSHOTS names a folder.
TEST_F(RealmDialogsTest, DISABLED_Snapshots) {
    const char* folder = std::getenv("THORNMERE_SNAPSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "THORNMERE_SNAPSHOTS names no folder";
    state_.TaxRate = 20;
    state_.WoodWorkers = 5;
    state_.CropWorkers = 200;
    state_.People = 900;
    state_.PrevPeople = 1000;
    state_.Gold = 12000;
    state_.PrevGold = 9000;
    state_.Wood = 3000;
    state_.PrevWood = 3600;
    state_.Stone = 1500;
    state_.PrevStone = 1200;
    state_.Ore = 800;
    state_.PrevOre = 800;
    state_.Crops = 4000;
    state_.PrevCrops = 5000;
    state_.Cattle = 900;
    state_.PrevCattle = 700;
    state_.Happiness = 55;
    state_.PrevHappiness = 60;
    state_.Health = 70;
    state_.PrevHealth = 65;
    state_.ArmyExists1 = Bool16::True();
    const auto snap = [folder](QWidget& window, const char* name) {
        QCoreApplication::processEvents();
        window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
    };
    OpenFromMap(DialogType::RealmFrm, [&](QWidget& realm) {
        snap(realm, "RealmFrm");
        Click(realm, "OkAniBtn");
    });
    state_.Diplomacy = 90;
    OpenFromMap(DialogType::DiploFrm, [&](QWidget& diplo) {
        Click(diplo, "Label5");
        Select(diplo, "CountyLst", 2);
        Click(diplo, "AmbasadorBtn");
        snap(diplo, "DiploFrm");
        Click(diplo, "TradeBtn");
        snap(diplo, "DiploFrmTrade");
        Click(diplo, "OkAniBtn");
        Click(diplo, "OkAniBtn");
    });
}

} // namespace
} // namespace thornmere
