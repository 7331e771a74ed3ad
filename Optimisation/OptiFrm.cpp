/*
 * Builds the display settings window from a table of control rows, draws its background and keeps
 * the widgets in step with the player's choices. The state lives in two members: working_ is the
 * settings record as read or last applied, and controls_ is what the screen stands for. A click on
 * a setting changes controls_ and then repaints the setting widgets from it, so the widgets are
 * never the source of truth for long. The record is rebuilt from controls_ and written only when
 * the player applies. The constructor builds and wires the controls before it loads the record,
 * which is why writes to the widgets block their signals.
 */
#include "OptiFrm.h"

#include "CheckControls.h"
#include "ControlEvents.h"
#include "ErrorFrm.h"
#include "GameFonts.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "VbColor.h"

#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

#include <filesystem>

namespace thornmere {

namespace {

// The program has one text table; its rows name it by this number.
constexpr uint8_t OtherTable = 1;
// The entries this window asks for run from 7 to 26, so they lie within the table.
constexpr int OtherTableEntries = 30;
constexpr std::string_view OtherTableFile = "\\localizations\\other.loc";
constexpr std::string_view TitlePictureFile = "\\graphics\\high\\graphic_caption3.vx";
constexpr QLatin1StringView TitlePictureName{"graphic_caption3"};
constexpr int AppliedText = 25;
constexpr int DefaultsText = 26;

// The form is measured in twips, 9048 by 6120 or 754 by 510 pixels, while TitleTop is already in
// pixels and goes to the title's move unconverted.
constexpr double FormWidth = 9048;
constexpr double FormHeight = 6120;
constexpr int TitleTop = 25;

// A label whose words come from the text table. The row holds only the table and entry numbers;
// Form_Load fills in the text once the table is loaded.
constexpr ControlRow Text(std::string_view name, double left, double top, double width, double height,
                          int16_t entry, std::string_view container = {}) {
    return {.name = name,
            .kind = ControlKind::VarnLabel,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .container = container,
            .text = {OtherTable, entry}};
}

// Check boxes and option buttons are bare boxes; their labels lie beside them.
constexpr ControlRow Tick(std::string_view name, ControlKind kind, double left, double top,
                          std::string_view container = {}) {
    // 192 twips make a box of 16 by 16 pixels.
    return {.name = name,
            .kind = kind,
            .left = left,
            .top = top,
            .width = 192,
            .height = 192,
            .container = container};
}

// The area is 80 by 30 pixels. OptiBackground draws a plate for each of the three areas from its
// own copy of these positions and sizes, so a moved area needs its plate moved too.
constexpr ControlRow ClickArea(std::string_view name, double left, double top) {
    return {.name = name, .kind = ControlKind::Image, .left = left, .top = top, .width = 960, .height = 360};
}

// Twips at 12 to the pixel. The click areas lie under their captions.
constexpr ControlRow Rows[] = {
    {.name = "Image2", .kind = ControlKind::Image, .width = FormWidth, .height = FormHeight},
    // Never shown; start-up sizes it by its picture's file (LoadTitlePicture).
    {.name = "Image1", .kind = ControlKind::Image, .visible = false},
    Text("VARN_Label1", 612, 2208, 2160, 324, 7),
    {.name = "TextBox1",
     .kind = ControlKind::VarnLabel,
     .left = 1608,
     .top = 2208,
     .width = 3720,
     .height = 324,
     .caption = "Processor (error loading information)"},
    Text("VARN_Label2", 600, 2580, 2160, 324, 8),
    Tick("LevelOptiFull", ControlKind::OptionButton, 2568, 2604),
    Text("VARN_Label3", 2796, 2580, 960, 324, 18),
    Tick("LevelOptiReduced", ControlKind::OptionButton, 3516, 2604),
    Text("VARN_Label4", 3756, 2580, 960, 324, 19),
    Text("VARN_Label11", 4920, 2556, 2160, 324, 11),
    Tick("ResolutionChk", ControlKind::CheckBox, 6876, 2568),
    Text("VARN_Label12", 7128, 2568, 1440, 324, 21),
    {.name = "ResolutionCombo",
     .kind = ControlKind::ListBox,
     .left = 4932,
     .top = 2868,
     .width = 3000,
     .height = 984},
    {.name = "ColorBitCombo",
     .kind = ControlKind::ListBox,
     .left = 4932,
     .top = 3924,
     .width = 3000,
     .height = 600},
    Text("VARN_Label13", 612, 3084, 2160, 324, 12),
    Tick("WeatherChk", ControlKind::CheckBox, 2556, 3084),
    Text("VARN_Label14", 2808, 3084, 1440, 324, 20),
    Text("VARN_Label15", 612, 3372, 2160, 324, 13),
    Tick("FadeChk", ControlKind::CheckBox, 2556, 3372),
    Text("VARN_Label16", 2808, 3372, 1440, 324, 20),
    Text("VARN_Label17", 612, 3660, 2160, 324, 14),
    Tick("ShadowsChk", ControlKind::CheckBox, 2556, 3660),
    Text("VARN_Label18", 2808, 3660, 1440, 324, 20),
    Text("VARN_Label19", 624, 4104, 2160, 324, 15),
    Tick("CursorChk", ControlKind::CheckBox, 2556, 4104),
    Text("VARN_Label20", 2820, 4104, 1440, 324, 20),
    Text("VARN_Label21", 624, 4392, 2160, 324, 16),
    Tick("IntroChk", ControlKind::CheckBox, 2556, 4392),
    Text("VARN_Label22", 2820, 4392, 1440, 324, 20),
    Text("VARN_Label23", 624, 4680, 2160, 324, 17),
    Tick("SoundsChk", ControlKind::CheckBox, 2556, 4680),
    Text("VARN_Label24", 2820, 4680, 1440, 324, 20),
    {.name = "VARN_Label5",
     .kind = ControlKind::VarnLabel,
     .left = 1116,
     .top = 5256,
     .width = 6828,
     .height = 408,
     .caption = "Patch 1.01 already installed in this version of the game"},
    ClickArea("Command1", 3804, 5712),
    Text("VARN_Label25", 3936, 5700, 1440, 360, 22),
    ClickArea("Command2", 5484, 5700),
    Text("VARN_Label26", 5604, 5700, 1440, 360, 21),
    ClickArea("Command3", 7224, 5712),
    Text("VARN_Label28", 7344, 5712, 1440, 360, 24),
    // Never shown; it carries AntiAliasing from start-up to Apply.
    {.name = "Frame3", .kind = ControlKind::Frame, .width = 4800, .height = 1200, .visible = false},
    Tick("AntiAliasingChk", ControlKind::CheckBox, 120, 300, "Frame3"),
    Text("VARN_Label9", 360, 240, 2160, 324, 10, "Frame3"),
    Text("VARN_Label10", 360, 600, 1440, 324, 20, "Frame3"),
};

// This list and the next two cover every VarnLabel row but VARN_Label5, which the constructor
// colours by itself. The names are looked up among the built controls, so a renamed row must be
// renamed here as well.
constexpr const char* Headings[] = {"VARN_Label1",  "VARN_Label2",  "VARN_Label11", "VARN_Label13",
                                    "VARN_Label15", "VARN_Label17", "VARN_Label19", "VARN_Label21",
                                    "VARN_Label23", "VARN_Label9"};
constexpr const char* SmallLabels[] = {"TextBox1",     "VARN_Label3",  "VARN_Label4",  "VARN_Label12",
                                       "VARN_Label14", "VARN_Label16", "VARN_Label18", "VARN_Label20",
                                       "VARN_Label22", "VARN_Label24", "VARN_Label10"};
constexpr const char* ButtonCaptions[] = {"VARN_Label25", "VARN_Label26", "VARN_Label28"};

constexpr uint32_t HeadingColor = VbRgb(255, 255, 255);
constexpr uint32_t SmallLabelColor = VbRgb(255, 255, 192);
constexpr uint32_t CaptionColor = VbRgb(255, 255, 128);
// The captions' colour once the mouse has been over the window: one step darker than the form's.
constexpr uint32_t CaptionRestColor = VbRgb(255, 255, 127);
constexpr uint32_t CaptionHoverColor = VbRgb(255, 255, 255);

// Ties a check box to the field of OptiControls it stands for. The constructor uses the pairs to
// carry clicks into controls_ and ShowControls uses them to carry values back, so a new check box
// needs one entry here as well as its row in Rows.
struct CheckRow {
    const char* name;
    bool OptiControls::*value;
};
constexpr CheckRow Checks[] = {
    {"WeatherChk", &OptiControls::WeatherChk},       {"FadeChk", &OptiControls::FadeChk},
    {"ShadowsChk", &OptiControls::ShadowsChk},       {"CursorChk", &OptiControls::CursorChk},
    {"IntroChk", &OptiControls::IntroChk},           {"SoundsChk", &OptiControls::SoundsChk},
    {"ResolutionChk", &OptiControls::ResolutionChk}, {"AntiAliasingChk", &OptiControls::AntiAliasingChk},
};

QRectF TwipsRect(double left, double top, double width, double height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// The window's own background picture: a dark panel in a gilt frame, a plaque under the note and plates
// under the three buttons.
QImage OptiBackground(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // An empty size gives a null image, which a painter cannot draw on.
    if (image.isNull()) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wood(0, 0, 0, size.height());
    wood.setColorAt(0, QColor(58, 40, 26));
    wood.setColorAt(1, QColor(26, 18, 12));
    painter.fillRect(image.rect(), wood);

    const QColor gilt(196, 156, 72);
    painter.setPen(QPen(gilt, 2));
    // The uneven insets keep the two-pixel line inside the picture: at 754 by 510 this frame runs
    // from 2 to 751 across and from 2 to 507 down. The thinner one below it runs from 6 to 747 and
    // from 6 to 503.
    painter.drawRect(QRectF(image.rect()).adjusted(2, 2, -3, -3));
    painter.setPen(QPen(gilt.darker(140), 1));
    painter.drawRect(QRectF(image.rect()).adjusted(6, 6, -7, -7));

    // A shield where the title stands.
    const QPointF centre(size.width() / 2.0, 92);
    // All points are offsets from the centre, so the shield stays in the middle at any window
    // width. It is 68 pixels wide and reaches from y 46 down to its point at y 144, above the
    // settings panel, which starts at y 170.
    QPainterPath shield;
    shield.moveTo(centre + QPointF(-34, -46));
    shield.lineTo(centre + QPointF(34, -46));
    shield.lineTo(centre + QPointF(34, 4));
    shield.quadTo(centre + QPointF(30, 36), centre + QPointF(0, 52));
    shield.quadTo(centre + QPointF(-30, 36), centre + QPointF(-34, 4));
    shield.closeSubpath();
    painter.setPen(QPen(gilt, 2));
    painter.setBrush(QColor(90, 30, 24));
    painter.drawPath(shield);
    painter.setPen(QPen(gilt, 6));
    painter.drawLine(centre + QPointF(0, -38), centre + QPointF(0, 40));
    painter.drawLine(centre + QPointF(-26, -10), centre + QPointF(26, -10));

    // The settings lie on a panel of their own.
    painter.setPen(QPen(gilt.darker(130), 1));
    // The alpha of 150 lets the wood gradient show through the panel.
    painter.setBrush(QColor(20, 14, 10, 150));
    // The panel spans 2040 to 5016 twips down, which takes in the setting rows from 2208 to the
    // end of the last one at 5004.
    painter.drawRoundedRect(TwipsRect(420, 2040, 8200, 2976), 6, 6);

    painter.setPen(QPen(QColor(140, 100, 48), 1));
    painter.setBrush(QColor(226, 208, 166));
    // Leaves a margin around VARN_Label5: the plaque runs from 1020 to 8040 twips across, the
    // label from 1116 to 7944.
    painter.drawRoundedRect(TwipsRect(1020, 5220, 7020, 456), 4, 4);

    painter.setPen(QPen(gilt, 1));
    painter.setBrush(QColor(84, 58, 34));
    // Each plate starts 3 pixels above its click area and ends 2 pixels short of its bottom. The
    // first area, from y 476 to 506, thus gets a plate from 473 to 504.
    for (const QRectF& plate :
         {TwipsRect(3804, 5712, 960, 360), TwipsRect(5484, 5700, 960, 360), TwipsRect(7224, 5712, 960, 360)})
        painter.drawRoundedRect(plate.adjusted(0, -3, 0, -2), 4, 4);
    return image;
}

QFont LabelFont() {
    QFont font(ResolveFontFamily(QStringLiteral("ZapfChan Bd BT")));
    font.setPointSizeF(12);
    font.setBold(true);
    return font;
}

void StyleList(QListWidget& list) {
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, QColor(205, 180, 110));
    palette.setColor(QPalette::Text, Qt::black);
    // The call above sets the text colour for all colour groups, the disabled one included, so
    // this override has to come after it.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(100, 80, 50));
    list.setPalette(palette);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
}

// Puts a list's selection and enabled state on screen. An index below zero means that no entry is
// chosen; clearing the selection then makes sure no row stays highlighted.
void ShowList(QListWidget& list, const OptiList& state) {
    // Without the block, setCurrentRow would emit currentRowChanged, and the constructor's
    // connection would treat this repaint as a choice by the player.
    const QSignalBlocker block(list);
    list.setCurrentRow(state.ListIndex);
    if (state.ListIndex < 0) list.clearSelection();
    list.setEnabled(state.Enabled);
}

QString FileText(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

} // namespace

// The order matters here. Sizing the window may already bring a resize, which Form_Resize ignores
// until the controls exist; styling and wiring need the built controls; and Form_Load comes after
// them because it fills those controls with the record's state.
OptiFrm::OptiFrm(GameFolder appPath, const ProcessorInfo& processor, EndWithError endWithError,
                 QWidget* parent)
    : GameWindow(parent), appPath_(std::move(appPath)), endWithError_(std::move(endWithError)) {
    setObjectName("OptiFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetPlacement(WindowPlacement::CentredOnDesktop);
    SizeWindow(*this, QSizeF(TwipsToPixels(FormWidth), TwipsToPixels(FormHeight)));

    widgets_ = BuildControls(*this, Rows, BuildOptions{});
    // The background is drawn, and the window loaded, before the labels' faces are looked up, while
    // fontconfig still sets itself up.
    Form_Resize();

    auto* background = widgets_.Get<ImageControl>("Image2");
    // The background covers the whole form, so it must let the mouse through: Form_MouseMove
    // depends on moves reaching the window itself.
    background->setEnabled(false);
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (const char* name : Headings) widgets_.Get<VarnLabel>(name)->SetForeColor(HeadingColor);
    for (const char* name : SmallLabels) widgets_.Get<VarnLabel>(name)->SetForeColor(SmallLabelColor);
    for (const char* name : ButtonCaptions) {
        auto* caption = widgets_.Get<VarnLabel>(name);
        caption->SetForeColor(CaptionColor);
        // Clicks on a caption belong to the click area below it.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The design's captions are written over as the window is loaded, before it shows.
    for (const ControlRow& row : Rows)
        if (row.kind == ControlKind::VarnLabel) widgets_.Get<VarnLabel>(row.name)->FitWhenDrawn();
    // The note lies on the light plaque, so it is black where the other labels are pale.
    widgets_.Get<VarnLabel>("VARN_Label5")->SetForeColor(VbRgb(0, 0, 0));

    for (const char* name : {"ResolutionCombo", "ColorBitCombo"}) StyleList(*widgets_.Get<QListWidget>(name));

    for (const CheckRow& check : Checks) {
        auto* box = widgets_.Get<GameCheckBox>(check.name);
        bool OptiControls::*value = check.value;
        // This box alone goes through a rule of OptiRules instead of a plain store into its field.
        if (value == &OptiControls::ResolutionChk) {
            connect(box, &GameCheckBox::Click, this, [this, box] {
                ControlClicked([box](OptiControls& c) { SetResolutionChk(c, box->Value()); });
            });
        } else {
            // The member pointer is captured by value, and the box is asked for its value when the
            // click arrives, not when the connection is made.
            connect(box, &GameCheckBox::Click, this, [this, box, value] {
                ControlClicked([box, value](OptiControls& c) { c.*value = box->Value(); });
            });
        }
    }
    // Both option buttons write the same field, one true and the other false, so controls_ cannot
    // hold both levels as chosen or neither.
    connect(widgets_.Get<GameOptionButton>("LevelOptiFull"), &GameOptionButton::Click, this,
            [this] { ControlClicked([](OptiControls& c) { c.LevelOptiFull = true; }); });
    connect(widgets_.Get<GameOptionButton>("LevelOptiReduced"), &GameOptionButton::Click, this,
            [this] { ControlClicked([](OptiControls& c) { c.LevelOptiFull = false; }); });
    // The signal comes from the keyboard as well as the mouse, and its row is -1 when the list has
    // no current entry.
    connect(widgets_.Get<QListWidget>("ResolutionCombo"), &QListWidget::currentRowChanged, this,
            [this](int row) { ControlClicked([row](OptiControls& c) { SelectResolution(c, row); }); });
    connect(widgets_.Get<QListWidget>("ColorBitCombo"), &QListWidget::currentRowChanged, this,
            [this](int row) { ControlClicked([row](OptiControls& c) { SelectColorBits(c, row); }); });

    connect(ControlEvents::Of(this), &ControlEvents::MouseMove, this, &OptiFrm::Form_MouseMove);
    // Joins a click area to the caption drawn over it and to its handler. The area receives the
    // mouse, while the caption is what changes colour.
    struct CommandRow {
        const char* Area;
        const char* Caption;
        void (OptiFrm::*Click)();
    };
    const CommandRow commands[] = {{"Command1", "VARN_Label25", &OptiFrm::Command1_Click},
                                   {"Command2", "VARN_Label26", &OptiFrm::Command2_Click},
                                   {"Command3", "VARN_Label28", &OptiFrm::Command3_Click}};
    for (const CommandRow& command : commands) {
        QWidget* area = widgets_.Find(command.Area);
        // The mouse over a button is not also over the window.
        area->setAttribute(Qt::WA_NoMousePropagation);
        // The lambda copies the caption pointer, which points to a string literal, so nothing
        // refers to the local commands array after the constructor returns.
        connect(ControlEvents::Of(area), &ControlEvents::MouseMove, this,
                [this, caption = command.Caption] { Command_MouseMove(caption); });
        connect(ControlEvents::Of(area), &ControlEvents::Click, this, command.Click);
    }

    // The call comes back early when the settings file cannot be read and endWithError_ returns.
    // The window is then left without its record, list entries and table texts.
    Form_Load(processor);
    SetLabelFaces();
}

void OptiFrm::SetLabelFaces() {
    // Once the window is loaded: the first look-up of a face waits for fontconfig's set-up, which the load
    // runs beside. No label is fitted before it is drawn, so none measured its caption in its design face.
    for (const ControlRow& row : Rows)
        if (row.kind == ControlKind::VarnLabel) widgets_.Find(row.name)->setFont(LabelFont());
    // The loop above gave this label the common face too, so the smaller note font must be set
    // after it.
    QFont noteFont(kInterfaceFace);
    noteFont.setPointSizeF(8);
    widgets_.Get<VarnLabel>("VARN_Label5")->setFont(noteFont);
}

// Fills the window in a fixed order: the record, the title, the processor name, the list entries,
// the control state and last the table's texts. An unreadable settings file stops it before any of
// the rest.
void OptiFrm::Form_Load(const ProcessorInfo& processor) {
    // A missing file reads as all zeros; one that is there but cannot be read must not be taken for that.
    const std::filesystem::path settingsFile = appPath_.Path(DisplaySettingsFileName);
    const auto bytes = ReadFileHead(settingsFile, DisplaySettingsSize);
    // With an error_code, exists reports a failure instead of throwing.
    std::error_code missing;
    if (!bytes && std::filesystem::exists(settingsFile, missing)) {
        endWithError_(
            QStringLiteral("The display settings file \"%1\" cannot be read.").arg(FileText(settingsFile)));
        return;
    }
    working_ = bytes ? DecodeDisplaySettings(*bytes) : DisplaySettings{};

    LoadTitlePicture();

    // The check gives two results: the name to show, which replaces the design's caption in
    // TextBox1, and whether the processor counts as slow, which OpenEditor takes into account
    // below.
    const ProcessorCheck check =
        CheckProcessor(QString::fromStdString(processor.name).toStdU16String(), processor.mhz);
    widgets_.Get<VarnLabel>("TextBox1")->SetCaption(QString::fromStdU16String(check.ShownName));

    // Both lists need their entries before ShowControls runs, since a row can only be made current
    // once it exists.
    for (const std::string_view entry : ResolutionEntries)
        widgets_.Get<QListWidget>("ResolutionCombo")
            ->addItem(QString::fromUtf8(entry.data(), qsizetype(entry.size())));
    for (const std::string_view entry : ColorBitEntries)
        widgets_.Get<QListWidget>("ColorBitCombo")
            ->addItem(QString::fromUtf8(entry.data(), qsizetype(entry.size())));

    // The editor hands back both the record and the control state. Both are kept: controls_ drives
    // the screen from here on, and working_ is the base that Command1_Click builds the next record
    // on.
    OptiEditor editor = OpenEditor(working_, check.SlowProcessor);
    working_ = editor.Working;
    controls_ = editor.Controls;
    ShowControls();

    otherText_ = TextTable::Load(appPath_.Path(OtherTableFile), OtherTableEntries);
    for (const ControlRow& row : Rows) {
        if (row.text.table != OtherTable) continue;
        // The cast gives null for a control that is not a VarnText, and such a row is passed over.
        if (auto* label = dynamic_cast<VarnText*>(widgets_.Find(row.name)))
            ShowOtherText(*label, row.text.entry);
    }
    update();
}

// Sizes and centres the title. When the file yields a size, the name is kept in titleFile_ and
// decoding waits for eventFilter; otherwise the placeholder is set at once and titleFile_ stays
// empty, so there is nothing left to load.
void OptiFrm::LoadTitlePicture() {
    // The title is never shown: its file gives its size now, and its pixels only if it ever shows.
    auto* title = widgets_.Get<ImageControl>("Image1");
    const QString file = FileText(appPath_.Path(TitlePictureFile));
    const QSize size = PictureFileSize(file);
    if (size.isValid() && !size.isEmpty()) {
        title->resize(size);
        titleFile_ = file;
        title->installEventFilter(this);
    } else {
        title->SetPicture(PlaceholderPicture(TitlePictureName));
    }
    // The title's width must be settled before this line. A title 300 pixels wide in the 754-pixel
    // window lands at x 227.
    title->move((width() - title->width()) / 2, TitleTop);
}

// Loads the title's picture the first time the title is shown. It works once: the filter is
// removed and titleFile_ emptied, so later showings find nothing to do. Every event still goes on
// to the base class.
bool OptiFrm::eventFilter(QObject* watched, QEvent* event) {
    // The control is looked up only for a Show event with a file still waiting, so other events
    // cost no search by name.
    auto* title = event->type() == QEvent::Show && !titleFile_.isEmpty()
                      ? widgets_.Get<ImageControl>("Image1")
                      : nullptr;
    if (title != nullptr && watched == title) {
        title->removeEventFilter(this);
        title->SetPicture(LoadPicture(titleFile_, TitlePictureName, title->size()));
        titleFile_.clear();
    }
    return GameWindow::eventFilter(watched, event);
}

void OptiFrm::resizeEvent(QResizeEvent* event) {
    GameWindow::resizeEvent(event);
    Form_Resize();
}

// Runs from the constructor and from every resize. Drawing the background is the costly part, so
// it happens only when the picture's size differs from the window's.
void OptiFrm::Form_Resize() {
    auto* background = widgets_.Get<ImageControl>("Image2");
    if (background == nullptr) return; // a resize while the controls are being made
    // The window's first showing sends the resize it had while hidden: the background drawn then stays.
    if (background->Picture().size() != size()) background->SetPicture(OptiBackground(size()));
    background->move(1, 1);
}

// Puts all three captions back to rest, whichever was lit, so no record of the last one is needed.
// The captions have their first colour only until this has run once.
void OptiFrm::Form_MouseMove() {
    for (const char* name : ButtonCaptions) widgets_.Get<VarnLabel>(name)->SetForeColor(CaptionRestColor);
}

void OptiFrm::Command_MouseMove(const char* caption) {
    // The reset comes first so that moving straight from one button to another leaves only the new
    // caption lit; done last, it would wipe out the highlight.
    Form_MouseMove();
    widgets_.Get<VarnLabel>(caption)->SetForeColor(CaptionHoverColor);
}

// Applies the settings: the record is rebuilt from controls_ on top of the old one, then written.
// The confirmation appears only after a successful write, and the window stays open for further
// changes.
void OptiFrm::Command1_Click() {
    working_ = SettingsFromControls(controls_, working_);
    if (!WriteDisplaySettings(appPath_, working_)) {
        endWithError_(QStringLiteral("The display settings file \"%1\" cannot be written.")
                          .arg(FileText(appPath_.Path(DisplaySettingsFileName))));
        return;
    }
    ShowMessage(AppliedText);
}

// Changes only what is on screen and writes no file itself. The player still has to apply the
// defaults, and closing the window drops them.
void OptiFrm::Command2_Click() {
    ShowDefaults(controls_, working_);
    ShowControls();
    ShowMessage(DefaultsText);
}

void OptiFrm::Command3_Click() {
    // Whatever changed on screen and was not applied is dropped.
    done(0);
}

// The path of every change the player makes to a setting. All the setting widgets are repainted,
// not just the one clicked, because a rule may alter more of controls_ than the field that was
// touched.
void OptiFrm::ControlClicked(const std::function<void(OptiControls&)>& change) {
    change(controls_);
    ShowControls();
}

// Copies controls_ to the setting widgets, after loading, after each change and after the defaults
// are taken. Signals are blocked throughout, so these writes do not come back through
// ControlClicked, which would call this again.
void OptiFrm::ShowControls() {
    for (const CheckRow& check : Checks) {
        auto* box = widgets_.Get<GameCheckBox>(check.name);
        const QSignalBlocker block(box);
        box->SetValue(controls_.*check.value);
    }
    auto* full = widgets_.Get<GameOptionButton>("LevelOptiFull");
    auto* reduced = widgets_.Get<GameOptionButton>("LevelOptiReduced");
    // Both buttons are blocked although only the chosen one is set, so that neither can report a
    // click should the change reach the other as well.
    const QSignalBlocker blockFull(full);
    const QSignalBlocker blockReduced(reduced);
    (controls_.LevelOptiFull ? full : reduced)->SetValue(true);
    ShowList(*widgets_.Get<QListWidget>("ResolutionCombo"), controls_.ResolutionCombo);
    ShowList(*widgets_.Get<QListWidget>("ColorBitCombo"), controls_.ColorBitCombo);
}

void OptiFrm::ShowOtherText(VarnText& label, int entry) const {
    // AppendCodes adds to what the label holds, so the old text has to go first.
    label.Clear();
    label.AppendCodes(otherText_.Entry(entry));
}

// Shows one entry of the same text table as the labels, so it can be used only once Form_Load has
// loaded that table. The box lives on the stack and gets its text before it is shown.
void OptiFrm::ShowMessage(int entry) {
    ErrorFrm box(this);
    ShowOtherText(box.ErrorLabel(), entry);
    box.ShowModal();
}

} // namespace thornmere
