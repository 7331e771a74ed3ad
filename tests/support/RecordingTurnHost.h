#pragma once
// A TurnHost that writes every call into a trace of short lines and answers the dialogs from a script, and
// the stage hooks of the end of turn, faked the same way.

#include "core/GameState.h"
#include "turn/TurnHost.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace thornmere::testing {

class RecordingTurnHost : public TurnHost {
  public:
    explicit RecordingTurnHost(GameState& state) : state_(state) {}

    std::vector<std::string> Trace;

    // What a dialog does before it closes. The event dialog's default closes it and clears the code, as both
    // of its buttons do.
    std::function<void(GameState&, uint8_t code)> OnEventDialog;
    std::function<void(GameState&, ChurchDemand)> OnChurchDemand;
    std::function<void(GameState&)> OnTournamentOffer;
    std::function<void(GameState&)> OnMovieWindow;
    std::function<void(GameState&)> OnPlunder;
    std::vector<MapObject> HiddenImages; // images that report themselves hidden
    bool RecordSounds = true;

    // Every event code that was pending when the event dialog opened, in order.
    std::vector<uint8_t> EventCodes;

    void ShowHelperText(TableText text) override;
    void PlayChannelSound(int channel, std::string_view file) override;
    void ShowPlotPicture(uint8_t plotImage, FieldPicture picture) override;
    void ShowPlotLegend(int hired, int crops, int cattle, int empty) override;
    MapRect ObjectRect(MapObject object) override;
    void MoveObject(MapObject object, int16_t left, int16_t top) override;
    void SetObjectPicture(MapObject object, MapPicture picture) override;
    void SetObjectVisible(MapObject object, bool visible) override;
    bool IsObjectVisible(MapObject object) override;
    void BringToFront(MapObject object) override;
    void CreateElement(MapObject element) override;
    void RemoveElement(MapObject element) override;
    void PlaceCastlePicture(MapPicture level, int16_t centreX, int16_t centreY) override;
    void ScrollMapTo(MapPoint leftTop) override;
    void FlashObject(MapObject object) override;
    void SetLabelNumber(MapLabel label, int32_t value) override;
    void ClearLabel(MapLabel label) override;
    void SetLabelColour(MapLabel label, uint32_t colour) override;
    void PlaceSkull(uint8_t village) override;
    void RemoveSkulls() override;
    void PlayFaunaSound(std::string_view file) override;
    void PlayClickSound() override;
    void ShowEventDialog(TableText text, EventButton hidden) override;
    void ShowChurchDemand(ChurchDemand demand) override;
    void ShowTournamentOffer() override;
    void ShowMovieWindow() override;
    void SetFromTourLbl(std::string_view caption) override;
    void ResetBlacksmithOrder() override;
    void RefreshWorkSite(WorkSite site) override;
    void PlunderSelectedVillage() override;
    void ShowMousePointer() override;

    // The lines of the trace that start with the prefix.
    [[nodiscard]] std::vector<std::string> Lines(std::string_view prefix) const;

  private:
    GameState& state_;
    uint8_t seenCount1_ = 0;
    uint8_t seenCount2_ = 0;
};

class FakeRivalLords : public RivalLordsTurn {
  public:
    explicit FakeRivalLords(RecordingTurnHost* trace = nullptr) : trace_(trace) {}
    std::function<void(GameState&, TurnHost&)> Play;
    int Turns = 0;
    void RunRivalLordsTurn(GameState& state, TurnHost& host) override;

  private:
    RecordingTurnHost* trace_;
};

class FakeScoutMission : public ScoutMission {
  public:
    explicit FakeScoutMission(RecordingTurnHost* trace = nullptr) : trace_(trace) {}
    int Calls = 0;
    void ResolveScoutMission(GameState& state, TurnHost& host) override;

  private:
    RecordingTurnHost* trace_;
};

// A fixed clock, so that every reseed of a seeded generator repeats.
void MakeRepeatable(GameState& state, uint32_t seed);

// Seeds the generator with the first seed for which `accept`, run on a copy of it, returns true.
void SeedSoThat(GameState& state, const std::function<bool(VbRandom&)>& accept);

// Seeds the generator so that, after one reseed, the next draw(span, base) gives `wanted`.
void SeedForDrawAfterReseed(GameState& state, double span, double base, int32_t wanted);

} // namespace thornmere::testing
