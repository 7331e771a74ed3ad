// tunerpanel: the display settings program. The player starts it from the game folder; it edits
// "\Optim.vx", which every other program of the game reads when it starts.

#include "GameFolder.h"
#include "GameFonts.h"
#include "OptiFrm.h"
#include "ProcessorInfo.h"
#include "Programs.h"
#include "SingleInstance.h"
#include "StartUpTrace.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    using namespace thornmere;
    // fontconfig sets itself up beside the application object and the window's making, until its first label.
    StartFontSetUp();
    QApplication application(argc, argv);

    // A second instance ends at once, showing and writing nothing.
    SingleInstance instance(SingleInstance::LockFileFor(QCoreApplication::applicationFilePath()));
    if (!instance.TryAcquire()) return 0;

    InstallGameFonts();
    OptiFrm window(GameFolder::OfRunningProgram(), ReadProcessorInfo(), [](const QString& message) {
        QMessageBox::critical(nullptr, QStringLiteral("tunerpanel"), message);
        EndProgramNow(1);
    });
    MarkWhenPainted(window, "window-shown");
    return window.ShowModal();
}
