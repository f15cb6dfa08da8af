/*
 * Draws a frame's items into an offscreen texture, then copies the result to the default
 * framebuffer. The CPU side comes first: the tessellator turns items into batches, which are
 * uploaded as one vertex and one index buffer and drawn in order. The same object owns the array
 * textures and hands itself to the atlas as their factory. Texture ids are positions in _textures
 * plus one, so 0 means none and an id survives the replacement of its GL texture. All calls need
 * the GL context to be current.
 */
#include "engine/render/gles3/gl_renderer.h"

#include <epoxy/gl.h>

#include <chrono>
#include <cstddef>
#include <string>

#include "engine/core/log.h"

namespace eng {

namespace {

constexpr int MaxTarget = 16384;  // pixels on a side, whatever the driver allows

using Clock = std::chrono::steady_clock;

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// u_scale is 2 / target size, which maps window pixels to clip space with y pointing down: on an
// 800 pixel wide target x 0, 400 and 800 become -1, 0 and 1, while y 0 becomes 1, the top.
const char* VertexBody = R"(
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_layer;
uniform vec2 u_scale;
out vec3 v_uv;
out vec4 v_color;
void main() {
    v_uv = vec3(a_uv, a_layer);
    v_color = a_color;
    gl_Position = vec4(a_pos.x * u_scale.x - 1.0, 1.0 - a_pos.y * u_scale.y, 0.0, 1.0);
}
)";

// Modulate above 1 brightens: the product is clamped, not the colour.
const char* FragmentBody = R"(
uniform sampler2DArray u_tex;
in vec3 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = clamp(texture(u_tex, v_uv) * v_color, 0.0, 1.0);
}
)";

// Returns 0 after logging the driver's message, so callers can test the name alone.
unsigned compile(GLenum type, const std::string& source) {
    GLuint s = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        log_error(std::string("[render] shader: ") + info);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

unsigned link_program() {
    // The shader bodies are shared; only this head differs. GLSL ES has no default precision for
    // floats or sampler2DArray in fragment shaders, so it must be stated there.
    std::string head = epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\nprecision highp sampler2DArray;\n";
    GLuint vs = compile(GL_VERTEX_SHADER, head + VertexBody);
    GLuint fs = compile(GL_FRAGMENT_SHADER, head + FragmentBody);
    GLuint p = 0;
    if (vs && fs) {
        p = glCreateProgram();
        glAttachShader(p, vs);
        glAttachShader(p, fs);
        glLinkProgram(p);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            log_error("[render] shader program does not link");
            glDeleteProgram(p);
            p = 0;
        }
    }
    // The linked program keeps what it needs, so the shader objects can go whether or not linking
    // worked.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return p;
}

void set_blend(BlendMode mode) {
    if (mode == BlendMode::Additive) {
        // dst.rgb + src.rgb * src.a; the destination's alpha stays.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha uses factor ONE so that coverage accumulates: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75. With SRC_ALPHA it would stay at 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

// Returns null when init fails; the destructor then releases whatever had been created.
std::unique_ptr<GlRenderer> GlRenderer::create(FontLibrary& fonts) {
    std::unique_ptr<GlRenderer> r(new GlRenderer(fonts));
    if (!r->init()) return nullptr;
    return r;
}

// Order matters: the size limit and the copy framebuffers must be ready before the atlas receives
// this renderer, because the texture functions depend on them. The glyph atlas, text painter and
// tessellator are then built on the objects before them.
bool GlRenderer::init() {
    _program = link_program();
    if (!_program) return false;
    GLint max_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    _max_size = std::clamp(int(max_size), 1, MaxTarget);
    _u_scale = glGetUniformLocation(_program, "u_scale");
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    // The vertex array records the index buffer binding and, for each attribute, the vertex buffer
    // bound when its pointer is set. Both buffers are therefore bound after it and before the
    // pointers.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, layer)));
    glBindVertexArray(0);
    glGenFramebuffers(2, _copy_fbo);
    _atlas = std::make_unique<TextureAtlas>(*this);
    _glyphs = std::make_unique<GlyphAtlas>(_fonts, *_atlas);
    _text = std::make_unique<TextPainter>(_fonts, *_glyphs);
    _tessellator =
        std::make_unique<Tessellator>(_batches, _atlas->texture(), _atlas->white_uv(), _text.get(), _atlas.get());
    // Without an atlas texture there is nothing to fall back on in draw_batches, so this counts as
    // failure.
    return _atlas->texture() != 0;
}

// Names still at 0 are skipped, which lets a partly initialised renderer be destroyed. The context
// must still be current.
GlRenderer::~GlRenderer() {
    for (const GlTexture& t : _textures) glDeleteTextures(1, &t.name);
    if (_color) glDeleteTextures(1, &_color);
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_copy_fbo[0]) glDeleteFramebuffers(2, _copy_fbo);
    if (_ibo) glDeleteBuffers(1, &_ibo);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_program) glDeleteProgram(_program);
}

// Allocates each level of the chain without contents and leaves the texture bound, which
// create_texture relies on for its upload.
unsigned GlRenderer::make_array(int w, int h, int layers, int max_level) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D_ARRAY, t);
    for (int level = 0; level <= max_level; ++level) {
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, std::max(1, w >> level), std::max(1, h >> level), layers, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BASE_LEVEL, 0);
    // The level range has to match what was allocated, or a mipmapped texture would be incomplete
    // and not sample properly.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, max_level);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, max_level > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Makes a one-layer array, since the shader samples only array textures. Returns 0 for a size
// outside 1 to _max_size.
uint32_t GlRenderer::create_texture(int w, int h, const uint8_t* rgba, TextureFilter filter) {
    if (w <= 0 || h <= 0 || w > _max_size || h > _max_size) return 0;
    int max_level = 0;
    // Counts levels down to 1x1 by the longer side: 256 gives max_level 8, because 256 >> 8 is 1
    // and 256 >> 9 is 0.
    if (filter == TextureFilter::Mipmapped) {
        while ((std::max(w, h) >> (max_level + 1)) > 0) ++max_level;
    }
    std::vector<uint8_t> clear;
    // Null pixels mean a transparent texture. The zeros are uploaded explicitly because storage
    // allocated without data has undefined contents.
    if (!rgba) clear.assign(size_t(w) * size_t(h) * 4, 0), rgba = clear.data();
    GLuint t = make_array(w, h, 1, max_level);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, 0, w, h, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (max_level > 0) glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    _textures.push_back({t, w, h, 1, max_level});
    return uint32_t(_textures.size());
}

// Reserves storage only; update_texture supplies the pixels. The return value is 0 if the size,
// layer count or level is out of range.
uint32_t GlRenderer::create_array(int w, int h, int layers, int max_level) {
    GLint max_layers = 0;
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &max_layers);
    if (w <= 0 || h <= 0 || w > _max_size || h > _max_size || layers <= 0 || layers > max_layers) return 0;
    // Rejects levels beyond 1x1: for a longer side of 256, level 8 passes and level 9 does not.
    if (max_level < 0 || (std::max(w, h) >> max_level) == 0) return 0;
    _textures.push_back({make_array(w, h, layers, max_level), w, h, layers, max_level});
    return uint32_t(_textures.size());
}

// Writes a rectangle into one level of one layer. stride is the source row length in pixels, not
// bytes, and must be at least w. A request that does not fit is ignored.
void GlRenderer::update_texture(uint32_t id, int layer, int level, int x, int y, int w, int h, const uint8_t* rgba,
                                int stride) {
    if (id == 0 || id > _textures.size() || !rgba || w <= 0 || h <= 0 || stride < w) return;
    const GlTexture& t = _textures[id - 1];
    if (layer < 0 || layer >= t.layers || level < 0 || level > t.max_level || x < 0 || y < 0) return;
    // Bounds are those of the level, not of the full texture: level 2 of a 1024 wide array is 256
    // wide.
    if (x + w > std::max(1, t.width >> level) || y + h > std::max(1, t.height >> level)) return;
    glBindTexture(GL_TEXTURE_2D_ARRAY, t.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, x, y, layer, w, h, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Row length is global GL state, so it is reset for later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// GL cannot enlarge an array in place, so a bigger one is made, the old layers are copied and the
// name is swapped. The id stays the same, and batches that refer to it remain valid. The new last
// layer has undefined contents until it is written.
bool GlRenderer::add_layer(uint32_t id) {
    GLint max_layers = 0;
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &max_layers);
    if (id == 0 || id > _textures.size() || _textures[id - 1].layers >= max_layers) return false;
    GlTexture& t = _textures[id - 1];
    // Nothing here pushes to _textures, so the reference t stays valid throughout.
    unsigned fresh = make_array(t.width, t.height, t.layers + 1, t.max_level);
    // Copied on the GPU, layer by layer and level by level: the atlas keeps no copy of its pixels.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _copy_fbo[0]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _copy_fbo[1]);
    for (int level = 0; level <= t.max_level; ++level) {
        int lw = std::max(1, t.width >> level), lh = std::max(1, t.height >> level);
        for (int layer = 0; layer < t.layers; ++layer) {
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, t.name, level, layer);
            glFramebufferTextureLayer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, fresh, level, layer);
            glBlitFramebuffer(0, 0, lw, lh, 0, 0, lw, lh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    // Detached so that the copy framebuffers keep no hold on the old texture, which can then
    // really be freed.
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
    glFramebufferTextureLayer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteTextures(1, &t.name);
    t.name = fresh;
    ++t.layers;
    return true;
}

// Reuses the target while the size is unchanged, otherwise replaces the colour texture and
// attaches the new one to the same framebuffer.
void GlRenderer::ensure_target(int w, int h) {
    if (_fbo && w == _width && h == _height) return;
    if (!_fbo) glGenFramebuffers(1, &_fbo);
    if (_color) glDeleteTextures(1, &_color);
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log_error("[render] offscreen framebuffer incomplete");
    _width = w;
    _height = h;
}

// Rebuilds the batches from scratch, in item order, since later items are drawn over earlier ones.
void GlRenderer::build(const std::vector<DrawItem>& items) {
    Clock::time_point t0 = Clock::now();
    _batches.reset();
    for (const DrawItem& item : items) _tessellator->add(item);
    _stats.vertices = _batches.vertex_count();
    _stats.indices = _batches.index_count();
    _stats.draw_calls = uint32_t(_batches.batches().size());
    _stats.build_ms = ms_between(t0, Clock::now());
}

// Needs _vao bound, because the index buffer binding belongs to the vertex array. glBufferData
// replaces the whole storage, so the buffers follow the size of each frame.
void GlRenderer::upload() {
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_batches.vertex_count() * sizeof(Vertex)), _batches.vertices(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_batches.index_count() * sizeof(uint32_t)), _batches.indices(),
                 GL_STREAM_DRAW);
}

void GlRenderer::draw_batches(int height) {
    glActiveTexture(GL_TEXTURE0);
    // 0 is never a real id, so the first batch always binds its texture.
    uint32_t bound = 0;
    for (const DrawBatch& b : _batches.batches()) {
        // A batch without a valid texture uses the atlas, which holds the white texel.
        uint32_t tex = b.texture && b.texture <= _textures.size() ? b.texture : _atlas->texture();
        if (tex != bound) glBindTexture(GL_TEXTURE_2D_ARRAY, _textures[tex - 1].name);
        bound = tex;
        set_blend(b.blend);
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // Rounded outwards, so pixels partly inside the clip are kept.
            int x0 = int(std::floor(b.clip.x)), y0 = int(std::floor(b.clip.y));
            int x1 = int(std::ceil(b.clip.x + b.clip.w)), y1 = int(std::ceil(b.clip.y + b.clip.h));
            // GL counts scissor rows from the bottom: at height 100 a clip from y 10 to 30 starts
            // at row 70 and is 20 high.
            glScissor(x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawElements(GL_TRIANGLES, GLsizei(b.index_count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(b.first_index) * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::render(const std::vector<DrawItem>& items, Vec2 pixel_size, Color clear_color) {
    // A non-finite size becomes 1, and the rest is clamped before the conversion to int, where an
    // out-of-range float would be undefined.
    int w = int(clamp(std::isfinite(pixel_size.x) ? pixel_size.x : 1.0f, 1.0f, float(_max_size)));
    int h = int(clamp(std::isfinite(pixel_size.y) ? pixel_size.y : 1.0f, 1.0f, float(_max_size)));
    // Comes before the target is bound: add_layer ends with framebuffer 0 bound, so atlas growth
    // while building would otherwise redirect the drawing.
    build(items);
    ensure_target(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glClearColor(clear_color.r, clear_color.g, clear_color.b, clear_color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(_program);
    glUniform2f(_u_scale, 2.0f / float(w), 2.0f / float(h));
    glBindVertexArray(_vao);
    Clock::time_point t0 = Clock::now();
    upload();
    Clock::time_point t1 = Clock::now();
    draw_batches(h);
    // These times cover issuing the GL calls on the CPU; the GPU may still be working. wait_idle
    // blocks until it has finished.
    _stats.upload_ms = ms_between(t0, t1);
    _stats.draw_ms = ms_between(t1, Clock::now());
    glBindVertexArray(0);
    // The target stays intact after this copy, so read_frame can still read it later.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::wait_idle() { glFinish(); }

// Reads the offscreen target, not the window, and returns false before the first frame.
bool GlRenderer::read_frame(Image& out) {
    if (!_fbo) return false;
    out.width = _width;
    out.height = _height;
    out.rgba.resize(size_t(_width) * size_t(_height) * 4);
    std::vector<uint8_t> rows(out.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    size_t stride = size_t(_width) * 4;
    // GL returns the bottom row first while the image starts at the top: with 3 rows, output row 0
    // is source row 2.
    for (int y = 0; y < _height; ++y)
        std::copy_n(rows.data() + size_t(_height - 1 - y) * stride, stride, out.rgba.data() + size_t(y) * stride);
    return true;
}

bool GlRenderer::capture_png(const std::string& path) {
    Image frame;
    if (!read_frame(frame)) {
        log_warn("[render] no frame to capture yet");
        return false;
    }
    return save_png(path, frame);
}

}  // namespace eng
