/*
 * Turns a path under assets/td/ into a strip record: the picture comes from the style kit and the
 * frame layout from the manifest, with gaps filled from the picture's own size. strip() is the way
 * in. A path it has not seen goes through _load, which consults the manifest only when the picture
 * exists, and the result stays in a static map until reset_for_tests empties it.
 */
#include "game/world/quil_strips.h"

#include <algorithm>

#include "engine/io/resources.h"
#include "game/ui/quil_style.h"

eng::Json QuilStrips::_manifest = eng::Json::object();
bool QuilStrips::_manifest_loaded = false;
std::unordered_map<std::string, QuilSpriteStrip, QuilStrips::PathHash, std::equal_to<>> QuilStrips::_strip_cache;
uint32_t QuilStrips::_generation = 0;
int QuilStrips::_manifest_reads = 0;

namespace {

constexpr std::string_view TD = "assets/td/";
constexpr std::string_view MANIFEST = "assets/td/manifest.json";

}  // namespace

const eng::Json& QuilStrips::manifest() {
    if (_manifest_loaded) return _manifest;
    // Set before the read, so a failed read or parse leaves the empty object in place and is not
    // retried.
    _manifest_loaded = true;
    ++_manifest_reads;
    const auto text = eng::Resources::packaged().read(MANIFEST);
    if (!text) return _manifest;
    auto parsed = eng::parse_json(*text);
    if (parsed && parsed->is_object()) _manifest = std::move(*parsed);
    return _manifest;
}

void QuilStrips::reset_for_tests() {
    _manifest = eng::Json::object();
    _manifest_loaded = false;
    _strip_cache.clear();
    ++_generation;
}

const eng::Json& QuilStrips::_entry_for(std::string_view rel) {
    const eng::Json& m = manifest();
    const std::string r(rel);
    const size_t slash = r.rfind('/');
    // The path as asked comes first and the bare file name last, so a fuller key wins.
    const std::string spellings[] = {
        r,
        std::string(TD) + r,
        "td/" + r,
        (eng::Resources::packaged().root() / (std::string(TD) + r)).string(),
        slash == std::string::npos ? r : r.substr(slash + 1),
    };
    for (const std::string& key : spellings) {
        const eng::Json* e = eng::find_key(m, key);
        if (e && e->is_object()) return *e;
    }
    return eng::empty_object();
}

QuilSpriteStrip QuilStrips::_load(std::string_view rel) {
    QuilSpriteStrip s;
    s.rel = rel;
    s.tex = QuilStyle::tex(std::string(TD) + std::string(rel));
    if (!s.tex.valid()) return s;
    const eng::Json& e = _entry_for(rel);
    const int width = s.tex.width, height = s.tex.height;
    // A frame never reaches outside the picture, whatever the manifest says.
    const int fh = eng::read_int(e, "frame_h", 0);
    s.fh = fh > 0 ? std::min(fh, height) : height;
    int fw = eng::read_int(e, "frame_w", 0);
    const int frames = eng::read_int(e, "frames", 0);
    // A 640 px strip with frames 4 and no frame_w gets frames of 160 px.
    if (fw <= 0 && frames > 0) fw = width / frames;
    if (fw <= 0) fw = rel.starts_with("chars/") ? 160 : s.fh;
    s.fw = std::clamp(fw, 1, width);
    const int fit = std::max(1, width / s.fw);
    // A count beyond what fits is cut: 6 frames of 160 px in 640 px become 4.
    s.frames = frames > 0 ? std::clamp(frames, 1, fit) : fit;
    s.fps = eng::read_num(e, "fps", 8.0);
    return s;
}

const QuilSpriteStrip& QuilStrips::strip(std::string_view rel) {
    if (auto it = _strip_cache.find(rel); it != _strip_cache.end()) return it->second;
    // Map nodes stay put when the table grows, so references handed out earlier survive.
    return _strip_cache.emplace(std::string(rel), _load(rel)).first->second;
}
