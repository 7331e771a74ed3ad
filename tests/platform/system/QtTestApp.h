#pragma once
// One QApplication for a whole test program (the tests run on Qt's offscreen platform), and a wait that keeps
// the event loop turning.

#include "GameFonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace thornmere::test {

class QtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (QApplication::instance()) return;
        app_ = std::make_unique<QApplication>(argc_, argv_);
        InstallGameFonts();
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[8] = "tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_{};
};

inline ::testing::Environment* const QtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

// Runs the event loop until done() holds or the time is up; the last answer of done().
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace thornmere::test
