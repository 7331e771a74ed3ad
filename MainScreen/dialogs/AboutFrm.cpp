/*
 * Builds a picture-backed box with a title, a text and an OK button. The constructor creates the
 * controls first, since PaintInfoBox reads the window's size and the OK button is looked up among
 * them. Texts are written at activation from the game state, held by reference, so it must outlive
 * the box.
 */
#include "dialogs/AboutFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "dialogs/DialogHost.h"

namespace thornmere {

namespace {

constexpr ControlRow Rows[] = {
    frame::Label("FrmTitleLbl", 85, 50, 225, 30, {3, 0}),
    frame::Label("VARN_Label1", 85, 100, 225, 250, {3, 1}),
    frame::OkRow(450, 355),
};

constexpr QSizeF kDesign{6612, 5136};
constexpr QPoint kDrawingAt{315, 67};

} // namespace

void PaintInfoBox(GameWindow& box, const DialogHost& host, const QRect& drawing) {
    DrawingSurface& surface = box.Surface();
    surface.SetPicture(HostPictureOr(host, "BoxScrollRes", box.size()));
    // QRect::right() is left + width - 1, so a piece 171 wide at x 153 needs a placeholder 323 + 1
    // = 324 wide to cover it.
    const QImage drawings = HostPictureOr(host, "Picture2", QSize(drawing.right() + 1, drawing.bottom() + 1));
    TransparentCopy(surface.Image(), QRect(kDrawingAt, drawing.size()), drawings, drawing);
    // Taken after the copy, so the drawing's pixels count towards the shape.
    const QRegion shape = MakeWindowRegion(surface.Image());
    if (!shape.isEmpty()) box.setMask(shape);
}

AboutFrm::AboutFrm(const GameState& state, DialogHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("AboutFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetPlacement(WindowPlacement::CentredOnGameScreen);
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    PaintInfoBox(*this, host_, QRect(0, 0, 153, 263));
    connect(this, &GameWindow::Activated, this, &AboutFrm::Form_Activate);
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, [this] { accept(); });
}

void AboutFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
}

} // namespace thornmere
