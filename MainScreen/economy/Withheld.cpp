/*
 * Decides whether a control is kept from the player. The stage's names are copied into a set at
 * construction, and the tutorial is asked only about a control missing from that set.
 */
#include "economy/Withheld.h"

#include "core/TutorialHooks.h"

namespace thornmere {

WithheldItems::WithheldItems(std::initializer_list<std::string_view> controls) {
    for (std::string_view control : controls) controls_.emplace(control);
}

WithheldItems::WithheldItems(const std::vector<std::string_view>& controls) {
    for (std::string_view control : controls) controls_.emplace(control);
}

bool WithheldItems::Contains(std::string_view control) const {
    return controls_.contains(control);
}

bool WithheldItems::Withholds(std::string_view window, std::string_view control,
                              const TutorialHooks& tutorial) const {
    if (Contains(control)) return true;
    // The tutorial knows items by window and control together: "BuildFrm" and "CastleBtn" become
    // "BuildFrm.CastleBtn".
    std::string item(window);
    item += '.';
    item += control;
    return tutorial.IsWithheld(item);
}

} // namespace thornmere
