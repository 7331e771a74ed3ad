// The leader profile offscreen: the player's values and status, a rival's "?" without a spy, the names by
// stage, and the portrait drawn for every leader.

#include "rivals/LeaderFrm.h"

#include "CovertDialogsFixture.h"
#include "Level_13/Stage13Data.h"
#include "support/RecordingRealmHost.h"

#include <QPainter>

namespace thornmere::test {
namespace {

using LeaderFrmTest = CovertDialogsTest;

// The leaders' portrait strip, each leader's row in its own colour.
QImage PortraitStrip(std::string_view name) {
    // Other picture names get an empty image, so the colour tested below can come from this strip
    // alone.
    if (name != "Picture5") return {};
    QImage strip(100, 700, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    // Each band is 85 high and starts where the last one ends: 405, 490, 575 for selectors 1, 2
    // and 3. The white around them shows up a wrong cut.
    painter.fillRect(0, 405, 85, 85, Qt::blue);
    painter.fillRect(0, 490, 85, 85, Qt::green);
    painter.fillRect(0, 575, 85, 85, Qt::yellow);
    return strip;
}

TEST_F(LeaderFrmTest, ProfilesOfThePlayerAndTheRivals) {
    // Morale is cut, not rounded: 47.9 reads "47". The status is the mean of the next four values,
    // (50 + 60 + 70 + 80) / 4 = 65; the rival, with a leadership of 40 alone, gets 40 / 4 = 10.
    state_.Morale = 47.9F;
    state_.Leadership = 50;
    state_.Nobility = 60;
    state_.Diplomacy = 70;
    state_.Religion = 80;
    state_.Rival1.RivalLeadership = 40;
    state_.Rival1.RivalMorale = 12.5F;
    struct Row {
        uint8_t selector, relation;
        const char *moral, *leadership, *status, *name, *description;
        QRgb portrait;
    };
    RecordingRealmHost host;
    host.HostPictures = PortraitStrip;
    for (const Row& row : {Row{1, 0, "47", "50", "65%", "5/9", "1/56", qRgb(0, 0, 255)},
                           Row{2, 99, "?", "?", "?", "5/23", "", qRgb(0, 255, 0)},
                           Row{2, 100, "12", "40", "10%", "5/23", "", qRgb(0, 255, 0)},
                           Row{3, 100, "?", "?", "?", "", "", qRgb(255, 255, 0)}}) {
        state_.LeaderSelector = row.selector;
        // At 99 the first rival's values stay "?", at 100 they show. The last row has 100 too, but
        // this relation is not that leader's, so its values stay hidden.
        state_.Rival1Relation = row.relation;
        LeaderFrm dialog(state_, host, Stage13Data().Overview);
        // The steps are handed over before ShowModal, which returns once the click on OK has
        // closed the dialog.
        InModal([&] {
            EXPECT_EQ(Caption(dialog, "FrmTitleLbl"), "3/39");
            EXPECT_EQ(Caption(dialog, "VARN_Label1"), "3/40");
            EXPECT_EQ(Caption(dialog, "MoralLbl"), row.moral) << int{row.selector};
            EXPECT_EQ(Caption(dialog, "LeadershipLbl"), row.leadership) << int{row.selector};
            EXPECT_EQ(Caption(dialog, "StatusLbl"), row.status) << int{row.selector};
            EXPECT_EQ(Caption(dialog, "NameLbl"), row.name) << int{row.selector};
            EXPECT_EQ(Caption(dialog, "Label3"), row.description) << int{row.selector};
            EXPECT_EQ(dialog.Surface().Image().pixel(97, 107), row.portrait) << int{row.selector};
            Click(dialog, "Okanibtn");
        });
        dialog.ShowModal();
    }
}

} // namespace
} // namespace thornmere::test
