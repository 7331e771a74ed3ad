// lobbypack: the program the player starts. Its main window's start-up decides whether it runs at all.

#include "BattleHandOver.h"
#include "CustomBattleFrm.h"
#include "GameFonts.h"
#include "LauncherMachine.h"
#include "MainMenu.h"
#include "StartUpTrace.h"
#include "TimerFrm.h"
#include "TutorialPanel.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv) {
    using namespace thornmere;
    using namespace thornmere::lobby;
    // fontconfig sets itself up beside the application object and the start of the window's load, until the
    // window makes its controls. The sound devices are counted once the load has started its own threads.
    StartFontSetUp();
    QApplication application(argc, argv);
    InstallGameFonts();

    const QString programFile = QCoreApplication::applicationFilePath();
    LauncherState state;
    state.AppPath = GameFolder::OfRunningProgram();
    LauncherMachine machine(programFile, state.AppPath);
    TimerFrm timers;
    MainMenu menu(state, timers, machine);
    if (!menu.Form_Load(machine.Probes(), QFileInfo(programFile).completeBaseName().toStdString())) return 0;
    BattleHandOver battles(state, timers, machine);
    BattlePanel battlePanel(menu, state, timers, battles);
    TutorialPanel tutorials(menu, state, machine, battles);
    MarkWhenPainted(menu, "title-shown");
    menu.show();
    return QApplication::exec();
}
