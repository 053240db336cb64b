/*
 * Runs a program as a child process with redirected standard streams, waits for it under a
 * deadline and returns its output, error text and exit code. The public run forms differ only in
 * the argument and Streams they hand to one shared routine. That routine keeps the stream files in
 * a temporary folder of its own, apart from the program's working directory, so they do not mix
 * with the files a test looks at. ScratchDir supplies such a working directory and uses the same
 * file helpers.
 */
#include "common/testing/run_program.hpp"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace suite_test {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file;
// ScratchDir::exists tells the two apart.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, std::string_view content) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

ScratchDir::ScratchDir() {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path p = fs::temp_directory_path() / ("suite-test-" + std::to_string(rd()));
    // create_directory returns false for a folder that is already there, so a name in use leads to
    // another draw and the folder kept is a new one.
    if (fs::create_directory(p)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot create a scratch folder");
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor, which would
  // terminate the test program.
  fs::remove_all(path_, ec);
}

void ScratchDir::write(std::string_view name, std::string_view content) const { write_file(path_ / name, content); }
std::string ScratchDir::read(std::string_view name) const { return read_file(path_ / name); }
bool ScratchDir::exists(std::string_view name) const { return fs::exists(path_ / name); }

namespace {

constexpr uid_t nobody = 65534;

// Takes the identity of "nobody" when running as root; false when that fails.
bool drop_privileges() {
  if (::geteuid() != 0) return true;
  // The order matters: setgroups and setgid need the root identity that setuid gives up, so setuid
  // comes last.
  return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
}

Run run_program(const fs::path& binary, std::string_view argument, std::string_view input, const fs::path& dir,
                Streams streams, int seconds) {
  // execl needs a terminating null, which a string_view does not promise.
  std::string arg(argument);
  fs::path io_dir = fs::temp_directory_path() / ("suite-run-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(std::random_device{}()));
  fs::create_directory(io_dir);
  write_file(io_dir / "stdin", input);
  int pipe_ends[2] = {-1, -1};
  if (streams.out == Output::pipe && ::pipe(pipe_ends) != 0) throw std::runtime_error("cannot create a pipe");
  Run r;
  pid_t pid = ::fork();
  if (pid == 0) {
    int in = ::open((io_dir / "stdin").c_str(), O_RDONLY);
    int out = streams.out == Output::file   ? ::open((io_dir / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)
              : streams.out == Output::pipe ? pipe_ends[1]
              : streams.out == Output::full ? ::open("/dev/full", O_WRONLY)
                                            : -1;
    int err = ::open((io_dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit leaves the child without running the exit handlers or flushing the stream buffers it
    // inherited from the test process.
    if (in < 0 || (out < 0 && streams.out != Output::closed) || err < 0 || ::chdir(dir.c_str()) != 0) ::_exit(127);
    ::dup2(in, 0);
    if (out >= 0) ::dup2(out, 1);
    else ::close(1);
    if (streams.error_closed) ::close(2);
    else ::dup2(err, 2);
    // Runs after the dup2 calls, so descriptors 0 to 2 stay while the originals and the pipe ends
    // are closed before the program starts.
    for (int fd = 3; fd < 64; ++fd) ::close(fd);
    // Comes after the stream files are opened and the directory is entered, which therefore happen
    // with the test's own rights.
    if (streams.unprivileged && !drop_privileges()) ::_exit(127);
    if (arg.empty()) ::execl(binary.c_str(), binary.filename().c_str(), static_cast<char*>(nullptr));
    else ::execl(binary.c_str(), binary.filename().c_str(), arg.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (streams.out == Output::pipe) {
    ::close(pipe_ends[1]);
    ::fcntl(pipe_ends[0], F_SETFL, O_NONBLOCK);
  }
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The pipe's read end is non-blocking, so an empty pipe ends the loop and control returns to the
  // deadline check.
  auto drain = [&] {
    char buf[65536];
    for (ssize_t n; streams.out == Output::pipe && (n = ::read(pipe_ends[0], buf, sizeof buf)) > 0;) r.out.append(buf, static_cast<std::size_t>(n));
  };
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    // Emptying the pipe during the wait matters: a program that fills it would block in its write
    // and not reach its end.
    drain();
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      r.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Collects what was written between the last pass of the loop and the end of the program.
  drain();
  if (streams.out == Output::pipe) ::close(pipe_ends[0]);
  // Death by a signal is given as 128 plus its number, so signal 11 reads as 139; a run that timed
  // out keeps -1.
  if (!r.timed_out) r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (streams.out == Output::file) r.out = read_file(io_dir / "stdout");
  r.err = read_file(io_dir / "stderr");
  std::error_code ec;
  fs::remove_all(io_dir, ec);
  return r;
}

}  // namespace

Run run(const fs::path& binary, std::string_view input, const fs::path& dir, int seconds) {
  return run_program(binary, {}, input, dir, {}, seconds);
}

Run run_with_argument(const fs::path& binary, std::string_view argument, std::string_view input, const fs::path& dir,
                      int seconds) {
  return run_program(binary, argument, input, dir, {}, seconds);
}

Run run_with_streams(const fs::path& binary, std::string_view input, const fs::path& dir, Streams streams,
                     int seconds) {
  return run_program(binary, {}, input, dir, streams, seconds);
}

bool can_run_unprivileged(const fs::path& binary, const fs::path& dir) {
  if (::geteuid() != 0) return true;
  pid_t pid = ::fork();
  if (pid == 0) {
    // Tried in a child because the identity, once dropped, cannot be taken back by the test
    // process.
    bool can = drop_privileges() && ::access(binary.c_str(), X_OK) == 0 && ::access(dir.c_str(), W_OK | X_OK) == 0;
    ::_exit(can ? 0 : 1);
  }
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

fs::path shared_data() {
#ifdef SUITE_SHARED_DATA
  fs::path p = SUITE_SHARED_DATA;
  std::error_code ec;
  if (fs::is_directory(p, ec)) return fs::canonical(p, ec);
#endif
  return {};
}

}  // namespace suite_test
