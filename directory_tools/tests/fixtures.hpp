// Small ACE-like data files and directory lines for the end-to-end tests of the directory
// tools.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xsdir_test {

// A data line whose columns 1-10 are no table identifier of the tests.
inline constexpr std::string_view data_record = "  1.000000E+00  2.000000E+00  3.000000E+00  4.000000E+00";

// Records joined into a file, each ended by a line feed.
inline std::string file_of(const std::vector<std::string>& records) {
  std::string s;
  for (const std::string& r : records) s += r + '\n';
  return s;
}

// A table: its header line, then `count - 1` data lines.
inline void add_table(std::vector<std::string>& records, std::string_view identifier, int count) {
  records.push_back(std::string(identifier) + "    1.000000  2.5301E-08   01/01/25");
  for (int i = 1; i < count; ++i) records.emplace_back(data_record);
}

// A directory line as the list holds it, field by field in its columns; `tail` is columns
// 36-80 (route, file type, address, table length, record length, entries, kT, last word).
inline std::string list_line(std::string_view identifier, std::string_view file_field,
                             std::string_view tail = " 0 1   9    8177     0     02.5301E-08       ",
                             std::string_view awr = "    0.999167") {
  return std::string(identifier) + std::string(awr) + "    " + std::string(file_field) + std::string(tail);
}

}  // namespace xsdir_test
