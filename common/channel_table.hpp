// The channels of a run inside the I/O layer: what each number is connected to, and the
// console streams with their carriage control.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/io.hpp"
#include "common/line_reader.hpp"
#include "common/record_walk.hpp"

namespace io::detail {

// A file connected to a channel: records are read through a line reader and written through
// a buffer, both at the channel's one position.
class FileChannel final : public RecordSink, public RecordSource {
 public:
  FileChannel(std::string name, int fd);
  ~FileChannel();
  FileChannel(const FileChannel&) = delete;
  FileChannel& operator=(const FileChannel&) = delete;

  const std::string& name() const { return name_; }
  Condition put(std::string_view record) override;
  Condition next(std::string_view& record) override;
  Condition step_back();
  Condition rewind();
  // Writes what is buffered and, after a write, cuts the file there; closes the descriptor.
  Condition close();

 private:
  Condition flush();
  Condition cut_after_writes();

  std::string name_;
  int fd_;
  LineReader reader_;
  bool reading_ = true;
  bool last_was_write_ = false;
  std::string pending_;          // records written and not yet passed to the system
  std::int64_t write_offset_ = 0;  // file offset where pending_ goes
};

// Console output: carriage control of standard output, and standard error.
class ConsoleOut final : public RecordSink {
 public:
  Condition put(std::string_view record) override;
};
class ErrorOut final : public RecordSink {
 public:
  Condition put(std::string_view record) override;
};
class ConsoleIn final : public RecordSource {
 public:
  Condition next(std::string_view& record) override;
};

// Standard output bytes as they are written, buffered; flushed before standard input is read
// and before standard error is written.
void console_bytes(std::string_view bytes);
void flush_console();
// Console rule for standard error: a line of standard output still open is ended first when
// both streams are terminals.
void before_error_output();
// The question for a file name; returns the answer line, or false when standard input ended.
bool ask_file_name(Unit unit, std::string& answer);
// The final line feed of standard output when a record left its line open.
void end_console();

// Where a read or write on `unit` goes; an unconnected file channel gets its default file.
RecordSink& sink_for(Unit unit);
RecordSource& source_for(Unit unit);

void close_all();

// Ends the run through the diagnostic for a condition on a channel; the file named is the
// channel's own unless `name` is given (an open or close that failed).
[[noreturn]] void report(Condition c, Unit unit, std::string_view name = {});

// The outcome of a statement: its branch when it has one for the condition, else the
// diagnostic.
Outcome settle(Condition c, Unit unit, unsigned branches);

// The "channel" of a read or write on a text variable, for diagnostics.
inline constexpr Unit internal_record = -2;

// Ends the run with `code` after closing every channel.
[[noreturn]] void end_run(int code);

// In-process runs (io::harness): end_run throws RunEnded in place of ending the process.
struct RunEnded {
  int code;
};
void begin_in_process_run();
// Console state back to that of a new run.
void reset_console();

}  // namespace io::detail
