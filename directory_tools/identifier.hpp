// Table identifiers: the ten characters of columns 1-10 of a directory line and of the first
// line of an ACE table, compared byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "common/text.hpp"

using Identifier = io::Text<10>;

// The identifier's ten bytes as two integers, for hashing and comparing.
struct IdentifierBytes {
  std::uint64_t head;
  std::uint16_t tail;

  explicit IdentifierBytes(const Identifier& id) {
    std::memcpy(&head, id.c.data(), sizeof head);
    std::memcpy(&tail, id.c.data() + sizeof head, sizeof tail);
  }
  std::uint64_t hash() const { return (head ^ (std::uint64_t{tail} << 48 | tail)) * 0x9E3779B97F4A7C15ull; }
  bool operator==(const IdentifierBytes&) const = default;
};

struct IdentifierHash {
  std::size_t operator()(const Identifier& id) const noexcept { return IdentifierBytes(id).hash() >> 16; }
};

template <class Value>
using IdentifierMap = std::unordered_map<Identifier, Value, IdentifierHash>;

// A set of identifiers asked about once for every record of a data file, nearly always for one
// it does not hold. A bit per hash value, eight for each slot, answers most such questions from
// a few kilobytes that stay in the cache while the file streams past; the rest go to an
// open-addressing table at most a quarter full.
class IdentifierSet {
 public:
  IdentifierSet() : slots_(64), marks_(8) {}

  void insert(const Identifier& id) {
    if (4 * (used_ + 1) > slots_.size()) grow();
    if (place(IdentifierBytes(id))) ++used_;
  }

  bool contains(const Identifier& id) const {
    IdentifierBytes key(id);
    std::uint64_t mark = key.hash() >> (shift_ - 3);
    if ((marks_[mark >> 6] >> (mark & 63) & 1) == 0) return false;
    for (std::size_t i = first_slot(key);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (!s.used) return false;
      if (s.key == key) return true;
    }
  }

 private:
  struct Slot {
    IdentifierBytes key{Identifier()};
    bool used = false;
  };

  std::size_t first_slot(const IdentifierBytes& key) const { return key.hash() >> shift_; }

  bool place(const IdentifierBytes& key) {
    std::uint64_t mark = key.hash() >> (shift_ - 3);
    marks_[mark >> 6] |= std::uint64_t{1} << (mark & 63);
    for (std::size_t i = first_slot(key);; i = (i + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[i];
      if (s.used && s.key == key) return false;
      if (!s.used) {
        s = {key, true};
        return true;
      }
    }
  }

  void grow() {
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    marks_.assign(2 * marks_.size(), 0);
    --shift_;
    for (const Slot& s : old)
      if (s.used) place(s.key);
  }

  std::vector<Slot> slots_;
  std::vector<std::uint64_t> marks_;  // 8 bits for each slot
  unsigned shift_ = 64 - 6;  // the top bits of the hash pick the slot of a table of 2^6
  std::size_t used_ = 0;
};
