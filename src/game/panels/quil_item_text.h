#pragma once
// How the panels read and describe an item record (bag entry or worn piece): pure functions over
// the record and the game data, so every page writes an item the same way.
//   name      `name`, else `def`, else "Vật phẩm"
//   quantity  `qty`, else `count`, else 1
//   gear      its `slot` is one of the thirteen equipment slots
// The panel host's names for these rules: _item_label, _item_stats_text, _item_subtitle,
// _item_req_text, _is_consumable, _bag_category, _consumable_icon.
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "engine/render/texture.h"

class QuilItemText {
public:
    QuilItemText() = delete;

    static std::string name(const eng::Json& it);
    static int quantity(const eng::Json& it);
    static int enhance(const eng::Json& it);
    static bool is_gear(const eng::Json& it);
    static int tier(const eng::Json& it);
    static int grade(const eng::Json& it);

    /** The name, " +%d" when enhanced, " x%d" when more than one ("Hồi Huyết Đan x25"). */
    static std::string label(const eng::Json& it);
    /** "Công kích +60 · Phòng ngự +7": atk, def, hp, mp scaled by 5 % per enhancement level. */
    static std::string stats_text(const eng::Json& it);
    /** Gear: "<artefact class> · <grade> · Bộ <set>"; "" otherwise. */
    static std::string subtitle(const eng::Json& it);
    /** Gear: "Yêu cầu Lv%d (<realm>)", and " — cảnh giới chưa đủ" below it; "" otherwise. */
    static std::string req_text(const eng::Json& it, int player_level);
    static bool is_consumable(const eng::Json& it);
    /** "gear", "pill" or "item". */
    static std::string_view category(const eng::Json& it);
    /** The packaged picture of a consumable or material by its `def`; "" for none. */
    static std::string_view consumable_icon(const eng::Json& it);
    /** The item's picture path: the data's own icon, else the consumable one; "" for none. */
    static std::string icon_path(const eng::Json& it);
    /** The picture itself, through the style kit's cache; invalid for none. */
    static eng::Texture icon(const eng::Json& it);
    /** A bonus record (attribute key -> value) as attribute texts joined by " · ". */
    static std::string bonus_text(const eng::Json& bonus);
};
