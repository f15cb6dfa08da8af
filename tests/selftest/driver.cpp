// Runs the client's self-test as a child process, headless, the way CI meets it, and checks what
// it did:
//   quil_selftest_driver <quil> <expect file> <platform args>... [-- <user args>...]
// The child gets "--fixed-step" first, the offscreen video driver and silent audio, a fresh
// home (HOME, XDG_DATA_HOME) holding a player's config.cfg and credentials.cfg, its own
// temporary folder (TMPDIR) and a fresh working folder; "{shots}" in an argument or an expected
// line is a fresh, existing screenshot folder, "{user}" a fresh user folder for "--user-dir=",
// holding the files of the "user <name> <text>" lines ("\n" in the text is a line break). Checked:
//   - the exit code ("exit N" in the expect file);
//   - "out <line>" and "err <line>" lines appear in that order on stdout and stderr ("out~" and
//     "err~" lines are regular expressions matched against a whole line), and every failure line
//     the self-test can write on stderr is one the file expects;
//   - no "never <text>" appears anywhere on either stream;
//   - each "[screenshot] <path> (<w>, <h>)" names a file that decodes to that size;
//   - the home is byte for byte what it was, and the run's temporary user folder is gone;
//   - with "user-same", {user} holds exactly its seeded files, byte for byte; each
//     "setting <file> <section> <key> <json>" holds for that settings file of {user};
//   - with "server", "{server}" in an argument is the address of a game server on loopback
//     that the run must never reach: afterwards no client connected and nothing was received.
// The child is killed after 240 s, or after the seconds of a "timeout <s>" line.
// Exit code 0 when everything holds, else 1 with what did not.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/file_io.h"
#include "engine/io/json.h"
#include "engine/io/settings.h"
#include "engine/render/image.h"
#include "support/quil_game_server.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int TIMEOUT_S = 240;  /**< unless the expect file says "timeout <s>" */
constexpr const char* SENTINEL_CONFIG = "[account]\nusername = \"nguoi_choi\"\nremember = true\n[hud]\nminimap_on = false\n";
constexpr const char* SENTINEL_CREDENTIALS = "not really encrypted: a sentinel the self-test must leave alone\n";

/** An expected line: the text itself, or a regular expression for a whole line. */
struct Want {
    std::string text;
    bool pattern = false;
    bool matches(const std::string& line) const {
        return pattern ? std::regex_match(line, std::regex(text)) : line == text;
    }
};

struct Setting {
    std::string file, section, key;
    eng::Json value;
};

struct Expect {
    int exit_code = 0;
    std::vector<Want> out, err;
    std::vector<std::string> never;
    std::vector<std::pair<std::string, std::string>> user_files;  /**< seeded: name, bytes */
    bool user_same = false;
    std::vector<Setting> settings;
    int timeout_s = TIMEOUT_S;  /**< the child is killed after this */
    bool server = false;
};

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

/** "setting <file> <section> <key> <json>"'s four parts after the word. */
bool read_setting(const std::string& rest, Setting& s) {
    std::istringstream in(rest);
    std::string json;
    if (!(in >> s.file >> s.section >> s.key) || !std::getline(in, json)) return false;
    auto value = eng::parse_json(json);
    if (!value) return false;
    s.value = std::move(*value);
    return true;
}

bool read_expect_line(const std::string& l, Expect& e) {
    if (l.starts_with("exit ")) e.exit_code = std::atoi(l.c_str() + 5);
    else if (l.starts_with("timeout ")) e.timeout_s = std::max(1, std::atoi(l.c_str() + 8));
    else if (l.starts_with("out ")) e.out.push_back({l.substr(4)});
    else if (l.starts_with("err ")) e.err.push_back({l.substr(4)});
    else if (l.starts_with("out~ ")) e.out.push_back({l.substr(5), true});
    else if (l.starts_with("err~ ")) e.err.push_back({l.substr(5), true});
    else if (l.starts_with("never ")) e.never.push_back(l.substr(6));
    else if (l == "user-same") e.user_same = true;
    else if (l == "server") e.server = true;
    else if (l.starts_with("user ")) {
        const size_t gap = l.find(' ', 5);
        if (gap == std::string::npos) return false;
        e.user_files.emplace_back(l.substr(5, gap - 5), replace_all(l.substr(gap + 1), "\\n", "\n"));
    } else if (l.starts_with("setting ")) {
        e.settings.emplace_back();
        return read_setting(l.substr(8), e.settings.back());
    } else if (!l.empty() && l[0] != '#') {
        return false;
    }
    return true;
}

bool read_expect(const fs::path& file, const std::string& shots, Expect& e) {
    const auto text = eng::read_file(file);
    if (!text) return false;
    for (const std::string& raw : split_lines(*text)) {
        if (!read_expect_line(replace_all(raw, "{shots}", shots), e)) return false;
    }
    return true;
}

/** Every file under root with its bytes. */
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file()) files[fs::relative(it->path(), root).string()] = eng::read_file(it->path()).value_or("?");
    }
    return files;
}

/** The child's exit code; -1 when it was killed or could not start. */
int run_child(const std::vector<std::string>& argv_text, const std::vector<std::string>& env_text, const fs::path& cwd,
              const fs::path& out, const fs::path& err, int timeout_s) {
    std::vector<char*> argv, envp;
    for (const auto& a : argv_text) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env_text) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0 || ::chdir(cwd.c_str()) != 0) ::_exit(126);
        ::dup2(o, 1);
        ::dup2(e, 2);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > give_up) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            std::fprintf(stderr, "the client did not end within %d s\n", timeout_s);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/** Lines the self-test writes on stderr when something failed; each must be expected. */
bool is_failure_line(const std::string& l) {
    return l.starts_with("[selftest]") || l.starts_with("picture not written:") || l.starts_with("--autologin");
}

struct Checker {
    int failures = 0;
    void fail(const std::string& what) {
        ++failures;
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    }
    /** want appears in got in order. */
    void in_order(const std::vector<std::string>& got, const std::vector<Want>& want, const char* stream) {
        size_t at = 0;
        for (const Want& w : want) {
            while (at < got.size() && !w.matches(got[at])) ++at;
            if (at == got.size()) {
                fail(std::string("missing on ") + stream + " (or out of order): " + w.text);
                return;
            }
            ++at;
        }
    }
};

/** The pictures the lines name; how many were checked. */
int check_screenshots(Checker& c, const std::vector<std::string>& out, const fs::path& cwd) {
    static const std::regex line(R"(^\[screenshot\] (.+) \((\d+), (\d+)\)$)");
    int pictures = 0;
    for (const std::string& l : out) {
        std::smatch m;
        if (!l.starts_with("[screenshot]")) continue;
        if (!std::regex_match(l, m, line)) {
            c.fail("malformed picture line: " + l);
            continue;
        }
        ++pictures;
        fs::path path = m[1].str();
        if (path.is_relative()) path = cwd / path;
        eng::Image img;
        if (!eng::load_image(path.string(), img)) c.fail("picture missing or not decodable: " + path.string());
        else if (img.width != std::stoi(m[2]) || img.height != std::stoi(m[3]))
            c.fail("picture of another size: " + path.string());
    }
    return pictures;
}

/** Nothing on either stream holds a text that must never be shown. */
void check_never(Checker& c, const std::vector<std::string>& never, const std::vector<std::string>& out,
                 const std::vector<std::string>& err) {
    for (const std::string& text : never) {
        for (const auto* lines : {&out, &err}) {
            for (const std::string& l : *lines) {
                if (l.find(text) != std::string::npos) c.fail("a line shows what it must never show: " + l);
            }
        }
    }
}

/** The user folder afterwards: unchanged when asked, and each expected setting. */
void check_user_folder(Checker& c, const Expect& e, const fs::path& user, const std::map<std::string, std::string>& before) {
    if (e.user_same && snapshot(user) != before) c.fail("the user folder changed");
    for (const Setting& s : e.settings) {
        eng::Settings cfg;
        if (!cfg.load(user / s.file)) c.fail("unreadable settings file: " + s.file);
        else if (cfg.get(s.section, s.key) != s.value)
            c.fail(s.file + " [" + s.section + "] " + s.key + " = " + eng::dump_json(cfg.get(s.section, s.key)) +
                   ", expected " + eng::dump_json(s.value));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <quil> <expect file> <client args>...\n", argv[0]);
        return 2;
    }
    char pattern[] = "/tmp/quil_selftest_run_XXXXXX";
    if (!::mkdtemp(pattern)) return 2;
    const fs::path root = pattern;
    const fs::path home = root / "home", tmp = root / "tmp", work = root / "work", shots = root / "shots";
    const fs::path player = home / "xdg" / "quil" / "quil", user = root / "user";
    for (const fs::path& d : {player, tmp, work, shots, user}) fs::create_directories(d);
    eng::write_file_atomic(player / "config.cfg", SENTINEL_CONFIG);
    eng::write_file_atomic(player / "credentials.cfg", SENTINEL_CREDENTIALS);
    const auto home_before = snapshot(home);

    Expect expect;
    Checker c;
    if (!read_expect(argv[2], shots.string(), expect)) {
        std::fprintf(stderr, "unreadable expect file: %s\n", argv[2]);
        fs::remove_all(root);
        return 2;
    }
    for (const auto& [name, bytes] : expect.user_files) eng::write_file_atomic(user / name, bytes);
    const auto user_before = snapshot(user);
    std::optional<test::QuilGameServer> server;
    if (expect.server) server.emplace();
    std::vector<std::string> args{argv[1], "--fixed-step"};
    for (int i = 3; i < argc; ++i) {
        std::string a = replace_all(replace_all(argv[i], "{shots}", shots.string()), "{user}", user.string());
        if (server) a = replace_all(a, "{server}", server->url());
        args.push_back(std::move(a));
    }
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v = *e;
        if (!v.starts_with("HOME=") && !v.starts_with("XDG_") && !v.starts_with("TMPDIR=")) env.emplace_back(v);
    }
    for (const char* v : {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "SDL_AUDIODRIVER=dummy"}) env.emplace_back(v);
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_DATA_HOME=" + (home / "xdg").string());
    env.push_back("TMPDIR=" + tmp.string());
    // Shader and font caches are not the player's data: kept out of the home that is compared.
    env.push_back("XDG_CACHE_HOME=" + (root / "cache").string());

    const int code = run_child(args, env, work, root / "stdout.txt", root / "stderr.txt", expect.timeout_s);
    const auto out = split_lines(eng::read_file(root / "stdout.txt").value_or(""));
    const auto err = split_lines(eng::read_file(root / "stderr.txt").value_or(""));
    if (code != expect.exit_code) c.fail("exit code " + std::to_string(code) + ", expected " + std::to_string(expect.exit_code));
    c.in_order(out, expect.out, "stdout");
    c.in_order(err, expect.err, "stderr");
    for (const std::string& l : err) {
        const auto expected = [&](const Want& w) { return w.matches(l); };
        if (is_failure_line(l) && std::none_of(expect.err.begin(), expect.err.end(), expected))
            c.fail("unexpected on stderr: " + l);
    }
    check_never(c, expect.never, out, err);
    check_user_folder(c, expect, user, user_before);
    const int pictures = check_screenshots(c, out, work);
    if (snapshot(home) != home_before) c.fail("the player's home changed");
    if (server && !server->received().empty()) c.fail("the game server received frames");
    if (server && server->wait_for_client(test::WsTestServer::Ms(0))) c.fail("the run connected to the game server");
    if (!fs::is_empty(tmp)) c.fail("the run left its temporary folder: " + fs::directory_iterator(tmp)->path().string());

    if (c.failures) {
        std::fprintf(stderr, "---- stdout\n");
        for (const auto& l : out) std::fprintf(stderr, "%s\n", l.c_str());
        std::fprintf(stderr, "---- stderr\n");
        for (const auto& l : err) std::fprintf(stderr, "%s\n", l.c_str());
    } else {
        std::printf("SELFTEST DRIVER OK lines=%zu pictures=%d\n", out.size(), pictures);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return c.failures ? 1 : 0;
}
