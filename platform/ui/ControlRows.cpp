/*
 * Turns a window's table of rows into widgets that can be found by name. For each row in order,
 * Make creates the widget, then its name, kind, font, picture, place and visibility are set, and a
 * copy of the row is recorded with a guarded pointer to the widget. Texts follow in a second pass
 * over the finished set. Design lengths go through DesignToPixels and stay fractional until
 * PlaceControl rounds them for the widget.
 */
#include "ControlRows.h"

#include "AniPushButton.h"
#include "ArtStyle.h"
#include "CheckControls.h"
#include "PictureClip.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"

#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace thornmere {

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Gives null for a media player, so the caller has to test the result. The caption reaches only
// the kinds that use it here; for the others it is ignored.
QWidget* Make(const ControlRow& row, QWidget* parent) {
    const QString caption = ToQString(row.caption);
    switch (row.kind) {
    case ControlKind::Image:
        return new ImageControl(parent);
    case ControlKind::AniPushButton:
        return new AniPushButton(parent);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(caption, parent);
        // Enter belongs to the window, not to a default button.
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::VarnLabel: {
        auto* label = new VarnLabel(parent);
        label->SetCaption(caption);
        return label;
    }
    case ControlKind::VarnListBox:
        return new VarnListBox(parent);
    case ControlKind::VarnTextBox: {
        auto* box = new VarnTextBox(parent);
        box->SetText(caption);
        return box;
    }
    case ControlKind::Shape:
        return new ShapeControl(parent);
    case ControlKind::PictureBox:
        return new PictureBox(parent);
    case ControlKind::Sprite:
        return new SpriteControl(parent);
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        // Without this QLabel guesses the format and would read a caption that looks like markup
        // as rich text.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::CheckBox: {
        auto* box = new GameCheckBox(parent);
        box->setText(caption);
        return box;
    }
    case ControlKind::OptionButton: {
        auto* button = new GameOptionButton(parent);
        button->setText(caption);
        return button;
    }
    case ControlKind::Frame:
        return new QFrame(parent);
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::ComboBox:
        return new QComboBox(parent);
    case ControlKind::MediaPlayer:
        return nullptr;
    }
    // Each listed kind has returned by now; this covers a value cast from a number outside the
    // enum.
    return nullptr;
}

// A picture named for any other kind of control is dropped silently.
void SetPicture(QWidget& control, const ControlRow& row, const QImage& picture) {
    if (auto* image = qobject_cast<ImageControl*>(&control)) {
        image->SetPicture(picture);
    } else if (auto* box = qobject_cast<PictureBox*>(&control)) {
        box->SetPicture(picture);
    } else if (auto* button = qobject_cast<AniPushButton*>(&control)) {
        button->SetFrames(picture, row.cells);
    } else if (auto* sprite = qobject_cast<SpriteControl*>(&control)) {
        sprite->SetPicture(picture);
    }
}

} // namespace

// A 276 twip button is 23 pixels at 120 per inch and 18.4 at 96; 100 design pixels become 80 at
// 96.
double DesignToPixels(double length, DesignUnit unit, int pixelsPerInch) {
    return unit == DesignUnit::Twips ? TwipsToPixels(length, pixelsPerInch)
                                     : length * pixelsPerInch / DesignPixelsPerInch;
}

// The first match wins, so of two rows with one name the later widget exists but cannot be reached
// by name. The result is also null once the widget has been destroyed, because the stored pointer
// is guarded.
QWidget* WindowControls::Find(std::string_view name) const {
    for (const auto& [row, control] : controls_) {
        if (row.name == name) return control;
    }
    return nullptr;
}

const ControlRow* WindowControls::Row(std::string_view name) const {
    for (const auto& entry : controls_) {
        if (entry.first.name == name) return &entry.first;
    }
    return nullptr;
}

WindowControls BuildControls(QWidget& window, std::span<const ControlRow> rows, const BuildOptions& options) {
    WindowControls built;
    for (const ControlRow& row : rows) {
        QWidget* parent = &window;
        if (!row.container.empty()) {
            // Searches only the rows built so far, so a container must stand before its contents.
            // The contents' left and top then count from the container's corner.
            parent = built.Find(row.container);
            if (parent == nullptr) {
                qWarning().noquote() << "Control" << ToQString(row.name) << "has no container"
                                     << ToQString(row.container) << "and is placed on the window";
                parent = &window;
            }
        }
        if (built.Find(row.name) != nullptr)
            qWarning().noquote() << "Control" << ToQString(row.name) << "is declared twice";
        QWidget* control = Make(row, parent);
        // A row without a widget is not recorded: neither Find nor Row knows it, and a row naming
        // it as container lands on the window.
        if (control == nullptr) continue;
        control->setObjectName(ToQString(row.name));
        // ScaleFormControls skips widgets without this mark.
        SetControlKind(*control, row.kind);
        if (row.fontSize > 0) {
            QFont font = control->font();
            font.setPointSizeF(row.fontSize);
            control->setFont(font);
        }

        QSizeF size(DesignToPixels(row.width, options.unit, options.pixelsPerInch),
                    DesignToPixels(row.height, options.unit, options.pixelsPerInch));
        // An animated button whose window names no picture shows the faces the program keeps for it.
        if (row.picture.empty() && row.kind == ControlKind::AniPushButton) {
            // The faces are read as two frames whatever row.cells says. Such a row needs its own
            // width and height, since a missing size is filled in only for a named picture.
            qobject_cast<AniPushButton*>(control)->SetFrames(art::ButtonFaces(row.name, size.toSize()), 2);
        }
        if (!row.picture.empty()) {
            QImage picture = options.picture ? options.picture(row.picture) : QImage();
            if (picture.isNull() && row.kind != ControlKind::AniPushButton) {
                picture = PlaceholderPicture(ToQString(row.picture), size.toSize());
            }
            SetPicture(*control, row, picture);
            // A box without a designed size is sized by its pictures, this one and later ones.
            if (auto* box = qobject_cast<PictureBox*>(control); box && size.isEmpty()) box->SetAutoSize(true);
            // Must follow the box test above, which looks for a missing size; filling it in first
            // would hide that. Each side is filled separately, so a designed width survives a
            // missing height.
            if (size.width() <= 0) size.setWidth(picture.width());
            if (size.height() <= 0) size.setHeight(picture.height());
        }
        PlaceControl(*control, QRectF(QPointF(DesignToPixels(row.left, options.unit, options.pixelsPerInch),
                                              DesignToPixels(row.top, options.unit, options.pixelsPerInch)),
                                      size));
        control->setVisible(row.visible);
        // The row is copied, but its string views still point at the caller's text, which must
        // outlive the WindowControls.
        built.controls_.emplace_back(row, control);
    }
    // Runs after the loop, so the callback meets controls that already have their place, font and
    // picture.
    if (options.text) {
        for (const auto& [row, control] : built.controls_) {
            // The pointer is tested because an earlier callback may have destroyed the widget.
            if (row.text.table != 0 && control) options.text(*control, row.text);
        }
    }
    return built;
}

} // namespace thornmere
