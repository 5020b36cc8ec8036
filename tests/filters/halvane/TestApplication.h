#pragma once
// One QApplication for the tests of this executable that need pixmaps or
// translators; created on first use and kept to the end of the process.

#include <QApplication>

namespace HalvaneTest {

inline void ensureApplication() {
  static int argc = 1;
  static char name[] = "test_halvane";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance())
    new QApplication(argc, argv);
}

} // namespace HalvaneTest
