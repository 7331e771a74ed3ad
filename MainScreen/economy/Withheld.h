#pragma once
// The items of a dialog that a stage keeps out of the player's reach (a building the stage does not offer, a
// unit it does not teach). A dialog takes the set when it is made and applies it at every activation, after
// the activation's own enabling, so a withheld item never comes back.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere {

class TutorialHooks;

class WithheldItems {
  public:
    WithheldItems() = default;
    WithheldItems(std::initializer_list<std::string_view> controls);
    explicit WithheldItems(const std::vector<std::string_view>& controls);

    // Whether the dialog's control (its name, e.g. "CastleBtn") is withheld by the stage or, for the dialog
    // `window` ("BuildFrm"), by the tutorial at its present step.
    [[nodiscard]] bool Contains(std::string_view control) const;
    [[nodiscard]] bool Withholds(std::string_view window, std::string_view control,
                                 const TutorialHooks& tutorial) const;
    [[nodiscard]] bool Empty() const { return controls_.empty(); }

  private:
    std::set<std::string, std::less<>> controls_;
};

} // namespace thornmere
