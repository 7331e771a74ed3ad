#pragma once
// A control array: element 0 is the control placed in the window's design, further elements are loaded and
// unloaded while the game runs. A new element is a hidden copy of element 0 (same container, place, size and
// picture). Loading an element that is loaded, unloading one that is not, and unloading element 0 change
// nothing, so code that loads or unloads twice goes on without error.

#include "ControlKind.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace thornmere {

template <class Control> class ControlArray {
  public:
    // Makes a new element from element 0; the default makes a hidden copy as described above.
    using Maker = std::function<Control*(int index, Control& first)>;

    explicit ControlArray(Control* first, Maker maker = {})
        : maker_(maker ? std::move(maker) : DefaultMaker) {
        elements_[0] = first;
    }

    // The element, loaded now if it was not.
    Control* Load(int index) {
        if (Control* existing = (*this)[index]) return existing;
        Control* first = (*this)[0];
        if (index < 0 || first == nullptr) return nullptr;
        Control* made = maker_(index, *first);
        elements_[index] = made;
        return made;
    }

    void Unload(int index) {
        if (index == 0) return;
        auto it = elements_.find(index);
        if (it == elements_.end()) return;
        if (Control* control = it->second) {
            control->hide();
            // Deleted once the event under way is over: the element may be unloaded from one of its own
            // events.
            control->deleteLater();
        }
        elements_.erase(it);
    }

    // The element, or nothing when it is not loaded.
    Control* operator[](int index) const {
        auto it = elements_.find(index);
        return it == elements_.end() ? nullptr : it->second.data();
    }

    [[nodiscard]] bool Loaded(int index) const { return (*this)[index] != nullptr; }

    [[nodiscard]] std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const auto& [index, control] : elements_) {
            if (control) indices.push_back(index);
        }
        return indices;
    }

  private:
    static Control* DefaultMaker(int index, Control& first) {
        auto* made = new Control(first.parentWidget());
        made->setObjectName(first.objectName());
        made->setProperty("index", index);
        if constexpr (requires { made->SetPicture(first.Picture()); }) made->SetPicture(first.Picture());
        made->setGeometry(first.geometry());
        if (auto kind = KindOf(first)) SetControlKind(*made, *kind);
        made->hide();
        return made;
    }

    Maker maker_;
    std::map<int, QPointer<Control>> elements_;
};

} // namespace thornmere
