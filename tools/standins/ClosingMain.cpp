// The outro stand-in ("closingpack.vx"): plays nothing and goes back to the launcher.

#include "Programs.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char** argv) {
    using namespace thornmere;
    QCoreApplication application(argc, argv);
    if (!StartGameProgram(GameFolder::OfRunningProgram(), "lobbypack.vx")) {
        std::cerr << "closingpack: cannot start lobbypack.vx\n";
        return 1;
    }
    return 0;
}
