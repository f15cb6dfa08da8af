#pragma once
// JSON for server messages and the game data document: ordered (record order matters to
// several rules), parsed without exceptions, read only through defaulted, saturating readers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::ordered_json;
/** A record shared by reference (the player's state, equipped items that are bag entries). */
using JsonRef = std::shared_ptr<Json>;

inline JsonRef make_json_ref(Json v = Json::object()) { return std::make_shared<Json>(std::move(v)); }

/** Deepest nesting of arrays and objects that parse_json accepts. */
constexpr int MAX_JSON_DEPTH = 512;

/** Non-throwing parse; nullopt for text that is not JSON or nests deeper than MAX_JSON_DEPTH. */
std::optional<Json> parse_json(std::string_view text);
/** Compact serialisation; invalid UTF-8 is replaced rather than thrown on. */
std::string dump_json(const Json& v);

// ---- value readers: a value of the wrong type gives the default -------------------------
/** Number (or boolean) truncated toward zero, saturated to int64; NaN gives def. */
int64_t as_int64(const Json& v, int64_t def = 0);
/** As as_int64, saturated to int. */
int as_int(const Json& v, int def = 0);
/** Finite number; NaN, infinities and non-numbers give def. */
double as_num(const Json& v, double def = 0.0);
/** Booleans only. */
bool as_bool(const Json& v, bool def = false);
/** Booleans, or numbers counted true when above 0 (flags the server may send as amounts). */
bool as_truthy(const Json& v, bool def = false);
/** Strings only. */
std::string as_str(const Json& v, std::string_view def = "");

// ---- keyed readers: a missing key, a non-object or a wrong type give the default ---------
const Json* find_key(const Json& obj, std::string_view key);
bool has_key(const Json& obj, std::string_view key);
int64_t read_int64(const Json& obj, std::string_view key, int64_t def = 0);
int read_int(const Json& obj, std::string_view key, int def = 0);
double read_num(const Json& obj, std::string_view key, double def = 0.0);
float read_float(const Json& obj, std::string_view key, float def = 0.0f);
bool read_bool(const Json& obj, std::string_view key, bool def = false);
bool read_truthy(const Json& obj, std::string_view key, bool def = false);
std::string read_str(const Json& obj, std::string_view key, std::string_view def = "");
/** The string under key without a copy: valid while the record lives and is not changed. */
std::string_view read_view(const Json& obj, std::string_view key, std::string_view def = "");
/** The object under key, else a shared empty object. */
const Json& read_obj(const Json& obj, std::string_view key);
/** The array under key, else a shared empty array. */
const Json& read_arr(const Json& obj, std::string_view key);
/** The value under key whatever its type, else null. */
const Json& read_any(const Json& obj, std::string_view key);

const Json& empty_object();
const Json& empty_array();
const Json& null_json();

/**
 * Canonical text form of an id: an integral number prints as "1" (also for 1.0), other
 * numbers in shortest form, strings as they are, anything else as its JSON text.
 * Every id comparison and registry key uses this, while the received value is sent back.
 */
std::string id_text(const Json& v);
inline bool same_id(const Json& a, const Json& b) { return id_text(a) == id_text(b); }

/** Saturating double -> integer conversion toward zero; NaN gives def. */
int64_t saturate_int64(double v, int64_t def = 0);
int saturate_int(double v, int def = 0);

}  // namespace eng
