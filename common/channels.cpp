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
namespace {

constexpr std::size_t pending_limit = 1 << 18;

struct Channel {
  enum class Kind { unconnected, console_in, console_out, error_out, file } kind = Kind::unconnected;
  std::unique_ptr<FileChannel> file;
};

ConsoleOut console_out;
ErrorOut error_out;
ConsoleIn console_in;

// A namespace-scope table: built before main and destroyed only after the end-of-run handler
// has closed its channels.
std::array<Channel, 100> channels = [] {
  std::array<Channel, 100> a;
  a[0].kind = Channel::Kind::error_out;
  a[5].kind = Channel::Kind::console_in;
  a[6].kind = Channel::Kind::console_out;
  return a;
}();

std::array<Channel, 100>& table() { return channels; }

// The file a channel is connected to, if any; the way of every record read or written.
FileChannel* connected_file(Unit unit) {
  if (unit < 0 || static_cast<std::size_t>(unit) >= channels.size()) return nullptr;
  Channel& ch = channels[static_cast<std::size_t>(unit)];
  return ch.kind == Channel::Kind::file ? ch.file.get() : nullptr;
}

// After a close, channels 0, 5 and 6 are the console streams again.
void disconnect(Channel& ch, std::size_t unit) {
  ch.file.reset();
  ch.kind = unit == 0 ? Channel::Kind::error_out
            : unit == 5 ? Channel::Kind::console_in
            : unit == 6 ? Channel::Kind::console_out
                        : Channel::Kind::unconnected;
}

Channel& channel(Unit unit) {
  if (unit < 0 || static_cast<std::size_t>(unit) >= table().size()) throw std::out_of_range("channel number " + std::to_string(unit));
  return table()[static_cast<std::size_t>(unit)];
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

bool is_directory(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

Condition open_file(const std::string& name, Status status, int& fd) {
  if (name.find('\0') != std::string::npos) {
    errno = EINVAL;
    return status == Status::old ? Condition::file_missing : Condition::os_failure;
  }
  int create = status == Status::old ? 0 : O_CREAT;
  // A named pipe is only read: holding its writing end as well would keep its end from coming.
  struct stat st {};
  int access = ::stat(name.c_str(), &st) == 0 && S_ISFIFO(st.st_mode) ? O_RDONLY : O_RDWR;
  fd = ::open(name.c_str(), access | create | O_CLOEXEC, 0666);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EISDIR || errno == ETXTBSY))
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return status == Status::old && errno == ENOENT ? Condition::file_missing : Condition::os_failure;
  if (is_directory(fd)) {
    ::close(fd);
    errno = EISDIR;
    return Condition::os_failure;
  }
  return Condition::none;
}

Condition connect(Unit unit, std::string name, Status status) {
  int fd = -1;
  if (Condition c = open_file(name, status, fd); c != Condition::none) return c;
  Channel& ch = channel(unit);
  ch.kind = Channel::Kind::file;
  ch.file = std::make_unique<FileChannel>(std::move(name), fd);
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

FileChannel::FileChannel(std::string name, int fd) : name_(std::move(name)), fd_(fd) { reader_.attach(fd_, 0); }

FileChannel::~FileChannel() {
  if (fd_ >= 0) ::close(fd_);
}

Condition FileChannel::flush() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    ssize_t n = ::pwrite(fd_, pending_.data() + done, pending_.size() - done, write_offset_);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return Condition::os_failure;
    }
    done += static_cast<std::size_t>(n);
    write_offset_ += n;
  }
  pending_.clear();
  return Condition::none;
}

Condition FileChannel::cut_after_writes() {
  if (Condition c = flush(); c != Condition::none) return c;
  if (last_was_write_ && ::ftruncate(fd_, write_offset_) != 0) return Condition::os_failure;
  return Condition::none;
}

Condition FileChannel::put(std::string_view record) {
  if (reading_) {
    write_offset_ = reader_.offset();
    reading_ = false;
  }
  last_was_write_ = true;
  if (pending_.capacity() < pending_limit) pending_.reserve(pending_limit + 4096);
  pending_ += record;
  pending_ += '\n';
  return pending_.size() >= pending_limit ? flush() : Condition::none;
}

Condition FileChannel::next(std::string_view& record) {
  if (!reading_) {
    if (Condition c = flush(); c != Condition::none) return c;
    reader_.seek(write_offset_);
    reading_ = true;
  }
  last_was_write_ = false;
  return reader_.next(record);
}

Condition FileChannel::step_back() {
  if (!reading_) {
    if (Condition c = cut_after_writes(); c != Condition::none) return c;
    reader_.seek(write_offset_);
    reading_ = true;
  }
  last_was_write_ = false;
  return reader_.step_back();
}

Condition FileChannel::rewind() {
  if (Condition c = cut_after_writes(); c != Condition::none) return c;
  last_was_write_ = false;
  reader_.seek(0);
  reading_ = true;
  return Condition::none;
}

Condition FileChannel::close() {
  Condition c = cut_after_writes();
  if (::close(fd_) != 0 && c == Condition::none) c = Condition::os_failure;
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

void close_all() {
  for (std::size_t unit = 0; unit < table().size(); ++unit) {
    Channel& ch = table()[unit];
    if (ch.kind != Channel::Kind::file) continue;
    std::string name = ch.file->name();
    Condition c = ch.file->close();
    disconnect(ch, unit);
    if (c != Condition::none) report(c, static_cast<Unit>(unit), name);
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
  Condition c = Condition::name_refused;
  std::string file(text.substr(0, trimmed_length(text)));
  if (!refused(text)) {
    if (ch.kind == Channel::Kind::file) close(unit);
    c = connect(unit, file, status);
  }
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
