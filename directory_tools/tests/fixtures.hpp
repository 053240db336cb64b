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

// The line update writes for a table of the default list line found at `nrec` (8 columns).
inline std::string default_output(std::string_view identifier, std::string_view file_field, std::string_view nrec) {
  return std::string(identifier) + "   0.999167" + " " + std::string(file_field) + " 0" + " 1" + std::string(nrec) +
         "    8177" + " 0" + " 0" + " 2.530E-08" + "       ";
}

// A directory line as NJOY writes it, before Kelmoran completes its file name and route.
inline const std::string njoy_line = "  1001.80c    0.999167 filename route 1   1    8177     0     0 2.530E-08";

// A one-line file's first line as Kelmoran writes it back: 80 columns with the name in 24-35
// and " 0" in 36-37.
inline std::string rewritten(std::string line, std::string_view acenam) {
  line.resize(80, ' ');
  return line.replace(23, 12, acenam).replace(35, 2, " 0") + "\n";
}

}  // namespace xsdir_test
