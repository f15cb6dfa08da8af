#pragma once
// The GL ES 3.0 (or desktop GL 3.3 core) renderer: one shader pair, one vertex and index
// buffer per frame, one draw call per batch. Every texture is an array texture: the shared
// atlas, or a one-layer array for a picture with a texture of its own. It draws into an offscreen framebuffer of the
// window's pixel size and copies that to the window, so the last frame can be read back at
// any time. Needs the window's context current on the calling thread.
#include <memory>
#include <vector>

#include "engine/render/batch_builder.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/image.h"
#include "engine/render/tessellator.h"
#include "engine/render/text_painter.h"
#include "engine/render/texture_atlas.h"
#include "engine/render/texture_store.h"

namespace eng {

/** What the last frame cost. Times are this thread's wall-clock milliseconds. */
struct RenderStats {
    uint32_t draw_calls = 0;
    uint32_t vertices = 0;
    uint32_t indices = 0;
    double build_ms = 0;   /**< tessellation, batching and new glyph uploads */
    double upload_ms = 0;  /**< handing the vertex and index buffers to GL */
    double draw_ms = 0;    /**< issuing the draw calls (a software rasteriser does vertex work here) */
};

class GlRenderer final : public FrameRenderer, public TextureStore {
public:
    /** Null (logged) when the shaders do not build. Text is drawn with fonts. */
    static std::unique_ptr<GlRenderer> create(FontLibrary& fonts);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void render(const std::vector<DrawItem>& items, Vec2 pixel_size, Color clear_color) override;
    bool capture_png(const std::string& path) override;
    Vec2 frame_pixel_size() const override { return {float(_width), float(_height)}; }
    /** Blocks until the GPU has finished every submitted command. */
    void wait_idle();
    /** The last rendered frame, RGBA rows top to bottom; false before the first frame. */
    bool read_frame(Image& out);

    uint32_t create_texture(int w, int h, const uint8_t* rgba, TextureFilter filter) override;
    uint32_t create_array(int w, int h, int layers, int max_level) override;
    void update_texture(uint32_t id, int layer, int level, int x, int y, int w, int h, const uint8_t* rgba,
                        int stride) override;
    bool add_layer(uint32_t id) override;
    TextureAtlas& atlas() override { return *_atlas; }

    /** Builds the frame's batches and uploads new glyphs: all of render() before drawing. */
    void build(const std::vector<DrawItem>& items);
    const BatchBuilder& batches() const { return _batches; }
    const RenderStats& stats() const { return _stats; }

private:
    explicit GlRenderer(FontLibrary& fonts) : _fonts(fonts) {}
    bool init();
    void ensure_target(int w, int h);
    void upload();
    void draw_batches(int height);
    /** An array texture with every level defined (contents unset), bound; its GL name. */
    unsigned make_array(int w, int h, int layers, int max_level);

    struct GlTexture {
        unsigned name = 0;
        int width = 0, height = 0, layers = 0, max_level = 0;
    };

    unsigned _program = 0, _vao = 0, _vbo = 0, _ibo = 0;
    int _u_scale = -1;
    unsigned _fbo = 0, _color = 0;
    unsigned _copy_fbo[2] = {};   /**< read and draw framebuffers for copying layers */
    int _width = 0, _height = 0;  /**< offscreen target, pixels */
    int _max_size = 1;            /**< largest texture or target side the driver takes, pixels */
    std::vector<GlTexture> _textures;  /**< by texture id - 1 */
    FontLibrary& _fonts;
    std::unique_ptr<TextureAtlas> _atlas;  /**< made once the GL objects exist */
    std::unique_ptr<GlyphAtlas> _glyphs;
    std::unique_ptr<TextPainter> _text;
    std::unique_ptr<Tessellator> _tessellator;  /**< kept: its scratch buffers stay grown */
    BatchBuilder _batches;
    RenderStats _stats;
};

}  // namespace eng
