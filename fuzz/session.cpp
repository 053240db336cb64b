/*
 * Runs a program's main routine inside the fuzzer's own process, on files and standard input made
 * from bytes. Constructing a Session enters the scratch folder, on first use, and empties it; file
 * then writes there by relative name, and run puts its bytes on descriptor 0 before calling the
 * routine. Sessions share the working directory and the standard descriptors, so a new Session
 * removes the files of the one before.
 */
#include "fuzz/session.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/harness.hpp"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Created once per process: a fresh folder as the working directory.
void enter_scratch() {
  static bool entered = false;
  if (entered) return;
  entered = true;
  // Static because the exit handler still needs the name; mkdtemp replaces the X's in place.
  static std::string folder = (fs::temp_directory_path() / "suite-fuzz-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr || ::chdir(folder.c_str()) != 0) std::abort();
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(folder, ec);
  });
  int null = ::open("/dev/null", O_WRONLY);
  if (null < 0) null = ::open(".null", O_WRONLY | O_CREAT, 0600);
  ::dup2(null, 1);
  ::close(null);
}

}  // namespace

Session::Session() {
  enter_scratch();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(".", ec)) {
    // Standard output may be going to this file, the fallback where /dev/null cannot be opened.
    if (entry.path().filename() == ".null") continue;
    fs::remove_all(entry.path(), ec);
  }
}

void Session::file(std::string_view name, std::string_view content) const {
  int fd = ::open(std::string(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) std::abort();
  if (!content.empty() && ::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) std::abort();
  ::close(fd);
}

int Session::run(int (*main_routine)(), std::string_view standard_input) const {
  int fd = ::memfd_create("stdin", 0);
  if (fd < 0 || ::write(fd, standard_input.data(), standard_input.size()) != static_cast<ssize_t>(standard_input.size()))
    std::abort();
  ::lseek(fd, 0, SEEK_SET);
  ::dup2(fd, 0);
  ::close(fd);
  return io::harness::run(main_routine);
}

Halves split_at_nul(const unsigned char* data, std::size_t size) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  std::size_t nul = all.find('\0');
  if (nul == std::string_view::npos) return {all, {}, false};
  return {all.substr(0, nul), all.substr(nul + 1), true};
}

void run_on_file(int (*main_routine)(), std::string_view file_name, std::string_view answers, const unsigned char* data,
                 std::size_t size) {
  Halves halves = split_at_nul(data, size);
  if (may_leave_folder(halves.second)) return;
  Session session;
  session.file(file_name, halves.first);
  // The flag decides, not the length: an input ending in its only NUL gives empty standard input,
  // not the default answers.
  session.run(main_routine, halves.split ? halves.second : answers);
}

}  // namespace fuzz
