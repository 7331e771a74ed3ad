/*
 * Stands in for the map and the other windows around the army dialogs. Requests become lines in
 * Trace, which the inherited dialog services also write to, so clicks, sounds and map changes keep
 * their relative order. The map view and the stage scenario are real objects or fakes held here
 * and handed out by reference. Only the armoury list is opened as a window, over the same game
 * state.
 */
#pragma once
// The army dialogs' host on stage 13: what the dialogs ask of the map and of the other windows recorded in
// one trace; the armoury list opened for real and read at once.

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "VarnControls.h"
#include "army/ArmouryFrm.h"
#include "army/ArmyDialogHost.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "dialogs/DialogType.h"
#include "support/FakeDialogServices.h"
#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"

#include <QString>
#include <QTimer>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere::test {

class FakeArmyHost final : public ArmyDialogHost, public test::FakeDialogServices {
  public:
    // The base is built before Trace and may only keep its address at this point. Setting Tutor
    // makes the dialogs see Hooks instead of the base's own tutorial.
    explicit FakeArmyHost(GameState& state) : FakeDialogServices(Trace), state_(state) { Tutor = &Hooks; }
    std::vector<std::string> Trace;
    test::FakeScenarioView View{Stage13Data()};
    NoRivalLords Rivals;
    // Must stay below Rivals, since members are built in declaration order and this one is given a
    // reference to it.
    Stage13Scenario StageScenario{Stage13Data(), Rivals};
    StageTutorialHooks Hooks;

    void ShowHelperText(TableText t) override { Trace.push_back("map hint " + std::to_string(t.Entry)); }
    void PlayChannelSound(int channel, std::string_view file) override {
        Trace.push_back("sound " + std::to_string(channel) + " " + std::string(file));
    }
    void StopChannelSound(int channel) override { Trace.push_back("stop " + std::to_string(channel)); }
    void SetFromRelLbl(std::string_view) override {}
    ScenarioView& ArmyMap() override { return View; }
    Scenario& ArmyScenario() override { return StageScenario; }
    void SetMapPicture(MapObject object, std::string_view picture) override {
        Trace.push_back(MapObjectName(object) + " " + std::string(picture));
    }
    void ShowArmyDialog(DialogType dialog) override {
        Trace.emplace_back(DialogName(dialog));
        if (dialog == DialogType::ArmouryFrm) {
            // The real list, closed at once after the test read it.
            ArmouryFrm list(state_, *this);
            // Queued before the modal call, because the timer fires only once that call runs its
            // event loop. Queued afterwards, nothing here would close the list. The captured list
            // outlives the callback, as ShowModal returns after done.
            QTimer::singleShot(0, [&] {
                Armoury = list.findChild<VarnLabel*>("BowLbl")->Caption();
                list.done(0);
            });
            list.ShowModal();
        }
    }
    void PressCampForSplit(uint8_t camp) override { Trace.push_back("split press " + std::to_string(camp)); }
    void BringCampToFront(uint8_t camp) override { Trace.push_back("front " + std::to_string(camp)); }
    void ShowSmithOrderOnMap(int16_t nameEntry, std::string_view batch) override {
        Trace.push_back("smith " + std::to_string(nameEntry) + " " + std::string(batch));
    }
    // The bow label's caption from the latest armoury list, empty until one has been opened.
    QString Armoury;

  private:
    GameState& state_;
};

} // namespace thornmere::test
