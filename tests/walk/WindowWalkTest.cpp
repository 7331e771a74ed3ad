// Every window of every built program, opened over the demo game folder as a new player would meet it, and
// looked at: no control may show a labelled placeholder (a picture the folder lacks), and every control that
// takes clicks must show a visible picture where it lies, not a black hole nor an invisible spot on a plain
// field; and every caption must be read whole, not cut by its label or its holder, not on a frame's line,
// under another control or over another caption. The windows are rendered and their pixels probed, control by
// control.

#include "AniPushButton.h"
#include "ArtStyle.h"
#include "ControlEvents.h"
#include "ControlKind.h"
#include "DemoFolder.h"
#include "DemoStage.h"
#include "DemoTables.h"
#include "OptiFrm.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "battle/ResultsFrm.h"
#include "core/ArmyCamp.h"
#include "core/LoadingFrm.h"
#include "core/SaveGameFrm.h"
#include "economy/Construction.h"
#include "platform/system/QtTestApp.h"
#include "support/FakeLoadingHost.h"
#include "support/LobbypackOnFolder.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

// The pictures stored with the programs themselves, not with the game folder, that are not drawn yet and show
// as placeholders.
const std::set<std::string> StillPlaceholders = {};

// The captions still drawn over a frame's line: the title screen's hint line fills the screen's last rows,
// where any frame of the screen has its line.
const std::set<std::string> StillOnAFrame = {"MainMenu.Helper2"};

// What a window showed wrong, one line a control.
using Findings = std::vector<std::string>;

QRgb Grey(int level) {
    return qRgb(level, level, level);
}

// A labelled placeholder: a frame of light grey round a dark grey field.
bool LooksLikePlaceholder(const QImage& region) {
    if (region.width() < 4 || region.height() < 4) return false;
    if (region.pixel(0, 0) != Grey(200) || region.pixel(region.width() - 1, region.height() - 1) != Grey(200))
        return false;
    int field = 0;
    for (int y = 1; y < region.height() - 1; ++y)
        for (int x = 1; x < region.width() - 1; ++x) field += region.pixel(x, y) == Grey(64) ? 1 : 0;
    return field * 2 > (region.width() - 2) * (region.height() - 2);
}

// A picture one can see: not nearly all black, not one plain colour.
bool LooksVisible(const QImage& region) {
    std::map<QRgb, int> colours;
    int dark = 0;
    for (int y = 0; y < region.height(); ++y) {
        for (int x = 0; x < region.width(); ++x) {
            const QRgb pixel = region.pixel(x, y);
            ++colours[pixel];
            dark += qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 45 ? 1 : 0;
        }
    }
    const int all = std::max(region.width() * region.height(), 1);
    int commonest = 0;
    for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
    return dark * 10 < all * 9 && commonest * 100 < all * 97;
}

// What is wrong with the picture an image control shows once the player's action shows it: none at all, a
// labelled placeholder, or one with nothing to see (empty, or one plain colour).
std::string PictureFault(QWidget* control) {
    auto* image = qobject_cast<ImageControl*>(control);
    if (image == nullptr) return "no such image";
    if (!image->isVisible()) return "not shown";
    const QImage picture = image->Picture();
    if (picture.isNull()) return "no picture";
    if (LooksLikePlaceholder(picture.convertToFormat(QImage::Format_RGB32))) return "a labelled placeholder";
    QImage onGround(picture.size(), QImage::Format_RGB32);
    onGround.fill(Qt::black);
    QPainter(&onGround).drawImage(0, 0, picture);
    if (!LooksVisible(onGround)) return "nothing drawn";
    return {};
}

// The stored picture whose placeholder the control shows, if it is one of those still expected.
std::string ExpectedPlaceholder(QWidget& control) {
    QImage picture;
    if (auto* image = qobject_cast<ImageControl*>(&control)) picture = image->Picture();
    if (auto* box = qobject_cast<PictureBox*>(&control)) picture = box->Picture();
    if (picture.isNull()) return {};
    for (const std::string& name : StillPlaceholders) {
        if (picture == PlaceholderPicture(QString::fromStdString(name), picture.size())) return name;
    }
    return {};
}

// Whether a picture box that has no picture shows, anywhere no control stands over it, only the black it has
// before anything is given to it: a hole where the form's own picture (a frame, a panel) would be. A box the
// window gives a colour of its own (the messages' parchment) is drawn as meant.
bool ShowsOnlyBareBlack(PictureBox& box) {
    QImage own(box.size(), QImage::Format_RGB32);
    box.render(&own, QPoint(), QRegion(), QWidget::RenderFlags());
    QRegion bare(box.rect());
    for (const QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(&box)) bare -= child->geometry();
    // What its holder stacks above it.
    if (const QWidget* holder = box.parentWidget()) {
        const QObjectList& siblings = holder->children();
        for (auto at = siblings.indexOf(&box) + 1; at < siblings.size(); ++at) {
            const auto* above = qobject_cast<const QWidget*>(siblings[at]);
            if (above != nullptr && above->isVisibleTo(holder))
                bare -= QRegion(above->geometry()).translated(-box.pos());
        }
    }
    if (bare.isEmpty()) return false;
    const QRgb back = box.Surface().BackColor().rgb();
    if (back != QColor(Qt::black).rgb()) return false;
    for (const QRect& part : bare)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                if (own.pixel(x, y) != back) return false;
    return true;
}

// The animated buttons, and the images whose mouse events the window listens to.
bool TakesClicks(QWidget& control) {
    if (qobject_cast<AniPushButton*>(&control) != nullptr) return true;
    return control.findChild<ControlEvents*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

// The windows that show each picture with hot spots drawn on it.
struct PictureWindow {
    std::string_view picture;
    std::string_view window;
};
constexpr PictureWindow HotSpotWindows[] = {
    {"menutopres.vx", "Camp1Frm"},
    {"graphic_build.vx", "BuildFrm"},
    {"soldierlstres.vx", "ArmyFrm"},
    {"graphic_army.vx", "ArmyFrm"},
    {"graphic_blacksmith.vx", "BlacksmithFrm"},
    {"diplores.vx", "DiploFrm"},
    {"graphic_diplo.vx", "DiploFrm"},
    {"realmres.vx", "RealmFrm"},
    {"graphic_realm.vx", "RealmFrm"},
};

// Every button the demo draws on a picture this window shows lies exactly under the control it stands for.
int CheckHotSpots(QWidget& window, Findings& findings) {
    int checked = 0;
    for (const PictureWindow& shown : HotSpotWindows) {
        if (window.objectName().toStdString() != shown.window) continue;
        for (const demo::HotSpot& spot : demo::DemoHotSpots()) {
            if (spot.picture != shown.picture) continue;
            ++checked;
            const QString name =
                QString::fromUtf8(spot.control.data(), static_cast<qsizetype>(spot.control.size()));
            auto* control = window.findChild<QWidget*>(name);
            const std::string where = std::string(shown.window) + "." + std::string(spot.control);
            if (control == nullptr) {
                findings.push_back(where + ": no such control under the drawn button");
            } else if (control->geometry() != QRect(spot.x, spot.y, spot.width, spot.height)) {
                findings.push_back(where + ": the drawn button is not where the control lies");
            }
        }
    }
    return checked;
}

// The pictures on which the demo names values, the window that shows each and the control whose picture it is
// (none: the window's own background). The top bar's marks stand inside their own fields' slots.
struct LabelledPicture {
    std::string_view picture;
    std::string_view window;
    std::string_view holder;
    // The part of the picture shown (all of it), and where the holder shows the part's top left.
    QRect part{0, 0, 100000, 100000};
    QPoint to{0, 0};
};
constexpr LabelledPicture LabelledPictures[] = {
    {"menutopres.vx", "Camp1Frm", "MenuTop"},
    {"graphic_realm.vx", "RealmFrm", ""},
    {"graphic_army.vx", "ArmyFrm", ""},
    {"graphic_blacksmith.vx", "BlacksmithFrm", ""},
    {"graphic_diplo.vx", "DiploFrm", ""},
    {"graphic_diploframe.vx", "DiploFrm", "MainMenuFrm"},
    {"diplores.vx", "DiploFrm", "Picture2"},
    {"graphic_keep.vx", "CastleFrm", ""},
    {"framesres.vx", "ArmyCampFrm", "", {0, 159, 272, 104}, {30, 330}},
};

// Where a control can draw in the window's pixels: its rectangle cut by those of the controls that hold it (a
// tall text scrolled inside its box shows only in the box).
QRect ClippedPlace(QWidget& control, QWidget& window) {
    QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
    for (QWidget* holder = control.parentWidget(); holder != nullptr && holder != &window;
         holder = holder->parentWidget())
        place &= QRect(holder->mapTo(&window, QPoint(0, 0)), holder->size());
    return place;
}

// Every name or icon the demo draws beside a value of this window is seen: no control on the picture but the
// value's own field lies over it, shown or hidden (a hidden one shows at some point, a hover area is
// invisible but stands there all the same).
int CheckValueNames(QWidget& window, Findings& findings) {
    int checked = 0;
    for (const LabelledPicture& shown : LabelledPictures) {
        if (window.objectName().toStdString() != shown.window) continue;
        QWidget* holder = &window;
        if (!shown.holder.empty()) {
            holder = window.findChild<QWidget*>(
                QString::fromUtf8(shown.holder.data(), static_cast<qsizetype>(shown.holder.size())));
            if (holder == nullptr) {
                findings.push_back(std::string(shown.window) + "." + std::string(shown.holder) + ": missing");
                continue;
            }
        }
        const QPoint origin = holder->mapTo(&window, QPoint(0, 0));
        for (const demo::FieldLabel& label : demo::DemoFieldLabels()) {
            const QRect drawn(label.x, label.y, label.width, label.height);
            if (label.picture != shown.picture || !shown.part.contains(drawn)) continue;
            ++checked;
            const QRect place = drawn.translated(origin + shown.to - shown.part.topLeft());
            // A panel's picture is covered by the panel's own controls; another panel over the whole of it
            // is another page.
            for (QWidget* control : holder->findChildren<QWidget*>()) {
                if (!KindOf(*control)) continue;
                if (control->objectName().toStdString() == label.control) continue;
                if (ClippedPlace(*control, window).intersects(place))
                    findings.push_back(std::string(shown.window) + "." + std::string(label.control) +
                                       ": its name lies under " + control->objectName().toStdString());
            }
        }
    }
    return checked;
}

// A caption shown whole in its label: wrapped as the label wraps it, in the label's font on the screen it is
// on, it needs no more room than the label gives.
bool CaptionFits(VarnLabel& label) {
    const QRectF room = label.contentsRect();
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRectF needed = QFontMetricsF(label.FittedFont(), &label).boundingRect(room, flags, label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The pixels a label's caption paints, in the window's pixels: the label drawn alone on nothing, so that the
// glyphs and not the lines' boxes count (stacked rows may share a pixel of their line spacing, not of ink).
struct CaptionInk {
    VarnLabel* label;
    QPoint at;    // the label's top left in the window
    QImage alpha; // the caption's coverage, as the label paints it
    QRect bounds; // where it paints, in the window's pixels
    [[nodiscard]] bool Paints(QPoint pixel) const {
        const QPoint own = pixel - at;
        return alpha.rect().contains(own) && qAlpha(alpha.pixel(own)) > 0;
    }
};

CaptionInk InkOf(VarnLabel& label, const QWidget& window) {
    CaptionInk ink{&label, label.mapTo(&window, QPoint(0, 0)), {}, {}};
    QImage drawn(label.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    label.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    ink.alpha = drawn;
    int left = drawn.width();
    int top = drawn.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right >= 0) ink.bounds = QRect(QPoint(left, top), QPoint(right, bottom)).translated(ink.at);
    return ink;
}

// Every caption the window shows is read whole: it fits its label at the label's fitted size, its glyphs lie
// inside the window and inside what the window shows of the control that holds its label, and they are not
// drawn over a frame of the window's own drawing nor over another caption's.
void CheckCaptions(QWidget& window, Findings& findings) {
    const std::string title = window.objectName().toStdString();
    std::vector<CaptionInk> shown;
    for (VarnLabel* label : window.findChildren<VarnLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().trimmed().isEmpty()) continue;
        const std::string name = title + "." + label->objectName().toStdString();
        if (!CaptionFits(*label)) findings.push_back(name + ": its caption is cut by its label");
        CaptionInk ink = InkOf(*label, window);
        // A caption in the window's ground colour, or of spaces only, paints nothing to read.
        if (ink.bounds.isEmpty()) continue;
        if (!window.rect().contains(ink.bounds)) findings.push_back(name + ": its caption leaves the window");
        QWidget* holder = label->parentWidget();
        if (holder != &window) {
            const QRect held(holder->mapTo(&window, QPoint(0, 0)), holder->size());
            // What of the holder the window shows: a bar partly off the screen shows only its visible part.
            if (!held.intersected(window.rect()).contains(ink.bounds))
                findings.push_back(name + ": its caption is cut at the edge of " +
                                   holder->objectName().toStdString());
        }
        shown.push_back(std::move(ink));
    }
    // A picture box shows its picture from its top left corner: a picture larger than the box loses what it
    // draws beyond the box, the words of a legend among it.
    for (PictureBox* box : window.findChildren<PictureBox*>()) {
        if (!box->isVisibleTo(&window)) continue;
        if (box->Picture().isNull()) {
            // The map's margins beside a map narrower than the screen are black by design.
            const bool margin = box->objectName().endsWith("Margin");
            if (!margin && ShowsOnlyBareBlack(*box))
                findings.push_back(title + "." + box->objectName().toStdString() +
                                   ": a picture box with nothing drawn shows bare black");
            continue;
        }
        if (box->Picture().width() > box->width() || box->Picture().height() > box->height())
            findings.push_back(title + "." + box->objectName().toStdString() +
                               ": its picture is cut by its box");
    }
    // The window's own drawing under the captions: its frames' gilt lines are where no caption may stand.
    // Where a caption's glyphs are solid and the window shows something else there, a control drawn over the
    // label hides them.
    for (const CaptionInk& ink : shown) ink.label->hide();
    const QImage ground = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const CaptionInk& ink : shown) ink.label->show();
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A caption no glyph of which shows lies under a panel the window shows over its own: the player does not
    // meet it, and it is drawn over nothing he reads.
    std::vector<const CaptionInk*> met;
    for (const CaptionInk& ink : shown) {
        const QRect inside = ink.bounds.intersected(ground.rect());
        int gilt = 0;
        int covered = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (!ink.Paints({x, y})) continue;
                if (QColor(ground.pixel(x, y)) == art::Gilt) ++gilt;
                const QRgb glyph = ink.alpha.pixel(QPoint(x, y) - ink.at);
                if (qAlpha(glyph) < 255 || glyph == ground.pixel(x, y)) continue;
                if (drawn.pixel(x, y) != glyph) ++covered;
            }
        }
        if (covered > 0) {
            // Hidden in part, or whole under a panel: the window without the label shows the same.
            ink.label->hide();
            const QImage without = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            ink.label->show();
            if (without.copy(inside) == drawn.copy(inside)) continue;
        }
        met.push_back(&ink);
        const std::string name = title + "." + ink.label->objectName().toStdString();
        if (gilt > 0 && !StillOnAFrame.contains(name))
            findings.push_back(name + ": its caption stands on a frame");
        if (covered > 0) findings.push_back(name + ": its caption is hidden under another control");
    }
    for (std::size_t a = 0; a < met.size(); ++a) {
        for (std::size_t b = a + 1; b < met.size(); ++b) {
            const QRect both = met[a]->bounds.intersected(met[b]->bounds);
            bool over = false;
            for (int y = both.top(); y <= both.bottom() && !over; ++y)
                for (int x = both.left(); x <= both.right() && !over; ++x)
                    over = met[a]->Paints({x, y}) && met[b]->Paints({x, y});
            if (over)
                findings.push_back(title + "." + met[a]->label->objectName().toStdString() + " and " +
                                   met[b]->label->objectName().toStdString() +
                                   ": captions drawn over each other");
        }
    }
}

// A place where the window shows a caption: a transparent click area over words shows the player the words.
bool HoldsACaption(QWidget& window, const QRect& place) {
    for (VarnLabel* label : window.findChildren<VarnLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().trimmed().isEmpty()) continue;
        const CaptionInk ink = InkOf(*label, window);
        if (ink.bounds.intersects(place)) return true;
    }
    return false;
}

// Renders the window and probes every visible picture control, every control that takes clicks and every
// caption.
void Probe(QWidget& window, Findings& findings) {
    CheckHotSpots(window, findings);
    CheckValueNames(window, findings);
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::string title = window.objectName().toStdString();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->width() < 4 || control->height() < 4) continue;
        const std::optional<ControlKind> kind = KindOf(*control);
        if (!kind) continue;
        const QRect place =
            QRect(control->mapTo(&window, QPoint(0, 0)), control->size()).intersected(shot.rect());
        if (place.isEmpty()) continue;
        const QImage region = shot.copy(place);
        const std::string name = title + "." + control->objectName().toStdString();
        // A button without faces draws its own placeholder, which a small button's label may hide from the
        // probe.
        if (auto* button = qobject_cast<AniPushButton*>(control); button && button->FrameCount() == 0) {
            findings.push_back(name + ": an animated button without faces");
            continue;
        }
        if (LooksLikePlaceholder(region)) {
            if (ExpectedPlaceholder(*control).empty()) findings.push_back(name + ": a labelled placeholder");
            continue;
        }
        const bool clickable =
            control->isEnabled() && !control->testAttribute(Qt::WA_TransparentForMouseEvents) &&
            (*kind == ControlKind::Image || *kind == ControlKind::AniPushButton) && TakesClicks(*control);
        if (clickable && !LooksVisible(region) && !HoldsACaption(window, place))
            findings.push_back(name + ": no visible picture");
        // A control its container cuts shows only in part (the container keeps its size while the control
        // grows with the window).
        if (clickable && control->parentWidget() != &window &&
            !control->parentWidget()->rect().contains(control->geometry()))
            findings.push_back(name + ": cut at its container's edge");
    }
    CheckCaptions(window, findings);
}

// A block caption names each check box of its column: one line of its own for every box.
void CheckColumnCaption(QWidget& window, const char* caption, std::initializer_list<const char*> boxes,
                        Findings& findings) {
    auto* label = window.findChild<VarnLabel*>(caption);
    if (label == nullptr) {
        findings.push_back(std::string(caption) + ": no such label");
        return;
    }
    const QStringList lines = VarnLines(label->Caption());
    if (lines.size() != static_cast<qsizetype>(boxes.size()))
        findings.push_back(std::string(caption) + ": " + std::to_string(lines.size()) + " lines for " +
                           std::to_string(boxes.size()) + " check boxes");
    for (const QString& line : lines)
        if (line.trimmed().isEmpty())
            findings.push_back(std::string(caption) + ": a box without its caption");
}

std::string Joined(const Findings& findings) {
    std::string text;
    for (const std::string& line : findings) text += line + "\n";
    return text;
}

class WindowWalk : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = new fs::path(fs::temp_directory_path() / ("thornmere_walk_" + std::to_string(::getpid())));
        fs::remove_all(*root_);
        ASSERT_TRUE(demo::MakeDemoFolder(*root_).empty());
        DisplaySettings settings = ReadDisplaySettings(GameFolder(*root_));
        settings.FadesOff = Bool16::True();
        ASSERT_TRUE(WriteDisplaySettings(GameFolder(*root_), settings));
    }
    static void TearDownTestSuite() {
        fs::remove_all(*root_);
        delete root_;
    }
    static inline fs::path* root_ = nullptr;
};

TEST_F(WindowWalk, Tunerpanel) {
    OptiFrm tuner(GameFolder(*root_), ProcessorInfo{}, [](const QString&) {});
    tuner.show();
    Findings findings;
    Probe(tuner, findings);
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

TEST_F(WindowWalk, LobbypackWindows) {
    test::LobbypackOnFolder lobbypack{GameFolder(*root_)};
    ASSERT_TRUE(lobbypack.Start(120));
    lobby::MainMenu& menu = lobbypack.menu;
    menu.show();
    // The title comes after two seconds with the fades off.
    QTest::qWait(2600);
    Findings findings;
    Probe(menu, findings);
    // The new-game panel over the title screen, with the hint the pointer on its item shows.
    QTest::mouseMove(menu.Controls().Find("NewGameLbl"), QPoint(4, 4));
    QTest::mouseClick(menu.Controls().Find("NewGameLbl"), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::qWait(300);
    ASSERT_TRUE(menu.Controls().Find("NewGameFrm1")->isVisible());
    Probe(menu, findings);
    // The campaign's chapters, with the description of the chapter under the pointer.
    QTest::mouseClick(menu.Controls().Find("CampLbl"), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::qWait(300);
    if (QWidget* chapter = menu.Controls().Find("CampLbl1"); chapter != nullptr && chapter->isVisible()) {
        QTest::mouseMove(chapter, QPoint(4, 4));
        Probe(menu, findings);
    } else {
        findings.push_back("MainMenu: no chapter to point at");
    }

    CheckColumnCaption(menu, "FrmTitleLbl", {"AutoSaveOption", "MusicOption", "AnimatedSOption"}, findings);

    for (GameWindow* dialog : lobbypack.Dialogs()) {
        dialog->show();
        Probe(*dialog, findings);
        dialog->hide();
    }
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

// The loading window a stage program shows while it sets the stage up.
TEST_F(WindowWalk, TheStageProgramsLoadingWindow) {
    GameState state;
    test::FakeLoadingHost host;
    LoadingFrm loading(state, host, *root_ / "stage13pack.vx");
    ASSERT_TRUE(loading.Form_Load());
    loading.show();
    QTest::qWait(50);
    Findings findings;
    Probe(loading, findings);
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

// stage13pack's map at 1024 x 768 with its real dialogs.
class StageWalk : public WindowWalk {
  protected:
    void SetUp() override { stage = std::make_unique<test::DemoStage>(*root_, 1); }
    void TearDown() override { stage.reset(); }

    // Opens the window by its name as the map does, runs the steps inside its modal loop, probes it and
    // closes it; the windows it opens in turn are probed and closed too. False when no window showed.
    bool Walk(DialogType window, Findings& findings, const std::function<void(QDialog&)>& steps = {}) {
        return Walk([this, window] { stage->dialogs.ShowDialog(window); }, findings, steps);
    }

    // The same for a window that open shows modal.
    bool Walk(const std::function<void()>& open, Findings& findings,
              const std::function<void(QDialog&)>& steps = {}) {
        int shown = 0;
        bool busy = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || busy) return;
            busy = true;
            // A window is probed once; one that is still up when the poll comes back is closed again.
            if (!dialog->property("walked").toBool()) {
                dialog->setProperty("walked", true);
                ++shown;
                QTest::qWait(50);
                Probe(*dialog, findings);
                // What the player's steps show is probed too.
                if (steps && shown == 1) {
                    steps(*dialog);
                    Probe(*dialog, findings);
                }
            }
            dialog->done(0);
            busy = false;
        });
        poll.start();
        open();
        poll.stop();
        return shown > 0;
    }

    std::unique_ptr<test::DemoStage> stage;
};

TEST_F(StageWalk, TheMapWithItsBars) {
    Findings findings;
    Probe(*stage->map, findings);
    EXPECT_TRUE(findings.empty()) << Joined(findings);
    EXPECT_EQ(CheckHotSpots(*stage->map, findings), 14) << "the top bar's buttons were not all checked";
    EXPECT_EQ(CheckValueNames(*stage->map, findings), 14) << "the top bar's values were not all checked";
    // The field legend shows the bar's legend, not a black hole.
    auto* legend = stage->map->findChild<QWidget*>("SmallMenu");
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(LooksVisible(legend->grab().toImage())) << "the field legend is blank";
    // Hidden (as a site's info lines hide it), it leaves the panel's plain ground in the bar, not the legend
    // under the lines.
    legend->hide();
    auto* bar = stage->map->findChild<QWidget*>("MenuTop");
    ASSERT_NE(bar, nullptr);
    const QImage under = bar->grab(legend->geometry().adjusted(6, 6, -6, -6)).toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x) colours.insert(under.pixel(x, y));
    EXPECT_EQ(colours.size(), 1U) << "the bar shows the legend where the hidden legend stood";
    legend->show();
}

TEST_F(StageWalk, EveryDialogTheMapOpens) {
    // A keep stands, so that the castle dialog opens.
    stage->state.BuiltFlags[kFirstFortification - 1] = Bool16::True();
    Findings findings;
    for (const DialogType window :
         {DialogType::BuildFrm,      DialogType::BuildingFrm,    DialogType::ArmyFrm,
          DialogType::BlacksmithFrm, DialogType::RealmFrm,       DialogType::MenuFrm,
          DialogType::PeopleFrm,     DialogType::TaxFrm,         DialogType::ScienceFrm,
          DialogType::ReligionFrm,   DialogType::WeatherFrm,     DialogType::GarryFrm,
          DialogType::CastleFrm,     DialogType::GuardFrm,       DialogType::LeaderFrm,
          DialogType::MessagesFrm,   DialogType::TipsFrm,        DialogType::AboutFrm,
          DialogType::AboutMapFrm,   DialogType::MainScreenExit, DialogType::CropsFrm,
          DialogType::CattleFrm,     DialogType::ArmouryFrm,     DialogType::TournamentFrm,
          DialogType::MapPreviewFrm, DialogType::CheatFrm,       DialogType::ArmyCampFrm,
          DialogType::ArmySplitFrm,  DialogType::CastleBuildInfo}) {
        SCOPED_TRACE(DialogName(window));
        EXPECT_TRUE(Walk(window, findings)) << DialogName(window) << " did not open";
    }
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

// The names and icons the demo draws beside the values of the recruiting dialog, the blacksmith, the
// diplomacy dialog (with its action panel), the realm overview and the army camp all lie where no control
// covers them.
TEST_F(StageWalk, TheNamesBesideTheValuesLieWhereNoControlCoversThem) {
    struct Row {
        DialogType window;
        int names;
    };
    for (const auto& [window, names] :
         {Row{DialogType::ArmyFrm, 11}, Row{DialogType::BlacksmithFrm, 2}, Row{DialogType::DiploFrm, 5},
          Row{DialogType::RealmFrm, 9}, Row{DialogType::ArmyCampFrm, 5}}) {
        SCOPED_TRACE(DialogName(window));
        Findings findings;
        int checked = 0;
        ASSERT_TRUE(
            Walk(window, findings, [&](QDialog& dialog) { checked = CheckValueNames(dialog, findings); }));
        EXPECT_EQ(checked, names) << "not every name of the window was checked";
        EXPECT_TRUE(findings.empty()) << Joined(findings);
    }
}

// While the stronghold (the longest of the buildings' names) is being built and the smith works an order, the
// top bar's second line holds the county's name, the building, its turns left, the smith's item and its
// batch: each in a room of its own along the line, so that the longest caption its room takes stays clear of
// the next; the map's activation once the work is done empties the building's two.
TEST_F(StageWalk, TheTopBarsSecondLineWhileSomethingIsBuilt) {
    stage->state.ConstructionIndex = kFirstFortification + 3;
    stage->state.ConstructionTurns = 5;
    stage->state.WeaponOrder = 1;
    MapViews& views = stage->map->Views();
    views.ShowLabelText(MapLabel::BlacksmithLbl, TableText{4, 53});
    views.SetLabelCaption(MapLabel::ProduceWeaponLbl, "20");
    stage->map->Form_Activate();
    const auto caption = [this](const char* name) {
        return stage->map->findChild<VarnLabel*>(name)->text().toStdString();
    };
    EXPECT_FALSE(caption("CountyNameLbl").empty());
    EXPECT_FALSE(caption("BuildLbl").empty());
    EXPECT_EQ(caption("SeassonLbl"), "5");
    Findings findings;
    Probe(*stage->map, findings);
    const char* const line[] = {"CountyNameLbl", "BuildLbl", "SeassonLbl", "BlacksmithLbl",
                                "ProduceWeaponLbl"};
    const QWidget* bar = stage->map->findChild<QWidget*>("MenuTop");
    QRect before;
    for (const char* name : line) {
        const QRect room = stage->map->findChild<VarnLabel*>(name)->geometry();
        if (!bar->rect().contains(room)) findings.push_back(std::string(name) + ": off the bar");
        if (!before.isNull() && room.left() <= before.right())
            findings.push_back(std::string(name) + ": its room begins inside the room before it");
        before = room;
    }
    EXPECT_TRUE(findings.empty()) << Joined(findings);

    stage->state.ConstructionIndex = 0;
    stage->state.ConstructionTurns = 200;
    stage->map->Form_Activate();
    EXPECT_EQ(caption("BuildLbl"), "");
    EXPECT_EQ(caption("SeassonLbl"), "");
}

// Over a top-bar button the bar glows around it, and the glow stays while the pointer moves on the button;
// the pointer moving on over the map takes it away.
TEST_F(StageWalk, TheTopBarGlowsAroundTheButtonUnderThePointer) {
    Camp1Frm& map = *stage->map;
    map.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
    QWidget& bar = *map.Controls().Find("MenuTop");
    const QImage plain = bar.grab().toImage();
    for (const char* name : {"ArmyBtn", "MenuBtn", "EndTurnBtn"}) {
        SCOPED_TRACE(name);
        QWidget& button = *map.Controls().Find(name);
        const QRect around = button.geometry().adjusted(-8, -6, 8, 6).intersected(bar.rect());
        for (int step = 0; step < 3; ++step)
            QTest::mouseMove(&map, button.mapTo(&map, button.rect().center() + QPoint(step, 0)));
        EXPECT_NE(bar.grab().toImage().copy(around), plain.copy(around)) << "no glow";
        // On over the map.
        QTest::mouseMove(&map, QPoint(map.width() / 2, map.height() / 2));
        EXPECT_EQ(bar.grab().toImage().copy(around), plain.copy(around)) << "the glow stays";
    }
}

// The windows the map opens besides its dialogs: the siege dialog, the film, the save and load dialogs.
TEST_F(StageWalk, TheSiegeTheFilmAndTheSavedGames) {
    Findings findings;
    EXPECT_TRUE(Walk(DialogType::SiegeFrm, findings)) << "the siege dialog did not open";
    // The film of a successful assassination, with the animated clips on.
    stage->state.GameOptions.AnimatedClips = Bool16::True();
    stage->state.PendingMovie = {1, 0, 0};
    EXPECT_TRUE(Walk(DialogType::MovieFrm, findings)) << "the film did not open";
    EXPECT_TRUE(Walk([this] { SaveGameFrm(stage->state, stage->dialogs).ShowModal(); }, findings))
        << "the save dialog did not open";
    EXPECT_TRUE(Walk([this] { stage->dialogs.ShowLoadGame(); }, findings)) << "the load dialog did not open";
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

// The combine dialog over empty camps that stand on one spot has nothing to offer and closes as it opens: the
// click that asked for it returns, and no window is left waiting. Over two armies together it shows them.
TEST_F(StageWalk, TheCombineDialogNeverLeavesThePlayerStuck) {
    Findings findings;
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        Camp(stage->state, camp).Size = 0;
        Camp(stage->state, camp).Marker = Camp(stage->state, 1).Marker;
    }
    Walk(DialogType::ArmyCombineFrm, findings);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (uint8_t camp = 1; camp <= 2; ++camp) {
        Camp(stage->state, camp).Exists = Bool16::True();
        Camp(stage->state, camp).Size = 100;
    }
    Camp(stage->state, 3).Marker = MapMarker::EmptyOf(3);
    EXPECT_TRUE(Walk(DialogType::ArmyCombineFrm, findings)) << "two armies, and no dialog";
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

// Every site and army image of the map, also those the stage shows later (an outlaw band, a siege, a
// rival's camp), shows its picture: each hidden one is shown for the look.
TEST_F(StageWalk, EveryMapImageAsItWouldShow) {
    QWidget& surface = *stage->map->Controls().Find("MapSurface");
    std::vector<QWidget*> shownForTheLook;
    for (auto* image : surface.findChildren<ImageControl*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The camps' parking places are anchors that are never shown; the waypoint markers are, on a right
        // click on a camp.
        if (image->isVisible() || image->objectName().startsWith("WalkToEmpty")) continue;
        image->show();
        shownForTheLook.push_back(image);
    }
    ASSERT_FALSE(shownForTheLook.empty());
    Findings findings;
    Probe(surface, findings);
    for (QWidget* image : shownForTheLook) image->hide();
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

// The pictures that show only after the player acts: the weapon icons of a unit chosen in recruiting, the
// plot's and the village's small menu buttons on a right press, the war banner of a declared war and the
// battle results' portrait; and the windows as they then stand, the map with a hint up, the results and the
// castle with a garrison, probed as every window is.
TEST_F(StageWalk, WhatThePlayersActionsShow) {
    Findings findings;
    const auto look = [&findings](const std::string& where, QWidget* control) {
        if (const std::string fault = PictureFault(control); !fault.empty())
            findings.push_back(where + ": " + fault);
    };
    ASSERT_TRUE(Walk(DialogType::ArmyFrm, findings, [&](QDialog& window) {
        QTest::mouseClick(window.findChild<QWidget*>("ArcherBtn"), Qt::LeftButton, {}, QPoint(5, 5));
        for (const char* icon : {"WeaponImg", "WeaponImg2"})
            look(std::string("ArmyFrm.") + icon, window.findChild<QWidget*>(icon));
    }));

    MapViews& views = stage->map->Views();
    const auto rightPress = [&views](const char* site) {
        QTest::mousePress(views.Object(site), Qt::RightButton, {}, QPoint(5, 5));
    };
    for (const uint8_t season : {1, 2}) {
        stage->state.Season = season;
        rightPress("FieldImg1");
        for (const char* button : {"Field1Pic", season == 1 ? "Field2Pic" : "Field3Pic", "Field4Pic"})
            look(std::string("the plot menu's ") + button, views.Object(button, false));
    }
    // A village and a windmill the player holds, intact.
    stage->state.VillageState[0] = 200;
    stage->state.WindmillState[0] = 200;
    rightPress("VillageImg1");
    look("the village menu's Village2Pic", views.Object("Village2Pic", false));
    // The map as it stands with the village's menu up and a hint in the bottom bar: the field legend, the
    // menu's buttons and the hint line read whole.
    stage->map->show();
    QTest::mouseMove(views.Object("VillageImg1"), QPoint(5, 5));
    QTest::qWait(20);
    Probe(*stage->map, findings);
    // The legend shows its panel of the bar whole, the 320 x 66 pixels of the bar's design at either density,
    // with the words of all four uses.
    if (QWidget* legend = stage->map->Controls().Find("SmallMenu"); legend->size() != QSize(320, 66))
        findings.push_back("Camp1Frm.SmallMenu: the field legend is cut to " +
                           std::to_string(legend->width()) + " x " + std::to_string(legend->height()));
    rightPress("WindmillImg1");
    look("the windmill menu's Village1Pic", views.Object("Village1Pic", false));

    views.SetObjectVisible(Map(MapControl::WarwarningImg), true);
    look("the top bar's WarwarningImg", stage->map->Controls().Find("WarwarningImg"));
    views.SetObjectVisible(Map(MapControl::WarwarningImg), false);

    // Inside the portrait's frame (85 pixels wide at 47, 62 of the 500 pixels of the design) a face, not the
    // dialog's own ground.
    stage->state.SelectedArmy = 1;
    stage->state.ArmyExists1 = Bool16::True();
    ResultsFrm results(stage->state, stage->dialogs, *stage->battles, HandedBattle{}, BattleResultFile{});
    const double scale = results.width() / 500.0;
    const QImage shot = results.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ground = shot.pixel(QPointF(20 * scale, 200 * scale).toPoint());
    const QImage inside = shot.copy(QRectF(55 * scale, 70 * scale, 69 * scale, 69 * scale).toRect());
    int onGround = 0;
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x) onGround += inside.pixel(x, y) == ground ? 1 : 0;
    if (!LooksVisible(inside) || onGround * 2 > inside.width() * inside.height())
        findings.push_back("ResultsFrm: the portrait's frame is empty");
    Probe(results, findings);

    // The castle with an army of every unit in its garrison.
    stage->state.BuiltFlags[kFirstFortification - 1] = Bool16::True();
    stage->state.GarrisonArmy = 1;
    stage->state.ArmySize1 = 1400;
    stage->state.ArmyUnits1 = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    EXPECT_TRUE(Walk(DialogType::CastleFrm, findings));
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

// The menu's options pages name each check box beside it.
TEST_F(StageWalk, EveryCheckBoxOfTheOptionsPagesHasItsOwnCaption) {
    Findings findings;
    ASSERT_TRUE(Walk(DialogType::MenuFrm, findings, [&](QDialog& window) {
        CheckColumnCaption(window, "FrmTitleLbl", {"AutoSaveOption", "MusicOption", "AnimatedSOption"},
                           findings);
        CheckColumnCaption(window, "VARN_Label8",
                           {"MapAnimOption", "DeleteMsgOption", "DisableMsgSOption", "TrooperOption",
                            "WalkOption", "TooltipOption", "AutoCalcOption"},
                           findings);
    }));
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

// The diplomacy dialog's counties can be chosen, and the spy's panel offers its confirm button.
TEST_F(StageWalk, DiplomacyCountiesAndTheSpyPanel) {
    Findings findings;
    int counties = 0;
    bool confirmShown = false;
    ASSERT_TRUE(Walk(DialogType::DiploFrm, findings, [&](QDialog& window) {
        QTest::mouseClick(window.findChild<QWidget*>("Label5"), Qt::LeftButton, {}, QPoint(5, 5));
        auto* list = window.findChild<VarnListBox*>("CountyLst");
        counties = list->count();
        list->SetListIndex(2);
        Probe(window, findings);
        QTest::mouseClick(window.findChild<QWidget*>("Label4"), Qt::LeftButton, {}, QPoint(5, 5));
        auto* rivalsList = window.findChild<VarnListBox*>("RivalsLst");
        rivalsList->SetListIndex(0);
        QTest::mouseClick(window.findChild<QWidget*>("SpieBtn"), Qt::LeftButton, {}, QPoint(5, 5));
        auto* confirm = window.findChild<QWidget*>("EnvoyAniBtn");
        confirmShown = confirm != nullptr && confirm->isVisibleTo(&window);
        Probe(window, findings);
    }));
    EXPECT_EQ(counties, 11) << "the crown and ten counties";
    EXPECT_TRUE(confirmShown);
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

} // namespace
} // namespace thornmere
