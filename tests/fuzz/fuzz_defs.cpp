// The game data document loader on arbitrary bytes, followed by every lookup that reads the
// document, so that whatever the loader accepted is also used.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/core/log.h"
#include "game/defs/quil_defs.h"

namespace {

// The process id keeps fuzzers running side by side from overwriting each other's document.
std::string doc_path() {
    return "/tmp/quil_fuzz_defs_" + std::to_string(::getpid()) + ".json";
}

void write_doc(const std::string& path, const uint8_t* data, size_t size) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

void use_everything() {
    // Results are dropped on purpose: a lookup passes when it returns without crashing, whatever
    // the document holds.
    QuilDefs::data();
    QuilDefs::sects();
    for (int sect : {0, 1, 3, 9}) {
        QuilDefs::sect_name(sect);
        QuilDefs::sect_choice_dialogue(sect);
        for (int branch : {1, 2}) {
            QuilDefs::branch_def(sect, branch);
            QuilDefs::branch_name(sect, branch);
            QuilDefs::skills(sect, branch);
            for (int idx : {0, 7, 8}) QuilDefs::skill(sect, idx, branch);
        }
    }
    // Arguments here and below mix ordinary values with negative and very large ones, since an
    // accepted document may have fewer entries than a lookup expects.
    for (int n : {-1, 0, 1, 14, 28, 29}) QuilDefs::opening_quest(n);
    QuilDefs::opening_quests();
    QuilDefs::npc_daily_dialogue();
    QuilDefs::law_texts();
    QuilDefs::congphap();
    QuilDefs::shop_items();
    QuilDefs::checkin_rewards();
    for (int level : {-10, 0, 9, 10, 55, 99, 100, 1000}) {
        QuilDefs::tribulation_info(level);
        QuilDefs::realm_text("", level);
    }
    for (const char* id : {"", "hp_potion_s", "sword_t1", "pill_truc_co", "x"}) QuilDefs::item_name(id);
    QuilDefs::equipment();
    for (int tier : {-1, 0, 4, 9, 10}) {
        QuilDefs::tier_def(tier);
        QuilDefs::tier_min_level(tier);
        for (int grade : {-1, 0, 4, 5}) QuilDefs::gear_price(tier, grade, "weapon");
        QuilDefs::gear_item_name(tier, "armor");
    }
    // The item is fixed and well formed, so the variation comes from the document these lookups
    // consult.
    const eng::Json item = {{"slot", "weapon"}, {"tier", 3}, {"grade", 2}, {"enhance", 15}, {"def", "sword_t1"}};
    QuilDefs::linh_van_lines(item);
    QuilDefs::set_resonance(eng::Json{{"weapon", item}, {"armor", item}});
    QuilDefs::item_icon(item);
    for (const char* map : {"town", "x"}) {
        QuilDefs::td_npcs(map);
        QuilDefs::td_layout(map);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // An empty sink keeps complaints about malformed documents from flooding the output and
    // slowing the run.
    eng::set_log_sink([](eng::LogLevel, std::string_view, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once per process; each input overwrites the same file.
    static const std::string path = doc_path();
    write_doc(path, data, size);
    QuilDefs::set_paths(path, "");
    // The order matters: the file is written and its path set before the reload, so that the
    // lookups see this input and not the previous one.
    QuilDefs::reload_for_tests();
    use_everything();
    return 0;
}
