// The floor of the start-up benchmark: an empty Qt window, shown. The programs are measured against it on the
// same machine in the same run.

#include "StartUpTrace.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    thornmere::MarkWhenPainted(window, "window-shown");
    window.show();
    return QApplication::exec();
}
