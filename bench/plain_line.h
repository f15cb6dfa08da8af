#pragma once
// Each benchmark family ends with one plain `name key=value ...` line that scripts read. A family
// sets its line (the last one set wins, as Google Benchmark reruns a family while it calibrates);
// the reporter prints it right after the family's table rows.
#include <string>

namespace bench {

void set_plain_line(const std::string& family, const std::string& line);

}  // namespace bench
