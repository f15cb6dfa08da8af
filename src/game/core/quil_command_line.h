#pragma once
// The process arguments, split at the first literal "--": the arguments before it are the
// platform's own, those after it are the user arguments (where the self-test's single-check
// modes are looked for). The program name is not an argument.
#include <string>
#include <string_view>
#include <vector>

class QuilCommandLine {
public:
    QuilCommandLine() = default;
    QuilCommandLine(std::vector<std::string> platform, std::vector<std::string> user)
        : platform_args(std::move(platform)), user_args(std::move(user)) {}
    static QuilCommandLine from_argv(int argc, const char* const* argv);

    /** Whether the exact word is among the user arguments. */
    bool has_user_arg(std::string_view word) const;
    /** Whether the exact word is among the platform's own arguments. */
    bool has_platform_arg(std::string_view word) const;
    /** Every argument in reading order: the user arguments first, then the platform's own. */
    std::vector<std::string> in_reading_order() const;

    std::vector<std::string> platform_args;
    std::vector<std::string> user_args;
};
