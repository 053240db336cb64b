// The channels of a run inside the I/O layer: what each number is connected to, and the
// console streams with their carriage control.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "common/io.hpp"
#include "common/line_reader.hpp"
#include "common/record_walk.hpp"
#include "common/statement.hpp"

namespace io::detail {

// A file as the system knows it, whatever its name: its device and inode.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// A file connected to a channel: records are read through a line reader and written through
// a buffer, both at the channel's one position. Only a regular file is positioned, stepped
// back over and cut; a device or pipe takes its records in order. A named pipe is opened by the
// system only at its first read or write, for that direction alone: held open the other way it
// would wait for a partner that never comes, or keep its end from coming. A regular file that
// standard output or standard error already writes takes its records through that stream, after
// what the stream has written, as a device would.
class FileChannel final : public RecordSink, public RecordSource {
 public:
  enum class Access { regular, stream, pipe_unopened };
  // `write_fd` is where records go when it is not `fd` itself.
  FileChannel(std::string name, int fd, Access access, FileIdentity identity = {}, int write_fd = -1);
  ~FileChannel();
  FileChannel(const FileChannel&) = delete;
  FileChannel& operator=(const FileChannel&) = delete;

  // The file is written in place, at a position of the channel's own.
  bool positioned() const { return access_ == Access::regular; }
  const FileIdentity& identity() const { return identity_; }
  const std::string& name() const { return name_; }
  // Records are passed to the system when a quarter megabyte of them is buffered.
  static constexpr std::size_t pending_limit = 1 << 18;
  Condition put(std::string_view record) override {
    if (reading_ || access_ == Access::pipe_unopened) [[unlikely]]
      if (Condition c = start_writing(); c != Condition::none) return c;
    if (record.size() >= pending_capacity - pending_size_) [[unlikely]] return put_beyond_buffer(record);
    std::memcpy(pending_.get() + pending_size_, record.data(), record.size());
    pending_size_ += record.size();
    pending_[pending_size_++] = '\n';
    return pending_size_ >= pending_limit ? flush() : Condition::none;
  }
  // Reading after writes goes on where the writes ended.
  Condition next(std::string_view& record) override {
    if (!reading_ || access_ == Access::pipe_unopened) [[unlikely]]
      if (Condition c = start_reading(); c != Condition::none) return c;
    return reader_.next(record);
  }
  Condition step_back();
  Condition rewind();
  // Writes what is buffered and, after a write, cuts the file there; closes the descriptor.
  Condition close();

 private:
  Condition open_pipe(int direction);
  Condition start_reading();
  Condition start_writing();
  Condition put_beyond_buffer(std::string_view record);
  Condition write_through(const char* bytes, std::size_t size);
  Condition flush();

  // Room for the records of a buffer not yet passed on, and for one more of a few kilobytes.
  static constexpr std::size_t pending_capacity = pending_limit + 4096;

  std::string name_;
  int fd_;
  Access access_;
  FileIdentity identity_;
  int write_fd_;
  LineReader reader_;
  bool reading_ = true;
  bool last_was_write_ = false;
  std::unique_ptr<char[]> pending_;  // records written and not yet passed to the system
  std::size_t pending_size_ = 0;
  std::int64_t write_offset_ = 0;  // file offset where pending_ goes (regular files)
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

// What each channel number is connected to.
struct Channel {
  enum class Kind { unconnected, console_in, console_out, error_out, file } kind = Kind::unconnected;
  std::unique_ptr<FileChannel> file;

  // What a channel is when a run starts.
  static constexpr Kind kind_at_start(std::size_t unit) {
    return unit == 0 ? Kind::error_out : unit == 5 ? Kind::console_in : unit == 6 ? Kind::console_out : Kind::unconnected;
  }
};
inline constexpr std::size_t channel_count = 100;
extern std::array<Channel, channel_count> channels;

// The file a channel is connected to, if any: the way of most records read or written.
inline FileChannel* connected_file(Unit unit) {
  if (unit < 0 || static_cast<std::size_t>(unit) >= channel_count) return nullptr;
  Channel& ch = channels[static_cast<std::size_t>(unit)];
  return ch.kind == Channel::Kind::file ? ch.file.get() : nullptr;
}
// Where a read or write on `unit` goes; an unconnected file channel gets its default file.
RecordSink& sink_for(Unit unit);
RecordSource& source_for(Unit unit);

// `read` (or `write`) called with the channel's file when one is connected, reached without a
// virtual call, or else with its other source (sink).
template <class Read>
Condition reading(Unit unit, Read read) {
  if (FileChannel* file = connected_file(unit)) return read(*file);
  return read(source_for(unit));
}
template <class Write>
Condition writing(Unit unit, Write write) {
  if (FileChannel* file = connected_file(unit)) return write(*file);
  return write(sink_for(unit));
}

// Closes every connected file, each whatever the others gave; one that fails adds its
// diagnostic.
void close_all();
// Every channel closed and back to what it is when a run starts.
void reset_channels();

// Ends the run through the diagnostic for a condition on a channel; the file named is the
// channel's own unless `name` is given (an open or close that failed).
[[noreturn]] void report(Condition c, Unit unit, std::string_view name = {});
// The diagnostic alone, for a condition met while the run ends (a file that does not take its
// records at its close): the run goes on ending. The first diagnostic's exit code is the run's.
void diagnose(Condition c, Unit unit, std::string_view name = {});

// The channel that holds the file of the last open refused with already_connected.
extern Unit holding_channel;

// The "channel" of a read or write on a text variable, for diagnostics.
inline constexpr Unit internal_record = -2;

// Standard output refused a write (errno tells why): the run ends through the diagnostic,
// unless one has gone out already; while the run ends, the diagnostic alone.
void console_output_failed();

// Ends the run after closing every channel, with `code` unless a diagnostic has gone out, whose
// exit code is the run's.
[[noreturn]] void end_run(int code);

// In-process runs (io::harness): end_run throws RunEnded in place of ending the process.
struct RunEnded {
  int code;
};
void begin_in_process_run();
// Console state back to that of a new run.
void reset_console();

}  // namespace io::detail
