/*
 * Copies argv into two owned word lists in one pass, which the lookups then scan for a whole-word
 * match.
 */
#include "game/core/quil_command_line.h"

#include <algorithm>

QuilCommandLine QuilCommandLine::from_argv(int argc, const char* const* argv) {
    QuilCommandLine out;
    bool user = false;
    for (int i = 1; i < argc && argv; ++i) {
        if (!argv[i]) continue;
        std::string_view arg = argv[i];
        // Only the first separator is dropped: "prog a -- b -- c" gives the platform list {a} and
        // the user list {b, --, c}.
        if (!user && arg == "--") {
            user = true;
            continue;
        }
        (user ? out.user_args : out.platform_args).emplace_back(arg);
    }
    return out;
}

bool QuilCommandLine::has_user_arg(std::string_view word) const {
    return std::find(user_args.begin(), user_args.end(), word) != user_args.end();
}

bool QuilCommandLine::has_platform_arg(std::string_view word) const {
    return std::find(platform_args.begin(), platform_args.end(), word) != platform_args.end();
}

std::vector<std::string> QuilCommandLine::in_reading_order() const {
    std::vector<std::string> all = user_args;
    all.insert(all.end(), platform_args.begin(), platform_args.end());
    return all;
}
