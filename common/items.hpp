// The values of one read or write: 32-bit integers, single-precision reals and fixed-length
// texts, each a scalar or an array whose elements follow one another in index order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/text.hpp"

namespace io {

enum class ItemKind : std::uint8_t { integer, real, text };

// An item to be written. Scalars are held by value, arrays by reference.
class Out {
 public:
  Out(std::int32_t v) : kind_(ItemKind::integer), count_(1), int_(v) {}
  Out(float v) : kind_(ItemKind::real), count_(1), real_(v) {}
  // A double literal such as 1.5 does not compile as an item; it must be written 1.5f.
  Out(double) = delete;  // every real of the suite is single precision
  // Unlike a number, a text scalar keeps only an address and a length, so its characters must stay
  // in place until the item has been used. A temporary string in the braced list of a write lasts
  // long enough, as it lives to the end of that full expression.
  Out(std::string_view s) : kind_(ItemKind::text), count_(1), base_(s.data()), length_(s.size()) {}
  Out(const char* s) : Out(std::string_view(s)) {}
  Out(const std::string& s) : Out(std::string_view(s)) {}
  template <std::size_t N>
  Out(const Text<N>& t) : Out(t.view()) {}

  static Out integers(std::span<const std::int32_t> a) { return Out(ItemKind::integer, a.data(), a.size(), 0, sizeof(std::int32_t)); }
  static Out reals(std::span<const float> a) { return Out(ItemKind::real, a.data(), a.size(), 0, sizeof(float)); }
  // count texts of `length` characters, `stride` bytes apart.
  static Out texts(const char* base, std::size_t length, std::size_t count, std::size_t stride) {
    // `length` and `stride` differ when the texts lie inside larger elements: with length 4 and
    // stride 12, element 2 is the four characters from byte 24.
    return Out(ItemKind::text, base, count, length, stride);
  }
  // An empty span has no first element to take an address from, hence the null base, which goes
  // with a count of 0.
  template <std::size_t N>
  static Out texts(std::span<const Text<N>> a) { return texts(a.empty() ? nullptr : a.data()->c.data(), N, a.size(), sizeof(Text<N>)); }

  // The caller picks the accessor that matches the kind and keeps the index below count(); the
  // accessors take both as given.
  ItemKind kind() const { return kind_; }
  std::size_t count() const { return count_; }
  std::int32_t integer(std::size_t i) const;
  float real(std::size_t i) const;
  std::string_view text(std::size_t i) const;

 private:
  Out(ItemKind k, const void* base, std::size_t count, std::size_t length, std::size_t stride)
      : kind_(k), array_(true), count_(count), base_(base), length_(length), stride_(stride) {}

  ItemKind kind_;
  // Tells where a number is: false means in `int_` or `real_`, true means at `base_` plus index
  // times `stride_`.
  bool array_ = false;
  std::size_t count_;
  std::int32_t int_ = 0;
  float real_ = 0;
  const void* base_ = nullptr;
  std::size_t length_ = 0;
  std::size_t stride_ = 0;
};

// An item to be read into: a reference to the caller's variable or array.
class In {
 public:
  // A scalar is an array of one element here, so the accessors need no separate case for it, as
  // those of Out do.
  In(std::int32_t& v) : kind_(ItemKind::integer), base_(&v), count_(1), stride_(sizeof v) {}
  In(float& v) : kind_(ItemKind::real), base_(&v), count_(1), stride_(sizeof v) {}
  template <std::size_t N>
  In(Text<N>& t) : kind_(ItemKind::text), base_(t.c.data()), count_(1), length_(N), stride_(sizeof t) {}
  In(std::span<char> text) : kind_(ItemKind::text), base_(text.data()), count_(1), length_(text.size()), stride_(text.size()) {}

  static In integers(std::span<std::int32_t> a) { return In(ItemKind::integer, a.data(), a.size(), 0, sizeof(std::int32_t)); }
  static In reals(std::span<float> a) { return In(ItemKind::real, a.data(), a.size(), 0, sizeof(float)); }
  static In texts(char* base, std::size_t length, std::size_t count, std::size_t stride) {
    return In(ItemKind::text, base, count, length, stride);
  }
  template <std::size_t N>
  static In texts(std::span<Text<N>> a) { return texts(a.empty() ? nullptr : a.data()->c.data(), N, a.size(), sizeof(Text<N>)); }

  ItemKind kind() const { return kind_; }
  std::size_t count() const { return count_; }
  // The accessors are const yet give writable access: a const In fixes which variable is meant,
  // not its content, and the read routines take their items as const.
  std::int32_t& integer(std::size_t i) const { return *reinterpret_cast<std::int32_t*>(static_cast<char*>(base_) + i * stride_); }
  float& real(std::size_t i) const { return *reinterpret_cast<float*>(static_cast<char*>(base_) + i * stride_); }
  std::span<char> text(std::size_t i) const { return {static_cast<char*>(base_) + i * stride_, length_}; }

 private:
  In(ItemKind k, void* base, std::size_t count, std::size_t length, std::size_t stride)
      : kind_(k), base_(base), count_(count), length_(length), stride_(stride) {}

  ItemKind kind_;
  void* base_;
  std::size_t count_;
  std::size_t length_ = 0;
  std::size_t stride_;
};

inline std::int32_t Out::integer(std::size_t i) const {
  return array_ ? *reinterpret_cast<const std::int32_t*>(static_cast<const char*>(base_) + i * stride_) : int_;
}
inline float Out::real(std::size_t i) const {
  return array_ ? *reinterpret_cast<const float*>(static_cast<const char*>(base_) + i * stride_) : real_;
}
// A scalar text also goes through `base_`, at offset 0 whatever the index.
inline std::string_view Out::text(std::size_t i) const {
  return {static_cast<const char*>(base_) + (array_ ? i * stride_ : 0), length_};
}

}  // namespace io
