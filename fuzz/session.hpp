// One in-process run of a program's main routine per fuzz input, in a scratch folder that is
// the fuzzer's working directory: the files the input provides are written there, standard
// input is given bytes, standard output is discarded.
#pragma once

#include <string_view>

namespace fuzz {

class Session {
 public:
  Session();  // an empty scratch folder
  void file(std::string_view name, std::string_view content) const;
  int run(int (*main_routine)(), std::string_view standard_input) const;
};

// The common target: the input up to its first NUL is the file `file_name`; the rest, when a
// NUL stands in it, is the standard input, else `answers` is. Inputs that may leave the folder
// are passed over.
void run_on_file(int (*main_routine)(), std::string_view file_name, std::string_view answers, const unsigned char* data,
                 std::size_t size);

// Programs create and rewrite the files their input names; an input holding a slash could name
// a file outside the scratch folder, so the targets pass such inputs over.
inline bool may_leave_folder(std::string_view input) { return input.find('/') != std::string_view::npos; }

// Splits a fuzz input at its first NUL: the text before it is one half, the rest the other.
struct Halves {
  std::string_view first, second;
  bool split;
};
Halves split_at_nul(const unsigned char* data, std::size_t size);

}  // namespace fuzz
