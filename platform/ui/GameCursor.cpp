/*
 * Shows the program's pointer through Qt's application-wide override cursor. Configure, SetShape
 * and SetVisible change the state and call Apply, which asks Effective for the cursor to show and
 * sets, changes or removes the override to match.
 */
#include "GameCursor.h"

#include "GameFolder.h"

#include <QGuiApplication>
#include <QPixmap>

namespace thornmere {

namespace {

std::optional<QCursor> LoadPointer(const GameFolder& folder, const char* name) {
    const QPixmap picture(QString::fromStdString(folder.Path(name).string()));
    if (picture.isNull()) return std::nullopt;
    // An icon used as a pointer points with its centre.
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

} // namespace

GameCursor& GameCursor::Program() {
    static GameCursor cursor;
    return cursor;
}

GameCursor::~GameCursor() {
    // The shared pointer is a static, so it can outlive the application object.
    if (overriding_ && QGuiApplication::instance() != nullptr) QGuiApplication::restoreOverrideCursor();
}

void GameCursor::Configure(const GameFolder& folder, bool useSystemCursor) {
    // Drops pointers from an earlier call, so a file that fails to load now falls back to the
    // system's. Visibility is left as it was.
    normal_.reset();
    busy_.reset();
    if (!useSystemCursor) {
        normal_ = LoadPointer(folder, "\\pointers\\normal01.ico");
        busy_ = LoadPointer(folder, "\\pointers\\loading01.ico");
    }
    shape_ = Shape::Normal;
    Apply();
}

void GameCursor::SetShape(Shape shape) {
    shape_ = shape;
    Apply();
}

void GameCursor::SetVisible(bool visible) {
    visible_ = visible;
    Apply();
}

std::optional<QCursor> GameCursor::Effective() const {
    // Hidden outranks busy, and busy outranks normal.
    if (!visible_) return QCursor(Qt::BlankCursor);
    if (shape_ == Shape::Busy) return busy_ ? *busy_ : QCursor(Qt::WaitCursor);
    return normal_;
}

void GameCursor::Apply() {
    const std::optional<QCursor> cursor = Effective();
    if (!cursor) {
        if (overriding_) QGuiApplication::restoreOverrideCursor();
        overriding_ = false;
        return;
    }
    if (overriding_) {
        // Qt stacks override cursors; changing the top one keeps a single restore enough.
        QGuiApplication::changeOverrideCursor(*cursor);
    } else {
        QGuiApplication::setOverrideCursor(*cursor);
        overriding_ = true;
    }
}

} // namespace thornmere
