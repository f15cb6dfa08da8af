/*
 * Keeps a slot for each role number and, at the first font call for a role, walks its candidate
 * files and passes the first regular file to the FontLibrary.
 */
#include "engine/ui/font_roles.h"

#include <filesystem>
#include <system_error>

#include "engine/render/font_library.h"

namespace eng {

void FontRoles::define(FontRole role, std::vector<FontChoice> chain) {
    if (role >= _slots.size()) _slots.resize(size_t(role) + 1);
    _slots[role] = Slot{std::move(chain), {}, false};
}

Font FontRoles::font(FontRole role, float size) {
    if (role < _slots.size() && !_slots[role].resolved && !_slots[role].chain.empty()) resolve(role, _slots[role]);
    return {role, size};
}

void FontRoles::resolve(FontRole role, Slot& slot) {
    slot.resolved = true;
    for (const FontChoice& c : slot.chain) {
        std::error_code ec;
        // The error_code overload returns false for a path that cannot be examined instead of
        // throwing, so the search moves on to the next candidate.
        if (!c.path.empty() && std::filesystem::is_regular_file(c.path, ec)) {
            slot.path = c.path;
            _fonts.set_role_path(role, c.path, c.weight);
            return;
        }
    }
}

const std::string& FontRoles::resolved_path(FontRole role) const {
    static const std::string none;
    return role < _slots.size() ? _slots[role].path : none;
}

}  // namespace eng
