#pragma once
// A TurnHost that shows nothing and closes every dialog unanswered: for runs of the end of turn where only
// the state matters (benchmarks, fuzzing).

#include "turn/TurnHost.h"

namespace thornmere::test {

// Everything but the map port, for a host whose map port comes from elsewhere (a null scenario view).
class SilentTurnDialogs : public TurnHost {
  public:
    void ShowHelperText(TableText) override {}
    void PlayChannelSound(int, std::string_view) override {}
    void ShowPlotPicture(uint8_t, FieldPicture) override {}
    void ShowPlotLegend(int, int, int, int) override {}
    void PlaceCastlePicture(MapPicture, int16_t, int16_t) override {}
    void PlaceSkull(uint8_t) override {}
    void RemoveSkulls() override {}
    void PlayFaunaSound(std::string_view) override {}
    void PlayClickSound() override {}
    void ShowEventDialog(TableText, EventButton) override {}
    void ShowChurchDemand(ChurchDemand) override {}
    void ShowTournamentOffer() override {}
    void ShowMovieWindow() override {}
    void SetFromTourLbl(std::string_view) override {}
    void ResetBlacksmithOrder() override {}
    void RefreshWorkSite(WorkSite) override {}
    void PlunderSelectedVillage() override {}
    void ShowMousePointer() override {}
};

class SilentTurnHost : public SilentTurnDialogs, public NullMapPort {};

} // namespace thornmere::test
