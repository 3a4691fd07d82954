/*
 * Draws a world and then a flat overlay with OpenGL ES 3, keeping the driver's copies of meshes
 * and textures between pictures. `draw` sets the order: statics are merged, shadow maps updated,
 * cameras drawn by rising depth, edges smoothed where the quality level asks, and the overlay laid
 * on top. Within a camera come solids, sky, lamp pools, see-through meshes and effects. `gather`
 * refills the instance buffer and merged lists that the next draws read, so they must be drawn
 * before it runs again. The steps also lean on shared GL state, and need the context current.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/drawables.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shaders.h"
#include "platform/render/sun.h"
#include "platform/scene/world.h"

namespace vx {

namespace {

/// What each quality level costs and buys. Memory is the tight one: with software drawing every buffer lives in the
/// process, and four-sample anti-aliasing alone would take 28 MiB at 1280x720, so the edges are smoothed by a pass
/// over the finished picture instead, which costs one picture's colour and depth.
struct QualityLevel {
    int shadowSize;    ///< texels along a side of the static shadow map
    bool smoothEdges;  ///< draws the 3D view into a picture of its own, then smooths its edges into the window
    int shadowTaps;    ///< per map and pixel; four soften the edges
    int movingShadowSize;
};
// `draw` picks the row by the display's quality, and takes row 2 when the world has no Display: a
// 2048 static map, smoothed edges, one tap and a 1024 moving map.
constexpr std::array<QualityLevel, 4> qualityLevels{{
    {1024, false, 1, 512},
    {2048, false, 1, 1024},
    {2048, true, 1, 1024},
    {2048, true, 4, 1024},
}};

/// Static renderers are merged by the square of this many metres that holds their centre.
constexpr float chunkSize = 64;

/// Moving meshes of at most this many vertices are put into world space on the processor each picture and drawn
/// together: a person is a dozen small pieces, each of its own look, and one draw for each would spend the budget of
/// draw calls on a handful of people. Larger meshes, and whatever passes `mergedVertexLimit`, are drawn instanced.
constexpr std::size_t mergedMeshVertices = 4096;
constexpr std::size_t mergedVertexLimit = 200'000;  ///< in one pass, so that a crowd's cost stays bounded

/// The night's lamps that light things, as the lit shader's arrays hold them: a lamp reaches this many times its
/// pool's radius, at this strength of its colour.
constexpr std::size_t maxLitLamps = 8;
constexpr float lampReach = 1.6f;
constexpr float lampStrength = 0.9f;

/// A vertex as the driver sees it: 32 bytes.
struct GpuVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    Vec2 uv;
    std::array<std::uint8_t, 4> colour;
    std::array<std::uint8_t, 4> surface;  ///< kind and variant
};
// 12 bytes of position, 4 of normal, 8 of uv, 4 of colour and 4 of surface. `bindMesh` uses this
// size as the stride, so a field added here needs its attribute there as well.
static_assert(sizeof(GpuVertex) == 32);

// What differs between copies of one mesh in an instanced draw. `bindMesh` reads it from the
// instance buffer with a divisor of 1, so it advances once a copy rather than once a vertex.
struct Instance {
    Mat4 model;
    std::array<std::uint8_t, 4> tint;
};

// Made on the processor each picture for lamp pools, particles and trails. Pools and particles use
// the full square of u and v; a trail leaves u at 0 and runs v from 0 to 1 across the ribbon.
struct EffectVertex {
    Vec3 position;
    Vec3 shape;  ///< u, v, and 1 for light
    std::array<std::uint8_t, 4> colour;
};

// Packs a mesh vertex for the driver, moved by `matrix` and coloured by `tint`. `gpu` passes
// identity matrices to keep a mesh in its own space, while `appendInWorld` passes the object's, so
// that the result needs no further transform.
GpuVertex gpuVertex(const Vertex& vertex, const Mat4& matrix, const glm::mat3& normals, Color tint) {
    const Vec3 n = unitOrZero(normals * vertex.normal);
    const auto snorm = [](float value) {
        // A signed byte holds -127 to 127 here, and the driver's normalising read turns 127 back
        // into 1. The clamp comes first because a value a little over 1 would overflow the byte.
        return static_cast<std::int8_t>(std::lround(glm::clamp(value, -1.0f, 1.0f) * 127));
    };
    auto colour = vertex.color;
    const std::array<float, 4> by{tint.r, tint.g, tint.b, tint.a};
    // The tint multiplies the vertex colour: a channel of 200 under a tint of 0.5 becomes 100.
    // Tints above 1 are cut to 1, which keeps the product within a byte.
    for (std::size_t i = 0; i < 4; ++i) colour[i] = static_cast<std::uint8_t>(std::lround(colour[i] * clamp01(by[i])));
    return {Vec3(matrix * Vec4(vertex.position, 1)),
            {snorm(n.x), snorm(n.y), snorm(n.z), 0},
            vertex.uv,
            colour,
            {static_cast<std::uint8_t>(vertex.surface), vertex.variant, 0, 0}};
}

/// The six planes of a view, each pointing inwards.
struct Frustum {
    std::array<Vec4, 6> planes;

    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 m = glm::transpose(viewProjection);
        // With the matrix transposed, m[0] to m[3] are its rows. A point is inside when each of x,
        // y and z lies between -w and w in clip space, and each sum or difference of rows is one
        // of those six tests. The planes are not normalised, which does not matter as `sees` looks
        // at the sign alone.
        planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    }
    bool sees(const Bounds& box) const {
        for (const Vec4& plane : planes) {
            // The corner of the box furthest along the plane's normal.
            const Vec3 far{plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                           plane.z >= 0 ? box.max.z : box.min.z};
            // When even that corner is behind one plane, the whole box is outside. The test errs
            // towards drawing: a box near a corner of the view can pass all six planes and still
            // be out of sight, but a box in sight is not dropped.
            if (glm::dot(Vec3(plane), far) + plane.w < 0) return false;
        }
        return true;
    }
};

// Returns a shader that the caller must delete, or throws with the driver's log, cut to what fits
// in the buffer. It runs while the renderer is being built, so a bad shader stops the start rather
// than a later picture.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw GraphicsError(fmt::format("a drawing program does not compile: {}", message.data()));
    }
    return shader;
}

/// A linked program and the places of its uniforms, found by name once.
class Program {
public:
    Program() = default;
    // Compiles both halves and links them, throwing with the driver's log when that fails. The
    // object has no destructor of its own and is copied freely; `Impl` deletes the program by its
    // `id`.
    Program(const char* vertex, const char* fragment) {
        id_ = glCreateProgram();
        const GLuint v = compile(GL_VERTEX_SHADER, vertex);
        const GLuint f = compile(GL_FRAGMENT_SHADER, fragment);
        glAttachShader(id_, v);
        glAttachShader(id_, f);
        glLinkProgram(id_);
        // An attached shader is merely marked by this and goes away together with the program, so
        // the linked result is unaffected.
        glDeleteShader(v);
        glDeleteShader(f);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            std::array<char, 2048> message{};
            glGetProgramInfoLog(id_, message.size(), nullptr, message.data());
            throw GraphicsError(fmt::format("a drawing program does not link: {}", message.data()));
        }
    }
    void use() const { glUseProgram(id_); }
    // The first call for a name asks the driver and later ones read the table. A uniform that the
    // linker dropped gives -1, which is kept too; GL ignores a write to -1, so setting such a name
    // does nothing.
    GLint at(const char* name) {
        const auto found = places_.find(name);
        if (found != places_.end()) return found->second;
        return places_[name] = glGetUniformLocation(id_, name);
    }
    // The setters write to whichever program is current, so `use` must come first. The overload
    // has to match the uniform's type in the shader: flags passed as 1.0f or 0.0f are floats
    // there, and those passed as 1 or 0 are integers or samplers.
    void set(const char* name, const Mat4& value) { glUniformMatrix4fv(at(name), 1, GL_FALSE, glm::value_ptr(value)); }
    void set(const char* name, Vec3 value) { glUniform3fv(at(name), 1, glm::value_ptr(value)); }
    void set(const char* name, Vec2 value) { glUniform2fv(at(name), 1, glm::value_ptr(value)); }
    void set(const char* name, float value) { glUniform1f(at(name), value); }
    void set(const char* name, int value) { glUniform1i(at(name), value); }
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> places_;
};

/// Linear light of an sRGB colour, as the shaders square it.
Vec3 linear(Color colour) { return Vec3{colour.r * colour.r, colour.g * colour.g, colour.b * colour.b}; }

// Holds buffer names without owning them by its lifetime: copies share the same buffers and no
// destructor frees them, so whoever keeps the mesh calls `release` once. `source` is filled for
// the entries of `meshes` and tells when their mesh has gone.
struct GpuMesh {
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    std::weak_ptr<const Mesh> source;

    // Makes the buffers on the first call and refills the same ones later, which lets the merged
    // meshes be sent afresh each pass without new names. The old contents are replaced whole, even
    // when the new data is shorter. Both buffers stay bound.
    void upload(const std::vector<GpuVertex>& data, const std::vector<std::uint32_t>& order,
                GLenum usage = GL_STATIC_DRAW) {
        if (!vertices) glGenBuffers(1, &vertices);
        if (!indices) glGenBuffers(1, &indices);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(GpuVertex)), data.data(), usage);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(order.size() * sizeof(std::uint32_t)),
                     order.data(), usage);
        indexCount = static_cast<GLsizei>(order.size());
    }
    void release() {
        if (vertices) glDeleteBuffers(1, &vertices);
        if (indices) glDeleteBuffers(1, &indices);
        vertices = indices = 0;
    }
};

/// Static geometry merged by place: one draw for everything in it.
struct Chunk {
    GpuMesh mesh;
    // The union of the merged renderers' boxes. The chunk is tested and drawn as a whole, so one
    // renderer in view brings in its neighbours.
    Bounds bounds;
    std::uint32_t layers = 0;  ///< one bit for each layer in it
    bool castsShadows = true;
    bool receivesShadows = true;
    // One value serves the whole chunk because the layer is part of the key by which
    // `mergeStatics` gathers. A camera draws the chunk when this bit is set in its `layers`.
    std::uint8_t layer = 0;
};

// Serves two kinds. An uploaded picture uses `id` and `version`, and is made again when the
// version differs; a render target also has a framebuffer and depth buffer, and is made again when
// its size differs.
struct GpuTexture {
    GLuint id = 0;
    std::uint32_t version = 0;
    std::int64_t usedInFrame = 0;
    GLuint framebuffer = 0;  ///< of a render target
    GLuint depth = 0;
    int width = 0;
    int height = 0;
};

struct ShadowMap {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int size = 0;
    Mat4 matrix{1};  ///< from the world to the map's 0..1 cube
    /// Two bytes a texel suit a map fitted around a few people, whose depth spans some metres; one that spans the
    /// city needs three, or the roofs shadow themselves in stripes.
    bool fine = false;

    void resize(int texels) {
        // Nothing is done at an unchanged size, so this can be called each frame. A change of size
        // reallocates the texture and loses the depths in it, so the map must then be drawn again;
        // for the static map the size in `ShadowKey` sees to that.
        if (texels == size) return;
        if (!texture) glGenTextures(1, &texture);
        if (!framebuffer) glGenFramebuffers(1, &framebuffer);
        size = texels;
        glBindTexture(GL_TEXTURE_2D, texture);
        if (fine) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                         nullptr);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                         nullptr);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With a compare mode set, a shadow sampler returns the outcome of the depth test instead
        // of the depth. Linear filtering then blends neighbouring outcomes, which softens the edge
        // a little even with one tap.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        // The map has no colour attachment, so the framebuffer is told to expect no colour output.
        glDrawBuffers(0, nullptr);
    }
};

/// A box of light space around `box`, as seen along `direction`.
Mat4 lightView(const Bounds& box, Vec3 direction, float* depthRange, Vec2* halfSize) {
    const Vec3 centre = box.centre();
    // Half the box's diagonal and a metre more, so that the eye stands outside the box whatever
    // the direction. A box of 6 by 2 by 3 has a diagonal of 7 and gives 4.5, which leaves each
    // corner at least one metre in front of the eye.
    const float radius = glm::length(box.size()) * 0.5f + 1;
    // The up vector must not run along the view direction, or the view matrix degenerates. For
    // light from nearly overhead, forward takes its place.
    const Vec3 up = std::abs(direction.y) > 0.95f ? axis::forward : axis::up;
    const Mat4 view = glm::lookAtLH(centre - direction * radius, centre, up);
    // The box's corners in light space bound the map tightly.
    Vec3 lo{1e30f};
    Vec3 hi{-1e30f};
    // The three bits of `corner` choose between low and high on x, y and z: corner 5, binary 101,
    // takes the high x, the low y and the high z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
        const Vec3 q = Vec3(view * Vec4(p, 1));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    *depthRange = hi.z;
    *halfSize = glm::max(glm::abs(Vec2(lo)), glm::abs(Vec2(hi)));
    // A metre is added before and behind so that casters at the very edge are not clipped. The
    // matrix goes from the world to clip space, -1 to 1 on each axis; `renderShadowMap` adds the
    // step to 0..1 for sampling.
    return glm::orthoLH_NO(lo.x, hi.x, lo.y, hi.y, std::max(lo.z - 1, 0.01f), hi.z + 1) * view;
}

/// Appends `renderer`'s mesh in world space, its tint laid into the colours.
void appendInWorld(const MeshRenderer& renderer, std::vector<GpuVertex>& vertices,
                   std::vector<std::uint32_t>& indices) {
    const Mat4 matrix = renderer.object().matrix();
    // The inverse transpose keeps normals at right angles to their surface under an uneven scale,
    // where the plain matrix would tilt them. `gpuVertex` brings them back to unit length.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // The mesh's indices count from its own first vertex, so they are shifted by what the list
    // already holds. This has to be read before the vertices are added.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : renderer.mesh->vertices) {
        vertices.push_back(gpuVertex(vertex, matrix, normals, renderer.tint));
    }
    // A mirroring scale turns the faces inside out; the corners are put back in their order.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    const auto& order = renderer.mesh->indices;
    // Written as `i + 2 < size` so that an empty or incomplete list cannot wrap below zero; a
    // leftover of one or two indices is dropped. With `first` at 10, the triangle 0, 1, 2 becomes
    // 10, 11, 12, or 10, 12, 11 when mirrored.
    for (std::size_t i = 0; i + 2 < order.size(); i += 3) {
        indices.insert(indices.end(), {first + order[i], first + order[i + (mirrored ? 2 : 1)],
                                       first + order[i + (mirrored ? 1 : 2)]});
    }
}

// Halves and then adds a half, so that clip space's -1, 0 and 1 become 0, 0.5 and 1, the range of
// texture coordinates and stored depth. The numbers are in column order, with the shift in the
// last four.
constexpr Mat4 toUnitCube{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};

std::array<std::uint8_t, 4> tintBytes(Color tint) { return DrawList::bytes(tint); }

}  // namespace

// Holds the GL objects and the lists that live from one picture to the next. It is made and
// destroyed with the context current, and it keeps a reference to the device, which must outlive
// it.
struct Renderer::Impl {
    GraphicsDevice& device;
    Program lit;
    Program shadow;
    Program sky;
    Program effect;
    Program overlay;
    Program smooth;
    GLuint vao = 0;
    GLuint instanceBuffer = 0;
    GLuint streamBuffer = 0;  ///< vertices made on the CPU each frame
    GLuint streamIndices = 0;
    GLuint white = 0;
    GLuint clouds = 0;
    FrameCounts counts;
    std::int64_t frame = 0;

    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    std::vector<Chunk> chunks;
    // A value that no ordinary count reaches, so that the first comparison in `mergeStatics` fails
    // and the chunks get built.
    std::uint64_t chunksVersion = ~0ULL;
    // Compared for identity and not read through, so it does no harm if that world has since gone.
    const World* chunksWorld = nullptr;

    ShadowMap staticShadow{.fine = true};
    ShadowMap movingShadow;
    struct ShadowKey {
        std::uint64_t version = ~0ULL;
        Vec3 direction{0};
        int size = 0;
        Bounds region;
        // The floats are compared exactly. That works because the key is computed by the same
        // steps each frame, so an unchanged scene gives the same bits, and any real change leads
        // to a new static map.
        bool operator==(const ShadowKey& other) const {
            return version == other.version && direction == other.direction && size == other.size &&
                   region.min == other.region.min && region.max == other.region.max;
        }
    } shadowKey;
    // Set afresh by `updateShadows` for each picture; without it the cameras would go on sampling
    // the moving map of an earlier one.
    bool movingShadowUsed = false;
    float shadowTexel = 0;
    int shadowTaps = 0;

    /// The 3D view's own picture, for the levels that smooth its edges.
    GLuint sceneFramebuffer = 0;
    GLuint sceneColour = 0;
    GLuint sceneDepth = 0;
    glm::ivec2 sceneSize{0};
    bool sceneBroken = false;  ///< the driver refused it; drawn straight into the window

    // The processor's copy of the instance buffer. Entry 0 is the identity with a white tint,
    // which chunks and merged meshes draw with, since their vertices are already in world space.
    std::vector<Instance> instances;
    /// The small moving meshes of one pass in world space, by whether they receive shadows.
    struct MergedMeshes {
        std::vector<GpuVertex> vertices;
        std::vector<std::uint32_t> indices;
        GpuMesh mesh;
    };
    // Index 0 holds the meshes that do not receive shadows and index 1 those that do, because the
    // lit program takes that as a uniform for a whole draw.
    std::array<MergedMeshes, 2> merged;
    // Scratch space that the lamp pools, the particles and the trails take in turn. Each clears
    // it, fills it and hands it to `streamEffects` before the next one starts; the vectors keep
    // their memory between pictures.
    std::vector<EffectVertex> effectVertices;
    std::vector<std::uint32_t> effectIndices;

    explicit Impl(GraphicsDevice& device) : device(device) {
        lit = Program(shaders::litVertex, shaders::litFragment);
        shadow = Program(shaders::shadowVertex, shaders::shadowFragment);
        sky = Program(shaders::skyVertex, shaders::skyFragment);
        effect = Program(shaders::effectVertex, shaders::effectFragment);
        overlay = Program(shaders::overlayVertex, shaders::overlayFragment);
        smooth = Program(shaders::smoothVertex, shaders::smoothFragment);
        glGenVertexArrays(1, &vao);
        // One vertex array serves all drawing. The attributes are set again for each draw, so
        // whatever a step enables stays enabled until `resetAttributes`.
        glBindVertexArray(vao);
        glGenBuffers(1, &instanceBuffer);
        glGenBuffers(1, &streamBuffer);
        glGenBuffers(1, &streamIndices);
        const std::array<std::uint8_t, 4> opaque{255, 255, 255, 255};
        // Bound for overlay batches that have no texture, so that plain shapes go through the same
        // program as pictures.
        white = makeTexture(1, 1, opaque.data(), true, false);
        makeClouds();
        // A sampler uniform holds a texture unit and stays with its program, so these are set
        // once. Units 1 and 2 are the shadow maps, 3 a mesh's picture, 4 the clouds, and 0 the
        // overlay's texture and the scene to be smoothed. The drawing code must bind to the same
        // units.
        lit.use();
        lit.set("uShadowMap", 1);
        lit.set("uShadowMapMoving", 2);
        lit.set("uPictureMap", 3);
        sky.use();
        sky.set("uClouds", 4);
        overlay.use();
        overlay.set("uTexture", 0);
        smooth.use();
        smooth.set("uScene", 0);
    }

    // Frees the GL objects by hand, as the small structs do not do so themselves. Shadow maps that
    // were never made have names of 0, which GL ignores in these calls.
    ~Impl() {
        for (auto& [mesh, gpu] : meshes) gpu.release();
        for (Chunk& chunk : chunks) chunk.mesh.release();
        for (MergedMeshes& each : merged) each.mesh.release();
        for (auto& [serial, texture] : textures) releaseTexture(texture);
        const std::array<GLuint, 4> buffers{instanceBuffer, streamBuffer, streamIndices, 0};
        glDeleteBuffers(3, buffers.data());
        glDeleteTextures(1, &white);
        glDeleteTextures(1, &clouds);
        glDeleteTextures(1, &staticShadow.texture);
        glDeleteTextures(1, &movingShadow.texture);
        glDeleteFramebuffers(1, &staticShadow.framebuffer);
        glDeleteFramebuffers(1, &movingShadow.framebuffer);
        releaseScene();
        glDeleteVertexArrays(1, &vao);
        for (Program* program : {&lit, &shadow, &sky, &effect, &overlay, &smooth}) glDeleteProgram(program->id());
    }

    // Leaves the new texture bound on the active unit. Null pixels reserve the storage without
    // defining its contents, as render targets want. There are no mipmaps, so the minifying filter
    // has to be set: the default one expects them and would leave the texture incomplete.
    static GLuint makeTexture(int width, int height, const std::uint8_t* pixels, bool smooth, bool repeat) {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        return id;
    }

    /// Soft tiling clouds: in red their density, in green how much of the sun they hide.
    void makeClouds() {
        constexpr int size = 256;
        std::vector<float> lattice(16 * 16);
        Random random(7);
        // Value noise: the four lattice values around a point are blended, with coordinates
        // wrapped at `period` so that the right edge meets the left. The lattice is captured by
        // reference and filled further down, before the first call.
        const auto noise = [&](float x, float y, int period) {
            const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
            const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
            const auto at = [&](int i, int j) {
                // The second remainder keeps negative coordinates in range: with a period of 4, -1
                // % 4 is -1, and adding 4 and taking the remainder again gives 3.
                return lattice[static_cast<std::size_t>(((j % period + period) % period) * 16 +
                                                        (i % period + period) % period)];
            };
            // An easing curve with a slope of zero at both ends, which hides the creases that a
            // straight blend would show along the lattice lines.
            const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
            return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), sx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx),
                            sy);
        };
        for (float& value : lattice) value = random.between(0, 1);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size) * 4);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                float sum = 0, weight = 0, amplitude = 1;
                // Four layers, each twice as fine and half as strong as the last; dividing by the
                // sum of their weights, 1.875, brings the result back to 0..1. The lattice is 16
                // wide, so the last layer, 32 cells across, wraps at 16 and repeats twice. It
                // still tiles, since 32 is a multiple of 16.
                for (int octave = 0, period = 4; octave < 4; ++octave, period *= 2) {
                    const float scale = static_cast<float>(period) / size;
                    sum += noise(static_cast<float>(x) * scale, static_cast<float>(y) * scale, std::min(period, 16)) *
                           amplitude;
                    weight += amplitude;
                    amplitude *= 0.5f;
                }
                const float density = sum / weight;
                const float shade =
                    noise(static_cast<float>(x) * 8.0f / size + 0.5f, static_cast<float>(y) * 8.0f / size, 8);
                std::uint8_t* pixel = &pixels[static_cast<std::size_t>(y * size + x) * 4];
                pixel[0] = static_cast<std::uint8_t>(clamp01(density) * 255);
                pixel[1] = static_cast<std::uint8_t>(clamp01(density * 0.7f + shade * 0.3f) * 255);
                pixel[2] = 0;
                pixel[3] = 255;
            }
        }
        clouds = makeTexture(size, size, pixels.data(), true, true);
    }

    static void releaseTexture(GpuTexture& texture) {
        if (texture.id) glDeleteTextures(1, &texture.id);
        if (texture.framebuffer) glDeleteFramebuffers(1, &texture.framebuffer);
        if (texture.depth) glDeleteRenderbuffers(1, &texture.depth);
        // The whole entry is cleared, its size and last use included, so a caller that keeps the
        // entry has to fill those in again, as `gpu` does.
        texture = {};
    }

    void releaseScene() {
        if (sceneFramebuffer) glDeleteFramebuffers(1, &sceneFramebuffer);
        if (sceneColour) glDeleteTextures(1, &sceneColour);
        if (sceneDepth) glDeleteRenderbuffers(1, &sceneDepth);
        sceneFramebuffer = sceneColour = sceneDepth = 0;
        sceneSize = {0, 0};
    }

    /// The driver's copy of a texture, uploaded again when its picture changed.
    GpuTexture& gpu(const Texture& texture) {
        // A serial not seen before gets a blank entry, which the size or version test below then
        // fills. The reference stays good while other entries are added, since an unordered map
        // does not move its elements; `forgetUnused` runs at the end of the picture.
        GpuTexture& entry = textures[texture.serial()];
        entry.usedInFrame = frame;
        if (texture.isRenderTarget()) {
            // A target is made on first use and again whenever its size changes, which loses what
            // was drawn in it. Making it also changes the bound framebuffer, so `drawCamera` asks
            // for its target before binding its own.
            if (entry.width != texture.width() || entry.height != texture.height()) {
                releaseTexture(entry);
                // `releaseTexture` has just set this to 0, which would make the entry look long
                // unused.
                entry.usedInFrame = frame;
                entry.width = texture.width();
                entry.height = texture.height();
                entry.id =
                    makeTexture(entry.width, entry.height, nullptr, texture.filter() == Texture::Filter::Smooth, false);
                glGenRenderbuffers(1, &entry.depth);
                glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, entry.width, entry.height);
                glGenFramebuffers(1, &entry.framebuffer);
                glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
                glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.id, 0);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
            }
        } else if (entry.version != texture.version()) {
            const Image& image = texture.image();
            const std::array<std::uint8_t, 4> clear{0, 0, 0, 0};
            // GL does not sample a texture without texels, so an empty picture becomes a single
            // transparent pixel. The entry still records the picture's own size.
            const bool empty = image.width <= 0 || image.height <= 0;
            if (entry.id) glDeleteTextures(1, &entry.id);
            entry.id = makeTexture(empty ? 1 : image.width, empty ? 1 : image.height,
                                   empty ? clear.data() : image.pixels.data(),
                                   texture.filter() == Texture::Filter::Smooth, false);
            entry.version = texture.version();
            entry.width = image.width;
            entry.height = image.height;
        }
        return entry;
    }

    // The driver's copy of a mesh in its own space, to be placed and tinted by instances. The
    // table is keyed by address, which a later mesh may be given after this one dies; the expired
    // `source` shows that and forces a new upload. Changes made in place to a living mesh with
    // indices are not noticed.
    GpuMesh& gpu(const MeshPtr& mesh) {
        GpuMesh& entry = meshes[mesh.get()];
        if (entry.indexCount == 0 || entry.source.expired()) {
            std::vector<GpuVertex> data;
            data.reserve(mesh->vertices.size());
            for (const Vertex& vertex : mesh->vertices) data.push_back(gpuVertex(vertex, Mat4{1}, glm::mat3{1}, {}));
            entry.upload(data, mesh->indices);
            entry.source = mesh;
        }
        return entry;
    }

    // Mesh copies go once their mesh has died, textures once nothing has asked for them in 120
    // frames. As `draw` calls this every 60 frames, an idle texture stays for 120 to 179. A
    // texture needed again later is simply made anew by `gpu`.
    void forgetUnused() {
        for (auto entry = meshes.begin(); entry != meshes.end();) {
            if (!entry->second.source.expired()) {
                ++entry;
                continue;
            }
            entry->second.release();
            entry = meshes.erase(entry);
        }
        for (auto entry = textures.begin(); entry != textures.end();) {
            if (frame - entry->second.usedInFrame < 120) {
                ++entry;
                continue;
            }
            releaseTexture(entry->second);
            entry = textures.erase(entry);
        }
    }

    // Static geometry

    void mergeStatics(const World& world, const Drawables& drawables) {
        // The work below touches all static geometry, so it is skipped until the registry's
        // version or the world changes. Any one change rebuilds all the chunks.
        if (chunksVersion == drawables.staticVersion() && chunksWorld == &world) return;
        chunksVersion = drawables.staticVersion();
        chunksWorld = &world;
        for (Chunk& chunk : chunks) chunk.mesh.release();
        chunks.clear();
        struct Gathered {
            std::vector<GpuVertex> vertices;
            std::vector<std::uint32_t> indices;
            // Starts inside out, with the low corner above the high one, so that the first box
            // merged in replaces both.
            Bounds bounds{Vec3{1e30f}, Vec3{-1e30f}};
            bool casts;
            bool receives;
            std::uint8_t layer;
        };
        std::map<std::tuple<int, int, bool, bool, std::uint8_t>, Gathered> cells;
        for (const MeshRenderer* renderer : drawables.statics.members()) {
            if (!renderer->mesh || renderer->mesh->indices.empty()) continue;
            const Bounds box = renderer->worldBounds();
            const Vec3 centre = box.centre();
            // The square, both shadow flags and the layer make the key, because a chunk is one
            // draw and can have one value of each. `floor` keeps the squares on either side of
            // zero apart: -10 / 64 goes to -1, where a plain cast would give 0 and share the
            // square of +10.
            const auto key = std::make_tuple(static_cast<int>(std::floor(centre.x / chunkSize)),
                                             static_cast<int>(std::floor(centre.z / chunkSize)), renderer->castsShadows,
                                             renderer->receivesShadows, renderer->layer);
            Gathered& cell = cells[key];
            cell.casts = renderer->castsShadows;
            cell.receives = renderer->receivesShadows;
            cell.layer = renderer->layer;
            appendInWorld(*renderer, cell.vertices, cell.indices);
            cell.bounds = {glm::min(cell.bounds.min, box.min), glm::max(cell.bounds.max, box.max)};
        }
        for (auto& [key, cell] : cells) {
            Chunk chunk;
            chunk.mesh.upload(cell.vertices, cell.indices);
            chunk.bounds = cell.bounds;
            chunk.castsShadows = cell.casts;
            chunk.receivesShadows = cell.receives;
            chunk.layer = cell.layer;
            // The copy takes the buffer names along, and the one in `chunks` is what gets released
            // later. The gathered vertices are freed when this function ends, leaving the geometry
            // with the driver.
            chunks.push_back(chunk);
        }
    }

    // Drawing meshes

    void bindMesh(const GpuMesh& mesh, std::size_t instanceOffset) const {
        // Points the attributes at the mesh's vertices and then, from the instance buffer, at the
        // instance data. A pointer call remembers the buffer bound at that moment, so the order of
        // binds matters.
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glEnableVertexAttribArray(shaders::position);
        glVertexAttribPointer(shaders::position, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(shaders::normal);
        glVertexAttribPointer(shaders::normal, 3, GL_BYTE, GL_TRUE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
        glEnableVertexAttribArray(shaders::uv);
        glVertexAttribPointer(shaders::uv, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
        glEnableVertexAttribArray(shaders::colour);
        glVertexAttribPointer(shaders::colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, colour)));
        glEnableVertexAttribArray(shaders::surface);
        // The integer form keeps kind and variant as whole numbers; the other calls would hand the
        // shader floats.
        glVertexAttribIPointer(shaders::surface, 2, GL_UNSIGNED_BYTE, sizeof(GpuVertex),
                               reinterpret_cast<void*>(offsetof(GpuVertex, surface)));
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        for (unsigned column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(shaders::model + column);
            // A matrix takes four attribute slots, one a column and 16 bytes apart. OpenGL ES 3.0
            // has no draw call that starts at a given instance, so the start is put into the
            // pointers instead: instance 3 begins at three times the size of an `Instance`.
            glVertexAttribPointer(shaders::model + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<void*>(instanceOffset + sizeof(Vec4) * column));
            glVertexAttribDivisor(shaders::model + column, 1);
        }
        glEnableVertexAttribArray(shaders::tint);
        glVertexAttribPointer(shaders::tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance),
                              reinterpret_cast<void*>(instanceOffset + offsetof(Instance, tint)));
        glVertexAttribDivisor(shaders::tint, 1);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    }

    // Switches off the slots up to `tint` and sets their divisors back to 0. The effect and
    // overlay draws use slots 0 to 2 from other buffers, and a divisor left at 1 on one of them
    // would hold its value still across the vertices. The loop relies on `tint` being the highest
    // slot.
    void resetAttributes() const {
        for (unsigned i = 0; i <= shaders::tint; ++i) {
            glDisableVertexAttribArray(i);
            glVertexAttribDivisor(i, 0);
        }
    }

    // Draws `count` instances starting at `first` of the buffer that is uploaded at that moment.
    // The counters take in the copies: a mesh of 36 indices drawn 5 times adds one call and 60
    // triangles.
    void drawInstanced(const GpuMesh& mesh, std::size_t first, std::size_t count, bool shadowPass) {
        bindMesh(mesh, first * sizeof(Instance));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
        ++counts.drawCalls;
        if (shadowPass) ++counts.shadowDrawCalls;
        counts.triangles += mesh.indexCount / 3 * static_cast<int>(count);
    }

    /// One batch of the moving renderers: those that share a mesh and the switches of the lit program.
    struct Group {
        // Stands for the whole batch: the others in it have the same mesh, picture and shadow
        // switch, so the uniforms are read from this one.
        const MeshRenderer* first;
        // Where the batch begins in `instances`; its members follow one another there. Three
        // crates of one large mesh straight after the identity give 1 here and a count of 3, and
        // the next batch starts at 4.
        std::size_t from;
        std::size_t count;
    };

    /// Puts the instances of the visible moving renderers into the instance buffer, grouped for drawing. The chunks'
    /// one identity instance comes first. Solid small meshes without a picture go into `merged` instead, by whether
    /// they receive shadows, to be drawn by `drawMerged`.
    std::vector<Group> gather(const std::vector<MeshRenderer*>& members,
                              const std::function<bool(const MeshRenderer&)>& wanted, bool transparentOnly, Vec3 eye) {
        instances.clear();
        instances.push_back({Mat4{1}, {255, 255, 255, 255}});
        for (MergedMeshes& each : merged) {
            each.vertices.clear();
            each.indices.clear();
        }
        std::size_t mergedVertices = 0;
        std::vector<const MeshRenderer*> chosen;
        for (const MeshRenderer* renderer : members) {
            if (!renderer->mesh || renderer->mesh->indices.empty()) continue;
            // Splits the renderers into the solid and the see-through pass, so each one falls into
            // exactly one of the two. The limit is a little under 1 so that a tint that is opaque
            // but for rounding still counts as solid.
            if ((renderer->tint.a < 0.999f) != transparentOnly) continue;
            if (wanted(*renderer)) chosen.push_back(renderer);
        }
        if (transparentOnly) {
            // Far to near, each on its own, so that the nearer covers the further.
            std::ranges::sort(chosen, [eye](const MeshRenderer* a, const MeshRenderer* b) {
                // Measured from the objects' positions, not from their nearest surfaces, so large
                // see-through meshes that overlap can come out in the wrong order.
                return glm::distance(a->object().position(), eye) > glm::distance(b->object().position(), eye);
            });
        } else {
            // Puts renderers with the same picture, switch and mesh side by side, since a batch is
            // joined by looking at the last group alone. Without the sort, one mesh scattered
            // through the list would cost several draws.
            std::ranges::stable_sort(chosen, [](const MeshRenderer* a, const MeshRenderer* b) {
                return std::tie(a->picture, a->receivesShadows, a->mesh) <
                       std::tie(b->picture, b->receivesShadows, b->mesh);
            });
        }
        std::vector<Group> groups;
        for (const MeshRenderer* renderer : chosen) {
            const std::size_t size = renderer->mesh->vertices.size();
            // The budget is spent in sorted order and a mesh that does not fit is drawn instanced
            // instead. With 198,000 vertices merged, one of 3,000 is turned away, yet a later one
            // of 1,500 still goes in. See-through meshes stay out, as merging would lose their
            // order.
            if (!transparentOnly && !renderer->picture && size <= mergedMeshVertices &&
                mergedVertices + size <= mergedVertexLimit) {
                MergedMeshes& into = merged[renderer->receivesShadows ? 1 : 0];
                appendInWorld(*renderer, into.vertices, into.indices);
                mergedVertices += size;
                continue;
            }
            // See-through renderers do not join, even when they match, because each must keep its
            // place from far to near.
            const bool joins = !transparentOnly && !groups.empty() && groups.back().first->mesh == renderer->mesh &&
                               groups.back().first->receivesShadows == renderer->receivesShadows &&
                               groups.back().first->picture == renderer->picture;
            if (joins) {
                ++groups.back().count;
            } else {
                groups.push_back({renderer, instances.size(), 1});
            }
            Mat4 model = renderer->object().matrix();
            instances.push_back({model, tintBytes(renderer->tint)});
        }
        // Sent once the list is complete, replacing what the buffer held. The returned groups are
        // positions in it, so they are good until the buffer is filled again.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                     GL_STREAM_DRAW);
        return groups;
    }

    /// What `gather` merged, in one draw for each kind: for a shadow map, one for all.
    void drawMerged(bool shadowPass) {
        // A shadow map does not care who receives shadows, so the second list is added to the
        // first and its indices shifted: with 100 vertices in the first, index 5 becomes 105. This
        // alters `merged[0]`, so `gather` has to run again before a lit pass.
        if (shadowPass) {
            MergedMeshes& all = merged[0];
            const MergedMeshes& more = merged[1];
            const auto offset = static_cast<std::uint32_t>(all.vertices.size());
            all.vertices.insert(all.vertices.end(), more.vertices.begin(), more.vertices.end());
            for (const std::uint32_t index : more.indices) all.indices.push_back(index + offset);
        }
        for (std::size_t receives = 0; receives < (shadowPass ? 1 : merged.size()); ++receives) {
            MergedMeshes& each = merged[receives];
            if (each.indices.empty()) continue;
            each.mesh.upload(each.vertices, each.indices, GL_STREAM_DRAW);
            if (!shadowPass) {
                lit.set("uReceives", receives ? 1.0f : 0.0f);
                // `drawGroups` may have left the picture switched on for its last group, and
                // merged meshes have none.
                lit.set("uPicture", 0);
            }
            // Draws with instance 0, the identity that `gather` has put first in the buffer.
            drawInstanced(each.mesh, 0, 1, shadowPass);
        }
    }

    // Shadows

    void renderShadowMap(ShadowMap& map, const std::vector<Chunk*>& fromChunks,
                         const std::vector<MeshRenderer*>& moving, const Mat4& lightMatrix) {
        // Draws casters into one map as seen from the light, either the chunks or the moving
        // renderers depending on which list is filled, and stores the matrix that the lit program
        // uses to look the map up.
        glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
        glViewport(0, 0, map.size, map.size);
        // Clearing obeys both the scissor and the depth mask, so these are set first; otherwise
        // part of the old map could remain.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
        // Back faces only, so that the lit faces do not shadow themselves.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth a little away from the light, more on steep faces, so that
        // rounding does not speckle surfaces with their own shadow.
        glPolygonOffset(1.5f, 3.0f);
        shadow.use();
        shadow.set("uViewProjection", lightMatrix);
        const Frustum frustum(lightMatrix);
        if (!fromChunks.empty()) {
            // The chunks need the identity at the front of the buffer, which may still hold an
            // earlier pass's instances.
            instances.assign(1, {Mat4{1}, {255, 255, 255, 255}});
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
            glBufferData(GL_ARRAY_BUFFER, sizeof(Instance), instances.data(), GL_STREAM_DRAW);
            for (const Chunk* chunk : fromChunks) {
                if (frustum.sees(chunk->bounds)) drawInstanced(chunk->mesh, 0, 1, true);
            }
        }
        if (!moving.empty()) {
            const auto groups =
                gather(moving, [&](const MeshRenderer& r) { return r.castsShadows && frustum.sees(r.worldBounds()); },
                       false, {});
            for (const Group& group : groups) drawInstanced(gpu(group.first->mesh), group.from, group.count, true);
            drawMerged(true);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        map.matrix = toUnitCube * lightMatrix;
    }

    void updateShadows(const Drawables& drawables, const Sun* sun, const Camera* viewer, const QualityLevel& level) {
        // These are cleared before the early returns, so without a sun, with its shadows off or
        // with no camera the cameras below draw with no taps and no moving map, whatever an older
        // map still holds.
        shadowTaps = 0;
        movingShadowUsed = false;
        if (!sun || !sun->shadows || !viewer) return;
        const Vec3 direction = unitOrZero(sun->direction());
        if (direction == Vec3{0}) return;

        // The map covers the static casters, or a square around the viewer where they spread further than that.
        Bounds region{Vec3{1e30f}, Vec3{-1e30f}};
        std::vector<Chunk*> casters;
        for (Chunk& chunk : chunks) {
            if (!chunk.castsShadows) continue;
            casters.push_back(&chunk);
            region = {glm::min(region.min, chunk.bounds.min), glm::max(region.max, chunk.bounds.max)};
        }
        constexpr float reach = 400;
        if (!casters.empty()) {
            const Vec3 eye = viewer->object().position();
            // The viewer's place is rounded to 100 metres, so that the static map is not redrawn
            // at each step. Walking from x = 149 to x = 151 moves the centre from 100 to 200 and
            // brings one redraw; walking from 60 to 149 brings none.
            const Vec3 snapped = glm::round(eye / 100.0f) * 100.0f;
            // The height is left alone by the huge middle value, so that tall casters are not cut
            // off. Taking the nearer of the two limits keeps the map tight, and its texels small,
            // where the static casters cover less ground.
            region.min = glm::max(region.min, snapped - Vec3{reach, 1e30f, reach});
            region.max = glm::min(region.max, snapped + Vec3{reach, 1e30f, reach});
        }
        shadowTaps = level.shadowTaps;
        staticShadow.resize(level.shadowSize);
        // Gathers what the static map depends on: the geometry, the light's direction, the
        // resolution and the region. While none of them changes, the map of an earlier picture is
        // used again.
        const ShadowKey key{drawables.staticVersion(), direction, level.shadowSize, region};
        if (!casters.empty() && region.min.x <= region.max.x && !(key == shadowKey)) {
            shadowKey = key;
            float depth = 0;
            Vec2 half;
            renderShadowMap(staticShadow, casters, {}, lightView(region, direction, &depth, &half));
            shadowTexel = 1.0f / static_cast<float>(level.shadowSize);
        } else if (casters.empty() && !(key == shadowKey)) {
            shadowKey = key;
            glBindFramebuffer(GL_FRAMEBUFFER, staticShadow.framebuffer);
            glDepthMask(GL_TRUE);
            // With nothing to cast, the map is cleared once to the furthest depth, so that
            // comparisons find nothing in front. The key is stored as well, which spares the clear
            // in later pictures.
            glClear(GL_DEPTH_BUFFER_BIT);
            staticShadow.matrix = toUnitCube;
        }

        // Moving casters in view get a map of their own, fitted around them, drawn afresh each frame.
        const Frustum view(viewer->projection() * viewer->view());
        Bounds around{Vec3{1e30f}, Vec3{-1e30f}};
        std::vector<MeshRenderer*> moving;
        for (MeshRenderer* renderer : drawables.meshes.members()) {
            // The shift binds before the `&`, so this tests the bit of the renderer's layer in the
            // camera's mask.
            if (!renderer->castsShadows || !renderer->mesh || !(viewer->layers >> renderer->layer & 1U)) continue;
            const Bounds box = renderer->worldBounds();
            // Its shadow may fall in view when it does not: widen the test by the box's height along the light.
            const float reachDown = box.size().y * 2 + 2;
            // For a person 1.8 metres tall the box grows by 5.6 metres on each side. A caster
            // whose shadow falls further into view than that is left out.
            if (!view.sees({box.min - Vec3{reachDown}, box.max + Vec3{reachDown}})) continue;
            moving.push_back(renderer);
            around = {glm::min(around.min, box.min), glm::max(around.max, box.max)};
        }
        // `movingShadowUsed` is still false here, so the cameras skip the map and whatever it
        // holds from before.
        if (moving.empty()) return;
        // The ground that the shadows fall on lies below them.
        around.min.y -= 2;
        movingShadow.resize(level.movingShadowSize);
        float depth = 0;
        Vec2 half;
        renderShadowMap(movingShadow, {}, moving, lightView(around, direction, &depth, &half));
        // One moving map serves all the cameras of this picture, although it is fitted to the
        // casters near this viewer's field of view.
        movingShadowUsed = true;
    }

    // Cameras

    void setLightUniforms(Program& program, const Environment::Look& look, bool fog, const Sun* sun) {
        // Without a sun some direction is still sent, so that the shader gets a usable vector, but
        // the sun's colour stays black and adds no light.
        const Vec3 toSun = sun ? -unitOrZero(sun->direction()) : Vec3{0.3f, 0.8f, 0.5f};
        Vec3 sunColour{0};
        if (sun) {
            // Both colours are squared before they are multiplied, so a channel of 0.5 counts as
            // 0.25. Intensity and scale work on the linear light.
            sunColour = linear(sun->colour) * linear(look.lightTint) * sun->intensity * look.lightScale;
        }
        program.set("uToSun", toSun);
        program.set("uSunColour", sunColour);
        program.set("uZenith", linear(look.zenith));
        program.set("uHorizon", linear(look.horizon));
        program.set("uHaze", linear(look.haze));
        program.set("uNight", look.night ? 1.0f : 0.0f);
        // Without fog the haze is put four times as far away rather than removed. The floor of 1
        // keeps the distance above zero.
        program.set("uHazeDistance", std::max(fog ? look.hazeDistance : look.hazeDistance * 4, 1.0f));
    }

    /// By night the lamps in view nearest the eye light what stands around them; by day, and in a daylight camera,
    /// none do.
    void setLampUniforms(const Drawables& drawables, const Environment::Look& look, const Frustum& frustum, Vec3 eye) {
        struct Near {
            float distance;
            Vec4 place;
            Vec3 colour;
        };
        std::vector<Near> near;
        if (look.night) {
            for (const Lamp* lamp : drawables.lamps.members()) {
                const Vec3 at = lamp->object().position();
                const float reach = lamp->radius * lampReach;
                // The box is that of the lamp's reach, not of the lamp: one just outside the view
                // can still light things within it. With the usual radius of 6 the reach is 9.6
                // metres.
                if (!frustum.sees({at - Vec3{reach}, at + Vec3{reach}})) continue;
                near.push_back({glm::distance(at, eye), {at, reach}, linear(lamp->colour) * lampStrength});
            }
        }
        const std::size_t count = std::min(near.size(), maxLitLamps);
        // Brings the nearest lamps, eight at most, to the front in order and leaves the rest
        // unsorted, which is cheaper than a full sort. With fewer than eight, all are sorted.
        std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(count), near.end(),
                          [](const Near& a, const Near& b) { return a.distance < b.distance; });
        std::array<Vec4, maxLitLamps> places{};
        std::array<Vec3, maxLitLamps> colours{};
        for (std::size_t i = 0; i < count; ++i) {
            places[i] = near[i].place;
            colours[i] = near[i].colour;
        }
        lit.set("uLampCount", static_cast<int>(count));
        // The full arrays are sent, with zeros in the unused places, and `uLampCount` tells how
        // many are real. The `lit` program must be current, as these calls write to the program in
        // use.
        glUniform4fv(lit.at("uLamps"), maxLitLamps, glm::value_ptr(places[0]));
        glUniform3fv(lit.at("uLampColours"), maxLitLamps, glm::value_ptr(colours[0]));
    }

    void drawCamera(const Camera& camera, const Drawables& drawables, const Environment::Look& look, bool fog,
                    const Sun* sun, GLuint windowFramebuffer, Vec2 windowSize, double now) {
        Vec2 targetSize = windowSize;
        GLuint framebuffer = windowFramebuffer;
        if (camera.target) {
            // Asked for before anything is bound, as this may create the target and change the
            // bound framebuffer on the way.
            GpuTexture& target = gpu(*camera.target);
            framebuffer = target.framebuffer;
            targetSize = {target.width, target.height};
        }
        // The viewport in the driver's terms, from the bottom left.
        const Rect rect{glm::round(camera.viewport.origin * targetSize), glm::round(camera.viewport.size * targetSize)};
        // The viewport counts from the top and GL from the bottom. In a target 720 high, the upper
        // half runs from 0 to 360, so its lower edge lies 720 - 360 = 360 above the bottom.
        const glm::ivec4 area{static_cast<int>(rect.origin.x), static_cast<int>(targetSize.y - rect.end().y),
                              static_cast<int>(rect.size.x), static_cast<int>(rect.size.y)};
        // A camera squeezed to nothing, as in a minimised window, is skipped before the aspect is
        // worked out.
        if (area.z <= 0 || area.w <= 0) return;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(area.x, area.y, area.z, area.w);
        glScissor(area.x, area.y, area.z, area.w);
        // The viewport does not limit `glClear`, so the scissor does; without it a small inset
        // camera would wipe the picture around it.
        glEnable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        switch (camera.clear) {
            // The colour can be left as it is, since `drawSky` fills the pixels that stay open.
            case Camera::Clear::Sky: glClear(GL_DEPTH_BUFFER_BIT); break;
            case Camera::Clear::Colour:
                glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case Camera::Clear::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
            case Camera::Clear::Nothing: break;
        }

        // The camera's own projection, fitted to this target rather than the screen it may have been set up for.
        const float aspect = rect.size.x / std::max(rect.size.y, 1.0f);
        const Mat4 projection =
            glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
        const Mat4 view = camera.view();
        const Mat4 viewProjection = projection * view;
        const Frustum frustum(viewProjection);
        const Vec3 eye = camera.object().position();
        const auto seen = [&](const MeshRenderer& r) {
            return (camera.layers >> r.layer & 1U) && frustum.sees(r.worldBounds());
        };

        glEnable(GL_DEPTH_TEST);
        // Equal depths must pass, because the sky lies exactly at the far depth to which the
        // buffer has been cleared. The shadow passes leave the stricter `GL_LESS` behind, so it is
        // set again here.
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        lit.use();
        lit.set("uViewProjection", viewProjection);
        lit.set("uCamera", eye);
        setLightUniforms(lit, look, fog, sun);
        lit.set("uSkyAmbient", linear(look.skyAmbient));
        lit.set("uGroundAmbient", linear(look.groundAmbient));
        lit.set("uShadowTaps", shadowTaps);
        lit.set("uMovingShadow", movingShadowUsed ? 1 : 0);
        lit.set("uShadowTexel", shadowTexel);
        lit.set("uShadow", staticShadow.matrix);
        lit.set("uShadowMoving", movingShadow.matrix);
        lit.set("uShadowBias", shadowTexel * 60.0f);
        lit.set("uPicture", 0);
        setLampUniforms(drawables, look, frustum, eye);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, staticShadow.texture);
        glActiveTexture(GL_TEXTURE2);
        // Unit 2 gets the static map when there is no moving one, so that a stale map is not left
        // bound there; `uMovingShadow` tells the shader not to count it.
        glBindTexture(GL_TEXTURE_2D, movingShadowUsed ? movingShadow.texture : staticShadow.texture);
        glActiveTexture(GL_TEXTURE0);

        // Solid things: the merged static chunks, then the moving meshes, each mesh once for all its instances.
        instances.assign(1, {Mat4{1}, {255, 255, 255, 255}});
        // Chunks draw with instance 0, and the buffer may still hold the instances of a shadow
        // pass or of the camera before.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof(Instance), instances.data(), GL_STREAM_DRAW);
        for (const Chunk& chunk : chunks) {
            if (!(camera.layers >> chunk.layer & 1U) || !frustum.sees(chunk.bounds)) continue;
            lit.set("uReceives", chunk.receivesShadows ? 1.0f : 0.0f);
            drawInstanced(chunk.mesh, 0, 1, false);
        }
        const auto drawGroups = [&](const std::vector<Group>& groups) {
            for (const Group& group : groups) {
                lit.set("uReceives", group.first->receivesShadows ? 1.0f : 0.0f);
                const Texture* picture = group.first->picture.get();
                lit.set("uPicture", picture ? 1 : 0);
                if (picture) {
                    glActiveTexture(GL_TEXTURE3);
                    // `gpu` may upload the picture, which binds it to the active unit, so unit 3
                    // is selected first. Unit 0 is made active again afterwards, as the rest of
                    // the code expects.
                    glBindTexture(GL_TEXTURE_2D, gpu(*picture).id);
                    glActiveTexture(GL_TEXTURE0);
                    // An uploaded picture's first row is its top; a mesh's v runs up.
                    lit.set("uPictureFlip", picture->isRenderTarget() ? 0.0f : 1.0f);
                }
                drawInstanced(gpu(group.first->mesh), group.from, group.count, false);
            }
        };
        // The groups and the merged lists come from the same `gather`, so both are drawn before
        // the see-through pass calls it again and clears them.
        drawGroups(gather(drawables.meshes.members(), seen, false, eye));
        drawMerged(false);
        // The sky draws without vertex buffers, so the mesh attributes are switched off first.
        resetAttributes();

        if (camera.clear == Camera::Clear::Sky) drawSky(camera, projection, look, sun, now);
        drawLampPools(camera, drawables, look, viewProjection, frustum);

        // See-through things, far to near.
        lit.use();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through things are still tested against the solids' depth but do not write their
        // own, so one of them cannot cut a hole into another drawn after it.
        glDepthMask(GL_FALSE);
        drawGroups(gather(drawables.meshes.members(), seen, true, eye));
        resetAttributes();

        // Effects come last and are blended over the see-through meshes without being sorted among
        // them.
        drawEffects(camera, drawables, look, fog, viewProjection);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    void drawSky(const Camera& camera, const Mat4& projection, const Environment::Look& look, const Sun* sun,
                 double now) {
        // The directions through the corners of the covering triangle, (-1,-1), (3,-1) and (-1,3) on screen.
        const Mat4 inverse = glm::inverse(projection * glm::mat4(glm::mat3(camera.view())));
        std::array<Vec3, 3> corners;
        // One triangle twice the size of the screen covers it fully; the parts outside are
        // clipped. Unlike two triangles it has no diagonal seam.
        const std::array<Vec2, 3> screen{Vec2{-1, -1}, Vec2{3, -1}, Vec2{-1, 3}};
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec4 far = inverse * Vec4(screen[i], 1, 1);
            // Undoing the projection leaves a w other than 1, and dividing by it gives the real
            // point on the far plane.
            corners[i] = Vec3(far) / far.w;
        }
        sky.use();
        glUniform3fv(sky.at("uCorner"), 3, glm::value_ptr(corners[0]));
        setLightUniforms(sky, look, true, sun);
        sky.set("uGround", linear(look.ground));
        sky.set("uCloudCover", look.cloudCover);
        sky.set("uTime", static_cast<float>(now));
        // The sky sits on the far plane, behind all that was drawn, so only the open pixels pay for it.
        glDepthMask(GL_FALSE);
        glActiveTexture(GL_TEXTURE4);
        glBindTexture(GL_TEXTURE_2D, clouds);
        glActiveTexture(GL_TEXTURE0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++counts.drawCalls;
        ++counts.triangles;
        glDepthMask(GL_TRUE);
    }

    void drawLampPools(const Camera& camera, const Drawables& drawables, const Environment::Look& look,
                       const Mat4& viewProjection, const Frustum& frustum) {
        effectVertices.clear();
        effectIndices.clear();
        for (const Lamp* lamp : drawables.lamps.members()) {
            if (!look.night && !lamp->byDay) continue;
            // The pool lies three centimetres above the ground, so that the two do not flicker
            // through each other. A lamp at y = 4 with a height of 4 gives 4 - 3.97 = 0.03.
            const Vec3 ground = lamp->object().position() - Vec3{0, lamp->height - 0.03f, 0};
            const Vec3 r{lamp->radius, 0, lamp->radius};
            // The box gets a little height, as the pool itself is flat.
            if (!frustum.sees({ground - r, ground + r + Vec3{0, 0.1f, 0}})) continue;
            const auto colour = DrawList::bytes(lamp->colour.withAlpha(lamp->colour.a * 0.55f));
            const auto first = static_cast<std::uint32_t>(effectVertices.size());
            for (int corner = 0; corner < 4; ++corner) {
                // Corners 0 to 3 become (0,0), (1,0), (1,1) and (0,1), once round the square,
                // which is the order that the two triangles below count on.
                const Vec2 uv{corner == 1 || corner == 2 ? 1 : 0, corner >= 2 ? 1 : 0};
                effectVertices.push_back(
                    {ground + Vec3{(uv.x * 2 - 1) * lamp->radius, 0, (uv.y * 2 - 1) * lamp->radius}, {uv, 1}, colour});
            }
            effectIndices.insert(effectIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        if (effectIndices.empty()) return;
        glEnable(GL_BLEND);
        // The source is added in full and its alpha decides how much of the background stays: at
        // alpha 0 the result is pure added light, at alpha 1 it covers. Glowing and covering
        // effects can thus share one draw.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        streamEffects(camera, look, true, viewProjection, 0);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    void streamEffects(const Camera& camera, const Environment::Look& look, bool fog, const Mat4& viewProjection,
                       int shape) {
        // Sends the shared effect lists and draws them in one call. The caller sets blending and
        // the depth mask, and must have reset the mesh attributes, as slots 0 to 2 are used again
        // here with a divisor of 0.
        effect.use();
        effect.set("uViewProjection", viewProjection);
        effect.set("uCamera", camera.object().position());
        effect.set("uHaze", linear(look.haze));
        effect.set("uHazeDistance", std::max(fog ? look.hazeDistance : look.hazeDistance * 4, 1.0f));
        // Callers pass 0 for the squares of pools and particles and 1 for ribbons.
        effect.set("uShape", shape);
        glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectVertices.size() * sizeof(EffectVertex)),
                     effectVertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectIndices.size() * sizeof(std::uint32_t)),
                     effectIndices.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                              reinterpret_cast<void*>(offsetof(EffectVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                              reinterpret_cast<void*>(offsetof(EffectVertex, shape)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(EffectVertex),
                              reinterpret_cast<void*>(offsetof(EffectVertex, colour)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(effectIndices.size()), GL_UNSIGNED_INT, nullptr);
        ++counts.drawCalls;
        counts.triangles += static_cast<int>(effectIndices.size() / 3);
        resetAttributes();
    }

    void drawEffects(const Camera& camera, const Drawables& drawables, const Environment::Look& look, bool fog,
                     const Mat4& viewProjection) {
        // Effects have no layer of their own and count as layer 0, so a camera without that bit
        // shows no particles or trails.
        if (!(camera.layers & 1U)) return;
        const Vec3 eye = camera.object().position();
        const Vec3 right = camera.object().right();
        const Vec3 up = camera.object().up();
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);

        // Every particle of every emitter in one draw, far to near.
        struct Billboard {
            Vec3 position;
            float size;
            Color colour;
            bool glows;
            float distance;
        };
        // The particles of all emitters go into one list, because smoke from one may lie between
        // sparks from another; sorting each emitter alone would blend them in the wrong order.
        std::vector<Billboard> billboards;
        for (const ParticleEmitter* emitter : drawables.emitters.members()) {
            const auto& s = emitter->settings;
            for (const ParticleEmitter::Particle& p : emitter->particles()) {
                // The share of its life that has passed, from 0 to 1. With sizes of 0.1 and 0.2, a
                // particle a quarter through its life is 0.125 across before its own scale.
                const float t = clamp01(p.age / p.life);
                const float size = glm::mix(s.size.x, s.size.y, t) * p.sizeScale;
                billboards.push_back(
                    {p.position, size, mix(s.startColour, s.endColour, t), s.glows, glm::distance(p.position, eye)});
            }
        }
        if (!billboards.empty()) {
            std::ranges::sort(billboards,
                              [](const Billboard& a, const Billboard& b) { return a.distance > b.distance; });
            effectVertices.clear();
            effectIndices.clear();
            for (const Billboard& b : billboards) {
                const auto first = static_cast<std::uint32_t>(effectVertices.size());
                const auto colour = DrawList::bytes(b.colour);
                const float glow = b.glows ? 1.0f : 0.0f;
                const float h = b.size * 0.5f;
                // The camera's right and up span the square, so that it faces the view squarely
                // from any side.
                effectVertices.push_back({b.position - right * h - up * h, {0, 0, glow}, colour});
                effectVertices.push_back({b.position + right * h - up * h, {1, 0, glow}, colour});
                effectVertices.push_back({b.position + right * h + up * h, {1, 1, glow}, colour});
                effectVertices.push_back({b.position - right * h + up * h, {0, 1, glow}, colour});
                effectIndices.insert(effectIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
            streamEffects(camera, look, fog, viewProjection, 0);
        }

        // Trails: a ribbon turned to face the camera along its length.
        effectVertices.clear();
        effectIndices.clear();
        for (const Trail* trail : drawables.trails.members()) {
            const auto& points = trail->points();
            // A single point has no direction, so a ribbon needs at least two.
            if (points.size() < 2) continue;
            const double now = trail->now();
            const float glow = trail->glows ? 1.0f : 0.0f;
            for (std::size_t i = 0; i < points.size(); ++i) {
                // The direction at a point runs from the one before it to the one after, which
                // rounds off the bends. At either end the missing neighbour is replaced by the
                // point itself, so the first of three uses points 1 and 0.
                const Vec3 along =
                    points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
                // At right angles both to the ribbon and to the line of sight, so the flat side
                // faces the eye. Where the ribbon runs straight at the eye the product is zero,
                // and the two edges meet in the point.
                Vec3 side = unitOrZero(glm::cross(along, points[i].position - eye));
                const float age =
                    clamp01(static_cast<float>((now - points[i].born) / std::max(trail->lifetime, 1e-3f)));
                // The ribbon narrows to half its width over its life: with a width of 0.04, each
                // edge is 0.02 from the middle when new and 0.01 at the end.
                const float half = trail->width * 0.5f * (1 - age * 0.5f);
                const auto colour = DrawList::bytes(mix(trail->startColour, trail->endColour, age));
                const auto first = static_cast<std::uint32_t>(effectVertices.size());
                effectVertices.push_back({points[i].position - side * half, {0, 0, glow}, colour});
                effectVertices.push_back({points[i].position + side * half, {0, 1, glow}, colour});
                // Each point adds two vertices, and from the second on they are joined to the two
                // before: with `first` at 2 the triangles are 0, 1, 3 and 0, 3, 2. The first point
                // adds none, which keeps separate trails apart in the shared list.
                if (i > 0)
                    effectIndices.insert(effectIndices.end(),
                                         {first - 2, first - 1, first + 1, first - 2, first + 1, first});
            }
        }
        if (!effectIndices.empty()) streamEffects(camera, look, fog, viewProjection, 1);
    }

    /// Whether the 3D view's own picture is there at `size`, made if it was not.
    bool ensureScene(glm::ivec2 size) {
        // A refusal is remembered, so the driver is not asked again, nor the warning repeated, in
        // each picture that follows.
        if (sceneBroken) return false;
        if (size == sceneSize && sceneFramebuffer) return true;
        releaseScene();
        sceneColour = makeTexture(size.x, size.y, nullptr, true, false);
        glGenRenderbuffers(1, &sceneDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glGenFramebuffers(1, &sceneFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
        // Recorded before the check; if that fails, `releaseScene` sets it back to zero along with
        // the names.
        sceneSize = size;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log::warning("smoothed edges are not available here; drawing without them");
            releaseScene();
            sceneBroken = true;
            return false;
        }
        return true;
    }

    /// The 3D view's picture into the window, its stair-stepped edges blended along their direction.
    void smoothIntoWindow(glm::ivec2 size) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        // The triangle has to reach the whole window, and its result replaces what is there, so
        // scissor, depth test and blending are off. The last camera may have left a smaller
        // scissor box behind.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDepthMask(GL_FALSE);
        smooth.use();
        // The step from one pixel to the next in texture coordinates, such as 1/1280 by 1/720.
        smooth.set("uTexel", Vec2{1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y)});
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sceneColour);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++counts.drawCalls;
        ++counts.triangles;
        glDepthMask(GL_TRUE);
    }

    void drawOverlay(const DrawList& list, Vec2 windowSize) {
        if (list.batches().empty()) return;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, static_cast<GLsizei>(windowSize.x), static_cast<GLsizei>(windowSize.y));
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha is blended apart from colour so that the window stays opaque: half-clear over
        // solid gives 0.5 + 1 * 0.5 = 1. With the colour's factors it would fall to 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        overlay.use();
        overlay.set("uScreen", windowSize);
        // The stream buffers are shared with the effects, which have been drawn by now. The whole
        // list is sent once and the batches then draw ranges of it.
        glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(DrawList::Vertex)),
                     list.vertices().data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
                     list.indices().data(), GL_STREAM_DRAW);
        using V = DrawList::Vertex;
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<void*>(offsetof(V, color)));
        glActiveTexture(GL_TEXTURE0);
        for (const DrawList::Batch& batch : list.batches()) {
            if (batch.indexCount == 0) continue;
            // The clip in the driver's terms, from the bottom left, and never beyond the window.
            const Vec2 lo = glm::clamp(glm::floor(batch.clip.origin), Vec2{0}, windowSize);
            const Vec2 hi = glm::clamp(glm::ceil(batch.clip.end()), Vec2{0}, windowSize);
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            // GL counts rows from the bottom: in a window 720 high, a clip from 10 to 30 starts at
            // 720 - 30 = 690 and is 20 high.
            glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(windowSize.y - hi.y),
                      static_cast<GLsizei>(hi.x - lo.x), static_cast<GLsizei>(hi.y - lo.y));
            glBindTexture(GL_TEXTURE_2D, batch.texture ? gpu(*batch.texture).id : white);
            // A render target's rows start at the bottom and an uploaded picture's at the top, so
            // the shader is told which one it has.
            overlay.set("uFlip", batch.texture && batch.texture->isRenderTarget() ? 1.0f : 0.0f);
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.firstIndex) * sizeof(std::uint32_t)));
            ++counts.drawCalls;
            counts.triangles += static_cast<int>(batch.indexCount / 3);
        }
        resetAttributes();
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
    }

    void draw(World& world, const DrawList& list) {
        ++frame;
        // Reset at the start, so that `counts` reports the latest picture and not a running total.
        counts = {};
        glBindVertexArray(vao);
        // A mesh's front faces are clockwise on screen.
        glFrontFace(GL_CW);
        const Vec2 windowSize = device.drawableSize();
        const auto* display = world.findService<Display>();
        const QualityLevel& level = qualityLevels[static_cast<std::size_t>(display ? display->quality() : 2)];
        const auto* environment = world.findService<Environment>();
        const Environment::Look look = environment ? environment->look : Environment::day();
        const bool fog = environment ? environment->fog : true;

        std::vector<const Camera*> cameras;
        const Sun* sun = nullptr;
        const Drawables* drawables = world.findService<Drawables>();
        if (drawables) {
            mergeStatics(world, *drawables);
            // Copied before sorting, as the registry's own list is constant here.
            cameras.assign(drawables->cameras.members().begin(), drawables->cameras.members().end());
            // Cameras of greater depth are drawn later and so lie on top; those of equal depth
            // keep the registry's order.
            std::ranges::stable_sort(cameras, {}, &Camera::depth);
            // One sun lights the picture; any further ones are ignored.
            if (!drawables->suns.members().empty()) sun = drawables->suns.members().front();
        }

        const Camera* viewer = nullptr;
        for (const Camera* camera : cameras) {
            // The first camera in drawing order that draws to the window becomes the viewer,
            // around whom the shadow maps are fitted. If all of them draw to targets, the first of
            // those serves instead.
            if (!camera->target) viewer = viewer ? viewer : camera;
        }
        if (drawables)
            updateShadows(*drawables, sun, viewer ? viewer : (cameras.empty() ? nullptr : cameras[0]), level);

        const glm::ivec2 size(windowSize);
        GLuint windowFramebuffer = 0;
        // The level and the viewer are tested first, so that the extra picture takes no memory
        // when it would not be used. If it cannot be made, drawing goes straight to the window.
        const bool smoothed = level.smoothEdges && viewer && ensureScene(size);
        if (smoothed) windowFramebuffer = sceneFramebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        // Clears the whole picture once, so that areas which no camera covers are black. The depth
        // mask has to be on for the depth to be cleared.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        for (const Camera* camera : cameras) {
            // `drawables` is not null in this loop, since the list of cameras is filled only when
            // the service was found.
            drawCamera(*camera, *drawables, camera->daylight ? Environment::day() : look, fog, sun, windowFramebuffer,
                       windowSize, world.time().now());
        }
        glDisable(GL_SCISSOR_TEST);
        // Done before the overlay, so that text and other flat shapes stay sharp.
        if (smoothed) smoothIntoWindow(size);
        drawOverlay(list, windowSize);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Runs when the picture is done and no reference into the tables is held any more.
        if (frame % 60 == 0) forgetUnused();
    }

    Image read(const Texture& target) {
        const auto found = textures.find(target.serial());
        // A texture that is not a target, or a target that nothing has yet made on the driver's
        // side, gives back its own image.
        if (!target.isRenderTarget() || found == textures.end()) return target.image();
        const GpuTexture& texture = found->second;
        Image image(texture.width, texture.height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, texture.framebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // Rows come from the bottom.
        Image flipped(texture.width, texture.height);
        for (int y = 0; y < texture.height; ++y) {
            // With three rows, row 0 of the result takes row 2 of what was read, and row 2 takes
            // row 0.
            std::copy_n(image.at(0, texture.height - 1 - y), static_cast<std::size_t>(texture.width) * 4,
                        flipped.at(0, y));
        }
        return flipped;
    }
};

Renderer::Renderer(GraphicsDevice& device) : impl_(std::make_unique<Impl>(device)) {}
// Defaulted here rather than in the header, because deleting the `unique_ptr` needs the full
// definition of `Impl`.
Renderer::~Renderer() = default;
void Renderer::draw(World& world, const DrawList& overlay) { impl_->draw(world, overlay); }
// The reference stays valid as long as the renderer, and its values change with the next `draw`.
const FrameCounts& Renderer::counts() const { return impl_->counts; }
Image Renderer::read(const Texture& target) { return impl_->read(target); }

}  // namespace vx
