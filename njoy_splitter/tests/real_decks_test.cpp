// Real NJOY input decks merged behind marker lines of our own and split again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/testing/run_program.hpp"

namespace {

namespace fs = std::filesystem;

struct Deck {
  std::string marker;  // our marker line, as the deck file's first record holds it
  std::string file;    // its deck file name
  std::vector<std::string> lines;
};

// Lines of a file, without their line ends (a carriage return before a line feed dropped).
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t lf = text.find('\n', from);
    std::size_t end = lf == std::string::npos ? text.size() : lf;
    std::string line = text.substr(from, end - from);
    if (lf != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = end + 1;
  }
  return lines;
}

// A line as a deck file holds it: cut to 80 columns, trailing blanks removed, at least one
// column.
std::string copied(std::string line) {
  line.resize(std::min<std::size_t>(line.size(), 80));
  std::size_t n = line.find_last_not_of(' ');
  return n == std::string::npos ? " " : line.substr(0, n + 1);
}

bool is_marker(const std::string& line) { return line.starts_with("--") && (line.size() == 2 || line[2] == ' '); }
bool is_dropped_marker(const std::string& line) {
  return is_marker(line) && line.find_first_not_of(' ', 3) >= 9;
}

std::vector<Deck> real_decks() {
  std::vector<Deck> decks;
  fs::path folder = suite_test::shared_data() / "njoy-inputs";
  if (suite_test::shared_data().empty() || !fs::is_directory(folder)) return decks;
  std::vector<fs::path> paths;
  for (const auto& e : fs::directory_iterator(folder)) paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  for (const fs::path& p : paths) {
    std::string name = p.stem().string();
    std::string marker = "-- " + name + " merged from " + p.filename().string();
    marker.resize(80, ' ');
    decks.push_back({marker, name + ".NJI", lines_of(suite_test::read_file(p))});
  }
  return decks;
}

std::string merged(const std::vector<Deck>& decks) {
  std::string s;
  for (const Deck& d : decks) {
    s += d.marker.substr(0, d.marker.find_last_not_of(' ') + 1) + "\n";
    for (const std::string& line : d.lines) s += line + "\n";
  }
  return s;
}

// What a deck's file holds when the deck is split off up to `through` lines: our marker line
// and its lines as copied, the dropped dash lines left out.
std::string deck_file(const Deck& d, std::size_t through) {
  std::string s = d.marker + "\n";
  for (std::size_t i = 0; i < through; ++i)
    if (!is_dropped_marker(d.lines[i])) s += copied(d.lines[i]) + "\n";
  return s;
}

// Index of the deck's first line that is a marker line of its own (an NJOY comment such as
// "-- moder"), or the number of lines.
std::size_t first_inner_marker(const Deck& d) {
  for (std::size_t i = 0; i < d.lines.size(); ++i)
    if (is_marker(d.lines[i]) && !is_dropped_marker(d.lines[i])) return i;
  return d.lines.size();
}

TEST(RealDecks, SplittingAMergedFileGivesTheDecksBack) {
  std::vector<Deck> decks = real_decks();
  if (decks.empty()) GTEST_SKIP() << "no real NJOY input decks beside the project";
  suite_test::ScratchDir dir;
  dir.write("quornji.inp", merged(decks));
  auto r = suite_test::run(TOVESK_BIN, "\n\n", dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "TOVESK Completed\n");
  EXPECT_FALSE(dir.exists("dflt.2"));
  int whole = 0;
  for (const Deck& d : decks) {
    ASSERT_TRUE(dir.exists(d.file)) << d.file;
    if (first_inner_marker(d) < d.lines.size()) continue;  // split further at its own markers
    EXPECT_EQ(dir.read(d.file), deck_file(d, d.lines.size())) << d.file;
    ++whole;
  }
  EXPECT_GT(whole, 0);
}

TEST(RealDecks, ExtractingOneDeckByName) {
  std::vector<Deck> decks = real_decks();
  if (decks.empty()) GTEST_SKIP() << "no real NJOY input decks beside the project";
  suite_test::ScratchDir dir;
  dir.write("quornji.inp", merged(decks));
  for (const Deck& d : decks) {
    std::string name = d.file.substr(0, d.file.size() - 4);
    auto r = suite_test::run(TOVESK_BIN, "\n" + name + "\n", dir.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("Total number of files written :    1\n"), std::string::npos) << r.out;
    // The deck's own marker lines name other decks: what follows the first one is passed over.
    EXPECT_EQ(dir.read(d.file), deck_file(d, first_inner_marker(d))) << d.file;
    fs::remove(dir / d.file);
  }
}

}  // namespace
