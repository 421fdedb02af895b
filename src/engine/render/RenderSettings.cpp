#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
Color& Ambient() {
    static Color ambient = [] {
        Engine::AddResetHandler([] { Ambient() = RenderSettings::DEFAULT_AMBIENT; });
        return RenderSettings::DEFAULT_AMBIENT;
    }();
    return ambient;
}
}  // namespace

Color RenderSettings::AmbientLight() {
    return Ambient();
}

void RenderSettings::SetAmbientLight(Color c) {
    Ambient() = c;
}

}  // namespace engine
