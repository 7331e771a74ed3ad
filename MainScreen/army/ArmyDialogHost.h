#pragma once
// What the army dialogs need of the program's other windows beyond the realm dialogs' host: the map as the
// scenario sees it (camp images, markers, rings, icons), the stage's scenario, the map's pictures by name,
// the nested army dialogs, the start of a split on the map, and the map's blacksmith labels. The stage
// program implements it over the map; a test records it.

#include "core/MapObject.h"
#include "dialogs/DialogType.h"
#include "economy/RealmDialogHost.h"

#include <cstdint>
#include <string_view>

namespace thornmere {

class Scenario;
class ScenarioView;

class ArmyDialogHost : public virtual RealmDialogHost {
  public:
    [[nodiscard]] virtual ScenarioView& ArmyMap() = 0;
    [[nodiscard]] virtual Scenario& ArmyScenario() = 0;
    // A picture of the picture host on a map object ("CampStatusRes2").
    virtual void SetMapPicture(MapObject object, std::string_view picture) = 0;
    // Another army dialog, modal, over the one that asks (the armoury, the combining).
    virtual void ShowArmyDialog(DialogType dialog) = 0;
    // The map's press on camp N's image with the right button: the markers it may walk to, or the hint why
    // not, while `SplitMode` is 1.
    virtual void PressCampForSplit(uint8_t camp) = 0;
    // The map's camp image brought to the front.
    virtual void BringCampToFront(uint8_t camp) = 0;
    // The map's `BlacksmithLbl` and `ProduceWeaponLbl`: the ordered item's name and its batch.
    virtual void ShowSmithOrderOnMap(int16_t nameEntry, std::string_view batch) = 0;

  protected:
    ArmyDialogHost() = default;
    ArmyDialogHost(const ArmyDialogHost&) = default;
    ArmyDialogHost& operator=(const ArmyDialogHost&) = default;
};

} // namespace thornmere
