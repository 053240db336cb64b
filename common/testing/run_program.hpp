// Support for end-to-end tests: run a program of the suite in a scratch folder with a given
// standard input and collect what it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace suite_test {

struct Run {
  std::string out;  // standard output, byte for byte
  std::string err;  // standard error
  int exit_code = -1;
  bool timed_out = false;
};

// Runs `binary` with no arguments in `dir`, standard input from `input` (closed after it).
// A run still going after `seconds` is killed and reported as timed out.
Run run(const std::filesystem::path& binary, std::string_view input, const std::filesystem::path& dir,
        int seconds = 30);

// The same with one command-line argument (for test drivers that hold several scenarios).
Run run_with_argument(const std::filesystem::path& binary, std::string_view argument, std::string_view input,
                      const std::filesystem::path& dir, int seconds = 30);

// Where a run's standard output goes: a file (collected), a pipe (collected while the program
// runs), the device that is always full, or nowhere (the descriptor closed).
enum class Output { file, pipe, full, closed };
struct Streams {
  Output out = Output::file;
  bool error_closed = false;  // standard error closed instead of collected
  bool unprivileged = false;  // run as the unprivileged user "nobody" when the test runs as root
};
// The unprivileged run of `binary` can happen here: the test does not run as root, or it does
// and "nobody" may run the binary and write in `dir`.
bool can_run_unprivileged(const std::filesystem::path& binary, const std::filesystem::path& dir);
Run run_with_streams(const std::filesystem::path& binary, std::string_view input, const std::filesystem::path& dir,
                     Streams streams, int seconds = 30);

// A fresh empty folder, removed with everything in it when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  void write(std::string_view name, std::string_view content) const;
  std::string read(std::string_view name) const;
  bool exists(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, std::string_view content);

// The folder of real public data files beside the project, or an empty path when absent.
std::filesystem::path shared_data();

}  // namespace suite_test
