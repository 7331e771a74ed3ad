#include "support/RecordingTurnHost.h"

#include <algorithm>
#include <stdexcept>

namespace thornmere::testing {

namespace {

// The enum's value is the index, so the names must stay in the enum's order: value 5 gives
// "CattleRes". A new value needs a name here, or the read runs past the array.
const char* Name(FieldPicture picture) {
    static constexpr const char* kNames[] = {"EmptyRes",  "CropsRes1", "CropsRes2", "CropsRes3",
                                             "CropsRes4", "CattleRes", "FloodRes",  "HireRes"};
    return kNames[static_cast<int>(picture)];
}

const char* Name(EventButton button) {
    static constexpr const char* kNames[] = {"none", "OkAniBtn", "Noanibtn"};
    return kNames[static_cast<int>(button)];
}

const char* Name(WorkSite site) {
    static constexpr const char* kNames[] = {"Wood", "Stone", "Ore"};
    return kNames[static_cast<int>(site)];
}

} // namespace

// Tells a log post from a plain hint by comparing both message counts with those seen at the
// previous hint. With 2 seen and 3 now in the first list, text 99 is traced as "log 1" and the
// entry of MsgLbl[2]; with both counts unchanged it is traced as "hint 99".
void RecordingTurnHost::ShowHelperText(TableText text) {
    // A post shows text 99 in the hint line right after its line went into the log: name the line.
    const auto& log = state_.MessageLog;
    if (text == CampaignText(99) && log.MessageCount1 != seenCount1_) {
        Trace.push_back("log 1 " + std::to_string(log.MsgLbl[log.MessageCount1 - 1U].Entry));
    } else if (text == CampaignText(99) && log.MessageCount2 != seenCount2_) {
        // Reached only when the first list's count is unchanged; if both had grown since the last
        // hint, just the first list's line would be named.
        Trace.push_back("log 2 " + std::to_string(log.MsgLbl2[log.MessageCount2 - 1U].Entry));
    } else {
        Trace.push_back("hint " + (text.Empty() ? std::string("-") : std::to_string(text.Entry)));
    }
    // Taken at every hint, not just at posts, so the next comparison covers only what happened
    // since this call.
    seenCount1_ = log.MessageCount1;
    seenCount2_ = log.MessageCount2;
    // The end of turn empties the hint line and then, with the option on, the lists.
    if (text.Empty() && state_.GameOptions.DeleteMessages.isSet()) seenCount1_ = seenCount2_ = 0;
}

void RecordingTurnHost::PlayChannelSound(int channel, std::string_view file) {
    if (RecordSounds) Trace.push_back("sound " + std::to_string(channel) + " " + std::string(file));
}

void RecordingTurnHost::ShowPlotPicture(uint8_t plotImage, FieldPicture picture) {
    Trace.push_back("plot " + std::to_string(plotImage) + " " + Name(picture));
}

void RecordingTurnHost::ShowPlotLegend(int hired, int crops, int cattle, int empty) {
    Trace.push_back("legend " + std::to_string(hired) + " " + std::to_string(crops) + " " +
                    std::to_string(cattle) + " " + std::to_string(empty));
}

// The same empty rectangle whatever was moved before, so positions worked out from an object's
// place do not reflect earlier moves in the trace.
MapRect RecordingTurnHost::ObjectRect(MapObject) {
    return {};
}

void RecordingTurnHost::MoveObject(MapObject object, int16_t left, int16_t top) {
    Trace.push_back("move " + MapObjectName(object) + " " + std::to_string(left) + "," + std::to_string(top));
}

void RecordingTurnHost::SetObjectPicture(MapObject object, MapPicture picture) {
    Trace.push_back("picture " + MapObjectName(object) + " " + std::string(MapPictureName(picture)));
}

void RecordingTurnHost::SetObjectVisible(MapObject object, bool visible) {
    Trace.push_back(std::string(visible ? "show " : "hide ") + MapObjectName(object));
}

// Answers from the test's list alone: images not in it count as visible, and SetObjectVisible does
// not change the answer.
bool RecordingTurnHost::IsObjectVisible(MapObject object) {
    return std::find(HiddenImages.begin(), HiddenImages.end(), object) == HiddenImages.end();
}

void RecordingTurnHost::BringToFront(MapObject object) {
    Trace.push_back("front " + MapObjectName(object));
}

void RecordingTurnHost::CreateElement(MapObject element) {
    Trace.push_back("create " + MapObjectName(element));
}

void RecordingTurnHost::RemoveElement(MapObject element) {
    Trace.push_back("remove " + MapObjectName(element));
}

void RecordingTurnHost::PlaceCastlePicture(MapPicture level, int16_t centreX, int16_t centreY) {
    Trace.push_back("castle " + std::string(MapPictureName(level)) + " " + std::to_string(centreX) + "," +
                    std::to_string(centreY));
}

void RecordingTurnHost::ScrollMapTo(MapPoint leftTop) {
    Trace.push_back("scroll " + std::to_string(leftTop.x) + "," + std::to_string(leftTop.y));
}

void RecordingTurnHost::FlashObject(MapObject object) {
    Trace.push_back("flash " + MapObjectName(object));
}

void RecordingTurnHost::SetLabelNumber(MapLabel label, int32_t value) {
    Trace.push_back("label " + std::string(MapLabelName(label)) + " " + std::to_string(value));
}

void RecordingTurnHost::ClearLabel(MapLabel label) {
    Trace.push_back("clear " + std::string(MapLabelName(label)));
}

void RecordingTurnHost::SetLabelColour(MapLabel label, uint32_t colour) {
    Trace.push_back("colour " + std::string(MapLabelName(label)) + " " + std::to_string(colour));
}

void RecordingTurnHost::PlaceSkull(uint8_t village) {
    Trace.push_back("skull " + std::to_string(village));
}

void RecordingTurnHost::RemoveSkulls() {
    Trace.emplace_back("skulls removed");
}

void RecordingTurnHost::PlayFaunaSound(std::string_view file) {
    Trace.push_back("fauna " + std::string(file));
}

void RecordingTurnHost::PlayClickSound() {
    if (RecordSounds) Trace.emplace_back("click");
}

// The callback runs while the event's code is still in the state. The code is cleared last, so one
// that the callback puts there is dropped too.
void RecordingTurnHost::ShowEventDialog(TableText text, EventButton hidden) {
    Trace.push_back("event " + std::to_string(state_.PendingEvent) + " text " + std::to_string(text.Entry) +
                    " hide " + Name(hidden));
    EventCodes.push_back(state_.PendingEvent);
    if (OnEventDialog) OnEventDialog(state_, state_.PendingEvent);
    state_.PendingEvent = 0;
}

void RecordingTurnHost::ShowChurchDemand(ChurchDemand demand) {
    // The tax is read before the callback runs, so the line shows the amount demanded even if the
    // answer changes it.
    Trace.push_back(demand == ChurchDemand::Tax ? "church tax " + std::to_string(state_.ChurchTax)
                                                : std::string("church stake"));
    if (OnChurchDemand) OnChurchDemand(state_, demand);
}

void RecordingTurnHost::ShowTournamentOffer() {
    Trace.emplace_back("tournament offer");
    if (OnTournamentOffer) OnTournamentOffer(state_);
}

void RecordingTurnHost::ShowMovieWindow() {
    // The three parts are joined without a separator: 1, 0 and 2 give "movie 102".
    Trace.push_back("movie " + std::to_string(state_.PendingMovie[0]) +
                    std::to_string(state_.PendingMovie[1]) + std::to_string(state_.PendingMovie[2]));
    if (OnMovieWindow) OnMovieWindow(state_);
}

void RecordingTurnHost::SetFromTourLbl(std::string_view caption) {
    Trace.push_back("FromTourLbl " + std::string(caption));
}

void RecordingTurnHost::ResetBlacksmithOrder() {
    Trace.emplace_back("blacksmith reset");
}

void RecordingTurnHost::RefreshWorkSite(WorkSite site) {
    Trace.push_back(std::string("site ") + Name(site));
}

// The host takes nothing from the village itself; any effect on the state has to come from
// OnPlunder.
void RecordingTurnHost::PlunderSelectedVillage() {
    Trace.push_back("plunder " + std::to_string(state_.SelectedVillage));
    if (OnPlunder) OnPlunder(state_);
}

void RecordingTurnHost::ShowMousePointer() {
    Trace.emplace_back("pointer");
}

// Copies of the matching lines in trace order. The match is on characters, not words: "hint 1"
// also finds "hint 12", and an empty prefix finds every line.
std::vector<std::string> RecordingTurnHost::Lines(std::string_view prefix) const {
    std::vector<std::string> lines;
    for (const auto& line : Trace) {
        if (line.starts_with(prefix)) lines.push_back(line);
    }
    return lines;
}

void FakeRivalLords::RunRivalLordsTurn(GameState& state, TurnHost& host) {
    ++Turns;
    // Written before Play runs, so what the rivals do through a host on the same trace comes after
    // "rivals". Without a trace only the count is kept.
    if (trace_ != nullptr) trace_->Trace.emplace_back("rivals");
    if (Play) Play(state, host);
}

// Counts and notes the call but leaves the state alone, so a mission under way stays unresolved.
void FakeScoutMission::ResolveScoutMission(GameState& /*state*/, TurnHost& /*host*/) {
    ++Calls;
    if (trace_ != nullptr) trace_->Trace.emplace_back("scout");
}

// Fixes the clock as well as the seed, because a reseed from a running clock would make the later
// draws differ from run to run.
void MakeRepeatable(GameState& state, uint32_t seed) {
    state.Random.SetClock([] { return 43200.25; });
    state.Random.Seed(seed);
}

// Tries the seeds from 1 to 16777215 in turn and keeps the first that passes. The accept function
// must make the same draws, in the same order, as the code under test will make, since that code
// starts from the same seed.
void SeedSoThat(GameState& state, const std::function<bool(VbRandom&)>& accept) {
    for (uint32_t seed = 1; seed < (1U << 24U); ++seed) {
        // Each trial works on a copy, so the state's own generator is untouched until a seed fits,
        // and also when none does and the search throws.
        VbRandom trial = state.Random;
        trial.Seed(seed);
        if (accept(trial)) {
            state.Random.Seed(seed);
            return;
        }
    }
    throw std::runtime_error("no seed gives the wanted draws");
}

// For code that reseeds from the clock before it draws: with span 6, base 1 and wanted 4, the
// search stops at the first seed whose Draw(6, 1) after Randomize returns 4. This holds only if
// the clock reads the same in the trial and in the real run, as it does after MakeRepeatable.
void SeedForDrawAfterReseed(GameState& state, double span, double base, int32_t wanted) {
    SeedSoThat(state, [&](VbRandom& random) {
        random.Randomize();
        return random.Draw(span, base) == wanted;
    });
}

} // namespace thornmere::testing
