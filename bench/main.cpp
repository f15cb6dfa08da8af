#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

#include "plain_line.h"

namespace {

std::map<std::string, std::string>& pending_lines() {
    static std::map<std::string, std::string> lines;
    return lines;
}

/** Google Benchmark's console table, followed by the plain lines of the families just run. */
class PlainLineReporter : public benchmark::ConsoleReporter {
public:
    // No colours: the plain lines must start at the line's first byte.
    PlainLineReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& [family, line] : pending_lines()) GetOutputStream() << line << "\n";
        pending_lines().clear();
        GetOutputStream().flush();
    }
};

}  // namespace

namespace bench {

void set_plain_line(const std::string& family, const std::string& line) { pending_lines()[family] = line; }

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PlainLineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
