/*
 * Builds the message window once and refills it from the game state's log at each activation.
 * Every message has its own hidden label, stacked with the others of its list in one box, and
 * ShowCurrentMessage makes at most one of them visible. The arrows go through Step, which moves
 * the position kept in the log and redraws the list only if it moved. The window itself stores no
 * messages or positions.
 */
#include "dialogs/MessagesFrm.h"

#include "Blitting.h"
#include "CheckControls.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "art/HostArt.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/MessageLog.h"
#include "dialogs/DialogHost.h"

#include <string>

namespace thornmere {

namespace {

using frame::K;

// A slot of a list, in its box: it shows at left 8, top 1 (pixels) when it holds the current message.
constexpr ControlRow MessageSlot(std::string_view name, std::string_view box) {
    // All slots of a box share this place, so two visible at once would cover each other.
    return frame::Hidden(PixelRow(name, K::VarnLabel, 8, 1, 300, 80, box));
}

// Positions in design pixels of the 6000 x 6000 twips dialog.
constexpr ControlRow Rows[] = {
    frame::Label("FrmTitleLbl", 80, 15, 290, 30, {3, 56}),
    frame::Label("Label1", 77, 95, 290, 30, {4, 148}),
    frame::Label("VARN_Label2", 230, 95, 64, 30),
    PixelRow("Picture3", K::PictureBox, 76, 126, 316, 82),
    MessageSlot("MsgLbl(0)", "Picture3"),
    MessageSlot("MsgLbl(1)", "Picture3"),
    MessageSlot("MsgLbl(2)", "Picture3"),
    MessageSlot("MsgLbl(3)", "Picture3"),
    MessageSlot("MsgLbl(4)", "Picture3"),
    MessageSlot("MsgLbl(5)", "Picture3"),
    MessageSlot("MsgLbl(6)", "Picture3"),
    MessageSlot("MsgLbl(7)", "Picture3"),
    PixelRow("Picture1", K::PictureBox, 391, 125, 28, 83),
    PixelRow("CUpAniBtn", K::AniPushButton, 398, 126, 18, 18),
    PixelRow("CDownAniBtn", K::AniPushButton, 399, 189, 18, 18),
    frame::Label("Label2", 81, 248, 290, 30, {4, 149}),
    frame::Label("VARN_Label3", 230, 248, 64, 30),
    PixelRow("Picture2", K::PictureBox, 76, 280, 316, 82),
    MessageSlot("MsgLbl2(0)", "Picture2"),
    MessageSlot("MsgLbl2(1)", "Picture2"),
    MessageSlot("MsgLbl2(2)", "Picture2"),
    MessageSlot("MsgLbl2(3)", "Picture2"),
    MessageSlot("MsgLbl2(4)", "Picture2"),
    MessageSlot("MsgLbl2(5)", "Picture2"),
    MessageSlot("MsgLbl2(6)", "Picture2"),
    MessageSlot("MsgLbl2(7)", "Picture2"),
    PixelRow("Picture4", K::PictureBox, 391, 279, 28, 83),
    PixelRow("CUpAniBtn2", K::AniPushButton, 399, 280, 18, 18),
    PixelRow("CDownAniBtn2", K::AniPushButton, 399, 343, 18, 18),
    PixelRow("MsgOption", K::CheckBox, 60, 456, 16, 16),
    frame::Label("VARN_Label1", 80, 455, 330, 25, {3, 59}),
    frame::OkRow(425, 445),
};

// In twips, unlike the rows above, which are in pixels.
constexpr QSizeF kDesign{6000, 6000};
constexpr uint32_t kListGold = 0x6FB7CF; // RGB(207, 183, 111) as the game keeps colours, red lowest

// Must give exactly the names used in Rows, because the labels are looked up by them: list 2, row
// 3 is "MsgLbl2(3)". Any list other than 1 is taken as the second.
std::string SlotName(uint8_t list, std::size_t row) {
    return std::string(list == 1 ? "MsgLbl(" : "MsgLbl2(") + std::to_string(row) + ")";
}

// Red is the lowest byte: 0x6FB7CF gives 0xCF, 0xB7, 0x6F, that is 207, 183, 111. The blue part is
// shifted but not masked, so the value must have nothing above its low 24 bits.
QColor ColorOf(uint32_t bgr) {
    return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>(bgr >> 16)};
}

} // namespace

// The controls are built first, then the fixed art is painted into the window's surface. Texts,
// counts and messages are left to Form_Activate, because they can change between openings.
MessagesFrm::MessagesFrm(GameState& state, DialogHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("MessagesFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    if (state_.ScaleForms.isTrue()) {
        // The list boxes grow once more with the dialog, so the slots keep their room.
        for (const char* box : {"Picture3", "Picture2"}) {
            // Integer arithmetic drops the fraction: a box of 316 x 82 would become 395 x 102.
            QWidget* control = controls_.Find(box);
            control->resize(control->width() * 5 / 4, control->height() * 5 / 4);
        }
    }
    for (const char* box : {"Picture3", "Picture2"})
        controls_.Get<PictureBox>(box)->Surface().SetBackColor(ColorOf(kListGold));
    for (const char* strip : {"Picture1", "Picture4"}) {
        // The track between a list's scroll buttons.
        ShowDesignPanel(*controls_.Get<PictureBox>(strip));
        // The strip is only a background for the arrows, so it takes no input.
        controls_.Find(strip)->setEnabled(false);
    }

    DrawingSurface& surface = Surface();
    // The background has to be set before the copies below, which draw the panels and icons on top
    // of it.
    surface.SetPicture(HostPictureOr(host_, "BoxLargeRes", size()));
    QImage& image = surface.Image();
    const QImage panels = HostPictureOr(host_, "Picture5", QSize(537, 776));
    // One panel piece serves both lists. It is the bottom right corner of a 537 x 776 picture: 182
    // + 355 = 537 and 681 + 95 = 776. A picture of another size would need other source numbers.
    TransparentCopy(image, QRect(70, 119, 355, 95), panels, QRect(182, 681, 355, 95));
    TransparentCopy(image, QRect(70, 273, 355, 95), panels, QRect(182, 681, 355, 95));
    const QImage icons = HostPictureOr(host_, "Picture4", QSize(40, 150));
    // The icons stand in a column, 30 pixels each, so 60 is the third and 120 the fifth.
    TransparentCopy(image, QRect(40, 88, 40, 30), icons, QRect(0, 60, 40, 30));
    TransparentCopy(image, QRect(40, 240, 40, 30), icons, QRect(0, 120, 40, 30));

    // Tied to activation and not to construction, so messages posted while the window was hidden
    // are picked up.
    connect(this, &GameWindow::Activated, this, &MessagesFrm::Form_Activate);
    ConnectButtons(*this, host_, state_, controls_,
                   {{"CUpAniBtn", [this] { Step(1, true); }},
                    {"CDownAniBtn", [this] { Step(1, false); }},
                    {"CUpAniBtn2", [this] { Step(2, true); }},
                    {"CDownAniBtn2", [this] { Step(2, false); }},
                    {"OkAniBtn", [this] { hide(); }}});
    connect(controls_.Get<GameCheckBox>("MsgOption"), &GameCheckBox::Click, this,
            &MessagesFrm::MsgOption_Click);
}

// The fixed texts come first, then the counts and the check box. OpenMessageViewer is given the
// log before either list is drawn, because ShowCurrentMessage reads the list's position from that
// log.
void MessagesFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    const MessageLog& log = state_.MessageLog;
    controls_.Get<VarnLabel>("VARN_Label2")->SetCaption(QStringLiteral("( %1 )").arg(log.MessageCount1));
    controls_.Get<VarnLabel>("VARN_Label3")->SetCaption(QStringLiteral("( %1 )").arg(log.MessageCount2));
    controls_.Get<GameCheckBox>("MsgOption")->SetValue(state_.ShowMessagesEachTurn.isSet());
    OpenMessageViewer(state_.MessageLog);
    ShowCurrentMessage(1);
    ShowCurrentMessage(2);
    update();
}

// Refills and hides every slot of the list, then shows the one at the current position. Hiding
// them all means the slot shown before needs no tracking. Each row of the log needs a label of its
// name in Rows.
void MessagesFrm::ShowCurrentMessage(uint8_t list) {
    const MessageLog& log = state_.MessageLog;
    const auto& rows = MessageRows(log, list);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        auto* slot = controls_.Get<VarnLabel>(SlotName(list, row));
        ShowText(state_, *slot, rows[row].Kind, rows[row].Entry);
        slot->hide();
    }
    // A negative row means there is no message to show, and the box is left empty.
    const int shown = ShownMessageRow(ListPosition(log, list));
    if (shown >= 0) {
        auto* slot = controls_.Get<VarnLabel>(SlotName(list, static_cast<std::size_t>(shown)));
        // Plain pixels within the box, the same whether or not the dialog was scaled.
        slot->move(8, 1);
        slot->show();
    }
    controls_.Find(list == 1 ? "Picture3" : "Picture2")->update();
}

// Up goes to the next message and down to the previous one. When the log reports no move, the
// display is left alone.
void MessagesFrm::Step(uint8_t list, bool up) {
    MessageLog& log = state_.MessageLog;
    if (up ? ShowNextMessage(log, list) : ShowPreviousMessage(log, list)) ShowCurrentMessage(list);
}

// Takes effect at once in the game state; the OK button only hides the window and does not confirm
// or undo it.
void MessagesFrm::MsgOption_Click() {
    state_.ShowMessagesEachTurn = Bool16::From(controls_.Get<GameCheckBox>("MsgOption")->Value());
}

} // namespace thornmere
