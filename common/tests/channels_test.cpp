/*
 * Runs a driver program with the name of a scenario as its argument and checks the results from
 * outside: standard output byte for byte, standard error, the exit code and the files left behind.
 * Each test has its own ScratchDir as the driver's working directory, so files written before the
 * run are the ones the scenario finds by relative name. Where a test runs the driver more than
 * once, the runs share that folder.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "common/testing/run_program.hpp"

namespace {

using suite_test::run_with_argument;
using suite_test::ScratchDir;

TEST(Console, PromptLayoutsOnRedirectedOutput) {
  ScratchDir dir;
  auto r = run_with_argument(IO_DRIVER_BIN, "prompts", "", dir.path());
  EXPECT_EQ(r.out, "Title line of the program, forty colum.\n\n       Enter new name (enter=default): \n");
  EXPECT_EQ(r.exit_code, 0);
}

TEST(Console, CarriageControlCharacters) {
  ScratchDir dir;
  auto r = run_with_argument(IO_DRIVER_BIN, "controls", "", dir.path());
  // "page" and "over" are joined by a carriage return with no newline between them, so a line's
  // end depends on the control character of the line that follows.
  EXPECT_EQ(r.out, "\nfirst\n\fpage\rover\n\ngap\nx\n");
}

TEST(FreeForm, WritesAndReads) {
  ScratchDir dir;
  auto r = run_with_argument(IO_DRIVER_BIN, "free_forms", " xsdir_list  \n'a b'\n\n,x\n2*\"it\"\"s\"\n", dir.path());
  std::string fatal = "  Fatal error accesing ENDF file " + std::string(60, 'n');
  EXPECT_EQ(r.out, " \n" + fatal + "\n[xsdir_lis]\n[a b      ]\n[a b      ]\n[it\"s     ]\n");
  EXPECT_EQ(r.exit_code, 0);
}

TEST(FreeForm, EndOfInputBeforeAValue) {
  ScratchDir dir;
  // The empty and the blank line supply no value, so the search for the second one runs into the
  // end of the input.
  auto r = run_with_argument(IO_DRIVER_BIN, "free_forms", "one\n\n   \n", dir.path());
  EXPECT_EQ(r.exit_code, 12);
  EXPECT_NE(r.err.find("end of file"), std::string::npos);
}

TEST(Files, CutRewindDefaultStepBackAndNames) {
  ScratchDir dir;
  dir.write("three", "a\nb\nc\n");
  dir.write("ten", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  dir.write("dflt.2", "old\nold\nold\n");
  // The last line has no newline and still counts as a record: its "thr" heads the expected
  // output.
  dir.write("long", "one\r\n" + std::string(200000, 'x') + "\nthr");
  auto r = run_with_argument(IO_DRIVER_BIN, "files", "", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(dir.read("three"), "new\n");
  EXPECT_EQ(dir.read("ten"), "1\n2\n3\n4\n");
  EXPECT_EQ(dir.read("dflt.2"), "default\n");
  EXPECT_TRUE(dir.exists("created"));
  EXPECT_TRUE(dir.exists(" abc"));
  // Refused and missing names are printed while the exit code stays 0, so these conditions come
  // back to the driver instead of ending its run.
  EXPECT_EQ(r.out, "thrxxx\nend\nrefused dir/ x\nrefused abc/\nrefused a//b\nmissing\n");
}

TEST(Files, RecordRulesAtTheEdges) {
  ScratchDir dir;
  dir.write("unterminated", "a\nb");
  dir.write("five", "1\n2\n3\n4\n5\n");
  auto r = run_with_argument(IO_DRIVER_BIN, "record_rules", "console input\n", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The old last line lacked its newline; it is supplied before the new record, or the file would
  // hold "bc" as one line.
  EXPECT_EQ(dir.read("unterminated"), "a\nb\nc\n");
  // Two records are replaced in place and the three behind them stay.
  EXPECT_EQ(dir.read("five"), "X\nY\n3\n4\n5\n");
  EXPECT_EQ(dir.read("kept"), "one\ntwo\n");
  EXPECT_FALSE(dir.exists("dflt.3"));
  EXPECT_EQ(dir.read("six"), "in six\n");
  EXPECT_EQ(dir.read("dflt.6"), "default six\n");
  EXPECT_EQ(dir.read("dflt.5"), "");
  // Nothing reached the console, and its input was not read.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "XY345 kept held ended\n");
}

TEST(Files, RecordsOfEverySizeReachTheFileInOrder) {
  ScratchDir dir;
  auto r = run_with_argument(IO_DRIVER_BIN, "write_buffer", "", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::string expected;
  for (int i = 0; i < 30000; ++i) expected += "0123456789\n";
  // After 330000 bytes of short records come one of 300001 bytes, one of 5001 and a short one. A
  // long record must not overtake shorter ones still waiting in a buffer.
  expected += std::string(300000, 'L') + "\n" + std::string(5000, 'm') + "\nend\n";
  EXPECT_EQ(dir.read("written"), expected);
  EXPECT_EQ(r.out, "0123456789\n");
}

TEST(Files, LineLongerThanARecordKeepsMemoryFlat) {
  ScratchDir dir;
  // The first line holds 64 MiB of filler. It is read without a condition, and the next record is
  // "tail", so the rest of the long line is skipped.
  dir.write("long", "head" + std::string(64 << 20, 'x') + "\r\ntail\n");
  auto r = run_with_argument(IO_DRIVER_BIN, "long_line", "", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "headtailhead\n");
}

TEST(Files, NamedPipeEndsWhenItsWriterDoes) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo((dir / "long").c_str(), 0600), 0);
  // Opening a named pipe for writing waits for a reader, so the writer has to be a process of its
  // own beside the driver.
  pid_t writer = ::fork();
  if (writer == 0) {
    int fd = ::open((dir / "long").c_str(), O_WRONLY);
    std::string_view text = "head\ntail\n";
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(1);
    ::_exit(0);
  }
  auto r = run_with_argument(IO_DRIVER_BIN, "files_from_pipe", "", dir.path(), 10);
  ::waitpid(writer, nullptr, 0);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.out, "headtail\n");
}

TEST(Conditions, ExitCodesAndDiagnostics) {
  ScratchDir dir;
  auto missing = run_with_argument(IO_DRIVER_BIN, "open_old_missing", "", dir.path());
  EXPECT_EQ(missing.exit_code, 8);
  EXPECT_NE(missing.err.find("nothere"), std::string::npos);
  auto bad = run_with_argument(IO_DRIVER_BIN, "malformed", "  1.5\n", dir.path());
  EXPECT_EQ(bad.exit_code, 4);
  // The value is well formed but beyond 32 bits, which gives 8, where the "1.5" above gives 4 as
  // no integer at all.
  auto range = run_with_argument(IO_DRIVER_BIN, "malformed", "99999999999\n", dir.path());
  EXPECT_EQ(range.exit_code, 8);
  auto ended = run_with_argument(IO_DRIVER_BIN, "malformed", "", dir.path());
  EXPECT_EQ(ended.exit_code, 12);
  auto kept = run_with_argument(IO_DRIVER_BIN, "keep_before_failure", "x\n", dir.path());
  EXPECT_EQ(kept.exit_code, 4);
  // The record written before the failure is in the file because end_run closes every channel
  // before the process exits.
  EXPECT_EQ(dir.read("kept"), "line one\n");
}

TEST(Open, BlankNameAsksOnTheConsoleUntilUsable) {
  ScratchDir dir;
  auto r = run_with_argument(IO_DRIVER_BIN, "ask_name", "   \nbad/\ngiven\n", dir.path());
  std::string q = "Please enter file name\n UNIT 3:";
  // Three questions for three answers: the blank one and "bad/" are turned down, "given" is taken.
  EXPECT_EQ(r.out, "before\n" + q + "\n" + q + "\n" + q + "\ngiven\n");
  EXPECT_EQ(dir.read("given"), "written\n");
  EXPECT_EQ(r.exit_code, 0);
  // With no input left the question must end the run with code 12 rather than repeat; the
  // five-second limit catches a loop.
  auto eof = run_with_argument(IO_DRIVER_BIN, "ask_name", "", dir.path(), 5);
  EXPECT_FALSE(eof.timed_out);
  EXPECT_EQ(eof.exit_code, 12);
}

TEST(Stop, TextGoesToStandardErrorAlone) {
  ScratchDir dir;
  auto r = run_with_argument(IO_DRIVER_BIN, "stop_text", "", dir.path());
  EXPECT_EQ(r.out, "Name of the master file:               \n");
  EXPECT_EQ(r.err, "DONE Completed\n");
  EXPECT_EQ(r.exit_code, 0);
}

}  // namespace
