// The test program's start: the modules of the layers it links, installed as the game installs them.
#include "support/ProgramStart.h"
#include "app/Modules.h"

namespace {

void Install() {
    Morvane::App::InstallModules();
}

const auto* const start = ::testing::AddGlobalTestEnvironment(new testsupport::ProgramStart(&Install));

}  // namespace
