/*
 * Shows a map's figures beside a column of names, on the same painted box as AboutFrm. The
 * constructor runs Form_Load, which builds the controls, paints the background and fills in the
 * values; only then can the OK button be looked up and connected. Form_Activate later writes the
 * table texts, and leaves the values as Form_Load set them.
 */
#include "dialogs/AboutMapFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "VarnControls.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "dialogs/AboutFrm.h"
#include "dialogs/DialogHost.h"

#include <array>

namespace thornmere {

namespace {

// The value rows differ only in name and top, in twips. Their tops step by 330 from 1860 to 3180,
// so the last ends at 3480, just where the names label does (1860 + 1620).
constexpr ControlRow Value(std::string_view name, double top) {
    return ControlRow{
        .name = name, .kind = ControlKind::VarnLabel, .left = 2520, .top = top, .width = 1260, .height = 300};
}

// The map name line stands in the text-box frame the box copies under it; the names and values below the
// frame, a row a value, each name level with its value.
constexpr ControlRow Rows[] = {
    {.name = "FrmTitleLbl",
     .kind = ControlKind::VarnLabel,
     .left = 1020,
     .top = 600,
     .width = 2700,
     .height = 360},
    {.name = "Label4",
     .kind = ControlKind::VarnLabel,
     .left = 1140,
     .top = 1344,
     .width = 2520,
     .height = 300},
    {.name = "VARN_Label1",
     .kind = ControlKind::VarnLabel,
     .left = 1020,
     .top = 1860,
     .width = 1440,
     .height = 1620},
    Value("MapSizeLbl", 1860),
    Value("ScrollSpeedLbl", 2190),
    Value("ResolutionLbl", 2520),
    Value("ColorLbl", 2850),
    Value("Label2", 3180),
    {.name = "Label1",
     .kind = ControlKind::VarnLabel,
     .left = 1020,
     .top = 3600,
     .width = 1440,
     .height = 300,
     .visible = false},
    {.name = "OkAniBtn",
     .kind = ControlKind::AniPushButton,
     .left = 5400,
     .top = 4260,
     .width = 276,
     .height = 276},
};

constexpr QSizeF kDesign{6612, 5136};
constexpr int kMapSizeUnit = 50; // map pixels to one unit of the shown size

} // namespace

// The stored number is an index into the table. One past its end gives an empty string instead of
// reading beyond it, and Form_Load takes that as a sign to leave the label alone.
QString AboutMapFrm::ResolutionText(uint8_t resolution) {
    static const std::array<const char*, 4> kSizes{"800 x 600", "1024 x 768", "1280 x 960", "1280 x 1024"};
    return resolution < kSizes.size() ? QString::fromLatin1(kSizes[resolution]) : QString();
}

AboutMapFrm::AboutMapFrm(const GameState& state, DialogHost& host, QSize mapSurface, int16_t countyName,
                         QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), countyName_(countyName) {
    setObjectName("AboutMapFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetPlacement(WindowPlacement::CentredOnGameScreen);
    Form_Load(mapSurface);
    connect(this, &GameWindow::Activated, this, &AboutMapFrm::Form_Activate);
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, [this] { accept(); });
}

// The order matters: the controls and window size come first, then the background, then the
// text-box frame on top of it, and the mask last.
void AboutMapFrm::Form_Load(QSize mapSurface) {
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    // This piece starts at x 153, where the 153 pixels used by AboutFrm end.
    PaintInfoBox(*this, host_, QRect(153, 0, 171, 268));
    const QImage scrolls = HostPictureOr(host_, "Picture3", QSize(228, 125));
    // Copies the strip's bottom 48 rows (77 to 124). The frame lands at 85, 100; Label4, at 12
    // twips to the pixel, starts at 95, 112 and so sits inside it.
    TransparentCopy(Surface().Image(), QRect(85, 100, 228, 48), scrolls, QRect(0, 77, 228, 48));
    // PaintInfoBox has already masked the window, but before the frame was drawn. Without a second
    // pass, frame pixels lying on magenta would stay cut off.
    const QRegion shape = MakeWindowRegion(Surface().Image());
    if (!shape.isEmpty()) setMask(shape);
    controls_.Get<VarnLabel>("VARN_Label1")
        ->SetLinesBeside({controls_.Get<VarnLabel>("MapSizeLbl"), controls_.Get<VarnLabel>("ScrollSpeedLbl"),
                          controls_.Get<VarnLabel>("ResolutionLbl"), controls_.Get<VarnLabel>("ColorLbl"),
                          controls_.Get<VarnLabel>("Label2")});

    const auto label = [this](const char* name) { return controls_.Get<VarnLabel>(name); };
    // Integer division drops a part unit: a surface of 5040 x 4000 pixels shows "100 x 80".
    label("MapSizeLbl")
        ->SetCaption(QStringLiteral("%1 x %2")
                         .arg(mapSurface.width() / kMapSizeUnit)
                         .arg(mapSurface.height() / kMapSizeUnit));
    // As a double with the default format, a whole speed shows no decimals: 4.0 gives "4".
    label("ScrollSpeedLbl")->SetCaption(QString::number(static_cast<double>(state_.ScrollSpeed)));
    const QString resolution = ResolutionText(state_.DisplaySettings.Resolution);
    if (!resolution.isEmpty()) label("ResolutionLbl")->SetCaption(resolution);
    // The stored value is 8 below the number shown, so 8 shows as 16.
    label("ColorLbl")->SetCaption(QString::number(state_.DisplaySettings.ColorBits + 8));
    // Difficulties 1 to 3 pick entries 43 to 45 of table 4; another value leaves the label as
    // built.
    if (state_.Difficulty >= 1 && state_.Difficulty <= 3)
        ShowText(state_, *label("Label2"), 4, static_cast<int16_t>(42 + state_.Difficulty));
}

void AboutMapFrm::Form_Activate() {
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, 2);
    ShowEntry(state_, controls_, "VARN_Label1", 3, 3);
    // The tutorial's box has no map name line.
    if (countyName_ != 0) ShowEntry(state_, controls_, "Label4", 5, countyName_);
    update();
}

} // namespace thornmere
