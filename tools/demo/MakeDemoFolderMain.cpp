// Writes the demo game folder into the folder named on the command line.

#include "DemoFolder.h"
#include "GameFonts.h"

#include <QGuiApplication>
#include <QStringList>
#include <iostream>

int main(int argc, char** argv) {
    // The maker only draws into pictures: it never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The captions drawn into the pictures take the faces the programs draw with.
    thornmere::InstallGameFonts();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "usage: thornmere_demo_folder <game folder>\n";
        return 2;
    }
    const auto problems = thornmere::demo::MakeDemoFolder(arguments[1].toStdString());
    for (const std::string& problem : problems) std::cerr << "demo folder: " << problem << '\n';
    return problems.empty() ? 0 : 1;
}
