#pragma once
// The tutorial as the demo folder teaches it: one table of the steps, each with the text the panel shows
// (entry `step` of "tutorial.loc") and what a player who follows that text does. The maker writes the texts
// from it and the tutorial journey plays the actions, so that a text and what is done at its step cannot
// part.

#include <cstdint>
#include <span>
#include <string_view>

namespace thornmere::demo {

// What the player does with a hand.
enum class LessonHand : uint8_t {
    Next,         // the panel's Next
    Click,        // a left click on the control
    RightClick,   // a right press and release
    Press,        // a left press and release, as a slot or a plot's button takes it
    KeyF3,        // the F3 key on the map
    EndTurn,      // the end-turn button, and the turn watched to its end
    WalkOn,       // the marker of waypoint `number` clicked and the walk watched to its end
    Walk,         // army camp `number / 100` right-pressed, then waypoint `number % 100` walked on to
    HoldUpUntil,  // the recruiting's up button held until `number` are raised
    LookForArrow, // nothing done: the player finds the arrow pointing at the control
    ScrollTo,     // the arrow keys held, one after the other, until the control is in sight
    Wait,         // nothing done: what comes opens by itself
};

// Where the control is: the tutorial panel, the top bar, the map, or the dialog the lessons are in.
enum class LessonPlace : uint8_t { Panel, TopBar, Map, Dialog };

// One row: a step's text on its first row (empty on the rows after it, which are more of the same step's
// actions), then one action and the step it leads to.
struct TutorialLesson {
    int16_t step;
    std::string_view text;
    LessonHand hand;
    LessonPlace place = LessonPlace::Panel;
    std::string_view control = {};
    int number = 0;
    int16_t leadsTo = 0;
    std::string_view opens = {}; // the dialog it opens, in which the rows after it are done
    bool closesDialog = false;   // it closes the dialog the rows are in
};

// Steps 0 (the introduction) to 60 in order, every step with its text first.
std::span<const TutorialLesson> DemoTutorialLessons();

} // namespace thornmere::demo
