#pragma once
// The in-game menu: three pages behind three tabs. The main page saves, loads, quits, goes back to the
// title, saves and exits, and shows the about box; the options pages hold the option boxes, which act on the
// running game at once, and the volume buttons. OK writes the options record and hides the menu. The menu is
// made once and only hidden, so it keeps its page and its boxes between openings.

#include "ControlRows.h"
#include "GameWindow.h"
#include "dialogs/MenuOptions.h"

#include <QPointer>

namespace thornmere {

class DialogHost;
class GameTimer;
class SaveLoadHost;
struct GameState;

// What the menu needs of the program besides the options' effects on the map.
class MenuFrmHost : public MenuOptionsHost {
  public:
    // Pictures, click channels and the program's end (the quit confirmation, Save and Exit).
    virtual DialogHost& Dialogs() = 0;
    // The save and load dialogs' host.
    virtual SaveLoadHost& SaveLoad() = 0;
    // The timer window's MenuFadeTimer, or nothing (the title then shows at once).
    virtual GameTimer* MenuFadeTimer() = 0;

  protected:
    MenuFrmHost() = default;
    MenuFrmHost(const MenuFrmHost&) = default;
    MenuFrmHost& operator=(const MenuFrmHost&) = default;
};

class MenuFrm : public GameWindow {
    Q_OBJECT
  public:
    MenuFrm(GameState& state, MenuFrmHost& host, QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void Form_Load();
    void Form_Activate();
    void MenuFadeTimer_Timer();
    void ShowPage(const char* page);
    void ItemClick(const QString& item);
    void ItemHover(QWidget& item);
    void ClearHover(bool window);
    void RedrawVolumeBars();
    void Okanibtn_Click();

    GameState& state_;
    MenuFrmHost& host_;
    WindowControls controls_;
    QPointer<GameTimer> fadeTimer_;
    int fadeStep_ = 0;
    bool shifted_ = false; // the one-shot move after a showing, cleared by OK
    bool highlight_ = false;
};

} // namespace thornmere
