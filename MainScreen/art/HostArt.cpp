/*
 * Binds picture names to painting functions and turns them into images. Each row of the two
 * constant tables joins a name, a natural size, a backdrop and a usage note to a plain function
 * pointer. Such a pointer takes a painter and a size and nothing more, so small templates bake the
 * direction, index or state into one function per picture. The public functions pass a table to
 * art::PicturesOf for the listing or to art::DrawnRow for a single image. Both listings are built
 * once into function-local statics, so the spans handed out stay valid after the call.
 */
#include "art/HostArt.h"

#include "PictureControls.h"
#include "UnitArt.h"
#include "art/HostArtPieces.h"

#include <string>
#include <vector>

namespace thornmere {

namespace {

using art::Backdrop;
using art::Pointing;
using Draw = void (*)(QPainter&, QSizeF);

using HostArtRow = art::PictureRow;

// The 4 taken off the size is twice the offset of 2, which keeps the arrow centred: a 50x36
// picture gives it a box of 46x32. Change the two together.
template <Pointing P> void RedArrow(QPainter& p, QSizeF s) {
    art::Arrow(p, QRectF(QPointF(2, 2), s - QSizeF(4, 4)), P, art::ArrowRed);
}

// The same margin of 2 as the red arrows: at 20x20 the arrow gets 16x16. The colour sits in the
// function body because the row's pointer has no argument to carry it.
template <Pointing P> void GiltArrow(QPainter& p, QSizeF s) {
    art::Arrow(p, QRectF(QPointF(2, 2), s - QSizeF(4, 4)), P, art::Gilt);
}

// The index is the number in the row's Image1(n) name. SmithItemButton draws from the same
// numbering, shifted by one, so renumbering art::Weapon changes the blacksmith's buttons too.
template <int Weapon> void WeaponIcon(QPainter& p, QSizeF s) {
    art::Weapon(p, s, Weapon);
}

// The plate covers the whole picture and must come first, or it would hide the swords. The margin
// of 10 turns 64x64 into 44x44, exactly the box CrossedSwords is designed in, so it draws there at
// scale 1.
template <bool Lit> void WarButton(QPainter& p, QSizeF s) {
    art::Plate(p, QRectF(QPointF(0, 0), s), Lit);
    artpieces::CrossedSwords(p, QRectF(QPointF(0, 0), s).adjusted(10, 10, -10, -10));
}

// Margin and order as for the war button: Scales is also designed in a 44x44 box, so it is drawn
// unscaled here.
template <bool Lit> void TradeButton(QPainter& p, QSizeF s) {
    art::Plate(p, QRectF(QPointF(0, 0), s), Lit);
    artpieces::Scales(p, QRectF(QPointF(0, 0), s).adjusted(10, 10, -10, -10));
}

// A 40x40 button less 7 on each side leaves 26x26, the design box of ArmyActionGlyph. A different
// margin or button size still works, but scales the glyph's line widths as well.
template <artpieces::ArmyAction A, bool Lit> void ActionButton(QPainter& p, QSizeF s) {
    art::Plate(p, QRectF(QPointF(0, 0), s), Lit);
    artpieces::ArmyActionGlyph(p, QRectF(QPointF(0, 0), s).adjusted(7, 7, -7, -7), A);
}

// GateWithArrow raises its battlements 3 above the area it is given. The top margin of 6 leaves
// room for them, so they start at y = 3 instead of being cut off.
template <bool Lit> void ReleaseButton(QPainter& p, QSizeF s) {
    art::Plate(p, QRectF(QPointF(0, 0), s), Lit);
    artpieces::GateWithArrow(p, QRectF(QPointF(0, 0), s).adjusted(8, 6, -8, -6));
}

// The banner fills the picture without a margin, and its cloth colour alone tells the two states
// apart.
template <bool MovesLeft> void CampStatus(QPainter& p, QSizeF s) {
    art::Banner(p, QRectF(QPointF(0, 0), s), MovesLeft ? art::Leaf : art::Stone);
}

// The piece must be called with its namespace: inside this template the bare name means the
// template itself, which takes no third argument.
template <bool Worked> void WorkSlot(QPainter& p, QSizeF s) {
    artpieces::WorkSlot(p, s, Worked);
}

// Intact and plundered villages come from one drawing, so their houses stand in the same places in
// both pictures.
template <bool Intact> void Village(QPainter& p, QSizeF s) {
    artpieces::Village(p, s, Intact);
}

// The sail angle is fixed at 0, so the stored picture shows a windmill at rest with one sail
// straight up.
template <bool Intact> void Windmill(QPainter& p, QSizeF s) {
    artpieces::Windmill(p, s, Intact, 0.0);
}

// Turns the plot kind into a function of its own, so that one drawing can serve all eight field
// rows.
template <artpieces::Plot P> void FieldPlot(QPainter& p, QSizeF s) {
    artpieces::FieldPlot(p, s, P);
}

// Shared by the eleven weapon rows through WeaponRow, so the icons keep one square size.
constexpr int kWeaponIcon = 48;
// Tied to the margin of 7 in ActionButton: 40 - 14 = 26 keeps the glyph at its design size.
constexpr int kActionButton = 40;
// FieldPlot does not scale its details, so this size matters to it: at 70 wide the second cow's
// head ends at about x = 66.5, just inside the field's right edge at 68.
constexpr int kPlotWidth = 70;
constexpr int kPlotHeight = 50;

// Takes the painter as a pointer and fixes size and backdrop. It is constexpr so that kRows can
// stay a compile-time constant; the name views point at string literals, which outlive the table.
constexpr HostArtRow WeaponRow(std::string_view name, std::string_view usedBy, Draw draw) {
    return {{name, kWeaponIcon, kWeaponIcon, Backdrop::Clear, usedBy}, draw};
}

// Rows are found by name, so a name is part of the contract with the callers. For the weapon icons
// the number in the name and the template argument must agree. That number is not the Stock value:
// the longbow is icon 9 here but 1 in Stock. The end-turn row must stay four times as wide as
// high, here 156 by 39, because its painter takes the frame size from the height.
constexpr HostArtRow kRows[] = {
    {{"Picture7", 50, 36, Backdrop::Key, "tutorial arrow pointing right"}, &RedArrow<Pointing::Right>},
    {{"Picture8", 50, 36, Backdrop::Key, "tutorial arrow pointing left"}, &RedArrow<Pointing::Left>},
    {{"Picture9", 36, 50, Backdrop::Key, "tutorial arrow pointing down"}, &RedArrow<Pointing::Down>},
    {{"Picture10", 36, 50, Backdrop::Key, "tutorial arrow pointing up"}, &RedArrow<Pointing::Up>},
    // Cells: (0,0) 66x46 dialog buttons, (0,46) 39x31 top bar, (0,77) 30x30 available, (0,137) refused.
    {{"AlphaSelectors", 66, 167, Backdrop::Wood, "hover glow of buttons (blended)"}, &artpieces::Selectors},
    {{"EndTurnAnim", 156, 39, Backdrop::Wood, "end-turn button, four 39x39 frames"},
     &artpieces::EndTurnFrames},
    WeaponRow("Image1(0)", "weapon icon: bow", &WeaponIcon<0>),
    WeaponRow("Image1(1)", "weapon icon: club", &WeaponIcon<1>),
    WeaponRow("Image1(2)", "weapon icon: sword", &WeaponIcon<2>),
    WeaponRow("Image1(3)", "weapon icon: halberd", &WeaponIcon<3>),
    WeaponRow("Image1(4)", "weapon icon: two-handed sword", &WeaponIcon<4>),
    WeaponRow("Image1(5)", "weapon icon: mace", &WeaponIcon<5>),
    WeaponRow("Image1(6)", "weapon icon: pike", &WeaponIcon<6>),
    WeaponRow("Image1(7)", "weapon icon: holy cross", &WeaponIcon<7>),
    WeaponRow("Image1(8)", "weapon icon: engineer's tools", &WeaponIcon<8>),
    WeaponRow("Image1(9)", "weapon icon: longbow", &WeaponIcon<9>),
    WeaponRow("Image1(10)", "weapon icon: warlord's banner", &WeaponIcon<10>),
    {{"arrow1", 20, 20, Backdrop::Key, "small arrow pointing left"}, &GiltArrow<Pointing::Left>},
    {{"arrow2", 20, 20, Backdrop::Key, "small arrow pointing right"}, &GiltArrow<Pointing::Right>},
    {{"WarRes1", 64, 64, Backdrop::Clear, "diplomacy: war button"}, &WarButton<false>},
    {{"WarRes2", 64, 64, Backdrop::Clear, "diplomacy: war button, highlighted"}, &WarButton<true>},
    {{"TradeRes1", 64, 64, Backdrop::Clear, "diplomacy: trade button"}, &TradeButton<false>},
    {{"TradeRes2", 64, 64, Backdrop::Clear, "diplomacy: trade button, highlighted"}, &TradeButton<true>},
    {{"WindMillRes1", 60, 80, Backdrop::Clear, "map: intact windmill"}, &Windmill<true>},
    {{"WindMillRes2", 60, 80, Backdrop::Clear, "map: destroyed windmill"}, &Windmill<false>},
    {{"HutRes", 64, 48, Backdrop::Clear, "map: castle site without fortification"},
     &artpieces::CastleSiteHut},
    {{"VillageRes1", 100, 70, Backdrop::Clear, "map: intact village"}, &Village<true>},
    {{"VillageRes2", 100, 70, Backdrop::Clear, "map: plundered village"}, &Village<false>},
    {{"HireRes", kPlotWidth, kPlotHeight, Backdrop::Clear, "map: hired field plot"},
     &FieldPlot<artpieces::Plot::Hired>},
    {{"CombineRes1", kActionButton, kActionButton, Backdrop::Clear, "army camp: combine"},
     &ActionButton<artpieces::ArmyAction::Combine, false>},
    {{"CombineRes2", kActionButton, kActionButton, Backdrop::Clear, "army camp: combine, highlighted"},
     &ActionButton<artpieces::ArmyAction::Combine, true>},
    {{"SplitRes1", kActionButton, kActionButton, Backdrop::Clear, "army camp: split"},
     &ActionButton<artpieces::ArmyAction::Split, false>},
    {{"SplitRes2", kActionButton, kActionButton, Backdrop::Clear, "army camp: split, highlighted"},
     &ActionButton<artpieces::ArmyAction::Split, true>},
    {{"DisbandRes1", kActionButton, kActionButton, Backdrop::Clear, "army camp: disband"},
     &ActionButton<artpieces::ArmyAction::Disband, false>},
    {{"DisbandRes2", kActionButton, kActionButton, Backdrop::Clear, "army camp: disband, highlighted"},
     &ActionButton<artpieces::ArmyAction::Disband, true>},
    {{"UngarisonRes1", 71, 43, Backdrop::Clear, "castle: release the garrison"}, &ReleaseButton<false>},
    {{"UngarisonRes2", 71, 43, Backdrop::Clear, "castle: release the garrison, highlighted"},
     &ReleaseButton<true>},
    {{"CampStatusRes1", 20, 18, Backdrop::Clear, "bottom bar: army with moves left"}, &CampStatus<true>},
    {{"CampStatusRes2", 20, 18, Backdrop::Clear, "bottom bar: army without moves"}, &CampStatus<false>},
    {{"SlotRes1", 47, 51, Backdrop::Wood, "work site: free slot"}, &WorkSlot<false>},
    {{"SlotRes2", 47, 51, Backdrop::Wood, "work site: worked slot"}, &WorkSlot<true>},
    {{"CattleRes", kPlotWidth, kPlotHeight, Backdrop::Clear, "map: pasture"},
     &FieldPlot<artpieces::Plot::Cattle>},
    {{"EmptyRes", kPlotWidth, kPlotHeight, Backdrop::Clear, "map: empty field"},
     &FieldPlot<artpieces::Plot::Empty>},
    {{"FloodRes", kPlotWidth, kPlotHeight, Backdrop::Clear, "map: flooded field"},
     &FieldPlot<artpieces::Plot::Flooded>},
    {{"CropsRes1", kPlotWidth, kPlotHeight, Backdrop::Clear, "map: crops in spring"},
     &FieldPlot<artpieces::Plot::Spring>},
    {{"CropsRes2", kPlotWidth, kPlotHeight, Backdrop::Clear, "map: crops in summer"},
     &FieldPlot<artpieces::Plot::Summer>},
    {{"CropsRes3", kPlotWidth, kPlotHeight, Backdrop::Clear, "map: crops in autumn"},
     &FieldPlot<artpieces::Plot::Autumn>},
    {{"CropsRes4", kPlotWidth, kPlotHeight, Backdrop::Clear, "map: field in winter"},
     &FieldPlot<artpieces::Plot::Winter>},
};

// No plate is painted here, since EnvoyIcon brings its own round ground. At 32x32 it draws at
// scale 1.
template <artpieces::Envoy E> void EnvoyButton(QPainter& p, QSizeF s) {
    artpieces::EnvoyIcon(p, QRectF(QPointF(0, 0), s), E);
}

// Catalogue numbers run from 1. The piece draws 10 in its default branch, so an eleventh building
// would look like the castle until it gets a case.
template <int Building> void BuildingButton(QPainter& p, QSizeF s) {
    artpieces::BuildingButton(p, s, Building);
}

// Items run from 1 to 11: the first eight are drawn as weapon icons, the rest as armour.
template <int Item> void SmithItemButton(QPainter& p, QSizeF s) {
    artpieces::SmithItemButton(p, s, Item);
}

// BuildingButton takes 4 off each side for the plate's frame, which leaves 38 of these 46 for a
// drawing designed 48 wide.
constexpr int kBuildingWidth = 46;
// Less 3 above and below, 20 remain for a design height of 24. The two scales, about 0.79 and
// 0.83, differ slightly, so the drawings are stretched a little upwards.
constexpr int kBuildingHeight = 26;
// Less the frame of 2 on each side, the item is drawn in 22x22.
constexpr int kSmithItem = 26;

// The number is a template argument, not a parameter, because the address of
// BuildingButton<Building> must be known at compile time.
template <int Building> constexpr HostArtRow BuildingRow(std::string_view name, std::string_view usedBy) {
    return {{name, kBuildingWidth, kBuildingHeight, Backdrop::Clear, usedBy}, &BuildingButton<Building>};
}

// Works as BuildingRow does, with the square size of the blacksmith's items.
template <int Item> constexpr HostArtRow SmithItemRow(std::string_view name, std::string_view usedBy) {
    return {{name, kSmithItem, kSmithItem, Backdrop::Clear, usedBy}, &SmithItemButton<Item>};
}

// None of these names occurs in kRows, which is looked up with the same "host:" argument.
// UnitWithheld and SunkenPanel share one painter and differ in their natural size, so a change to
// SunkenPlace shows in both.
constexpr HostArtRow kDesignRows[] = {
    {{"AmbasadorBtn", 32, 32, Backdrop::Clear, "diplomacy: send an ambassador"},
     &EnvoyButton<artpieces::Envoy::Ambassador>},
    {{"EnvoyBtn", 32, 32, Backdrop::Clear, "diplomacy: send an envoy"},
     &EnvoyButton<artpieces::Envoy::Envoy>},
    {{"SpieBtn", 32, 32, Backdrop::Clear, "diplomacy: send a spy"}, &EnvoyButton<artpieces::Envoy::Spy>},
    {{"GiftBtn", 32, 32, Backdrop::Clear, "diplomacy: send a gift"}, &EnvoyButton<artpieces::Envoy::Gift>},
    // The save and load boxes share their rows: their decoration, the sprite in Picture1.
    {{"SaveLoadSprite", 64, 64, Backdrop::Clear, "save and load boxes: decoration"},
     &artpieces::ScrollAndQuill},
    // The building catalogue's two decorations.
    {{"BuildImage", 190, 271, Backdrop::Clear, "building catalogue: decoration"},
     &artpieces::KeepUnderConstruction},
    {{"BuildSprite", 28, 29, Backdrop::Clear, "building catalogue: decoration"}, &artpieces::LitCandle},
    // The building catalogue's buttons, in catalogue order: the background shows only their empty slots, so
    // that a button the stage withholds leaves nothing of itself.
    BuildingRow<1>("BuildingBlacksmith", "building catalogue: the blacksmith"),
    BuildingRow<2>("BuildingBarracks", "building catalogue: the barracks"),
    BuildingRow<3>("BuildingStables", "building catalogue: the stables"),
    BuildingRow<4>("BuildingMarket", "building catalogue: the market"),
    BuildingRow<5>("BuildingThieves", "building catalogue: the thieves' guild"),
    BuildingRow<6>("BuildingKeep", "building catalogue: the keep"),
    BuildingRow<7>("BuildingBailey", "building catalogue: the bailey"),
    BuildingRow<8>("BuildingFort", "building catalogue: the fort"),
    BuildingRow<9>("BuildingStronghold", "building catalogue: the stronghold"),
    BuildingRow<10>("BuildingCastle", "building catalogue: the castle"),
    // The blacksmith's item buttons, in item order, on empty slots as well.
    SmithItemRow<1>("ItemBow", "blacksmith: the bow"),
    SmithItemRow<2>("ItemClub", "blacksmith: the club"),
    SmithItemRow<3>("ItemSword", "blacksmith: the sword"),
    SmithItemRow<4>("ItemHalberd", "blacksmith: the halberd"),
    SmithItemRow<5>("ItemTwoHand", "blacksmith: the two-handed sword"),
    SmithItemRow<6>("ItemMace", "blacksmith: the mace"),
    SmithItemRow<7>("ItemPike", "blacksmith: the pike"),
    SmithItemRow<8>("ItemCross", "blacksmith: the cross"),
    SmithItemRow<9>("ItemChainMail", "blacksmith: the chain mail"),
    SmithItemRow<10>("ItemPlate", "blacksmith: the plate armour"),
    SmithItemRow<11>("ItemShield", "blacksmith: the shield"),
    // The battle results' strip over the unit counts, a unit over each.
    {{"ResultsUnits", 421, 80, Backdrop::Clear, "battle results: the units over their counts"},
     &artpieces::ResultsUnitStrip},
    // The recruiting panel's units are its picture's; one the stage does not offer is covered by this.
    {{"UnitWithheld", 47, 68, Backdrop::Clear, "recruiting: the place of a unit the stage does not offer"},
     &artpieces::SunkenPlace},
    // A picture box of a dialog's design that frames what it holds (a text, a row of buttons, the track
    // between a list's scroll buttons), at the box's size: a recess in the dialog's wood.
    {{"SunkenPanel", 28, 43, Backdrop::Clear, "dialogs: the panel of a picture box that holds controls"},
     &artpieces::SunkenPlace},
};

} // namespace

// The table is a static because the span only refers to the vector's elements; a local vector
// would leave the caller with a dangling span. It is filled on the first call and not changed
// afterwards.
std::span<const art::StoredPicture> DesignArtTable() {
    static const std::vector<art::StoredPicture> table = art::PicturesOf(kDesignRows);
    return table;
}

// The size is handed on as it comes. The header's default is Qt's invalid size, -1 by -1, which is
// distinct from any real control size.
QImage DesignArt(std::string_view name, QSize size) {
    return art::DrawnRow(kDesignRows, name, "host:", size);
}

// The panel is drawn for the size the box has at this moment, so the box needs its final size
// before the call. Drawing at that size, instead of stretching the 28x43 picture, keeps the
// recess's edges one pixel wide.
void ShowDesignPanel(PictureBox& box) {
    box.SetPicture(DesignArt("SunkenPanel", box.size()));
}

// Kept in a static for the same reason as the design table: the returned span borrows the vector's
// storage.
std::span<const art::StoredPicture> HostArtTable() {
    static const std::vector<art::StoredPicture> table = art::PicturesOf(kRows);
    return table;
}

// Passes no size, unlike DesignArt, so these pictures come only at the size in their row.
QImage HostArt(std::string_view name) {
    return art::DrawnRow(kRows, name, "host:");
}

} // namespace thornmere
