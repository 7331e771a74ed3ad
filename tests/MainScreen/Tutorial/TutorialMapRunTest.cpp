// The tutorial's panel on the real map window over the demo game folder, with a fresh tutorial state built
// here (not the tutorial's set-up), the picture host made as the program makes it and the sites drawn from
// the state as the set-up draws them: the map opens with the panel pinned open, the introduction, Back, Next
// and its frame and no arrow, the village and the windmill in their pictures; Next leads to the arrow under
// the top bar; the timers' ticks, driven by hand, bob the arrow and blink the frame; unpinned, the hover
// reset collapses the panel. With THORNMERE_SCREENSHOTS naming a folder, the map at the introduction and at
// step 3 is kept there.

#include "Tutorial/TutorialGuide.h"
#include "Tutorial/TutorialScenario.h"

#include "DemoFolder.h"
#include "GameTimer.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapSitesWiring.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "map/TutorialPanel.h"
#include "platform/system/QtTestApp.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <utility>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

class TutorialMapRunTest : public ::testing::Test {
  protected:
    // On a screen of 96 pixels per inch the map window's load grows its controls by the form scale.
    explicit TutorialMapRunTest(bool scaleForms = false) : scaleForms_(scaleForms) {}

    void SetUp() override {
        root_ = fs::temp_directory_path() / ("thornmere_tutorial_run_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        ASSERT_TRUE(demo::MakeDemoFolder(root_).empty());
        state_.AppPath = GameFolder(root_);
        state_.TextTables.LoadStageTables(state_.AppPath);
        state_.StageNumber = TutorialStage();
        state_.SaveExtension = ".s18";
        state_.ScrollSpeed = 1.0F;
        state_.DisplaySettings.Resolution = 2; // 1024 x 768
        state_.DisplaySettings.FadesOff = Bool16::True();
        state_.ScaleForms = scaleForms_ ? Bool16::True() : Bool16::False();
        // The picture host, as the program makes it: the folder's pictures and the program's own, among them
        // the sites' pictures the map shows.
        state_.GraphicsFolder = std::string(PictureSetFolder(state_.DisplaySettings.ColorBits));
        resources_ = std::make_unique<ResourceFrm>(state_.AppPath, state_.GraphicsFolder,
                                                   state_.DisplaySettings.ColorBits, [](int) {});
        timers_ = std::make_unique<TimerFrm>(state_);
        map_ = std::make_unique<Camp1Frm>(state_, scenario_, guide_, dialogs_, *timers_, resources_.get());
        map_->setObjectName("Camp1Frm");
        map_->SetExitProgram([] {});
        guide_.AttachPanel(map_->TutorialPanel());
        map_->Form_Load();
        dialogs_.Attach(state_, scenario_, guide_, *timers_, resources_.get(), *map_, 2);
        map_->Views().PlaceDesign(scenario_.Data());
        // The village and the windmill as the tutorial starts them, drawn as the set-up draws what it leaves
        // to the map: from the state, as a load draws it.
        state_.VillageState = scenario_.Data().Start.VillageState;
        state_.WindmillState = scenario_.Data().Start.WindmillState;
        map_->Views().ShowStateOnMap(state_);
        for (const char* part : {"MapSurface", "MenuTop", "MenuBottom"}) map_->Controls().Find(part)->show();
        map_->Form_Activate();
        QApplication::processEvents();
    }
    void TearDown() override {
        delete static_cast<QObject*>(&map_->Sites());
        map_.reset();
        timers_.reset();
        resources_.reset();
        fs::remove_all(root_);
    }

    // A control of the panel, else of the map window (whose design has a hidden button of Next's name).
    QWidget& Find(const char* name) const {
        auto* control = map_->findChild<QWidget*>("Picture2")->findChild<QWidget*>(name);
        if (control == nullptr) control = map_->findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control != nullptr ? *control : *map_;
    }
    [[nodiscard]] bool Shows(const char* name) const { return Find(name).isVisible(); }
    void Keep(const char* file) const {
        if (const char* folder = std::getenv("THORNMERE_SCREENSHOTS"))
            map_->grab().save(QString(folder) + "/" + file);
    }
    TutorialPanel& Panel() const { return static_cast<TutorialPanel&>(map_->TutorialPanel()); }

    bool scaleForms_;
    fs::path root_;
    GameState state_;
    TutorialScenario scenario_;
    TutorialGuide guide_{state_};
    MapDialogWindows dialogs_;
    std::unique_ptr<ResourceFrm> resources_;
    std::unique_ptr<TimerFrm> timers_;
    std::unique_ptr<Camp1Frm> map_;
};

class TutorialMapRunTestAt96 : public TutorialMapRunTest {
  protected:
    TutorialMapRunTestAt96() : TutorialMapRunTest(true) {}
};

// The panel's parchment, text, pin and picture stand at the design's pixels whether or not the window's load
// grows its controls: made before the load, the panel is placed as the window's own design is.
TEST_F(TutorialMapRunTestAt96, ThePanelStandsAtTheDesignsPixelsAfterTheLoadsScaling) {
    ASSERT_TRUE(state_.ScaleForms.isTrue());
    struct Place {
        const char* name;
        QRect pixels;
    };
    for (const Place& place :
         {Place{"Image6", QRect(-20, 150, 350, 600)}, Place{"tutLbl", QRect(15, 185, 230, 1000)},
          Place{"AniPushButton1", QRect(5, 158, 20, 20)}}) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(Find(place.name).geometry(), place.pixels);
    }
    EXPECT_EQ(Find("Picture2").geometry(), QRect(0, 0, 320, map_->height()));
    EXPECT_EQ(Find("NextBtn").pos(), QPoint(155, Find("Picture2").height() - 80));
    // The bars lie over the panel: the top bar's figures and the hint line at their left stay in sight.
    const QObjectList& stack = map_->children();
    for (const char* bar : {"MenuTop", "MenuBottom"})
        EXPECT_GT(stack.indexOf(&Find(bar)), stack.indexOf(&Find("Picture2"))) << bar;
}

TEST_F(TutorialMapRunTest, OpensPinnedOnTheIntroductionAndStep3PointsUnderTheTopBar) {
    EXPECT_TRUE(state_.TutorialPanelOpen.isTrue());
    QWidget& panel = Find("Picture2");
    EXPECT_EQ(panel.geometry(), QRect(0, 0, 320, map_->height()));
    EXPECT_EQ(qobject_cast<VarnLabel*>(&Find("tutLbl"))->Caption(),
              "Welcome to the tutorial. Press Next to begin.");
    for (const char* shown : {"tutLbl", "BackBtn", "NextBtn", "Shape2", "AniPushButton1"})
        EXPECT_TRUE(Shows(shown)) << shown;
    EXPECT_FALSE(Shows("TutArrow")) << "no arrow before the first Next";
    EXPECT_FALSE(Shows("VARN_Label2"));
    EXPECT_EQ(Find("BackBtn").pos(), QPoint(70, panel.height() - 80));
    EXPECT_EQ(Find("NextBtn").pos(), QPoint(155, panel.height() - 80));
    EXPECT_EQ(Find("Shape2").geometry(), Find("NextBtn").geometry().adjusted(-3, -3, 3, 3));
    // The village and the windmill show the pictures the program gives them, neither the design's stand-in
    // named by the image nor one named by a picture the host lacks.
    for (const auto& [site, picture] :
         {std::pair{"VillageImg1", "VillageRes1"}, {"WindmillImg1", "WindMillRes1"}}) {
        ImageControl* image = map_->Views().Object(site, false);
        ASSERT_NE(image, nullptr) << site;
        const QSize size = image->Picture().size();
        EXPECT_FALSE(image->Picture().isNull()) << site;
        for (const char* standIn : {site, picture})
            EXPECT_NE(image->Picture(), PlaceholderPicture(standIn, size)) << site << " shows " << standIn;
    }
    Keep("tutorial-map.png");

    for (int press = 0; press < 3; ++press) QTest::mouseClick(&Find("NextBtn"), Qt::LeftButton);
    ASSERT_EQ(state_.TutorialStep, 3);
    QWidget& arrow = Find("TutArrow");
    const QWidget& bar = Find("MenuTop");
    EXPECT_EQ(arrow.parentWidget(), map_.get()) << "in the map window itself";
    EXPECT_TRUE(arrow.isVisible());
    EXPECT_EQ(arrow.size(), QSize(36, 50)) << "pointing up";
    EXPECT_EQ(arrow.y(), bar.y() + bar.height()) << "right under the top bar";
    EXPECT_LE(std::abs(arrow.x() + 18 - (bar.x() + bar.width() / 2)), 1) << "centred on its width";
    EXPECT_TRUE(arrow.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(arrow.mask().isEmpty()) << "shaped from its picture";
    EXPECT_FALSE(arrow.mask().contains(QPoint(0, 0))) << "the magenta corner is cut away";
    Keep("tutorial-step3.png");

    // The ticks by hand: the upward arrow bobs up, the frame turns gold.
    const QPoint before = arrow.pos();
    emit Panel().Timer1().Tick();
    EXPECT_EQ(arrow.pos(), before + QPoint(0, -1));
    emit Panel().Timer2().Tick();
    EXPECT_EQ(qobject_cast<ShapeControl*>(&Find("Shape2"))->BorderColor(), QColor(207, 183, 111));

    // Back shows step 2's text and keeps Next.
    QTest::mouseClick(&Find("BackBtn"), Qt::LeftButton);
    EXPECT_EQ(state_.TutorialStep, 2);
    EXPECT_TRUE(Shows("NextBtn"));
    EXPECT_FALSE(arrow.isVisible()) << "step 2 hides the arrow";
}

TEST_F(TutorialMapRunTest, UnpinnedTheHoverResetCollapsesThePanelAndAMoveOverItExpandsIt) {
    map_->ResetMouseOver();
    EXPECT_EQ(Find("Picture2").width(), 320) << "pinned";
    QTest::mouseClick(&Find("AniPushButton1"), Qt::LeftButton);
    EXPECT_FALSE(state_.TutorialPanelOpen.isSet());
    map_->ResetMouseOver();
    EXPECT_EQ(Find("Picture2").width(), 30);
    EXPECT_FALSE(Shows("tutLbl"));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 300), QPointF(10, 300), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Find("Picture2"), &move);
    EXPECT_EQ(Find("Picture2").width(), 320);
    EXPECT_TRUE(Shows("tutLbl"));
}

TEST_F(TutorialMapRunTest, TheLastStepShowsTheFinishLabelWithItsCaption) {
    while (state_.TutorialStep < 60) guide_.NextBtn_Click();
    EXPECT_TRUE(Shows("VARN_Label2"));
    EXPECT_FALSE(Shows("NextBtn"));
    EXPECT_FALSE(Shows("Shape2"));
    EXPECT_FALSE(Shows("TutArrow"));
}

// Step 8's arrow stands whole on the map beside its anchor east of the road's end; the dolmen of step 7 lies
// far enough inside the map that the map scrolled to its bottom end shows it above the bottom bar; the map is
// eleven times the covert units' mini map, which shows the whole map with the dolmen's icon at an eleventh of
// its place.
TEST_F(TutorialMapRunTest, Step8sArrowStandsOnTheMapAndTheDolmenCanBeScrolledClearOfTheBottomBar) {
    while (state_.TutorialStep < 8) guide_.NextBtn_Click();
    QWidget& surface = Find("MapSurface");
    const QWidget& arrow = Find("TutArrow");
    EXPECT_EQ(arrow.parentWidget(), &surface);
    EXPECT_TRUE(arrow.isVisibleTo(&surface));
    EXPECT_TRUE(surface.rect().contains(arrow.geometry())) << "cut at the map's edge";
    EXPECT_EQ(surface.size(), QSize(180 * 11, 135 * 11));

    // The scroll stops with the map's bottom edge 15 pixels above the window's.
    surface.move(surface.x(), map_->height() - surface.height() - 15);
    const QWidget& dolmen = *map_->Views().Control("DolmenImg1");
    const int dolmenBottom = surface.y() + dolmen.y() + dolmen.height();
    EXPECT_LE(dolmenBottom, Find("MenuBottom").y()) << "under the bottom bar at the map's end";
}

} // namespace
} // namespace thornmere
