#pragma once
// What the capture tools share: a hidden 1280 x 720 window with the GL renderer, the interface
// toolkit with the style kit's fonts and packaged pictures, a scene tree stepped by a fixed step
// on a manual clock (unpaced), the capture step, one reporter for picture and verdict lines, the
// option reader, the tools' characters, the painted backdrop and the captions.
// A tool builds its scene under root(), steps it with frames() or wait() and takes pictures with
// capture(); its exit code comes from report.verdict().
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/io/json.h"
#include "engine/scene/node.h"

namespace eng {
class App;
class FontLibrary;
class GlRenderer;
class Gui;
class SceneTree;
class TextureCache;
class Window;
}  // namespace eng

class QuilActor;

namespace capture {

/** The value of the last "--<name>=" among the program's own arguments, if any. */
std::optional<std::string> last_option(const std::vector<std::string>& args, std::string_view name);

/** Makes dir with any missing parents; whether it is a folder afterwards. Tools run side by side
 *  may race to make a shared parent, so a lost race is tried again. */
bool make_folder(const std::filesystem::path& dir);

/** "(x, y)" with one decimal, for progress lines. */
std::string text_of(eng::Vec2 p);
/** "(x, y, w, h)" with one decimal. */
std::string text_of(const eng::Rect2& r);

/** Picture and verdict lines, and the exit code that follows from them. */
class Reporter {
public:
    Reporter(std::ostream& out, std::ostream& err) : out(out), err(err) {}
    /** A written picture: "[tag] <path> <w>x<h>"; not written: "picture not written: <path>"
     *  on the error stream, counted against the verdict. */
    void picture(std::string_view tag, const std::filesystem::path& path, bool written, eng::Vec2 size,
                 std::string_view prefix = {}, std::string_view suffix = {});
    /** Prints the verdict as the last line and gives the exit code: ok_line and 0 when ok and every
     *  picture was written, else fail_line and 1. */
    int verdict(bool ok, std::string_view ok_line, std::string_view fail_line);
    int failed_writes() const { return _failed; }

    std::ostream& out;  /**< progress, picture and verdict lines */
    std::ostream& err;  /**< errors */

private:
    int _failed = 0;
};

class Kit {
public:
    static constexpr double STEP = 1.0 / 60.0;  /**< s per frame */
    static constexpr int WIDTH = 1280, HEIGHT = 720;

    explicit Kit(std::string_view title, std::ostream& out, std::ostream& err);
    ~Kit();
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    /** Whether the window and the renderer could be made. */
    bool ready() const { return _app != nullptr; }
    /** Sizes the window to w x h px; the interface is laid out for the whole window from then on. */
    void set_size(int w, int h);
    eng::SceneTree& tree() { return *_tree; }
    eng::Node& root();
    eng::Gui& gui() { return *_gui; }
    /** The seeded source of the tools' random choices, so runs repeat. */
    eng::Rng rng{69};

    /** n whole frames: step, draw, present. */
    void frames(int n);
    /** Steps for at least s seconds, drawing nothing (the capture step draws its own frames). */
    void wait(double s);

    /** The pictures' folder from now on: rel under the resource folder (an absolute path as is). */
    void use_folder(const std::filesystem::path& rel) { _folder = resource_root / rel; }
    /** Makes the folder with its parents; false (and said on the error stream) when it cannot be. */
    bool make_picture_folder();
    const std::filesystem::path& folder() const { return _folder; }
    /** The capture step: two more drawn frames, the window's picture written as file into the
     *  folder, its line printed (prefix and suffix around path and size); whether it was written. */
    bool capture(std::string_view tag, const std::string& file, std::string_view prefix = {},
                 std::string_view suffix = {});

    Reporter report;
    /** Where pictures' folders are resolved: the packaged resources (tests point it elsewhere). */
    std::filesystem::path resource_root;

private:
    std::unique_ptr<eng::Window> _window;
    std::unique_ptr<eng::FontLibrary> _fonts;
    std::unique_ptr<eng::GlRenderer> _renderer;
    std::unique_ptr<eng::TextureCache> _textures;
    eng::Clock _clock{eng::ClockMode::Manual};
    std::unique_ptr<eng::SceneTree> _tree;
    std::unique_ptr<eng::Gui> _gui;
    std::unique_ptr<eng::App> _app;
    std::filesystem::path _folder;
};

// ---- the tools' characters ----------------------------------------------------------------------

/** The look {weapon {type, tier 1, grade 2, enhance 5}, skin}; type 0: no weapon. */
eng::Json weapon_look(int weapon_type, std::string_view skin);

struct CharacterSpec {
    eng::Vec2 pos;
    eng::Json id = 1;
    std::string name;
    double height = 128.0;        /**< px */
    std::string gender = "m";
    int element = 1;
    eng::Json look = weapon_look(5, "tl");
    std::string facing = "down";  /**< a FACINGS8 name; diagonals are kept as their cardinal */
    std::string act = "idle";
    bool processing = false;      /**< frame updates: off, so its clocks move only by hand */
};

/** A player character made under parent with the tools' own body and accent. */
QuilActor* make_character(eng::Node& parent, const CharacterSpec& spec);

// ---- the painted backdrop and captions -----------------------------------------------------------

enum class Road { None, Band, BandWithEdge };

/** The 1280 x 720 field with its grass strokes and, if asked, the road band (y 470..590). */
class Backdrop : public eng::Node {
public:
    explicit Backdrop(Road road) : eng::Node("backdrop"), _road(road) { set_z_index(-100); }

protected:
    void draw(eng::Canvas& c) override;

private:
    Road _road;
};

/** One line of bold text. */
struct Caption {
    std::string text;
    eng::Vec2 at;                  /**< canvas px: the baseline's centre, or its left end */
    float size = 22.0f;
    eng::Color fill{1.0f, 0.95f, 0.85f};
    enum class Align { Centre, Left } align = Align::Centre;
    /** Outline: black 6 px at 0.8; Shadow: black at 0.9 offset (2, 2). */
    enum class Edge { Outline, Shadow } edge = Edge::Outline;
    float width = 0.0f;            /**< measured when added, px */
};

/** Captions drawn over everything else of the tools' scenes. */
class CaptionLayer : public eng::Node {
public:
    CaptionLayer() : eng::Node("captions") { set_z_index(eng::Node::Z_MAX); }
    void add(Caption caption);
    /** Centred on at.x with its baseline at at.y, outlined. */
    void add_centred(std::string text, eng::Vec2 at, float size, eng::Color fill = {1.0f, 0.95f, 0.85f});
    /** From at (the baseline's left end), with a shadow. */
    void add_shadowed(std::string text, eng::Vec2 at, float size);
    /** A centred caption below a character's foot point. */
    void add_below(const QuilActor& actor, std::string text, float below, float size);
    void clear();

protected:
    void draw(eng::Canvas& c) override;

private:
    std::vector<Caption> _captions;
};

}  // namespace capture
