// A run of vutro as its end-to-end tests set it up: an ACE table of two header lines beside
// its evaluation, the answers naming them, and the dialog and six decks that the run gives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "check_decks/tests/deck_test_support.hpp"
#include "common/testing/run_program.hpp"

namespace vutro_test {

using deck_test::padded;
using deck_test::sp;
using suite_test::ScratchDir;

inline const std::string dialog = " \n  Entry  ACE file name: \n  Entry ENDF file name: ";

inline std::string header(std::string_view kt_field, std::string_view mat = "1050") {
  return " 94238.00c  236.167000" + std::string(kt_field) + "   10/05/22\n" + "check table" + sp(62) +
         "mat" + std::string(mat) + "\n";
}

// An ACE table of two header lines and a few data lines, with its evaluation beside it.
inline void table_and_evaluation(const ScratchDir& dir, const std::string& head = header("  2.5852E-08")) {
  dir.write("tape26.ace", head + "    1   2   3\n    4   5   6\n");
  dir.write("t404.endf", "any content passes the check\n");
}

inline const std::string answers = "tape26.ace\nt404.endf\n";

struct Deck {
  const char* name;
  std::string content;
};

// The six decks of the table " 94238.00c" at 2.5852E-08 MeV, MAT 1050.
inline std::vector<Deck> expected_decks() {
  return {
      {"KOLDEN.INP", sp(10) + "0" + sp(32) + "1\n" + padded("t404.endf") + "\nENDF6.KOL\n  1050\n \n \n"},
      {"MASHUR.INP", sp(10) + "1" + sp(21) + "1\nENDF6.KOL\nENDF6.MAS\n" + sp(6) + "94238\n \n \n"},
      {"VORTA1.INP", sp(10) + "1" + sp(17) + "300.0\nENDF6.MAS\nENDF6.VOR\n" + sp(6) + "94238\n \n \n"},
      {"GARNO.INP", "12122111110011\nENDF6.VOR\nQZ02ENDF.DAT\n"},
      {"HOPSIN.INP", padded("tape26.ace") + "\nACELOG.LOG\nACE2ENDF.DAT\n"},
      {"BELTRIS.INP", sp(8) + "0.0" + sp(7) + "12.5" + sp(8) + "0.0" + sp(7) + "10.0" + sp(10) + "1" + sp(10) +
                          "1 2.0\n"
                          "QZ02ENDF.DAT\nACE2ENDF.DAT\n" +
                          sp(10) + "1" + sp(10) + "0" + sp(10) + "1" + sp(10) + "0" + sp(10) + "4" + sp(10) + "1" +
                          sp(3) + "1\n" + " 1.0000E-04 1.0500E+00\nENDF\nACE\n" + " 94238 1  1" + sp(11) +
                          " 9423899999" + sp(11) + sp(10) + "0" + sp(10) + "1\n \n \n"},
  };
}

inline void expect_decks(const ScratchDir& dir, const std::vector<Deck>& decks) {
  for (const Deck& d : decks) EXPECT_EQ(dir.read(d.name), d.content) << d.name;
}

}  // namespace vutro_test
