/*
 * Draws the scene with OpenGL: for each active camera the shadow map, the meshes and then blended
 * quads for sprites, lines and particles, and last the UI over everything. Init must succeed
 * before Render draws anything. Render sorts the mesh renderers into batches once per frame and
 * writes a row of data per object to one shared buffer, from which the shadow and colour passes of
 * all cameras draw ranges. Meshes and textures are uploaded on first use, kept by id and version,
 * and freed when their ids come out of the release queue.
 */
#include "engine/render/GlRenderer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiPainter.h"

namespace engine {

namespace {

// Locations 0 to 2 advance per vertex and 3 to 8 per object; they must agree with the attribute
// setup in Upload and DrawBatch. vNormal leaves here unnormalised: with a scale of 2 along x, a
// normal of 1 on x is divided by 4 and multiplied by 2, giving 0.5. vMeshUv skips the material's
// tiling, so the crack picture keeps to the mesh's own UVs.
constexpr const char* MESH_VS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in float aBlink;
uniform mat4 uViewProj;
uniform vec4 uMainST;
// World to the map's texture space (0..1 on each axis).
uniform mat4 uShadowViewProj;
uniform float uShadowNormalOffset;
out vec3 vNormal;
out vec2 vUv;
out vec2 vMeshUv;
out vec4 vColor;
out float vBlink;
out vec3 vShadowPos;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
    // Inverse transpose of a rotation-and-scale matrix: the model matrix over the squared scales.
    mat3 m = mat3(model);
    vNormal = m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])));
    // Looked up a little off the surface along its normal, so it does not shadow itself.
    vec3 lift = vNormal * (uShadowNormalOffset * inversesqrt(max(dot(vNormal, vNormal), 1e-12)));
    vShadowPos = (uShadowViewProj * vec4(world.xyz + lift, 1.0)).xyz;
    vUv = aUv * uMainST.xy + uMainST.zw;
    vMeshUv = aUv;
    vColor = aColor;
    vBlink = aBlink;
}
)";

// One source for three programs, told apart by the defines Init puts before it. Cracks are mixed
// in before the lighting, so they darken with the surface; the blink comes after it, so a blink of
// 1 is pure white even in shadow. In Lit, a strength of 0.6 with two of the four lookups lit gives
// 1 - 0.6 * 0.5 = 0.7 of the light.
constexpr const char* MESH_FS = R"(
in vec3 vNormal;
in vec2 vUv;
in vec2 vMeshUv;
in vec4 vColor;
in float vBlink;
in vec3 vShadowPos;
uniform sampler2D uMainTex;
uniform sampler2D uCrackTex;
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform float uShadowTexel;
out vec4 fragColor;
#ifdef LIT
// Share of the main light reaching the fragment: four filtered lookups around it, each a blend of
// 2 x 2 compared texels (percentage-closer filtering over 3 x 3 texels), so the edges are soft.
// Outside the map everything is lit.
float Lit() {
    vec3 p = vShadowPos;
    if (uShadowStrength <= 0.0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    float d = 0.75 * uShadowTexel;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-d, -d), p.z)) + texture(uShadowMap, vec3(p.xy + vec2(d, -d), p.z)) +
                texture(uShadowMap, vec3(p.xy + vec2(-d, d), p.z)) + texture(uShadowMap, vec3(p.xy + vec2(d, d), p.z));
    return 1.0 - uShadowStrength * (1.0 - sum * 0.25);
}
#endif
void main() {
    vec4 c = texture(uMainTex, vUv) * vColor;
#ifdef VOXEL
    vec4 crack = texture(uCrackTex, vMeshUv);
    c.rgb = mix(c.rgb, crack.rgb, crack.a);
#endif
#ifdef LIT
    float diffuse = max(dot(normalize(vNormal), -uLightDir), 0.0);
    if (diffuse > 0.0) diffuse *= Lit();
    c.rgb *= uAmbient + uLightColor * diffuse;
#endif
#ifdef VOXEL
    c.rgb = mix(c.rgb, vec3(1.0), clamp(vBlink, 0.0, 1.0));
#endif
    fragColor = c;
}
)";

// There is no model matrix, because the corners of the quads are worked out on the CPU. The
// locations match the pointers set in Init.
constexpr const char* COLOR_VS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

constexpr const char* COLOR_FS = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// 16 + 4 + 1 floats, 84 bytes a row. CollectBatches writes this layout, DrawBatch points
// attributes 3 to 8 into it and MESH_VS reads them, so all three must change together.
constexpr int INSTANCE_FLOATS = 21;  // model matrix, colour, blink
// Units 0 and 1 hold the main and crack textures. The shadow map needs its own, as GL refuses a
// draw when samplers of different types share a unit.
constexpr int SHADOW_UNIT = 2;
// Texels of the shadow map a lookup moves off the surface along its normal.
constexpr float SHADOW_NORMAL_OFFSET = 1.5f;
// The values index meshPrograms and the defines and names in Init, so the order must match there;
// SHADER_COUNT stays last to size them.
enum MeshShader { STANDARD, UNLIT, VOXEL, SHADER_COUNT };

struct GlMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    // Mesh::Version() at the last upload; a different value makes Upload send the data again.
    uint32_t version = 0;
    // Positions only, each shared by every triangle that meets there (a cube's 8 corners instead
    // of its 24 face vertices): what the shadow map's depth pass draws.
    GLuint depthVao = 0, depthVbo = 0, depthEbo = 0;
    GLsizei depthIndexCount = 0;

    // Needs a current GL context; names that are still 0 are ignored by GL. The struct keeps the
    // old names, so its map entry has to go as well.
    void Delete() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
        glDeleteVertexArrays(1, &depthVao);
        glDeleteBuffers(1, &depthVbo);
        glDeleteBuffers(1, &depthEbo);
    }
};

/// The mesh's positions with repeats merged, and its triangles over them.
void Weld(const Mesh& mesh, std::vector<Vector3>& positions, std::vector<uint32_t>& indices) {
    // Maps a hash of a position's bits to the welded positions that have it. Different positions
    // can share a key, so a bucket is a list and the position itself is compared.
    std::unordered_map<uint64_t, std::vector<uint32_t>> byKey;
    // For each mesh vertex, its index among the welded positions: vertices at A, B, A give 0, 1,
    // 0.
    std::vector<uint32_t> remap(mesh.Vertices().size());
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
        Vector3 p = mesh.Vertices()[i].position;
        uint32_t bits[3];
        std::memcpy(bits, &p, sizeof bits);
        uint64_t key = (uint64_t(bits[0]) * 0x9e3779b97f4a7c15ULL) ^ (uint64_t(bits[1]) << 21) ^ bits[2];
        auto& same = byKey[key];
        auto it = std::find_if(same.begin(), same.end(), [&](uint32_t j) { return positions[j] == p; });
        if (it != same.end()) {
            remap[i] = *it;
        } else {
            remap[i] = uint32_t(positions.size());
            same.push_back(remap[i]);
            positions.push_back(p);
        }
    }
    indices.clear();
    for (uint32_t index : mesh.Indices()) indices.push_back(remap[index]);
}
struct GlTexture {
    GLuint name = 0;
    uint32_t version = 0;
};

// Objects drawn together. first and count are rows of the instance buffer, not bytes or floats.
// The pointers are not owned and are gathered anew by CollectBatches.
struct Batch {
    Mesh* mesh;
    Material* material;
    bool casts;
    int first = 0;
    int count = 0;
};

/// Whether a renderer's mesh goes into the shadow map: asked to, and not an unlit see-through glow.
bool CastsShadow(const MeshRenderer& r, const Material& m) {
    // A Standard material with alpha 0.5 still casts, and so does an Unlit one with alpha 1.
    return r.CastShadows() && !(m.GetColor().a < 0.99f && m.Shader() == "Unlit");
}

using ColorVertex = UiPainter::Vertex;
struct ColorDraw {
    const Texture2D* texture;
    int first, count;
};

}  // namespace

struct GlRenderer::Impl {
    // Set at the end of a successful Init. Until then the destructor leaves GL alone, since there
    // may be no context.
    bool ready = false;
    bool instancing = true;
    RenderStats stats;
    ShaderProgram meshPrograms[SHADER_COUNT];
    ShaderProgram colorProgram;
    std::unordered_map<uint64_t, GlMesh> meshes;
    std::unordered_map<uint64_t, GlTexture> textures;
    GLuint instanceBuffer = 0;
    size_t instanceCapacity = 0;
    GLuint colorVao = 0, colorVbo = 0;
    size_t colorCapacity = 0;
    std::set<std::string> warnedShaders;
    ShadowMap shadowMap;
    bool anyCaster = false;

    // Frame scratch, kept to avoid reallocating.
    std::vector<Batch> batches;
    // Indices into batches, sorted to lay out the instance rows. The batches themselves stay in
    // the order they were first met, which is the order DrawMeshes draws in.
    std::vector<int> batchOrder;
    // The casters' rows of each mesh, one draw each; no material.
    std::vector<Batch> depthDraws;
    std::vector<float> instanceData;
    // Parallel to MeshRenderer::All(): the batch of each renderer, or -1 for one that is not
    // drawn.
    std::vector<int> batchOf;
    std::vector<ColorVertex> colorVertices;
    std::vector<ColorDraw> colorDraws;
    UiPainter ui;

    ~Impl() {
        if (!ready) return;
        for (auto& [id, m] : meshes) m.Delete();
        for (auto& [id, t] : textures) glDeleteTextures(1, &t.name);
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteBuffers(1, &colorVbo);
        glDeleteVertexArrays(1, &colorVao);
    }

    // Frees the GL objects of the queued ids. An id does not say whether it belongs to a mesh or a
    // texture, so both maps are tried; one that was never uploaded matches nothing.
    void ReleaseDead() {
        for (uint64_t id : GpuReleaseQueue::Take()) {
            if (auto it = meshes.find(id); it != meshes.end()) {
                it->second.Delete();
                meshes.erase(it);
            }
            if (auto it = textures.find(id); it != textures.end()) {
                glDeleteTextures(1, &it->second.name);
                textures.erase(it);
            }
        }
    }

    // Returns the GL copy of the mesh, sending it only when it is new or its version has changed.
    // The reference stays good while other meshes are added, because unordered_map does not move
    // its elements.
    GlMesh& Upload(const Mesh& mesh) {
        GlMesh& m = meshes[mesh.Id()];
        if (m.vao && m.version == mesh.Version()) return m;
        if (!m.vao) {
            glGenVertexArrays(1, &m.vao);
            glGenBuffers(1, &m.vbo);
            glGenBuffers(1, &m.ebo);
        }
        // The vertex array is bound first because it stores the element buffer binding and the
        // attribute pointers, and each pointer takes the array buffer bound at that moment.
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.Vertices().size() * sizeof(Mesh::Vertex)),
                     mesh.Vertices().data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.Indices().size() * sizeof(uint32_t)),
                     mesh.Indices().data(), GL_STATIC_DRAW);
        constexpr GLsizei stride = sizeof(Mesh::Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Mesh::Vertex, position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Mesh::Vertex, normal));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Mesh::Vertex, uv));
        // Divisor 1 advances these once per instance. The vertex array remembers it, while the
        // pointers depend on the batch's first row and are set in DrawBatch.
        for (GLuint a = 3; a <= 8; ++a) glVertexAttribDivisor(a, 1);
        m.indexCount = GLsizei(mesh.Indices().size());

        // The depth pass needs no normals or UVs, so corners that differ just in those can be
        // merged.
        std::vector<Vector3> positions;
        std::vector<uint32_t> indices;
        Weld(mesh, positions, indices);
        if (!m.depthVao) {
            glGenVertexArrays(1, &m.depthVao);
            glGenBuffers(1, &m.depthVbo);
            glGenBuffers(1, &m.depthEbo);
        }
        glBindVertexArray(m.depthVao);
        glBindBuffer(GL_ARRAY_BUFFER, m.depthVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(positions.size() * sizeof(Vector3)), positions.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.depthEbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
        for (GLuint a = 3; a <= 8; ++a) glVertexAttribDivisor(a, 1);
        m.depthIndexCount = GLsizei(indices.size());
        m.version = mesh.Version();
        return m;
    }

    // Binds the texture to the given unit, sending its pixels when the version differs from the
    // uploaded one, and returns its GL name. Null stands for white, which leaves the colour it is
    // multiplied with unchanged.
    GLuint Bind(const Texture2D* texture, int unit) {
        if (!texture) texture = ProceduralTextures::White().get();
        GlTexture& t = textures[texture->Id()];
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        if (!t.name) glGenTextures(1, &t.name);
        glBindTexture(GL_TEXTURE_2D, t.name);
        if (t.version != texture->Version()) {
            const Texture& px = texture->Pixels();
            // Rows are stored top first; GL's first row is v = 0, the bottom.
            std::vector<uint8_t> flipped(px.Pixels.size());
            // Four bytes a pixel. With a height of 3, GL's row 0 is copied from stored row 2, row
            // 1 from 1 and row 2 from 0.
            size_t row = size_t(px.Width) * 4;
            for (int y = 0; y < px.Height; ++y)
                std::memcpy(&flipped[size_t(y) * row], &px.Pixels[size_t(px.Height - 1 - y) * row], row);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, px.Width, px.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         flipped.data());
            bool repeat = texture->GetWrap() == Texture2D::Wrap::Repeat;
            bool point = texture->GetFilter() == Texture2D::Filter::Point;
            GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            // Tiled surface textures get mipmaps; UI pictures and glyphs are drawn near their size.
            if (repeat && !point) glGenerateMipmap(GL_TEXTURE_2D);
            // A mipmap filter on a texture without mipmaps makes it incomplete, and it samples as
            // black, so this choice has to follow the condition of glGenerateMipmap.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            point ? GL_NEAREST : (repeat ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
            t.version = texture->Version();
        }
        return t.name;
    }

    MeshShader ShaderOf(const Material& m) {
        const std::string& s = m.Shader();
        if (s == "Standard") return STANDARD;
        if (s == "Unlit") return UNLIT;
        if (s == "Voxel") return VOXEL;
        // insert reports true the first time only, so an unknown name is logged once and not on
        // every frame.
        if (warnedShaders.insert(s).second)
            Debug::LogWarning("unknown shader \"" + s + "\"; drawing with \"Standard\"");
        return STANDARD;
    }

    // Works in three steps: group the renderers into batches and count them, give the batches
    // consecutive row ranges, then write one row per object. Batches of 3 and 2 objects start at
    // rows 0 and 3, and 5 * 21 = 105 floats are written.
    void CollectBatches() {
        batches.clear();
        instanceData.clear();
        anyCaster = false;
        const auto& all = MeshRenderer::All();
        batchOf.assign(all.size(), -1);
        std::unordered_multimap<uint64_t, int> index;
        for (size_t i = 0; i < all.size(); ++i) {
            MeshRenderer* r = all[i];
            Mesh* mesh = r->GetMesh().get();
            Material* material = r->SharedMaterial().get();
            if (!mesh || !material || mesh->Indices().empty()) continue;
            bool casts = CastsShadow(*r, *material);
            // Only a quick filter: different batches may produce the same key, so the candidates
            // are compared in full before one is shared.
            uint64_t key = material->BatchKey() ^ (mesh->Id() * 0x9e3779b97f4a7c15ULL) ^ uint64_t(casts);
            int found = -1;
            if (instancing) {
                auto range = index.equal_range(key);
                for (auto it = range.first; it != range.second; ++it) {
                    Batch& b = batches[size_t(it->second)];
                    if (b.mesh == mesh && b.casts == casts && b.material->SameBatch(*material)) {
                        found = it->second;
                        break;
                    }
                }
            }
            // With instancing off nothing is looked up, so each object starts a batch of its own
            // here.
            if (found < 0) {
                found = int(batches.size());
                batches.push_back({mesh, material, casts, 0, 0});
                index.emplace(key, found);
            }
            anyCaster = anyCaster || casts;
            // count is a tally here, goes back to 0 once the ranges are known, and then serves as
            // the write position until it reaches the tally again.
            batches[size_t(found)].count++;
            batchOf[i] = found;
        }
        // Instance rows go mesh by mesh, casters first, so the depth pass, which needs no
        // material, draws each mesh's casters in one call.
        batchOrder.resize(batches.size());
        for (size_t i = 0; i < batches.size(); ++i) batchOrder[i] = int(i);
        std::stable_sort(batchOrder.begin(), batchOrder.end(), [this](int a, int b) {
            const Batch &x = batches[size_t(a)], &y = batches[size_t(b)];
            return x.mesh->Id() != y.mesh->Id() ? x.mesh->Id() < y.mesh->Id() : x.casts > y.casts;
        });
        depthDraws.clear();
        int offset = 0;
        for (int i : batchOrder) {
            Batch& b = batches[size_t(i)];
            b.first = offset;
            offset += b.count;
            if (b.casts) {
                // No other rows lie between, so the previous draw can grow. On one mesh, casting
                // batches of 3 and 2 and a non-casting one of 4 start at rows 0, 3 and 5, and one
                // depth draw covers rows 0 to 4.
                if (!depthDraws.empty() && depthDraws.back().mesh == b.mesh)
                    depthDraws.back().count += b.count;
                else
                    depthDraws.push_back({b.mesh, nullptr, true, b.first, b.count});
            }
            b.count = 0;
        }
        instanceData.resize(size_t(offset) * INSTANCE_FLOATS);
        for (size_t i = 0; i < all.size(); ++i) {
            if (batchOf[i] < 0) continue;
            Batch& b = batches[size_t(batchOf[i])];
            float* out = &instanceData[size_t(b.first + b.count++) * INSTANCE_FLOATS];
            std::memcpy(out, all[i]->GetTransform()->LocalToWorldMatrix().data(), 16 * sizeof(float));
            // Colour and blink come from the object's own material, not from the one the batch
            // holds.
            const Material& m = *all[i]->SharedMaterial();
            Color c = m.GetColor();
            out[16] = c.r;
            out[17] = c.g;
            out[18] = c.b;
            out[19] = c.a;
            out[20] = m.GetFloat(Material::BLINK);
        }
        if (instanceData.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        size_t bytes = instanceData.size() * sizeof(float);
        // Grows at least twofold, so a slowly growing scene does not reallocate on each frame: 420
        // bytes that must become 504 turn into 840. The old contents are lost, but all rows are
        // sent next.
        if (bytes > instanceCapacity) {
            instanceCapacity = std::max(bytes, instanceCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instanceData.data());
    }

    /// Points the instance attributes at batch `b`'s rows of the instance buffer and draws it, or,
    /// with instancing off, draws each of its objects with its row as constant attributes; `depth`
    /// draws its welded positions only. Binds the mesh's vertex array; counts the calls.
    void DrawBatch(const Batch& b, bool depth = false) {
        constexpr GLsizei stride = INSTANCE_FLOATS * sizeof(float);
        // Has to come before the bindings below, because an upload leaves other vertex arrays and
        // buffers bound.
        GlMesh& m = Upload(*b.mesh);
        const GLsizei indexCount = depth ? m.depthIndexCount : m.indexCount;
        glBindVertexArray(depth ? m.depthVao : m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        if (instancing) {
            // Byte offset of the batch's first row: row 3 starts at 3 * 84 = 252. The pointers
            // move for each batch because neither GL 3.3 nor ES 3.0 has a draw call that starts at
            // a given instance.
            auto base = size_t(b.first) * stride;
            for (GLuint col = 0; col < 4; ++col) {
                glEnableVertexAttribArray(3 + col);
                glVertexAttribPointer(3 + col, 4, GL_FLOAT, GL_FALSE, stride,
                                      (void*)(base + col * 4 * sizeof(float)));
            }
            glEnableVertexAttribArray(7);
            glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, (void*)(base + 16 * sizeof(float)));
            glEnableVertexAttribArray(8);
            glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, stride, (void*)(base + 20 * sizeof(float)));
            glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, b.count);
            ++stats.DrawCalls;
            ++stats.Batches;
            return;
        }
        // One call per object, the instance values as constant attributes.
        for (GLuint a = 3; a <= 8; ++a) glDisableVertexAttribArray(a);
        // With its array disabled, an attribute reads the current value set by glVertexAttrib, the
        // same for all vertices of the call.
        for (int i = 0; i < b.count; ++i) {
            const float* d = &instanceData[size_t(b.first + i) * INSTANCE_FLOATS];
            for (GLuint col = 0; col < 4; ++col) glVertexAttrib4fv(3 + col, d + col * 4);
            glVertexAttrib4fv(7, d + 16);
            glVertexAttrib1f(8, d[20]);
            glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
            ++stats.DrawCalls;
        }
    }

    /// Fills the shadow map for `cam` when the main light casts shadows; returns the map's box
    /// (a zero texel when there is no map this frame). Sets its own viewport.
    ShadowFrustum DrawShadowMap(const Camera& cam) {
        Light* light = Light::Main();
        if (RenderSettings::Shadows() != ShadowMode::Map || !light || !anyCaster) {
            // Lit shaders always find a depth texture on the shadow unit: a blank one without a map.
            if (!shadowMap.Texture()) shadowMap.Render(1, Matrix4x4::identity(), [](ShaderProgram&) {});
            return {};
        }
        int size = RenderSettings::ShadowMapSize();
        // The box is fitted to this camera, so the map is drawn again for each one.
        ShadowFrustum frustum =
            FitShadowFrustum(cam, light->GetTransform()->Rotation(), RenderSettings::ShadowDistance(), size);
        shadowMap.Render(size, frustum.viewProjection, [this](ShaderProgram&) {
            for (const Batch& b : depthDraws) DrawBatch(b, true);
        });
        // Releases the last mesh's vertex array, so that a later element buffer binding cannot
        // alter it.
        glBindVertexArray(0);
        ++stats.ShadowPasses;
        return frustum;
    }

    // Uniforms belong to a program, so the values for this camera go to all mesh programs first,
    // and the batches then switch between them. CollectBatches and this camera's DrawShadowMap
    // must have run.
    void DrawMeshes(const Matrix4x4& viewProj, const ShadowFrustum& shadow) {
        Light* light = Light::Main();
        // The direction the light travels; the shader negates it. With no light the colour is
        // black, and just the ambient part remains.
        Vector3 lightDir = light ? light->GetTransform()->Forward().normalized() : Vector3::down();
        Color lc = light ? light->GetColor() * light->Intensity() : Color::black();
        Color ambient = RenderSettings::AmbientLight();
        // Without a map this frame the strength of 0 keeps the lit shaders from looking.
        bool shadowed = shadow.texel > 0;
        // Clip space's -1..1 to the texture's 0..1, once here instead of in every vertex.
        const Matrix4x4 toShadowTexture =
            Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) *
            Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), {0.5f, 0.5f, 0.5f}) *
            shadow.viewProjection;
        // Stays in place for all batches, as Bind is called below for units 0 and 1 only.
        glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
        glBindTexture(GL_TEXTURE_2D, shadowMap.Texture());
        for (auto& program : meshPrograms) {
            program.Use();
            glUniformMatrix4fv(program.Uniform("uViewProj"), 1, GL_FALSE, viewProj.data());
            glUniform3f(program.Uniform("uLightDir"), lightDir.x, lightDir.y, lightDir.z);
            glUniform3f(program.Uniform("uLightColor"), lc.r, lc.g, lc.b);
            glUniform3f(program.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
            glUniform1i(program.Uniform("uMainTex"), 0);
            glUniform1i(program.Uniform("uCrackTex"), 1);
            glUniform1i(program.Uniform("uShadowMap"), SHADOW_UNIT);
            // The rightmost matrix applies first: a clip coordinate of -1 is halved to -0.5 and
            // moved to 0, and 1 ends at 1.
            glUniformMatrix4fv(program.Uniform("uShadowViewProj"), 1, GL_FALSE, toShadowTexture.data());
            glUniform1f(program.Uniform("uShadowStrength"),
                        shadowed ? RenderSettings::ShadowStrength() : 0.0f);
            glUniform1f(program.Uniform("uShadowTexel"), 1.0f / float(std::max(shadowMap.Size(), 1)));
            glUniform1f(program.Uniform("uShadowNormalOffset"), shadow.texel * SHADOW_NORMAL_OFFSET);
        }
        for (const Batch& b : batches) {
            ShaderProgram& program = meshPrograms[ShaderOf(*b.material)];
            program.Use();
            Vector2 scale = b.material->MainTextureScale(), offset = b.material->MainTextureOffset();
            glUniform4f(program.Uniform("uMainST"), scale.x, scale.y, offset.x, offset.y);
            Bind(b.material->MainTexture().get(), 0);
            auto crack = b.material->GetTexture(Material::DESTROY_TEX);
            // Bound for each batch, so the crack picture of the previous one does not carry over.
            Bind(crack ? crack.get() : ProceduralTextures::Crack(0).get(), 1);
            DrawBatch(b);
            // Adds up over the cameras: an object drawn for two of them counts twice.
            stats.Instances += b.count;
        }
        glBindVertexArray(0);
    }

    // Adds the triangles bl-tl-tr and bl-tr-br; c0 colours the left edge and c1 the right.
    // Neighbouring quads with the same texture share a draw: textures A, A, B, A give three draws
    // of 12, 6 and 6 vertices. Draws are not reordered to merge more, as blending depends on the
    // order.
    void ColorQuad(const Texture2D* texture, Vector3 bl, Vector3 tl, Vector3 tr, Vector3 br, Rect uv,
                   Color c0, Color c1) {
        if (colorDraws.empty() || colorDraws.back().texture != texture)
            colorDraws.push_back({texture, int(colorVertices.size()), 0});
        auto v = [](Vector3 p, float u, float w, Color c) {
            return ColorVertex{p.x, p.y, p.z, u, w, c.r, c.g, c.b, c.a};
        };
        ColorVertex a = v(bl, uv.xMin(), uv.yMin(), c0), b = v(tl, uv.xMin(), uv.yMax(), c0);
        ColorVertex cc = v(tr, uv.xMax(), uv.yMax(), c1), d = v(br, uv.xMax(), uv.yMin(), c1);
        colorVertices.insert(colorVertices.end(), {a, b, cc, a, cc, d});
        colorDraws.back().count += 6;
    }

    /// Draws `draws` out of `vertices`; `upload` false reuses the vertices sent by the previous call.
    void DrawColorVertices(const Matrix4x4& viewProj, const std::vector<ColorVertex>& vertices,
                           const std::vector<ColorDraw>& draws, bool upload = true) {
        if (vertices.empty()) return;
        colorProgram.Use();
        glUniformMatrix4fv(colorProgram.Uniform("uViewProj"), 1, GL_FALSE, viewProj.data());
        glUniform1i(colorProgram.Uniform("uTex"), 0);
        glBindVertexArray(colorVao);
        glBindBuffer(GL_ARRAY_BUFFER, colorVbo);
        size_t bytes = vertices.size() * sizeof(ColorVertex);
        // Effects and UI share this buffer, and an upload overwrites it from the start, so passing
        // false holds only while nothing else was sent in between.
        if (upload && bytes > colorCapacity) {
            colorCapacity = std::max(bytes, colorCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(colorCapacity), nullptr, GL_STREAM_DRAW);
        }
        if (upload) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices.data());
        for (const auto& d : draws) {
            Bind(d.texture, 0);
            glDrawArrays(GL_TRIANGLES, d.first, d.count);
            ++stats.DrawCalls;
        }
        glBindVertexArray(0);
    }

    /// A soft dark spot flat on the surface under each blob shadow's object, turned with it.
    void AddBlobShadows() {
        const Texture2D* spot = ProceduralTextures::ShadowSpot().get();
        for (const BlobShadow* blob : BlobShadow::All()) {
            // The object's axes, scale included, and place, all from its world matrix.
            const Matrix4x4& m = blob->GetTransform()->LocalToWorldMatrix();
            Vector3 centre{m.m[3][0], m.m[3][1], m.m[3][2]};
            // Fade needs the object's own height, so this comes before centre.y moves to the
            // surface. With Opacity 0.45 and half the fade left, alpha is 0.225.
            float alpha = blob->Opacity * blob->Fade(centre.y);
            if (alpha <= 0) continue;
            // Dropping y keeps the spot level when the object tilts. One that faces straight up or
            // down has no heading left and gets the world's forward.
            Vector3 forward{m.m[2][0], 0, m.m[2][2]};
            float length = forward.magnitude();
            forward = length > 1e-6f ? forward / length : Vector3::forward();
            float width = Vector3{m.m[0][0], m.m[0][1], m.m[0][2]}.magnitude();
            // A quarter turn of forward in the ground plane: (0, 0, 1) gives (1, 0, 0).
            Vector3 right{forward.z, 0, -forward.x};
            // Just above the surface, so it never fights the surface for depth.
            centre.y = blob->SurfaceHeight(centre.y) + 0.02f;
            float depth = Vector3{m.m[2][0], m.m[2][1], m.m[2][2]}.magnitude();
            // Half extents: Size.x 2 on an object scaled by 1.5 reaches 1.5 to either side.
            Vector3 x = right * (blob->Size.x * width / 2), z = forward * (blob->Size.y * depth / 2);
            Color c{0, 0, 0, alpha};
            ColorQuad(spot, centre - x - z, centre - x + z, centre + x + z, centre + x - z, {0, 0, 1, 1}, c,
                      c);
        }
    }

    /// Sprites, lines and particles as camera-facing or transform-facing quads.
    void DrawEffects(const Camera& cam, const Matrix4x4& viewProj) {
        colorVertices.clear();
        colorDraws.clear();
        const Transform* ct = cam.GetTransform();
        Vector3 camPos = ct->Position(), camRight = ct->Right(), camUp = ct->Up(), camFwd = ct->Forward();
        // Added first, so that sprites, lines and particles blend over the spots.
        if (RenderSettings::Shadows() == ShadowMode::Blob) AddBlobShadows();
        for (SpriteRenderer* s : SpriteRenderer::All()) {
            Vector2 size = s->Size();
            const Transform* t = s->GetTransform();
            const Texture2D* tex = ProceduralTextures::White().get();
            Rect uv{0, 0, 1, 1};
            if (const auto* e =
                    s->GetSprite().IsValid() ? SpriteLibrary::Find(s->GetSprite().name) : nullptr) {
                tex = e->texture.get();
                uv = e->uv;
            }
            // Starting at the far edge with a negative width runs the picture backwards: x 0.25
            // and width 0.5 become x 0.75 and width -0.5.
            if (s->FlipX()) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
            if (s->FlipY()) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
            float hx = size.x / 2, hy = size.y / 2;
            ColorQuad(tex, t->TransformPoint({-hx, -hy, 0}), t->TransformPoint({-hx, hy, 0}),
                      t->TransformPoint({hx, hy, 0}), t->TransformPoint({hx, -hy, 0}), uv, s->GetColor(),
                      s->GetColor());
        }
        for (LineRenderer* line : LineRenderer::All()) {
            auto points = line->WorldPositions();
            if (points.size() < 2) continue;
            const Texture2D* tex =
                line->SharedMaterial() ? line->SharedMaterial()->MainTexture().get() : nullptr;
            if (!tex) tex = ProceduralTextures::White().get();
            Color tint = line->SharedMaterial() ? line->SharedMaterial()->GetColor() : Color::white();
            float total = 0;
            // Measured beforehand so that width, colour and texture follow distance, not point
            // numbers: points at 0, 1 and 4 give shares of 0 to 0.25 and 0.25 to 1.
            for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
            float along = 0;
            for (size_t i = 1; i < points.size(); ++i) {
                Vector3 a = points[i - 1], b = points[i];
                float len = Vector3::Distance(a, b);
                // A repeated point would divide by zero below.
                if (len <= 0) continue;
                float t0 = total > 0 ? along / total : 0, t1 = total > 0 ? (along + len) / total : 1;
                along += len;
                Vector3 dir = (b - a) / len;
                Vector3 view = cam.Orthographic() ? camFwd * -1.0f : camPos - (a + b) * 0.5f;
                // At right angles to both the segment and the view, which turns the ribbon's face
                // to the camera. The product vanishes when the segment points at the viewer, so
                // the camera's right steps in.
                Vector3 side = Vector3::Cross(dir, view);
                if (side.magnitude() < 1e-6f) side = camRight;
                side = side.normalized();
                auto width = [&](float t) {
                    return line->StartWidth() + (line->EndWidth() - line->StartWidth()) * t;
                };
                Vector3 sa = side * (width(t0) / 2), sb = side * (width(t1) / 2);
                Color ca = Color::Lerp(line->StartColor(), line->EndColor(), t0) * tint;
                Color cb = Color::Lerp(line->StartColor(), line->EndColor(), t1) * tint;
                ColorQuad(tex, a - sa, a + sa, b + sb, b - sb, {t0, 0, t1 - t0, 1}, ca, cb);
            }
        }
        // One texture for all particle systems, so their quads end up in a single draw.
        const Texture2D* spot = ProceduralTextures::SoftCircle().get();
        for (ParticleSystem* ps : ParticleSystem::All())
            for (const auto& p : ps->Particles()) {
                float h = ps->SizeOf(p) / 2;
                Color c = ps->ColorOf(p);
                Vector3 r = camRight * h, u = camUp * h;
                ColorQuad(spot, p.position - r - u, p.position - r + u, p.position + r + u,
                          p.position + r - u, {0, 0, 1, 1}, c, c);
            }
        if (colorVertices.empty()) return;
        // Meshes still hide these quads through the depth test, but the quads do not hide one
        // another, which would cut holes where their transparent edges overlap.
        glDepthMask(GL_FALSE);
        DrawColorVertices(viewProj, colorVertices, colorDraws);
        glDepthMask(GL_TRUE);
    }

    // The layers share one vertex list, sent with the first and reused by the rest; each brings
    // its own viewport and projection.
    void DrawUi(int width, int height) {
        ui.Build(width, height);
        if (ui.Layers().empty()) return;
        // Drawing order alone decides what covers what; Render turns the test on again for the
        // next camera.
        glDisable(GL_DEPTH_TEST);
#ifndef __EMSCRIPTEN__
        glEnable(GL_DEPTH_CLAMP);
#endif
        std::vector<ColorDraw> draws;
        bool upload = true;
        for (const auto& layer : ui.Layers()) {
            glViewport(GLint(layer.viewport.x), GLint(layer.viewport.y), GLsizei(layer.viewport.width),
                       GLsizei(layer.viewport.height));
            draws.clear();
            for (const auto& d : layer.draws) draws.push_back({d.texture, d.first, d.count});
            DrawColorVertices(layer.viewProjection, ui.Vertices(), draws, upload);
            upload = false;
        }
#ifndef __EMSCRIPTEN__
        glDisable(GL_DEPTH_CLAMP);
#endif
    }
};

#ifdef __EMSCRIPTEN__
// WebGL2 is OpenGL ES 3.0: the same shaders under its version line, with the precision ES asks for.
constexpr int REQUIRED_MINOR = 0;
constexpr const char* REQUIRED_NAME = "OpenGL ES 3.0";
constexpr const char* SHADER_HEADER =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
#else
constexpr int REQUIRED_MINOR = 3;
constexpr const char* REQUIRED_NAME = "OpenGL 3.3";
// Goes in front of the defines and the source, because nothing but comments and white space may
// precede #version.
constexpr const char* SHADER_HEADER = "#version 330 core\n";
#endif

GlRenderer::GlRenderer() : _impl(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;

// Needs a current GL context. On failure it fills error, returns false and leaves ready unset, so
// Render draws nothing.
bool GlRenderer::Init(std::string& error) {
    const GLubyte* version = glGetString(GL_VERSION);
    if (!version) {
        error = "no current OpenGL context";
        return false;
    }
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // With a required minor of 3, a 3.2 context is refused, while 4.0 passes although its minor is
    // lower.
    if (major < 3 || (major == 3 && minor < REQUIRED_MINOR)) {
        error = std::string(REQUIRED_NAME) + " is required, the context has " +
                reinterpret_cast<const char*>(version);
        return false;
    }
    const std::string header = SHADER_HEADER;
    // In the order of MeshShader. Unlit gets no define and so no lighting code; Voxel is lit as
    // well.
    const char* defines[SHADER_COUNT] = {"#define LIT\n", "", "#define LIT\n#define VOXEL\n"};
    const char* names[SHADER_COUNT] = {"Standard", "Unlit", "Voxel"};
    for (int i = 0; i < SHADER_COUNT; ++i) {
        std::string message;
        if (!_impl->meshPrograms[i].Build(header + MESH_VS, header + defines[i] + MESH_FS, message)) {
            error = std::string(names[i]) + " " + message;
            return false;
        }
    }
    if (!_impl->colorProgram.Build(header + COLOR_VS, header + COLOR_FS, error)) {
        error = "colour " + error;
        return false;
    }
    if (!_impl->shadowMap.Init(header, error)) return false;
    glGenBuffers(1, &_impl->instanceBuffer);
    glGenVertexArrays(1, &_impl->colorVao);
    glGenBuffers(1, &_impl->colorVbo);
    glBindVertexArray(_impl->colorVao);
    // The pointers below remember the buffer by name, so DrawColorVertices can give it new storage
    // without setting them again.
    glBindBuffer(GL_ARRAY_BUFFER, _impl->colorVbo);
    constexpr GLsizei stride = sizeof(ColorVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(ColorVertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(ColorVertex, u));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(ColorVertex, r));
    glBindVertexArray(0);
    _impl->ready = true;
    return true;
}

// Draws one frame into the window. The stats are cleared even when nothing is drawn, and without
// cameras the UI appears on black.
void GlRenderer::Render(int width, int height) {
    Impl& s = *_impl;
    s.stats = {};
    if (!s.ready || width <= 0 || height <= 0) return;
    s.ReleaseDead();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor box, so it must be off for the whole window to turn black,
    // including parts no camera covers.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that opaque pixels stay opaque: 0.5 over 1 gives 0.5 + 1 * 0.5
    // = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<Camera*> cameras;
    for (Camera* c : Camera::AllCameras())
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    // A camera with a higher depth draws over the lower ones; equal depths keep the order of
    // AllCameras.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    // Once for all cameras, as the rows hold world matrices, which do not depend on the view.
    if (!cameras.empty()) s.CollectBatches();
    for (Camera* cam : cameras) {
        Rect r = cam->GetRect();
        // The rectangle is in shares of the window: an x of 0.5 in 800 pixels is 400. One that
        // rounds to nothing is skipped before any shadow work.
        GLint x = GLint(std::lround(r.x * width)), y = GLint(std::lround(r.y * height));
        auto w = GLsizei(std::lround(r.width * width)), h = GLsizei(std::lround(r.height * height));
        if (w <= 0 || h <= 0) continue;
        // Comes before the viewport and scissor are set: the shadow pass has its own viewport, and
        // an active scissor box would cut into it.
        ShadowFrustum shadow = s.DrawShadowMap(*cam);
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        Color bg = cam->BackgroundColor();
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        // glClear writes depth only with the mask on. The scissor box keeps the clear inside this
        // camera's rectangle, and the fresh depth lets it draw over earlier cameras.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        Matrix4x4 viewProj = cam->ProjectionMatrix() * cam->WorldToCameraMatrix();
        s.DrawMeshes(viewProj, shadow);
        s.DrawEffects(*cam, viewProj);
        glDisable(GL_SCISSOR_TEST);
    }
    s.DrawUi(width, height);
    glViewport(0, 0, width, height);
}

// Reads the current framebuffer from its lower left corner, so it belongs after Render and before
// a buffer swap, which may lose the contents. A size of zero or less returns an empty texture. GL
// gives the bottom row first; the copy restores the top-first order that Bind expects.
Texture GlRenderer::ReadPixels(int width, int height) {
    Texture out;
    if (width <= 0 || height <= 0) return out;
    out.Width = width;
    out.Height = height;
    std::vector<uint8_t> raw(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    out.Pixels.resize(raw.size());
    size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&out.Pixels[size_t(y) * row], &raw[size_t(height - 1 - y) * row], row);
    return out;
}

// A reference to the live counters, which the next Render resets; copy what must be kept.
const RenderStats& GlRenderer::Stats() const {
    return _impl->stats;
}

// Takes effect with the next Render, where both the grouping and the draw calls follow it.
void GlRenderer::SetInstancing(bool enabled) {
    _impl->instancing = enabled;
}

bool GlRenderer::Instancing() const {
    return _impl->instancing;
}

}  // namespace engine
