#include "economy/WeatherFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "FormScaling.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "core/ClipView.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/RealmDialogHost.h"
#include "economy/SeasonReport.h"

namespace thornmere {

namespace {

using K = ControlKind;

// The 6000 x 6000 twips dialog as designed.
constexpr ControlRow Rows[] = {
    {.name = "OkAniBtn", .kind = K::AniPushButton, .left = 5100, .top = 5340, .width = 276, .height = 276},
    {.name = "FrmTitleLbl",
     .kind = K::VarnLabel,
     .left = 960,
     .top = 180,
     .width = 3480,
     .height = 360,
     .text = {3, 92}},
    {.name = "VARN_Label1",
     .kind = K::VarnLabel,
     .left = 1248,
     .top = 3540,
     .width = 1956,
     .height = 360,
     .text = {3, 93}},
    {.name = "VARN_Label2",
     .kind = K::VarnLabel,
     .left = 3360,
     .top = 3540,
     .width = 1956,
     .height = 360,
     .text = {3, 94}},
    {.name = "WeatherLbl2", .kind = K::VarnLabel, .left = 1440, .top = 3924, .width = 2100, .height = 420},
    {.name = "WeatherLbl", .kind = K::VarnLabel, .left = 3540, .top = 3924, .width = 2100, .height = 360},
    {.name = "HappinessLbl", .kind = K::VarnLabel, .left = 1500, .top = 4332, .width = 960, .height = 240},
    {.name = "Helper",
     .kind = K::VarnLabel,
     .left = 780,
     .top = 4740,
     .width = 3672,
     .height = 960,
     .text = {1, 125}},
};

constexpr QSizeF kDesign{6000, 6000};
// `WeatherAnim`, the clip's place, in twips.
constexpr QRectF kWeatherAnimTwips(924, 744, 684, 948);

// Two pieces of the icon strip.
constexpr DrawnPiece kPieces[] = {
    {"Picture4", 0, 360, 115, 30, 70, 352},
    {"Picture4", 0, 420, 40, 30, 70, 320},
};

// The season's picture: from `Picture5`, onto one pixel more height than it has.
constexpr QRect kSeasonPicturePlace(75, 60, 344, 228);

} // namespace

WeatherFrm::WeatherFrm(GameState& state, RealmDialogHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("WeatherFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Form_Load();
    connect(this, &GameWindow::Activated, this, &WeatherFrm::Form_Activate);

    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, &WeatherFrm::OkAniBtn_Click);
}

void WeatherFrm::Form_Load() {
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    Surface().SetBackColor(Qt::black);
    SetDialogBackground(*this, host_, "BoxLargeRes");
    DrawPieces(*this, host_, kPieces);

    auto* anim = new ClipView(this);
    anim->setObjectName("WeatherAnim");
    SetControlKind(*anim, ControlKind::MediaPlayer);
    // The dialog's pixels are the design's at either density once the dialog has been scaled.
    PlaceControl(*anim,
                 QRectF(TwipsToPixels(kWeatherAnimTwips.left()), TwipsToPixels(kWeatherAnimTwips.top()),
                        TwipsToPixels(kWeatherAnimTwips.width()), TwipsToPixels(kWeatherAnimTwips.height())));
    anim->hide();
    clip_.SetVideoOutput(anim->Sink());
    weatherAnim_ = anim;
}

void WeatherFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();

    const SeasonReportRow* season = SeasonReportFor(state_.Season);
    if (season == nullptr) return;
    if (state_.GameOptions.AnimatedClips.isTrue()) {
        const QString file = QString::fromStdString(state_.AppPath.Path(season->Clip).string());
        weatherAnim_->setProperty("FileName", file);
        clip_.Play(file);
        weatherAnim_->show();
    }
    QImage& image = Surface().Image();
    const QImage pictures = [&] {
        QImage strip = host_.HostPicture("Picture5");
        if (!strip.isNull()) return strip;
        return PlaceholderPicture("Picture5", QSize(kSeasonPictureX + kSeasonPictureWidth,
                                                    season->PictureRow + kSeasonPictureHeight));
    }();
    TransparentCopy(image, kSeasonPicturePlace, pictures,
                    QRect(kSeasonPictureX, season->PictureRow, kSeasonPictureWidth, kSeasonPictureHeight));
    update();
    SetCaption(controls_, "HappinessLbl", season->HappinessLbl);
    if (auto* right = controls_.Get<VarnLabel>("WeatherLbl")) ShowText(state_, *right, 4, season->WeatherLbl);
    if (auto* left = controls_.Get<VarnLabel>("WeatherLbl2")) ShowText(state_, *left, 4, season->WeatherLbl2);
    for (const SeasonSound& sound : season->Sounds) host_.PlayChannelSound(sound.Channel, sound.File);
}

void WeatherFrm::OkAniBtn_Click() {
    // The rain loops on channel 3; the sound on channel 2 plays out.
    host_.StopChannelSound(3);
    clip_.Stop();
    weatherAnim_->hide();
    done(0);
}

} // namespace thornmere
