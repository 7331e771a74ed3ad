#include "dialogs/TipsFrm.h"

#include "ControlEvents.h"
#include "GameFonts.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "WindowPlacement.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "dialogs/DialogHost.h"
#include "dialogs/Objectives.h"
#include "dialogs/StageEnd.h"

#include <array>
#include <memory>

namespace thornmere {

namespace {

constexpr double kLineLeft = 1632;
constexpr double kLineWidth = 5916;
constexpr double kLineHeight = 516;

// Twips; the window itself fills the screen. Hot areas lie over the captions they stand for.
constexpr ControlRow Rows[] = {
    {.name = "Image2", .kind = ControlKind::Image, .width = 516, .height = 432},
    {.name = "Image5",
     .kind = ControlKind::Image,
     .left = 144,
     .top = 1032,
     .width = 504,
     .height = 636,
     .visible = false},
    {.name = "TitleLbl",
     .kind = ControlKind::VarnLabel,
     .left = 1248,
     .top = 684,
     .width = 3732,
     .height = 504,
     .text = {3, 84},
     .fontSize = 16},
    {.name = "TipLbl1",
     .kind = ControlKind::VarnLabel,
     .left = kLineLeft,
     .top = 1236,
     .width = kLineWidth,
     .height = kLineHeight,
     .caption = "Objective (1)",
     .fontSize = 12},
    {.name = "TipLbl2",
     .kind = ControlKind::VarnLabel,
     .left = kLineLeft,
     .top = 1956,
     .width = kLineWidth,
     .height = kLineHeight,
     .caption = "Objective (2)",
     .fontSize = 12},
    {.name = "TipLbl3",
     .kind = ControlKind::VarnLabel,
     .left = kLineLeft,
     .top = 2676,
     .width = kLineWidth,
     .height = kLineHeight,
     .caption = "Objective (3)",
     .fontSize = 12},
    {.name = "TipLbl4",
     .kind = ControlKind::VarnLabel,
     .left = kLineLeft,
     .top = 3396,
     .width = kLineWidth,
     .height = kLineHeight,
     .caption = "Objective (4)",
     .fontSize = 12},
    {.name = "TipLbl5",
     .kind = ControlKind::VarnLabel,
     .left = kLineLeft,
     .top = 4116,
     .width = kLineWidth,
     .height = kLineHeight,
     .caption = "Objective (5)",
     .fontSize = 12},
    {.name = "TipLbl6",
     .kind = ControlKind::VarnLabel,
     .left = kLineLeft,
     .top = 4836,
     .width = kLineWidth,
     .height = kLineHeight,
     .caption = "Objective (6)",
     .fontSize = 12},
    {.name = "ReplayLbl",
     .kind = ControlKind::VarnLabel,
     .left = 1644,
     .top = 4644,
     .width = 2412,
     .height = 360,
     .text = {3, 87},
     .visible = false,
     .fontSize = 12},
    {.name = "Image3",
     .kind = ControlKind::Image,
     .left = 1512,
     .top = 4656,
     .width = 1932,
     .height = 360,
     .visible = false},
    {.name = "MenuLbl",
     .kind = ControlKind::VarnLabel,
     .left = 1656,
     .top = 5064,
     .width = 2412,
     .height = 360,
     .text = {3, 88},
     .visible = false,
     .fontSize = 12},
    {.name = "Image4",
     .kind = ControlKind::Image,
     .left = 1500,
     .top = 5004,
     .width = 1956,
     .height = 360,
     .visible = false},
    {.name = "CloseLbl",
     .kind = ControlKind::VarnLabel,
     .left = 1632,
     .top = 5640,
     .width = 1404,
     .height = 360,
     .text = {3, 86},
     .fontSize = 12},
    {.name = "Image1", .kind = ControlKind::Image, .left = 1512, .top = 5640, .width = 1356, .height = 360},
    {.name = "ContinueLbl",
     .kind = ControlKind::VarnLabel,
     .left = 1620,
     .top = 5976,
     .width = 1788,
     .height = 360,
     .text = {3, 85},
     .visible = false,
     .fontSize = 12},
    {.name = "NextLbl",
     .kind = ControlKind::Image,
     .left = 1548,
     .top = 5976,
     .width = 1356,
     .height = 360,
     .visible = false},
    {.name = "Label1",
     .kind = ControlKind::VarnLabel,
     .left = 1632,
     .top = 6636,
     .width = 2412,
     .height = 360,
     .text = {3, 89},
     .fontSize = 12},
    {.name = "ChapterLbl",
     .kind = ControlKind::VarnLabel,
     .left = 8844,
     .top = 456,
     .width = 7080,
     .height = 720,
     .visible = false,
     .caption = "Chapter title",
     .fontSize = 16},
    {.name = "IntroTextLbl",
     .kind = ControlKind::VarnLabel,
     .left = 9084,
     .top = 996,
     .width = 7080,
     .height = 4800,
     .visible = false,
     .caption = "Chapter intro text goes here",
     .fontSize = 12},
};

// Colours as the game keeps them, red in the low byte.
constexpr uint32_t kGold = 0x6FB7CF; // RGB(207, 183, 111)
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGreen = 0x329600; // RGB(0, 150, 50): a line met
constexpr uint32_t kRed = 0x0000FF;

constexpr std::array<const char*, kObjectiveLineCount> kLines = {"TipLbl1", "TipLbl2", "TipLbl3",
                                                                 "TipLbl4", "TipLbl5", "TipLbl6"};

// The focus order, in which the intro label's turn comes after the captions of the defeat view.
constexpr std::array<const char*, 14> kFocusOrder = {
    "TitleLbl",  "TipLbl1", "TipLbl2", "TipLbl3",  "TipLbl4",     "TipLbl5",      "TipLbl6",
    "ReplayLbl", "MenuLbl", "Label1",  "CloseLbl", "ContinueLbl", "IntroTextLbl", "ChapterLbl"};

constexpr std::string_view kBackgroundPicture = "graphic_objectives.vx";

QString GraphicsFile(const GameState& state, std::string_view name) {
    return QString::fromStdString(state.AppPath.Path(state.GraphicsFolder + std::string(name)).string());
}

// The part of a picture as large as the screen that a window of the given size shows of it where it stands.
QRect ShownPart(QPoint place, QSize window) {
    return {-place, window};
}

// Where the background and the frame stand: the smallest screens show the middle of the picture.
QPoint PicturePlace(uint8_t resolution) {
    return resolution <= 1 ? QPoint(-50, -100) : QPoint(0, 0);
}

// The background is drawn for the three smaller screens; the largest shows the screen without it.
bool ShowsBackground(const GameState& state) {
    return state.DisplaySettings.Resolution <= 3;
}

} // namespace

void TipsFrm::ShowObjectives(GameState& state, DialogHost& host, Opening opening) {
    const auto screen = std::make_unique<TipsFrm>(state, host, opening);
    screen->ShowModal();
}

void TipsFrm::NextLbl_Click(GameState& state, DialogHost& host) {
    ContinueStage(state, host);
}

TipsFrm::TipsFrm(GameState& state, DialogHost& host, Opening opening, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("TipsFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Surface().SetBackColor(Qt::black);
    Form_Load(opening);

    connect(this, &GameWindow::Activated, this, &TipsFrm::Form_Activate);
    const auto onClick = [this](const char* name, auto action) {
        connect(ControlEvents::Of(controls_.Find(name)), &ControlEvents::Click, this, action);
    };
    onClick("Image1", [this] { done(0); });
    onClick("NextLbl", [this] { NextLbl_Click(state_, host_); });
    onClick("Image3", [this] { Image3_Click(); });
    onClick("Image4", [this] { Image4_Click(); });
    for (const auto& [area, caption] :
         {std::pair{"Image1", "CloseLbl"}, std::pair{"NextLbl", "ContinueLbl"}}) {
        ControlEvents* events = ControlEvents::Of(controls_.Find(area));
        connect(events, &ControlEvents::MouseDown, this,
                [this, caption = caption] { PressCaption(caption, true); });
        connect(events, &ControlEvents::MouseUp, this,
                [this, caption = caption] { PressCaption(caption, false); });
    }
    connect(ControlEvents::Of(controls_.Find("Label1")), &ControlEvents::GotFocus, this,
            &TipsFrm::Label1_GotFocus);
}

void TipsFrm::Form_Load(Opening opening) {
    controls_ = BuildDialog(*this, Rows, state_, QSizeF());
    // The screen covers the game's screen, which a real display switches to the game's mode: on a larger
    // display left in its own mode it covers the map in the middle, not the whole display, so that its
    // picture meets the window's edges. Its controls keep their design places.
    SetPlacement(WindowPlacement::CoverGameScreen);
    resize(GameScreenArea().size());

    const QFont font = Face();
    for (const ControlRow& row : Rows) {
        auto* label = controls_.Get<VarnLabel>(row.name);
        if (label == nullptr) continue;
        // The size the window designed for the label (scaled with the window), not the one an earlier fit in
        // the design face left it at: the caption is fitted again in this face.
        QFont own = font;
        own.setPointSizeF(label->OwnPointSize());
        label->setFont(own);
        label->SetForeColor(kWhite);
        label->setFocusPolicy(Qt::StrongFocus);
    }
    for (const char* name : {"TitleLbl", "CloseLbl", "ContinueLbl"})
        controls_.Get<VarnLabel>(name)->SetForeColor(kGold);
    for (std::size_t i = 1; i < kFocusOrder.size(); ++i)
        setTabOrder(controls_.Find(kFocusOrder[i - 1]), controls_.Find(kFocusOrder[i]));

    auto* background = controls_.Get<ImageControl>("Image2");
    auto* frame = controls_.Get<ImageControl>("Image5");
    background->setEnabled(false);
    // The frame shows only with the intro: its picture, as large as the screen's, is read when it shows.
    const uint8_t resolution = state_.DisplaySettings.Resolution;
    if (ShowsBackground(state_)) {
        const QPoint place = PicturePlace(resolution);
        background->move(place);
        frame->move(place);
        ShowPicturePart("Image2", kBackgroundPicture);
    }
    // A stage without an intro text (the tutorial) offers none to replay as the screen opens.
    if (const ObjectiveRules* objectives = host_.Objectives(); objectives != nullptr && !objectives->Intro)
        controls_.Find("Label1")->hide();

    MarkObjectives(host_.Objectives(), state_, host_.Tutorial());
    for (std::size_t line = 0; line < state_.ObjectiveMet.size(); ++line) {
        if (state_.ObjectiveMet[line] == 1) controls_.Get<VarnLabel>(kLines[line])->SetForeColor(kGreen);
    }
    if (state_.AllObjectivesMet.isTrue()) {
        for (const char* name : {"Image1", "CloseLbl", "Label1"}) controls_.Find(name)->hide();
        for (const char* name : {"NextLbl", "ContinueLbl"}) controls_.Find(name)->show();
    }
    if (state_.PlayerAlive.raw == 0) {
        defeatView_ = true;
        auto* first = controls_.Get<VarnLabel>(kLines[0]);
        ShowText(state_, *first, 4, 137);
        first->SetForeColor(kRed);
        for (std::size_t line = 1; line < kLines.size(); ++line)
            controls_.Get<VarnLabel>(kLines[line])->Clear();
        const TableText reason = state_.DefeatReason;
        if (!reason.Empty())
            ShowText(state_, *controls_.Get<VarnLabel>(kLines[1]), reason.Kind, reason.Entry);
        for (const char* name : {"Image1", "CloseLbl"}) controls_.Find(name)->hide();
        for (const char* name : {"ReplayLbl", "MenuLbl", "Image3", "Image4"}) controls_.Find(name)->show();
    }
    if (opening == Opening::ObjectivesButton) controls_.Find("Label1")->show();
    // The intro label acts when it takes the focus, so it never has it as the screen opens.
    controls_.Find("TitleLbl")->setFocus();
}

QFont TipsFrm::Face() {
    return {ResolveFontFamily(QStringLiteral("Z003"))};
}

std::vector<PicturePart> TipsFrm::PictureParts(const GameState& state, QSize gameScreen) {
    if (!ShowsBackground(state)) return {};
    return {{GraphicsFile(state, kBackgroundPicture),
             ShownPart(PicturePlace(state.DisplaySettings.Resolution), gameScreen), true}};
}

void TipsFrm::ShowPicturePart(const char* control, std::string_view file) {
    // The pictures are as large as the largest screen; of a smaller one only the part the window shows is
    // kept, in the place where the whole picture would show it.
    auto* image = controls_.Get<ImageControl>(control);
    const QRect part = ShownPart(image->pos(), size());
    // An opaque picture needs no fourth byte a pixel: a quarter less of the screen's largest buffer.
    const QImage shown = LoadPicturePart(GraphicsFile(state_, file),
                                         QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())),
                                         QSize(1280, 960), part, true);
    image->SetPicture(shown);
    image->move(image->pos() + part.topLeft());
}

void TipsFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    if (!defeatView_) {
        if (const ObjectiveRules* objectives = host_.Objectives()) {
            for (std::size_t line = 0; line < kLines.size(); ++line)
                ShowEntry(state_, controls_, kLines[line], 5, objectives->LineEntries[line]);
        }
    }
    update();
}

void TipsFrm::Label1_GotFocus() {
    if (introShown_) return;
    introShown_ = true;
    PlayButtonClick(host_, state_);
    controls_.Find("TitleLbl")->hide();
    for (const char* line : kLines) controls_.Find(line)->hide();
    QWidget* intro = controls_.Find("IntroTextLbl");
    QWidget* chapter = controls_.Find("ChapterLbl");
    const QRect inner = contentsRect();
    intro->move(inner.width() / 2 - intro->width() / 2, inner.height() / 2 - intro->height() / 2);
    chapter->move(intro->x(), intro->y() - 50);
    const ObjectiveRules* objectives = host_.Objectives();
    if (objectives != nullptr && objectives->Intro) {
        ShowEntry(state_, controls_, "ChapterLbl", 2, objectives->Intro->Chapter);
        ShowEntry(state_, controls_, "IntroTextLbl", 2, objectives->Intro->Intro);
    }
    intro->show();
    chapter->show();
    ShowPicturePart("Image5", "graphic_objectivesframe.vx");
    controls_.Find("Image5")->show();
    controls_.Find("Label1")->hide();
}

void TipsFrm::Image3_Click() {
    PlayButtonClick(host_, state_);
    if (ChooseReplay(state_, host_) == ReplayOutcome::ArmyWalking) return;
    done(0);
}

void TipsFrm::Image4_Click() {
    PlayButtonClick(host_, state_);
    ExitToTitle(host_);
}

void TipsFrm::PressCaption(const char* caption, bool down) {
    QWidget* label = controls_.Find(caption);
    const int step = down ? 1 : -1;
    label->move(label->x() + step, label->y() + step);
    if (down) PlayButtonClick(host_, state_);
}

} // namespace thornmere
