// Labels that show numbers hold the widest number their field can hold, drawn whole inside what the player
// sees of the label (the label clipped by its containers), at 96 pixels per inch (the forms scaled by 1.25)
// and at 120 (the design's size, the font in points drawn larger).

#include "MapRunFixture.h"

#include "PictureControls.h"
#include "VarnControls.h"
#include "battle/ResultsFrm.h"
#include "map/MapDialogsBattle.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStyle>

#include <cmath>
#include <string>
#include <vector>

namespace thornmere {
namespace {

using test::WhenShown;

struct NumberLabel {
    const char* label;
    const char* widest; // the widest caption the label's field gives
};

// How much of the caption the player would not see: pixels cut on the right or at the bottom (0: all seen),
// the text measured as a screen of `ppi` pixels per inch draws it.
double CutOff(const VarnLabel& label, const QString& caption, int ppi) {
    QImage screen(1, 1, QImage::Format_RGB32);
    const auto dotsPerMetre = static_cast<int>(std::lround(ppi / 0.0254));
    screen.setDotsPerMeterX(dotsPerMetre);
    screen.setDotsPerMeterY(dotsPerMetre);
    const QFontMetricsF metrics(label.font(), &screen);
    const QSizeF text(metrics.horizontalAdvance(caption), metrics.height());
    const QRect contents = label.contentsRect();
    QRectF drawn = QStyle::alignedRect(label.layoutDirection(), label.alignment(), text.toSize(), contents);
    drawn.setSize(text);
    // What of the label shows: its rectangle clipped by every container up to the window.
    QRectF seen = label.rect();
    const QWidget* widget = &label;
    while (!widget->isWindow()) {
        seen.translate(widget->pos());
        drawn.translate(widget->pos());
        widget = widget->parentWidget();
        seen &= QRectF(widget->rect());
    }
    return std::max(
        {0.0, drawn.right() - seen.right(), drawn.bottom() - seen.bottom(), seen.left() - drawn.left()});
}

// Every label of the table, with its widest caption, in the window; the cut ones named with their sizes.
std::vector<std::string> CutLabels(QWidget& window, std::span<const NumberLabel> labels, int ppi) {
    std::vector<std::string> cut;
    for (const NumberLabel& row : labels) {
        auto* label = window.findChild<VarnLabel*>(row.label);
        if (label == nullptr) {
            cut.push_back(std::string(row.label) + " missing");
            continue;
        }
        const double off = CutOff(*label, QString::fromUtf8(row.widest), ppi);
        if (off > 0)
            cut.push_back(std::string(row.label) + " \"" + row.widest + "\" by " + std::to_string(off) +
                          " in " + std::to_string(label->width()) + "x" + std::to_string(label->height()));
    }
    return cut;
}

constexpr NumberLabel kDiplomacy[] = {
    {"VARN_Label6", "4700"}, {"GoldLbl", "5000"}, {"TradeLbl", "100 %"}, {"TradeLbl2", "100 %"}};
constexpr NumberLabel kBlacksmith[] = {
    {"BowLbl", "32767"},       {"ClubLbl", "32767"},      {"SwordLbl", "32767"},    {"HelebardLbl", "32767"},
    {"TwoHandLbl", "32767"},   {"MaceLbl", "32767"},      {"PikeLbl", "32767"},     {"CrossLbl", "32767"},
    {"ChainMailLbl", "32767"}, {"PlateLbl", "32767"},     {"ShieldLbl", "32767"},   {"WoodCostLbl", "32767"},
    {"OreCostLbl", "32767"},   {"WoodLbl", "2147483647"}, {"OreLbl", "2147483647"}, {"Label6", "32767"}};
constexpr NumberLabel kRealm[] = {{"PlainFieldLbl", "10"}, {"CattleFieldLbl", "10"}, {"CropsFieldLbl", "10"},
                                  {"AssassinLbl", "255"},  {"GuardLbl", "255"},      {"WoodCutterLbl", "1"},
                                  {"StoneCutterLbl", "1"}, {"OreCutterLbl", "1"},    {"ScoutLbl", "1"}};
constexpr NumberLabel kResults[] = {
    {"RegrutedLbl", "4000"}, {"MoralLbl", "100"},    {"EnginerLbl", "4000"},   {"MonkLbl", "4000"},
    {"ArcherLbl", "4000"},   {"ClubManLbl", "4000"}, {"SwordManLbl", "4000"},  {"HelebarderLbl", "4000"},
    {"TwoHandLbl", "4000"},  {"CavalryLbl", "4000"}, {"HCavalryLbl", "4000"},  {"ChampionLbl", "4000"},
    {"TemplarLbl", "4000"},  {"PaladinLbl", "4000"}, {"LongBowLbl", "4000"},   {"WarlordLbl", "4000"},
    {"PlunderLbl1", "399"},  {"PlunderLbl2", "399"}, {"PlunderLbl3", "399"},   {"PlunderLbl4", "799"},
    {"PlunderLbl5", "39"},   {"WeDeathLbl", "4000"}, {"EnemyDeathLbl", "4000"}};

constexpr NumberLabel kArmyOverview[] = {
    {"RegrutedLbl", "4000"}, {"MoralLbl", "100"},     {"MonkLbl", "4000"},       {"ArcherLbl", "4000"},
    {"ClubManLbl", "4000"},  {"SwordManLbl", "4000"}, {"HelebarderLbl", "4000"}, {"TwoHandLbl", "4000"},
    {"CavalryLbl", "4000"},  {"HCavalryLbl", "4000"}, {"ChampionLbl", "4000"},   {"TemplarLbl", "4000"},
    {"PaladinLbl", "4000"},  {"LongBowLbl", "4000"},  {"WarlordLbl", "4000"},    {"EnginerLbl", "4000"},
    {"WeaponLbl", "4000"},   {"ShieldLbl", "4000"},   {"ChainMailLbl", "4000"},  {"PlateLbl", "4000"},
    {"HorseLbl", "4000"}};

class NumberLabels : public test::MapRun, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        MapRun::SetUp();
        state.ScaleForms = Bool16::From(GetParam() == 96);
    }
    void ExpectWhole(DialogType dialog, std::span<const NumberLabel> labels) {
        const std::string window(DialogName(dialog));
        bool shown = false;
        WhenShown(window.c_str(), [&](QWidget& frm) {
            shown = true;
            EXPECT_EQ(CutLabels(frm, labels, GetParam()), std::vector<std::string>{}) << window;
            static_cast<QDialog&>(frm).done(0);
        });
        dialogs.ShowDialog(dialog);
        EXPECT_TRUE(shown) << window;
    }
};

TEST_P(NumberLabels, DiplomacyBlacksmithAndRealmOverview) {
    ExpectWhole(DialogType::DiploFrm, kDiplomacy);
    ExpectWhole(DialogType::BlacksmithFrm, kBlacksmith);
    ExpectWhole(DialogType::RealmFrm, kRealm);
}

TEST_P(NumberLabels, ArmyOverview) {
    state.SelectedArmy = 1;
    ExpectWhole(DialogType::ArmyCampFrm, kArmyOverview);
}

TEST_P(NumberLabels, BattleResults) {
    MapBattleHost battles(state, dialogs, *map, *timers, scenario, tutorial, Stage13Data().Map);
    state.SelectedArmy = 1;
    state.ArmyExists1 = Bool16::True();
    ResultsFrm results(state, dialogs, battles, HandedBattle{}, BattleResultFile{});
    EXPECT_EQ(CutLabels(results, kResults, GetParam()), std::vector<std::string>{});
}

// Over each of the fourteen unit counts the dialog's strip shows a unit, each another: the column of the
// strip above a count is drawn (not left clear) and differs from every other count's column.
TEST_P(NumberLabels, BattleResultsShowTheUnitOverEachCount) {
    MapBattleHost battles(state, dialogs, *map, *timers, scenario, tutorial, Stage13Data().Map);
    state.SelectedArmy = 1;
    state.ArmyExists1 = Bool16::True();
    ResultsFrm results(state, dialogs, battles, HandedBattle{}, BattleResultFile{});
    auto* strip = results.findChild<ImageControl*>("Image1");
    ASSERT_NE(strip, nullptr);
    const QImage picture = strip->Picture().convertToFormat(QImage::Format_ARGB32);
    std::vector<QImage> columns;
    for (const char* count : {"EnginerLbl", "MonkLbl", "ArcherLbl", "ClubManLbl", "SwordManLbl",
                              "HelebarderLbl", "TwoHandLbl", "CavalryLbl", "HCavalryLbl", "ChampionLbl",
                              "TemplarLbl", "PaladinLbl", "LongBowLbl", "WarlordLbl"}) {
        SCOPED_TRACE(count);
        auto* label = results.findChild<QWidget*>(count);
        ASSERT_NE(label, nullptr);
        // The label's width, up the strip from just above the label.
        const QPoint at = label->mapTo(&results, QPoint(0, 0)) - strip->mapTo(&results, QPoint(0, 0));
        const QRect column =
            QRect(at.x(), 0, label->width(), std::min(at.y(), picture.height())) & picture.rect();
        ASSERT_FALSE(column.isEmpty());
        int drawn = 0;
        for (int y = column.top(); y <= column.bottom(); ++y)
            for (int x = column.left(); x <= column.right(); ++x)
                drawn += qAlpha(picture.pixel(x, y)) > 128 ? 1 : 0;
        EXPECT_GT(drawn * 10, column.width() * column.height()) << "nothing drawn over the count";
        const QImage image = picture.copy(column);
        for (const QImage& other : columns) EXPECT_NE(image, other) << "the same picture as another count's";
        columns.push_back(image);
    }
}

INSTANTIATE_TEST_SUITE_P(AtBothDensities, NumberLabels, ::testing::Values(96, 120));

} // namespace
} // namespace thornmere
