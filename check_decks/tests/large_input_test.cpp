// vutro and simbek on very long lines: ACE header lines of 1 MB and answer lines of 100 kB,
// of which only their first columns are read.
#include <gtest/gtest.h>

#include <string>

#include "check_decks/tests/deck_test_support.hpp"
#include "check_decks/tests/simbek_fixture.hpp"
#include "check_decks/tests/vutro_fixture.hpp"
#include "common/testing/run_program.hpp"

namespace {

using deck_test::padded;
using suite_test::run;
using suite_test::ScratchDir;

// `line` followed by characters that no read reaches, up to `length` columns.
std::string long_line(const std::string& line, std::size_t length) { return line + std::string(length - line.size(), 'z'); }

TEST(LargeInput, LongHeaderAndAnswerLines) {
  constexpr std::size_t header_length = 1 << 20, answer_length = 100000;
  {
    ScratchDir dir;
    const std::string head = vutro_test::header("  2.5852E-08");
    const std::size_t end1 = head.find('\n');
    const std::string line1 = head.substr(0, end1), line2 = head.substr(end1 + 1, head.size() - end1 - 2);
    vutro_test::table_and_evaluation(dir, long_line(line1, header_length) + "\n" + long_line(line2, header_length) + "\n");
    auto r = run(VUTRO_BIN,
                 long_line(padded("tape26.ace"), answer_length) + "\n" + long_line(padded("t404.endf"), answer_length) + "\n",
                 dir.path(), 60);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, vutro_test::dialog + "\n");
    vutro_test::expect_decks(dir, vutro_test::expected_decks());
  }
  {
    ScratchDir dir;
    dir.write("fe56.endf", "x\n");
    auto r = run(SIMBEK_BIN,
                 long_line(padded("fe56.endf"), answer_length) + "\n" + long_line(padded("26056", 6), answer_length) +
                     "\n" + long_line(padded("293.6", 12), answer_length) + "\n",
                 dir.path(), 60);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, simbek_test::dialog + "\n");
    simbek_test::expect_four_decks(dir);
  }
}

}  // namespace
