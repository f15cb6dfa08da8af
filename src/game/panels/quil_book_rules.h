#pragma once
// The rules of the passive books (công pháp): the game data's book record and the player's state
// read with their defaults, the scaling of an owned copy by its grade and layer, the experience
// the next layer needs and the text of a book's effects. Never instanced; pure functions.
//
// The book record (QuilDefs::congphap): "slotLevels" (the three slots' opening levels), "books"
// ({id, name, desc, fx}), "grades" (five names), "gradeMult" (five multipliers). The player's
// state: "congphap" (the book id in each of the three slots, null when empty) and "congphapOwned"
// (book id -> {grade, tang, exp}). A value of the wrong shape reads as its default, entry by entry.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "game/defs/quil_defs_types.h"

/** The player's copy of a book, its grade and layer already clamped. */
struct QuilBookCopy {
    int grade = 0;    /**< 0..4 */
    int tang = 1;     /**< layer 1..10 */
    int64_t exp = 0;  /**< experience toward the next layer */
};

class QuilBookRules {
public:
    QuilBookRules() = delete;

    static constexpr int SLOTS = 3;
    static constexpr int GRADES = 5;
    static constexpr int MAX_TANG = 10;
    /** The opening level of a slot the record does not list: no one reaches it. */
    static constexpr int NO_SLOT_LEVEL = 999;
    static constexpr std::array<int, SLOTS> DEFAULT_SLOT_LEVELS{30, 50, 90};
    static constexpr std::array<double, GRADES> DEFAULT_GRADE_MULT{0.7, 1.0, 1.35, 1.8, 2.4};
    /** Effect key -> name; "crit" (a fraction) has its own text. */
    static const std::array<QuilNamePair, 13> CP_FX_NAMES;

    /** Opening level of slot i: the record's list (999 past its end), [30, 50, 90] without one. */
    static int slot_level(const eng::Json& rec, int i);
    /** Name of grade g (clamped to 0..4): the record's entry, else the built-in one. */
    static std::string grade_name(const eng::Json& rec, int g);
    /** Multiplier of grade g (clamped to 0..4): the record's entry, else the built-in one. */
    static double grade_mult(const eng::Json& rec, int g);

    /** The book with that id among the record's "books", null when none. */
    static const eng::Json* find_book(const eng::Json& rec, std::string_view id);
    /** The book id in slot i of the state's "congphap"; "" for an empty slot. */
    static std::string slot_id(const eng::Json& state, int i);
    /** Whether the book stands in one of the three slots. */
    static bool learned(const eng::Json& state, std::string_view book_id);
    /** The name of the book in slot i; "Trống" when the slot is empty or the id is not a book. */
    static std::string slot_book_name(const eng::Json& rec, const eng::Json& state, int i);
    /** The player's copy of the book from the state's "congphapOwned"; none when not owned. */
    static std::optional<QuilBookCopy> copy_of(const eng::Json& state, std::string_view book_id);

    /** gradeMult[grade] x (0.75 + 0.05 x tang). */
    static double copy_scale(const eng::Json& rec, const QuilBookCopy& copy);
    /** Experience the next layer needs: round(100 x tang^1.6), 0 at the last layer. */
    static int exp_need(int tang);
    /** The effects, each value x scale: "Công +12% · Thủ -10% · Chí mạng +6%". */
    static std::string fx_text(const eng::Json& fx, double scale = 1.0);
    /** "<grade> phẩm · tầng t/10 · EXP e/n", a line break, and the book's effects scaled for the copy. */
    static std::string copy_text(const eng::Json& rec, const eng::Json& book, const QuilBookCopy& copy);
};
