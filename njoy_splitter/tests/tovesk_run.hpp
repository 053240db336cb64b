// The console of tovesk as the end-to-end tests expect it, and a run of tovesk in a scratch
// folder.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/testing/run_program.hpp"

namespace tovesk_test {

using suite_test::ScratchDir;

inline std::string padded(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

// Standard output up to the second prompt: the first character of every record is carriage
// control, and the line break comes before each record.
inline const std::string dialog =
    "TOVESK - Split Merged NJOY Input File  \n"
    "=====================================  \n"
    "\n"
    "Default Master NJOY input file       : quornji.inp                             \n"
    "         Enter a new name to redefine: \n"
    "Enter NJOY input filename to extract   \n"
    "              (Blank to extract all) : ";

// Standard output up to the record of the last deck file opened.
inline std::string opened(const std::string& master, const std::vector<std::string>& decks) {
  std::string s = dialog + "\n\nOpened merged NJOY input file        : " + padded(master, 40);
  for (const std::string& d : decks) s += "\n                        Writing file : " + padded(d, 40);
  return s;
}

// Standard output of a whole run that opened `master` and wrote the deck files `decks`; the
// count stands right-aligned in four columns, asterisks when it needs more.
inline std::string console(const std::string& master, const std::vector<std::string>& decks) {
  std::string count = std::to_string(decks.size());
  if (count.size() > 4) count = "****";
  return opened(master, decks) + "\n\n       Total number of files written : " + std::string(4 - count.size(), ' ') +
         count + "\n";
}

inline const std::string completed = "TOVESK Completed\n";

inline std::set<std::string> files_in(const ScratchDir& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.insert(e.path().filename().string());
  return names;
}

// Runs tovesk in `dir` with its two answers; a run still going after `seconds` is killed.
inline suite_test::Run tovesk(const ScratchDir& dir, const std::string& master_answer, const std::string& deck_answer,
                              int seconds = 30) {
  return suite_test::run(TOVESK_BIN, master_answer + "\n" + deck_answer + "\n", dir.path(), seconds);
}

}  // namespace tovesk_test
