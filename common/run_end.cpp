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
bool ending = false;     // every channel is being closed: what fails now is only reported
bool reporting = false;  // a diagnostic has gone out: its exit code is the run's
int run_code = 0;
bool in_process = false;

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
    case Condition::already_connected: return "file already connected";
    case Condition::none: break;
  }
  return "no condition";
}

// Closes every channel and ends the console line, once for the run, whatever fails there.
void finish() {
  if (ending) return;
  ending = true;
  close_all();
  end_console();
}

// The normal end of a main routine: its exit code is 0 unless a file fails at its close.
void at_exit() {
  if (ending) return;
  finish();
  if (run_code != 0) std::_Exit(run_code);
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

void diagnose(Condition c, Unit unit, std::string_view name) {
  int os_error = errno;
  if (!reporting) run_code = exit_code(c);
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
    if (!name.empty()) {
      message += " (file '" + std::string(name) + "'";
      if (c == Condition::already_connected) message += ", connected to channel " + std::to_string(holding_channel);
      message += ")";
    }
  }
  ErrorOut err;
  err.put(message);
}

void report(Condition c, Unit unit, std::string_view name) {
  diagnose(c, unit, name);
  end_run(run_code);
}

// A standard output that refuses a write while the run goes on, or at its end (the last line,
// the flush at a stop), ends it with the diagnostic; after another diagnostic that one stands.
void console_output_failed() {
  if (reporting) return;
  if (ending) diagnose(Condition::os_failure, console);
  else report(Condition::os_failure, console);
}

void end_run(int code) {
  if (!reporting) run_code = code;
  finish();
  if (in_process) {
    in_process = false;
    throw RunEnded{run_code};
  }
  std::exit(run_code);
}

void begin_in_process_run() {
  reset_channels();
  reset_console();
  ending = false;
  reporting = false;
  run_code = 0;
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
    case Condition::too_long:
    case Condition::already_connected: return 8;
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
  if (!detail::reporting) detail::run_code = code;
  detail::reporting = true;
  detail::ErrorOut err;
  err.put(std::string(detail::program_name) + ": " + std::string(message));
  detail::end_run(code);
}

}  // namespace io
