#include "dialogs/MessagesFrm.h"

#include "NumberedTables.h"
#include "dialogs/MsgFrm.h"
#include "dialogs/TipsFrm.h"

#include "AniPushButton.h"
#include "CheckControls.h"
#include "ControlEvents.h"
#include "GameFonts.h"
#include "PictureControls.h"
#include "PicturePrefetch.h"
#include "VarnControls.h"
#include "WindowPlacement.h"
#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "core/TutorialHooks.h"
#include "dialogs/DialogHost.h"
#include "platform/system/QtTestApp.h"
#include "stages/StageObjectives.h"
#include "support/RecordingDialogHost.h"
#include "support/RecordingTutorial.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace thornmere {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// The dialogs' host with an event strip whose tiles each have a colour of their own.
class FakeDialogHost : public test::RecordingDialogHost {
  public:
    FakeDialogHost() {
        HostPictures = [](std::string_view name) { return name == "Picture5" ? Strip() : QImage(); };
        Tutor = &Tutorial_;
    }
    test::RecordingTutorial Tutorial_{-1};

    // Tile (x, y) of the strip filled with a colour made of its place.
    static QRgb TileColour(int x, int y) { return qRgb(x / 4 % 256, y / 4 % 256, 100); }
    static QImage Strip() {
        QImage strip(1805, 1135, QImage::Format_RGB32);
        QPainter painter(&strip);
        for (const int x : {773, 1117, 1461})
            for (const int y : {0, 227, 454, 681, 908})
                painter.fillRect(x, y, 344, 227, QColor(TileColour(x, y)));
        return strip;
    }
};

class DialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                (std::string("thornmere-ingame-dialogs-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        WriteNumberedTables(root_);
        state_.AppPath = GameFolder(root_);
        state_.TextTables.LoadStageTables(state_.AppPath);
        state_.StageNumber = 13;
        state_.SaveExtension = SaveExtensionFor(13);
        state_.PlayerAlive = Bool16::True();
        state_.Rival1.RivalAlive = Bool16::True();
        state_.Gold = 5000;
        host_.State = &state_;
    }
    void TearDown() override { fs::remove_all(root_); }

    static void Click(QWidget& window, const char* name) {
        auto* control = window.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        QTest::mouseClick(control, Qt::LeftButton);
    }
    static QString Caption(QWidget& window, const char* name) {
        return window.findChild<VarnLabel*>(name)->Caption();
    }
    static bool Visible(QWidget& window, const char* name) {
        return !window.findChild<QWidget*>(name)->isHidden();
    }
    // Clicks a control of the modal window that will be active once the caller's ShowModal runs.
    static void ClickInModal(const char* window, const char* name) {
        QTimer::singleShot(0, [window, name] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == window && top->isVisible()) Click(*top, name);
            }
        });
    }

    fs::path root_;
    GameState state_;
    FakeDialogHost host_;
};

// Saves what the window shows, when THORNMERE_SNAPSHOTS names a folder.
void Snap(QWidget& window, const char* name) {
    if (const char* folder = std::getenv("THORNMERE_SNAPSHOTS"))
        window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

QRgb TilePixel(MsgFrm& dialog) {
    return dialog.Surface().Image().pixel(75 + 10, 60 + 10) & 0xFFFFFF;
}

TEST_F(DialogsTest, APlainMessageShowsNoTileAndItsButtonOnlyCloses) {
    state_.PendingEvent = 4; // a code that must not turn the message into a penalty
    MsgFrm dialog(state_, host_, 0);
    dialog.SetMessage(CampaignText(126));
    dialog.HideButton(EventButton::OkAniBtn);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(TilePixel(dialog), FakeDialogHost::TileColour(773, 0) & 0xFFFFFF);
    EXPECT_EQ(Caption(dialog, "MsgLbl"), "1/126");
    EXPECT_EQ(Caption(dialog, "FrmTitleLbl"), "3/56");
    EXPECT_FALSE(Visible(dialog, "OkAniBtn"));
    const SavedState before = state_;
    Click(dialog, "Noanibtn");
    EXPECT_TRUE(static_cast<const SavedState&>(state_) == before);
    EXPECT_EQ(state_.PendingEvent, 0);
    EXPECT_EQ(host_.Trace, (Strings{"hide markers"}));
}

TEST_F(DialogsTest, AnEventShowsItsTileAndItsAnswerActs) {
    MsgFrm dialog(state_, host_, 4);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(TilePixel(dialog), FakeDialogHost::TileColour(1461, 454) & 0xFFFFFF);
    Snap(dialog, "MsgFrm");
    Click(dialog, "OkAniBtn");
    EXPECT_EQ(state_.Gold, 1500);
    EXPECT_EQ(state_.PendingEvent, 0);
}

TEST_F(DialogsTest, ShowEventStoresTheCodeAndReturnsOnceAnswered) {
    state_.SoundAvailable = Bool16::True();
    ClickInModal("MsgFrm", "Noanibtn");
    MsgFrm::ShowEvent(state_, host_, 22, CampaignText(94), EventButton::OkAniBtn);
    // The defeat sounds as the dialog opens; the music comes back by the timer.
    EXPECT_EQ(host_.Trace, (Strings{"music timer", "click", "objectives", "hide markers"}));
    EXPECT_EQ(state_.PendingEvent, 0);

    ClickInModal("MsgFrm", "Noanibtn");
    MsgFrm::ShowMessage(state_, host_, CampaignText(130));
    EXPECT_EQ(host_.Trace.back(), "hide markers");
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_NE(top->objectName(), "MsgFrm");
}

TEST_F(DialogsTest, TheViewerStepsThroughItsListsAndKeepsTheSwitch) {
    for (int16_t entry = 1; entry <= 3; ++entry) PostLogMessage(state_, host_, 1, CampaignText(entry));
    MessagesFrm viewer(state_, host_);
    viewer.show();
    QCoreApplication::processEvents();
    const auto shownRow = [&viewer](const char* box) -> QString {
        for (auto* slot : viewer.findChild<QWidget*>(box)->findChildren<VarnLabel*>())
            if (!slot->isHidden()) return slot->Caption();
        return "none";
    };
    Snap(viewer, "MessagesFrm");
    EXPECT_EQ(Caption(viewer, "VARN_Label2"), "( 3 )");
    EXPECT_EQ(Caption(viewer, "VARN_Label3"), "( 0 )");
    EXPECT_EQ(Caption(viewer, "Label1"), "4/148");
    EXPECT_EQ(shownRow("Picture3"), "1/1");
    EXPECT_EQ(shownRow("Picture2"), ""); // the empty first row
    Click(viewer, "CUpAniBtn");
    Click(viewer, "CUpAniBtn");
    Click(viewer, "CUpAniBtn");
    EXPECT_EQ(shownRow("Picture3"), "1/3");
    Click(viewer, "CDownAniBtn");
    EXPECT_EQ(shownRow("Picture3"), "1/2");
    Click(viewer, "CUpAniBtn2");
    EXPECT_EQ(shownRow("Picture2"), "");

    viewer.findChild<GameCheckBox*>("MsgOption")->SetValue(true);
    EXPECT_TRUE(state_.ShowMessagesEachTurn.isTrue());
    Click(viewer, "OkAniBtn");
    EXPECT_TRUE(viewer.isHidden());

    // Opened again: the first message, and the switch as the player left it.
    viewer.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownRow("Picture3"), "1/1");
    EXPECT_TRUE(viewer.findChild<GameCheckBox*>("MsgOption")->Value());
}

TEST_F(DialogsTest, ObjectivesViewsByState) {
    struct Row {
        const char* name;
        std::function<void(GameState&)> set;
        TipsFrm::Opening opening;
        Strings shown;
        Strings hidden;
    };
    const std::vector<Row> rows = {
        {"open",
         {},
         TipsFrm::Opening::Caller,
         {"Image1", "CloseLbl", "Label1"},
         {"NextLbl", "ContinueLbl", "Image3", "Image4", "ReplayLbl", "MenuLbl"}},
        {"won",
         [](GameState& s) { s.Rival1.RivalAlive = {}; },
         TipsFrm::Opening::Caller,
         {"NextLbl", "ContinueLbl"},
         {"Image1", "CloseLbl", "Label1", "Image3"}},
        {"won from the button",
         [](GameState& s) { s.Rival1.RivalAlive = {}; },
         TipsFrm::Opening::ObjectivesButton,
         {"NextLbl", "Label1"},
         {"Image1"}},
        {"defeat",
         [](GameState& s) { s.PlayerAlive = {}; },
         TipsFrm::Opening::Caller,
         {"Image3", "Image4", "ReplayLbl", "MenuLbl", "Label1"},
         {"Image1", "CloseLbl", "NextLbl"}},
        {"defeat and won",
         [](GameState& s) {
             s.PlayerAlive = {};
             s.Rival1.RivalAlive = {};
         },
         TipsFrm::Opening::Caller,
         {"Image3", "Image4", "NextLbl"},
         {"Image1"}},
        {"tutorial",
         [](GameState& s) { s.StageNumber = 18; },
         TipsFrm::Opening::Caller,
         {"Image1"},
         {"Label1", "NextLbl"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameState state = state_;
        if (row.set) row.set(state);
        host_.State = &state;
        TipsFrm screen(state, host_, row.opening);
        screen.show();
        QCoreApplication::processEvents();
        for (const std::string& name : row.shown) EXPECT_TRUE(Visible(screen, name.c_str())) << name;
        for (const std::string& name : row.hidden) EXPECT_FALSE(Visible(screen, name.c_str())) << name;
    }
}

// On a display larger than the game's mode, left in its own mode, the objectives cover the game's screen (the
// map in the middle), not the whole display: their picture meets the window's edges there.
TEST_F(DialogsTest, ObjectivesCoverTheGameScreen) {
    QWidget map;
    map.setGeometry(60, 40, 512, 384);
    map.show();
    SetGameScreenWindow(&map);
    TipsFrm screen(state_, host_, TipsFrm::Opening::Caller);
    screen.show();
    QCoreApplication::processEvents();
    SetGameScreenWindow(nullptr);
    EXPECT_EQ(screen.geometry(), map.geometry());
}

TEST_F(DialogsTest, ObjectiveLinesTheirMarksAndTheDefeatLine) {
    state_.StageNumber = 1;
    state_.Wood = 6000;
    state_.Stone = 4000;
    {
        TipsFrm screen(state_, host_, TipsFrm::Opening::Caller);
        screen.show();
        QCoreApplication::processEvents();
        Snap(screen, "TipsFrm");
        EXPECT_EQ(Caption(screen, "TitleLbl"), "3/84");
        EXPECT_EQ(Caption(screen, "TipLbl1"), "5/36");
        EXPECT_EQ(Caption(screen, "TipLbl6"), "5/41");
        EXPECT_EQ(screen.findChild<VarnLabel*>("TipLbl2")->ForeColor(), 0x329600U);
        EXPECT_EQ(screen.findChild<VarnLabel*>("TipLbl1")->ForeColor(), 0xFFFFFFU);
    }
    // Spent since: the line stays green in the same game.
    state_.Wood = 10;
    state_.PlayerAlive = {};
    TipsFrm screen(state_, host_, TipsFrm::Opening::Caller);
    screen.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Caption(screen, "TipLbl1"), "4/137");
    EXPECT_EQ(screen.findChild<VarnLabel*>("TipLbl1")->ForeColor(), 0x0000FFU);
    EXPECT_EQ(Caption(screen, "TipLbl2"), "");
    EXPECT_EQ(state_.ObjectiveMet[1], 1);
}

// A keep that fell without a defender: the defeat line, then the lost siege's text under it. A replay from
// the first save forgets why the last game fell, so a later defeat shows its first line alone.
TEST_F(DialogsTest, AFallenKeepIsToldUnderTheDefeatLineUntilAReplay) {
    state_.StageNumber = 11;
    state_.SaveExtension = SaveExtensionFor(11);
    ASSERT_EQ(WriteSaveGame(state_, kFirstSaveName), SaveResult::Saved);
    state_.PlayerAlive = {};
    state_.DefeatReason = CampaignText(94);
    {
        TipsFrm screen(state_, host_, TipsFrm::Opening::Caller);
        screen.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Caption(screen, "TipLbl1"), "4/137");
        EXPECT_EQ(Caption(screen, "TipLbl2"), "1/94");
        for (const char* line : {"TipLbl3", "TipLbl4", "TipLbl5", "TipLbl6"})
            EXPECT_EQ(Caption(screen, line), "") << line;
        EXPECT_TRUE(Visible(screen, "ReplayLbl"));
        Click(screen, "Image3");
        EXPECT_FALSE(screen.isVisible());
    }
    EXPECT_TRUE(state_.PlayerAlive.isTrue());
    EXPECT_TRUE(state_.DefeatReason.Empty());

    state_.PlayerAlive = {};
    TipsFrm screen(state_, host_, TipsFrm::Opening::Caller);
    screen.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Caption(screen, "TipLbl1"), "4/137");
    EXPECT_EQ(Caption(screen, "TipLbl2"), "");
}

TEST_F(DialogsTest, TheTutorialsGoalIsItsStep30) {
    state_.StageNumber = 18;
    host_.Tutorial_.Step = 30;
    TipsFrm screen(state_, host_, TipsFrm::Opening::ObjectivesButton);
    screen.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Visible(screen, "NextLbl"));
    EXPECT_EQ(Caption(screen, "TipLbl1"), "5/137");
    Click(screen, "NextLbl");
    EXPECT_EQ(host_.Trace, (Strings{"error \\camp.vx", "end"})); // this folder has no progress files
}

// The screen's background and its intro's frame are as large as the largest screen's picture: of a smaller
// screen's the window keeps only the part it shows, in the place where the whole picture would show it, and
// that part is the one a start decodes ahead for the game's screen.
TEST_F(DialogsTest, TheObjectivesScreenKeepsOnlyThePartOfItsPicturesItShows) {
    const auto gradient = [](int shift) {
        QImage image(1280, 960, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x + shift) % 256, y % 256, (x / 256 + y / 256 * 5 + shift) % 256));
        return image;
    };
    const QImage background = gradient(0);
    const QImage frame = gradient(77);
    ASSERT_TRUE(background.save(QString::fromStdString((root_ / "graphic_objectives.vx").string()), "PNG"));
    ASSERT_TRUE(frame.save(QString::fromStdString((root_ / "graphic_objectivesframe.vx").string()), "PNG"));
    struct Row {
        uint8_t resolution;
        QSize screen;
        QPoint place; // of the whole picture in the window
    };
    for (const Row row : {Row{0, {800, 600}, {-50, -100}}, Row{1, {1024, 768}, {-50, -100}},
                          Row{2, {1280, 960}, {0, 0}}, Row{1, {1280, 1024}, {-50, -100}}}) {
        SCOPED_TRACE(std::to_string(row.resolution) + " " + std::to_string(row.screen.width()));
        state_.DisplaySettings.Resolution = row.resolution;
        const QRect part = QRect(-row.place, row.screen) & background.rect();
        const std::vector<PicturePart> ahead = TipsFrm::PictureParts(state_, row.screen);
        ASSERT_EQ(ahead.size(), 1U);
        EXPECT_TRUE(ahead[0].file.endsWith("graphic_objectives.vx"));
        EXPECT_EQ(ahead[0].part, QRect(-row.place, row.screen));

        QWidget map;
        map.setGeometry(QRect(QPoint(0, 0), row.screen));
        map.show();
        SetGameScreenWindow(&map);
        TipsFrm screen(state_, host_, TipsFrm::Opening::ObjectivesButton);
        screen.show();
        QCoreApplication::processEvents();
        for (const auto& [name, picture] : {std::pair{"Image2", background}, std::pair{"Image5", frame}}) {
            SCOPED_TRACE(name);
            if (std::string_view(name) == "Image5") {
                screen.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
                QTest::mouseClick(screen.findChild<QWidget*>("Label1"), Qt::LeftButton);
                QCoreApplication::processEvents();
                ASSERT_TRUE(Visible(screen, "Image5"));
            }
            auto* image = screen.findChild<ImageControl*>(name);
            EXPECT_EQ(image->geometry(), QRect(QPoint(0, 0), part.size()));
            // Kept at three bytes a pixel: the pictures are opaque.
            EXPECT_EQ(image->Picture().convertToFormat(QImage::Format_RGB32), picture.copy(part));
            EXPECT_LE(image->Picture().sizeInBytes(),
                      qsizetype((part.width() * 3 + 3) / 4 * 4) * part.height());
            EXPECT_EQ(image->grab().toImage().convertToFormat(QImage::Format_RGB32), picture.copy(part));
        }
        SetGameScreenWindow(nullptr);
    }
}

TEST_F(DialogsTest, TheIntroLabelShowsTheStagesIntro) {
    TipsFrm screen(state_, host_, TipsFrm::Opening::Caller);
    screen.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Visible(screen, "IntroTextLbl"));
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    EXPECT_FALSE(Visible(screen, "IntroTextLbl")); // the label never has the focus as the screen opens
    QTest::mouseClick(screen.findChild<QWidget*>("Label1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Visible(screen, "IntroTextLbl"));
    EXPECT_TRUE(Visible(screen, "Image5"));
    // The frame's picture is read as it shows (this folder has none: its placeholder has the size of the
    // largest screen's picture, of which the window keeps the part it shows, as large as the window).
    EXPECT_EQ(screen.findChild<ImageControl*>("Image5")->Picture().size(), screen.size());
    EXPECT_EQ(screen.findChild<ImageControl*>("Image5")->pos(), QPoint(0, 0));
    EXPECT_FALSE(Visible(screen, "TipLbl1"));
    EXPECT_FALSE(Visible(screen, "Label1"));
    Snap(screen, "TipsFrmIntro");
    EXPECT_EQ(Caption(screen, "ChapterLbl"), "2/18");
    EXPECT_EQ(Caption(screen, "IntroTextLbl"), "2/32");
    const QWidget* intro = screen.findChild<QWidget*>("IntroTextLbl");
    EXPECT_EQ(screen.findChild<QWidget*>("ChapterLbl")->y(), intro->y() - 50);
}

// The screen's labels show their captions at the size their window designed for them, in its display face,
// smaller only where a caption does not fit its room there: a label's size is not what an earlier fit in some
// other room left it.
class ObjectivesLabelSizes : public DialogsTest, public ::testing::WithParamInterface<int> {
  protected:
    // The largest size, by half points down from the designed one, at which the caption fits the label's box.
    static double LargestThatFits(const VarnLabel& label, double designed) {
        const QRectF room = label.contentsRect();
        const int flags = static_cast<int>(label.alignment()) | Qt::TextWordWrap;
        QFont font = label.font();
        for (double points = designed; points > 5; points -= 0.5) {
            font.setPointSizeF(points);
            const QRectF needed = QFontMetricsF(font, &label).boundingRect(room, flags, label.text());
            if (needed.width() <= room.width() && needed.height() <= room.height()) return points;
        }
        return 5;
    }
    static void ExpectDesignedSizes(TipsFrm& screen,
                                    std::initializer_list<std::pair<const char*, double>> labels) {
        const QString face = ResolveFontFamily(QStringLiteral("Z003"));
        for (const auto& [name, points] : labels) {
            const auto* label = screen.findChild<VarnLabel*>(name);
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->font().family(), face) << name;
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), LargestThatFits(*label, points))
                << name << " \"" << label->Caption().toStdString() << "\" in " << label->width() << " x "
                << label->height();
        }
    }
};

TEST_P(ObjectivesLabelSizes, EveryLabelAtItsDesignedSizeWhereItFits) {
    state_.ScaleForms = Bool16::From(GetParam() == 96);
    state_.PlayerAlive = {}; // the defeat view shows every caption but Continue and Close
    TipsFrm screen(state_, host_, TipsFrm::Opening::ObjectivesButton);
    screen.show();
    QCoreApplication::processEvents();
    ExpectDesignedSizes(screen, {{"TitleLbl", 16},
                                 {"TipLbl1", 12},
                                 {"TipLbl2", 12},
                                 {"TipLbl6", 12},
                                 {"ReplayLbl", 12},
                                 {"MenuLbl", 12},
                                 {"CloseLbl", 12},
                                 {"ContinueLbl", 12},
                                 {"Label1", 12}});
    // The intro's chapter title and text, with their design captions and then the stage's own.
    ExpectDesignedSizes(screen, {{"ChapterLbl", 16}, {"IntroTextLbl", 12}});
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QTest::mouseClick(screen.findChild<QWidget*>("Label1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Caption(screen, "ChapterLbl"), "2/18");
    ExpectDesignedSizes(screen, {{"ChapterLbl", 16}, {"IntroTextLbl", 12}});
}

INSTANTIATE_TEST_SUITE_P(AtBothDensities, ObjectivesLabelSizes, ::testing::Values(96, 120));

TEST_F(DialogsTest, ReplayAndExitFromTheDefeat) {
    ASSERT_EQ(WriteSaveGame(state_, kFirstSaveName), SaveResult::Saved);
    state_.Gold = 12;
    state_.PlayerAlive = {};
    {
        host_.Walking = true;
        TipsFrm screen(state_, host_, TipsFrm::Opening::Caller);
        screen.show();
        QCoreApplication::processEvents();
        Click(screen, "Image3");
        EXPECT_TRUE(screen.isVisible()); // an army walks: nothing happens
        EXPECT_EQ(state_.Gold, 12);
        host_.Walking = false;
        Click(screen, "Image3");
        EXPECT_FALSE(screen.isVisible());
        EXPECT_EQ(state_.Gold, 5000);
        EXPECT_TRUE(state_.PlayerAlive.isTrue());
    }
    state_.PlayerAlive = {};
    TipsFrm screen(state_, host_, TipsFrm::Opening::Caller);
    screen.show();
    QCoreApplication::processEvents();
    host_.Trace.clear();
    Click(screen, "Image4");
    EXPECT_EQ(host_.Trace, (Strings{"display back", "start \\splash.vx", "start \\lobbypack.vx", "end"}));
}

} // namespace
} // namespace thornmere
