/*
 * Runs the install steps in order: engine core, engine physics, then the framework's resources
 * service.
 */
#include "app/Modules.h"

#include "engine/core/Modules.h"
#include "engine/physics/PhysicsModules.h"
#include "framework/services/ResourcesService.h"

namespace Morvane::App {

void InstallModules() {
    engine::InstallCoreModules();
    engine::InstallPhysicsModules();
    tamsel::ResourcesService::Install();
}

}  // namespace Morvane::App
