#include "common/line_reader.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace io::detail {
namespace {
constexpr std::size_t initial_capacity = 1 << 20;
constexpr std::size_t back_chunk = 1 << 16;
}  // namespace

void LineReader::attach(int fd, std::int64_t offset) {
  fd_ = fd;
  begin_ = end_ = scanned_ = 0;
  end_offset_ = offset;
  at_end_ = false;
}

void LineReader::seek(std::int64_t offset) {
  ::lseek(fd_, offset, SEEK_SET);
  attach(fd_, offset);
}

Condition LineReader::fill() {
  if (capacity_ == 0) {
    buf_ = std::make_unique_for_overwrite<char[]>(initial_capacity);
    capacity_ = initial_capacity;
  }
  if (begin_ > 0 && (end_ == capacity_ || begin_ >= capacity_ / 2)) {
    std::memmove(buf_.get(), buf_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == capacity_) {
    auto larger = std::make_unique_for_overwrite<char[]>(capacity_ * 2);
    std::memcpy(larger.get(), buf_.get(), end_);
    buf_ = std::move(larger);
    capacity_ *= 2;
  }
  for (;;) {
    ssize_t n = ::read(fd_, buf_.get() + end_, capacity_ - end_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Condition::os_failure;
    if (n == 0) at_end_ = true;
    end_ += static_cast<std::size_t>(n);
    end_offset_ += n;
    return Condition::none;
  }
}

Condition LineReader::next(std::string_view& line) {
  for (;;) {
    const char* from = buf_.get() + begin_;
    std::size_t available = end_ - begin_;
    auto* lf = available > scanned_ ? static_cast<const char*>(std::memchr(from + scanned_, '\n', available - scanned_)) : nullptr;
    if (lf != nullptr) {
      std::size_t length = static_cast<std::size_t>(lf - from);
      begin_ += length + 1;
      scanned_ = 0;
      if (length > 0 && from[length - 1] == '\r') --length;
      line = {from, length};
      return Condition::none;
    }
    if (at_end_) {
      if (available == 0) return Condition::end_of_file;
      begin_ = end_;
      scanned_ = 0;
      line = {from, available};
      return Condition::none;
    }
    scanned_ = available;
    if (Condition c = fill(); c != Condition::none) return c;
  }
}

Condition LineReader::last_line_feed_before(std::int64_t before, std::int64_t& found) {
  // First in what is still buffered, then backwards through the file in chunks.
  std::int64_t start = buffer_offset();
  if (before > start && before <= end_offset_) {
    std::size_t n = static_cast<std::size_t>(before - start);
    for (std::size_t i = n; i > 0; --i)
      if (buf_[i - 1] == '\n') {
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
  if (target >= buffer_offset()) {
    begin_ = static_cast<std::size_t>(target - buffer_offset());
    scanned_ = 0;
  } else {
    seek(target);
  }
  return Condition::none;
}

}  // namespace io::detail
