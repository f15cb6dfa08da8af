#pragma once
// "--login-only": the login screen with a typed, remembered demo login (nothing submitted), its
// two pictures, the packaged start-up picture, and one round trip of the remembered-credentials
// file in the run's user folder, which is put back as it was whatever the round trip found.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/io/data_folder.h"

class QuilMain;
class QuilSelftest;

struct QuilSelftestLoginMode {
    /** A plainly fake password that the self-test types and stores; never printed or logged. */
    static constexpr std::string_view DEMO_PASSWORD = "demo2468";
    static constexpr std::string_view CREDENTIALS_FILE = "credentials.cfg";

    static eng::Task run(QuilSelftest& s);
    /** Writes the demo login as remembered into the controller's user folder and reads it back
     *  with the device's pass phrase; false without a folder. */
    static bool credentials_round_trip(QuilMain& main);
};

/** Keeps the credentials file's bytes (or its absence) and the controller's user name, password
 *  and remember choice, and puts all four back when it goes out of scope. */
class QuilCredentialsPutBack {
public:
    QuilCredentialsPutBack(QuilMain& main, std::optional<eng::DataFolder> folder);
    ~QuilCredentialsPutBack();
    QuilCredentialsPutBack(const QuilCredentialsPutBack&) = delete;
    QuilCredentialsPutBack& operator=(const QuilCredentialsPutBack&) = delete;

private:
    QuilMain& _main;
    std::optional<eng::DataFolder> _folder;
    std::optional<std::string> _bytes;  /**< none: there was no file */
    std::string _username, _password;
    bool _remember;
};
