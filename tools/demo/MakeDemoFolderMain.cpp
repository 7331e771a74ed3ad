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
    // "--longest-texts" stretches every text entry to the longest a table keeps, for the start-up benchmark.
    const bool longest = arguments.size() == 3 && arguments[2] == QStringLiteral("--longest-texts");
    if (arguments.size() != 2 && !longest) {
        std::cerr << "usage: thornmere_demo_folder <game folder> [--longest-texts]\n";
        return 2;
    }
    const std::string root = arguments[1].toStdString();
    auto problems = thornmere::demo::MakeDemoFolder(root);
    if (longest && problems.empty())
        problems = thornmere::demo::WriteDemoTexts(root, thornmere::demo::DemoTextLength::Longest);
    for (const std::string& problem : problems) std::cerr << "demo folder: " << problem << '\n';
    return problems.empty() ? 0 : 1;
}
