// One QGuiApplication for the whole test binary: fonts and painting need it, widgets do not.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace {

class CGuiEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "lumaro-report-test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

  private:
    std::unique_ptr<QGuiApplication> m_app;
};

const ::testing::Environment* const g_guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new CGuiEnvironment);

}  // namespace
