/*
 * Shows the season report: a picture, the coming change of happiness, two texts, ambient sounds
 * and, if the option is on, an animated clip. Form_Load builds the fixed parts once; each
 * activation looks up the row for the current season and fills in the rest from it. clip_ does the
 * playing and weatherAnim_ is the view that shows it, so the two are started and stopped together.
 */
#include "economy/WeatherFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "FormScaling.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "core/ClipView.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/RealmDialogHost.h"
#include "economy/SeasonReport.h"

namespace thornmere {

namespace {

// The 6000 x 6000 twips dialog as designed; positions in design pixels.
constexpr ControlRow Rows[] = {
    frame::OkRow(425, 445),
    frame::Label("FrmTitleLbl", 80, 15, 290, 30, {3, 92}),
    frame::Label("VARN_Label1", 104, 295, 163, 30, {3, 93}),
    frame::Label("VARN_Label2", 280, 295, 163, 30, {3, 94}),
    frame::Label("WeatherLbl2", 120, 327, 175, 35),
    frame::Label("WeatherLbl", 295, 327, 175, 30),
    frame::Label("HappinessLbl", 125, 361, 80, 20),
    frame::Label("Helper", 65, 395, 306, 80, {1, 125}),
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
    // Each Activated signal runs the whole of Form_Activate again, including the start of the clip
    // and the sounds.
    connect(this, &GameWindow::Activated, this, &WeatherFrm::Form_Activate);

    // The click sounds as the button goes down, while the dialog closes on the Click signal.
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, &WeatherFrm::OkAniBtn_Click);
}

void WeatherFrm::Form_Load() {
    // The order matters: the controls must exist before they are used, and the background must be
    // in place before the pieces are copied onto it.
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    Surface().SetBackColor(Qt::black);
    SetDialogBackground(*this, host_, "BoxLargeRes");
    DrawPieces(*this, host_, kPieces);

    // The dialog is the view's parent and deletes it, so weatherAnim_ is only a pointer for later
    // use.
    auto* anim = new ClipView(this);
    anim->setObjectName("WeatherAnim");
    SetControlKind(*anim, ControlKind::MediaPlayer);
    // The dialog's pixels are the design's at either density once the dialog has been scaled.
    PlaceControl(*anim,
                 QRectF(TwipsToPixels(kWeatherAnimTwips.left()), TwipsToPixels(kWeatherAnimTwips.top()),
                        TwipsToPixels(kWeatherAnimTwips.width()), TwipsToPixels(kWeatherAnimTwips.height())));
    anim->hide();
    anim->ShowClipsOf(clip_);
    weatherAnim_ = anim;
}

void WeatherFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();

    const SeasonReportRow* season = SeasonReportFor(state_.Season);
    // With a season outside 1..4 the row texts are refreshed, but no clip, picture, season text or
    // sound follows.
    if (season == nullptr) return;
    if (state_.GameOptions.AnimatedClips.isTrue()) {
        const QString file = QString::fromStdString(state_.AppPath.Path(season->Clip).string());
        weatherAnim_->setProperty("FileName", file);
        clip_.Play(file);
        weatherAnim_->show();
    }
    QImage& image = Surface().Image();
    // The size passed reaches just to the far corner of the source rectangle: 85 + 344 = 429 wide
    // and, for winter's row at 227, 227 + 227 = 454 high.
    const QImage pictures = HostPictureOr(
        host_, "Picture5",
        QSize(kSeasonPictureX + kSeasonPictureWidth, season->PictureRow + kSeasonPictureHeight));
    TransparentCopy(image, kSeasonPicturePlace, pictures,
                    QRect(kSeasonPictureX, season->PictureRow, kSeasonPictureWidth, kSeasonPictureHeight));
    update();
    SetCaption(controls_, "HappinessLbl", season->HappinessLbl);
    ShowEntry(state_, controls_, "WeatherLbl", 4, season->WeatherLbl);
    ShowEntry(state_, controls_, "WeatherLbl2", 4, season->WeatherLbl2);
    // Autumn, for instance, starts the rain on channel 3 and then the thunder on channel 2.
    for (const SeasonSound& sound : season->Sounds) host_.PlayChannelSound(sound.Channel, sound.File);
}

void WeatherFrm::OkAniBtn_Click() {
    // The rain loops on channel 3; the sound on channel 2 plays out.
    host_.StopChannelSound(3);
    // This runs even when no clip was started; hiding the view leaves it as Form_Load did, so a
    // later showing with clips turned off does not display it.
    clip_.Stop();
    weatherAnim_->hide();
    done(0);
}

} // namespace thornmere
