// Every program run with its standard streams closed, full or pointed at devices and pipes:
// nothing written goes to the wrong file, and a console that cannot be written is a failure.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "common/testing/run_program.hpp"

namespace {

namespace fs = std::filesystem;
using suite_test::Output;

using suite_test::ScratchDir;

struct Case {
  const char* name;
  const char* binary;
  std::string answers;
  std::map<std::string, std::string> files;  // the inputs, placed in the folder before the run
};

std::string sp(std::size_t n) { return std::string(n, ' '); }

std::vector<Case> cases() {
  const std::string tape = suite_test::read_file(DRALUM_EXAMPLE);
  const std::string ace = " 92235.00c  235.043900  2.5852E-08   01/01/26\ncheck table" + sp(62) + "mat9228\n    1\n";
  const std::string matxs =
      " 0v test lib*made by hand    *     2\n 1d        1     0     0     0  5000    40\n 2d \n"
      " 3d     n       \n     1\n 4d          2.00000E+07 1.00000E-05\n";
  const std::string table = " 92235.80c    1.000000  2.5301E-08   01/01/26\n  1.0  2.0\n";
  const std::string list = " 92235.80c  233.024800     ace.data 0 1   9    8177     0     02.5301E-08       \n";
  return {
      {"dralum", DRALUM_BIN, "tape.endf\n\n\n", {{"tape.endf", tape}}},
      {"vutro", VUTRO_BIN, "table.ace\neval.endf\n", {{"table.ace", ace}, {"eval.endf", "evaluation\n"}}},
      {"simbek", SIMBEK_BIN, "eval.endf\n92235\n300\n", {{"eval.endf", "evaluation\n"}}},
      {"simbek, malformed temperature", SIMBEK_BIN, "eval.endf\n92235\n3x0\n", {{"eval.endf", "evaluation\n"}}},
      {"pirlan", PIRLAN_BIN, "lib.matxs\n", {{"lib.matxs", matxs}}},
      {"tovesk", TOVESK_BIN, "\n\n", {{"quornji.inp", "-- first deck\n moder\n 20 -21/\n-- second\nstop\n"}}},
      {"Kelmoran", KELMORAN_BIN, "dirlin\n\n", {{"dirlin", "  92235.80c  233.024800 filename route 1   1    8177\n"}}},
      {"update", UPDATE_BIN, "list\n", {{"list", list}, {"ace.data", table}}},
  };
}

// Every file of a folder with its contents.
std::map<std::string, std::string> files_in(const ScratchDir& dir) {
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    found[entry.path().filename().string()] = suite_test::read_file(entry.path());
  return found;
}

struct Outcome {
  suite_test::Run run;
  std::map<std::string, std::string> files;
};

Outcome run_case(const Case& c, suite_test::Streams streams) {
  ScratchDir dir;
  for (const auto& [name, content] : c.files) dir.write(name, content);
  suite_test::Run r = suite_test::run_with_streams(c.binary, c.answers, dir.path(), streams, 10);
  return {r, files_in(dir)};
}

// Each file left by the run is one that the run with every stream in place leaves, as it leaves
// it: no input changed, no console text or diagnostic in any file.
void expect_files_of(const Outcome& normal, const Outcome& other, const char* name) {
  for (const auto& [file, content] : other.files) {
    auto expected = normal.files.find(file);
    ASSERT_NE(expected, normal.files.end()) << name << ": " << file;
    EXPECT_EQ(content, expected->second) << name << ": " << file;
  }
}

TEST(StandardStreams, OutputThatCannotBeWrittenEndsTheRunWithCode12) {
  for (const Case& c : cases()) {
    Outcome normal = run_case(c, {});
    ASSERT_NE(normal.run.out, "") << c.name;
    for (Output out : {Output::full, Output::closed}) {
      Outcome failed = run_case(c, {.out = out});
      const char* how = out == Output::full ? "full" : "closed";
      EXPECT_EQ(failed.run.exit_code, 12) << c.name << ", " << how;
      EXPECT_NE(failed.run.err.find("operating-system failure"), std::string::npos) << c.name << ", " << how;
      EXPECT_NE(failed.run.err.find("on the console"), std::string::npos) << c.name << ", " << how;
      for (const auto& [file, content] : c.files) EXPECT_EQ(failed.files[file].empty(), content.empty()) << c.name;
      expect_files_of(normal, failed, c.name);
    }
  }
}

TEST(StandardStreams, ClosedStandardErrorTakesNothingIntoAFile) {
  for (const Case& c : cases()) {
    Outcome normal = run_case(c, {});
    Outcome quiet = run_case(c, {.error_closed = true});
    EXPECT_EQ(quiet.run.exit_code, normal.run.exit_code) << c.name;
    EXPECT_EQ(quiet.run.out, normal.run.out) << c.name;
    EXPECT_EQ(quiet.files, normal.files) << c.name;
  }
}

// The summary named /dev/stdout: with standard output on a pipe the table goes down the pipe;
// with standard output on a regular file the table goes into that file after the console text
// already there, as down the pipe, and neither overwrites the other.
TEST(StandardStreams, OutputFilesThatAreDevicesOrStandardOutput) {
  ScratchDir dir;
  dir.write("tape.endf", suite_test::read_file(DRALUM_EXAMPLE));
  suite_test::Run normal = suite_test::run(DRALUM_BIN, "tape.endf\n\n\n", dir.path());
  std::string table = dir.read("ENDF.MF2");
  ASSERT_FALSE(normal.out.empty());
  for (Output out : {Output::pipe, Output::file}) {
    const char* how = out == Output::pipe ? "pipe" : "file";
    ScratchDir devices;
    devices.write("tape.endf", suite_test::read_file(DRALUM_EXAMPLE));
    suite_test::Run r = suite_test::run_with_streams(DRALUM_BIN, "tape.endf\n/dev/stdout\n/dev/null\n", devices.path(),
                                                     {.out = out}, 10);
    EXPECT_EQ(r.exit_code, 0) << how << ": " << r.err;
    EXPECT_EQ(r.err, "") << how;
    // The dialog, then the table as the summary channel's close writes it, then the last line end.
    EXPECT_EQ(r.out, normal.out.substr(0, normal.out.size() - 1) + table + "\n") << how;
    EXPECT_EQ(r.out.find('\0'), std::string::npos) << how;
    EXPECT_FALSE(devices.exists("ENDF.MF2")) << how;
    EXPECT_FALSE(devices.exists("DRALUM.LOG")) << how;
  }
}

// A file that does not take its records at the run's end leaves every other file whole, whether
// the run ends through a diagnostic (a tape cut before its end card) or normally; its own
// diagnostic follows the one that ended the run.
TEST(StandardStreams, FileThatFailsAtItsCloseLeavesTheOthersWhole) {
  const std::string tape = suite_test::read_file(DRALUM_EXAMPLE);
  const std::string cut = tape.substr(0, tape.rfind('\n', tape.size() - 2) + 1);
  for (const auto& [name, content, code] : {std::tuple{"cut tape", cut, 12}, std::tuple{"whole tape", tape, 0}}) {
    ScratchDir regular;
    regular.write("tape.endf", content);
    suite_test::Run normal = suite_test::run(DRALUM_BIN, "tape.endf\n\n\n", regular.path());
    EXPECT_EQ(normal.exit_code, code) << name;
    ASSERT_FALSE(regular.read("DRALUM.LOG").empty()) << name;
    ScratchDir full;
    full.write("tape.endf", content);
    suite_test::Run r = suite_test::run(DRALUM_BIN, "tape.endf\n/dev/full\n\n", full.path());
    EXPECT_EQ(r.exit_code, 12) << name;
    EXPECT_EQ(full.read("DRALUM.LOG"), regular.read("DRALUM.LOG")) << name;
    EXPECT_EQ(r.err, normal.err + "dralum: operating-system failure (No space left on device) on channel 2 (file '/dev/full')\n")
        << name;
  }
}

// A named pipe that the user may not read fails at its open, as any file the system will not
// open: vutro reports the evaluation it cannot reach and writes no deck.
TEST(StandardStreams, NamedPipeThatMayNotBeReadFailsAtItsOpen) {
  ScratchDir dir;
  fs::permissions(dir.path(), fs::perms::all);
  const std::vector<Case> all = cases();
  const Case& vutro = all[1];
  for (const auto& [file, content] : vutro.files) dir.write(file, content);
  fs::remove(dir / "eval.endf");
  ASSERT_EQ(::mkfifo((dir / "eval.endf").c_str(), 0), 0);
  ASSERT_EQ(::chmod((dir / "eval.endf").c_str(), 0), 0);
  if (!suite_test::can_run_unprivileged(vutro.binary, dir.path())) GTEST_SKIP() << "no unprivileged user can run the program here";
  suite_test::Run r = suite_test::run_with_streams(vutro.binary, vutro.answers, dir.path(), {.unprivileged = true}, 10);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("Fatal error accesing ENDF file eval.endf"), std::string::npos) << r.out;
  for (const char* deck : {"KOLDEN.INP", "MASHUR.INP", "VORTA1.INP", "GARNO.INP", "HOPSIN.INP", "BELTRIS.INP"})
    EXPECT_FALSE(dir.exists(deck)) << deck;
}

// A file on one channel is not opened on another under any name: the program's input stays
// byte for byte as it was. dralum's dialog asks again; tovesk and update end with the open's
// diagnostic.
TEST(StandardStreams, FileThatAnotherChannelHoldsIsNotTouched) {
  const std::string own_list = " 92235.80c  233.024800    list      0 1   9    8177     0     02.5301E-08       \n";
  struct Held {
    const char* name;
    const char* binary;
    std::string answers;
    std::map<std::string, std::string> files;
    int code;
  };
  const Held held[] = {
      {"dralum, library as summary", DRALUM_BIN, "tape.endf\n./tape.endf\nsum.mf2\n\n",
       {{"tape.endf", suite_test::read_file(DRALUM_EXAMPLE)}}, 0},
      {"tovesk, master as deck", TOVESK_BIN, "X.NJI\n\n", {{"X.NJI", "-- X\n moder\n 20 -21/\n"}}, 8},
      {"update, list as data file", UPDATE_BIN, "list\n", {{"list", own_list}}, 8},
  };
  for (const Held& h : held) {
    Outcome o = run_case({h.name, h.binary, h.answers, h.files}, {});
    EXPECT_EQ(o.run.exit_code, h.code) << h.name << ": " << o.run.err;
    for (const auto& [file, content] : h.files) EXPECT_EQ(o.files[file], content) << h.name << ": " << file;
    if (h.code != 0) {
      EXPECT_NE(o.run.err.find("file already connected on channel 2"), std::string::npos) << o.run.err;
      EXPECT_NE(o.run.err.find("connected to channel 1)"), std::string::npos) << o.run.err;
    }
  }
}

TEST(StandardStreams, OutputFileThatIsANamedPipeWithAReader) {
  ScratchDir dir;
  dir.write("tape.endf", suite_test::read_file(DRALUM_EXAMPLE));
  suite_test::run(DRALUM_BIN, "tape.endf\n\n\n", dir.path());
  ScratchDir piped;
  piped.write("tape.endf", suite_test::read_file(DRALUM_EXAMPLE));
  ASSERT_EQ(::mkfifo((piped / "log").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    int fd = ::open((piped / "log").c_str(), O_RDONLY);
    char buf[4096];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buf, sizeof buf)) > 0;) received.append(buf, static_cast<std::size_t>(n));
    if (fd >= 0) ::close(fd);
  });
  suite_test::Run r = suite_test::run_with_streams(DRALUM_BIN, "tape.endf\n\nlog\n", piped.path(), {}, 10);
  if (r.timed_out) {
    int fd = ::open((piped / "log").c_str(), O_WRONLY | O_NONBLOCK);  // lets the reader go
    if (fd >= 0) ::close(fd);
  }
  reader.join();
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(received, dir.read("DRALUM.LOG"));
  EXPECT_EQ(piped.read("ENDF.MF2"), dir.read("ENDF.MF2"));
}

}  // namespace
