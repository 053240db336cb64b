// The console: standard output with carriage control, standard error, standard input.
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/channel_table.hpp"

namespace io::detail {
namespace {

constexpr std::size_t out_limit = 1 << 16;
constexpr std::size_t name_answer_limit = 255;

std::string out;           // standard output not yet written
bool out_failed = false;   // standard output refused a write: nothing more goes there
bool any_record = false;   // a record has been written to standard output
bool line_open = false;    // the last record's line has no line feed after it yet
LineReader in;
bool in_attached = false;

// False, with errno set, when the system refuses the bytes.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool terminals() { return ::isatty(1) && ::isatty(2); }

}  // namespace

void console_bytes(std::string_view bytes) {
  out += bytes;
  if (out.size() >= out_limit) flush_console();
}

// Standard output that cannot be written ends the run like any failed write; what it refused
// is dropped, so the diagnostic and the end of the run do not try it again.
void flush_console() {
  bool written = out_failed || write_all(1, out);
  out.clear();
  if (!written) {
    out_failed = true;
    console_output_failed();
  }
}

// The first character is carriage control; the line break comes before the text.
Condition ConsoleOut::put(std::string_view record) {
  char control = record.empty() ? ' ' : record[0];
  std::string_view text = record.empty() ? record : record.substr(1);
  if (!any_record) {
    if (record.size() == 1) text = record;
    else if (control == '0') out += '\n';
    else if (control == '1') out += '\f';
    else if (!record.empty() && ::isatty(1)) out += '\r';
  } else if (control == '0') {
    out += "\n\n";
  } else if (control == '1') {
    out += "\n\f";
  } else if (control == '+') {
    out += '\r';
  } else {
    out += '\n';
  }
  any_record = true;
  line_open = true;
  console_bytes(text);
  return Condition::none;
}

void before_error_output() {
  if (line_open && terminals()) {
    out += '\n';
    line_open = false;
  }
  flush_console();
}

Condition ErrorOut::put(std::string_view record) {
  before_error_output();
  std::string line(record);
  line += '\n';
  write_all(2, line);  // standard error that takes nothing has nowhere to report it
  return Condition::none;
}

Condition ConsoleIn::next(std::string_view& record) {
  flush_console();
  if (!in_attached) {
    in.attach(0, 0);
    in_attached = true;
  }
  return in.next(record);
}

bool ask_file_name(Unit unit, std::string& answer) {
  if (line_open) out += '\n';
  out += "Please enter file name\n UNIT " + std::to_string(unit) + ":";
  any_record = true;
  line_open = true;
  std::string_view line;
  ConsoleIn reader;
  if (reader.next(line) != Condition::none) return false;
  answer.assign(line.substr(0, std::min(line.size(), name_answer_limit)));
  return true;
}

void reset_console() {
  out.clear();
  out_failed = false;
  any_record = false;
  line_open = false;
  in_attached = false;
}

void end_console() {
  if (line_open) out += '\n';
  line_open = false;
  flush_console();
}

}  // namespace io::detail
