#include "common/line_reader.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace io::detail {
namespace {
constexpr std::size_t capacity = 2 * LineReader::record_limit;
constexpr std::size_t back_chunk = 1 << 16;
}  // namespace

void LineReader::attach(int fd, std::int64_t offset) {
  fd_ = fd;
  begin_ = end_ = scanned_ = contiguous_ = 0;
  end_offset_ = offset;
  at_end_ = false;
  unterminated_ = false;
}

void LineReader::seek(std::int64_t offset) {
  ::lseek(fd_, offset, SEEK_SET);
  attach(fd_, offset);
}

Condition LineReader::read_more() {
  for (;;) {
    ssize_t n = ::read(fd_, buf_.get() + end_, capacity - end_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Condition::os_failure;
    if (n == 0) at_end_ = true;
    end_ += static_cast<std::size_t>(n);
    end_offset_ += n;
    return Condition::none;
  }
}

// More of the current line into the buffer, its start moved to the front when that makes room.
Condition LineReader::fill() {
  if (!buf_) buf_ = std::make_unique_for_overwrite<char[]>(capacity);
  if (begin_ > 0 && (end_ == capacity || begin_ >= capacity / 2)) {
    std::memmove(buf_.get(), buf_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    contiguous_ = 0;
  }
  return read_more();
}

// The general case of next: a line that needs more of the file, or the file's last line.
Condition LineReader::next_beyond_buffer(std::string_view& line) {
  for (;;) {
    const char* from = buf_.get() + begin_;
    std::size_t available = end_ - begin_;
    auto* lf = available > scanned_ ? static_cast<const char*>(std::memchr(from + scanned_, '\n', available - scanned_)) : nullptr;
    if (lf != nullptr) {
      take_line(from, lf, line);
      scanned_ = 0;
      unterminated_ = false;
      return Condition::none;
    }
    if (at_end_) {
      if (available == 0) return Condition::end_of_file;
      begin_ = end_;
      scanned_ = 0;
      unterminated_ = true;
      line = {from, std::min(available, record_limit)};
      return Condition::none;
    }
    scanned_ = available;
    if (begin_ == 0 && available >= record_limit) return cut_line(line);
    if (Condition c = fill(); c != Condition::none) return c;
  }
}

// A line longer than a record holds: its first record_limit bytes stay at the front of the
// buffer as the record, and the rest is read through behind them up to the line feed.
Condition LineReader::cut_line(std::string_view& line) {
  const std::size_t kept = record_limit;
  line = {buf_.get(), kept};
  for (std::size_t from = kept;;) {
    auto* lf = static_cast<const char*>(std::memchr(buf_.get() + from, '\n', end_ - from));
    if (lf != nullptr || at_end_) {
      begin_ = lf != nullptr ? static_cast<std::size_t>(lf - buf_.get()) + 1 : end_;
      if (lf == buf_.get() + kept && buf_[kept - 1] == '\r') line = {buf_.get(), kept - 1};
      scanned_ = 0;
      unterminated_ = lf == nullptr;
      contiguous_ = kept;
      return Condition::none;
    }
    end_ = from = kept;  // what was read through is dropped
    if (Condition c = read_more(); c != Condition::none) return c;
  }
}

Condition LineReader::last_line_feed_before(std::int64_t before, std::int64_t& found) {
  // First in what is still buffered in file order, then backwards through the file in chunks.
  std::int64_t start = offset_of(contiguous_);
  if (buf_ && before > start && before <= end_offset_) {
    std::size_t n = static_cast<std::size_t>(before - start);
    for (std::size_t i = n; i > 0; --i)
      if (buf_[contiguous_ + i - 1] == '\n') {
        found = start + static_cast<std::int64_t>(i - 1);
        return Condition::none;
      }
    before = start;
  }
  char chunk[back_chunk];
  while (before > 0) {
    std::int64_t from = std::max<std::int64_t>(0, before - static_cast<std::int64_t>(back_chunk));
    std::size_t want = static_cast<std::size_t>(before - from);
    ssize_t got = ::pread(fd_, chunk, want, from);
    if (got < 0 && errno == EINTR) continue;
    if (got != static_cast<ssize_t>(want)) {
      if (got >= 0) errno = EIO;
      return Condition::os_failure;
    }
    for (std::size_t i = want; i > 0; --i)
      if (chunk[i - 1] == '\n') {
        found = from + static_cast<std::int64_t>(i - 1);
        return Condition::none;
      }
    before = from;
  }
  found = -1;
  return Condition::none;
}

Condition LineReader::step_back() {
  std::int64_t here = offset();
  if (here == 0) return Condition::none;
  // The line read last ends with the line feed at here-1, or at here itself when it was a last
  // line without a line end.
  std::int64_t lf = -1;
  if (Condition c = last_line_feed_before(here, lf); c != Condition::none) return c;
  std::int64_t end = lf == here - 1 ? lf : here;
  if (Condition c = last_line_feed_before(end, lf); c != Condition::none) return c;
  std::int64_t target = lf + 1;
  if (buf_ && target >= offset_of(contiguous_)) {
    begin_ = end_ - static_cast<std::size_t>(end_offset_ - target);
    scanned_ = 0;
    unterminated_ = false;
  } else {
    seek(target);
  }
  return Condition::none;
}

}  // namespace io::detail
