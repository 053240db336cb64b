// What a run of simbek gives for the evaluation fe56.endf, ZA 26056 and 293.6 K: the dialog
// and the four decks of the evaluation check.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "check_decks/tests/deck_test_support.hpp"
#include "common/testing/run_program.hpp"

namespace simbek_test {

using deck_test::padded;
using deck_test::sp;
using suite_test::ScratchDir;

// The last prompt carries no line end, because what follows differs by run: tests append "\n" for
// a normal end, or a failure text that starts with one.
inline const std::string dialog = " \n  Entry  ENDF file name: \n  Entry ZA number: \n  Entry Temperature: ";

inline const std::string expected_kolden = sp(10) + "1" + sp(32) + "1\n" + padded("fe56.endf") + "\nENDF6.KOL\n 26056\n \n \n";
inline const std::string expected_mashur = sp(10) + "1" + sp(21) + "1\nENDF6.KOL\nENDF6.MAS\n" + sp(6) + "26056\n \n \n";
inline const std::string expected_vorta1 = sp(10) + "1" + sp(17) + "293.6\nENDF6.MAS\nQZ02ENDF.DAT\n" + sp(6) + "26056\n \n \n";
// Blank runs are the field width less the digits: -1.0000 takes seven of the eleven columns of
// F11.4, hence sp(4). The curve record ends directly after 99999, with no trailing blanks.
inline const std::string expected_dunmerak = sp(8) + "0.0" + sp(7) + "12.5" + sp(8) + "0.0" + sp(7) + "10.0" + sp(10) +
                                             "1" + sp(10) + "1 2.0\nQZ02ENDF.DAT\n" + sp(10) + "1" + sp(10) + "0" + sp(10) +
                                             "1" + sp(10) + "0" + sp(10) + "0" + sp(4) + "-1.0000" + sp(3) + "1\n" +
                                             " 26056 1  1" + sp(11) + " 2605699999\n \n";

// Whole files are compared, so a record left over from a longer earlier deck fails here as surely
// as a wrong one.
inline void expect_four_decks(const ScratchDir& dir) {
  EXPECT_EQ(dir.read("KOLDEN.INP"), expected_kolden);
  EXPECT_EQ(dir.read("MASHUR.INP"), expected_mashur);
  EXPECT_EQ(dir.read("VORTA1.INP"), expected_vorta1);
  EXPECT_EQ(dir.read("DUNMERAK.INP"), expected_dunmerak);
}

}  // namespace simbek_test
