/*
 * Draws a RenderFrame with OpenGL 3.3 core. Submit clears the window, DrawScene draws the opaque
 * records and then the blended ones from far to near, and the UI is painted on top. Opaque meshes
 * are grouped so that each group costs one instanced call. Mesh buffers and textures are made on
 * first use and cached in Impl, whose two work arrays are refilled for one upload after another.
 * The constructor loads the entry points before anything else touches GL; a failure there sets
 * `error`, after which Submit draws nothing and ReadPixels returns false.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/render/RenderFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "engine/services/Resources.h"

namespace engine {

namespace {

// Every GL entry point the backend calls, loaded once through the window's loader.
#define ENGINE_GL_FUNCTIONS(X)                                     \
    X(PFNGLGETSTRINGPROC, GetString)                               \
    X(PFNGLGETERRORPROC, GetError)                                 \
    X(PFNGLFINISHPROC, Finish)                                     \
    X(PFNGLCLEARCOLORPROC, ClearColor)                             \
    X(PFNGLCLEARPROC, Clear)                                       \
    X(PFNGLVIEWPORTPROC, Viewport)                                 \
    X(PFNGLENABLEPROC, Enable)                                     \
    X(PFNGLDISABLEPROC, Disable)                                   \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                               \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                               \
    X(PFNGLDEPTHMASKPROC, DepthMask)                               \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                       \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                           \
    X(PFNGLREADPIXELSPROC, ReadPixels)                             \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                   \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                   \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)             \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                             \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                             \
    X(PFNGLBUFFERDATAPROC, BufferData)                             \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                       \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)   \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)           \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)           \
    X(PFNGLCREATESHADERPROC, CreateShader)                         \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                         \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                       \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                           \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                 \
    X(PFNGLDELETESHADERPROC, DeleteShader)                         \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                       \
    X(PFNGLATTACHSHADERPROC, AttachShader)                         \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                           \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                         \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)               \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                       \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                             \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)             \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                 \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv)                             \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv)                             \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                               \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                               \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                         \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)       \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                             \
    X(PFNGLGENTEXTURESPROC, GenTextures)                           \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                           \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                             \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                       \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)

// The function list is expanded twice, once to declare the pointers and once to load them, so a
// new entry point only has to be added to the list.
struct GlApi {
#define ENGINE_GL_MEMBER(type, name) type name = nullptr;
    ENGINE_GL_FUNCTIONS(ENGINE_GL_MEMBER)
#undef ENGINE_GL_MEMBER

    // Empty when every entry point was found, else the first missing name.
    std::string Load(GlRenderBackend::ProcLoader loader) {
// Leaves Load at the first name not found, so the entries after it stay null. The destructor
// relies on this when it tests DeleteBuffers, and description() when it tests GetString, which is
// loaded first.
#define ENGINE_GL_LOAD(type, name)                     \
    name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!(name)) return "gl" #name;
        ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
        return {};
    }
};

// The vertex layout of every draw: position, normal, colour, texture coordinate.
struct Vertex {
    // Twelve floats, 48 bytes. MakeVertex fills them by position, so a change of order here must
    // be made there as well.
    float px, py, pz;
    float nx, ny, nz;
    float r, g, b, a;
    float u, v;
};

// Per-instance data of instanced draws: the model matrix, a colour and a fill amount.
struct InstanceData {
    // Four columns of four floats, in the order glm stores them; the vertex shader rebuilds the
    // matrix from the same four columns.
    float model[16];
    float color[4];
    // The fragment shader darkens what lies to the right of this texture coordinate: with 0.6, a
    // pixel at u = 0.7 drops to a quarter of its brightness. The value 2 lies past the usual 0 to
    // 1 range and so means no darkening.
    float fill;
};

// One program serves plain and instanced draws: `uInstanced` chooses between the uniform matrix
// and the per-instance attributes. Plain draws get a white instance colour and a fill of 2, so the
// fragment shader need not know which path was taken.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in float iFill;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform int uInstanced;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out float vFill;
void main() {
    mat4 model = uInstanced == 1 ? mat4(iModel0, iModel1, iModel2, iModel3) : uModel;
    vNormal = mat3(model) * aNormal;
    vColor = aColor * (uInstanced == 1 ? iColor : vec4(1.0));
    vUv = aUv;
    vFill = uInstanced == 1 ? iFill : 2.0;
    gl_Position = uViewProj * model * vec4(aPos, 1.0);
}
)";

// Bars return early and ignore lighting and `uColor`. Their colour depends on u alone: with a fill
// of 0.4 and a trail of 0.7, u = 0.3 shows the bar colour, 0.5 the damage colour and 0.9 the
// background. Other surfaces negate `uLightDir` because it points the way the light travels, and
// renormalize the normal because scaling and interpolation change its length.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in float vFill;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uBar;
uniform vec4 uBarColor;
uniform vec4 uDamageColor;
uniform vec4 uBgColor;
uniform float uFill;
uniform float uTrail;
out vec4 fragColor;
void main() {
    if (uBar == 1) {
        fragColor = vUv.x <= uFill ? uBarColor : (vUv.x <= uTrail ? uDamageColor : uBgColor);
        return;
    }
    vec4 base = vColor * uColor;
    if (vUv.x > vFill) base.rgb *= 0.25;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDir), 0.0);
        base.rgb *= uAmbient + uLightColor * diffuse;
    }
    fragColor = base;
}
)";

// Must agree with the layout locations in the vertex shader. The matrix takes four locations, 4 to
// 7, which is why the colour starts at 8.
constexpr GLuint kAttribModel = 4, kAttribInstanceColor = 8, kAttribFill = 9;

// The GPU copy of one mesh. The weak pointer lets the mesh die while it is cached, and `version`
// is the mesh's version at the last upload.
struct MeshBuffers {
    std::weak_ptr<Mesh> mesh;
    uint32_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    // Counts the indices really uploaded, which can be fewer than the mesh lists; at 0 the draw is
    // skipped.
    GLsizei indexCount = 0;
};

}  // namespace

// Holds the GL objects and the drawing steps. As with OpenGL in general, the context that was
// current at construction has to be current whenever these methods run.
struct GlRenderBackend::Impl {
    GlApi gl;
    // Empty while the backend is usable: ok() is derived from it, so setting it switches drawing
    // off.
    std::string error;
    GLuint program = 0;
    // GL ignores writes to location -1, so a uniform the driver removed does no harm.
    GLint uViewProj = -1, uModel = -1, uInstanced = -1, uColor = -1, uLit = -1, uLightDir = -1, uLightColor = -1,
          uAmbient = -1, uBar = -1, uBarColor = -1, uDamageColor = -1, uBgColor = -1, uFill = -1, uTrail = -1;
    // Keyed by address only to find the entry quickly; the weak pointer inside decides whether it
    // still belongs to the same mesh.
    std::map<const Mesh*, MeshBuffers> meshes;
    // Shared by all instanced draws and refilled before each one.
    GLuint instanceVbo = 0;
    GLuint streamVao = 0, streamVbo = 0;
    int width = 1, height = 1;
    // Counts scene draws of the last Submit; draws made by the UI renderer are not added.
    int drawCalls = 0;
    std::unique_ptr<GlUiRenderer> ui;
    // Both arrays are kept between draws to reuse their storage. Buffers, DrawLines and
    // DrawParticles all overwrite `scratch`, so its content must be uploaded before another of
    // them runs.
    std::vector<Vertex> scratch;
    std::vector<InstanceData> instances;
    // The GL texture of each picture named by an image, made on its first draw.
    struct TextureEntry {
        std::shared_ptr<const Texture> texture;
        GLuint id = 0;
    };
    // Entries stay until the backend is destroyed, and the pixels are uploaded only when an entry
    // is made.
    std::map<std::string, TextureEntry, std::less<>> textures;

    // Returns 0 when there is no picture to use. A miss is not cached, so a picture provided later
    // is found by a later call.
    GLuint TextureOf(const std::string& name) {
        if (name.empty()) return 0;
        if (const auto it = textures.find(name); it != textures.end()) return it->second.id;
        // Asked quietly: an image may name a picture nobody made, and is then painted flat.
        if (!Resources::Provides<Texture>(name)) return 0;
        std::shared_ptr<const Texture> texture = Resources::Load<Texture>(name);
        if (!texture || texture->width() == 0 || texture->height() == 0) return 0;
        GLuint id = 0;
        gl.GenTextures(1, &id);
        gl.BindTexture(GL_TEXTURE_2D, id);
        // The default minifying filter expects mipmaps. Only level 0 is uploaded, so without this
        // the texture would be incomplete and could not be sampled.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping stops linear filtering at the border from mixing in pixels of the opposite
        // edge.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Tells GL that the rows follow each other without padding, as they do in Texture.
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      texture->pixels().data());
        gl.BindTexture(GL_TEXTURE_2D, 0);
        // The upload has to come first, because the pointer is moved into the cache here.
        textures.emplace(name, TextureEntry{std::move(texture), id});
        return id;
    }

    // Returns 0 on failure, with the driver's log in `error`; the log is cut to fit the buffer.
    GLuint Compile(GLenum kind, const char* source) {
        GLuint s = gl.CreateShader(kind);
        gl.ShaderSource(s, 1, &source, nullptr);
        gl.CompileShader(s);
        GLint okFlag = 0;
        gl.GetShaderiv(s, GL_COMPILE_STATUS, &okFlag);
        if (!okFlag) {
            char log[2048] = {};
            gl.GetShaderInfoLog(s, sizeof(log), nullptr, log);
            error = std::string("shader compile failed: ") + log;
            gl.DeleteShader(s);
            return 0;
        }
        return s;
    }

    bool BuildProgram() {
        const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
        // Skipped when the vertex shader failed, so that its message stays in `error`.
        const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, kFragmentShader) : 0;
        if (!vs || !fs) return false;
        program = gl.CreateProgram();
        gl.AttachShader(program, vs);
        gl.AttachShader(program, fs);
        gl.LinkProgram(program);
        // An attached shader is only marked for deletion and lives as long as the program needs
        // it.
        gl.DeleteShader(vs);
        gl.DeleteShader(fs);
        GLint okFlag = 0;
        gl.GetProgramiv(program, GL_LINK_STATUS, &okFlag);
        if (!okFlag) {
            char log[2048] = {};
            gl.GetProgramInfoLog(program, sizeof(log), nullptr, log);
            error = std::string("shader link failed: ") + log;
            return false;
        }
        // Locations exist only after a successful link, hence the lookup down here; they then stay
        // the same for the life of the program.
        uViewProj = gl.GetUniformLocation(program, "uViewProj");
        uModel = gl.GetUniformLocation(program, "uModel");
        uInstanced = gl.GetUniformLocation(program, "uInstanced");
        uColor = gl.GetUniformLocation(program, "uColor");
        uLit = gl.GetUniformLocation(program, "uLit");
        uLightDir = gl.GetUniformLocation(program, "uLightDir");
        uLightColor = gl.GetUniformLocation(program, "uLightColor");
        uAmbient = gl.GetUniformLocation(program, "uAmbient");
        uBar = gl.GetUniformLocation(program, "uBar");
        uBarColor = gl.GetUniformLocation(program, "uBarColor");
        uDamageColor = gl.GetUniformLocation(program, "uDamageColor");
        uBgColor = gl.GetUniformLocation(program, "uBgColor");
        uFill = gl.GetUniformLocation(program, "uFill");
        uTrail = gl.GetUniformLocation(program, "uTrail");
        return true;
    }

    // Points the vertex attributes 0..3 at the bound array buffer of Vertex.
    void VertexLayout() {
        // GL records these pointers in the bound vertex array together with the buffer bound at
        // each call, so both must be bound beforehand. The offsets come from Vertex itself and
        // follow its fields.
        const GLsizei stride = sizeof(Vertex);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, px)));
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, nx)));
        gl.EnableVertexAttribArray(2);
        gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
        gl.EnableVertexAttribArray(3);
        gl.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    }

    // Records the layout once, while the buffer is still empty; DrawStream later replaces only the
    // buffer's content.
    void SetupStream() {
        gl.GenVertexArrays(1, &streamVao);
        gl.GenBuffers(1, &streamVbo);
        gl.BindVertexArray(streamVao);
        gl.BindBuffer(GL_ARRAY_BUFFER, streamVbo);
        VertexLayout();
        gl.BindVertexArray(0);
        // Gets no layout here, since SubmitInstances attaches it to the vertex array of whichever
        // mesh is drawn.
        gl.GenBuffers(1, &instanceVbo);
    }

    static Vertex MakeVertex(const Vector3& p, const Vector3& n, const Color& c, const Vector2& t) {
        return {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, t.x, t.y};
    }

    // Returns the mesh's buffers, uploading them when the mesh is new, its version has changed or
    // its address was reused. The mesh must not be null. The result points into the map, whose
    // entries do not move, so it holds until DropExpiredMeshes erases it.
    MeshBuffers* Buffers(const std::shared_ptr<Mesh>& mesh) {
        MeshBuffers& b = meshes[mesh.get()];
        // A new mesh can reuse a freed mesh's address; the weak pointer tells them apart.
        const bool stale = b.mesh.lock() != mesh;
        if (b.vao != 0 && !stale && b.version == mesh->version()) return &b;
        // An entry that needs a new upload keeps its GL objects and only has their content
        // replaced.
        if (b.vao == 0) {
            gl.GenVertexArrays(1, &b.vao);
            gl.GenBuffers(1, &b.vbo);
            gl.GenBuffers(1, &b.ebo);
        }
        b.mesh = mesh;
        b.version = mesh->version();
        scratch.clear();
        scratch.reserve(mesh->vertices.size());
        for (size_t i = 0; i < mesh->vertices.size(); ++i) {
            // The optional arrays may be shorter than the vertex list. Vertices beyond their end
            // get an upward normal, white and texture coordinate (0, 0).
            const Vector3 n = i < mesh->normals.size() ? mesh->normals[i] : Vector3(0, 1, 0);
            const Color c = i < mesh->colors.size() ? mesh->colors[i] : Color(1.f);
            const Vector2 t = i < mesh->uv.size() ? mesh->uv[i] : Vector2(0.f);
            scratch.push_back(MakeVertex(mesh->vertices[i], n, c, t));
        }
        // Indices outside the vertex array would read past the buffer on the GPU.
        std::vector<uint32_t> indices;
        indices.reserve(mesh->triangles.size());
        // Drops an incomplete last triangle: 8 indices give 8 / 3 * 3 = 6.
        const size_t whole = mesh->triangles.size() / 3 * 3;
        for (size_t i = 0; i < whole; i += 3) {
            const uint32_t a = mesh->triangles[i], c = mesh->triangles[i + 1], d = mesh->triangles[i + 2];
            // One bad corner drops the whole triangle, so the indices that remain still come in
            // threes.
            if (a < scratch.size() && c < scratch.size() && d < scratch.size())
                indices.insert(indices.end(), {a, c, d});
        }
        gl.BindVertexArray(b.vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, b.vbo);
        gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size() * sizeof(Vertex)), scratch.data(), GL_STATIC_DRAW);
        VertexLayout();
        // The element buffer binding belongs to the vertex array, so it must be made while `b.vao`
        // is bound; drawing then needs the vertex array alone.
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                      GL_STATIC_DRAW);
        gl.BindVertexArray(0);
        b.indexCount = GLsizei(indices.size());
        return &b;
    }

    // Frees the buffers of meshes that no longer have an owner. Submit calls it after the scene,
    // when no pointer returned by Buffers is in use any more.
    void DropExpiredMeshes() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.mesh.expired()) {
                gl.DeleteVertexArrays(1, &it->second.vao);
                gl.DeleteBuffers(1, &it->second.vbo);
                gl.DeleteBuffers(1, &it->second.ebo);
                // Erasing invalidates the iterator, so the loop goes on from the one returned.
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Passes four consecutive floats starting at `r`. The scene program must be in use, as for
    // every uniform write here.
    void SetSurface(const Color& color, bool lit) {
        gl.Uniform4fv(uColor, 1, &color.r);
        gl.Uniform1i(uLit, lit ? 1 : 0);
    }

    // A draw without a material counts as lit.
    static bool IsLit(const DrawRecord& d) {
        return !d.material || (d.material->shader != Material::kUnlit && d.material->shader != Material::kBar);
    }
    static bool IsBar(const DrawRecord& d) { return d.material && d.material->shader == Material::kBar; }

    // A lives bar: its values from the draw's properties, as the bar shader kind reads them.
    void DrawBar(const DrawRecord& d) {
        const MaterialPropertyBlock& p = d.properties;
        const float fill = p.GetFloat("_Fill", 1.f);
        const float previous = p.GetFloat("_PreviousFill", fill);
        const float speed = p.GetFloat("_DamageLerpSpeed", 2.f);
        // Runs from 0 at the hit to 1 when the trail has caught up. With a previous fill of 0.8, a
        // fill of 0.4, speed 2 and time 0.25, it is 0.5 and the trail stands at 0.6.
        const float closed = std::clamp(p.GetFloat("_TimeSinceDamage") * speed, 0.f, 1.f);
        const float trail = previous + (fill - previous) * closed;
        const Color bar = p.GetColor("_BarColor", Color(0, 1, 0, 1));
        const Color damage = p.GetColor("_DamageColor", Color(1, 0, 0, 1));
        const Color back = p.GetColor("_BgColor", Color(0, 0, 0, 1));
        gl.Uniform1i(uBar, 1);
        gl.Uniform4fv(uBarColor, 1, &bar.r);
        gl.Uniform4fv(uDamageColor, 1, &damage.r);
        gl.Uniform4fv(uBgColor, 1, &back.r);
        gl.Uniform1f(uFill, fill);
        // When the fill has risen, the trail starts below it and is lifted to the fill, so no
        // damage band shows.
        gl.Uniform1f(uTrail, std::max(trail, fill));
        DrawMesh(d);
        // The uniform outlives this draw; left at 1, it would turn the following meshes into bars.
        gl.Uniform1i(uBar, 0);
    }
    // Lines, particles and decals always count as blended, other kinds by their material or
    // colour. The limit sits just under 1 so that a tiny rounding error does not make a solid
    // colour blended.
    static bool IsBlended(const DrawRecord& d) {
        return d.kind == DrawKind::Lines || d.kind == DrawKind::Particles || d.kind == DrawKind::Decal ||
               (d.material && d.material->transparent()) || d.color.a < 0.999f;
    }

    // Serves plain meshes, bars, decals and batches of one. A record without a mesh, or whose mesh
    // has no usable triangle, draws nothing.
    void DrawMesh(const DrawRecord& d) {
        if (!d.mesh) return;
        // Must come before the vertex array is bound below, since an upload leaves array 0 bound.
        MeshBuffers* b = Buffers(d.mesh);
        if (b->indexCount == 0) return;
        gl.Uniform1i(uInstanced, 0);
        gl.UniformMatrix4fv(uModel, 1, GL_FALSE, &d.world[0][0]);
        Color c = d.color;
        // The fade scales the alpha: 0.8 with a fade of 0.5 is drawn at 0.4.
        if (d.kind == DrawKind::Decal) c.a *= d.fade;
        SetSurface(c, d.kind == DrawKind::Decal ? false : IsLit(d));
        gl.BindVertexArray(b->vao);
        // The null pointer is an offset of 0 into the element buffer of the bound vertex array.
        gl.DrawElements(GL_TRIANGLES, b->indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }

    // Takes the matrices from the shared batch when there is one, else from the record itself, and
    // turns them into `instances` for a single call.
    void DrawInstanced(const DrawRecord& d) {
        const std::vector<Matrix4x4>& matrices = d.batch ? d.batch->matrices : d.instanceMatrices;
        if (!d.mesh || matrices.empty()) return;
        MeshBuffers* b = Buffers(d.mesh);
        if (b->indexCount == 0) return;
        // A negative count becomes 0, and one larger than the matrix list is cut to it, so the
        // loop below stays inside the list.
        const size_t n = std::min(size_t(std::max(0, d.instanceCount)), matrices.size());
        const std::vector<Vector4>* colors = nullptr;
        const std::vector<float>* fills = nullptr;
        // The names of the arrays come from the material; without one, each instance is white and
        // undarkened.
        if (d.material) {
            // A batch's own arrays first, then the draw's values.
            const auto vectors = [&](const std::string& name) {
                const std::vector<Vector4>* found = d.batch ? d.batch->properties.GetVectorArray(name) : nullptr;
                return found ? found : d.properties.GetVectorArray(name);
            };
            const auto floats = [&](const std::string& name) {
                const std::vector<float>* found = d.batch ? d.batch->properties.GetFloatArray(name) : nullptr;
                return found ? found : d.properties.GetFloatArray(name);
            };
            colors = vectors(d.material->instanceColorArray);
            if (!d.material->instanceFillArray.empty()) fills = floats(d.material->instanceFillArray);
        }
        instances.resize(n);
        for (size_t i = 0; i < n; ++i) {
            InstanceData& inst = instances[i];
            std::memcpy(inst.model, &matrices[i][0][0], sizeof(inst.model));
            // An array may be shorter than the instance list: with 5 matrices and 3 colours,
            // instances 3 and 4 are white.
            const Vector4 c = (colors && i < colors->size()) ? (*colors)[i] : Vector4(1.f);
            std::memcpy(inst.color, &c.x, sizeof(inst.color));
            inst.fill = (fills && i < fills->size()) ? (*fills)[i] : 2.f;
        }
        // The record's colour goes in as the surface colour and multiplies the colour of each
        // instance.
        SubmitInstances(*b, d.color, IsLit(d));
    }

    // Draws the mesh once per entry of `instances`.
    void SubmitInstances(const MeshBuffers& b, const Color& surface, bool lit) {
        const size_t n = instances.size();
        gl.BindVertexArray(b.vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        // Replaces the whole store, so the driver can hand out fresh memory instead of waiting for
        // the previous draw to finish with the old one.
        gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(n * sizeof(InstanceData)), instances.data(), GL_STREAM_DRAW);
        const GLsizei stride = sizeof(InstanceData);
        for (GLuint k = 0; k < 4; ++k) {
            gl.EnableVertexAttribArray(kAttribModel + k);
            // Each column is four floats, 16 bytes, so column 2 starts at byte 32 of the instance.
            gl.VertexAttribPointer(kAttribModel + k, 4, GL_FLOAT, GL_FALSE, stride,
                                   reinterpret_cast<void*>(offsetof(InstanceData, model) + k * 4 * sizeof(float)));
            // A divisor of 1 advances the attribute once per instance rather than once per vertex.
            gl.VertexAttribDivisor(kAttribModel + k, 1);
        }
        gl.EnableVertexAttribArray(kAttribInstanceColor);
        gl.VertexAttribPointer(kAttribInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<void*>(offsetof(InstanceData, color)));
        gl.VertexAttribDivisor(kAttribInstanceColor, 1);
        gl.EnableVertexAttribArray(kAttribFill);
        gl.VertexAttribPointer(kAttribFill, 1, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<void*>(offsetof(InstanceData, fill)));
        gl.VertexAttribDivisor(kAttribFill, 1);
        gl.Uniform1i(uInstanced, 1);
        SetSurface(surface, lit);
        gl.DrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(n));
        ++drawCalls;
        // The mesh's array object is shared with plain draws, which must not see these arrays.
        for (GLuint k = 0; k < 4; ++k) gl.DisableVertexAttribArray(kAttribModel + k);
        gl.DisableVertexAttribArray(kAttribInstanceColor);
        gl.DisableVertexAttribArray(kAttribFill);
    }

    // Expects a list that is not empty and whose records share one non-null mesh and one lighting
    // mode, as DrawScene groups them.
    void DrawBatch(const std::vector<const DrawRecord*>& list, bool lit) {
        // A single record needs no instance data, so it takes the cheaper plain path.
        if (list.size() == 1) {
            DrawMesh(*list.front());
            return;
        }
        MeshBuffers* b = Buffers(list.front()->mesh);
        if (b->indexCount == 0) return;
        instances.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            InstanceData& inst = instances[i];
            std::memcpy(inst.model, &list[i]->world[0][0], sizeof(inst.model));
            std::memcpy(inst.color, &list[i]->color.r, sizeof(inst.color));
            inst.fill = 2.f;
        }
        // White, because each record's colour is already in its instance and would otherwise be
        // applied twice.
        SubmitInstances(*b, Color(1.f), lit);
    }

    // Draws `scratch` as a plain triangle list, three vertices a triangle. The points are already
    // in world space, hence the identity matrix.
    void DrawStream(const Color& tint) {
        if (scratch.empty()) return;
        gl.Uniform1i(uInstanced, 0);
        const Matrix4x4 identity(1.f);
        gl.UniformMatrix4fv(uModel, 1, GL_FALSE, &identity[0][0]);
        SetSurface(tint, false);
        gl.BindVertexArray(streamVao);
        gl.BindBuffer(GL_ARRAY_BUFFER, streamVbo);
        gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size() * sizeof(Vertex)), scratch.data(), GL_STREAM_DRAW);
        gl.DrawArrays(GL_TRIANGLES, 0, GLsizei(scratch.size()));
        ++drawCalls;
    }

    // Takes the corners in order around the quad and adds six vertices, the triangles a-b-c and
    // a-c-e. The edge from a to e gets `ca` and the one from b to c gets `cb`, so the colour runs
    // from the first edge to the second.
    void PushQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& e, const Color& ca,
                  const Color& cb) {
        // Only fills the vertex; DrawStream draws unlit, so the normal does not affect the
        // picture.
        const Vector3 n(0, 1, 0);
        scratch.push_back(MakeVertex(a, n, ca, {0, 0}));
        scratch.push_back(MakeVertex(b, n, cb, {1, 0}));
        scratch.push_back(MakeVertex(c, n, cb, {1, 1}));
        scratch.push_back(MakeVertex(a, n, ca, {0, 0}));
        scratch.push_back(MakeVertex(c, n, cb, {1, 1}));
        scratch.push_back(MakeVertex(e, n, ca, {0, 1}));
    }

    // Turns the points into a ribbon facing the camera, one quad per segment, with width and
    // colour blended from the start values to the end values.
    void DrawLines(const DrawRecord& d, const CameraState& camera) {
        scratch.clear();
        std::vector<Vector3> pts = d.points;
        // Repeating the first point closes the loop, so 4 points make 4 segments instead of 3.
        // With two points it would only retrace the same segment.
        if (d.loop && pts.size() > 2) pts.push_back(pts.front());
        const size_t segments = pts.size() - 1;
        for (size_t i = 0; i < segments; ++i) {
            // Progress counts segments, not distance: in a line of 4, segment 1 runs from 0.25 to
            // 0.5 whatever its length.
            const float t0 = float(i) / float(segments), t1 = float(i + 1) / float(segments);
            const Vector3 p0 = pts[i], p1 = pts[i + 1];
            const Vector3 dir = p1 - p0;
            // Perpendicular both to the segment and to the line from its middle to the camera,
            // which turns the flat side towards the viewer.
            Vector3 side = glm::cross(dir, camera.position - (p0 + p1) * 0.5f);
            const float len = glm::length(side);
            // The product vanishes when the two points coincide or the segment points straight at
            // the camera. There is no side to widen then, and the division below would give
            // unusable numbers.
            if (len < 1e-6f) continue;
            side /= len;
            // Half the width goes to each side: from 0.2 to 0.4, the middle is 0.3 wide and
            // reaches 0.15 either way.
            const float w0 = (d.startWidth + (d.endWidth - d.startWidth) * t0) * 0.5f;
            const float w1 = (d.startWidth + (d.endWidth - d.startWidth) * t1) * 0.5f;
            const Color c0 = d.color + (d.endColor - d.color) * t0, c1 = d.color + (d.endColor - d.color) * t1;
            PushQuad(p0 - side * w0, p1 - side * w1, p1 + side * w1, p0 + side * w0, c0, c1);
        }
        // White, as the colours are already in the vertices.
        DrawStream(Color(1.f));
    }

    // Builds one square per particle, centred on its position, with sides as long as its size and
    // parallel to the screen.
    void DrawParticles(const DrawRecord& d, const CameraState& camera) {
        scratch.clear();
        // The camera's right and up axes are the first two rows of the view rotation.
        const Vector3 right(camera.view[0][0], camera.view[1][0], camera.view[2][0]);
        const Vector3 up(camera.view[0][1], camera.view[1][1], camera.view[2][1]);
        for (const RenderParticle& p : d.particles) {
            const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            PushQuad(p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, p.color, p.color);
        }
        // The record's colour tints the particles only when a material is set; otherwise their own
        // colours are used unchanged.
        DrawStream(d.material ? d.color : Color(1.f));
    }

    // Chooses the drawing method by kind. The bar shader is honoured only for plain mesh records.
    void Draw(const DrawRecord& d, const CameraState& camera) {
        switch (d.kind) {
            case DrawKind::Mesh:
                if (IsBar(d))
                    DrawBar(d);
                else
                    DrawMesh(d);
                break;
            case DrawKind::Decal: DrawMesh(d); break;
            case DrawKind::Instanced: DrawInstanced(d); break;
            case DrawKind::Lines: DrawLines(d, camera); break;
            case DrawKind::Particles: DrawParticles(d, camera); break;
        }
    }

    void DrawScene(const RenderFrame& frame) {
        const CameraState& camera = frame.camera;
        const Matrix4x4 viewProj = camera.projection * camera.view;
        // Comes first because uniform writes go to the program in use.
        gl.UseProgram(program);
        gl.UniformMatrix4fv(uViewProj, 1, GL_FALSE, &viewProj[0][0]);
        // The shader uses the dot product directly as brightness, which needs a direction of
        // length 1.
        const Vector3 lightDir = glm::normalize(frame.light.direction);
        const Vector3 lightColor = Vector3(frame.light.color) * frame.light.intensity;
        const Vector3 ambient(frame.light.ambient);
        gl.Uniform3fv(uLightDir, 1, &lightDir.x);
        gl.Uniform3fv(uLightColor, 1, &lightColor.x);
        gl.Uniform3fv(uAmbient, 1, &ambient.x);

        std::vector<const DrawRecord*> blended;
        // The depth and blend state is set again for each scene, since the UI renderer draws in
        // the same context between scenes.
        gl.Enable(GL_DEPTH_TEST);
        gl.DepthFunc(GL_LEQUAL);
        gl.DepthMask(GL_TRUE);
        gl.Disable(GL_BLEND);
        // Opaque meshes sharing a mesh and a lighting mode go out as one instanced draw each:
        // per-draw state changes, not triangles, are what a software GL chokes on.
        std::map<std::pair<const Mesh*, bool>, std::vector<const DrawRecord*>> batches;
        // Bars are kept out of the batches because their values are uniforms, which cannot differ
        // between instances of one call.
        for (const DrawRecord& d : frame.draws) {
            if (IsBlended(d))
                blended.push_back(&d);
            else if (d.kind == DrawKind::Mesh && IsBar(d))
                Draw(d, camera);
            else if (d.kind == DrawKind::Mesh && d.mesh)
                batches[{d.mesh.get(), IsLit(d)}].push_back(&d);
            else
                Draw(d, camera);
        }
        // The order of the batches follows mesh addresses, not the frame; the depth test settles
        // what is in front.
        for (auto& [key, list] : batches) DrawBatch(list, key.second);
        // Blended draws go far to near so nearer ones show over farther ones.
        const auto depth = [&](const DrawRecord* d) {
            // Depth is the distance along the camera's forward axis, taken at one point per
            // record: the first point of a line, the first particle, or else the origin of the
            // world matrix. From a camera at the origin looking along z, (3, 0, 5) has depth 5.
            Vector3 p(d->world[3]);
            if (d->kind == DrawKind::Lines && !d->points.empty()) p = d->points.front();
            if (d->kind == DrawKind::Particles && !d->particles.empty()) p = d->particles.front().position;
            return glm::dot(p - camera.position, camera.forward);
        };
        // A stable sort keeps records of equal depth in submission order.
        std::stable_sort(blended.begin(), blended.end(), [&](auto* a, auto* b) { return depth(a) > depth(b); });
        gl.Enable(GL_BLEND);
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against the opaque ones but write no depth, so they do
        // not cut away other blended draws.
        gl.DepthMask(GL_FALSE);
        for (const DrawRecord* d : blended) {
            if (d->kind == DrawKind::Decal) {
                gl.Enable(GL_POLYGON_OFFSET_FILL);
                // A negative offset pulls the decal slightly towards the viewer, so it wins the
                // depth test against the surface it lies on instead of flickering with it.
                gl.PolygonOffset(-1.f, -4.f);
            }
            Draw(*d, camera);
            if (d->kind == DrawKind::Decal) gl.Disable(GL_POLYGON_OFFSET_FILL);
        }
        // Clearing depth obeys this mask too; left off, the next Submit could not clear the depth
        // buffer.
        gl.DepthMask(GL_TRUE);
        gl.Disable(GL_BLEND);
        gl.BindVertexArray(0);
        gl.UseProgram(0);
    }
};

// Stops at the first failing step and leaves an object that exists but reports the reason through
// error().
GlRenderBackend::GlRenderBackend(ProcLoader loader, const std::string& uiFontPath) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    if (!loader) {
        m.error = "no GL loader";
        return;
    }
    const std::string missing = m.gl.Load(loader);
    if (!missing.empty()) {
        m.error = "missing GL entry point " + missing;
        return;
    }
    if (!m.BuildProgram()) return;
    m.SetupStream();
    m.ui = std::make_unique<GlUiRenderer>(uiFontPath);
    // Captures the heap-held Impl rather than the backend object; the UI renderer is owned by that
    // same Impl and goes before it.
    m.ui->textureOf = [&m](const std::string& name) { return uint32_t(m.TextureOf(name)); };
    if (!m.ui->ok()) m.error = "the UI renderer could not start";
}

GlRenderBackend::~GlRenderBackend() {
    Impl& m = *impl_;
    // The UI renderer is released first, while the Impl its callback refers to is still whole.
    m.ui.reset();
    // Null when loading never began or stopped early. GL objects are made only after a complete
    // load, so there is nothing to free in that case.
    if (!m.gl.DeleteBuffers) return;
    for (auto& [key, b] : m.meshes) {
        m.gl.DeleteVertexArrays(1, &b.vao);
        m.gl.DeleteBuffers(1, &b.vbo);
        m.gl.DeleteBuffers(1, &b.ebo);
    }
    if (m.streamVao) m.gl.DeleteVertexArrays(1, &m.streamVao);
    if (m.streamVbo) m.gl.DeleteBuffers(1, &m.streamVbo);
    if (m.instanceVbo) m.gl.DeleteBuffers(1, &m.instanceVbo);
    if (m.program) m.gl.DeleteProgram(m.program);
    for (auto& [name, entry] : m.textures) m.gl.DeleteTextures(1, &entry.id);
}

bool GlRenderBackend::ok() const { return impl_->error.empty(); }
const std::string& GlRenderBackend::error() const { return impl_->error; }

std::string GlRenderBackend::description() const {
    if (!impl_->gl.GetString) return "no GL";
    const auto text = [&](GLenum name) {
        const GLubyte* s = impl_->gl.GetString(name);
        // GL returns null for a failed query, and a string cannot be built from that.
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_RENDERER) + " / OpenGL " + text(GL_VERSION);
}

void GlRenderBackend::SetViewportSize(int width, int height) {
    // At least 1 each way, so the read-back buffers have a size. The values are only stored here
    // and reach GL in the next Submit.
    impl_->width = std::max(1, width);
    impl_->height = std::max(1, height);
}

void GlRenderBackend::Submit(const RenderFrame& frame) {
    Impl& m = *impl_;
    if (!ok()) return;
    m.drawCalls = 0;
    m.gl.Viewport(0, 0, m.width, m.height);
    // Without a valid camera the window is cleared to black, and the UI is still drawn over it.
    const Color bg = frame.camera.valid ? frame.camera.backgroundColor : Color(0.f, 0.f, 0.f, 1.f);
    m.gl.ClearColor(bg.r, bg.g, bg.b, 1.f);
    m.gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame.camera.valid) m.DrawScene(frame);
    // Runs even when no scene was drawn, so buffers of dead meshes are freed then as well.
    m.DropExpiredMeshes();
    if (frame.ui && m.ui) m.ui->Draw(*frame.ui, m.width, m.height, 1.f / 60.f);
}

// Copies the current framebuffer at the stored viewport size. On false the outputs are not usable,
// though `width` and `height` may already be set.
bool GlRenderBackend::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    const Impl& m = *impl_;
    if (!ok()) return false;
    width = m.width;
    height = m.height;
    std::vector<uint8_t> raw(size_t(width) * size_t(height) * 4);
    // Packs rows without padding, matching the width * height * 4 bytes reserved above.
    m.gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    m.gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL keeps error flags until they are asked for, so one left by an earlier call also makes
    // this return false.
    if (m.gl.GetError() != GL_NO_ERROR) return false;
    // GL rows run bottom to top; images run top to bottom.
    rgba.resize(raw.size());
    const size_t row = size_t(width) * 4;
    // With a height of 3, output row 0 is taken from raw row 2.
    for (int y = 0; y < height; ++y) std::memcpy(&rgba[size_t(y) * row], &raw[size_t(height - 1 - y) * row], row);
    return true;
}

int GlRenderBackend::lastDrawCalls() const { return impl_->drawCalls; }

// Blocks until GL has completed the commands given so far; does nothing after a failed start.
void GlRenderBackend::Finish() {
    if (ok()) impl_->gl.Finish();
}

}  // namespace engine
