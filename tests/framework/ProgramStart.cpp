// The test program's start: the modules of the layers it links, installed as the game installs them.
#include "support/ProgramStart.h"
#include "engine/core/Modules.h"
#include "framework/services/ResourcesService.h"

namespace {

void Install() {
    engine::InstallCoreModules();
    tamsel::ResourcesService::Install();
}

const auto* const start = ::testing::AddGlobalTestEnvironment(new testsupport::ProgramStart(&Install));

}  // namespace
