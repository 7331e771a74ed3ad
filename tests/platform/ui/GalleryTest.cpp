// Pictures of the controls as a player would see them, saved into the build tree to look at.

#include "AniPushButton.h"
#include "Blitting.h"
#include "GameWindow.h"
#include "ScreenFade.h"
#include "VarnControls.h"
#include "VbColor.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <gtest/gtest.h>

namespace thornmere {
namespace {

// Differs from the parchment and from the magenta, so a pixel of this colour shows that the window
// was cut away there.
const QColor Desktop(30, 60, 70);

QString GalleryFile(const char* name) {
    // mkpath also succeeds when the directory exists, so each picture can call this without caring
    // which test ran first.
    QDir().mkpath(QStringLiteral(THORNMERE_GALLERY_DIR));
    return QStringLiteral(THORNMERE_GALLERY_DIR "/%1.png").arg(QLatin1String(name));
}

// What the screen shows of a window: the window inside its shape, the desktop around it.
QImage OnDesktop(QWidget& window) {
    QImage screen(window.size(), QImage::Format_RGB32);
    screen.fill(Desktop);
    QPainter painter(&screen);
    // An empty mask means the window has no shape. Clipping to an empty region would leave nothing
    // but desktop, so the clip is skipped then.
    if (!window.mask().isEmpty()) painter.setClipRegion(window.mask());
    painter.drawImage(0, 0, window.grab().toImage());
    return screen;
}

void Write(VarnText& control, const QString& text) {
    control.Clear();
    // Feeds UTF-16 units one at a time, so a character beyond the basic plane would arrive as two
    // codes.
    for (QChar c : text) control.AppendCode(c.unicode());
}

QImage Parchment(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    // The whole picture starts magenta, and what the rounded shape leaves uncovered is what the
    // window region cuts away. Antialiasing stays off, so no edge pixel is a blend of magenta and
    // brown.
    picture.fill(QColor(255, 0, 255));
    QPainter painter(&picture);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(4, 4, size.width() - 8, size.height() - 8), 28, 28);
    painter.fillPath(shape, QColor(214, 190, 140));
    painter.setPen(QPen(QColor(90, 60, 30), 3));
    painter.drawPath(shape);
    return picture;
}

TEST(Gallery, ShapedDialogWithLabelsAndButtons) {
    GameWindow dialog;
    dialog.setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    dialog.resize(320, 200);
    dialog.Surface().SetPicture(Parchment(dialog.size()));

    auto* title = new VarnLabel(&dialog);
    title->setGeometry(30, 20, 260, 24);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->SetForeColor(VbRgb(128, 0, 0));
    Write(*title, QStringLiteral("Thornmere"));

    auto* text = new VarnLabel(&dialog);
    text->setGeometry(30, 56, 260, 80);
    text->SetForeColor(VbRgb(40, 30, 20));
    // Mixes the three line endings (CR LF, CR alone, LF alone) with Danish, Polish and Greek
    // letters. No check reads the text; it is there to be looked at in the saved picture.
    Write(*text, QStringLiteral("Die Ernte ist eingebracht.\r\nÆble, grød & øl \u2013 "
                                "\u0141\u00F3d\u017A.\rSecond line\n\u0391\u03B2\u03B3"));

    QImage strip(46, 23, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the strip is handed to the buttons. The left
        // cell is the button at rest, the right one the button pressed.
        QPainter painter(&strip);
        painter.fillRect(0, 0, 23, 23, QColor(40, 110, 40));
        painter.fillRect(23, 0, 23, 23, QColor(200, 170, 40));
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, 23, 23), Qt::AlignCenter, QStringLiteral("OK"));
        painter.drawText(QRect(23, 0, 23, 23), Qt::AlignCenter, QStringLiteral("OK"));
    }
    auto* ok = new AniPushButton(&dialog);
    ok->SetFrames(strip, 2);
    ok->setGeometry(230, 150, 23, 23);
    auto* no = new AniPushButton(&dialog);
    no->SetFrames(strip, 2);
    no->setGeometry(262, 150, 23, 23);

    // The region is made from the surface's image, so the parchment must have been set before
    // this.
    const QRegion shape = MakeWindowRegion(dialog.Surface().Image());
    dialog.setMask(shape);
    dialog.show();
    QTest::qWait(10);

    const QImage atRest = OnDesktop(dialog);
    QTest::mousePress(no, Qt::LeftButton, {}, QPoint(10, 10));
    // Taken between press and release, while the button still shows its second cell.
    const QImage pressed = OnDesktop(dialog);
    QTest::mouseRelease(no, Qt::LeftButton, {}, QPoint(10, 10));

    EXPECT_EQ(atRest.pixel(0, 0), Desktop.rgb()); // cut away: a corner of magenta
    // This point lies inside the second label (x from 30, y from 56, 260 by 80), so it also shows
    // that the label lets the parchment through.
    EXPECT_EQ(atRest.pixel(160, 100), QColor(214, 190, 140).rgb());
    // Near the lower left corner of the cell, away from the centred letters, so the plain fill
    // colour is read.
    EXPECT_EQ(atRest.pixel(262 + 5, 150 + 20), QColor(40, 110, 40).rgb());
    EXPECT_EQ(pressed.pixel(262 + 5, 150 + 20), QColor(200, 170, 40).rgb());
    EXPECT_TRUE(atRest.save(GalleryFile("shaped_dialog")));
    EXPECT_TRUE(pressed.save(GalleryFile("shaped_dialog_button_pressed")));
}

TEST(Gallery, FadeFrameOverTheMap) {
    GameWindow map;
    map.setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    map.resize(800, 600);
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(70, 130, 60));
    {
        QPainter painter(&picture);
        painter.setBrush(QColor(60, 90, 200));
        painter.drawEllipse(QRect(420, 300, 300, 180));
        painter.setBrush(QColor(150, 120, 80));
        painter.drawRect(100, 100, 160, 120);
        painter.fillRect(0, 0, 800, 40, QColor(90, 60, 30));
    }
    map.Surface().SetPicture(picture);
    map.show();
    QTest::qWait(10);

    FadeView view;
    view.resize(800, 600);
    // Puts the view exactly over the map, at the same size.
    view.move(map.pos());
    view.show();
    ScreenFade fade(map, view, 0);
    fade.DrawFrame(128);
    const QImage frame = view.grab().toImage();
    // The point lies on plain green, clear of the bar, the rectangle and the ellipse: 70 * 127 /
    // 255 = 34.9, 130 gives 64.7 and 60 gives 29.9, rounded to 35, 65 and 30.
    EXPECT_EQ(frame.pixel(20, 300), qRgb(35, 65, 30)); // each channel times 127/255
    EXPECT_TRUE(frame.save(GalleryFile("fade_frame_128")));
    fade.DrawFrame(0);
    // This frame is saved to be looked at; its pixels are not checked.
    EXPECT_TRUE(view.grab().toImage().save(GalleryFile("fade_frame_0")));
}

} // namespace
} // namespace thornmere
