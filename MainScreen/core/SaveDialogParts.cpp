#include "core/SaveDialogParts.h"

#include "Blitting.h"
#include "FormScaling.h"
#include "GameFonts.h"
#include "GameWindow.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "core/SaveLoadHost.h"
#include "core/TextWriters.h"

namespace thornmere {

namespace {

constexpr int kSaveNameRole = Qt::UserRole;
constexpr int kSaveFileRole = Qt::UserRole + 1;

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

DialogBuild SaveDialogBuild(const GameState& state) {
    DialogBuild build;
    build.rowUnit = DesignUnit::Pixels;
    build.beforeScaling = [scale = state.ScaleForms.isTrue()](const WindowControls& controls,
                                                              std::span<const ControlRow> rows) {
        for (const ControlRow& row : rows) {
            if (row.kind != ControlKind::VarnTextBox) continue;
            if (auto* box = controls.Get<VarnTextBox>(row.name)) {
                QFont font = SaveNameFont();
                if (scale) font.setPointSizeF(ScaledFontSize(font.pointSizeF()));
                box->setFont(font);
                box->setMaxLength(20);
            }
        }
        // The list grows beyond the other controls; the name boxes grow with the game's text boxes.
        if (!scale) return;
        if (auto* list = controls.Get<QListWidget>("FileLst")) {
            const QRectF exact = ExactGeometry(*list);
            PlaceControl(*list,
                         QRectF(exact.topLeft(), QSizeF(exact.width() * FormScale, exact.height() * 1.5)));
        }
    };
    return build;
}

WindowControls OpenSaveDialog(GameWindow& window, const char* name, std::span<const ControlRow> rows,
                              const GameState& state, const SaveLoadHost& host, int nameBoxes) {
    window.setObjectName(name);
    window.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    window.SetPlacement(WindowPlacement::CentredOnGameScreen);
    WindowControls controls =
        BuildDialog(window, rows, state, {kSaveDialogWidth, kSaveDialogHeight}, SaveDialogBuild(state));
    DrawSaveDialog(window, host, nameBoxes);
    controls.Find("Picture1")->setEnabled(false);
    return controls;
}

void DrawSaveDialog(GameWindow& window, const SaveLoadHost& host, int nameBoxes) {
    DrawingSurface& surface = window.Surface();
    surface.SetPicture(HostPictureOr(host, "BoxScrollRes", window.size()));
    QImage& image = surface.Image();
    const QImage scrolls = HostPictureOr(host, "Picture3", QSize(228, 125));
    for (int box = 0; box < nameBoxes; ++box)
        TransparentCopy(image, QRect(90, 252 + 77 * box, 228, 48), scrolls, QRect(0, 77, 228, 48));
    const QImage pictures = HostPictureOr(host, "Picture5", QSize(537, 776));
    TransparentCopy(image, QRect(105, 101, 345, 140), pictures, QRect(182, 681, 355, 95));
    const QRegion shape = MakeWindowRegion(image);
    if (!shape.isEmpty()) window.setMask(shape);
    window.update();
}

void RefreshSaveList(QListWidget& list, const GameState& state) {
    list.clear();
    for (const SaveFileEntry& save : ListSaveGames(state.AppPath, state.SaveExtension)) {
        auto* row = new QListWidgetItem(ToQString(save.Path.filename().string()), &list);
        row->setData(kSaveNameRole, ToQString(save.Name));
        row->setData(kSaveFileRole, ToQString(save.Path.string()));
    }
}

QString SaveNameOf(const QListWidgetItem& row) {
    return row.data(kSaveNameRole).toString();
}

std::filesystem::path SaveFileOf(const QListWidgetItem& row) {
    return row.data(kSaveFileRole).toString().toStdString();
}

QFont SaveNameFont() {
    // The game's calligraphic display font; its installed stand-in of the same measures.
    QFont font(ResolveFontFamily(QStringLiteral("Z003")));
    font.setPointSizeF(9);
    return font;
}

} // namespace thornmere
