#pragma once
// Plain records of the built-in catalogues of QuilDefs (the client's own fixed content).
// Texts are string views into static tables: they stay valid for the whole run.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json.h"

/** One entry of a built-in id -> text table (slot names, map names, art names...). */
using QuilNamePair = std::pair<std::string_view, std::string_view>;

/** Attribute key with its display name and whether it is shown as a percentage. */
struct QuilAttrDef {
    std::string_view key;
    std::string_view name;
    bool pct = false;
};

/** A wearable look. Which fields matter depends on its kind (VIP, sect, ordinary, glamour). */
struct QuilSkinDef {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    bool vip = false;            /**< VIP skin: wearable by anyone, has a body aura */
    std::string_view motif;      /**< VIP aura shape: "sun", "snow", "bolt" or "petal" */
    eng::Color col{0, 0, 0, 0};  /**< VIP aura colour, also its wardrobe card colour */
    eng::Color col2{0, 0, 0, 0}; /**< VIP aura second colour */
    int sect = 0;                /**< sect skin: the only sect (1..3) that may wear it */
    std::string_view gender;     /**< ordinary skin: "m" or "f" */
    bool locked = false;         /**< glamour skin: shown, never wearable */
};

struct QuilMountDef {
    std::string_view id;          /**< empty for "no such mount" */
    std::string_view name;
    std::string_view short_label; /**< caption of the mount button */
    double speed = 1.0;           /**< walking speed multiplier */
    int unlock = 999;             /**< level that unlocks it */
    std::string_view desc;
};

struct QuilPhiKiemDef {
    std::string_view id;
    std::string_view name;
    int grade = 0;         /**< 0..4 */
    int unlock = 0;        /**< level */
    long long price = 0;   /**< spirit stones */
    double speed = 1.6;    /**< mount speed multiplier while riding it */
    eng::Color col;        /**< flight trail colour */
    std::string_view motif; /**< flight trail particle shape */
    std::string_view desc;
};

/** Whether the account's mount-preview switch is on (it unlocks every mount for showing). */
enum class QuilMountPreview { Off, On };

/** Ratings that complete a document sect record lacking them. */
struct QuilSectExtra {
    int sect = 0;
    int cong = 0; /**< attack rating */
    int thu = 0;  /**< defence rating */
};

/** What a breakthrough at a level needs and protects. */
struct QuilTribulationInfo {
    int idx = 0;            /**< realm index of the level, 0..9 */
    std::string realm;      /**< name of that realm */
    std::string next_realm; /**< name of the next realm ("Phi Thăng" after the tenth) */
    std::string pill;       /**< required pill id */
    std::string pill_name;
    std::string dan;        /**< insurance pill id: keeps the cultivation points on a failure */
    std::string dan_name;
};

/** The glow of a player's realm. */
struct QuilRadiance {
    eng::Color color{1, 1, 1, 0};
    double strength = 0.0; /**< 0 (none) .. 1 */
};

/** A protective charm that saves the item's level when an enhancement fails; empty def for none. */
struct QuilCharm {
    std::string_view def;
    std::string_view name;
};

/** One enhancement milestone of an item. */
struct QuilMilestoneLine {
    int moc = 0;           /**< 5, 10 or 15 */
    std::string text;      /**< its attribute lines joined by " · " */
    bool unlocked = false; /**< the item's enhancement has reached moc */
};

/** The set bonus of the worn gear. */
struct QuilSetResonance {
    int tier = -1;                        /**< best tier, -1 when nothing is worn */
    int count = 0;                        /**< worn items of that tier */
    int active = 0;                       /**< item count of the last bonus row reached, 0 for none */
    eng::Json bonus = eng::Json::object(); /**< attribute key -> summed bonus */
};

/** One placed non-player character. */
struct QuilNpcSpot {
    std::string_view id;    /**< the character; the same one may stand on several maps */
    std::string_view name;  /**< display name, also the speaker name of its lines */
    std::string_view sub;   /**< trade or office; may be empty */
    std::string_view realm; /**< cultivation realm text shown with the name */
    float x = 0;            /**< foot point: design units in the table, world px from td_npcs */
    float y = 0;
    int h = 0;              /**< drawn height in px (not scaled); 0: the standard character height */
};

/** A roster entry: the map a character stands on. */
struct QuilNpcEntry {
    std::string_view map;
    QuilNpcSpot spot;
};

/** A fixed prop of a map's ground layout. */
struct QuilProp {
    std::string_view kind; /**< drawn by the prop renderer; also picks its collision footprint */
    float x = 0;           /**< foot point: design units in the tables, world px from td_layout */
    float y = 0;
    float h = 0;           /**< height in px, never scaled */
};

/** A map's ground: terrain sets, roads, water, plaza, props and what to plant between them. */
struct QuilMapLayout {
    eng::Color gcol{0.36f, 0.55f, 0.28f}; /**< ground colour: backdrop and minimap ground */
    eng::Color pcol{0.62f, 0.5f, 0.34f};  /**< minimap road colour */
    std::string_view wang = "grass_dirt"; /**< terrain set of the base ground */
    int base = 0;                         /**< its side, 0 or 1 */
    std::string_view path_wang = "grass_dirt";
    int path_side = 1;
    std::string_view plaza_wang = "grass_stone";
    int plaza_side = 1;
    bool road_crisp = false;              /**< roads drawn with crisp edges and edge lines */
    std::vector<eng::Rect2> paths;        /**< roads, world px */
    std::vector<eng::Rect2> water;        /**< ponds and streams, world px */
    eng::Rect2 plaza;                     /**< the paved square, world px; zero size: none */
    std::vector<QuilProp> props;          /**< fixed props in placing order */
    std::string_view scatter = "tree";    /**< kind planted at random between the props */
    std::vector<std::string_view> scatter_mix; /**< kinds mixed into the random planting */
    std::optional<int> scatter_n;         /**< how many to plant; none: the world view's default */
};
