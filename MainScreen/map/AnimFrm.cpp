/*
 * Turns timer ticks into pictures on the map and into signals for the dialogs. Each map animation
 * has one position, shared by its table row, its timer and its frame counter; a tick advances a
 * counter, builds a frame name such as "CaveFrame3", fetches that picture and hands it to the
 * callback that sets an image. Birds, rings and fish have handlers of their own, because they also
 * move, depend on the armies or run only for a short burst. The eight walk timers share one frame
 * position and one target image, so they are meant to run one at a time.
 */
#include "map/AnimFrm.h"

#include "art/MapFrameArt.h"
#include "core/GameState.h"

#include <QRect>

namespace thornmere {

namespace {

// The position of a row in kAnimations is its identity: it is cast to and from AnimationTimer and
// also indexes mapTimers_ and counters_. A new or moved row needs the same change in all of them.
struct MapAnimation {
    std::string_view name;   // as the scenario names it
    std::string_view frames; // frame pictures' name before their number
    int interval;
    std::string_view image; // the map image it flips
};
// By AnimationTimer.
constexpr std::array<MapAnimation, 11> kAnimations{{
    {"cave", "CaveFrame", 150, "CaveImg1"},
    {"watterfall", "WatterFallFrame", 150, "WaterfallImg1"},
    {"windmill", "WindMillFrame", 150, "WindmillImg"},
    {"garry", "GarryFrame", 200, "GarryImg"},
    {"chapel", "ChapelFrame", 200, "ChapelImg1"},
    {"gchapel", "GChapelFrame", 200, "GChapelImg1"},
    {"hut", "HutFrame", 200, "HutImg1"},
    {"chest", "ChestFrame", 200, "ChestImg"},
    {"fish", "FishFrame", 3000, "FishImg1"},
    {"bird", "BirdFrame", 150, "BirdImg1"},
    {"selector", "SelectorFrame", 150, "SelectorImg"},
}};

std::string Numbered(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

// MoveBird looks up a step for each bird with a checked index, so this may not exceed the five
// entries of kBirdSteps.
constexpr int kBirds = 5;

} // namespace

// The counters are listed in table order: cave, waterfall, windmill and fish get the eight-frame
// order, the others the six-step swing 1, 2, 3, 4, 3, 2. The fish and the rings draw their frames
// from fish_ and rings_ instead.
AnimFrm::AnimFrm(GameState& state, FindImage setPicture, MapImagePlace place, MoveImage move, MapSize mapSize,
                 QObject* parent)
    : QObject(parent), state_(state), setPicture_(std::move(setPicture)), place_(std::move(place)),
      move_(std::move(move)),
      mapSize_(std::move(mapSize)), counters_{FrameCounter{kEightFrames}, FrameCounter{kEightFrames},
                                              FrameCounter{kEightFrames}, FrameCounter{kSwingFrames},
                                              FrameCounter{kSwingFrames}, FrameCounter{kSwingFrames},
                                              FrameCounter{kSwingFrames}, FrameCounter{kSwingFrames},
                                              FrameCounter{kEightFrames}, FrameCounter{kSwingFrames},
                                              FrameCounter{kSwingFrames}} {
    for (size_t i = 0; i < kAnimations.size(); ++i) {
        const auto timer = static_cast<AnimationTimer>(i);
        mapTimers_[i].SetInterval(kAnimations[i].interval);
        connect(&mapTimers_[i], &GameTimer::Tick, this, [this, timer] {
            // The slow fish timer shows nothing itself; it only starts the fast one. A jump lasts
            // nine ticks of 100, or 900, and so is over well before the next start 3000 later.
            if (timer == AnimationTimer::FishTimer) return FishTimer2.SetEnabled(true);
            if (timer == AnimationTimer::BirdTimer) return BirdTick();
            if (timer == AnimationTimer::RingSelectorTimer) return RingsTick();
            FlipTick(timer);
        });
    }
    // The timers are numbered from 1, as in WalkAnimation, and stored from 0. The number is
    // captured by value, so each timer keeps its own.
    for (int t = 1; t <= 8; ++t) {
        GameTimer& timer = walkTimers_.at(static_cast<size_t>(t - 1));
        timer.SetInterval(80);
        connect(&timer, &GameTimer::Tick, this, [this, t] { WalkTick(t); });
    }
    connect(&FishTimer2, &GameTimer::Tick, this, &AnimFrm::FishTick);
    connect(&ArrowTimer, &GameTimer::Tick, this, [this] { emit ArrowFrame(arrow_.Next()); });
    // The cell lives in the game state and not in this object, and the fire and the candles all
    // advance that same value.
    connect(&BlacksmithTimer, &GameTimer::Tick, this,
            [this] { emit DialogCell(1, NextDialogCell(state_.DialogAnimCell, kFireLastCell)); });
    for (GameTimer* candle : {&CandleTimer, &CandleTimer2, &CandleTimer3})
        connect(candle, &GameTimer::Tick, this,
                [this] { emit DialogCell(2, NextDialogCell(state_.DialogAnimCell, kCandleLastCell)); });
}

QImage AnimFrm::Picture(std::string_view name) const {
    // The frames are the program's own art, drawn on their first showing and kept.
    return MapFrameArt(name);
}

GameTimer& AnimFrm::Timer(AnimationTimer timer) {
    return mapTimers_.at(static_cast<size_t>(timer));
}

void AnimFrm::SetTimer(AnimationTimer timer, bool enabled) {
    Timer(timer).SetEnabled(enabled);
}

bool AnimFrm::TimerOfName(std::string_view name, AnimationTimer& timer) {
    for (size_t i = 0; i < kAnimations.size(); ++i)
        if (kAnimations[i].name == name) {
            timer = static_cast<AnimationTimer>(i);
            return true;
        }
    return false;
}

// "BirdImg1(2)" is cut to "BirdImg1", which matches the bird row and gives "BirdFrame1". No
// counter moves, so asking does not disturb a running animation.
QImage AnimFrm::FirstFrameOf(std::string_view image) {
    // An element of a control array ("BirdImg1(2)") flips with its array.
    if (const size_t open = image.find('('); open != std::string_view::npos) image = image.substr(0, open);
    for (const MapAnimation& animation : kAnimations)
        if (animation.image == image) return MapFrameArt(Numbered(animation.frames, 1));
    return {};
}

void AnimFrm::FlipTick(AnimationTimer timer) {
    const auto i = static_cast<size_t>(timer);
    // The counter advances once per tick, before the images are chosen, so all windmills or chests
    // that are updated get the same frame.
    const std::string frame = Numbered(kAnimations[i].frames, counters_[i].Next());
    const QImage picture = Picture(frame);
    if (timer == AnimationTimer::WindMillTimer || timer == AnimationTimer::ChestTimer) {
        // The windmills turn in step while intact; the chests while still on the map.
        for (int n = 1; n <= 3; ++n) {
            const auto k = static_cast<size_t>(n - 1);
            const bool animated = timer == AnimationTimer::WindMillTimer ? state_.WindmillState[k] >= 100
                                                                         : state_.ChestState[k] == 1;
            // The table holds the stem for these two, and the number is added here: "WindmillImg"
            // becomes "WindmillImg1" to "WindmillImg3".
            if (animated) setPicture_(Numbered(kAnimations[i].image, n), picture);
        }
        return;
    }
    setPicture_(kAnimations[i].image, picture);
}

void AnimFrm::BirdTick() {
    const QSize map = mapSize_();
    for (int k = 0; k < kBirds; ++k) {
        const std::string name = "BirdImg1(" + std::to_string(k) + ")";
        // The bird's position is read back from its image at every tick; no copy is kept here, so
        // moving the image elsewhere also moves the flight.
        const QRect at = place_(name);
        int left = at.left();
        int top = at.top();
        MoveBird(k, left, top, map.width(), map.height(), state_.Random);
        move_(name, QPoint(left, top));
    }
    const auto i = static_cast<size_t>(AnimationTimer::BirdTimer);
    const QImage frame = Picture(Numbered("BirdFrame", counters_[i].Next()));
    for (int k = 0; k < kBirds; ++k) setPicture_("BirdImg1(" + std::to_string(k) + ")", frame);
}

void AnimFrm::RingsTick() {
    const RingTick tick =
        rings_.Next(state_.ArmyExists1.isTrue(), state_.ArmyExists2.isTrue(), state_.ArmyExists3.isTrue());
    // Once stopped, the rings stay still until the timer is enabled again from outside, even if an
    // army appears later. With armies 1 and 3 present, only "SelectorImg(0)" and "SelectorImg(2)"
    // get the frame.
    if (tick.Stop) SetTimer(AnimationTimer::RingSelectorTimer, false);
    const QImage frame = Picture(Numbered("SelectorFrame", tick.Frame));
    for (int r = 0; r < 3; ++r)
        if (tick.RingShown.at(static_cast<size_t>(r)))
            setPicture_("SelectorImg(" + std::to_string(r) + ")", frame);
}

void AnimFrm::FishTick() {
    const uint8_t frame = fish_.Next();
    // Frame 0 comes on the ninth tick. It clears the image and stops only the fast timer, so the
    // slow one can start the next jump.
    if (frame == 0) {
        setPicture_("FishImg1", QImage());
        FishTimer2.SetEnabled(false);
        return;
    }
    setPicture_("FishImg1", Picture(Numbered("FishFrame", frame)));
}

// A direction outside 1 to 8 gives timer 0 and must stop here, as WalkTimer(0) would throw. A walk
// timer that is already running is not stopped; TurnTimersOff does that.
void AnimFrm::StartWalk(uint8_t walkDirection) {
    const WalkAnimation walk = WalkAnimationFor(walkDirection);
    if (walk.Timer != 0) WalkTimer(walk.Timer).SetEnabled(true);
}

void AnimFrm::TurnTimersOff() {
    for (GameTimer& t : walkTimers_) t.SetEnabled(false);
}

void AnimFrm::WalkTick(int timer) {
    // The image name is kept between ticks, so if the selection is cleared during a walk, the camp
    // that was walking goes on being animated.
    if (state_.SelectedArmy >= 1 && state_.SelectedArmy <= 3)
        walkImage_ = "ArmyCamp" + std::to_string(state_.SelectedArmy) + "Img";
    if (walkImage_.empty()) return;
    uint8_t first = 0;
    // The tick knows only its timer, so the direction table is searched backwards for the first
    // frame. Timer 1 serves direction 2 and starts at 9; with walkFrame_ at 3 it shows "p12". A
    // new walk does not reset walkFrame_, so it enters the cycle where the last one left off.
    for (uint8_t d = 1; d <= 8; ++d)
        if (WalkAnimationFor(d).Timer == timer) first = WalkAnimationFor(d).FirstFrame;
    setPicture_(walkImage_, Picture(Numbered("p", NextWalkFrame(walkFrame_, first))));
}

} // namespace thornmere
