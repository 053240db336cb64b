// Start and end of a run: floating-point setup, the standard descriptors, stop, the diagnostic
// and its exit codes.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cfenv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/channel_table.hpp"

namespace io {
namespace detail {
namespace {

std::string program_name = "program";
bool ended = false;
bool reporting = false;  // a diagnostic is on its way; its exit code stands

std::string_view condition_text(Condition c) {
  switch (c) {
    case Condition::end_of_file: return "end of file";
    case Condition::malformed: return "malformed number in a field";
    case Condition::out_of_range: return "value out of range";
    case Condition::file_missing: return "file not found";
    case Condition::name_refused: return "file name refused";
    case Condition::os_failure: return "operating-system failure";
    case Condition::overflow: return "record longer than its text variable";
    case Condition::too_long: return "record longer than a megabyte";
    case Condition::none: break;
  }
  return "no condition";
}

// Closes every channel and ends the console line; a failure there ends the run with its own
// diagnostic, whose exit code then stands.
void finish() {
  if (ended) return;
  ended = true;
  close_all();
  end_console();
}

bool exiting = false;
bool in_process = false;

void at_exit() {
  exiting = true;
  finish();
}

}  // namespace

Outcome settle(Condition c, Unit unit, unsigned branches) {
  if (c == Condition::none) return Outcome::ok;
  if (c == Condition::end_of_file) {
    if (branches & end_branch) return Outcome::end;
  } else if (branches & error_branch) {
    return Outcome::error;
  }
  report(c, unit);
}

void report(Condition c, Unit unit, std::string_view name) {
  int os_error = errno;
  reporting = true;
  std::string message = program_name + ": " + std::string(condition_text(c));
  if (c == Condition::os_failure && os_error != 0) message += std::string(" (") + std::strerror(os_error) + ")";
  if (unit == console) {
    message += " on the console";
  } else if (unit == internal_record) {
    message += " in an internal record";
  } else {
    if (name.empty()) name = connected_name(unit);
    message += " on channel " + std::to_string(unit);
    if (unit == 5 && name.empty()) message += " (standard input)";
    if (!name.empty()) message += " (file '" + std::string(name) + "')";
  }
  ErrorOut err;
  err.put(message);
  end_run(exit_code(c));
}

// A standard output that refuses a write while the run goes on, or at its end (the last line,
// the flush at a stop), ends it with the diagnostic; during another diagnostic that one stands.
void console_output_failed() {
  if (!reporting) report(Condition::os_failure, console);
}

void end_run(int code) {
  finish();
  end_console();
  if (in_process) {
    in_process = false;
    throw RunEnded{code};
  }
  if (exiting) std::_Exit(code);  // already inside the exit of the run
  std::exit(code);
}

void begin_in_process_run() {
  reset_channels();
  reset_console();
  ended = false;
  reporting = false;
  in_process = true;
}

}  // namespace detail

namespace {

// A standard stream that the caller closed is opened on the null device before anything else,
// so that no file a program opens takes its descriptor and receives console text. Standard
// input then reads as ended, standard output refuses every write (which ends the run like a
// full disk) and standard error takes and drops what it gets.
void hold_standard_descriptors() {
  constexpr int access[3] = {O_RDONLY, O_RDONLY, O_WRONLY};
  for (int fd = 0; fd < 3; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int null = ::open("/dev/null", access[fd]);
    if (null >= 0 && null != fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
}

}  // namespace

void start(std::string_view program) {
  hold_standard_descriptors();
  detail::program_name = program;
  std::fesetround(FE_TONEAREST);
  std::fenv_t env;
  std::feholdexcept(&env);  // clears the flags and masks every exception
  static bool registered = false;
  if (!registered) std::atexit(detail::at_exit);
  registered = true;
}

int exit_code(Condition c) {
  switch (c) {
    case Condition::none: return 0;
    case Condition::malformed: return 4;
    case Condition::out_of_range:
    case Condition::file_missing:
    case Condition::name_refused:
    case Condition::overflow:
    case Condition::too_long: return 8;
    case Condition::end_of_file:
    case Condition::os_failure: return 12;
  }
  return 12;
}

void stop() { detail::end_run(0); }

void stop(std::string_view text) {
  detail::ErrorOut err;
  err.put(text);
  detail::end_run(0);
}

void fail(std::string_view message, int code) {
  detail::reporting = true;
  detail::ErrorOut err;
  err.put(std::string(detail::program_name) + ": " + std::string(message));
  detail::end_run(code);
}

}  // namespace io
