// End-to-end runs of update in a scratch folder: standard output, the files and the exit code.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/testing/run_program.hpp"
#include "directory_tools/tests/fixtures.hpp"

namespace {

using suite_test::run;
using suite_test::ScratchDir;
using namespace xsdir_test;

// Tables at records 1, 6, 9, 1000 and a second "  1001.80c" at 1004.
std::string library() {
  // The number given to add_table is the whole length of a table in records, the one with the
  // identifier included: 5 and 3 put the third table at 1 + 5 + 3 = 9, and 991 more put the fourth
  // at 1000.
  std::vector<std::string> r;
  add_table(r, "  1001.80c", 5);
  add_table(r, " 1001.80c ", 3);
  add_table(r, "  8016.80c", 991);
  add_table(r, " 92235.80c", 4);
  add_table(r, "  1001.80c", 2);
  return file_of(r);
}

// The list asks for record 1000 first and then for 1 and 6, so the lines need not follow the order
// of the tables. The real 2.5301E-08 is read and edited anew, with three decimals, not copied as
// text.
TEST(Update, FieldsAndAddresses) {
  ScratchDir dir;
  dir.write("data.ACE", library());
  // The fourth line holds values too wide for the output: 12345.678 with six decimals takes 12
  // characters in a field of 11, and 123 takes three in a field of 2, so both become asterisks,
  // while 10 just fits. Its digits 912345678 are two adjoining fields: the 9 is the address, which
  // gives way to the record number, and 12345678 is kept. The last line has nothing after the file
  // name, and its numbers there read as zero.
  std::string list =
      file_of({list_line(" 92235.80c", " data.ACE", " 0 1   9  123456     0     02.5301E-08 ptable", "    235.0118"),
               list_line("  1001.80c", " data.ACE"),
               list_line(" 1001.80c ", " data.ACE", " 0 1   9    8177     0     02.5301E-08       ", "    1.007825"),
               list_line("  8016.80c", " data.ACE", "-1 3   912345678   123    10      -1.5ptable ", "   12345.678"),
               list_line("  1001.80c", " data.ACE") + "COLUMNS 81 ON ARE NOT READ",
               list_line(" 1001.80c ", " data.ACE", "", "    1.007825")});
  dir.write("xsdir_lst", list);
  // The blanks around the name are not part of it. The nine characters of xsdir_lst fill the
  // program's name variable exactly.
  auto r = run(UPDATE_BIN, " xsdir_lst  \n", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // Both lines for "  1001.80c" get record 1, although a second table of that name starts at 1004:
  // the first match counts.
  EXPECT_EQ(r.out,
            " 92235.80c" " 235.011795" " " " data.ACE" " 0" " 1" "    1000" "  123456" " 0" " 0" " 2.530E-08" " ptable" "\n"
            "  1001.80c" "   0.999167" " " " data.ACE" " 0" " 1" "       1" "    8177" " 0" " 0" " 2.530E-08" "       " "\n"
            " 1001.80c " "   1.007825" " " " data.ACE" " 0" " 1" "       6" "    8177" " 0" " 0" " 2.530E-08" "       " "\n"
            "  8016.80c" "***********" " " " data.ACE" "-1" " 3" "       9" "12345678" "**" "10" "-1.500E+00" "ptable " "\n"
            "  1001.80c" "   0.999167" " " " data.ACE" " 0" " 1" "       1" "    8177" " 0" " 0" " 2.530E-08" "       " "\n"
            " 1001.80c " "   1.007825" " " " data.ACE" " 0" " 0" "       6" "       0" " 0" " 0" " 0.000E+00" "       " "\n");
  // The result goes to standard output alone; the data file and the list must keep their bytes.
  EXPECT_EQ(dir.read("data.ACE"), library());
  EXPECT_EQ(dir.read("xsdir_lst"), list);
}

// The two identifiers differ only in where their blanks stand. A comparison that trimmed them
// would find record 1; here the search runs to the end of the file and the line fails without
// output.
TEST(Update, IdentifiersAreComparedWithTheirBlanks) {
  ScratchDir dir;
  std::vector<std::string> records;
  add_table(records, "  1001.80c", 3);
  dir.write("data.ACE", file_of(records));
  dir.write("list", file_of({list_line(" 1001.80c ", " data.ACE")}));
  auto r = run(UPDATE_BIN, "list\n", dir.path());
  EXPECT_EQ(r.exit_code, 12);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("end of file"), std::string::npos) << r.err;
}

// Each file holds the table at a record that tells which file was opened: 1 in 1001.ACE, 2 in
// U235x.ACE and 3 in the other two. A name without a leading blank is taken from its first column,
// and blanks at the end are dropped.
TEST(Update, DataFileNameLosesOneLeadingBlank) {
  ScratchDir dir;
  std::vector<std::string> a, b, c;
  add_table(a, "  1001.80c", 1);
  add_table(b, std::string(data_record.substr(0, 10)), 1);  // the identifier sought stands second
  add_table(b, "  1001.80c", 1);
  add_table(c, std::string(data_record.substr(0, 10)), 2);
  add_table(c, "  1001.80c", 1);
  dir.write("1001.ACE", file_of(a));
  dir.write("U235x.ACE", file_of(b));
  dir.write(" 001.ACE", file_of(c));
  dir.write("abc", file_of(c));
  dir.write("list", file_of({list_line("  1001.80c", " 1001.ACE"), list_line("  1001.80c", "U235x.ACE"),
                             list_line("  1001.80c", "  001.ACE"), list_line("  1001.80c", "abc      ")}));
  auto r = run(UPDATE_BIN, "list\n", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, default_output("  1001.80c", " 1001.ACE", "       1") + "\n" +
                       default_output("  1001.80c", "U235x.ACE", "       2") + "\n" +
                       default_output("  1001.80c", "  001.ACE", "       3") + "\n" +
                       default_output("  1001.80c", "abc      ", "       3") + "\n");
  // Opening a missing data file creates it, so this file would exist if both leading blanks had
  // been removed from "  001.ACE".
  EXPECT_FALSE(dir.exists("001.ACE"));
}

TEST(Update, EmptyOrMissingListWritesNothing) {
  for (bool missing : {false, true}) {
    ScratchDir dir;
    if (!missing) dir.write("list", "");
    // The name is given in apostrophes here, which the free-form read takes as delimiters and not
    // as part of the name.
    auto r = run(UPDATE_BIN, "'list'\n", dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.read("list"), "");
  }
}

// Blank lines hold no value, so the read goes on to the end of the input and fails there. The
// folder stays empty because this happens before the list is opened.
TEST(Update, NoListNameOnStandardInput) {
  ScratchDir dir;
  auto r = run(UPDATE_BIN, "\n  \n", dir.path());
  EXPECT_EQ(r.exit_code, 12);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A failing line ends the run with the I/O layer's diagnostic; the lines before it stay written.
TEST(Update, FailureAtALineKeepsTheLinesBefore) {
  // The exit code tells the kind of failure: 12 where a file cannot serve or the record is not
  // found, 8 for a name with a slash, 4 for a field that does not convert.
  struct Case {
    const char* what;
    std::string bad_line;
    int exit_code;
  };
  const std::vector<Case> cases = {
      {"missing data file", list_line("  1001.80c", " none.ACE"), 12},
      {"identifier not in the file", list_line("  9999.80c", " data.ACE"), 12},
      {"identifier not in a file named with a backslash", list_line("  9999.80c", " back\\   "), 12},
      {"data file is a folder", list_line("  1001.80c", " subdir  "), 12},
      {"slash after a blank", list_line("  1001.80c", " a /b.ACE"), 8},
      {"slash in the last column", list_line("  1001.80c", " abcdefg/"), 8},
      {"letter in an integer field", list_line("  1001.80c", " data.ACE", " 0 x   9    8177     0     0"), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    dir.write("data.ACE", library());
    // This file exists and holds the library, so the backslash case is about the search in a file
    // of that name, not about a missing file.
    dir.write("back\\", library());
    std::filesystem::create_directory(dir / "subdir");
    // The bad line stands between two good ones: the output must show the first and nothing of the
    // third.
    dir.write("list", file_of({list_line("  1001.80c", " data.ACE"), c.bad_line, list_line(" 1001.80c ", " data.ACE")}));
    auto r = run(UPDATE_BIN, "list\n", dir.path());
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_EQ(r.out, default_output("  1001.80c", " data.ACE", "       1") + "\n");
    EXPECT_FALSE(r.err.empty());
  }
}

// The open itself succeeds by creating the file; the run fails only when the search meets the end
// of the empty file. A mistyped name therefore leaves an empty file behind.
TEST(Update, MissingDataFileIsCreatedEmpty) {
  ScratchDir dir;
  dir.write("list", file_of({list_line("  1001.80c", " none.ACE")}));
  auto r = run(UPDATE_BIN, "list\n", dir.path());
  EXPECT_EQ(r.exit_code, 12);
  EXPECT_TRUE(dir.exists("none.ACE"));
  EXPECT_EQ(dir.read("none.ACE"), "");
  EXPECT_NE(r.err.find("none.ACE"), std::string::npos) << r.err;
}

// A blank file-name field asks for the name on the console each time it comes, also when the
// named file is one the run has read already. An empty list line looks for a blank record.
TEST(Update, BlankFileNameAsksTheConsoleEachTime) {
  ScratchDir dir;
  std::vector<std::string> records;
  add_table(records, "  1001.80c", 2);
  // The first table takes records 1 and 2, so the blank record is 3 and the next table starts at
  // 4.
  records.emplace_back("");
  add_table(records, " 1001.80c ", 1);
  dir.write("data.ACE", file_of(records));
  dir.write("list", file_of({list_line("  1001.80c", " data.ACE"), list_line(" 1001.80c ", "         "), "",
                             list_line("  1001.80c", " data.ACE")}));
  // After the list's name come three answers for two blank names. The second list line takes the
  // first answer; the empty line takes the next one, which is blank, so the question is put again
  // before the third answer is used. That gives one question before the second output line and two
  // before the third.
  auto r = run(UPDATE_BIN, "list\ndata.ACE\n\ndata.ACE\n", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::string ask = "Please enter file name\n UNIT 2:";
  EXPECT_EQ(r.out, default_output("  1001.80c", " data.ACE", "       1") + "\n" + ask + "\n" +
                       default_output(" 1001.80c ", "         ", "       4") + "\n" + ask + "\n" + ask + "\n" +
                       std::string(10, ' ') + "   0.000000" + std::string(10, ' ') + " 0 0       3       0 0 0 0.000E+00       \n" +
                       default_output("  1001.80c", " data.ACE", "       1") + "\n");
}

// Lines that go from file to file and back, with the same identifiers in several files.
TEST(Update, ManyDataFilesWithFewOpenFiles) {
  ScratchDir dir;
  constexpr int files = 150;
  auto name = [](int i) { std::string n = std::to_string(1000 + i); return n + ".ACE"; };
  for (int i = 0; i < files; ++i) {
    std::vector<std::string> records;
    add_table(records, "  1001.80c", 1 + i % 7);
    add_table(records, "  8016.80c", 2);
    add_table(records, "  1001.80c", 1);  // only the first one counts
    dir.write(name(i), file_of(records));
  }
  std::vector<std::string> list;
  std::string expected;
  auto add = [&](int i, std::string_view identifier) {
    list.push_back(list_line(identifier, " " + name(i)));
    int nrec = identifier == "  1001.80c" ? 1 : 2 + i % 7;
    std::string field = std::to_string(nrec);
    expected += default_output(identifier, " " + name(i), std::string(8 - field.size(), ' ') + field) + "\n";
  };
  // The first pass asks for the second table of each file, the next goes backwards and asks for
  // the table before it, and the last mixes both. A finder that only searched onwards from its
  // last position would fail in the second pass.
  for (int i = 0; i < files; ++i) add(i, "  8016.80c");
  for (int i = files - 1; i >= 0; --i) add(i, "  1001.80c");
  // The step of two also adds file i + 1, so the number of files must be even.
  for (int i = 0; i < files; i += 2) {
    add(i, "  1001.80c");
    add(i + 1, "  8016.80c");
  }
  dir.write("list", file_of(list));

  rlimit saved{};
  ::getrlimit(RLIMIT_NOFILE, &saved);
  rlimit few = saved;
  // The child process inherits the limit, which is far below the 150 files. Only the soft limit is
  // lowered, so the test can raise it again without privileges once the run is over.
  few.rlim_cur = 16;
  ::setrlimit(RLIMIT_NOFILE, &few);
  auto r = run(UPDATE_BIN, "list\n", dir.path());
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, expected);
}

// The data file is a pipe: its records can be read only once, so every line after the first
// must be answered from that one reading (the later tables, and one before the first).
TEST(Update, ReadsTheDataFileOnce) {
  // The tables start at records 1, 5 and 9. The first line asks for 5, so the record of the table
  // before it must be remembered while passing over it.
  ScratchDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe.ACE").c_str(), 0600), 0);
  std::vector<std::string> records;
  add_table(records, "  1001.80c", 4);
  add_table(records, "  8016.80c", 4);
  add_table(records, " 92235.80c", 4);
  std::string content = file_of(records);
  dir.write("list", file_of({list_line("  8016.80c", " pipe.ACE"), list_line("  1001.80c", " pipe.ACE"),
                             list_line(" 92235.80c", " pipe.ACE"), list_line("  8016.80c", " pipe.ACE")}));
  ::signal(SIGPIPE, SIG_IGN);
  // Opening a pipe for writing waits for a reader, so it has to happen beside the run and not
  // before it. SIGPIPE is ignored because a reader that closes early would otherwise end the whole
  // test process.
  std::thread writer([&] {
    int fd = ::open((dir / "pipe.ACE").c_str(), O_WRONLY);
    if (fd < 0) return;
    [[maybe_unused]] ssize_t n = ::write(fd, content.data(), content.size());
    ::close(fd);
  });
  auto r = run(UPDATE_BIN, "list\n", dir.path(), 5);
  // If the program never opened the pipe, the writer still waits in its open, and join would never
  // return. A non-blocking open for reading succeeds at once and lets it go on; it is closed only
  // after the join.
  int release = ::open((dir / "pipe.ACE").c_str(), O_RDONLY | O_NONBLOCK);  // a writer still waiting
  writer.join();
  if (release >= 0) ::close(release);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, default_output("  8016.80c", " pipe.ACE", "       5") + "\n" +
                       default_output("  1001.80c", " pipe.ACE", "       1") + "\n" +
                       default_output(" 92235.80c", " pipe.ACE", "       9") + "\n" +
                       default_output("  8016.80c", " pipe.ACE", "       5") + "\n");
}

}  // namespace
