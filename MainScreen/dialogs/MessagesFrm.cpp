#include "dialogs/MessagesFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "CheckControls.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/MessageLog.h"
#include "dialogs/DialogHost.h"

#include <array>
#include <string>

namespace thornmere {

namespace {

// A slot of a list, in its box: it shows at left 8, top 1 (pixels) when it holds the current message.
constexpr ControlRow MessageSlot(std::string_view name, std::string_view box) {
    return ControlRow{.name = name,
                      .kind = ControlKind::VarnLabel,
                      .left = 96,
                      .top = 12,
                      .width = 3600,
                      .height = 960,
                      .container = box,
                      .visible = false};
}

// Twips of the 6000 x 6000 dialog.
constexpr ControlRow Rows[] = {
    {.name = "FrmTitleLbl",
     .kind = ControlKind::VarnLabel,
     .left = 960,
     .top = 180,
     .width = 3480,
     .height = 360,
     .text = {3, 56}},
    {.name = "Label1",
     .kind = ControlKind::VarnLabel,
     .left = 924,
     .top = 1140,
     .width = 3480,
     .height = 360,
     .text = {4, 148}},
    {.name = "VARN_Label2",
     .kind = ControlKind::VarnLabel,
     .left = 2760,
     .top = 1140,
     .width = 768,
     .height = 360},
    {.name = "Picture3",
     .kind = ControlKind::PictureBox,
     .left = 912,
     .top = 1512,
     .width = 3792,
     .height = 984},
    MessageSlot("MsgLbl(0)", "Picture3"),
    MessageSlot("MsgLbl(1)", "Picture3"),
    MessageSlot("MsgLbl(2)", "Picture3"),
    MessageSlot("MsgLbl(3)", "Picture3"),
    MessageSlot("MsgLbl(4)", "Picture3"),
    MessageSlot("MsgLbl(5)", "Picture3"),
    MessageSlot("MsgLbl(6)", "Picture3"),
    MessageSlot("MsgLbl(7)", "Picture3"),
    {.name = "Picture1",
     .kind = ControlKind::PictureBox,
     .left = 4692,
     .top = 1500,
     .width = 336,
     .height = 996},
    {.name = "CUpAniBtn",
     .kind = ControlKind::AniPushButton,
     .left = 4776,
     .top = 1512,
     .width = 216,
     .height = 216},
    {.name = "CDownAniBtn",
     .kind = ControlKind::AniPushButton,
     .left = 4788,
     .top = 2268,
     .width = 216,
     .height = 216},
    {.name = "Label2",
     .kind = ControlKind::VarnLabel,
     .left = 972,
     .top = 2976,
     .width = 3480,
     .height = 360,
     .text = {4, 149}},
    {.name = "VARN_Label3",
     .kind = ControlKind::VarnLabel,
     .left = 2760,
     .top = 2976,
     .width = 768,
     .height = 360},
    {.name = "Picture2",
     .kind = ControlKind::PictureBox,
     .left = 912,
     .top = 3360,
     .width = 3792,
     .height = 984},
    MessageSlot("MsgLbl2(0)", "Picture2"),
    MessageSlot("MsgLbl2(1)", "Picture2"),
    MessageSlot("MsgLbl2(2)", "Picture2"),
    MessageSlot("MsgLbl2(3)", "Picture2"),
    MessageSlot("MsgLbl2(4)", "Picture2"),
    MessageSlot("MsgLbl2(5)", "Picture2"),
    MessageSlot("MsgLbl2(6)", "Picture2"),
    MessageSlot("MsgLbl2(7)", "Picture2"),
    {.name = "Picture4",
     .kind = ControlKind::PictureBox,
     .left = 4692,
     .top = 3348,
     .width = 336,
     .height = 996},
    {.name = "CUpAniBtn2",
     .kind = ControlKind::AniPushButton,
     .left = 4788,
     .top = 3360,
     .width = 216,
     .height = 216},
    {.name = "CDownAniBtn2",
     .kind = ControlKind::AniPushButton,
     .left = 4788,
     .top = 4116,
     .width = 216,
     .height = 216},
    {.name = "MsgOption",
     .kind = ControlKind::CheckBox,
     .left = 720,
     .top = 5472,
     .width = 192,
     .height = 192},
    {.name = "VARN_Label1",
     .kind = ControlKind::VarnLabel,
     .left = 960,
     .top = 5460,
     .width = 3960,
     .height = 300,
     .text = {3, 59}},
    {.name = "OkAniBtn",
     .kind = ControlKind::AniPushButton,
     .left = 5100,
     .top = 5340,
     .width = 276,
     .height = 276},
};

constexpr QSizeF kDesign{6000, 6000};
constexpr uint32_t kListGold = 0x6FB7CF; // RGB(207, 183, 111) as the game keeps colours, red lowest

std::string SlotName(uint8_t list, std::size_t row) {
    return std::string(list == 1 ? "MsgLbl(" : "MsgLbl2(") + std::to_string(row) + ")";
}

QColor ColorOf(uint32_t bgr) {
    return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>(bgr >> 16)};
}

} // namespace

MessagesFrm::MessagesFrm(GameState& state, DialogHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("MessagesFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    if (state_.ScaleForms.isTrue()) {
        // The list boxes grow once more with the dialog, so the slots keep their room.
        for (const char* box : {"Picture3", "Picture2"}) {
            QWidget* control = controls_.Find(box);
            control->resize(control->width() * 5 / 4, control->height() * 5 / 4);
        }
    }
    for (const char* box : {"Picture3", "Picture2"})
        controls_.Get<PictureBox>(box)->Surface().SetBackColor(ColorOf(kListGold));
    for (const char* strip : {"Picture1", "Picture4"}) controls_.Find(strip)->setEnabled(false);

    DrawingSurface& surface = Surface();
    surface.SetPicture(HostPictureOr(host_, "BoxLargeRes", size()));
    QImage& image = surface.Image();
    const QImage panels = HostPictureOr(host_, "Picture5", QSize(537, 776));
    TransparentCopy(image, QRect(70, 119, 355, 95), panels, QRect(182, 681, 355, 95));
    TransparentCopy(image, QRect(70, 273, 355, 95), panels, QRect(182, 681, 355, 95));
    const QImage icons = HostPictureOr(host_, "Picture4", QSize(40, 150));
    TransparentCopy(image, QRect(40, 88, 40, 30), icons, QRect(0, 60, 40, 30));
    TransparentCopy(image, QRect(40, 240, 40, 30), icons, QRect(0, 120, 40, 30));

    connect(this, &GameWindow::Activated, this, &MessagesFrm::Form_Activate);
    const std::array<std::pair<const char*, std::pair<uint8_t, bool>>, 4> arrows = {{
        {"CUpAniBtn", {1, true}},
        {"CDownAniBtn", {1, false}},
        {"CUpAniBtn2", {2, true}},
        {"CDownAniBtn2", {2, false}},
    }};
    for (const auto& [name, step] : arrows) {
        auto* arrow = controls_.Get<AniPushButton>(name);
        connect(arrow, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
        connect(arrow, &AniPushButton::Click, this,
                [this, list = step.first, up = step.second] { Step(list, up); });
    }
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, [this] { hide(); });
    connect(controls_.Get<GameCheckBox>("MsgOption"), &GameCheckBox::Click, this,
            &MessagesFrm::MsgOption_Click);
}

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

void MessagesFrm::ShowCurrentMessage(uint8_t list) {
    const MessageLog& log = state_.MessageLog;
    const auto& rows = MessageRows(log, list);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        auto* slot = controls_.Get<VarnLabel>(SlotName(list, row));
        ShowText(state_, *slot, rows[row].Kind, rows[row].Entry);
        slot->hide();
    }
    const int shown = ShownMessageRow(ListPosition(log, list));
    if (shown >= 0) {
        auto* slot = controls_.Get<VarnLabel>(SlotName(list, static_cast<std::size_t>(shown)));
        slot->move(8, 1);
        slot->show();
    }
    controls_.Find(list == 1 ? "Picture3" : "Picture2")->update();
}

void MessagesFrm::Step(uint8_t list, bool up) {
    MessageLog& log = state_.MessageLog;
    if (up ? ShowNextMessage(log, list) : ShowPreviousMessage(log, list)) ShowCurrentMessage(list);
}

void MessagesFrm::MsgOption_Click() {
    state_.ShowMessagesEachTurn = Bool16::From(controls_.Get<GameCheckBox>("MsgOption")->Value());
}

} // namespace thornmere
