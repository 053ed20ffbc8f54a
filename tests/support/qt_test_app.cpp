// Linked into a widget test binary: its QApplication.
#include <QApplication>

#include "tests/support/qt_test_environment.h"

namespace {

const ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QApplication>);

}  // namespace
