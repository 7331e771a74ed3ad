#pragma once
// The objectives screen: the stage's objective lines, each met one in green, and the ways on from there:
// Close, Continue once the stage is won, Replay the mission and Exit to Title after a defeat, and the stage's
// intro text again. Closing the screen unloads it; its marks live in the game state.
//
//     TipsFrm::ShowObjectives(state, host);                                    // the intro, a won stage, a
//     defeat TipsFrm::ShowObjectives(state, host, TipsFrm::Opening::ObjectivesButton); // from the map's
//     bottom bar TipsFrm::NextLbl_Click(state, host);                                     // the tutorial's
//     finish label

#include "ControlRows.h"
#include "GameWindow.h"
#include "PicturePrefetch.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <string_view>
#include <vector>

namespace thornmere {

class DialogHost;
struct GameState;

class TipsFrm : public GameWindow {
    Q_OBJECT
  public:
    enum class Opening {
        Caller,           // the set-up's intro, the victory test, a won castle, the defeat
        ObjectivesButton, // the map's objectives button: the intro label is offered in every view
    };

    // Loads the screen, shows it modal and unloads it; returns when it has closed (unless Continue or Exit to
    // Title ended the program).
    static void ShowObjectives(GameState& state, DialogHost& host, Opening opening = Opening::Caller);
    // Continue: the won stage ends and the next program starts.
    static void NextLbl_Click(GameState& state, DialogHost& host);
    // The parts of picture files every opening of the screen reads, for a start that decodes them ahead: the
    // screen covers the game's screen of the given size and keeps only the part of its background it shows.
    static std::vector<PicturePart> PictureParts(const GameState& state, QSize gameScreen);
    // The screen's face, for a start that opens it ahead: its font file takes milliseconds to read, once.
    static QFont Face();

    // The screen after its load, as ShowObjectives makes it; public for tests.
    TipsFrm(GameState& state, DialogHost& host, Opening opening, QWidget* parent = nullptr);

  private:
    void Form_Load(Opening opening);
    void Form_Activate();
    void Label1_GotFocus();
    void Image3_Click();
    void Image4_Click();
    // A caption that looks pressed while its hot area is held.
    void PressCaption(const char* caption, bool down);
    // Shows the part of a graphics file's picture that the window shows of a picture control where it stands.
    void ShowPicturePart(const char* control, std::string_view file);

    GameState& state_;
    DialogHost& host_;
    WindowControls controls_;
    bool defeatView_ = false;
    bool introShown_ = false;
};

} // namespace thornmere
