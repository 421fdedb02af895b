/*
 * Calls the two modules' installers in order: the world first, then pointer picking.
 */
#include "engine/physics/PhysicsModules.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointerPicking.h"

namespace engine {

void InstallPhysicsModules() {
    PhysicsWorld::Install();
    PointerPicking::Install();
}

}  // namespace engine
