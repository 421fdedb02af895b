#pragma once

#include <gtest/gtest.h>

namespace testsupport {

/// A test program's start: installs the modules of the layers the program links once, before its
/// first test, as the game's start does. Each program registers one from a file of its own:
///   const auto* start = ::testing::AddGlobalTestEnvironment(new testsupport::ProgramStart(install));
class ProgramStart : public ::testing::Environment {
  public:
    explicit ProgramStart(void (*install)()) : _install(install) {}
    void SetUp() override { _install(); }

  private:
    void (*_install)();
};

}  // namespace testsupport
