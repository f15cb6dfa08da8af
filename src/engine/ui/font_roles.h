#pragma once
// The interface's font roles, each a chain of candidate files resolved on the role's first use:
// the first file that exists becomes the role's font (with a weight for a variable font), and a
// role with no existing file uses the renderer's fallback faces alone. Each role touches the file
// system once; drawing code may ask for fonts every frame.
#include <string>
#include <vector>

#include "engine/render/font.h"

namespace eng {

class FontLibrary;

/** The toolkit's own roles; further roles (a game's logo font) may be defined above these. */
namespace font_role {
constexpr FontRole Regular = 1;
constexpr FontRole Bold = 2;
constexpr FontRole Title = 3;
}  // namespace font_role

/** One candidate of a role: a font file and, for a variable font, its "wght" value (0: default). */
struct FontChoice {
    std::string path;
    float weight = 0.0f;
};

class FontRoles {
public:
    explicit FontRoles(FontLibrary& fonts) : _fonts(fonts) {}
    FontRoles(const FontRoles&) = delete;
    FontRoles& operator=(const FontRoles&) = delete;

    /** Defines (or redefines) a role's chain; it resolves at its next use. */
    void define(FontRole role, std::vector<FontChoice> chain);
    /** The role at a size, resolving the role first if needed. */
    Font font(FontRole role, float size);
    /** The file the role resolved to; empty when unresolved or when none of its files exists. */
    const std::string& resolved_path(FontRole role) const;

private:
    struct Slot {
        std::vector<FontChoice> chain;
        std::string path;        /**< the chosen file */
        bool resolved = false;   /**< the chain has been looked at */
    };
    void resolve(FontRole role, Slot& slot);

    FontLibrary& _fonts;
    std::vector<Slot> _slots;  /**< by role */
};

}  // namespace eng
