// Sects, branches, skills and the content lookups of the game data document.
//
// [SECTION] index: built-in sects and shop, sects and branches, skill lists, content lookups.
#include <algorithm>
#include <string>

#include "game/defs/quil_defs.h"
#include "game/defs/quil_defs_lookup.h"

using eng::Json;
using quil_defs::field_is;

// ---- [SECTION] built-in tables ------------------------------------------------------------
const std::array<QuilSectExtra, 3> QuilDefs::SECT_EXTRA = {{{1, 5, 4}, {2, 5, 2}, {3, 4, 4}}};

namespace {

// Builds one shop record. The keys are the ones a shop list in the document would use, so callers
// can treat either source alike.
Json shop_entry(const char* item, const char* name, int price, const char* desc) {
    return Json{{"item", item}, {"name", name}, {"price", price}, {"desc", desc}};
}

// Takes the branches by value and moves them into a two-element array, so the position in the call
// decides which branch comes first. That matters because branch_def falls back to the first one.
Json built_in_sect(int id, const char* name, const char* role, int cong, int thu, const char* philosophy,
                   Json branch1, Json branch2) {
    return Json{{"id", id},     {"name", name},           {"role", role},
                {"cong", cong}, {"thu", thu},             {"philosophy", philosophy},
                {"branches", Json::array({std::move(branch1), std::move(branch2)})}};
}

Json built_in_branch(int id, const char* name, int weapon_type, const char* weapon_name) {
    return Json{{"id", id}, {"name", name}, {"weaponType", weapon_type}, {"weaponName", weapon_name}};
}

// The table is built on the first call and then shared by reference, so records found in it stay
// valid for the rest of the run.
const Json& built_in_sects() {
    static const Json sects = Json::array({
        built_in_sect(1, "Thiên Cương Môn", "Cận chiến nặng", 5, 4, "Thân là thành.",
                      built_in_branch(1, "Đao Pháp", 1, "Đao"), built_in_branch(2, "Thương Pháp", 2, "Thương")),
        built_in_sect(2, "Phi Vũ Các", "Đánh xa cơ động", 5, 2, "Đi nhanh hơn số phận.",
                      built_in_branch(1, "Cung Pháp", 3, "Cung"), built_in_branch(2, "Phi Đao", 4, "Phi đao")),
        built_in_sect(3, "Rirez Liên Tông", "Cân bằng hồi phục", 4, 4, "Bùn nuôi sen.",
                      built_in_branch(1, "Kiếm Pháp", 5, "Kiếm"), built_in_branch(2, "Quạt Pháp", 6, "Quạt")),
    });
    return sects;
}

}  // namespace

// Shown when the document offers no shop entries. It is filled during static initialisation, so
// static initialisers in other source files must not read it.
const Json QuilDefs::SHOP_FALLBACK = Json::array({
    shop_entry("potion_hp", "Đan Hồi Huyết", 50, "Hồi 40% HP"),
    shop_entry("potion_mp", "Đan Hồi Linh", 40, "Hồi 40% MP"),
    shop_entry("enhance_stone", "Linh Văn Thạch", 120, "Luyện khí khắc linh văn lên pháp bảo +1"),
    shop_entry("pill_truc_co", "Trúc Cơ Đan", 2000, "Đột phá Luyện Khí → Trúc Cơ"),
    shop_entry("pill_ket_dan", "Kết Đan Đan", 8000, "Đột phá Trúc Cơ → Kim Đan"),
    shop_entry("pill_nguyen_anh", "Nguyên Anh Đan", 25000, "Đột phá Kim Đan → Nguyên Anh"),
});

// ---- [SECTION] sects and branches ---------------------------------------------------------
namespace {

/** The first record of list whose key equals want. */
const Json* find_record(const Json& list, std::string_view key, long long want) {
    // Anything but an array counts as no match, and so does a non-object element. The returned
    // pointer refers into list, so list must outlive it.
    if (!list.is_array()) return nullptr;
    for (const Json& rec : list) {
        if (rec.is_object() && field_is(rec, key, want)) return &rec;
    }
    return nullptr;
}

/** The list that sects() copies: the document's when it has entries, else the built-in one. */
const Json& sect_source() {
    // The choice is all or nothing: a single entry in the document's list hides the whole built-in
    // table, and the two are not merged by id.
    const Json& doc = eng::read_arr(QuilDefs::data(), "sects");
    return doc.empty() ? built_in_sects() : doc;
}

// Fills in cong and thu for sects 1 to 3 when the document leaves them out. A document record for
// sect 2 without either gets 5 and 2; a sect with another id stays as it is.
void complete_from_extra(Json& sect) {
    for (const QuilSectExtra& extra : QuilDefs::SECT_EXTRA) {
        if (!field_is(sect, "id", extra.sect)) continue;
        // The test is for the key, not its value, so a cong written in the document is kept even
        // when it is 0 or null.
        if (!sect.contains("cong")) sect["cong"] = extra.cong;
        if (!sect.contains("thu")) sect["thu"] = extra.thu;
    }
}

}  // namespace

// Returns a fresh, completed copy, so a caller may change it without touching the document or the
// built-in table. Entries that are not objects are dropped.
Json QuilDefs::sects() {
    Json out = Json::array();
    for (const Json& rec : sect_source()) {
        if (!rec.is_object()) continue;
        out.push_back(rec);
        // Completion has to work on the copy inside out, since the source is const and shared.
        complete_from_extra(out.back());
    }
    return out;
}

// Sect 0 means no sect and has its own text, decided before the lookup. An unknown id gets the
// shorter fallback, as does a record without a name.
std::string QuilDefs::sect_name(int sect) {
    if (sect == 0) return "Tán tu (chưa gia nhập môn phái)";
    const Json* rec = find_record(sect_source(), "id", sect);
    return rec ? eng::read_str(*rec, "name", "Tán tu") : "Tán tu";
}

// Falls back in steps: the branch with this id, then the sect's first branch, then an empty
// object. An unknown sect gives the empty object at once, so callers must cope with missing keys.
Json QuilDefs::branch_def(int sect, int branch) {
    const Json* rec = find_record(sect_source(), "id", sect);
    if (rec == nullptr) return Json::object();
    const Json& branches = eng::read_arr(*rec, "branches");
    if (const Json* b = find_record(branches, "id", branch)) return *b;
    // An unknown branch number still yields a usable weapon type and name. With the built-in
    // sects, sect 1 and branch 9 give Đao Pháp.
    if (!branches.empty() && branches[0].is_object()) return branches[0];
    return Json::object();
}

// Inherits the fallback of branch_def, so an unknown branch is named after the sect's first
// branch.
std::string QuilDefs::branch_name(int sect, int branch) { return eng::read_str(branch_def(sect, branch), "name"); }

// ---- [SECTION] skill lists ----------------------------------------------------------------
// The list comes from the first source that holds five skills or more:
//   1. the document's list for the sect and branch (the branch's own list when the branch has
//      the key, else the sect's; the unaffiliated record for sect 0), at most 8, normalised;
//   2. the older document table keyed by sect, sorted by id, the first 5 as written;
//   3. five skills generated from the branch's weapon type.
namespace {

constexpr std::size_t MIN_LIST = 5;
constexpr std::size_t MAX_SKILLS = 8;
/** An unlock level that no character reaches: the slot stays locked. */
constexpr int LOCKED = 999;

// Step 1 of the order above. Null means the document has no record of the sect; a list that is
// present but short is returned as it is, and skills() rejects it by size.
const Json* document_list(int sect, int branch) {
    const Json& doc = QuilDefs::data();
    const Json* unaffiliated = eng::find_key(doc, "unaffiliated");
    // With an unaffiliated record the branch number plays no part. Without one, sect 0 is searched
    // for among the sects like any other id.
    if (sect == 0 && unaffiliated && unaffiliated->is_object()) return &eng::read_arr(*unaffiliated, "skills");
    // Reads the document directly rather than through sect_source(), which loses nothing because
    // the built-in sects carry no skills.
    const Json* rec = find_record(eng::read_arr(doc, "sects"), "id", sect);
    if (rec == nullptr) return nullptr;
    const Json* b = find_record(eng::read_arr(*rec, "branches"), "id", branch);
    // Having the key is enough: a branch whose skills list is empty does not borrow the sect's
    // list, and skills() then moves on to the older table.
    if (b && b->contains("skills")) return &eng::read_arr(*b, "skills");
    return &eng::read_arr(*rec, "skills");
}

// Brings one document entry to the shape callers read: cd in seconds, heal as a boolean, and dash
// as a boolean when given. An entry that is not an object becomes a record with just the defaults,
// which keeps later slots at their index.
Json normalised(const Json& entry) {
    Json e = entry.is_object() ? entry : Json::object();
    // An explicit cd wins. Otherwise milliseconds become seconds, so cooldownMs 1500 gives cd 1.5,
    // and an entry with neither gets 1.0.
    if (!e.contains("cd")) e["cd"] = eng::read_num(e, "cooldownMs", 1000.0) / 1000.0;
    // A shield counts as a heal here, so heal is true for either one. The key is written even when
    // both are missing.
    e["heal"] = eng::read_truthy(e, "heal") || eng::read_truthy(e, "shield");
    if (e.contains("dash")) e["dash"] = eng::read_truthy(e, "dash");
    return e;
}

// The list must hold at least MIN_LIST entries, which skills() checks first; the access to out[4]
// below relies on it. Entries past the eighth are dropped.
Json from_document(const Json& list, int sect) {
    Json out = Json::array();
    for (std::size_t i = 0; i < list.size() && i < MAX_SKILLS; ++i) out.push_back(normalised(list[i]));
    // Without a sect the fifth slot waits for the assembly, where the character joins one.
    Json& fifth = out[4];
    // A fifth entry without an unlock reads as LOCKED and is left as written, and so is one
    // already locked. An unlock of 9 is replaced by the text and level below.
    if (sect == 0 && eng::read_int(fifth, "unlock", LOCKED) < LOCKED) {
        fifth["name"] = "Lv9 · Đại hội chiêu mộ";
        fifth["unlock"] = LOCKED;
    }
    return out;
}

// Step 2 of the order above, which ignores the branch. The table may be an object with sect
// numbers as string keys or a flat array whose entries name their sect. A null result tells
// skills() to go on to the generated list.
Json older_table(int sect) {
    const Json* table = eng::find_key(QuilDefs::data(), "skills");
    Json picked = Json::array();
    if (table && table->is_object()) {
        picked = eng::read_arr(*table, std::to_string(sect));
    } else if (table && table->is_array()) {
        for (const Json& e : *table) {
            if (e.is_object() && field_is(e, "sect", sect)) picked.push_back(e);
        }
    }
    if (picked.size() < MIN_LIST) return nullptr;
    // Entries without an id are ordered by their skill number instead, and those with neither
    // count as 0.
    auto order = [](const Json& e) { return eng::read_num(e, eng::has_key(e, "id") ? "id" : "skill", 0.0); };
    // The stable sort keeps entries with equal numbers in document order, so the choice of the
    // first five does not vary between runs.
    std::stable_sort(picked.begin(), picked.end(),
                     [&](const Json& a, const Json& b) { return order(a) < order(b); });
    // The size check above guarantees five elements, so this start position is valid. With ids 4,
    // 0, 5, 2, 1, 3 the entry with id 5 is dropped.
    picked.erase(picked.begin() + MIN_LIST, picked.end());
    return picked;
}

// Step 3, which cannot fail: five skills come from fixed rows, and the branch adds its reach and
// weapon name. These records have no heal key, unlike those from the document.
Json generated(int sect, int branch) {
    // Base reach by weapon type: none, saber, spear, bow, throwing knives, sword, fan.
    static constexpr int kRange[7] = {120, 115, 150, 340, 300, 120, 260};
    const Json b = QuilDefs::branch_def(sect, branch);
    // The order of kRange has to match the weaponType numbers of the branches. A bow branch has
    // type 3 and base 340, so its second skill, with 60 extra reach, gets range 400.
    const int base = sect >= 1 ? kRange[quil_defs::clamped_index(eng::read_int(b, "weaponType"), std::size(kRange))] : 120;
    const std::string first = sect == 0 ? "Đánh Thường" : eng::read_str(b, "weaponName", "Vũ khí") + " Kích";
    struct Row {
        int mp;
        double cd;
        int reach;
        int unlock;
    };
    // Columns follow Row: mp, cooldown in seconds, reach added to the base, and unlock level.
    static constexpr Row kRows[5] = {{0, 0.6, 0, 1}, {8, 3.0, 60, 1}, {14, 7.0, 40, 3}, {24, 10.0, 80, 6},
                                     {40, 16.0, 100, 10}};
    Json out = Json::array();
    for (int i = 0; i < 5; ++i) {
        const Row& r = kRows[i];
        out.push_back(Json{{"id", i},
                           {"name", i == 0 ? first : "Chiêu " + std::to_string(i)},
                           {"mp", r.mp},
                           {"cd", r.cd},
                           {"range", base + r.reach},
                           {"unlock", i == 0 && sect == 0 ? 0 : r.unlock}});
    }
    return out;
}

}  // namespace

// Sources are tried as a whole and not mixed: a document list of four skills is passed over
// entirely rather than topped up from the next source.
Json QuilDefs::skills(int sect, int branch) {
    const Json* list = document_list(sect, branch);
    if (list && list->size() >= MIN_LIST) return from_document(*list, sect);
    Json older = older_table(sect);
    if (!older.is_null()) return older;
    return generated(sect, branch);
}

Json QuilDefs::skill(int sect, int idx, int branch) {
    Json list = skills(sect, branch);
    // The element belongs to the local list, so it is moved out instead of copied. An index below
    // zero or past the end gets the placeholder skill below.
    if (idx >= 0 && static_cast<std::size_t>(idx) < list.size()) return std::move(list[static_cast<std::size_t>(idx)]);
    return Json{{"id", idx}, {"name", "Chiêu " + std::to_string(idx)}, {"mp", 0}, {"cd", 1.0}, {"range", 150},
                {"unlock", 1}};
}

// ---- [SECTION] content lookups ------------------------------------------------------------
const Json& QuilDefs::opening_quests() { return eng::read_arr(data(), "openingQuests"); }

// Searches by the value of n, not by position, and gives the shared empty object when no quest has
// that number.
const Json& QuilDefs::opening_quest(int n) {
    const Json* q = find_record(opening_quests(), "n", n);
    return q ? *q : eng::empty_object();
}

const Json& QuilDefs::npc_daily_dialogue() { return eng::read_arr(data(), "npcDailyDialogue"); }

const Json& QuilDefs::law_texts() { return eng::read_arr(data(), "lawTexts"); }

// The table is keyed by the sect number written as a string, so sect 2 is found under "2".
const Json& QuilDefs::sect_choice_dialogue(int sect) {
    return eng::read_arr(eng::read_obj(data(), "sectChoiceDialogue"), std::to_string(sect));
}

const Json& QuilDefs::congphap() { return eng::read_obj(data(), "congphap"); }

const Json& QuilDefs::shop_items() {
    // The first of these keys with a non-empty list wins, and the lists are not joined. An empty
    // shop list therefore lets shopItems be tried next.
    for (const char* key : {"shop", "shopItems", "shop_items"}) {
        const Json& list = eng::read_arr(data(), key);
        if (!list.empty()) return list;
    }
    return SHOP_FALLBACK;
}

const Json& QuilDefs::checkin_rewards() { return eng::read_arr(data(), "checkin"); }
