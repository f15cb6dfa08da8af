#pragma once
// The bag page's rules as pure functions over the bag, the worn items and the game data: which
// item a selection names, what the grid shows and in which order, the enhancement preview, the
// charms held, the comparison with the worn piece and how far each popup line moves the next.
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/core/ports.h"

class QuilBagRules {
public:
    QuilBagRules() = delete;

    /** The item a uid names: the first bag record with it, else the first worn one; null for none. */
    static const eng::Json* find_item(const QuilInventory& items, const QuilEquipped& equipped, const eng::Json& uid);
    /** Whether some worn item has that uid. */
    static bool is_worn(const QuilEquipped& equipped, const eng::Json& uid);
    /** The grid's records: those of the filter's category ("all": every one), in bag order, or, when
     *  sorted, by category, grade high to low, then label (a stable sort: ties keep bag order). */
    static std::vector<const eng::Json*> shown_items(const QuilInventory& items, std::string_view filter, bool sorted);

    /** The three lines of the enhancement button of a gear item below +15. */
    struct EnhanceLines {
        std::string chance;  /**< "Luyện khí +5 → +6 · 65%" */
        std::string cost;    /**< "2 Linh Văn Thạch · 394 LT" */
        std::string risk;    /**< "thất bại rớt 1 cấp (sàn +5) · chưa có Hộ Văn Phù" */
    };
    static EnhanceLines enhance_lines(const eng::Json& item, const QuilInventory& items);
    /** Charms of that definition held in the bag, each record counted by its quantity. */
    static int charm_count(const QuilInventory& items, std::string_view charm_def);
    /** "So với đang mặc: Công kích +5 · Phòng ngự -2" against the worn piece of the item's slot;
     *  "" when nothing of another uid is worn there or no base stat differs. */
    static std::string compare_text(const eng::Json& item, const QuilEquipped& equipped);
    /** px a popup detail line moves the next one, by its length in code points. */
    static float detail_advance(std::string_view text);
    /** px a milestone line moves the next one. */
    static float milestone_advance(std::string_view text);
    static constexpr float DETAIL_TOP = 122.0f;        /**< px from the popup's top */
    static constexpr float MILESTONE_HEADING = 17.0f;
    static constexpr float RESONANCE_LINE = 32.0f;
    static constexpr float COMPARE_LIMIT = 306.0f;     /**< the comparison shows only above this */
};
