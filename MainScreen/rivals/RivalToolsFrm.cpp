/*
 * Shows the rival lords' current state in two read-only windows, one with each rival's realm
 * values, the other with the armies that exist and, on a click, their unit counts. Constant row
 * tables describe the controls, BuildToolWindow creates them, and from then on each control is
 * reached by its row's name, so names in the tables and in the code must change together. Data
 * runs one way, from the game state into the controls. Values are read anew when a window is
 * activated or its button is clicked; nothing here follows the state in between.
 */
#include "rivals/RivalToolsFrm.h"

#include "ControlEvents.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/TextWriters.h"
#include "rivals/LeaderStatus.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace thornmere {

namespace {

using K = ControlKind;

// Positions in pixels.
// The rows both windows open with: the refresh button, the turn and the season, the first rival's heading.
constexpr ControlRow kHeaderRows[] = {
    {.name = "Command1",
     .kind = K::CommandButton,
     .left = 8,
     .top = 8,
     .width = 120,
     .height = 25,
     .caption = "Manual Refresh"},
    {.name = "TurnCaption",
     .kind = K::Label,
     .left = 140,
     .top = 6,
     .width = 45,
     .height = 18,
     .caption = "Turn:"},
    {.name = "Label17",
     .kind = K::Label,
     .left = 190,
     .top = 6,
     .width = 40,
     .height = 18,
     .caption = "00000"},
    {.name = "SeasonCaption",
     .kind = K::Label,
     .left = 140,
     .top = 24,
     .width = 45,
     .height = 18,
     .caption = "Season:"},
    {.name = "Label18",
     .kind = K::Label,
     .left = 190,
     .top = 24,
     .width = 40,
     .height = 18,
     .caption = "00000"},
    {.name = "Rival1Lbl",
     .kind = K::Label,
     .left = 8,
     .top = 50,
     .width = 220,
     .height = 20,
     .caption = "Rival #1 - "},
};

// A window's rows: the shared heading rows, then its own.
template <std::size_t N>
constexpr std::array<ControlRow, std::size(kHeaderRows) + N> WithHeader(const ControlRow (&own)[N]) {
    // The six shared rows come first, so a window's own rows start at index 6. The first window's
    // 29 own rows give an array of 35.
    std::array<ControlRow, std::size(kHeaderRows) + N> rows{};
    std::copy(std::begin(kHeaderRows), std::end(kHeaderRows), rows.begin());
    std::copy(std::begin(own), std::end(own), rows.begin() + std::size(kHeaderRows));
    return rows;
}

// Rival 1's boxes count up from Text1 to Text7, rival 2's count down from Text14 to Text8, both in
// the same order from gold to guards. Lines are 27 pixels apart (78, 105, 132) and a box sits 2
// pixels above its caption's top. The caption "Text1" on every box is only a filler until the
// first Refresh.
constexpr ControlRow kTools1Own[] = {
    {.name = "CaptionText1",
     .kind = K::Label,
     .left = 8,
     .top = 78,
     .width = 75,
     .height = 18,
     .caption = "Gold:"},
    {.name = "Text1",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 76,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText2",
     .kind = K::Label,
     .left = 8,
     .top = 105,
     .width = 75,
     .height = 18,
     .caption = "Happiness:"},
    {.name = "Text2",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 103,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText3",
     .kind = K::Label,
     .left = 8,
     .top = 132,
     .width = 75,
     .height = 18,
     .caption = "Moral:"},
    {.name = "Text3",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 130,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText4",
     .kind = K::Label,
     .left = 8,
     .top = 159,
     .width = 75,
     .height = 18,
     .caption = "People:"},
    {.name = "Text4",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 157,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText5",
     .kind = K::Label,
     .left = 8,
     .top = 186,
     .width = 75,
     .height = 18,
     .caption = "Tax:"},
    {.name = "Text5",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 184,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText6",
     .kind = K::Label,
     .left = 8,
     .top = 213,
     .width = 75,
     .height = 18,
     .caption = "Assassin:"},
    {.name = "Text6",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 211,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText7",
     .kind = K::Label,
     .left = 8,
     .top = 240,
     .width = 75,
     .height = 18,
     .caption = "Guard:"},
    {.name = "Text7",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 238,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "Rival2Lbl",
     .kind = K::Label,
     .left = 8,
     .top = 280,
     .width = 220,
     .height = 20,
     .caption = "Rival #2 - "},
    {.name = "CaptionText14",
     .kind = K::Label,
     .left = 8,
     .top = 308,
     .width = 75,
     .height = 18,
     .caption = "Gold:"},
    {.name = "Text14",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 306,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText13",
     .kind = K::Label,
     .left = 8,
     .top = 335,
     .width = 75,
     .height = 18,
     .caption = "Happiness:"},
    {.name = "Text13",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 333,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText12",
     .kind = K::Label,
     .left = 8,
     .top = 362,
     .width = 75,
     .height = 18,
     .caption = "Moral:"},
    {.name = "Text12",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 360,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText11",
     .kind = K::Label,
     .left = 8,
     .top = 389,
     .width = 75,
     .height = 18,
     .caption = "People:"},
    {.name = "Text11",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 387,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText10",
     .kind = K::Label,
     .left = 8,
     .top = 416,
     .width = 75,
     .height = 18,
     .caption = "Tax:"},
    {.name = "Text10",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 414,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText9",
     .kind = K::Label,
     .left = 8,
     .top = 443,
     .width = 75,
     .height = 18,
     .caption = "Assassin:"},
    {.name = "Text9",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 441,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText8",
     .kind = K::Label,
     .left = 8,
     .top = 470,
     .width = 75,
     .height = 18,
     .caption = "Guard:"},
    {.name = "Text8",
     .kind = K::VarnTextBox,
     .left = 88,
     .top = 468,
     .width = 136,
     .height = 22,
     .caption = "Text1"},
};

// Being constexpr at namespace scope, the joined table is worked out at compile time and lives as
// long as the program, so a span over it never dangles.
constexpr auto Tools1Rows = WithHeader(kTools1Own);

// Some names return from the first window with another meaning: Text4 to Text6 are the rebel
// armies here, not people, tax and assassins. They do not clash, because each window looks names
// up in its own controls.
constexpr ControlRow kTools2Own[] = {
    {.name = "CaptionText1",
     .kind = K::Label,
     .left = 8,
     .top = 78,
     .width = 60,
     .height = 18,
     .caption = "Army#1"},
    {.name = "Text1",
     .kind = K::VarnTextBox,
     .left = 72,
     .top = 76,
     .width = 150,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText2",
     .kind = K::Label,
     .left = 8,
     .top = 105,
     .width = 60,
     .height = 18,
     .caption = "Army#2"},
    {.name = "Text2",
     .kind = K::VarnTextBox,
     .left = 72,
     .top = 103,
     .width = 150,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText3",
     .kind = K::Label,
     .left = 8,
     .top = 132,
     .width = 60,
     .height = 18,
     .caption = "Army#3"},
    {.name = "Text3",
     .kind = K::VarnTextBox,
     .left = 72,
     .top = 130,
     .width = 150,
     .height = 22,
     .caption = "Text1"},
    {.name = "Rival2Lbl",
     .kind = K::Label,
     .left = 8,
     .top = 170,
     .width = 220,
     .height = 20,
     .caption = "Rival #2 - "},
    {.name = "CaptionText14",
     .kind = K::Label,
     .left = 8,
     .top = 198,
     .width = 60,
     .height = 18,
     .caption = "Army#1"},
    {.name = "Text14",
     .kind = K::VarnTextBox,
     .left = 72,
     .top = 196,
     .width = 150,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText13",
     .kind = K::Label,
     .left = 8,
     .top = 225,
     .width = 60,
     .height = 18,
     .caption = "Army#2"},
    {.name = "Text13",
     .kind = K::VarnTextBox,
     .left = 72,
     .top = 223,
     .width = 150,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText12",
     .kind = K::Label,
     .left = 8,
     .top = 252,
     .width = 60,
     .height = 18,
     .caption = "Army#3"},
    {.name = "Text12",
     .kind = K::VarnTextBox,
     .left = 72,
     .top = 250,
     .width = 150,
     .height = 22,
     .caption = "Text1"},
    {.name = "RebelsLbl",
     .kind = K::Label,
     .left = 8,
     .top = 290,
     .width = 220,
     .height = 20,
     .caption = "Rebelions"},
    {.name = "CaptionText4",
     .kind = K::Label,
     .left = 8,
     .top = 318,
     .width = 60,
     .height = 18,
     .caption = "Army#1"},
    {.name = "Text4",
     .kind = K::VarnTextBox,
     .left = 72,
     .top = 316,
     .width = 150,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText5",
     .kind = K::Label,
     .left = 8,
     .top = 345,
     .width = 60,
     .height = 18,
     .caption = "Army#2"},
    {.name = "Text5",
     .kind = K::VarnTextBox,
     .left = 72,
     .top = 343,
     .width = 150,
     .height = 22,
     .caption = "Text1"},
    {.name = "CaptionText6",
     .kind = K::Label,
     .left = 8,
     .top = 372,
     .width = 60,
     .height = 18,
     .caption = "Army#3"},
    {.name = "Text6",
     .kind = K::VarnTextBox,
     .left = 72,
     .top = 370,
     .width = 150,
     .height = 22,
     .caption = "Text1"},
    {.name = "List1", .kind = K::ListBox, .left = 8, .top = 420, .width = 110, .height = 220},
    {.name = "List2", .kind = K::ListBox, .left = 122, .top = 420, .width = 110, .height = 220},
};
constexpr auto Tools2Rows = WithHeader(kTools2Own);

// The sizes are set by hand to enclose the rows: the first window's last box ends at 468 + 22 =
// 490 of 520, the second's lists at 420 + 220 = 640 of 650. Rows added below need a larger height.
constexpr QSize kTools1Size{234, 520};
constexpr QSize kTools2Size{237, 650};

// Qt::Window keeps the dialog a window of its own even with an owner. CustomizeWindowHint drops
// the default title bar buttons, so just the title and the close button are asked for.
constexpr Qt::WindowFlags kToolWindow =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// When the lookup gives null, nothing is written and nothing is reported, so a name that no longer
// matches its row shows up only as a box that keeps its old text.
void SetBox(const WindowControls& controls, std::string_view name, const QString& text) {
    if (auto* box = controls.Get<VarnTextBox>(name)) box->SetText(text);
}

// A QString argument prefers the overload above, so only numbers arrive here. Small integer types
// are promoted to int, so a uint8_t prints as digits and not as a character.
template <class Number> void SetBox(const WindowControls& controls, std::string_view name, Number value) {
    SetBox(controls, name, QString::number(value));
}

void SetLabel(const WindowControls& controls, std::string_view name, const QString& text) {
    if (auto* label = controls.Get<QLabel>(name)) label->setText(text);
}

QString YesNo(Bool16 on) {
    return on.isTrue() ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The header of a rival's block: its number and, where the stage names him, his name.
QString RivalHeader(const GameState& state, const OverviewRules& stage, int rival) {
    // Rival 1 gives "Rival #1 - ", which is also the caption in the row table and stays the whole
    // heading when the stage has no name for him.
    QString header = QStringLiteral("Rival #%1 - ").arg(rival);
    // The lookup numbers the leaders one higher than the rivals: rival 1 asks for 2 and rival 2
    // for 3, the same numbers as ownerCode in their economy rules.
    const TableText name = RivalLeaderName(stage, static_cast<uint8_t>(rival + 1));
    if (name.Empty()) return header;
    // Each stored code becomes one UTF-16 unit. The codes are signed, and the cast brings a
    // negative one back to the upper half of the range, so -1 becomes 0xFFFF.
    for (const int16_t code : state.TextTables.Text(name.Kind, name.Entry))
        header += QChar(static_cast<char16_t>(code));
    return header;
}

// Common to both constructors: it creates the controls from the rows, locks the text boxes and
// makes the block headings bold. The result is the window's name lookup, which its Refresh needs
// later.
WindowControls BuildToolWindow(QDialog& window, std::span<const ControlRow> rows, QSize size) {
    BuildOptions options;
    // The tables give positions and sizes in pixels, so the builder has to be told before it reads
    // them.
    options.unit = DesignUnit::Pixels;
    WindowControls controls = BuildControls(window, rows, options);
    window.resize(size);
    for (const ControlRow& row : rows) {
        // Typed text would have no effect on the game and would be lost at the next Refresh, so
        // the boxes accept none. The lookup by type passes over labels, buttons and lists.
        if (auto* box = controls.Get<VarnTextBox>(row.name)) box->setReadOnly(true);
        // The name's ending decides: Rival1Lbl, Rival2Lbl and RebelsLbl turn bold, while Label17
        // and the caption labels do not match. A new heading only needs a name with this ending.
        if (row.name.ends_with("Lbl")) {
            QWidget* header = controls.Find(row.name);
            // The change is made on a copy of the control's font, so its family and size stay as
            // they were.
            QFont bold = header->font();
            bold.setBold(true);
            header->setFont(bold);
        }
    }
    return controls;
}

// Both windows take these labels from the shared heading rows, so one function serves both. The
// season appears as its number, not as a name.
void ShowTurnAndSeason(const WindowControls& controls, const GameState& state) {
    SetLabel(controls, "Label17", QString::number(state.TurnNumber));
    SetLabel(controls, "Label18", QString::number(state.Season));
}

// A template because the two rivals' records differ in type by their number of armies. The army
// index counts from 0 and must lie below that number.
template <std::size_t Armies>
void ListArmy(QListWidget& list, const RivalState<Armies>& rival, std::size_t army) {
    const RivalArmyUnits& units = rival.RivalArmyUnits[army];
    // The order shown is swordsmen, clubmen, archers, monks, which is not the storage order, and
    // the list has no captions to tell them apart. Other unit kinds are left out. The braces give
    // all four values the one type the loop needs and refuse a narrowing conversion.
    for (const int count : {int{units.SwordMan}, int{units.ClubMan}, int{units.Archer}, int{units.Monk}})
        list.addItem(QString::number(count));
}

} // namespace

// ---- Tools1

Tools1::Tools1(const GameState& state, const OverviewRules& stage, QWidget* owner)
    : QDialog(owner, kToolWindow), state_(state), stage_(stage) {
    setObjectName("Tools1");
    setWindowTitle(QStringLiteral("Rivals Info (AI Status)"));
    // Has to come before the connect, which finds the button through controls_. No values are
    // filled in here: they arrive with the first activation, when event calls Refresh.
    controls_ = BuildToolWindow(*this, Tools1Rows, kTools1Size);
    connect(controls_.Get<QPushButton>("Command1"), &QPushButton::clicked, this, &Tools1::Refresh);
}

void Tools1::Refresh() {
    SetLabel(controls_, "Rival1Lbl", RivalHeader(state_, stage_, 1));
    SetLabel(controls_, "Rival2Lbl", RivalHeader(state_, stage_, 2));
    // The lambda is generic because Rival1 and Rival2 have different types. The position in the
    // list of box names fixes the value, from gold at 0 to guards at 6, so a list in another order
    // would put values beside the wrong captions.
    const auto fill = [this](const auto& rival, const std::array<const char*, 7>& boxes) {
        SetBox(controls_, boxes[0], rival.RivalGold);
        SetBox(controls_, boxes[1], rival.RivalHappiness);
        // Morale is a float, which the numeric SetBox would print through QString::number's double
        // form with at most six significant digits; it gets its text from SingleText instead.
        SetBox(controls_, boxes[2], Text(SingleText(rival.RivalMorale)));
        SetBox(controls_, boxes[3], rival.RivalPeople);
        SetBox(controls_, boxes[4], rival.RivalTax);
        SetBox(controls_, boxes[5], rival.RivalAssassins);
        SetBox(controls_, boxes[6], rival.RivalGuards);
    };
    fill(state_.Rival1, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"});
    // These names run downwards because the row table numbers rival 2's boxes that way: Text14 is
    // the top line, gold, and Text8 the bottom one, guards.
    fill(state_.Rival2, {"Text14", "Text13", "Text12", "Text11", "Text10", "Text9", "Text8"});
    ShowTurnAndSeason(controls_, state_);
}

// Activation covers both opening the window and coming back to it. The event still goes on to
// QDialog, whose answer is returned, so the dialog's own handling is kept. While the window simply
// stays active, the button is the way to new values.
bool Tools1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Refresh();
    return QDialog::event(event);
}

// ---- Tools2

Tools2::Tools2(const GameState& state, const OverviewRules& stage, QWidget* owner)
    : QDialog(owner, kToolWindow), state_(state), stage_(stage) {
    setObjectName("Tools2");
    setWindowTitle(QStringLiteral("Rivals Army (AI Stuatus)"));
    controls_ = BuildToolWindow(*this, Tools2Rows, kTools2Size);
    connect(controls_.Get<QPushButton>("Command1"), &QPushButton::clicked, this, &Tools2::Refresh);
    // Makes the nine army boxes clickable with one handler that is told the row's name. The name
    // is captured by value: it points to a string literal, which lasts, while the loop variable
    // itself is gone by the time of a click.
    for (const char* row :
         {"Text1", "Text2", "Text3", "Text14", "Text13", "Text12", "Text4", "Text5", "Text6"})
        connect(ControlEvents::Of(controls_.Find(row)), &ControlEvents::Click, this,
                [this, row] { ArmyRow_Click(row); });
}

// Updates the headings, the Yes/No boxes and the turn, but not List2, which keeps the counts of
// the last click until a row is clicked again.
void Tools2::Refresh() {
    SetLabel(controls_, "Rival1Lbl", RivalHeader(state_, stage_, 1));
    SetLabel(controls_, "Rival2Lbl", RivalHeader(state_, stage_, 2));
    const auto& on1 = state_.Rival1.RivalArmyOn;
    const auto& on2 = state_.Rival2.RivalArmyOn;
    SetBox(controls_, "Text1", YesNo(on1[0]));
    SetBox(controls_, "Text2", YesNo(on1[1]));
    SetBox(controls_, "Text3", YesNo(on1[2]));
    SetBox(controls_, "Text14", YesNo(on2[0]));
    SetBox(controls_, "Text13", YesNo(on2[1]));
    SetBox(controls_, "Text12", QStringLiteral("No")); // rival lord 2 has two armies
    // The rebels' flags have one index per army, unlike RebelArmySize, where army 1 takes two
    // places.
    SetBox(controls_, "Text4", YesNo(state_.RebelArmyOn[0]));
    SetBox(controls_, "Text5", YesNo(state_.RebelArmyOn[1]));
    SetBox(controls_, "Text6", YesNo(state_.RebelArmyOn[2]));
    ShowTurnAndSeason(controls_, state_);
}

// At most one of the tests matches, so a click shows one army. Text12 matches none and leaves the
// list empty. The counts are listed whatever the army's Yes/No box says.
void Tools2::ArmyRow_Click(std::string_view row) {
    // The result is used without a test, so the table must keep a ListBox row named List2.
    auto& list = *controls_.Get<QListWidget>("List2");
    // Emptied first, or the new counts would be added below those of the army clicked before.
    list.clear();
    const auto& rebels = state_.RebelArmySize; // army 1 as two counts, then armies 2 and 3
    if (row == "Text1") ListArmy(list, state_.Rival1, 0);
    if (row == "Text2") ListArmy(list, state_.Rival1, 1);
    if (row == "Text3") ListArmy(list, state_.Rival1, 2);
    if (row == "Text14") ListArmy(list, state_.Rival2, 0);
    if (row == "Text13") ListArmy(list, state_.Rival2, 1);
    // Army 1's two counts are listed second first: sizes of 30 and 50 at indexes 0 and 1 appear as
    // 50, then 30.
    if (row == "Text4") {
        list.addItem(QString::number(rebels[1]));
        list.addItem(QString::number(rebels[0]));
    }
    // Army 1 fills indexes 0 and 1, so army 2 is found at 2 and army 3 at 3, one count each.
    if (row == "Text5") list.addItem(QString::number(rebels[2]));
    if (row == "Text6") list.addItem(QString::number(rebels[3]));
}

// Works as in the other window: the state is read again on activation, then QDialog handles the
// event as usual.
bool Tools2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Refresh();
    return QDialog::event(event);
}

} // namespace thornmere
