/*
 * Builds the tutorial's controls on the map window and carries out what the tutorial program asks
 * of them. The constructor makes each control once; later calls move, fill, show or hide them.
 * Input and timer ticks go the other way, to the object given to Connect, and are not passed to it
 * before that call. LayOutPanel sets the button positions that ShowPicture measures from, so it
 * has to run first. The arrow is the one control that changes its parent, and its coordinates
 * count from whichever container holds it.
 */
#include "map/TutorialPanel.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "ControlEvents.h"
#include "FormScaling.h"
#include "GameTimer.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "art/HostArt.h"
#include "art/TutorialArt.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "core/TextWriters.h"
#include "map/Camp1Frm.h"
#include "map/MapScroll.h"
#include "map/MapViews.h"

#include <QEvent>

#include <array>
#include <cmath>

namespace thornmere {

namespace {

constexpr uint8_t kTutorialTable = 6;
constexpr uint8_t kCaptionsTable = 3;

// The map window's load grows its controls by the form scale on a screen of 96 pixels per inch; the panel is
// made before that load, so it is placed as the window's own design is, to end at the design's pixels.
int PanelPixelsPerInch(const GameState& state) {
    return state.ScaleForms.isSet() ? 96 : DesignPixelsPerInch;
}

// The arrow's pictures on the picture host by direction: right, left, down, up.
constexpr std::array<const char*, 4> kArrowPictures = {"Picture7", "Picture8", "Picture9", "Picture10"};

// The rectangle is in twips, 1440 to the inch, relative to the parent: at 96 pixels per inch a
// width of 3840 becomes 256. The name matters beyond this call, because findChild and the lookup
// of the buttons' art go by it.
template <class Control> Control* Make(QWidget* parent, const char* name, QRect twips, int pixelsPerInch) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    const auto px = [pixelsPerInch](int length) { return TwipsToPixels(length, pixelsPerInch); };
    PlaceControl(*control, QRectF(px(twips.left()), px(twips.top()), px(twips.width()), px(twips.height())));
    return control;
}

} // namespace

TutorialPanel::TutorialPanel(Camp1Frm& map, GameState& state, const ResourceFrm* resources)
    : QObject(&map), map_(map), state_(state), resources_(resources) {
    const int ppi = PanelPixelsPerInch(state);
    panel_ = Make<PictureBox>(&map, "Picture2", QRect(204, 6204, 3840, 6936), ppi);
    panel_->Surface().SetBackColor(Qt::black);
    panel_->Cls();
    // Without tracking, Qt reports moves only while a button is held, and eventFilter would miss
    // the pointer merely passing over the panel.
    panel_->setMouseTracking(true);
    ControlEvents::Watch(*panel_, *this);
    // The parchment behind the panel's controls, one sheet above the other; disabled, it leaves the mouse to
    // the panel.
    for (const auto& [name, top] : {std::pair{"Image6", 1800}, std::pair{"Image7", 8904}}) {
        // At the design width each sheet runs from -240 to 3960 twips, past both edges of the 3840
        // wide panel. The first ends at 9000, below the second's top at 8904, so no gap shows
        // between them.
        auto* sheet = Make<ImageControl>(panel_, name, QRect(-240, top, 4200, 7200), ppi);
        sheet->SetStretch(true);
        sheet->SetPicture(TutorialArt(name));
        sheet->setEnabled(false);
        sheet->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Qt stacks later children above earlier ones, so the text and the buttons have to be made
    // after the sheets.
    text_ = Make<VarnLabel>(panel_, "tutLbl", QRect(180, 2220, 2760, 12000), ppi);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Moves over the text must reach the panel, the only control whose moves eventFilter handles.
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture_ = Make<ImageControl>(panel_, "Image2", QRect(1848, 1224, 420, 732), ppi);
    ornament_ = Make<ImageControl>(panel_, "Image5", QRect(384, 816, 768, 348), ppi);
    ornament_->SetPicture(TutorialArt("Image5"));
    // Stays hidden: it only holds the picture that ShowPicture takes for an empty name.
    ornament_->hide();
    back_ = Make<AniPushButton>(panel_, "BackBtn", QRect(408, 1212, 900, 504), ppi);
    next_ = Make<AniPushButton>(panel_, "NextBtn", QRect(1200, 1212, 900, 504), ppi);
    pin_ = Make<AniPushButton>(panel_, "AniPushButton1", QRect(60, 1896, 240, 240), ppi);
    for (AniPushButton* button : {back_, next_, pin_})
        button->SetFrames(TutorialArt(button->objectName().toStdString()), 2);
    frame_ = Make<ShapeControl>(panel_, "Shape2", QRect(2160, 1236, 300, 468), ppi);
    frame_->SetBorder(Qt::white, 5);
    frame_->hide();
    finish_ = Make<VarnLabel>(panel_, "VARN_Label2", QRect(348, 4596, 2544, 456), ppi);
    finish_->setAlignment(Qt::AlignCenter);
    ControlEvents::Watch(*finish_, *this);
    finish_->hide();

    // The arrow: yellow behind its picture, which its shape cuts away; it never takes the mouse.
    arrow_ = new PictureBox(&map);
    arrow_->setObjectName("TutArrow");
    arrow_->SetAutoSize(true);
    arrow_->Surface().SetBackColor(Qt::yellow);
    arrow_->setEnabled(false);
    arrow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow_->hide();

    // The top bar's anchors of two steps: no picture, no handler, under the bar's buttons.
    if (auto* bar = map.findChild<QWidget*>("MenuTop")) {
        for (const auto& [name, left] : {std::pair{"Image3", 5208}, std::pair{"Image4", 10632}}) {
            auto* anchor = Make<ImageControl>(bar, name, QRect(left, 672, 708, 516), ppi);
            anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
            anchor->lower();
        }
    }

    timer1_ = new GameTimer(100, false, this);
    timer2_ = new GameTimer(150, false, this);
    // The member is read at each tick, so Connect may come after construction or replace the
    // receiver later.
    connect(timer1_, &GameTimer::Tick, this, [this] {
        if (events_ != nullptr) events_->Timer1_Timer();
    });
    connect(timer2_, &GameTimer::Tick, this, [this] {
        if (events_ != nullptr) events_->Timer2_Timer();
    });
    // The buttons sound as the map's other buttons do.
    for (AniPushButton* button : {back_, next_})
        connect(button, &AniPushButton::MouseDown, this, [this] { map_.Views().PlayClickSound(); });
    // Next goes to the map window and not to events_, so its click is passed on even before
    // Connect.
    connect(next_, &AniPushButton::Click, this, [this] { map_.NextBtn_Click(); });
    connect(back_, &AniPushButton::Click, this, [this] {
        if (events_ != nullptr) events_->BackBtn_Click();
    });
    connect(pin_, &AniPushButton::Click, this, [this] {
        if (events_ != nullptr) events_->AniPushButton1_Click();
    });
}

TutorialPanel::~TutorialPanel() {
    // The arrow may sit in a container outside the panel. If that container has already destroyed
    // it, the QPointer is null and the delete does nothing.
    delete arrow_.data();
}

bool TutorialPanel::eventFilter(QObject* watched, QEvent* event) {
    if (events_ != nullptr) {
        // The panel's own move: it never reaches the window's background, whose move collapses the panel.
        if (watched == panel_ && event->type() == QEvent::MouseMove) {
            events_->Picture2_MouseMove();
            return true;
        }
        // The label takes the focus as it is clicked.
        if (watched == finish_ && event->type() == QEvent::MouseButtonPress) {
            events_->VARN_Label2_GotFocus();
            return true;
        }
    }
    // Whatever was not taken above goes on to its control, since the base filter returns false.
    return QObject::eventFilter(watched, event);
}

void TutorialPanel::Connect(TutorialPanelEvents& events) {
    // Only the address is kept, so the receiver must outlive all input and ticks that can still
    // arrive.
    events_ = &events;
}

void TutorialPanel::LayOutPanel() {
    panel_->setGeometry(0, 0, kTutorialPanelWidth, map_.height());
    // The buttons hang from the panel's bottom edge, so a change of the map's height needs this
    // layout again.
    back_->move(70, panel_->height() - 80);
    next_->move(155, panel_->height() - 80);
    // Next must already be in place: the frame leaves 3 pixels on each side, so with the button at
    // x 155 it starts at 152.
    frame_->setGeometry(next_->x() - 3, next_->y() - 3, next_->width() + 6, next_->height() + 6);
    frame_->show();
    frame_->raise();
    panel_->raise();
    panel_->show();
    // The bars lie over the panel, whose parchment begins below the top bar: the realm's figures and the hint
    // line stay in sight.
    for (const char* bar : {"MenuTop", "MenuBottom"})
        if (auto* over = map_.findChild<QWidget*>(bar)) over->raise();
}

void TutorialPanel::ShowStepText(int16_t entry) {
    ShowTableText(state_.TextTables, *text_, entry, kTutorialTable);
}

void TutorialPanel::ClearHint() {
    map_.ClearHint();
}

void TutorialPanel::SetFinishCaption(int16_t captionEntry) {
    ShowTableText(state_.TextTables, *finish_, captionEntry, kCaptionsTable);
}

void TutorialPanel::SetTextFont(std::string_view family, int points) {
    QFont font(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    // Steers Qt to a sans-serif face when the family is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    text_->setFont(font);
}

void TutorialPanel::SetPanelWidth(int pixels) {
    // The picture is not centred again here; that happens at the next ShowPicture.
    panel_->resize(pixels, panel_->height());
}

void TutorialPanel::SetTextVisible(bool visible) {
    text_->setVisible(visible);
}

void TutorialPanel::SetNextVisible(bool visible) {
    next_->setVisible(visible);
}

void TutorialPanel::SetFrameVisible(bool visible) {
    frame_->setVisible(visible);
}

void TutorialPanel::SetFrameColor(uint8_t red, uint8_t green, uint8_t blue) {
    // The width of 5 repeats the constructor's, so only the colour changes.
    frame_->SetBorder(QColor(red, green, blue), 5);
}

void TutorialPanel::ShowFinishLabel() {
    finish_->show();
    finish_->raise();
}

QImage TutorialPanel::PictureOf(std::string_view control) const {
    const QString name = QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
    auto* found = map_.findChild<QWidget*>(name);
    // qobject_cast gives null for a null pointer too, so an unknown name, like a control of
    // another type, ends in an empty image.
    if (auto* image = qobject_cast<ImageControl*>(found)) return image->Picture();
    if (auto* box = qobject_cast<PictureBox*>(found)) return box->Picture();
    return {};
}

void TutorialPanel::ShowPicture(std::string_view control) {
    picture_->SetPicture(control.empty() ? ornament_->Picture() : PictureOf(control));
    // Centred on the panel's width as it is now, 20 pixels above Back.
    const double left = panel_->width() / 2.0 - picture_->width() / 2.0;
    // A panel 257 wide and a picture 28 wide give 114.5, which nearbyint turns into 114, the even
    // neighbour, in the default rounding mode.
    picture_->move(static_cast<int>(std::nearbyint(left)), back_->y() - picture_->height() - 20);
}

QWidget* TutorialPanel::Container(std::string_view name) const {
    // findChild searches descendants only, so the window itself needs its own case.
    if (name == "Camp1Frm") return &map_;
    return map_.findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

ArrowTarget TutorialPanel::TargetOf(std::string_view container, std::string_view target) const {
    QWidget* in = Container(container);
    if (in == nullptr) return {};
    const QString name = QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size()));
    auto* control = in->findChild<QWidget*>(name);
    if (control == nullptr) return {};
    // The result counts from the container, however deep the control lies: one at 10, 5 inside a
    // parent at 100, 40 gives 110, 45. An arrow put into the same container can use it directly.
    const QPoint at = control->parentWidget() == in ? control->pos() : control->mapTo(in, QPoint(0, 0));
    return ArrowTarget{at.x(), at.y(), control->width(), control->height()};
}

void TutorialPanel::PutArrowInto(std::string_view container) {
    QWidget* in = Container(container);
    if (in == nullptr || arrow_->parentWidget() == in) return;
    // Qt hides a widget when its parent changes and moves it to 0, 0. The visibility is therefore
    // read first and restored, while the position has to be set anew with MoveArrow. isHidden
    // gives the arrow's own state, even when an ancestor is hidden.
    const bool shown = !arrow_->isHidden();
    arrow_->setParent(in);
    arrow_->setVisible(shown);
}

void TutorialPanel::SetArrowPicture(uint8_t direction) {
    // Directions count from 1, so 3 takes "Picture9", the down arrow; 0 or anything above 4 leaves
    // the present picture and mask alone.
    if (direction < 1 || direction > kArrowPictures.size()) return;
    const char* name = kArrowPictures[direction - 1];
    const QImage picture = resources_ != nullptr ? resources_->Picture(name) : HostArt(name);
    arrow_->SetPicture(picture);
    // Only the arrow itself shows: every pixel that is not magenta.
    const QRegion region = MakeWindowRegion(picture);
    // With no region to cut, the mask of the previous picture must go, or it would clip the new
    // one.
    if (region.isEmpty())
        arrow_->clearMask();
    else
        arrow_->setMask(region);
}

ArrowPlace TutorialPanel::Arrow() const {
    return {arrow_->x(), arrow_->y(), arrow_->width(), arrow_->height()};
}

void TutorialPanel::MoveArrow(int left, int top) {
    arrow_->move(left, top);
}

void TutorialPanel::ShowArrow() {
    arrow_->show();
    // raise() orders only siblings, so the arrow should be in its container before it is shown.
    arrow_->raise();
}

void TutorialPanel::HideArrow() {
    arrow_->hide();
}

void TutorialPanel::EnableTimer1() {
    // No method here stops the timer again, so its handler must cope with ticks at any later step.
    timer1_->SetEnabled(true);
}

void TutorialPanel::EnableTimer2() {
    timer2_->SetEnabled(true);
}

StageEndHost* TutorialPanel::StageEnd() {
    return map_.StageEnd();
}

} // namespace thornmere
