// File channels: open with its name rules, the default connection, reading and writing at
// one position, step back, rewind, and close with the cut after the last record written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>

#include "common/channel_table.hpp"

namespace io::detail {

Unit holding_channel = -1;

// A namespace-scope table: built before main and destroyed only after the end-of-run handler
// has closed its channels.
std::array<Channel, channel_count> channels = [] {
  std::array<Channel, channel_count> a;
  for (std::size_t unit = 0; unit < a.size(); ++unit) a[unit].kind = Channel::kind_at_start(unit);
  return a;
}();

namespace {

ConsoleOut console_out;
ErrorOut error_out;
ConsoleIn console_in;

// After a close a channel is unconnected; channel 5 or 6 opened on a file stays a file
// channel from then on, with the default connection of any other. Channel 0 is standard error
// again.
void disconnect(Channel& ch, std::size_t unit) {
  ch.file.reset();
  ch.kind = unit == 0 ? Channel::Kind::error_out : Channel::Kind::unconnected;
}

Channel& channel(Unit unit) {
  if (unit < 0 || static_cast<std::size_t>(unit) >= channels.size()) throw std::out_of_range("channel number " + std::to_string(unit));
  return channels[static_cast<std::size_t>(unit)];
}

// The name rules: trailing blanks are not part of the name; a slash or backslash in the last
// column of the text, before a slash, or after a blank refuses it.
bool refused(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '/' && text[i] != '\\') continue;
    if (i + 1 == text.size() || text[i + 1] == '/' || (i > 0 && text[i - 1] == ' ')) return true;
  }
  return false;
}

FileIdentity identity_of(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// Standard output (1) or standard error (2) when it writes the regular file `st`, else -1.
int standard_stream_writing(const struct stat& st) {
  for (int fd : {1, 2}) {
    struct stat stream {};
    if (::fstat(fd, &stream) == 0 && S_ISREG(stream.st_mode) && identity_of(stream) == identity_of(st)) return fd;
  }
  return -1;
}

// Opens the named file for reading and writing where the system allows, else for reading. A
// named pipe is opened only at its first use, but the system is asked now whether it may be
// read, as it would be for any other file.
Condition open_file(const std::string& name, Status status, std::unique_ptr<FileChannel>& file) {
  if (name.find('\0') != std::string::npos) {
    errno = EINVAL;
    return status == Status::old ? Condition::file_missing : Condition::os_failure;
  }
  struct stat st {};
  if (::stat(name.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) {
    if (::faccessat(AT_FDCWD, name.c_str(), R_OK, AT_EACCESS) != 0) return Condition::os_failure;
    file = std::make_unique<FileChannel>(name, -1, FileChannel::Access::pipe_unopened);
    return Condition::none;
  }
  int create = status == Status::old ? 0 : O_CREAT;
  int fd = ::open(name.c_str(), O_RDWR | create | O_CLOEXEC, 0666);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EISDIR || errno == ETXTBSY))
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return status == Status::old && errno == ENOENT ? Condition::file_missing : Condition::os_failure;
  bool stated = ::fstat(fd, &st) == 0;
  if (!stated || S_ISDIR(st.st_mode)) {
    if (stated) errno = EISDIR;
    ::close(fd);
    return Condition::os_failure;
  }
  if (!S_ISREG(st.st_mode)) {
    file = std::make_unique<FileChannel>(name, fd, FileChannel::Access::stream);
  } else if (int stream = standard_stream_writing(st); stream >= 0) {
    file = std::make_unique<FileChannel>(name, fd, FileChannel::Access::stream, identity_of(st), stream);
  } else {
    file = std::make_unique<FileChannel>(name, fd, FileChannel::Access::regular, identity_of(st));
  }
  return Condition::none;
}

// The channel other than `unit` that holds the file written in place, if any: a file is
// positioned on one channel at a time.
Unit holder_of(const FileChannel& file, Unit unit) {
  if (!file.positioned()) return -1;
  for (std::size_t other = 0; other < channels.size(); ++other) {
    const Channel& ch = channels[other];
    if (static_cast<Unit>(other) != unit && ch.kind == Channel::Kind::file && ch.file->positioned() &&
        ch.file->identity() == file.identity())
      return static_cast<Unit>(other);
  }
  return -1;
}

// Connects the channel to the file, closing what it was connected to once the file is open:
// an open that fails leaves the channel as it was, and a file that another channel holds is
// not touched.
Condition connect(Unit unit, const std::string& name, Status status) {
  std::unique_ptr<FileChannel> file;
  if (Condition c = open_file(name, status, file); c != Condition::none) return c;
  if (Unit holder = holder_of(*file, unit); holder >= 0) {
    holding_channel = holder;
    return Condition::already_connected;
  }
  io::close(unit);
  Channel& ch = channel(unit);
  ch.kind = Channel::Kind::file;
  ch.file = std::move(file);
  return Condition::none;
}

// The channel's file, connecting its default file "dflt.N" when no open has connected it.
Channel& used(Unit unit) {
  Channel& ch = channel(unit);
  if (ch.kind == Channel::Kind::unconnected) {
    std::string name = "dflt." + std::to_string(unit);
    if (Condition c = connect(unit, name, Status::unknown); c != Condition::none) report(c, unit, name);
  }
  return ch;
}

}  // namespace

FileChannel::FileChannel(std::string name, int fd, Access access, FileIdentity identity, int write_fd)
    : name_(std::move(name)), fd_(fd), access_(access), identity_(identity), write_fd_(write_fd < 0 ? fd : write_fd) {
  reader_.attach(fd_, 0);
}

FileChannel::~FileChannel() {
  if (fd_ >= 0) ::close(fd_);
}

// The system open of a named pipe, at its first read (O_RDONLY) or write (O_WRONLY).
Condition FileChannel::open_pipe(int direction) {
  int fd = ::open(name_.c_str(), direction | O_CLOEXEC);
  if (fd < 0) return Condition::os_failure;
  fd_ = fd;
  write_fd_ = fd;
  access_ = Access::stream;
  reader_.attach(fd_, 0);
  return Condition::none;
}

// Bytes passed to the system at the channel's write position.
Condition FileChannel::write_through(const char* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = access_ == Access::regular ? ::pwrite(fd_, bytes + done, size - done, write_offset_)
                                           : ::write(write_fd_, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return Condition::os_failure;
    }
    done += static_cast<std::size_t>(n);
    write_offset_ += n;
  }
  return Condition::none;
}

// What the system refused is dropped: its diagnostic names the file once, and the close at the
// run's end does not try it again.
Condition FileChannel::flush() {
  Condition c = write_through(pending_.get(), pending_size_);
  pending_size_ = 0;
  return c;
}

// A write after reads, or the first write of a named pipe. A last line read without a line
// end is a record of its own: the records written start after it.
Condition FileChannel::start_writing() {
  if (access_ == Access::pipe_unopened)
    if (Condition c = open_pipe(O_WRONLY); c != Condition::none) return c;
  if (!pending_) pending_ = std::make_unique_for_overwrite<char[]>(pending_capacity);
  if (reading_) {
    write_offset_ = reader_.offset();
    reading_ = false;
    if (reader_.last_line_unterminated()) pending_[pending_size_++] = '\n';
  }
  last_was_write_ = true;
  return Condition::none;
}

// A record too long for what is left of the buffer: with the buffer, it is more than a quarter
// megabyte, all passed to the system now.
Condition FileChannel::put_beyond_buffer(std::string_view record) {
  if (Condition c = flush(); c != Condition::none) return c;
  if (Condition c = write_through(record.data(), record.size()); c != Condition::none) return c;
  return write_through("\n", 1);
}

// A read or step back after writes, or the first read of a named pipe.
Condition FileChannel::start_reading() {
  if (access_ == Access::pipe_unopened)
    if (Condition c = open_pipe(O_RDONLY); c != Condition::none) return c;
  if (!reading_) {
    if (Condition c = flush(); c != Condition::none) return c;
    if (access_ == Access::regular) reader_.seek(write_offset_);
    reading_ = true;
  }
  last_was_write_ = false;
  return Condition::none;
}

Condition FileChannel::step_back() {
  if (access_ == Access::pipe_unopened) return Condition::none;
  if (Condition c = start_reading(); c != Condition::none) return c;
  return reader_.step_back();
}

// Only a regular file goes back to its start; the records written stay until the close cuts.
Condition FileChannel::rewind() {
  if (Condition c = flush(); c != Condition::none) return c;
  last_was_write_ = false;
  if (access_ == Access::regular) reader_.seek(0);
  reading_ = true;
  return Condition::none;
}

Condition FileChannel::close() {
  Condition c = flush();
  if (c == Condition::none && last_was_write_ && access_ == Access::regular && ::ftruncate(fd_, write_offset_) != 0)
    c = Condition::os_failure;
  if (fd_ >= 0 && ::close(fd_) != 0 && c == Condition::none) c = Condition::os_failure;
  fd_ = -1;
  return c;
}

RecordSink& sink_for(Unit unit) {
  if (FileChannel* file = connected_file(unit)) return *file;
  if (unit == console) unit = 6;
  Channel& ch = used(unit);
  switch (ch.kind) {
    case Channel::Kind::error_out:
      return error_out;
    case Channel::Kind::file:
      return *ch.file;
    default:
      return console_out;
  }
}

RecordSource& source_for(Unit unit) {
  if (FileChannel* file = connected_file(unit)) return *file;
  if (unit == console) unit = 5;
  Channel& ch = used(unit);
  if (ch.kind == Channel::Kind::file) return *ch.file;
  return console_in;
}

void reset_channels() {
  close_all();
  for (std::size_t unit = 0; unit < channels.size(); ++unit) channels[unit].kind = Channel::kind_at_start(unit);
}

void close_all() {
  for (std::size_t unit = 0; unit < channels.size(); ++unit) {
    Channel& ch = channels[unit];
    if (ch.kind != Channel::Kind::file) continue;
    std::string name = ch.file->name();
    Condition c = ch.file->close();
    disconnect(ch, unit);
    if (c != Condition::none) diagnose(c, static_cast<Unit>(unit), name);
  }
}

}  // namespace io::detail

namespace io {

using namespace detail;

Outcome open(Unit unit, std::string_view name, Status status, unsigned branches) {
  Channel& ch = channel(unit);
  std::string answer;
  std::string_view text = name;
  while (is_blank(text)) {
    if (ch.kind == Channel::Kind::file) return Outcome::ok;  // already connected: kept as it is
    if (!ask_file_name(unit, answer)) report(Condition::end_of_file, console);
    text = answer;
    if (!is_blank(text) && refused(text)) text = {};
  }
  std::string file(text.substr(0, trimmed_length(text)));
  Condition c = refused(text) ? Condition::name_refused : connect(unit, file, status);
  if (c == Condition::none) return Outcome::ok;
  if (branches & error_branch) return Outcome::error;
  report(c, unit, file);
}

void close(Unit unit) {
  Channel& ch = channel(unit);
  if (ch.kind != Channel::Kind::file) return;
  std::string name = ch.file->name();
  Condition c = ch.file->close();
  disconnect(ch, static_cast<std::size_t>(unit));
  if (c != Condition::none) report(c, unit, name);
}

void step_back(Unit unit) {
  Channel& ch = channel(unit);
  if (ch.kind != Channel::Kind::file) return;
  if (Condition c = ch.file->step_back(); c != Condition::none) report(c, unit);
}

void rewind(Unit unit) {
  Channel& ch = channel(unit);
  if (ch.kind != Channel::Kind::file) return;
  if (Condition c = ch.file->rewind(); c != Condition::none) report(c, unit);
}

std::string_view connected_name(Unit unit) {
  const Channel& ch = channel(unit);
  return ch.kind == Channel::Kind::file ? std::string_view(ch.file->name()) : std::string_view{};
}

}  // namespace io
