// The display settings window on a scratch game folder: what it shows of the record, the player's clicks,
// Apply, Defaults and Close, and the bytes it leaves in "\Optim.vx".

#include "OptiFrm.h"
#include "CheckControls.h"
#include "DemoFolder.h"
#include "MessageBoxes.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "VbColor.h"
#include "core/StartUp.h"
#include "platform/system/ImagePlugins.h"
#include "platform/system/QtTestApp.h"

#include <QDir>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

const ProcessorInfo SampleProcessor{"Sample Vendor Model 9 @ 2.4GHz", 2400};

class OptiFrmTest : public ::testing::Test {
  protected:
    OptiFrmTest() : folder_(QFile::encodeName(dir_.path()).toStdString()) {}

    void WriteSettings(const Bytes& bytes) const {
        std::ofstream(folder_.Path("\\Optim.vx"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WriteSettings(const DisplaySettings& settings) const {
        const auto record = EncodeDisplaySettings(settings);
        WriteSettings(Bytes(record.begin(), record.end()));
    }
    [[nodiscard]] Bytes SettingsBytes() const {
        return ReadWholeFile(folder_.Path("\\Optim.vx")).value_or(Bytes{});
    }

    // The program's own text table as the demo folder has it.
    void WriteOtherTable() const {
        for (const demo::TextTableRow& table : demo::DemoTextTables()) {
            if (table.label != "other") continue;
            const auto entries = demo::DemoTextEntries(table, demo::DemoKnownTexts());
            ASSERT_TRUE(entries);
            const auto file = demo::EncodeTextTableFile(*entries);
            ASSERT_TRUE(file);
            fs::create_directories(folder_.Root() / "localizations");
            std::ofstream(folder_.Root() / "localizations" / "other.loc", std::ios::binary)
                .write(reinterpret_cast<const char*>(file->data()),
                       static_cast<std::streamsize>(file->size()));
        }
    }

    OptiFrm& Open(const ProcessorInfo& processor = SampleProcessor) {
        window_ = std::make_unique<OptiFrm>(folder_, processor,
                                            [this](const QString& message) { errors_.push_back(message); });
        window_->show();
        return *window_;
    }

    template <class Control> Control* Find(const char* name) const {
        auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    [[nodiscard]] QString Caption(const char* label) const { return Find<VarnLabel>(label)->Caption(); }

    void ClickArea(const char* name) const { QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton); }
    void ClickRow(const char* list, int row) const {
        auto* widget = Find<QListWidget>(list);
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                          widget->visualItemRect(widget->item(row)).center());
    }

    QTemporaryDir dir_;
    GameFolder folder_;
    std::vector<QString> errors_;
    std::unique_ptr<OptiFrm> window_;
};

TEST_F(OptiFrmTest, OpensOnTheRecordWithItsTexts) {
    DisplaySettings settings;
    settings.RecommendedMode = Bool16::True();
    settings.Resolution = 1;
    settings.ColorBits = 16;
    settings.FullDetail = Bool16::True();
    settings.SoundsOff = Bool16::True();
    WriteSettings(settings);
    WriteOtherTable();
    Open();

    EXPECT_TRUE(Find<GameCheckBox>("ResolutionChk")->isChecked());
    EXPECT_TRUE(Find<GameCheckBox>("SoundsChk")->isChecked());
    EXPECT_FALSE(Find<GameCheckBox>("WeatherChk")->isChecked());
    EXPECT_TRUE(Find<GameOptionButton>("LevelOptiFull")->isChecked());
    EXPECT_FALSE(Find<GameOptionButton>("LevelOptiReduced")->isChecked());
    for (const char* list : {"ResolutionCombo", "ColorBitCombo"}) {
        EXPECT_FALSE(Find<QListWidget>(list)->isEnabled()) << list;
        EXPECT_EQ(Find<QListWidget>(list)->currentRow(), 1) << list;
    }
    EXPECT_EQ(Find<QListWidget>("ResolutionCombo")->item(3)->text(), QStringLiteral("1280 x 1024"));
    EXPECT_EQ(Find<QListWidget>("ColorBitCombo")->item(1)->text(), QStringLiteral("24bit"));

    EXPECT_EQ(Caption("VARN_Label1"), QStringLiteral("Processor"));
    EXPECT_EQ(Caption("VARN_Label25"), QStringLiteral("Apply"));
    EXPECT_EQ(Caption("VARN_Label26"), Caption("VARN_Label12")); // one entry for both
    EXPECT_EQ(Caption("TextBox1"), QStringLiteral("Sample Vendor Model 9 @ 2.4GHz, 2400 MHz"));
    EXPECT_EQ(Caption("VARN_Label5"),
              QStringLiteral("Patch 1.01 already installed in this version of the game"));
    EXPECT_EQ(Find<VarnLabel>("VARN_Label25")->ForeColor(), VbRgb(255, 255, 128));
    EXPECT_EQ(window_->size(), QSize(754, 510));
    EXPECT_EQ(Find<QWidget>("ResolutionCombo")->geometry(), QRect(411, 239, 250, 82));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(OptiFrmTest, WithoutTableOrProcessorTheLabelsStayEmpty) {
    Open(ProcessorInfo{});
    for (const char* label : {"VARN_Label1", "VARN_Label25", "VARN_Label13", "TextBox1"})
        EXPECT_EQ(Caption(label), QString()) << label;
    test::MessageBoxes boxes;
    ClickArea("Command1");
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].message, QString());
    // A missing file read as zeros; an unreadable speed marks the processor slow.
    const Bytes expected = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45, 0, 0, 0, 1};
    EXPECT_EQ(SettingsBytes(), expected);
}

TEST_F(OptiFrmTest, ThePlayersClicksRunTheRules) {
    DisplaySettings settings;
    settings.ColorBits = 8;
    WriteSettings(settings);
    Open();
    auto* resolution = Find<QListWidget>("ResolutionCombo");
    auto* colour = Find<QListWidget>("ColorBitCombo");
    EXPECT_TRUE(resolution->isEnabled());
    EXPECT_TRUE(colour->isEnabled());
    EXPECT_EQ(colour->currentRow(), 0);

    ClickRow("ResolutionCombo", 1); // 1024 x 768 fixes the high set
    EXPECT_FALSE(colour->isEnabled());
    EXPECT_EQ(colour->currentRow(), 1);
    ClickRow("ColorBitCombo", 0); // a disabled list takes no click
    EXPECT_EQ(colour->currentRow(), 1);
    ClickRow("ResolutionCombo", 3);
    EXPECT_FALSE(colour->isEnabled());
    ClickRow("ResolutionCombo", 0);
    EXPECT_TRUE(colour->isEnabled());

    Find<GameCheckBox>("ResolutionChk")->click();
    EXPECT_FALSE(resolution->isEnabled());
    EXPECT_FALSE(colour->isEnabled());
    EXPECT_EQ(resolution->currentRow(), 1);
    EXPECT_EQ(colour->currentRow(), 1);
    Find<GameCheckBox>("ResolutionChk")->click();
    EXPECT_TRUE(resolution->isEnabled());
    EXPECT_TRUE(colour->isEnabled());
    EXPECT_EQ(resolution->currentRow(), 1);
    EXPECT_EQ(colour->currentRow(), 1);

    Find<GameOptionButton>("LevelOptiFull")->click();
    Find<GameCheckBox>("ShadowsChk")->click();
    test::MessageBoxes boxes;
    ClickArea("Command1");
    const DisplaySettings written = DecodeDisplaySettings(SettingsBytes());
    EXPECT_EQ(written.FullDetail, Bool16::True());
    EXPECT_EQ(written.ShadowsOff, Bool16::True());
    EXPECT_EQ(written.RecommendedMode, Bool16::False());
    EXPECT_EQ(written.Resolution, 1);
    EXPECT_EQ(written.ColorBits, 16);
}

TEST_F(OptiFrmTest, HoverLightsTheCaptionOfTheButtonBelowTheMouse) {
    Open();
    const auto moveOver = [](QWidget* widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    };
    moveOver(Find<QWidget>("Command2"));
    EXPECT_EQ(Find<VarnLabel>("VARN_Label26")->ForeColor(), VbRgb(255, 255, 255));
    EXPECT_EQ(Find<VarnLabel>("VARN_Label25")->ForeColor(), VbRgb(255, 255, 127));
    EXPECT_EQ(Find<VarnLabel>("VARN_Label28")->ForeColor(), VbRgb(255, 255, 127));
    moveOver(Find<QWidget>("Command3"));
    EXPECT_EQ(Find<VarnLabel>("VARN_Label26")->ForeColor(), VbRgb(255, 255, 127));
    EXPECT_EQ(Find<VarnLabel>("VARN_Label28")->ForeColor(), VbRgb(255, 255, 255));
    moveOver(window_.get());
    for (const char* caption : {"VARN_Label25", "VARN_Label26", "VARN_Label28"})
        EXPECT_EQ(Find<VarnLabel>(caption)->ForeColor(), VbRgb(255, 255, 127)) << caption;
}

// Under a real pointer a button's caption stays lit while the pointer goes on over the window's controls (a
// check box passes its moves on to the window) and goes out only over the window's bare surface.
TEST_F(OptiFrmTest, ALitCaptionGoesOutOnlyOverTheBareWindow) {
    OptiFrm& window = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPoint bare(-1, -1);
    for (int y = 5; y < window.height() && bare.x() < 0; y += 5)
        for (int x = 5; x < window.width() && bare.x() < 0; x += 5)
            if (window.childAt(x, y) == nullptr) bare = QPoint(x, y);
    ASSERT_GE(bare.x(), 0) << "no bare surface";
    const auto lit = [this] { return Find<VarnLabel>("VARN_Label26")->ForeColor() == VbRgb(255, 255, 255); };
    const auto over = [&window](const char* name) {
        auto* control = window.findChild<QWidget*>(name);
        return control->mapTo(&window, control->rect().center());
    };
    struct Step {
        const char* where;
        QPoint at;
        bool lit;
    };
    const Step path[] = {
        {"the Defaults button", over("Command2"), true},       {"a check box", over("SoundsChk"), true},
        {"an option button", over("LevelOptiFull"), true},     {"the bare window", bare, false},
        {"the Defaults button again", over("Command2"), true},
    };
    for (const Step& step : path) {
        SCOPED_TRACE(step.where);
        QTest::mouseMove(window.windowHandle(), step.at);
        QTest::mouseMove(window.windowHandle(), step.at + QPoint(1, 0));
        EXPECT_EQ(lit(), step.lit);
    }
}

// The defaults are only shown; Close drops them, and a file longer than the record is not touched.
TEST_F(OptiFrmTest, DefaultsThenCloseLeavesTheFileAsItWas) {
    Bytes file(30);
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(0x11 * (i % 7) + 3);
    WriteSettings(file);
    WriteOtherTable();
    Open();
    test::MessageBoxes boxes;
    ClickArea("Command2");
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].message, QStringLiteral("The defaults are shown; apply them to keep them."));
    EXPECT_TRUE(boxes.shown[0].ownerBlocked);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(Find<QListWidget>("ResolutionCombo")->isEnabled());

    ClickArea("Command3");
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(SettingsBytes(), file);
}

// Apply writes the record over the first 23 bytes; FadeWord goes back as read, the bytes after the record
// stay, and a second Apply writes the same bytes.
TEST_F(OptiFrmTest, DefaultsThenApplyWritesTheDefaultRecord) {
    Bytes file = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 1,
                  0,    0,    0,    3,    24,   10,   0x34, 0x12, 2,    0,    0xAA, 0xBB, 0xCC};
    WriteSettings(file);
    WriteOtherTable();
    Open(ProcessorInfo{"Short name", 1599});
    test::MessageBoxes boxes;
    ClickArea("Command2");
    ClickArea("Command1");
    const Bytes expected = {0, 0,    0,    0, 0,  0,  0xFF, 0xFF, 0, 0, 0,    0,    0,
                            0, 0xFF, 0xFF, 1, 16, 45, 0x34, 0x12, 1, 1, 0xAA, 0xBB, 0xCC};
    EXPECT_EQ(SettingsBytes(), expected);
    ClickArea("Command1");
    EXPECT_EQ(SettingsBytes(), expected);
    ASSERT_EQ(boxes.shown.size(), 3U);
    EXPECT_EQ(boxes.shown[1].message, QStringLiteral("The settings were saved."));
    EXPECT_EQ(boxes.shown[1].title, QStringLiteral("Thornmere System Message"));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(OptiFrmTest, ASettingsFileThatCannotBeReadOrWrittenEndsTheProgram) {
    fs::create_directory(folder_.Root() / "Optim.vx");
    Open();
    ASSERT_EQ(errors_.size(), 1U);
    EXPECT_TRUE(errors_[0].contains(QStringLiteral("cannot be read"))) << errors_[0].toStdString();

    fs::remove(folder_.Root() / "Optim.vx");
    WriteSettings(DisplaySettings{});
    errors_.clear();
    Open();
    EXPECT_TRUE(errors_.empty());
    // The file turns into something that cannot be written over before the player applies.
    fs::remove(folder_.Root() / "Optim.vx");
    fs::create_directory(folder_.Root() / "Optim.vx");
    test::MessageBoxes boxes;
    ClickArea("Command1");
    ASSERT_EQ(errors_.size(), 1U);
    EXPECT_TRUE(errors_[0].contains(QStringLiteral("cannot be written"))) << errors_[0].toStdString();
    EXPECT_TRUE(boxes.shown.empty()); // no confirmation in its place
}

// The title picture is never shown: start-up reads its size from its file after the settings, centres it 25
// pixels from the top, and its pixels are decoded only if it ever shows. Without a picture it is a
// placeholder.
TEST_F(OptiFrmTest, TheHiddenTitleTakesItsPicturesSizeAndIsDecodedOnlyWhenItShows) {
    QImage picture(180, 40, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    picture.setPixelColor(3, 5, Qt::yellow);
    const fs::path file = folder_.Root() / "graphics" / "high" / "graphic_caption3.vx";
    const QImage placeholder = PlaceholderPicture(QStringLiteral("graphic_caption3"));

    const struct {
        const char* what;
        std::optional<std::string> content; // none: no file
        QImage shown;                       // what the title holds once shown
        bool decodedAtStart;
    } cases[] = {
        {"a picture", "png", picture, false},
        {"a picture of another format", "bmp", picture, false},
        {"no file", std::nullopt, placeholder, true},
        {"a file that is no picture", "not a picture", placeholder, true},
    };
    for (const auto& row : cases) {
        fs::remove_all(file.parent_path());
        if (row.content) {
            fs::create_directories(file.parent_path());
            if (*row.content == "png" || *row.content == "bmp")
                ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), row.content->c_str()));
            else
                std::ofstream(file, std::ios::binary) << *row.content;
        }
        OptiFrm& window = Open();
        auto* title = Find<ImageControl>("Image1");
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->isVisible()) << row.what;
        EXPECT_EQ(title->geometry(),
                  QRect(QPoint((window.width() - row.shown.width()) / 2, 25), row.shown.size()))
            << row.what;
        EXPECT_EQ(!title->Picture().isNull(), row.decodedAtStart) << row.what;
        title->show();
        EXPECT_EQ(title->Picture().convertToFormat(QImage::Format_RGB32), row.shown) << row.what;
        EXPECT_EQ(title->size(), row.shown.size()) << row.what;
    }

    // The settings come first: a settings file that cannot be read ends the start before the title is read.
    fs::create_directory(folder_.Root() / "Optim.vx");
    Open();
    ASSERT_EQ(errors_.size(), 1U);
    EXPECT_TRUE(Find<ImageControl>("Image1")->size().isEmpty());
}

// The game's pictures are PNG: the title's size is read at the start without loading any image plugin. The
// picture is written byte by byte (a PNG of 3 x 2 pixels), since Qt's writer would load them itself.
TEST_F(OptiFrmTest, APngTitleIsSizedWithoutLoadingTheImagePlugins) {
    const fs::path file = folder_.Root() / "graphics" / "high" / "graphic_caption3.vx";
    fs::create_directories(file.parent_path());
    constexpr unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12,
        0x16, 0xf1, 0x4d, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xe0,
        0xaa, 0x38, 0x01, 0x41, 0x0c, 0x70, 0x16, 0x00, 0x48, 0xf8, 0x07, 0xbd, 0xe0, 0x9c, 0x30,
        0x6b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    if (!test::ImagePluginsLoaded().empty()) GTEST_SKIP() << "an earlier test of this process loaded them";
    Open();
    EXPECT_EQ(test::ImagePluginsLoaded(), std::set<std::string>{});
    EXPECT_EQ(Find<ImageControl>("Image1")->size(), QSize(3, 2));
}

// The whole round: the demo game folder, the player's changes, Apply, and a stage program's start-up reading
// what was applied.
TEST_F(OptiFrmTest, ChangesAppliedOnTheDemoFolderReachTheStagePrograms) {
    ASSERT_EQ(demo::MakeDemoFolder(folder_.Root()), std::vector<std::string>{});
    Bytes file = SettingsBytes();
    ASSERT_EQ(file.size(), DisplaySettingsSize);
    file[19] = 0x3C; // FadeWord as no editor would write it
    file[20] = 0x5A;
    file.insert(file.end(), {7, 6, 5, 4, 3, 2, 1});
    WriteSettings(file);

    Open();
    Find<GameCheckBox>("WeatherChk")->click();
    Find<GameCheckBox>("SoundsChk")->click();
    Find<GameOptionButton>("LevelOptiReduced")->click();
    Find<GameCheckBox>("ResolutionChk")->click();
    ClickRow("ResolutionCombo", 3);
    ClickRow("ColorBitCombo", 0);
    test::MessageBoxes boxes;
    ClickArea("Command1");

    const Bytes expected = {0xFF, 0xFF, 0, 0,  0,    0,    0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0,
                            0,    3,    8, 45, 0x3C, 0x5A, 1, 0, 7, 6, 5, 4, 3,    2,    1};
    EXPECT_EQ(SettingsBytes(), expected);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].message, QStringLiteral("The settings were saved."));

    const StartUpPlan plan = PlanStartUp(folder_, {[] { return 120; }, [] { return 0; }}, false);
    EXPECT_FALSE(plan.Ends());
    EXPECT_EQ(plan.Settings, DecodeDisplaySettings(expected));
    EXPECT_EQ(plan.Mode, (ModeRequest{1280, 1024}));
    EXPECT_EQ(plan.GraphicsFolder, std::string(GraphicsFolderFor(8)));
}

// What the player sees, probed on the pictures of the window and of its message box: the tan lists with the
// chosen entry marked, the pale yellow processor line, the message box's dark title strip and white title.
// The background is drawn for the window's size once: the first showing, which sends the window the resize
// it had while hidden, keeps it; another size draws it anew, and the first size again draws it as before.
TEST_F(OptiFrmTest, TheBackgroundIsDrawnOncePerSizeOfTheWindow) {
    window_ = std::make_unique<OptiFrm>(folder_, SampleProcessor, [](const QString&) {});
    auto* background = Find<ImageControl>("Image2");
    const QImage drawn = background->Picture();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.size(), window_->size());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    EXPECT_EQ(background->Picture().cacheKey(), drawn.cacheKey()) << "drawn again for the same size";

    const QSize first = window_->size();
    window_->resize(first + QSize(40, 30));
    QCoreApplication::processEvents();
    EXPECT_EQ(background->Picture().size(), window_->size());
    window_->resize(first);
    QCoreApplication::processEvents();
    EXPECT_NE(background->Picture().cacheKey(), drawn.cacheKey());
    EXPECT_TRUE(background->Picture() == drawn);
}

TEST_F(OptiFrmTest, TheWindowAndItsMessageBoxShowWhatTheyMust) {
    WriteOtherTable();
    Open();
    const QImage window = window_->grab().toImage();
    const QRect list = Find<QWidget>("ResolutionCombo")->geometry();
    // Below the last of the four entries the list is bare.
    EXPECT_EQ(window.pixelColor(list.left() + 4, list.bottom() - 2), QColor(205, 180, 110));
    // Pixels near a colour (text is smoothed at its edges).
    const auto countOf = [](const QImage& image, const QRect& area, const QColor& colour) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                        std::abs(pixel.blue() - colour.blue()) <
                    60)
                    ++count;
            }
        }
        return count;
    };
    EXPECT_GT(countOf(window, Find<QWidget>("TextBox1")->geometry(), QColor(255, 255, 192)), 20)
        << "the processor line shows text";

    ErrorFrm box(window_.get());
    box.ErrorLabel().SetCaption(QStringLiteral("The settings were saved."));
    box.show();
    const QImage message = box.grab().toImage();
    EXPECT_EQ(message.pixelColor(box.width() - 5, 10), QColor(64, 64, 64));
    auto* title = box.findChild<QWidget*>("FrmTitleLbl");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(countOf(message, title->geometry(), QColor(Qt::white)), 20) << "the title shows text";
    const QWidget* label = &box.ErrorLabel();
    EXPECT_GT(countOf(message, QRect(label->mapTo(&box, QPoint(0, 0)), label->size()), QColor(Qt::black)), 20)
        << "the message shows text";
}

} // namespace
} // namespace thornmere
