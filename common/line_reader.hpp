// Sequential reading of the lines of a file descriptor through one buffer of fixed size, with
// the offsets kept so that a channel can step back and switch to writing in place.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "common/field_edit.hpp"

namespace io::detail {

class LineReader {
 public:
  // The longest part of a line that a record holds: the rest of a longer line is read through
  // and passed over, so memory stays flat however long a line is.
  static constexpr std::size_t record_limit = longest_record;

  void attach(int fd, std::int64_t offset);

  // The next line without its line end (and without a carriage return before the line feed),
  // cut to record_limit; end_of_file when none is left, os_failure with errno set when the
  // system fails.
  Condition next(std::string_view& line) {
    // A line that ends in what is buffered and not yet searched is found here, inline.
    if (scanned_ == 0 && end_ > begin_) {
      const char* from = buf_.get() + begin_;
      std::size_t available = end_ - begin_;
      if (auto* lf = static_cast<const char*>(std::memchr(from, '\n', available))) {
        take_line(from, lf, line);
        return Condition::none;
      }
      scanned_ = available;
    }
    return next_beyond_buffer(line);
  }

  // File offset of the next line to read.
  std::int64_t offset() const { return offset_of(begin_); }

  // Makes the line that ends just before offset() the next one to read. Seekable files only.
  Condition step_back();

  // Drops what is buffered; the next line is read from `offset`.
  void seek(std::int64_t offset);

  // The line read last was the file's last and had no line end.
  bool last_line_unterminated() const { return unterminated_; }

 private:
  // The line from `from` (at begin_) to the line feed at `lf`, less a carriage return before
  // it and cut to record_limit; the next line starts after the line feed.
  void take_line(const char* from, const char* lf, std::string_view& line) {
    std::size_t length = static_cast<std::size_t>(lf - from);
    begin_ += length + 1;
    if (length > 0 && from[length - 1] == '\r') --length;
    line = {from, length < record_limit ? length : record_limit};
  }
  Condition next_beyond_buffer(std::string_view& line);
  Condition fill();
  Condition read_more();
  Condition cut_line(std::string_view& line);
  // File offset of buf_[i], for i at or after contiguous_.
  std::int64_t offset_of(std::size_t i) const { return end_offset_ - static_cast<std::int64_t>(end_ - i); }
  // Offset of the last line feed before `before`, or -1.
  Condition last_line_feed_before(std::int64_t before, std::int64_t& found);

  int fd_ = -1;
  std::unique_ptr<char[]> buf_;  // allocated at the first read: many channels are only written
  std::size_t begin_ = 0;        // next unread byte
  std::size_t end_ = 0;          // end of the bytes read into buf_
  std::size_t scanned_ = 0;      // bytes after begin_ known to hold no line feed
  std::size_t contiguous_ = 0;   // buf_[contiguous_, end_) lies in the file as it lies here
  std::int64_t end_offset_ = 0;  // file offset of buf_[end_]
  bool at_end_ = false;
  bool unterminated_ = false;
};

}  // namespace io::detail
