/*
 * Runs the blacksmith's dialog, where the player picks one of eleven items, reads its cost, batch
 * size and users on a scroll, and places or cancels an order. The constructor builds the controls
 * from a compile-time table and composes the scroll's picture once; Form_Activate then refreshes
 * the numbers at each activation and chooses between two states. With an order in
 * state_.WeaponOrder the items are locked and Cancel is offered; without one they can be clicked
 * and OK is offered. ItemBtn_Click puts the choice in model_, from which OkAniBtn_Click places the
 * order. Items are numbered from 1, the arrays here from 0.
 */
#include "army/BlacksmithFrm.h"

#include "Blitting.h"
#include "CheckControls.h"
#include "HoverFlag.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "army/ArmyDialogHost.h"
#include "army/ArmyDialogParts.h"
#include "art/HostArt.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "economy/EconomyParts.h"

#include <QMouseEvent>

#include <array>
#include <map>
#include <string>

namespace thornmere {

namespace {

using K = ControlKind;

// In twips, twelve to a pixel: the form is 810 by 610 pixels.
constexpr QSizeF kDesign(9720, 7320);

constexpr std::array<double, kSmithItemCount> kItemLefts = {396,  864,  1344, 1836, 2328, 2808,
                                                            3264, 3744, 4224, 4704, 5196};
// The stock labels' lefts within the armoury strip.
constexpr std::array<double, kSmithItemCount> kStockLefts = {600,  1200, 1800, 2448, 3048, 3648,
                                                             4248, 4848, 5448, 6048, 6648};

// Builds the button of item i + 1. Mace and Cross stand 12 twips, one pixel, higher than the
// others: index 5 is MaceBtn at left 2808 and top 6864.
constexpr ControlRow ItemButton(std::size_t i) {
    const std::string_view name = std::array<std::string_view, kSmithItemCount>{
        "BowBtn",  "ClubBtn",  "SwordBtn",     "HelebardBtn", "TwoHandBtn", "MaceBtn",
        "PikeBtn", "CrossBtn", "ChainMailBtn", "PlateBtn",    "ShieldBtn"}[i];
    const bool higher = name == "MaceBtn" || name == "CrossBtn";
    return {.name = name,
            .kind = K::Image,
            .left = kItemLefts[i],
            .top = higher ? 6864.0 : 6876.0,
            .width = 312,
            .height = 312};
}

// Places are measured from the corner of ArmouryFrame, not of the form, and the labels show and
// hide with that frame.
constexpr ControlRow StockLabel(std::size_t i) {
    const std::string_view name = std::array<std::string_view, kSmithItemCount>{
        "BowLbl",  "ClubLbl",  "SwordLbl",     "HelebardLbl", "TwoHandLbl", "MaceLbl",
        "PikeLbl", "CrossLbl", "ChainMailLbl", "PlateLbl",    "ShieldLbl"}[i];
    return {.name = name,
            .kind = K::VarnLabel,
            .left = kStockLefts[i],
            .top = 324,
            .width = 480,
            .height = 300,
            .container = "ArmouryFrame",
            .caption = "0"};
}

// With an empty container the place is measured from the form itself; otherwise from the named
// container, whose row stands earlier in the table.
constexpr ControlRow Label(std::string_view name, double x, double y, double w, double h,
                           std::string_view container = {}, bool shown = true) {
    return {.name = name,
            .kind = K::VarnLabel,
            .left = x,
            .top = y,
            .width = w,
            .height = h,
            .container = container,
            .visible = shown};
}

constexpr auto MakeRows() {
    std::array<ControlRow, 30 + 2 * kSmithItemCount> rows{{
        {.name = "FireAnimSprite",
         .kind = K::Image,
         .left = 3576,
         .top = 1920,
         .width = 1800,
         .height = 2400},
        {.name = "ArmouryFrame",
         .kind = K::PictureBox,
         .left = 1236,
         .top = 60,
         .width = 7300,
         .height = 720,
         .picture = "armouryres"},
        {.name = "ArmouryOption", .kind = K::CheckBox, .left = 144, .top = 600, .width = 240, .height = 240},
        Label("VARN_Label3", 420, 600, 780, 240),
        {.name = "ArmouryBtn", .kind = K::Image, .left = 168, .top = 144, .width = 360, .height = 360},
        {.name = "ScrollPic",
         .kind = K::PictureBox,
         .left = 1608,
         .top = 888,
         .width = 4200,
         .height = 4800,
         .visible = false},
        // The scroll's places follow its picture (below): the name in the text-box frame at its top, the
        // item's picture under it, each cost on its plate, the batch and the unit types below the plates.
        {.name = "Picture1",
         .kind = K::PictureBox,
         .left = 240,
         .top = 744,
         .width = 1776,
         .height = 3600,
         .container = "ScrollPic"},
        Label("WeaponLbl", 1584, 168, 2496, 360, "ScrollPic"),
        Label("WoodCostLbl", 3228, 1764, 912, 240, "ScrollPic"),
        Label("OreCostLbl", 3228, 2124, 912, 240, "ScrollPic"),
        Label("SeasonLbl", 2196, 2544, 1200, 240, "ScrollPic"),
        Label("VARN_Label1", 3396, 2544, 600, 240, "ScrollPic"),
        Label("VARN_Label2", 2196, 2940, 1800, 240, "ScrollPic"),
        Label("SoldierListLbl", 2196, 3240, 1800, 240, "ScrollPic"),
        Label("SoldierListLbl1", 2196, 3540, 1800, 240, "ScrollPic"),
        Label("SoldierListLbl2", 2196, 3840, 1800, 240, "ScrollPic"),
        Label("SoldierListLbl3", 2196, 4140, 1800, 240, "ScrollPic"),
        Label("SoldierListLbl4", 2196, 4440, 1800, 240, "ScrollPic"),
        Label("FrmTitleLbl", 6000, 1000, 3000, 300),
        Label("Label4", 6000, 1400, 3000, 300),
        Label("Label3", 6000, 1800, 2000, 300, {}, false),
        {.name = "CancelAniBtn",
         .kind = K::AniPushButton,
         .left = 8200,
         .top = 1800,
         .width = 276,
         .height = 276,
         .visible = false},
        Label("Label6", 6000, 2200, 1000, 300, {}, false),
        Label("WoodLbl", 6000, 5800, 1200, 300),
        Label("OreLbl", 7400, 5800, 1200, 300),
        {.name = "OkAniBtn",
         .kind = K::AniPushButton,
         .left = 8700,
         .top = 6600,
         .width = 276,
         .height = 276},
        {.name = "Noanibtn",
         .kind = K::AniPushButton,
         .left = 9100,
         .top = 6600,
         .width = 276,
         .height = 276},
        Label("Helper", 6000, 6200, 3000, 300, {}, false),
    }};
    // The 28 rows above fill indexes 0 to 27, the stock labels 28 to 38, the item buttons 39 to
    // 49, and the tutorial's two controls 50 and 51. That makes 30 + 2 * 11 = 52, so a new fixed
    // row must raise both the array size and this start.
    std::size_t at = 28;
    for (std::size_t i = 0; i < kSmithItemCount; ++i) rows[at++] = StockLabel(i);
    for (std::size_t i = 0; i < kSmithItemCount; ++i) rows[at++] = ItemButton(i);
    // The tutorial's line and arrow come last, so that they stand in front.
    rows[at++] = Label("tutLbl", 6000, 5000, 3000, 600, {}, false);
    rows[at++] = {.name = "TutArrow",
                  .kind = K::PictureBox,
                  .left = 0,
                  .top = 0,
                  .width = 480,
                  .height = 480,
                  .visible = false};
    return rows;
}

constexpr auto Rows = MakeRows();

// The item buttons carry their own pictures, in item order: the background shows only empty slots where they
// lie, so that an item the stage withholds leaves nothing of itself behind.
constexpr std::array<std::string_view, kSmithItemCount> kItemPictures = {
    "ItemBow",  "ItemClub",  "ItemSword",     "ItemHalberd", "ItemTwoHand", "ItemMace",
    "ItemPike", "ItemCross", "ItemChainMail", "ItemPlate",   "ItemShield"};

// The scroll's picture: the text-box frame and the wood and ore plates copied onto the shared scroll, in the
// scroll's pixels. The scroll is 350 pixels wide, too narrow for the frame right of the item's picture and
// for the plates side by side: the frame lies at the scroll's right edge above the picture, the plates one
// under the other at the right edge, each cost on its own plate right of the plate's icon.
constexpr DrawnPiece kScrollPieces[] = {
    {"Picture3", 0, 77, 228, 48, 122, 8},
    {"Picture4", 0, 180, 115, 30, 235, 142},
    {"Picture4", 0, 240, 115, 30, 235, 172},
};

// The users of an item from top to bottom. There are five lines, so an item's row may hold at most
// five nonzero unit entries.
constexpr std::string_view kSoldierLines[] = {"SoldierListLbl", "SoldierListLbl1", "SoldierListLbl2",
                                              "SoldierListLbl3", "SoldierListLbl4"};

} // namespace

BlacksmithFrm::BlacksmithFrm(GameState& state, ArmyDialogHost& host, WithheldItems withheld, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), withheld_(std::move(withheld)) {
    setObjectName("BlacksmithFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    NudgeAtEveryShowing(*this, state_);
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    GrowContainersWithForm(controls_, Rows, state_);
    // Stocks and costs are 16-bit counts, the wood and ore at hand Longs.
    const int ppi = FormPixelsPerInch(state_);
    // Each label is fitted once to the longest number its type can hold, so later changes need no
    // new fitting. The lookups are dereferenced unchecked: each StockLabel in the item table must
    // be a name that the function StockLabel above produces.
    for (const SmithItemRow& item : SmithItemTable())
        FitNumberLabel(*controls_.Get<VarnLabel>(item.StockLabel), "32767", ppi);
    for (const char* cost : {"WoodCostLbl", "OreCostLbl", "Label6"})
        FitNumberLabel(*controls_.Get<VarnLabel>(cost), "32767", ppi);
    for (const char* stock : {"WoodLbl", "OreLbl"})
        FitNumberLabel(*controls_.Get<VarnLabel>(stock), "2147483647", ppi);
    Surface().SetPicture(GraphicsPicture(state_, "graphic_blacksmith.vx", size()));
    ComposeScroll();
    if (auto* frame = controls_.Get<PictureBox>("ArmouryFrame")) {
        // If the host has no such picture, the frame keeps what it was built with.
        const QImage strip = host_.PackPicture("armouryres");
        if (!strip.isNull()) frame->Surface().SetPicture(strip);
    }
    // Pairs item numbers from 1 with pictures from 0: item 1 takes kItemPictures[0], the bow. The
    // order of that array must therefore stay the order of the item table.
    for (uint8_t item = 1; item <= kSmithItemCount; ++item) {
        auto* button = controls_.Get<ImageControl>(SmithItemOf(item).Button);
        button->SetPicture(DesignArt(kItemPictures[item - 1U], button->size()));
    }
    // Ticked before the toggled signal is connected further down, so this does not run the
    // handler. The frame is visible from the start, which agrees with the tick.
    if (auto* option = controls_.Get<GameCheckBox>("ArmouryOption")) option->SetValue(true);
    setMouseTracking(true);
    connect(this, &GameWindow::Activated, this, &BlacksmithFrm::Form_Activate);

    // The handlers capture item by value, as the loop variable is gone by the time a button is
    // used.
    for (uint8_t item = 1; item <= kSmithItemCount; ++item) {
        const std::string_view button = SmithItemOf(item).Button;
        OnEvent(*this, controls_, button, ControlEvent::Press, [this] { PlayButtonClick(host_, state_); });
        OnEvent(*this, controls_, button, ControlEvent::Click, [this, item] { ItemBtn_Click(item); });
        OnEvent(*this, controls_, button, ControlEvent::Hover, [this, item] { ItemBtn_MouseMove(item); });
    }
    for (const char* pressed : {"OkAniBtn", "CancelAniBtn", "Noanibtn"})
        OnEvent(*this, controls_, pressed, ControlEvent::Press, [this] { PlayButtonClick(host_, state_); });
    OnEvent(*this, controls_, "ArmouryOption", ControlEvent::Press, [this] {
        if (state_.SoundAvailable.isSet()) host_.PlayCheckClick();
    });
    // Hiding the frame takes the eleven stock labels with it, since they are its children. Their
    // numbers are still updated meanwhile.
    if (auto* option = controls_.Get<GameCheckBox>("ArmouryOption"))
        connect(option, &GameCheckBox::toggled, this,
                [this](bool ticked) { SetShown(controls_, "ArmouryFrame", ticked); });
    OnEvent(*this, controls_, "ArmouryBtn", ControlEvent::Click, [this] {
        host_.PlayChannelSound(4, "armoury01.wav");
        host_.ShowArmyDialog(DialogType::ArmouryFrm);
    });
    OnEvent(*this, controls_, "ArmouryBtn", ControlEvent::Hover, [this] { ShowHint(14); });
    OnEvent(*this, controls_, "OkAniBtn", ControlEvent::Click, [this] { OkAniBtn_Click(); });
    OnEvent(*this, controls_, "CancelAniBtn", ControlEvent::Click, [this] { CancelAniBtn_Click(); });
    OnEvent(*this, controls_, "Noanibtn", ControlEvent::Click, [this] { Noanibtn_Click(); });
}

// Draws the text-box frame and the two cost plates onto a private copy of the scroll's picture,
// cut to the control's size, and cuts the control to the outline of the result.
void BlacksmithFrm::ComposeScroll() {
    auto* scroll = controls_.Get<PictureBox>("ScrollPic");
    // Composed once and kept as the scroll's own picture, so that nothing clears it.
    QImage picture = HostPictureOr(host_, "BoxScrollRes", scroll->size())
                         .copy(QRect(QPoint(0, 0), scroll->size()))
                         .convertToFormat(QImage::Format_RGB32);
    // Keeps each source picture after its first use, so Picture4 is fetched once for both plates.
    std::map<std::string_view, QImage> strips;
    for (const DrawnPiece& piece : kScrollPieces) {
        QImage& strip = strips[piece.Source];
        if (strip.isNull()) strip = HostPictureOr(host_, piece.Source, QSize(256, 640));
        // The ore plate, for instance, is read at (0, 240) and drawn at (235, 172), 115 by 30
        // pixels. It ends at 235 + 115 = 350, the scroll's right edge.
        const QSize size(piece.Width, piece.Height);
        TransparentCopy(picture, QRect(QPoint(piece.X, piece.Y), size), strip,
                        QRect(QPoint(piece.SourceX, piece.SourceY), size));
    }
    scroll->SetPicture(picture);
    // The outline is taken after the pieces are drawn, so that it covers them too. An empty region
    // sets no mask, and the scroll stays a full rectangle.
    const QRegion region = MakeWindowRegion(picture);
    if (!region.isEmpty()) scroll->setMask(region);
}

void BlacksmithFrm::mouseMoveEvent(QMouseEvent* event) {
    SetShown(controls_, "Helper", false);
    // The flag spares the form a clearing and repaint at every mouse move; they are needed just
    // after ItemBtn_MouseMove has drawn a highlight.
    if (HighlightShown.isTrue()) {
        HighlightShown = Bool16::False();
        Surface().Cls();
        update();
    }
    GameWindow::mouseMoveEvent(event);
}

void BlacksmithFrm::ResetScrollBox() {
    // The qualified name is needed: inside the class, the plain name finds this method, which
    // takes no argument, and hides the function that resets the model.
    thornmere::ResetScrollBox(model_);
    SetShown(controls_, "ScrollPic", false);
    SetCaption(controls_, "WoodCostLbl", std::string_view("0"));
    SetCaption(controls_, "OreCostLbl", std::string_view("0"));
    // Of the five user lines just the first is emptied here. The scroll is hidden by now, and
    // ItemBtn_Click clears all five before it writes new ones.
    for (std::string_view empty : {"SeasonLbl", "WeaponLbl", "SoldierListLbl"})
        SetCaption(controls_, empty, std::string_view());
    SetShown(controls_, "Label3", false);
    SetShown(controls_, "CancelAniBtn", false);
}

// Puts the dialog back to having no order, including the batch text, which ResetScrollBox leaves
// alone. Locked item buttons are the caller's task, see CancelAniBtn_Click.
void BlacksmithFrm::ShowNoOrder() {
    ResetScrollBox();
    SetShown(controls_, "OkAniBtn", true);
    ShowEntry(state_, controls_, "Label4", 4, 136);
    model_.OrderBatch.clear();
    SetCaption(controls_, "Label6", std::string_view());
}

// Runs at each activation, not just the first, so wood, ore and stocks are read afresh when the
// player comes back from another window such as the armoury.
void BlacksmithFrm::Form_Activate() {
    ShowEntry(state_, controls_, "VARN_Label3", 3, 9);
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, 10);
    ShowEntry(state_, controls_, "Label3", 3, 11);
    ShowEntry(state_, controls_, "SeasonLbl", 3, 12);
    ShowEntry(state_, controls_, "VARN_Label2", 3, 13);
    ShowEntry(state_, controls_, "Label4", 4, 136);
    update();
    SetNumber(controls_, "WoodLbl", state_.Wood);
    SetNumber(controls_, "OreLbl", state_.Ore);
    for (const SmithItemRow& item : SmithItemTable())
        SetNumber(controls_, item.StockLabel, StockOf(state_.ArmouryStock, item.Field));
    // Any value outside 1 to 11 counts as no order; this also keeps SmithItemOf from being asked
    // for an item that does not exist.
    const bool ordered = state_.WeaponOrder >= 1 && state_.WeaponOrder <= kSmithItemCount;
    if (ordered) {
        // Reuses the click handler to fill the scroll with the ordered item. It must run before
        // the batch text is made, because it chooses the item in the model whose BatchSize is read
        // next.
        ItemBtn_Click(state_.WeaponOrder);
        ShowEntry(state_, controls_, "Label4", 4, SmithItemOf(state_.WeaponOrder).NameEntry);
        model_.OrderBatch = std::to_string(model_.BatchSize);
        SetCaption(controls_, "Label6", model_.OrderBatch);
        SetShown(controls_, "OkAniBtn", false);
        SetShown(controls_, "CancelAniBtn", true);
        SetShown(controls_, "Label3", true);
        // Locks the items while an order stands, so another can be chosen only after cancelling.
        EnableItems(false);
    } else {
        SetShown(controls_, "OkAniBtn", true);
        // An item that was chosen but not ordered is dropped here, and the scroll closes, when the
        // dialog is activated again.
        ResetScrollBox();
        EnableItems(true);
    }
    // The tutorial meets this dialog at two steps: 41 here, pointing at the bow, and 42 in
    // ItemBtn_Click and OkAniBtn_Click, which wait for the bow and then for OK.
    if (host_.Tutorial().AtStep(41)) {
        host_.Tutorial().NextBtn_Click();
        ShowTutorialStepText(state_, controls_);
        PointDialogArrow(host_, controls_, "BowBtn", true);
    }
}

void BlacksmithFrm::EnableItems(bool enabled) {
    // A withheld item stays out of reach whatever enables the others, and out of sight: its slot stays empty.
    for (const SmithItemRow& item : SmithItemTable()) {
        // Asked anew at each call, with the tutorial passed along. An offered item stays visible
        // even when enabled is false, so during an order it can be seen but not clicked.
        const bool withheld = withheld_.Withholds("BlacksmithFrm", item.Button, host_.Tutorial());
        SetEnabled(controls_, item.Button, enabled && !withheld);
        SetShown(controls_, item.Button, !withheld);
    }
}

void BlacksmithFrm::ClearSoldierList() {
    for (std::string_view line : kSoldierLines) SetCaption(controls_, line, std::string_view());
}

// Also called by Form_Activate for a standing order, so it must not assume a real click.
// ChooseSmithItem comes first, since the costs and the batch size shown below are read from the
// model.
void BlacksmithFrm::ItemBtn_Click(uint8_t item) {
    ChooseSmithItem(state_, model_, item);
    const SmithItemRow& row = SmithItemOf(item);
    SetShown(controls_, "ScrollPic", true);
    if (auto* picture = controls_.Get<PictureBox>("Picture1")) {
        picture->Surface().SetPicture(PackPictureOr(host_, row.Still, picture->size()));
        picture->update();
    }
    SetNumber(controls_, "WoodCostLbl", model_.WoodCost);
    SetNumber(controls_, "OreCostLbl", model_.OreCost);
    ShowEntry(state_, controls_, "SeasonLbl", 4, 140);
    SetNumber(controls_, "VARN_Label1", model_.BatchSize);
    // Items differ in how many unit types use them, so without this a shorter list would leave the
    // previous item's last lines standing.
    ClearSoldierList();
    std::size_t line = 0;
    // The line advances just for nonzero entries, which closes gaps: entries 7, 0 and 9 would fill
    // the first two lines.
    for (int16_t entry : row.UnitEntries)
        if (entry != 0) ShowEntry(state_, controls_, kSoldierLines[line++], 4, entry);
    ShowEntry(state_, controls_, "WeaponLbl", 4, row.NameEntry);
    if (item == 1 && host_.Tutorial().AtStep(42)) PointDialogArrow(host_, controls_, "OkAniBtn", false);
}

void BlacksmithFrm::ItemBtn_MouseMove(uint8_t item) {
    QWidget* button = controls_.Find(SmithItemOf(item).Button);
    // A locked item gets no highlight. While one is drawn no second is added, so the blend is not
    // laid over itself at each move; mouseMoveEvent must clear the flag first.
    if (button == nullptr || !button->isEnabled() || HighlightShown.isTrue()) return;
    HighlightShown = Bool16::True();
    const QImage strip = HostPictureOr(host_, "AlphaSelectors", QSize(39, 77));
    // The highlight goes onto the form behind the button. At design size the button is 26 pixels
    // square, so the 39 by 31 area reaches 6 pixels past it on the left, 7 on the right, 2 above
    // and 3 below. The source is the bottom 31 rows of the 77-row strip, 46 to 76.
    AlphaBlend(Surface().Image(), QRect(button->x() - 6, button->y() - 2, 39, 31), strip,
               QRect(0, 46, 39, 31), 70);
    update();
}

// The hint stays until the pointer next moves over the form, where mouseMoveEvent hides it.
void BlacksmithFrm::ShowHint(int16_t entry) {
    ShowEntry(state_, controls_, "Helper", 4, entry);
    SetShown(controls_, "Helper", true);
}

// Any outcome but Placed shows the model's hint and keeps the dialog open, so the player can
// choose again.
void BlacksmithFrm::OkAniBtn_Click() {
    const SmithOrderOutcome outcome = PlaceSmithOrder(state_, model_);
    if (outcome != SmithOrderOutcome::Placed) {
        ShowHint(model_.Hint);
    } else {
        if (state_.SoundAvailable.isSet()) host_.StopChannelSound(3);
        // The item is read back from state_.WeaponOrder, so this must follow a successful
        // PlaceSmithOrder. The map receives the same name and batch text as the labels here.
        const SmithItemRow& row = SmithItemOf(state_.WeaponOrder);
        ShowEntry(state_, controls_, "Label4", 4, row.NameEntry);
        SetCaption(controls_, "Label6", model_.OrderBatch);
        host_.ShowSmithOrderOnMap(row.NameEntry, model_.OrderBatch);
        done(0);
    }
    // done() above closes the dialog but does not leave this method, so the tutorial's step is
    // also handled after a placed order.
    if (host_.Tutorial().AtStep(42)) {
        host_.Tutorial().NextBtn_Click();
        ShowEntry(state_, controls_, "tutLbl", 6, state_.TutorialStep);
        SetShown(controls_, "tutLbl", false);
    }
}

// The order is withdrawn before the controls are reset. The dialog stays open, and EnableItems
// unlocks the items again, except those withheld.
void BlacksmithFrm::CancelAniBtn_Click() {
    CancelSmithOrder(state_, model_);
    ShowNoOrder();
    EnableItems(true);
}

// Leaves without placing the item on the scroll as an order.
void BlacksmithFrm::Noanibtn_Click() {
    if (state_.SoundAvailable.isSet()) host_.StopChannelSound(3);
    ResetScrollBox();
    CloseBlacksmith(state_, model_);
    done(0);
}

// Hands out the image for others to draw in; nothing else in this dialog touches it once it is
// built.
ImageControl* BlacksmithFrm::AnimationSprite() const {
    return controls_.Get<ImageControl>("FireAnimSprite");
}

} // namespace thornmere
