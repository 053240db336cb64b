// Runs the dralum binary in a scratch folder on a library named ENDF.DAT, taking every default
// of the dialog, and collects the two files it writes. A run still going after `seconds` is
// killed.
#pragma once

#include <string>

#include "common/testing/run_program.hpp"

namespace dralum_test {

struct DralumRun {
  std::string table;  // ENDF.MF2
  std::string log;    // DRALUM.LOG
  suite_test::Run run;
};

inline DralumRun run_dralum(const std::string& library, int seconds = 30) {
  suite_test::ScratchDir dir;
  dir.write("ENDF.DAT", library);
  DralumRun r;
  r.run = suite_test::run(DRALUM_BIN, "\n\n\n", dir.path(), seconds);
  r.table = dir.exists("ENDF.MF2") ? dir.read("ENDF.MF2") : "(no file)";
  r.log = dir.exists("DRALUM.LOG") ? dir.read("DRALUM.LOG") : "(no file)";
  return r;
}

inline const std::string table_header = "  MAT   Nuclide        ZA        Awt         SigPot      Eru          Euu\n";

// The log's first line: the free-form blank, then columns 1-66 of the tape's first card.
inline std::string tpid_line(std::string_view tpid) {
  std::string s(tpid);
  s.resize(66, ' ');
  return " " + s + "\n";
}

}  // namespace dralum_test
