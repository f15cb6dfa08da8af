// Runs a capture tool and checks what it says and writes:
//   capture_check [--exit=N] [--size=WxH] [--expect=REGEX]... [--count=N:REGEX]... -- tool [args...]
// Every picture line "[tag] [saved ]<path>.png <w>x<h>" must name a file that exists, decodes as
// PNG and has the printed size, which must be the tool's window size (--size, 1280x720 unless
// said). The tool's output, standard error included, is echoed and checked. Exit 0 when every
// check holds.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "engine/render/image.h"

namespace {

// The parsed command line. A run without options wants exit code 0 and 1280x720 pictures; command
// is a complete shell line, already quoted.
struct Checks {
    int exit_code = 0;
    int width = 1280, height = 720;
    std::vector<std::regex> expect;
    std::vector<std::pair<int, std::regex>> counts;
    std::string command;
};

// Single quotes make the shell take the text literally. A quote inside has to close the string,
// add an escaped quote and open it again, so it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Reads options up to "--" and joins the rest into the command. An unknown option, a malformed
// size or count, or a missing tool gives false.
bool parse(int argc, char** argv, Checks& c) {
    int i = 1;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--exit=", 0) == 0) c.exit_code = std::stoi(a.substr(7));
        else if (a.rfind("--size=", 0) == 0) {
            if (std::sscanf(a.c_str() + 7, "%dx%d", &c.width, &c.height) != 2) return false;
        }
        else if (a.rfind("--expect=", 0) == 0) c.expect.emplace_back(a.substr(9));
        else if (a.rfind("--count=", 0) == 0) {
            // The first colon splits the option, so the pattern may hold colons itself:
            // --count=2:a:b wants two lines matching a:b.
            const size_t colon = a.find(':');
            if (colon == std::string::npos) return false;
            c.counts.emplace_back(std::stoi(a.substr(8, colon - 8)), std::regex(a.substr(colon + 1)));
        } else return false;
    }
    // Steps over "--". Without one, i is already argc, the command stays empty and the parse
    // fails.
    for (++i; i < argc; ++i) c.command += (c.command.empty() ? "" : " ") + quoted(argv[i]);
    if (c.command.empty()) return false;
    // popen reads standard output alone, so standard error is merged into it here.
    c.command += " 2>&1";
    return true;
}

// Three sizes must agree: the decoded one, the printed one and the wanted one.
bool check_picture(const Checks& c, const std::string& path, int w, int h) {
    eng::Image img;
    if (!std::filesystem::is_regular_file(path) || !eng::load_image(path, img)) {
        std::cout << "capture_check: not a readable picture: " << path << "\n";
        return false;
    }
    if (img.width == w && img.height == h && w == c.width && h == c.height) return true;
    std::cout << "capture_check: " << path << " is " << img.width << "x" << img.height << ", said " << w << "x" << h
              << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Checks c;
    if (!parse(argc, argv, c)) {
        std::cout << "usage: capture_check [--exit=N] [--size=WxH] [--expect=RE] [--count=N:RE] -- tool [args]\n";
        return 2;
    }
    FILE* pipe = popen(c.command.c_str(), "r");
    if (!pipe) return 2;
    std::vector<std::string> lines;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) {
        std::string line(buf);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        std::cout << line << "\n";
        lines.push_back(line);
    }
    const int status = pclose(pipe);
    // The exit status has meaning only after a normal exit; any other end counts as -1.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    bool ok = code == c.exit_code;
    if (!ok) std::cout << "capture_check: exit " << code << ", wanted " << c.exit_code << "\n";
    // For "[shot] saved out/a.png 1280x720" the groups are out/a.png, 1280 and 720.
    const std::regex picture(R"(^\[[a-z-]+\] (?:saved )?(\S+\.png) (\d+)x(\d+))");
    int pictures = 0;
    for (const std::string& line : lines) {
        std::smatch m;
        if (!std::regex_search(line, m, picture)) continue;
        ++pictures;
        // The check stands left of && so that it runs, and reports, even after an earlier failure.
        ok = check_picture(c, m[1], std::stoi(m[2]), std::stoi(m[3])) && ok;
    }
    // Counts matching lines, not matches: a line that matches twice adds one.
    auto matches = [&](const std::regex& re) {
        int n = 0;
        for (const std::string& line : lines) n += std::regex_search(line, re) ? 1 : 0;
        return n;
    };
    for (size_t i = 0; i < c.expect.size(); ++i)
        if (matches(c.expect[i]) == 0) {
            std::cout << "capture_check: expected line " << i + 1 << " missing\n";
            ok = false;
        }
    // The count is exact, so N = 0 demands that no line matches.
    for (const auto& [n, re] : c.counts)
        if (matches(re) != n) {
            std::cout << "capture_check: " << matches(re) << " lines match a count check, wanted " << n << "\n";
            ok = false;
        }
    if (pictures == 0) std::cout << "capture_check: no picture line\n";
    std::cout << (ok && pictures > 0 ? "CAPTURE CHECK OK" : "CAPTURE CHECK FAIL") << "\n";
    // A run without a picture line fails even when the other checks hold. Exit 1 means a failed
    // check; 2 means bad usage or a pipe that did not open.
    return ok && pictures > 0 ? 0 : 1;
}
