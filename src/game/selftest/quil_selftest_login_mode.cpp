/*
 * Fills the login form with a demo login, pictures it at two window sizes, then sends the same
 * kind of login through the encrypted credentials file. The round trip overwrites the controller's
 * own fields and the user's file, so a scope guard holds the old state and restores it on both
 * return paths. The verdict joins the check box text, the splash picture and the round trip.
 */
#include "game/selftest/quil_selftest_login_mode.h"

#include "engine/io/encrypted_settings.h"
#include "engine/io/resources.h"
#include "engine/io/settings.h"
#include "engine/platform/window.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/line_edit.h"
#include "game/selftest/quil_selftest.h"

namespace {

constexpr std::string_view SPLASH = QUIL_BOOT_SPLASH;
constexpr std::string_view REMEMBER_TEXT = "Nhớ mật khẩu";

/** The run's user folder; none for a controller made without one. */
std::optional<eng::DataFolder> user_folder(const QuilMain& main) {
    const QuilStartupEnv* env = QuilSelftestAccess::env(main);
    if (!env || env->user_dir.empty()) return std::nullopt;
    return eng::DataFolder(env->user_dir);
}

}  // namespace

// Members are initialised in the order the class declares them, so _folder has to stay declared
// before _bytes, which is read through it. The guard must be built before anything it saves is
// changed.
QuilCredentialsPutBack::QuilCredentialsPutBack(QuilMain& main, std::optional<eng::DataFolder> folder)
    : _main(main),
      _folder(std::move(folder)),
      _bytes(_folder ? _folder->read(QuilSelftestLoginMode::CREDENTIALS_FILE) : std::nullopt),
      _username(main._username),
      _password(main._password),
      _remember(main._remember_password) {}

// Saved bytes are written back for the owner only; if there was no file, the one the round trip
// made is removed. Without a folder only the three fields are restored.
QuilCredentialsPutBack::~QuilCredentialsPutBack() {
    if (_folder) {
        if (_bytes) _folder->write(QuilSelftestLoginMode::CREDENTIALS_FILE, *_bytes, eng::FileMode::OwnerOnly);
        else _folder->remove(QuilSelftestLoginMode::CREDENTIALS_FILE);
    }
    _main._username = std::move(_username);
    _main._password = std::move(_password);
    _main._remember_password = _remember;
}

bool QuilSelftestLoginMode::credentials_round_trip(QuilMain& main) {
    const std::optional<eng::DataFolder> folder = user_folder(main);
    const QuilCredentialsPutBack put_back(main, folder);
    main._username = "remember_test";
    main._password = DEMO_PASSWORD;
    main._remember_password = true;
    main._persist_remembered_credentials();
    const auto path = folder ? folder->path_of(CREDENTIALS_FILE) : std::nullopt;
    eng::Settings creds;
    // Any result but Opened counts as failure, as does a missing folder or path. The values
    // compared below come from the file, not from the controller's fields, which still hold the
    // demo login here.
    if (!path || eng::EncryptedSettings::load(*path, main._credential_key(), creds) != eng::SecretOpen::Opened)
        return false;
    return creds.get_str("account", "username", "") == "remember_test" &&
           creds.get_str("account", "password", "") == DEMO_PASSWORD;
}

eng::Task QuilSelftestLoginMode::run(QuilSelftest& s) {
    // Registered before the first line is printed, because emit masks only the secrets it already
    // knows.
    s.out.keep_out(std::string(DEMO_PASSWORD));
    QuilMain& main = s.rig.main;
    co_await s.rig.tree.next_frame();
    if (s.rig.window) s.rig.window->set_pixel_size(1280, 720);
    main._login_screen->show();
    main._user_edit->set_text("daohuu");
    main._pass_edit->set_text(DEMO_PASSWORD);
    main._remember_check->set_pressed(true);
    co_await s.rig.tree.seconds(0.5);
    co_await s.capture._capture("login_new.png");
    if (s.rig.window) s.rig.window->set_pixel_size(1560, 720);
    co_await s.rig.tree.seconds(0.4);
    co_await s.capture._capture("login_new_phone.png");

    const bool persist_ok = credentials_round_trip(main);
    const eng::CheckBox* box = main._remember_check;
    s.out.line("login remember=", box && box->is_pressed(), " persist=", persist_ok, " splash=", SPLASH);
    s.out.verdict("LOGIN", box && box->text() == REMEMBER_TEXT && SPLASH == "assets/boot_splash.png" &&
                               eng::Resources::packaged().exists(SPLASH) && persist_ok);
}
