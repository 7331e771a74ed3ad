#pragma once
// The animation window: never shown, it holds the frame pictures of the map's animated objects and the
// timers that flip them onto the map's images (and onto the dialogs' sprites through DialogCell), the
// standing pictures of a player army per walking direction, and the eight walk animations.
//
// Its ring animation is named RingSelectorTimer here, apart from the timer window's one-shot flash.

#include "GameTimer.h"
#include "core/MapObject.h"
#include "map/AnimationSequences.h"

#include <QImage>
#include <QObject>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace thornmere {

struct GameState;

class AnimFrm : public QObject {
    Q_OBJECT
  public:
    // Finds an image of the map by its control name ("CaveImg1", "BirdImg1(2)", "ArmyCamp1Img"); may answer
    // nothing, then a tick leaves it out. Sizes and places of images go through MapImageRect.
    using FindImage = std::function<void(std::string_view name, const QImage& frame)>;
    using MapImagePlace = std::function<QRect(std::string_view name)>;
    using MoveImage = std::function<void(std::string_view name, QPoint at)>;
    using MapSize = std::function<QSize()>;

    AnimFrm(GameState& state, FindImage setPicture, MapImagePlace place, MoveImage move, MapSize mapSize,
            QObject* parent = nullptr);

    // A frame picture or standing picture by its name ("CaveFrame3", "SelectorFrame1", "p17", "SoldierRes2").
    [[nodiscard]] QImage Picture(std::string_view name) const;

    // The map animations by timer and by the names the scenario starts them with ("cave", "selector");
    // "wave", "fish2" and unknown names start nothing.
    void SetTimer(AnimationTimer timer, bool enabled);
    [[nodiscard]] GameTimer& Timer(AnimationTimer timer);
    static bool TimerOfName(std::string_view name, AnimationTimer& timer);
    // The first frame of the animation that flips a map image ("GarryImg", "BirdImg1(2)"), which the image
    // shows before the animation's first tick; none for an image no animation flips.
    static QImage FirstFrameOf(std::string_view image);

    // The walk animation of a walking direction 1..8 (only one runs at a time); all eight stopped.
    void StartWalk(uint8_t walkDirection);
    void TurnTimersOff();
    [[nodiscard]] GameTimer& WalkTimer(int number) { return walkTimers_.at(static_cast<size_t>(number - 1)); }

    GameTimer FishTimer2{100, false};
    GameTimer ArrowTimer{150, false};
    GameTimer BlacksmithTimer{125, false};
    GameTimer CandleTimer{200, false};
    GameTimer CandleTimer2{200, false};
    GameTimer CandleTimer3{200, false};

  signals:
    // A dialog animation's tick: the cell of its strip to show (fire: AnimClip1, candles: AnimClip2).
    void DialogCell(int strip, int cell);
    // The building dialog's arrow frame 1..4.
    void ArrowFrame(int frame);

  private:
    void FlipTick(AnimationTimer timer);
    void BirdTick();
    void RingsTick();
    void FishTick();
    void WalkTick(int timer);

    GameState& state_;
    FindImage setPicture_;
    MapImagePlace place_;
    MoveImage move_;
    MapSize mapSize_;
    std::array<GameTimer, 11> mapTimers_;
    std::array<FrameCounter, 11> counters_;
    FishJump fish_;
    RingAnimation rings_;
    FrameCounter arrow_{kFourFrames};
    std::array<GameTimer, 8> walkTimers_;
    uint8_t walkFrame_ = 0;
    std::string walkImage_;
};

} // namespace thornmere
