// The application object every widget test needs, made once before the first test.

#include "GameFonts.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "platform_ui_tests";
        static char* argv[] = {name, nullptr};
        application_ = new QApplication(argc, argv);
        thornmere::InstallGameFonts();
    }
    void TearDown() override {
        delete application_;
        application_ = nullptr;
    }

  private:
    QApplication* application_ = nullptr;
};

[[maybe_unused]] const auto* const Registered =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
