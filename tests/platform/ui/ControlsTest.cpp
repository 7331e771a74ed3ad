#include "AniPushButton.h"
#include "ArtStyle.h"
#include "CheckControls.h"
#include "ControlArray.h"
#include "ControlEvents.h"
#include "ControlRows.h"
#include "GameCursor.h"
#include "GameFolder.h"
#include "PictureClip.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "VbColor.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere {
namespace {

TEST(CheckControls, ClickRunsWhenTheValueChangesWhoeverChangesIt) {
    struct Row {
        bool initial;
        bool set;
        int clicks;
    };
    for (const Row row :
         {Row{false, true, 1}, Row{true, false, 1}, Row{true, true, 0}, Row{false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << row.initial << " -> " << row.set);
        GameCheckBox box;
        box.SetValue(row.initial);
        QSignalSpy clicks(&box, &GameCheckBox::Click);
        box.SetValue(row.set);
        EXPECT_EQ(clicks.count(), row.clicks);
        EXPECT_EQ(box.Value(), row.set);
    }

    GameCheckBox box;
    box.resize(120, 24);
    box.show();
    QSignalSpy clicks(&box, &GameCheckBox::Click);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 12));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(box.Value());
}

TEST(CheckControls, OnlyTheOptionButtonThatBecomesSelectedClicks) {
    QWidget frame;
    auto* first = new GameOptionButton(&frame);
    auto* second = new GameOptionButton(&frame);
    first->SetValue(true);
    QSignalSpy firstClicks(first, &GameOptionButton::Click);
    QSignalSpy secondClicks(second, &GameOptionButton::Click);
    second->SetValue(true);
    second->SetValue(true);
    EXPECT_FALSE(first->Value());
    EXPECT_EQ(firstClicks.count(), 0);
    EXPECT_EQ(secondClicks.count(), 1);
}

TEST(ControlArray, LoadingAndUnloadingTwiceGoesOnWithoutError) {
    QWidget map;
    auto* first = new ImageControl(&map);
    QImage flag(8, 6, QImage::Format_RGB32);
    flag.fill(Qt::red);
    first->SetPicture(flag);
    first->move(40, 50);
    ControlArray<ImageControl> flags(first);

    ImageControl* one = flags.Load(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(flags.Load(1), one);
    EXPECT_EQ(one->parentWidget(), &map);
    EXPECT_EQ(one->geometry(), first->geometry());
    EXPECT_EQ(one->Picture(), flag);
    EXPECT_FALSE(one->isVisibleTo(&map));

    flags.Unload(1);
    flags.Unload(1);
    flags.Unload(0);
    flags.Unload(7);
    EXPECT_FALSE(flags.Loaded(1));
    EXPECT_TRUE(flags.Loaded(0));
    EXPECT_NE(flags.Load(1), nullptr);
    EXPECT_EQ(flags.Indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(flags.Load(-1), nullptr);
}

TEST(PictureClip, CellsAreNumberedAlongTheRows) {
    QImage strip(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) strip.setPixel(x, y, qRgb(x / 10, y / 10, 0));
    const PictureClip clip(strip, 2, 3);
    EXPECT_EQ(clip.CellCount(), 6);
    EXPECT_EQ(clip.CellSize(), QSize(10, 10));
    EXPECT_EQ(clip.Cell(4).pixel(0, 0), qRgb(1, 1, 0));
    EXPECT_EQ(clip.Cell(2).pixel(9, 9), qRgb(2, 0, 0));
    EXPECT_TRUE(clip.Cell(6).isNull());
    EXPECT_TRUE(clip.Cell(-1).isNull());
    EXPECT_TRUE(PictureClip().Cell(0).isNull());

    SpriteControl sprite;
    sprite.Play(clip, {1, 2, 0}, 20);
    EXPECT_EQ(sprite.Picture(), clip.Cell(1));
    QElapsedTimer clock;
    clock.start();
    while (sprite.Picture() == clip.Cell(1) && clock.elapsed() < 2000) QTest::qWait(5);
    EXPECT_EQ(sprite.Picture(), clip.Cell(2));
    sprite.Stop();
    EXPECT_FALSE(sprite.Playing());
}

TEST(DrawingSurface, KeepsWhatWasDrawnUntilCleared) {
    PictureBox box;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    box.SetPicture(picture);
    box.resize(6, 4);
    box.Surface().Image().setPixel(1, 1, qRgb(255, 255, 255));
    box.resize(8, 4);
    EXPECT_EQ(box.Surface().Image().pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(box.Surface().Image().pixel(7, 0), qRgb(0, 0, 0)); // the back colour beyond the picture
    box.Cls();
    EXPECT_EQ(box.Surface().Image().pixel(1, 1), qRgb(0, 0, 255));
}

// Until something is drawn the surface paints its back colour and picture directly; what it paints is what
// its drawing shows once made.
TEST(DrawingSurface, PaintsWhatItsDrawingWouldShow) {
    QImage opaque(4, 3, QImage::Format_RGB32);
    opaque.fill(qRgb(0, 0, 255));
    QImage translucent(10, 2, QImage::Format_ARGB32);
    translucent.fill(qRgba(255, 0, 0, 128));
    struct Row {
        const char* what;
        QImage picture;
        QSize size;
    };
    const Row rows[] = {
        {"picture smaller than the surface", opaque, QSize(6, 5)},
        {"picture larger than the surface", translucent, QSize(5, 4)},
        {"no picture", QImage(), QSize(3, 3)},
    };
    for (const Row& row : rows) {
        DrawingSurface surface;
        surface.SetBackColor(QColor(0, 80, 0));
        surface.SetPicture(row.picture);
        surface.Resize(row.size);
        QImage painted(row.size, QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            QPainter painter(&painted);
            surface.Paint(painter);
        }
        EXPECT_EQ(painted, surface.Image()) << row.what;
        // Drawn on, it paints the drawing; cleared, the picture again.
        surface.Image().setPixel(0, 0, qRgb(1, 2, 3));
        QImage drawn(row.size, QImage::Format_RGB32);
        {
            QPainter painter(&drawn);
            surface.Paint(painter);
        }
        EXPECT_EQ(drawn.pixel(0, 0), qRgb(1, 2, 3)) << row.what;
        surface.Cls();
        QImage cleared(row.size, QImage::Format_RGB32);
        {
            QPainter painter(&cleared);
            surface.Paint(painter);
        }
        EXPECT_EQ(cleared, painted) << row.what;
    }
}

TEST(VbColor, NumbersHoldRedInTheLowestByte) {
    struct Row {
        uint32_t bgr = 0;
        QColor colour;
    };
    for (const Row& row : {Row{255, QColor(255, 0, 0)}, Row{0x8000, QColor(0, 128, 0)},
                           Row{0x6FB7CF, QColor(207, 183, 111)}, Row{VbMagenta, QColor(255, 0, 255)}}) {
        EXPECT_EQ(ColorFromVb(row.bgr), row.colour) << row.bgr;
        EXPECT_EQ(VbFromColor(row.colour), row.bgr);
    }
    EXPECT_EQ(VbRgb(207, 183, 111), 0x6FB7CFu);
}

QString FromCodes(std::initializer_list<uint16_t> codes) {
    QString text;
    for (uint16_t code : codes) text.append(QChar(code));
    return text;
}

TEST(VarnControls, AppendedCodesMakeTheTextAndItsLines) {
    // "Ab", CR LF, "Ä", LF, a letter outside the basic plane as two codes, CR, "z", and a final CR LF.
    const std::initializer_list<uint16_t> codes = {'A',    'b',    13, 10,  0xC4, 10,
                                                   0xD835, 0xDC9C, 13, 'z', 13,   10};
    VarnLabel label;
    label.SetCaption(QStringLiteral("old"));
    label.Clear();
    for (uint16_t code : codes) label.AppendCode(code);
    EXPECT_EQ(label.Caption(), FromCodes(codes));
    EXPECT_EQ(label.text(),
              QStringLiteral("Ab\n\u00C4\n") + FromCodes({0xD835, 0xDC9C}) + QStringLiteral("\nz"));

    VarnListBox list;
    for (uint16_t code : codes) list.AppendCode(code);
    ASSERT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.List(0), QStringLiteral("Ab"));
    EXPECT_EQ(list.List(1), QStringLiteral("\u00C4"));
    EXPECT_EQ(list.List(3), QStringLiteral("z"));

    VarnTextBox box;
    box.SetText(QStringLiteral("x"));
    box.Clear();
    for (uint16_t code : {uint16_t{'Q'}, uint16_t{0xE9}}) box.AppendCode(code);
    EXPECT_EQ(box.Text(), QStringLiteral("Q\u00E9"));
}

TEST(VarnControls, SettingTheSelectedRowClicksOnlyWhenItChanges) {
    VarnListBox list;
    for (uint16_t code : std::u16string_view(u"a\r\nb\r\nc")) list.AppendCode(code);
    QSignalSpy clicks(&list, &VarnListBox::Click);
    struct Row {
        int set;
        int index;
        int clicks;
    };
    for (const Row row :
         {Row{1, 1, 1}, Row{1, 1, 1}, Row{2, 2, 2}, Row{5, 2, 2}, Row{-2, 2, 2}, Row{0, 0, 3}}) {
        list.SetListIndex(row.set);
        EXPECT_EQ(list.ListIndex(), row.index) << row.set;
        EXPECT_EQ(clicks.count(), row.clicks) << row.set;
    }
    // Emptying and refilling the list is no click of the player's.
    list.Clear();
    for (uint16_t code : std::u16string_view(u"x\r\ny")) list.AppendCode(code);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(list.ListIndex(), -1);
}

// A list with no row chosen keeps none when its window's activation or the tab key gives it the focus (Qt's
// view would make the first row current and report it as a click, so a dialog would act as if the player had
// chosen that row); the arrow keys still choose one.
TEST(VarnControls, AListGivenTheFocusChoosesNoRowOfItsOwn) {
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::TabFocusReason}) {
        SCOPED_TRACE(reason);
        QWidget window;
        auto* list = new VarnListBox(&window);
        for (uint16_t code : std::u16string_view(u"a\r\nb")) list->AppendCode(code);
        QSignalSpy clicks(list, &VarnListBox::Click);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        list->clearFocus();
        list->setFocus(reason);
        ASSERT_TRUE(list->hasFocus());
        EXPECT_EQ(list->ListIndex(), -1);
        EXPECT_EQ(clicks.count(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->ListIndex(), 0);
        EXPECT_EQ(clicks.count(), 1);
    }
}

TEST(VarnControls, ALabelTakesTheFocusWhenClicked) {
    QWidget window;
    auto* label = new VarnLabel(&window);
    label->setGeometry(0, 0, 80, 20);
    window.show();
    // Without a window manager (a bare X server) nobody else activates the window.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy focus(ControlEvents::Of(label), &ControlEvents::GotFocus);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(focus.count(), 1);
}

// A caption too long for its label is shown whole in a smaller font; the next caption that fits is shown at
// the label's own font again, and a font the window sets becomes the label's own.
// A label draws its caption without the text document Qt keeps for a label that takes the focus where that
// draws alike: whatever its face, alignment, lines, tabs and state, it shows its caption pixel for pixel as
// the same label with its document does, also once clicked, disabled or aligned anew after it got its
// caption.
TEST(VarnControls, ALabelShowsItsCaptionAsItsTextDocumentWould) {
    struct Face {
        const char* family;
        bool bold;
        double points;
    };
    const Face faces[] = {
        {"DejaVu Serif", true, 9}, {"ZapfChan Bd BT", false, 11}, {"DejaVu Sans", false, 8}};
    const QStringList captions = {
        QStringLiteral("New game"),
        QStringLiteral("Defeat rival lord 1 and drive the three outlaw bands from the county"),
        QStringLiteral("The chapter\nThe second line\nAnd a third"),
        QStringLiteral("Before\n\nAfter an empty line"),
        QStringLiteral("Tab\there"),
    };
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignVCenter,
                                        Qt::AlignRight | Qt::AlignBottom};
    enum class Then { Nothing, Clicked, Disabled, AlignedAnew };
    const auto drawn = [](QWidget& widget) {
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const auto reference = [&drawn](const VarnLabel& label) {
        // The label as it was drawn before: a focus label with its document.
        QLabel document;
        document.setTextFormat(Qt::PlainText);
        document.setFocusPolicy(Qt::ClickFocus);
        document.setWordWrap(label.wordWrap());
        document.setAlignment(label.alignment());
        document.setFont(label.font());
        document.setPalette(label.palette());
        document.setEnabled(label.isEnabled());
        document.setText(label.text());
        document.resize(label.size());
        return drawn(document);
    };
    int compared = 0;
    for (const Face& face : faces) {
        for (const QString& caption : captions) {
            for (const Qt::Alignment alignment : alignments) {
                for (const Then then : {Then::Nothing, Then::Clicked, Then::Disabled, Then::AlignedAnew}) {
                    SCOPED_TRACE(testing::Message()
                                 << face.family << " aligned " << alignment << " then "
                                 << static_cast<int>(then) << ": " << caption.left(20).toStdString());
                    QWidget window;
                    auto* label = new VarnLabel(&window);
                    QFont font(QString::fromLatin1(face.family));
                    font.setBold(face.bold);
                    font.setPointSizeF(face.points);
                    label->setFont(font);
                    label->setGeometry(0, 0, 150, 90);
                    label->setAlignment(then == Then::AlignedAnew ? Qt::AlignLeft | Qt::AlignTop : alignment);
                    label->SetCaption(caption);
                    window.show();
                    if (then == Then::Clicked) QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
                    if (then == Then::Disabled) label->setEnabled(false);
                    if (then == Then::AlignedAnew) label->setAlignment(alignment);
                    EXPECT_TRUE(drawn(*label) == reference(*label));
                    ++compared;
                }
            }
        }
    }
    EXPECT_EQ(compared, 180);
}

TEST(VarnControls, ALabelShowsItsCaptionWholeInTheRoomItHas) {
    VarnLabel label;
    label.setGeometry(0, 0, 80, 30);
    label.show();
    const double own = label.font().pointSizeF();
    const auto fits = [&label] {
        const QRectF room = label.contentsRect();
        const QRectF needed =
            QFontMetricsF(label.font(), &label)
                .boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    };

    label.SetCaption(QStringLiteral("the caption of table 3, entry 9"));
    EXPECT_LT(label.font().pointSizeF(), own);
    EXPECT_TRUE(fits());
    // The window setting the label's own font again, or the same size again, leaves the caption fitted.
    const double fitted = label.font().pointSizeF();
    QFont ownFont = label.font();
    ownFont.setPointSizeF(own);
    label.setFont(ownFont);
    EXPECT_EQ(label.font().pointSizeF(), fitted);
    label.resize(80, 30);
    EXPECT_EQ(label.font().pointSizeF(), fitted);
    // An empty caption in a room a line high goes back to the label's own size.
    label.Clear();
    EXPECT_EQ(label.font().pointSizeF(), own);

    label.SetCaption(QStringLiteral("Arm"));
    EXPECT_EQ(label.font().pointSizeF(), own);

    QFont windows = label.font();
    windows.setPointSizeF(7);
    label.setFont(windows);
    label.Clear();
    for (const char16_t code : std::u16string_view(u"a caption of many more words")) label.AppendCode(code);
    EXPECT_LT(label.font().pointSizeF(), 7);
    EXPECT_TRUE(fits());
    label.SetCaption(QStringLiteral("Arm"));
    EXPECT_EQ(label.font().pointSizeF(), 7);

    // A larger room takes the larger font back.
    label.SetCaption(QStringLiteral("the caption of table 3, entry 9"));
    label.setGeometry(0, 0, 400, 30);
    EXPECT_EQ(label.font().pointSizeF(), 7);
}

// A window gives its labels their captions and fonts before it places them: a label is fitted only in the
// room it is placed in (or shown in, when no one places it), and keeps telling the size its window gave it.
TEST(VarnControls, ALabelIsFittedOnlyWhereItIsPlacedOrShown) {
    const QString caption = QStringLiteral("The chapter of the first part");
    for (const bool placed : {true, false}) {
        SCOPED_TRACE(placed ? "placed" : "shown unplaced");
        QWidget window;
        auto* label = new VarnLabel(&window);
        QFont font = label->font();
        font.setPointSizeF(16);
        label->setFont(font);
        label->SetCaption(caption);
        EXPECT_EQ(label->font().pointSizeF(), 16) << "fitted before it was placed";
        if (placed) label->setGeometry(10, 10, 60, 30);
        window.show();
        QCoreApplication::processEvents();
        const QRectF room = label->contentsRect();
        const QRectF needed =
            QFontMetricsF(label->font(), label)
                .boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
        EXPECT_TRUE(room.contains(needed)) << "cut in the room it shows in";
        EXPECT_EQ(label->OwnPointSize(), 16);
        if (!placed) continue;
        EXPECT_LT(label->font().pointSizeF(), 16);
        label->setGeometry(10, 10, 600, 60);
        EXPECT_EQ(label->font().pointSizeF(), 16) << "the room it stands in now";
    }
}

// A window that writes its labels' captions twice before they show (the design's, then its own) has them
// fitted when drawn: nothing is fitted while the label is hidden, and the size it is drawn at, or that is
// asked for before, is the one a label fitting every caption at once ends at. Its fit at the paint asks no
// second one.
TEST(VarnControls, ALabelFittedWhenDrawnFitsOnlyItsLastCaptionAndAtTheSameSize) {
    struct Case {
        const char* design;
        const char* written;
    };
    const Case cases[] = {
        {"The chapter of the first part of the long campaign", "Arm"},
        {"Arm", "The chapter of the first part"},
        {"The chapter of the first part", "The chapter of the first part of the long campaign, and more"},
    };
    enum class Reached { Asked, Painted };
    struct Counter : QObject {
        int fonts = 0;
        int paints = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == QEvent::FontChange) ++fonts;
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    };
    const auto write = [](VarnLabel& label, const Case& c) {
        QFont font = label.font();
        font.setPointSizeF(16);
        label.setFont(font);
        label.setGeometry(10, 10, 90, 40);
        label.SetCaption(QString::fromLatin1(c.design));
        label.SetCaption(QString::fromLatin1(c.written));
    };
    for (const Case& c : cases) {
        for (const Reached reached : {Reached::Asked, Reached::Painted}) {
            SCOPED_TRACE(std::string(c.written) + (reached == Reached::Asked ? ", asked" : ", painted"));
            VarnLabel eager;
            write(eager, c);
            QWidget window;
            window.resize(200, 100);
            auto* label = new VarnLabel(&window);
            label->FitWhenDrawn();
            Counter counter;
            label->installEventFilter(&counter);
            write(*label, c);
            EXPECT_EQ(label->font().pointSizeF(), 16);
            const int fontsBefore = counter.fonts; // the window's own font set above
            if (reached == Reached::Asked) {
                EXPECT_EQ(label->FittedFont().pointSizeF(), eager.font().pointSizeF());
                EXPECT_LE(counter.fonts - fontsBefore, 1) << "fitted more than once";
            }
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            QCoreApplication::processEvents();
            EXPECT_EQ(label->font().pointSizeF(), eager.font().pointSizeF());
            EXPECT_EQ(label->OwnPointSize(), 16);
            EXPECT_LE(counter.fonts - fontsBefore, 1) << "fitted more than once";
            const int paints = counter.paints;
            EXPECT_GE(paints, 1);
            QCoreApplication::processEvents();
            EXPECT_EQ(counter.paints, paints) << "painted again for its own fit";
        }
    }

    // An emptied caption draws nothing at any size: it is not fitted to be drawn, only when its font is asked
    // for, and then as a label fitting it at once does (a room lower than a line at the label's own size).
    VarnLabel eager;
    eager.setGeometry(10, 10, 290, 12);
    eager.SetCaption(QStringLiteral("A hint"));
    eager.Clear();
    QWidget window;
    window.resize(400, 100);
    auto* hint = new VarnLabel(&window);
    hint->FitWhenDrawn();
    hint->setGeometry(10, 10, 290, 12);
    hint->SetCaption(QStringLiteral("A hint"));
    hint->Clear();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    ASSERT_LT(eager.font().pointSizeF(), eager.OwnPointSize());
    EXPECT_EQ(hint->font().pointSizeF(), hint->OwnPointSize()) << "fitted to draw nothing";
    EXPECT_EQ(hint->FittedFont().pointSizeF(), eager.font().pointSizeF());
}

// Captions from one letter up to far too many: each is shown at the first half-point size from the label's
// own down that it fits at, and one that fits at none at 5 points.
TEST(VarnControls, ALabelTakesTheLargestHalfPointSizeItsCaptionFitsAt) {
    VarnLabel label;
    label.setGeometry(0, 0, 80, 30);
    label.show();
    const double own = label.font().pointSizeF();
    const auto fitsAt = [&label](double points) {
        QFont font = label.font();
        font.setPointSizeF(points);
        const QRectF room = label.contentsRect();
        const QRectF needed =
            QFontMetricsF(font, &label)
                .boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    const QString words =
        QStringLiteral("Arm the keep and the bailey, send the scouts out to the ruins ").repeated(3);
    std::set<double> met;
    bool noneMet = false; // too long for 5 points
    for (qsizetype length = 1; length <= words.size(); ++length) {
        SCOPED_TRACE(length);
        label.SetCaption(words.left(length));
        double expected = own;
        while (expected > 5 && !fitsAt(expected)) expected -= 0.5;
        EXPECT_EQ(label.font().pointSizeF(), expected);
        met.insert(expected);
        noneMet = noneMet || !fitsAt(5);
    }
    EXPECT_TRUE(met.contains(own) && met.size() > 3 && noneMet) << met.size() << " sizes, " << noneMet;
}

// The fit does not try every size from the top: whatever the face, the label's own size, its room and its
// caption (a word, a line the room is too short or too narrow for, words that wrap, lines of their own, more
// than the smallest size holds), the caption still shows at the largest half-point size that it fits at.
TEST(VarnControls, ALabelsFitIsTheLargestSizeItsCaptionFitsAtInEveryRoom) {
    struct Room {
        int width;
        int height;
        bool wrap;
    };
    struct Face {
        const char* family;
        bool bold;
    };
    const Face faces[] = {{"DejaVu Serif", true}, {"ZapfChan Bd BT", false}};
    const double ownSizes[] = {16, 12, 11, 9, 5.5};
    const Room rooms[] = {
        {160, 18, false}, // a line lower than the larger sizes' line
        {86, 20, true},   {364, 30, false}, {80, 30, true},
        {590, 60, true},  {120, 90, true},  {40, 12, true}, // too small for most captions at any size
    };
    const QStringList captions = {
        QStringLiteral("Exit"),
        QStringLiteral("Stage 4"),
        QStringLiteral("Graphic level of detail"),
        QStringLiteral("Patch 1.01 already installed in this version of the game"),
        QStringLiteral("The chapter of the first part\nThe second line\nAnd a third"),
        QStringLiteral("Arm the keep and the bailey, send the scouts out to the ruins ").repeated(4),
    };
    std::set<double> fittedBelowOwn;
    int atOwn = 0;
    int atSmallest = 0;
    for (const Face& face : faces) {
        for (const double own : ownSizes) {
            for (const Room& room : rooms) {
                VarnLabel label;
                QFont font(QString::fromLatin1(face.family));
                font.setBold(face.bold);
                font.setPointSizeF(own);
                label.setFont(font);
                label.setWordWrap(room.wrap);
                label.setGeometry(0, 0, room.width, room.height);
                label.show();
                const int flags = Qt::AlignLeft | Qt::AlignTop | (room.wrap ? Qt::TextWordWrap : 0);
                const auto fitsAt = [&](const QString& caption, double points) {
                    QFont sized = font;
                    sized.setPointSizeF(points);
                    const QRectF contents = label.contentsRect();
                    const QRectF needed = QFontMetricsF(sized, &label).boundingRect(contents, flags, caption);
                    return needed.width() <= contents.width() && needed.height() <= contents.height();
                };
                for (const QString& caption : captions) {
                    SCOPED_TRACE(testing::Message()
                                 << face.family << " " << own << " pt in " << room.width << " x "
                                 << room.height << (room.wrap ? " wrapped: " : ": ")
                                 << caption.left(30).toStdString());
                    label.SetCaption(caption);
                    double expected = own;
                    while (expected > 5 && !fitsAt(caption, expected)) expected -= 0.5;
                    EXPECT_EQ(label.font().pointSizeF(), expected);
                    if (expected == own)
                        ++atOwn;
                    else if (expected == 5)
                        ++atSmallest;
                    else
                        fittedBelowOwn.insert(own - expected);
                }
            }
        }
    }
    // The table reaches every way a fit can end: at the label's own size, at the smallest, and at many sizes
    // between, near the own size and far below it.
    EXPECT_GT(atOwn, 0);
    EXPECT_GT(atSmallest, 0);
    EXPECT_TRUE(fittedBelowOwn.contains(0.5) && fittedBelowOwn.size() > 8) << fittedBelowOwn.size();
}

// A window may keep a caption in less than its label's box (a count that must end before its neighbour): the
// caption is fitted into that room from the label's own size every time, so a short count after a long one is
// as large as before it, a font the window sets is the label's own, and an empty room is the whole box again.
TEST(VarnControls, ALabelFitsItsCaptionIntoTheRoomItsWindowKeepsItIn) {
    struct Case {
        const char* room;
        QSizeF size;
    };
    const Case cases[] = {
        {"narrower than the box", QSizeF(20, 30)},
        {"lower than the box", QSizeF(80, 10)},
        {"narrower and lower", QSizeF(20, 10)},
        {"larger than the box", QSizeF(200, 60)},
    };
    const QStringList counts = {QStringLiteral("6789"), QStringLiteral("7"), QStringLiteral("345"),
                                QStringLiteral("12"), QStringLiteral("99999")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        VarnLabel label;
        label.setGeometry(0, 0, 80, 30);
        label.show();
        const double own = label.font().pointSizeF();
        label.SetFitRoom(c.size);
        const auto fitsAt = [&label](double points, QSizeF size) {
            QFont font = label.font();
            font.setPointSizeF(points);
            const QRectF contents = label.contentsRect();
            const QRectF room(contents.topLeft(), contents.size().boundedTo(size));
            const QRectF needed =
                QFontMetricsF(font, &label)
                    .boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text());
            return needed.width() <= room.width() && needed.height() <= room.height();
        };
        const auto expected = [&fitsAt](double from, QSizeF size) {
            double points = from;
            while (points > 5 && !fitsAt(points, size)) points -= 0.5;
            return points;
        };
        for (const double points : {own, 7.0}) {
            SCOPED_TRACE(points);
            QFont windows = label.font();
            windows.setPointSizeF(points);
            label.setFont(windows);
            bool smallerThanInTheBox = false;
            for (const QString& count : counts) {
                SCOPED_TRACE(count.toStdString());
                label.SetCaption(count);
                EXPECT_EQ(label.font().pointSizeF(), expected(points, c.size));
                smallerThanInTheBox =
                    smallerThanInTheBox || expected(points, c.size) < expected(points, QSizeF(label.size()));
            }
            EXPECT_EQ(smallerThanInTheBox, c.size.width() < 80 || c.size.height() < 30);
        }
        label.SetFitRoom(QSizeF());
        EXPECT_EQ(label.font().pointSizeF(), expected(7, QSizeF(label.size()))) << "the whole box again";
    }
}

// A text appended code by code, appended as one entry, and set at once ends alike in every control: the same
// text, rows and fitted font, whatever the caption before it was.
TEST(VarnControls, AnEntryAppendedAtOnceEndsAsItsCodesAppendedOneByOne) {
    const auto repeated = [](std::size_t length) {
        std::u16string text;
        while (text.size() < length) text += u"table 3, entry 9\r\n";
        text.resize(length);
        return text;
    };
    struct Case {
        const char* name;
        std::u16string before; // the caption the controls held
        std::u16string codes;
        // A label fitted after every code of the longest entry takes the square of its length in fits: that
        // one is only appended at once.
        bool labelByCode = true;
    };
    for (const Case& c :
         {Case{"fits", u"", u"Arm"}, Case{"shrinks", u"Arm", u"the caption of table 3, entry 9"},
          Case{"fits after a caption that shrank", u"the caption of table 3, entry 9", u"Arm"},
          Case{"lines", u"x", u"one\r\ntwo\nthree\rfour\r\n"},
          Case{"a story text, too long for any size", u"Arm", repeated(300)},
          // the most codes a text table keeps of an entry
          Case{"the longest entry", u"Arm", repeated(2049), false}}) {
        SCOPED_TRACE(c.name);
        const QString whole = QString::fromStdU16String(c.codes);
        std::vector<int16_t> entry;
        for (const char16_t code : c.codes) entry.push_back(static_cast<int16_t>(code));

        const auto label = [&c](const std::function<void(VarnLabel&)>& write) {
            auto made = std::make_unique<VarnLabel>();
            made->setGeometry(0, 0, 80, 30);
            made->show();
            made->SetCaption(QString::fromStdU16String(c.before));
            write(*made);
            return made;
        };
        const auto set = label([&](VarnLabel& l) { l.SetCaption(whole); });
        const auto byCode = label([&](VarnLabel& l) {
            l.Clear();
            if (c.labelByCode)
                for (const char16_t code : c.codes) l.AppendCode(code);
            else
                l.SetCaption(whole);
        });
        const auto atOnce = label([&](VarnLabel& l) {
            l.Clear();
            l.AppendCodes(entry);
        });
        for (const VarnLabel* written : {byCode.get(), atOnce.get()}) {
            EXPECT_EQ(written->Caption(), whole);
            EXPECT_EQ(written->text(), set->text());
            EXPECT_EQ(written->font().pointSizeF(), set->font().pointSizeF());
        }

        VarnListBox byCodeList;
        VarnListBox atOnceList;
        VarnTextBox byCodeBox;
        VarnTextBox atOnceBox;
        for (VarnText* control :
             std::initializer_list<VarnText*>{&byCodeList, &atOnceList, &byCodeBox, &atOnceBox}) {
            for (const char16_t code : c.before) control->AppendCode(code);
            control->Clear();
        }
        for (const char16_t code : c.codes) {
            byCodeList.AppendCode(code);
            byCodeBox.AppendCode(code);
        }
        atOnceList.AppendCodes(entry);
        atOnceBox.AppendCodes(entry);
        EXPECT_EQ(atOnceList.Text(), byCodeList.Text());
        ASSERT_EQ(atOnceList.ListCount(), byCodeList.ListCount());
        for (int row = 0; row < byCodeList.ListCount(); ++row)
            EXPECT_EQ(atOnceList.List(row), byCodeList.List(row)) << row;
        EXPECT_EQ(atOnceBox.Text(), byCodeBox.Text());
        EXPECT_EQ(atOnceBox.Text(), whole);
    }
}

// A block caption beside a column of check boxes: each line is drawn level with its own box, whatever the
// font's line spacing or the column's step.
TEST(VarnControls, ABlockCaptionPutsEachLineBesideItsControl) {
    for (const int step : {18, 26, 30, 45}) {
        SCOPED_TRACE(step);
        QWidget page;
        page.resize(300, 400);
        page.setAutoFillBackground(true);
        page.setPalette(QPalette(Qt::black));
        std::vector<const QWidget*> column;
        for (int row = 0; row < 3; ++row) {
            auto* box = new QWidget(&page);
            box->setGeometry(10, 30 + row * step, 16, 16);
            column.push_back(box);
        }
        auto* label = new VarnLabel(&page);
        label->setGeometry(40, 20, 200, 300);
        label->SetCaption(QString("Auto\r\nMusic\r\nClips"));
        label->SetLinesBeside(column);
        page.show();
        const QImage shot = page.grab().toImage();
        for (int row = 0; row < 3; ++row) {
            // The rows of the label's column where this line's ink lies.
            int top = -1;
            int bottom = -1;
            const int from = column[static_cast<size_t>(row)]->y() - step / 2 + 1;
            for (int y = std::max(0, from); y < from + step - 1 && y < shot.height(); ++y) {
                for (int x = 40; x < 240; ++x) {
                    if (qGray(shot.pixel(x, y)) < 128) continue;
                    if (top < 0) top = y;
                    bottom = y;
                    break;
                }
            }
            ASSERT_GE(top, 0) << "line " << row << " is not beside its box";
            const int middle = (top + bottom) / 2;
            const QWidget& box = *column[static_cast<size_t>(row)];
            EXPECT_GE(middle, box.y()) << "line " << row;
            EXPECT_LE(middle, box.geometry().bottom()) << "line " << row;
        }
    }
}

// The lowest row of ink of a line without descenders, in the columns given, between the rows given; -1 for
// none.
int InkBottom(const QImage& shot, int left, int right, int top, int bottom) {
    int last = -1;
    for (int y = std::max(0, top); y <= bottom && y < shot.height(); ++y)
        for (int x = left; x <= right; ++x)
            if (qGray(shot.pixel(x, y)) >= 128) {
                last = y;
                break;
            }
    return last;
}

// A block caption beside a column of value labels stands on the values' own baselines, whether the values
// hang from their boxes' tops (the map information box's) or sit in their middles: a name and its value end
// on the same row of pixels.
TEST(VarnControls, ABlockCaptionStandsLevelWithTheValuesItNames) {
    for (const Qt::Alignment vertical : {Qt::AlignTop, Qt::AlignVCenter}) {
        SCOPED_TRACE(static_cast<int>(vertical));
        QWidget page;
        page.resize(300, 200);
        page.setAutoFillBackground(true);
        page.setPalette(QPalette(Qt::black));
        std::vector<const QWidget*> column;
        for (int row = 0; row < 3; ++row) {
            auto* value = new VarnLabel(&page);
            value->setGeometry(150, 20 + row * 30, 100, 28);
            value->setAlignment(Qt::AlignLeft | vertical);
            value->SetCaption(QString::number(100 * (row + 1)));
            column.push_back(value);
        }
        auto* names = new VarnLabel(&page);
        names->setGeometry(10, 20, 130, 90);
        names->SetCaption(QString("Size\r\nTime\r\nHint"));
        names->SetLinesBeside(column);
        page.show();
        const QImage shot = page.grab().toImage();
        for (int row = 0; row < 3; ++row) {
            const QWidget& value = *column[static_cast<size_t>(row)];
            const int valueBottom = InkBottom(shot, 150, 249, value.y(), value.geometry().bottom());
            const int nameBottom = InkBottom(shot, 10, 139, value.y() - 1, value.geometry().bottom() + 1);
            ASSERT_GE(valueBottom, 0) << "row " << row;
            EXPECT_NEAR(nameBottom, valueBottom, 1) << "row " << row;
        }
    }
}

// A button without a stored picture bears the sign its name says, wherever the word stands in the name: the
// church's refusals of the tax and the stake are crosses like the dialogs' own No.
TEST(AniPushButton, AButtonDrawnForItsNameBearsTheSignOfItsWord) {
    const QSize size(23, 23);
    const QImage cross = art::ButtonFaces("NoAniBtn", size);
    const QImage tick = art::ButtonFaces("OkAniBtn", size);
    const QImage plain = art::ButtonFaces("PlainBtn", size);
    ASSERT_NE(cross, plain);
    ASSERT_NE(tick, plain);
    struct Row {
        std::string_view name;
        const QImage* face;
    };
    for (const auto& [name, face] :
         {Row{"Noanibtn", &cross}, Row{"TaxNoAniBtn", &cross}, Row{"StakeNoAniBtn", &cross},
          Row{"CancelAniBtn", &cross}, Row{"TaxOkAniBtn", &tick}, Row{"SnowBtn", &plain}}) {
        EXPECT_EQ(art::ButtonFaces(name, size), *face) << name;
    }
}

TEST(AniPushButton, ReportsDownUpAndAClickOnlyForALeftPressReleasedOverIt) {
    QImage strip(20, 10, QImage::Format_RGB32);
    strip.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) strip.setPixel(x, y, qRgb(255, 255, 0));
    QWidget dialog;
    auto* button = new AniPushButton(&dialog);
    button->SetFrames(strip, 2);
    button->setGeometry(10, 10, 10, 10);
    dialog.resize(60, 60);
    dialog.show();

    QSignalSpy downs(button, &AniPushButton::MouseDown);
    QSignalSpy ups(button, &AniPushButton::MouseUp);
    QSignalSpy clicks(button, &AniPushButton::Click);

    QTest::mousePress(button, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 4));
    EXPECT_EQ(button->Frame(), 1);
    EXPECT_EQ(button->grab().toImage().pixel(5, 5), qRgb(255, 255, 0));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(3, 4));
    EXPECT_EQ(button->Frame(), 0);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs[0], (QList<QVariant>{1, 1, 3, 4}));
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(clicks.count(), 1);

    // Pressed, then released away from the button: no click.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(clicks.count(), 1);
    // The right button: down and up, no click.
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(3, 4));
    EXPECT_EQ(downs.count(), 3);
    EXPECT_EQ(downs[2].at(0).toInt(), 2);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(AniPushButton, DisabledItShowsItsRestFrameGreyedAndComesBackInColourWhenEnabled) {
    QImage strip(20, 10, QImage::Format_RGB32);
    strip.fill(Qt::red);
    QWidget dialog;
    dialog.setAutoFillBackground(true);
    dialog.setPalette(QPalette(Qt::black));
    auto* button = new AniPushButton(&dialog);
    button->SetFrames(strip, 2);
    button->setGeometry(0, 0, 10, 10);
    dialog.resize(20, 20);
    dialog.show();
    const auto shown = [&dialog] { return QColor(dialog.grab().toImage().pixel(5, 5)); };
    EXPECT_EQ(shown(), QColor(Qt::red));

    button->setEnabled(false);
    const QColor disabled = shown();
    EXPECT_EQ(disabled.red(), disabled.green()) << "no colour left";
    EXPECT_EQ(disabled.green(), disabled.blue());
    EXPECT_GT(disabled.red(), 0) << "still visible";
    QSignalSpy clicks(button, &AniPushButton::Click);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks.count(), 0);

    button->setEnabled(true);
    EXPECT_EQ(shown(), QColor(Qt::red));
}

// A disabled control takes no mouse at all, whatever its kind: none of its events and none of its own signals
// (a click, a toggle, a chosen row, an opened list); the press goes on to its container as over the bare
// container. A control disabled with its container is the same, and then the container takes nothing either.
TEST(ControlEvents, ADisabledControlOfEveryKindTakesNoMouse) {
    using K = ControlKind;
    struct Case {
        K kind;
        const char* name;
        // Qt's own buttons keep a disabled button's press from the container, so that it never clicks
        // through.
        bool passesOn = true;
    };
    const Case cases[] = {
        {K::Image, "Image"},
        {K::AniPushButton, "AniPushButton"},
        {K::CommandButton, "CommandButton", false},
        {K::VarnLabel, "VarnLabel"},
        {K::VarnListBox, "VarnListBox"},
        {K::VarnTextBox, "VarnTextBox"},
        {K::Shape, "Shape"},
        {K::PictureBox, "PictureBox"},
        {K::Sprite, "Sprite"},
        {K::Label, "Label"},
        {K::CheckBox, "CheckBox", false},
        {K::OptionButton, "OptionButton", false},
        {K::Frame, "Frame"},
        {K::ListBox, "ListBox"},
        {K::ComboBox, "ComboBox"},
    };
    const QPoint at(10, 10);
    for (const Case& c : cases) {
        for (const bool byContainer : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (byContainer ? ", disabled with its container" : ""));
            QWidget window;
            window.resize(200, 200);
            const ControlRow rows[] = {PixelRow("Box", K::Frame, 10, 10, 150, 150),
                                       PixelRow("Control", c.kind, 20, 20, 80, 60, "Box")};
            const WindowControls controls = BuildControls(window, rows);
            QWidget* box = controls.Find("Box");
            QWidget* control = controls.Find("Control");
            ASSERT_NE(control, nullptr);
            if (auto* list = qobject_cast<VarnListBox*>(control))
                for (uint16_t code : std::u16string_view(u"a\r\nb")) list->AppendCode(code);
            else if (auto* plain = qobject_cast<QListWidget*>(control))
                plain->addItems({QStringLiteral("a"), QStringLiteral("b")});
            else if (auto* combo = qobject_cast<QComboBox*>(control))
                combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

            ControlEvents* events = ControlEvents::Of(control);
            QSignalSpy downs(events, &ControlEvents::MouseDown);
            QSignalSpy moves(events, &ControlEvents::MouseMove);
            QSignalSpy ups(events, &ControlEvents::MouseUp);
            QSignalSpy clicks(events, &ControlEvents::Click);
            QSignalSpy doubles(events, &ControlEvents::DblClick);
            QSignalSpy boxDowns(ControlEvents::Of(box), &ControlEvents::MouseDown);
            QSignalSpy boxClicks(ControlEvents::Of(box), &ControlEvents::Click);
            // What the kind itself reports of the mouse.
            int own = 0;
            const auto count = [&own] { ++own; };
            if (auto* ani = qobject_cast<AniPushButton*>(control)) {
                QObject::connect(ani, &AniPushButton::MouseDown, count);
                QObject::connect(ani, &AniPushButton::Click, count);
            }
            if (auto* command = qobject_cast<QPushButton*>(control))
                QObject::connect(command, &QPushButton::pressed, count);
            if (auto* check = qobject_cast<GameCheckBox*>(control))
                QObject::connect(check, &GameCheckBox::Click, count);
            if (auto* option = qobject_cast<GameOptionButton*>(control))
                QObject::connect(option, &GameOptionButton::Click, count);
            if (auto* varnList = qobject_cast<VarnListBox*>(control))
                QObject::connect(varnList, &VarnListBox::Click, count);
            if (auto* list = qobject_cast<QListWidget*>(control))
                QObject::connect(list, &QListWidget::itemPressed, count);

            // Enabled, the control has the press to itself (a list box's opens its list, which stays out).
            if (c.kind != K::ComboBox) {
                QTest::mouseClick(control, Qt::LeftButton, {}, at);
                EXPECT_EQ(downs.count(), 1);
                EXPECT_EQ(clicks.count(), 1);
                EXPECT_EQ(boxDowns.count(), 0);
            }
            for (QSignalSpy* spy : {&downs, &moves, &ups, &clicks, &doubles, &boxDowns, &boxClicks})
                spy->clear();
            own = 0;

            (byContainer ? box : control)->setEnabled(false);
            QTest::mouseMove(control, at);
            QTest::mouseClick(control, Qt::LeftButton, {}, at);
            QTest::mouseClick(control, Qt::RightButton, {}, at);
            QTest::mouseDClick(control, Qt::LeftButton, {}, at);
            for (const QSignalSpy* spy : {&downs, &moves, &ups, &clicks, &doubles})
                EXPECT_EQ(spy->count(), 0);
            EXPECT_EQ(own, 0);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            const bool containerTakes = c.passesOn && !byContainer;
            EXPECT_EQ(boxDowns.count(), containerTakes ? 2 : 0);
            EXPECT_EQ(boxClicks.count(), containerTakes ? 1 : 0);

            // Enabled again, it takes the mouse again.
            (byContainer ? box : control)->setEnabled(true);
            if (c.kind != K::ComboBox) {
                QTest::mouseClick(control, Qt::RightButton, {}, at);
                EXPECT_EQ(downs.count(), 1);
            }
        }
    }
}

// A press begun on an enabled control and released after the control was disabled is no click.
TEST(ControlEvents, APressOfAControlDisabledBeforeTheReleaseIsNoClick) {
    QWidget window;
    auto* control = new ImageControl(&window);
    control->setGeometry(10, 10, 40, 40);
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(ControlEvents::Of(control), &ControlEvents::Click);
    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(5, 5));
    control->setEnabled(false);
    control->setEnabled(true);
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 0);
}

// A window that handles a control's mouse in its own filter gets the mouse of the control while enabled, and
// may keep it from the container, and its other events always; the mouse of the control disabled, itself or
// with its container, never reaches the window's filter and goes on to the container. Watching twice is
// watching once, and a watcher gone before the control is called no more.
TEST(ControlEvents, AWindowsOwnFilterGetsTheMouseOfAControlOnlyWhileItIsEnabled) {
    // Keeps the mouse it is given, as the windows' filters do, and counts it.
    class Watcher final : public QObject {
      public:
        int mouse = 0;
        int shown = 0;
        bool eventFilter(QObject* /*control*/, QEvent* event) override {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Enter:
                ++mouse;
                return true;
            case QEvent::Show:
                ++shown;
                return false;
            default:
                return false;
            }
        }
    };
    const QPoint at(10, 10);
    for (const bool byContainer : {false, true}) {
        SCOPED_TRACE(byContainer ? "disabled with its container" : "disabled itself");
        QWidget window;
        window.resize(200, 200);
        const ControlRow rows[] = {PixelRow("Box", ControlKind::Frame, 10, 10, 150, 150),
                                   PixelRow("Control", ControlKind::Image, 20, 20, 80, 60, "Box")};
        const WindowControls controls = BuildControls(window, rows);
        QWidget* box = controls.Find("Box");
        QWidget* control = controls.Find("Control");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Watcher watcher;
        ControlEvents::Watch(*control, watcher);
        ControlEvents::Watch(*control, watcher);
        QSignalSpy boxDowns(ControlEvents::Of(box), &ControlEvents::MouseDown);

        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        EXPECT_EQ(watcher.mouse, 2) << "the press and the release, each once";
        EXPECT_EQ(boxDowns.count(), 0);

        watcher.mouse = 0;
        (byContainer ? box : control)->setEnabled(false);
        QTest::mouseMove(control, at);
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        QTest::mouseDClick(control, Qt::LeftButton, {}, at);
        control->hide();
        control->show();
        EXPECT_EQ(watcher.mouse, 0);
        EXPECT_EQ(watcher.shown, 1);
        EXPECT_EQ(boxDowns.count(), byContainer ? 0 : 1);

        (byContainer ? box : control)->setEnabled(true);
        {
            Watcher gone;
            ControlEvents::Watch(*control, gone);
        }
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        EXPECT_EQ(watcher.mouse, 2);
    }
}

// A picture button (an image that greys when disabled) shows its face greyed while disabled: its own picture,
// or, drawn on a bar, the bar's drawing under it; an image that is no button looks the same either way.
TEST(ImageControl, ADisabledPictureButtonShowsItsFaceGreyed) {
    struct Row {
        const char* what;
        bool ownPicture;
        bool button;
    };
    for (const Row row : {Row{"its own picture", true, true}, Row{"drawn on the bar", false, true},
                          Row{"no button", true, false}}) {
        SCOPED_TRACE(row.what);
        QImage bar(40, 20, QImage::Format_RGB32);
        bar.fill(Qt::black);
        QPainter(&bar).fillRect(10, 5, 10, 10, Qt::red); // the button drawn on the bar
        PictureBox box;
        box.SetAutoSize(true);
        box.SetPicture(bar);
        auto* image = new ImageControl(&box);
        image->setGeometry(10, 5, 10, 10);
        if (row.ownPicture) {
            QImage face(10, 10, QImage::Format_ARGB32);
            face.fill(Qt::blue);
            image->SetPicture(face);
        }
        image->SetGreyedWhenDisabled(row.button);
        box.show();
        const auto shown = [&box] { return QColor(box.grab().toImage().pixel(15, 10)); };
        const QColor live = shown();
        EXPECT_EQ(live, QColor(row.ownPicture ? Qt::blue : Qt::red));

        image->setEnabled(false);
        const QColor disabled = shown();
        if (!row.button) {
            EXPECT_EQ(disabled, live);
            continue;
        }
        EXPECT_NE(disabled, live);
        EXPECT_EQ(disabled.red(), disabled.green()) << "no colour left";
        EXPECT_EQ(disabled.green(), disabled.blue());
        EXPECT_GT(disabled.red(), 0) << "still visible";
        EXPECT_EQ(QColor(box.grab().toImage().pixel(2, 2)), QColor(Qt::black))
            << "the bar around it unchanged";

        image->setEnabled(true);
        EXPECT_EQ(shown(), live);
    }
}

// A picture drawn when needed is drawn once, when the control is first painted or its picture is asked for,
// and then shows as the same picture set at once would; one replaced before that is never drawn; a control
// that takes its picture's size draws it at once.
TEST(ImageControl, APictureDrawnWhenNeededIsDrawnOnlyIfShownOrAskedFor) {
    enum class Then { Painted, Asked, Replaced, ReplacedThenPainted };
    struct Row {
        const char* what;
        bool stretch;
        Then then;
        int drawingsBefore; // once it is set
        int drawingsAfter;
        QColor shown;
    };
    const QColor drawn(Qt::blue);
    const QColor replaced(Qt::green);
    for (const Row row :
         {Row{"painted", true, Then::Painted, 0, 1, drawn}, Row{"asked for", true, Then::Asked, 0, 1, drawn},
          Row{"replaced", true, Then::Replaced, 0, 0, replaced},
          Row{"replaced, then painted", true, Then::ReplacedThenPainted, 0, 0, replaced},
          Row{"at its own size", false, Then::Painted, 1, 1, drawn}}) {
        SCOPED_TRACE(row.what);
        QWidget window;
        window.resize(40, 40);
        auto* image = new ImageControl(&window);
        image->SetStretch(row.stretch);
        image->setGeometry(0, 0, 20, 20);
        int drawings = 0;
        image->SetPictureWhenNeeded([&drawings, drawn] {
            ++drawings;
            QImage picture(10, 10, QImage::Format_RGB32);
            picture.fill(drawn);
            return picture;
        });
        EXPECT_EQ(drawings, row.drawingsBefore);
        if (row.then == Then::Replaced || row.then == Then::ReplacedThenPainted) {
            QImage other(10, 10, QImage::Format_RGB32);
            other.fill(replaced);
            image->SetPicture(other);
        }
        if (row.then == Then::Asked || row.then == Then::Replaced) {
            EXPECT_EQ(QColor(image->Picture().pixel(5, 5)), row.shown);
        }
        window.show();
        const QImage shown = window.grab().toImage();
        EXPECT_EQ(QColor(shown.pixel(row.stretch ? 15 : 5, row.stretch ? 15 : 5)), row.shown);
        EXPECT_EQ(image->size(), row.stretch ? QSize(20, 20) : QSize(10, 10));
        EXPECT_EQ(drawings, row.drawingsAfter);
        (void)image->Picture();
        EXPECT_EQ(drawings, row.drawingsAfter) << "never drawn twice";
    }
}

class GameCursorTest : public testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); }
    QTemporaryDir folder_;
};

TEST_F(GameCursorTest, HidingIsASwitchNotACounter) {
    GameCursor cursor;
    cursor.Configure(GameFolder(folder_.path().toStdString()), true);
    cursor.SetVisible(false);
    cursor.SetVisible(false);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    cursor.SetVisible(true);
    EXPECT_TRUE(cursor.Visible());
    // The system's normal pointer: nothing of ours is left on the application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    cursor.SetShape(GameCursor::Shape::Busy);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    cursor.SetShape(GameCursor::Shape::Normal);
}

TEST_F(GameCursorTest, TheGamesPointersComeFromThePointersFolderUnlessTheSystemsAreWanted) {
    const std::filesystem::path pointers = std::filesystem::path(folder_.path().toStdString()) / "pointers";
    std::filesystem::create_directories(pointers);
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::green);
    ASSERT_TRUE(icon.save(QString::fromStdString((pointers / "normal01.ico").string()), "ICO"));
    // No busy pointer file: the system's hourglass stands in.
    struct Row {
        bool system = false;
        GameCursor::Shape shape = GameCursor::Shape::Normal;
        std::optional<Qt::CursorShape> expected;
    };
    for (const Row& row : {Row{false, GameCursor::Shape::Normal, Qt::BitmapCursor},
                           Row{false, GameCursor::Shape::Busy, Qt::WaitCursor},
                           Row{true, GameCursor::Shape::Normal, std::nullopt},
                           Row{true, GameCursor::Shape::Busy, Qt::WaitCursor}}) {
        GameCursor cursor;
        cursor.Configure(GameFolder(folder_.path().toStdString()), row.system);
        cursor.SetShape(row.shape);
        const auto effective = cursor.Effective();
        ASSERT_EQ(effective.has_value(), row.expected.has_value());
        if (effective) {
            EXPECT_EQ(effective->shape(), *row.expected);
        }
    }
}

} // namespace
} // namespace thornmere
