#pragma once
// The wardrobe's rules as pure functions over the player's state and the built-in catalogues:
// which outfit is worn and previewed, why an outfit cannot be worn, an outfit card's badge, what
// a flying-sword card offers, and prices written in full. The host's names: _current_skin,
// _skin_lock_reason, _fmt_num.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/io/json.h"

struct QuilPhiKiemDef;

class QuilWardrobeRules {
public:
    QuilWardrobeRules() = delete;

    static constexpr eng::Color LOCK_COLOR{1.0f, 0.72f, 0.45f};

    /** The worn outfit's id ("" for the default). */
    static std::string current_skin(const eng::Json& state);
    /** The outfit to preview: the chosen one while it is valid for the player's gender, else the worn one. */
    static std::string preview_of(const std::optional<std::string>& chosen, const eng::Json& state);
    /** "" when the player may wear it, else why not. */
    static std::string skin_lock_reason(std::string_view skin, std::string_view gender, int sect);
    /** An outfit's colour: a VIP outfit's own, else gold. */
    static eng::Color skin_color(std::string_view skin);

    struct Badge {
        std::string text;  /**< "" for none */
        eng::Color color;
    };
    /** The line under an outfit card's name. */
    static Badge outfit_badge(std::string_view skin, std::string_view worn, int sect);

    struct SwordAction {
        enum class Kind { InUse, Choose, Buy };
        Kind kind = Kind::InUse;
        std::string text;
        bool enabled = false;
        bool accent = false;
    };
    /** What a flying-sword card offers the player: in use, choose (owned or previewing) or buy. */
    static SwordAction sword_action(const QuilPhiKiemDef& sword, const eng::Json& state);
    /** "Phẩm Phàm · Lv20 · +63% tốc", with " · 1.500 LT" while not owned. */
    static std::string sword_line(const QuilPhiKiemDef& sword, const eng::Json& state);
    /** Whether the sword's id is among the player's owned swords (["tanquang"] when the state has none). */
    static bool owns_sword(const eng::Json& state, std::string_view id);
    /** A whole number with "." between groups of three digits: 1500000 -> "1.500.000". */
    static std::string fmt_grouped(long long n);
};
