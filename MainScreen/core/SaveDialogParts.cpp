/*
 * Builds and runs the window that the save and load dialogs derive from. The constructor creates
 * the controls from the caller's rows, draws the frames into the window's picture, cuts the window
 * to that picture's outline and wires the click sounds. Each activation then writes the texts
 * again and reads the save folder afresh, so the list follows changes on disk. A list row shows
 * the file name but carries the save's name and full path as hidden data, which SaveNameOf and
 * SaveFileOf read back.
 */
#include "core/SaveDialogParts.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "ControlEvents.h"
#include "FormScaling.h"
#include "GameFonts.h"
#include "GameWindow.h"
#include "PictureClip.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "art/HostArt.h"
#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "core/SaveLoadHost.h"
#include "core/TextWriters.h"

namespace thornmere {

namespace {

// Qt leaves the roles from UserRole upwards to the program, so these two do not disturb the text
// the row displays.
constexpr int kSaveNameRole = Qt::UserRole;
constexpr int kSaveFileRole = Qt::UserRole + 1;

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The window's picture: the scroll of the picture host, the frames of the name boxes (one or two) and the
// list's frame drawn over it with magenta left out; the window then takes the shape of its picture.
void DrawSaveDialog(GameWindow& window, const SaveLoadHost& host, int nameBoxes) {
    // The scroll goes in first because the frames are copied over it. Box 0 has its frame at 252
    // and box 1 at 252 + 77 = 329, each 12 above its text box at 264 or 341.
    DrawingSurface& surface = window.Surface();
    surface.SetPicture(HostPictureOr(host, "BoxScrollRes", window.size()));
    QImage& image = surface.Image();
    const QImage scrolls = HostPictureOr(host, "Picture3", QSize(228, 125));
    for (int box = 0; box < nameBoxes; ++box)
        TransparentCopy(image, QRect(90, 252 + 77 * box, 228, 48), scrolls, QRect(0, 77, 228, 48));
    const QImage pictures = HostPictureOr(host, "Picture5", QSize(537, 776));
    TransparentCopy(image, QRect(105, 101, 345, 140), pictures, QRect(182, 681, 355, 95));
    const QRegion shape = MakeWindowRegion(image);
    // An empty region sets no mask, so the window then stays rectangular.
    if (!shape.isEmpty()) window.setMask(shape);
    window.update();
}

} // namespace

DialogBuild SaveDialogBuild(const GameState& state) {
    DialogBuild build;
    build.rowUnit = DesignUnit::Pixels;
    // The flag is copied into the closure, so the build does not depend on the state after this
    // call.
    build.beforeScaling = [scale = state.ScaleForms.isTrue()](const WindowControls& controls,
                                                              std::span<const ControlRow> rows) {
        for (const ControlRow& row : rows) {
            if (row.kind != ControlKind::VarnTextBox) continue;
            if (auto* box = controls.Get<VarnTextBox>(row.name)) {
                QFont font = SaveNameFont();
                if (scale) font.setPointSizeF(ScaledFontSize(font.pointSizeF()));
                box->setFont(font);
                // The limit of 20 characters holds whether or not the forms are scaled.
                box->setMaxLength(20);
            }
        }
        // The list grows beyond the other controls; the name boxes grow with the game's text boxes.
        if (!scale) return;
        if (auto* list = controls.Get<QListWidget>("FileLst")) {
            const QRectF exact = ExactGeometry(*list);
            // With the list's design height of 120, the factor 1.5 gives 180.
            PlaceControl(*list,
                         QRectF(exact.topLeft(), QSizeF(exact.width() * FormScale, exact.height() * 1.5)));
        }
    };
    return build;
}

// Only a span of the rows is kept and Form_Activate reads it at each showing, so the array behind
// it must outlive the window.
SaveDialogWindow::SaveDialogWindow(const char* name, GameState& state, SaveLoadHost& host,
                                   std::span<const ControlRow> rows, int nameBoxes, QWidget* parent)
    : FramedDialog(name, parent), state_(state), host_(host), rows_(rows) {
    SetPlacement(WindowPlacement::CentredOnGameScreen);
    controls_ =
        BuildDialog(*this, rows, state_, {kSaveDialogWidth, kSaveDialogHeight}, SaveDialogBuild(state_));
    DrawSaveDialog(*this, host_, nameBoxes);
    controls_.Find("Picture1")->setEnabled(false);
    auto* sprite = controls_.Get<SpriteControl>("SpriteControl1");
    sprite->SetPicture(DesignArt("SaveLoadSprite", sprite->size()));

    connect(this, &GameWindow::Activated, this, &SaveDialogWindow::Form_Activate);
    for (const ControlRow& row : rows) {
        if (row.kind == ControlKind::ListBox || row.kind == ControlKind::VarnTextBox) {
            connect(ControlEvents::Of(controls_.Find(row.name)), &ControlEvents::MouseDown, this,
                    [this] { PlayCheckBoxClick(host_, state_); });
        } else if (row.kind == ControlKind::AniPushButton) {
            connect(controls_.Get<AniPushButton>(row.name), &AniPushButton::MouseDown, this,
                    [this] { PlayButtonClick(host_, state_); });
        }
    }
}

// The rows must include a list named FileLst, since the pointer is dereferenced unchecked.
QListWidget& SaveDialogWindow::List() const {
    return *controls_.Get<QListWidget>("FileLst");
}

VarnTextBox& SaveDialogWindow::NameBox(std::string_view name) const {
    return *controls_.Get<VarnTextBox>(name);
}

// Each call adds a connection, so a second call for the same button would run both actions.
void SaveDialogWindow::OnButton(std::string_view name, const std::function<void()>& action) {
    connect(controls_.Get<AniPushButton>(name), &AniPushButton::Click, this, action);
}

void SaveDialogWindow::Form_Activate() {
    ShowRowTexts(controls_, rows_, state_);
    RefreshList();
}

void SaveDialogWindow::RefreshList() {
    QListWidget& list = List();
    // Clearing deletes the old items, so no row pointer may be kept across a refresh. Each new
    // item is owned by the list it is constructed with.
    list.clear();
    for (const SaveFileEntry& save : ListSaveGames(state_.AppPath, state_.SaveExtension)) {
        auto* row = new QListWidgetItem(ToQString(save.Path.filename().string()), &list);
        row->setData(kSaveNameRole, ToQString(save.Name));
        row->setData(kSaveFileRole, ToQString(save.Path.string()));
    }
}

// A row without this data gives an empty string.
QString SaveNameOf(const QListWidgetItem& row) {
    return row.data(kSaveNameRole).toString();
}

std::filesystem::path SaveFileOf(const QListWidgetItem& row) {
    return row.data(kSaveFileRole).toString().toStdString();
}

QFont SaveNameFont() {
    // The game's calligraphic display font; its installed stand-in of the same measures.
    QFont font(ResolveFontFamily(QStringLiteral("Z003")));
    // This is the unscaled size; SaveDialogBuild enlarges it when the forms are scaled.
    font.setPointSizeF(9);
    return font;
}

} // namespace thornmere
