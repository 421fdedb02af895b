/*
 * Fits an orthographic box around the near part of a camera's view and renders the scene's depth
 * from the light into a texture. FitShadowFrustum is a plain calculation without GL; its matrix
 * goes to ShadowMap::Render, which makes the texture and framebuffer on demand and calls back to
 * draw the casters. Init has to succeed before the first Render, since Render uses the program it
 * builds.
 */
#include "engine/render/ShadowMap.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene/Camera.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

namespace {

// The model matrix arrives as four column vectors in attributes 3 to 6, one set per instance. The
// source has no #version line; Init puts the shader header in front of it.
constexpr const char* DEPTH_VS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPos, 1.0));
}
)";

// The colour goes nowhere, as the framebuffer has no colour buffer; depth is written by the
// rasteriser.
constexpr const char* DEPTH_FS = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

float RoundUp(float value, float step) {
    return std::ceil(value / step) * step;
}

}  // namespace

// Takes the eight corners of the view between near and far, turns them into light space and bounds
// them there.
ShadowFrustum FitShadowFrustum(const Camera& camera, Quaternion lightRotation, float distance, int size) {
    const Quaternion toLight = Quaternion::Inverse(lightRotation.normalized());
    const float near = camera.NearClipPlane();
    // At least 0.01 beyond near, so the range is not empty when distance is shorter than the near
    // plane.
    const float far = std::max(near + 0.01f, std::min(camera.FarClipPlane(), distance));
    // The bounds start inside out, so the first corner replaces both.
    constexpr float HUGE_VALUE = std::numeric_limits<float>::max();
    Vector3 lo{HUGE_VALUE, HUGE_VALUE, HUGE_VALUE}, hi{-HUGE_VALUE, -HUGE_VALUE, -HUGE_VALUE};
    for (float depth : {near, far})
        for (float x : {0.0f, 1.0f})
            for (float y : {0.0f, 1.0f}) {
                Vector3 p = toLight * camera.ViewportToWorldPoint({x, y, depth});
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
    // Whole steps keep the box's size while the camera moves; one more step leaves room for the
    // corner's snap below.
    const float width = RoundUp(hi.x - lo.x, ShadowMap::STEP) + ShadowMap::STEP;
    // An extent of 13 rounds up to 14 and becomes 16, which over 1024 texels gives 1/64 unit each.
    const float height = RoundUp(hi.y - lo.y, ShadowMap::STEP) + ShadowMap::STEP;
    const float texelX = width / static_cast<float>(size), texelY = height / static_cast<float>(size);
    // With lo.x = 3.3 and texels of 1/64, 2.3 snaps down to 147/64, about 2.297. The half STEP
    // centres the spare room before the snap takes up to one texel.
    const float left = std::floor((lo.x - ShadowMap::STEP / 2) / texelX) * texelX;
    const float bottom = std::floor((lo.y - ShadowMap::STEP / 2) / texelY) * texelY;
    // Rotation only: the box's place is in the projection's bounds, so the snapping grid stays
    // fixed in the world as the camera moves.
    Matrix4x4 view = Matrix4x4::TRS(Vector3::zero(), toLight, Vector3::one());
    Matrix4x4 projection = Matrix4x4::Ortho(left, left + width, bottom, bottom + height,
                                            lo.z - ShadowMap::CASTER_REACH, hi.z + 1);
    return {projection * view, std::max(texelX, texelY)};
}

struct ShadowMap::Impl {
    ShaderProgram program;
    GLuint framebuffer = 0;
    GLuint texture = 0;
    int size = 0;

    // Both names stay 0 until the first Render, so a map that was never used deletes nothing.
    ~Impl() {
        if (texture) glDeleteTextures(1, &texture);
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    }

    // Does nothing while the size is unchanged. A new size gives the same texture name new
    // storage, so ids handed out by Texture() stay good.
    void Make(int texels) {
        if (texture && size == texels) return;
        if (!framebuffer) glGenFramebuffers(1, &framebuffer);
        if (!texture) glGenTextures(1, &texture);
        size = texels;
        glBindTexture(GL_TEXTURE_2D, texture);
        // A 24-bit depth texture of unsigned ints is what WebGL2 offers as well.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // Linear filtering of a compared depth gives each lookup a 2 x 2 blend for free.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // No border colour in WebGL2: the shader treats lookups outside the map as lit.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Makes a lookup return the result of reference <= stored depth, where 1 means lit,
        // instead of the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        // Without a colour attachment, desktop GL 3.3 counts the framebuffer as complete only with
        // draw and read buffers set to none.
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
};

ShadowMap::ShadowMap() : _impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
ShadowMap::~ShadowMap() = default;

bool ShadowMap::Init(const std::string& shaderHeader, std::string& error) {
    if (_impl->program.Build(shaderHeader + DEPTH_VS, shaderHeader + DEPTH_FS, error)) return true;
    error = "shadow depth " + error;
    return false;
}

void ShadowMap::Render(int size, const Matrix4x4& viewProjection,
                       const std::function<void(ShaderProgram&)>& drawCasters) {
    Impl& s = *_impl;
    s.Make(size);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glViewport(0, 0, size, size);
    // A scissor left on would also limit the clear below.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Has to come before glClear, which leaves depth untouched while the mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Slope-scaled offset keeps surfaces from shadowing themselves at grazing light.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    // glUniform writes to the program in use, so Use comes first.
    s.program.Use();
    glUniformMatrix4fv(s.program.Uniform("uViewProj"), 1, GL_FALSE, viewProjection.data());
    drawCasters(s.program);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Blending is switched on whatever it was before; the depth test and depth writes also stay
    // on.
    glEnable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

unsigned ShadowMap::Texture() const {
    return _impl->texture;
}

int ShadowMap::Size() const {
    return _impl->size;
}

}  // namespace engine
