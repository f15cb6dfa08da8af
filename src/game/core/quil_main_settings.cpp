// The command line, the settings file config.cfg and the remembered credentials.
#include <algorithm>

#include "engine/core/utf8_text.h"
#include "engine/io/data_folder.h"
#include "engine/io/encrypted_settings.h"
#include "engine/io/settings.h"
#include "engine/platform/system.h"
#include "game/core/quil_main.h"

namespace {

constexpr std::string_view CONFIG_FILE = "config.cfg";
constexpr std::string_view CREDENTIALS_FILE = "credentials.cfg";
// Part of the credentials key, so changing it makes files saved with the old phrase unreadable.
constexpr std::string_view CREDENTIAL_PHRASE = QUIL_CREDENTIAL_PHRASE;


/** The text after prefix when arg starts with it. */
std::optional<std::string> option_value(std::string_view arg, std::string_view prefix) {
    if (!arg.starts_with(prefix)) return std::nullopt;
    return std::string(arg.substr(prefix.size()));
}

/** A stored number as a whole percent 0..100; anything that is not a number gives def. */
int percent(const eng::Json& v, int def) {
    // Clamped while still 64 bits wide, so a huge number cannot wrap in the cast: 140 gives 100
    // and -5 gives 0.
    if (!v.is_number()) return def;
    return static_cast<int>(std::clamp<int64_t>(eng::as_int64(v, def), 0, 100));
}

}  // namespace

// Runs before _load_config, which lets a server given here win over the stored one. When an option
// is repeated, the last one counts.
void QuilMain::_parse_args() {
    if (!_env) return;
    for (const std::string& arg : _env->args.in_reading_order()) {
        if (auto v = option_value(arg, "--server=")) {
            server_url = *v;
        } else if (arg == "--selftest") {
            _selftest = true;
        } else if (auto v = option_value(arg, "--autologin=")) {
            _autologin = *v;
        } else if (auto v = option_value(arg, "--screenshot=")) {
            _screenshot_dir = *v;
            // Asking for screenshots also turns the self-test on, since that run is what start-up
            // launches.
            _selftest = true;
        }
    }
}

// Empty without an environment or a user directory; loading and saving then do nothing.
std::optional<eng::DataFolder> QuilMain::_user_folder() const {
    if (!_env || _env->user_dir.empty()) return std::nullopt;
    return eng::DataFolder(_env->user_dir);
}

void QuilMain::_load_config() {
    auto folder = _user_folder();
    if (!folder) return;
    eng::Settings cfg;
    auto path = folder->path_of(CONFIG_FILE);
    if (path && cfg.load(*path)) {
        // The file's address is taken only while the default still stands, so a different address
        // from --server= is kept.
        if (server_url == DEFAULT_SERVER) server_url = cfg.get_str("net", "server", DEFAULT_SERVER);
        _username = cfg.get_str("account", "username", "");
        _remember_password = cfg.get_bool("account", "remember", false);
        autohunt.auto_hp_pct = percent(cfg.get("auto", "hp_pct"), 40);
        autohunt.auto_mp_pct = percent(cfg.get("auto", "mp_pct"), 30);
    }
    // Comes after the settings are read, because the "remember" flag there decides whether the
    // credentials are opened at all.
    if (_remember_password) _load_credentials(*folder);
}

void QuilMain::_load_credentials(const eng::DataFolder& folder) {
    // Cleared first, so a file that is missing or does not open leaves an empty password, while
    // the name from config.cfg stays.
    _password.clear();
    auto path = folder.path_of(CREDENTIALS_FILE);
    eng::Settings creds;
    if (!path || eng::EncryptedSettings::load(*path, _credential_key(), creds) != eng::SecretOpen::Opened) return;
    std::string user = creds.get_str("account", "username", "");
    // The name stored beside the password wins over the one in config.cfg, which keeps the pair
    // together.
    if (!user.empty()) _username = user;
    _password = creds.get_str("account", "password", "");
}

void QuilMain::_save_config() {
    auto folder = _user_folder();
    if (!folder) return;
    if (auto path = folder->path_of(CONFIG_FILE)) {
        eng::Settings cfg;
        // The existing file is read first so that entries not set below survive the rewrite.
        cfg.load(*path);
        cfg.set("net", "server", server_url);
        cfg.set("account", "username", _username);
        cfg.set("account", "remember", _remember_password);
        cfg.set("auto", "hp_pct", autohunt.auto_hp_pct);
        cfg.set("auto", "mp_pct", autohunt.auto_mp_pct);
        cfg.save(*path);
    }
    // Turning "remember" off also deletes the credentials saved earlier.
    if (!_remember_password) folder->remove(CREDENTIALS_FILE);
}

// Writes only a complete pair, and only when remembering is on; otherwise an existing file stays
// untouched.
void QuilMain::_persist_remembered_credentials() {
    if (!_remember_password || _username.empty() || _password.empty()) return;
    auto folder = _user_folder();
    if (!folder) return;
    auto path = folder->path_of(CREDENTIALS_FILE);
    if (!path) return;
    eng::Settings creds;
    creds.set("account", "username", _username);
    creds.set("account", "password", _password);
    eng::EncryptedSettings::save(*path, creds, _credential_key());
}

// Saving and loading must arrive at the same key, so it is built from values of the device each
// time. The trimmed device id comes first; if that is empty, the system name and model stand in,
// joined by "|".
std::string QuilMain::_credential_key() const {
    std::string device;
    if (_env && _env->system) {
        device = std::string(eng::utf8::trim(_env->system->device_unique_id()));
        if (device.empty()) device = _env->system->os_name() + "|" + _env->system->device_model();
    }
    return device + std::string(CREDENTIAL_PHRASE);
}
