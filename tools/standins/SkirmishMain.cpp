// The battle stand-in ("skirmishpack.vx"): takes the battle handed over in the game folder and hands its
// outcome back. A computed battle, or one whose outcome THORNMERE_BATTLE_OUTCOME gives ("win" or "lose"),
// needs no window; otherwise the player picks the outcome.

#include "BattleStandIn.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    using namespace thornmere;
    using standin::BattleOutcome;

    const char* fromEnvironment = std::getenv("THORNMERE_BATTLE_OUTCOME");
    const auto given = standin::ParseBattleOutcome(fromEnvironment != nullptr ? fromEnvironment : "");

    // The application is made only when a window is needed, so that a computed battle runs without a display.
    std::unique_ptr<QApplication> application;
    const auto ask = [&](const std::string& description) {
        application = std::make_unique<QApplication>(argc, argv);
        QMessageBox box;
        box.setWindowTitle(QStringLiteral("Battle"));
        box.setText(QString::fromLatin1(description) + QStringLiteral("\nHow does the battle end?"));
        QPushButton* win = box.addButton(QStringLiteral("Win"), QMessageBox::AcceptRole);
        QPushButton* lose = box.addButton(QStringLiteral("Lose"), QMessageBox::RejectRole);
        box.setEscapeButton(lose); // closing the window gives the battle up
        box.exec();
        return box.clickedButton() == win ? BattleOutcome::Win : BattleOutcome::Lose;
    };

    switch (standin::RunBattle(GameFolder::OfRunningProgram(), given, ask)) {
    case standin::BattleRun::Fought:
        return 0;
    case standin::BattleRun::Unreadable:
        std::cerr << "skirmishpack: the battle set-up cannot be read\n";
        return 1;
    case standin::BattleRun::NotWritten:
        std::cerr << "skirmishpack: the outcome cannot be written\n";
        return 1;
    }
    return 1;
}
