#pragma once
// The character sheet's texts as pure functions over the player's state and the worn items (the
// host's equipped_json: slot -> item record, empty slots left out). The host's names for them:
// _equipped_line, _attrs_line, _resonance_line, _foot_ring_line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"

class QuilCharacterLines {
public:
    QuilCharacterLines() = delete;

    /** "<label> · <artefact class> · <grade>", " ✦ phát sáng" for a grade-4 or +15 weapon;
     *  "— chưa mặc —" for an empty slot. */
    static std::string equipped_line(const eng::Json& equipped, std::string_view slot);
    /** "Bạo kích 5.5% · Phá giáp 3% · …"; "—" when `attrs` is missing, empty or not a record. */
    static std::string attrs_line(const eng::Json& state);
    /** "<set> · 3 món[ · mốc 2: <bonus>]"; "chưa đủ món cùng bậc" below two of one tier. */
    static std::string resonance_line(const eng::Json& equipped);
    /** The foot ring the figure shows: the better of the worn set's and the weapon's tier. */
    static std::string foot_ring_line(const eng::Json& equipped);
    /** "Tầng 12 (+4.8% chỉ số)". */
    static std::string noicong_line(int noicong);
    /** "<sect>[ · <branch>][  ·  Hệ <element>]"; the branch defaults to 1, the element to the sect. */
    static std::string sect_line(const eng::Json& state);
    /** The inner-power button's text, with the next layer's cost. */
    static std::string noicong_button(const eng::Json& state);

    struct Row {
        std::string key;
        std::string value;
    };
    /** The eighteen status rows, in the sheet's order. */
    static std::vector<Row> rows(const eng::Json& state, const eng::Json& equipped);
    /** The row drawn larger and in gold. */
    static constexpr std::string_view POWER_KEY = "Lực chiến";
};
