// Layout texts and records on arbitrary input: the first line is a layout, the lines after it
// are records read into integers, reals and texts, which are then written back by the layout.
// A flat layout's read by its plan, and a read into variables tied to its fields, must give
// what the layout walk gives.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "common/layout.hpp"
#include "common/record_walk.hpp"
#include "common/text.hpp"
#include "common/tied_read.hpp"

namespace {

class Lines final : public io::detail::RecordSource, public io::detail::RecordSink {
 public:
  explicit Lines(std::string_view text) {
    while (!text.empty() && lines_.size() < 64) {
      std::size_t lf = text.find('\n');
      lines_.emplace_back(text.substr(0, lf));
      text = lf == std::string_view::npos ? std::string_view{} : text.substr(lf + 1);
    }
  }
  io::Condition next(std::string_view& r) override {
    if (at_ == lines_.size()) return io::Condition::end_of_file;
    r = lines_[at_++];
    return io::Condition::none;
  }
  io::Condition put(std::string_view) override {
    return ++written_ > 100000 ? io::Condition::overflow : io::Condition::none;
  }

 private:
  std::vector<std::string> lines_;
  std::size_t at_ = 0;
  std::size_t written_ = 0;
};

// The variables of one read, in the same order as the layout's data descriptors.
struct Variables {
  std::int32_t ints[12] = {};
  float reals[12] = {};
  io::Text<8> texts[12];
  std::size_t records = 0;

  std::vector<io::In> items(const io::Layout& layout, int n) {
    std::vector<io::In> in;
    for (const io::Descriptor& d : layout.descriptors()) {
      if (!d.is_data()) continue;
      std::size_t k = in.size() % 12;
      if (d.kind == io::Descriptor::Kind::integer) in.push_back(io::In::integers(std::span(ints + k, std::min<std::size_t>(n, 12 - k))));
      else if (d.kind == io::Descriptor::Kind::text) in.push_back(texts[k]);
      else in.push_back(reals[k]);
      if (in.size() >= 16) break;
    }
    return in;
  }
  bool operator==(const Variables& o) const {
    if (std::memcmp(ints, o.ints, sizeof ints) != 0 || std::memcmp(reals, o.reals, sizeof reals) != 0) return false;
    for (std::size_t k = 0; k < 12; ++k)
      if (texts[k].view() != o.texts[k].view()) return false;
    return records == o.records;
  }
};

// The records of the input read by the plan and by the walk, with integer items of up to three
// elements so that a read goes on to further records.
void compare_plan_with_walk(const io::Layout& layout, std::string_view records, int n) {
  if (layout.plan().empty()) return;
  Variables planned, walked;
  Lines plan_lines(records), walk_lines(records);
  std::vector<io::In> plan_items = planned.items(layout, n), walk_items = walked.items(layout, n);
  io::Condition a = io::detail::read_by_plan(layout.plan(), plan_items, plan_lines);
  io::Condition b = io::detail::read_by_walk(layout, walk_items, walk_lines);
  io::Condition c = io::Condition::none;
  std::string_view ignored;
  while (plan_lines.next(ignored) == c) ++planned.records;
  while (walk_lines.next(ignored) == c) ++walked.records;
  if (a != b || !(planned == walked)) __builtin_trap();
}

template <class T>
bool same_bytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The records of the input read into scalar variables of the types T tied to the layout's
// fields, and into the same variables as In items by the walk.
template <class... T>
void compare_tied_with_walk(const io::Layout& layout, std::string_view records) {
  std::tuple<T...> tied{}, walked{};
  Lines tied_lines(records), walk_lines(records);
  if (!std::apply([&](T&... x) { return io::detail::fields_fit(layout, x...); }, tied)) return;
  std::string_view record;
  io::Condition a = tied_lines.next(record);
  if (a == io::Condition::none) a = std::apply([&](T&... x) { return io::detail::read_fields(record, layout, x...); }, tied);
  io::Condition b = std::apply(
      [&](T&... x) {
        const io::In in[] = {io::In(x)...};
        return io::detail::read_by_walk(layout, in, walk_lines);
      },
      walked);
  bool same = [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (same_bytes(std::get<I>(tied), std::get<I>(walked)) && ...);
  }(std::index_sequence_for<T...>());
  std::string_view rest_a, rest_b;
  while (same && tied_lines.next(rest_a) == io::Condition::none) same = walk_lines.next(rest_b) == io::Condition::none;
  if (a != b || !same || walk_lines.next(rest_b) == io::Condition::none) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t lf = input.find('\n');
  std::string_view text = input.substr(0, lf);
  std::optional<io::Layout> parsed;
  try {
    parsed.emplace(text);
  } catch (const std::invalid_argument&) {
    return 0;
  }
  const io::Layout* layout = &*parsed;
  std::string_view records = lf == std::string_view::npos ? std::string_view{} : input.substr(lf + 1);
  compare_plan_with_walk(*layout, records, static_cast<int>(size % 4));
  switch (size % 3) {
    case 0: compare_tied_with_walk<io::Text<66>, std::int32_t, std::int32_t, std::int32_t, std::int32_t>(*layout, records); break;
    case 1: compare_tied_with_walk<float, float, std::int32_t, std::int32_t, std::int32_t, std::int32_t>(*layout, records); break;
    default: compare_tied_with_walk<std::int32_t, io::Text<8>, float>(*layout, records);
  }
  Lines lines(records);

  std::int32_t ints[12] = {};
  float reals[12] = {};
  io::Text<8> texts[12];
  int n = static_cast<int>(size % 13);
  std::vector<io::In> in = {io::In::integers(std::span(ints, n)), io::In::reals(std::span(reals, n)),
                            io::In::texts(std::span(texts, n))};
  // Items in the order the layout's data descriptors ask for them, where it can be told.
  std::vector<io::In> ordered;
  for (const io::Descriptor& d : layout->descriptors()) {
    if (!d.is_data() || ordered.size() >= 12) continue;
    std::size_t k = ordered.size();
    if (d.kind == io::Descriptor::Kind::integer) ordered.push_back(ints[k]);
    else if (d.kind == io::Descriptor::Kind::text) ordered.push_back(texts[k]);
    else ordered.push_back(reals[k]);
  }
  io::detail::read_records(*layout, ordered, lines);
  io::detail::read_records(*layout, in, lines);

  std::vector<io::Out> out;
  for (std::size_t k = 0; k < ordered.size(); ++k) {
    const io::Descriptor* d = nullptr;
    std::size_t seen = 0;
    for (const io::Descriptor& x : layout->descriptors())
      if (x.is_data() && seen++ == k) d = &x;
    if (d->kind == io::Descriptor::Kind::integer) out.emplace_back(ints[k]);
    else if (d->kind == io::Descriptor::Kind::text) out.emplace_back(texts[k]);
    else out.emplace_back(reals[k]);
  }
  io::detail::write_records(*layout, out, lines);
  return 0;
}
