/*
 * Lets the player choose a difficulty and starts the chapter with it. The constructor builds the
 * controls from Rows and ties each hot spot to Option_Click, which keeps the name, the
 * description, the caption colours and chosenDifficulty_ in step. Form_Activate sets the choice
 * back to 2 and fills in the texts, and OkAniBtn_Click passes the stored number to StartChapter.
 */
#include "OptionsFrm.h"

#include "ControlEvents.h"
#include "MenuTexts.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "VbColor.h"

#include <QKeyEvent>

namespace thornmere::lobby {

namespace {

// Pixels of the 500 x 251 window. An option's hot spot lies above its caption label.
constexpr ControlRow Rows[] = {
    {.name = "FrmTitleLbl",
     .kind = ControlKind::VarnLabel,
     .left = 30,
     .top = 16,
     .width = 340,
     .height = 28},
    {.name = "VARN_Label1",
     .kind = ControlKind::VarnLabel,
     .left = 30,
     .top = 54,
     .width = 170,
     .height = 22},
    {.name = "Label5", .kind = ControlKind::VarnLabel, .left = 204, .top = 54, .width = 170, .height = 22},
    {.name = "VARN_Label2",
     .kind = ControlKind::VarnLabel,
     .left = 30,
     .top = 92,
     .width = 110,
     .height = 22},
    {.name = "Label3", .kind = ControlKind::Image, .left = 30, .top = 92, .width = 110, .height = 22},
    {.name = "VARN_Label3",
     .kind = ControlKind::VarnLabel,
     .left = 146,
     .top = 92,
     .width = 110,
     .height = 22},
    {.name = "Label1", .kind = ControlKind::Image, .left = 146, .top = 92, .width = 110, .height = 22},
    {.name = "VARN_Label4",
     .kind = ControlKind::VarnLabel,
     .left = 262,
     .top = 92,
     .width = 110,
     .height = 22},
    {.name = "Label2", .kind = ControlKind::Image, .left = 262, .top = 92, .width = 110, .height = 22},
    {.name = "Helper", .kind = ControlKind::VarnLabel, .left = 30, .top = 126, .width = 340, .height = 74},
    {.name = "Image5",
     .kind = ControlKind::Image,
     .left = 384,
     .top = 24,
     .width = 100,
     .height = 150,
     .picture = "OptionsFrmImage5"},
    BoxButtonRow("OkAniBtn", 376, 206),
    BoxButtonRow("Noanibtn", 430, 206),
};

constexpr QSize kWindowSize{500, 251};

// By difficulty 1 to 3: the hot spot, its caption label, the caption's entry (also the name in Label5) and
// the description's entry.
struct DifficultyOption {
    std::string_view HotSpot;
    std::string_view Caption;
    int16_t NameEntry;
    int16_t DescriptionEntry;
};
// The order is the difficulty: number n reads Options[n - 1], so 3 gives Label2, VARN_Label4 and
// the entries 38 and 42. Each name here must also stand in Rows, because the constructor uses the
// widgets it finds without testing them.
constexpr DifficultyOption Options[] = {
    {"Label3", "VARN_Label2", 36, 40},
    {"Label1", "VARN_Label3", 37, 41},
    {"Label2", "VARN_Label4", 38, 42},
};

constexpr uint32_t kChosenColor = VbRgb(0, 0, 150);
constexpr uint32_t kOtherColor = VbRgb(0, 0, 0);

// Shifts a control by whole pixels from its fractional rectangle rather than from the widget's
// integer one, so that a shift and its opposite bring a scaled caption back to the same place. A
// null control is left out.
void MoveBy(QWidget* control, int dx, int dy) {
    if (control == nullptr) return;
    const QRectF exact = ExactGeometry(*control);
    PlaceControl(*control, exact.translated(dx, dy));
}

} // namespace

OptionsFrm::OptionsFrm(LauncherState& state, TimerFrm& timers, LauncherSystem& system, QWidget* parent)
    : BoxDialog("OptionsFrm", state, timers, system, parent) {
    // Comes before the lookups below, which find their widgets by the names in Rows.
    LoadBox(Rows, kWindowSize, "graphic_normalbox");
    // The description has a box 340 wide and 74 high; without wrapping it would run on in a single
    // line.
    if (auto* helper = controls_.Get<VarnLabel>("Helper")) helper->setWordWrap(true);

    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        const DifficultyOption& option = Options[difficulty - 1];
        QWidget* hotSpot = controls_.Find(option.HotSpot);
        QWidget* caption = controls_.Find(option.Caption);
        // A caption and its hot spot share one rectangle, such as 110 x 22 at (30, 92). Letting
        // the mouse through the caption leaves press, release and click to the hot spot.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        ControlEvents* events = ControlEvents::Of(hotSpot);
        // The caption looks pressed while the button is down, wherever it is released.
        connect(events, &ControlEvents::MouseDown, this, [this, caption] {
            PlayButtonClick();
            MoveBy(caption, 1, 1);
        });
        // Takes back exactly the (1, 1) of the press. The two shifts must stay opposite, or the
        // caption would wander a little with every click.
        connect(events, &ControlEvents::MouseUp, this, [caption] { MoveBy(caption, -1, -1); });
        // The number is captured by value, since the loop variable is gone by the time a click
        // arrives.
        connect(events, &ControlEvents::Click, this, [this, difficulty] { Option_Click(difficulty); });
    }
    connect(this, &GameWindow::Activated, this, &OptionsFrm::Form_Activate);
}

void OptionsFrm::Form_Activate() {
    // Every showing starts from normal again, so what the dialog shows is always what OK writes.
    Option_Click(2);
    // Label5 and Helper were already written by Option_Click(2), and this later pass writes them
    // again. Their entries 37 and 41 must therefore stay those of Options[1]; with another
    // default, the old texts here would cover the new ones.
    constexpr std::pair<std::string_view, int16_t> Texts[] = {
        {"FrmTitleLbl", 34}, {"VARN_Label1", 35}, {"Label5", 37},      {"Helper", 41},
        {"VARN_Label2", 36}, {"VARN_Label3", 37}, {"VARN_Label4", 38},
    };
    for (const auto& [name, entry] : Texts)
        if (auto* label = controls_.Get<VarnLabel>(name)) ShowMenuText(state_.Texts, *label, entry);
    update();
}

// Shows and stores one choice. A number outside 1 to 3 changes nothing, so the earlier choice
// stands and the index into Options stays in range.
void OptionsFrm::Option_Click(int difficulty) {
    if (difficulty < 1 || difficulty > 3) return;
    const DifficultyOption& chosen = Options[difficulty - 1];
    if (auto* name = controls_.Get<VarnLabel>("Label5")) ShowMenuText(state_.Texts, *name, chosen.NameEntry);
    if (auto* helper = controls_.Get<VarnLabel>("Helper"))
        ShowMenuText(state_.Texts, *helper, chosen.DescriptionEntry);
    // Goes through all three captions, not just the chosen one, so that the caption picked before
    // loses its colour again.
    for (const DifficultyOption& option : Options)
        if (auto* caption = controls_.Get<VarnLabel>(option.Caption))
            caption->SetForeColor(option.Caption == chosen.Caption ? kChosenColor : kOtherColor);
    chosenDifficulty_ = static_cast<uint8_t>(difficulty);
}

void OptionsFrm::OkAniBtn_Click() {
    StartChapter(state_.AppPath, system_, state_.StartStage, chosenDifficulty_);
    // Reached only when lobbypack goes on: a failure was reported and the menu stays.
    hide();
}

void OptionsFrm::Noanibtn_Click() {
    hide();
}

// Both the main Return key and the keypad's Enter count as OK and end here; other keys go on to
// GameWindow.
void OptionsFrm::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OkAniBtn_Click();
        return;
    }
    GameWindow::keyReleaseEvent(event);
}

} // namespace thornmere::lobby
