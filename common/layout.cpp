// Parsing of layout texts such as (A6,16X,E12.0) or (1P,9E8.2) into descriptors.
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "common/layout.hpp"
#include "common/read_plan.hpp"

namespace io {
namespace {

// Turns a layout text into a flat descriptor list and, for layouts of one plain record, into a
// table of fields at fixed columns. Parsing is recursive descent: parse() runs list(), which hands
// what it does not consume itself to item(), and item() calls list() again for a group. They share
// the position i_ and append to d_. The Layout constructor then takes the list and the restart
// index, and from_text() keeps the outcome per text.
class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  // Moves d_ out, so a Parser serves for one call; last_group() is a separate index and stays
  // readable afterwards.
  std::vector<Descriptor> parse() {
    skip_blanks();
    expect('(');
    list();
    expect(')');
    skip_blanks();
    if (i_ != s_.size()) bad("text after the closing parenthesis");
    if (steps(0, d_.size()) > most_steps) bad("nested repeat counts beyond what one statement can do");
    return std::move(d_);
  }

  std::size_t last_group() const { return last_group_; }

 private:
  [[noreturn]] void bad(const char* why) const {
    throw std::invalid_argument("layout " + std::string(s_) + ": " + why);
  }
  void skip_blanks() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  // Leaves i_ on the character returned, past any blanks, so a caller consumes it with a plain
  // ++i_.
  char peek() {
    skip_blanks();
    return i_ < s_.size() ? upper(s_[i_]) : '\0';
  }
  static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
  static bool digit(char c) { return c >= '0' && c <= '9'; }
  void expect(char c) {
    if (peek() != c) bad("unexpected character");
    ++i_;
  }
  // A number with optional leading zeros; -1 when none stands here.
  int number() {
    skip_blanks();
    if (i_ >= s_.size() || !digit(s_[i_])) return -1;
    long n = 0;
    while (i_ < s_.size() && digit(s_[i_])) {
      n = n * 10 + (s_[i_++] - '0');
      // Tested after each digit, so n cannot overflow however long the run of digits; 100000
      // itself passes.
      if (n > 100000) bad("number too large");
    }
    return static_cast<int>(n);
  }

  // Items up to the closing parenthesis of the current list, separated by commas or slashes.
  void list() {
    for (;;) {
      char c = peek();
      // The parenthesis is left for the caller's expect(). At the end of the text peek() gives
      // '\0', which item() rejects, so the loop ends there too.
      if (c == ')') return;
      if (c == ',') {
        // Commas are only passed over, never required: 1PE9.2 reads as 1P and then E9.2.
        ++i_;
        continue;
      }
      if (c == '/') {
        ++i_;
        d_.push_back({.kind = Descriptor::Kind::slash});
        continue;
      }
      item();
    }
  }

  void item() {
    char c = peek();
    if (c == '\'' || c == '"') return literal(c);
    bool negative = false;
    if (c == '-' || c == '+') {
      negative = c == '-';
      ++i_;
    }
    int n = number();
    c = peek();
    if (c == '\0') bad("unexpected end");
    ++i_;
    Descriptor d{.kind = Descriptor::Kind::skip};
    switch (c) {
      case 'P':
        if (n < 0) bad("P without a scale factor");
        d.kind = Descriptor::Kind::scale;
        d.count = negative ? -n : n;
        d_.push_back(d);
        return;
      case 'X':
        d.count = n < 0 ? 1 : n;
        break;
      case '(': {
        // An index rather than a reference, because list() appends to d_ and may reallocate it. In
        // (I5,2(F6.1,1X),A4) the group stands at 1 and its end becomes 4, the index of A4.
        std::size_t at = d_.size();
        d_.push_back({.kind = Descriptor::Kind::group, .repeat = n < 0 ? 1 : n});
        if (depth_ == 0) last_group_ = at;
        ++depth_;
        list();
        expect(')');
        --depth_;
        d_[at].end = d_.size();
        return;
      }
      case 'I':
      case 'F':
      case 'E':
      case 'A':
        d.kind = c == 'I' ? Descriptor::Kind::integer
                 : c == 'F' ? Descriptor::Kind::fixed
                 : c == 'E' ? Descriptor::Kind::exponent
                            : Descriptor::Kind::text;
        d.repeat = n < 0 ? 1 : n;
        d.width = number();
        if (d.width == 0 || (d.width < 0 && c != 'A')) bad("field without a width");
        d.digits = c == 'I' ? -1 : 0;
        if (c != 'A' && peek() == '.') {
          ++i_;
          d.digits = number();
          if (d.digits < 0) bad("point without digits");
        } else if (c == 'F' || c == 'E') {
          bad("real field without decimals");
        }
        break;
      default:
        bad("unknown descriptor");
    }
    if (negative) bad("sign before a descriptor");
    d_.push_back(d);
  }

  // Descriptors that one walk through d_[from, to) carries out, repeat counts included, capped
  // above most_steps. A layout given at run time could otherwise nest its counts into a walk
  // of billions of steps, each of which may write a literal.
  static constexpr double most_steps = 1e6;
  // Sums in double because nested products can exceed an integer. For 1000(1000(I5)) the inner
  // group gives 1000 * (1 + 1) = 2000 and the outer 1000 * (1 + 2000) = 2001000, over the cap.
  double steps(std::size_t from, std::size_t to) const {
    double n = 0;
    for (std::size_t i = from; i < to && n <= most_steps; ++i) {
      const Descriptor& d = d_[i];
      if (d.kind == Descriptor::Kind::group) {
        n += d.repeat * (1 + steps(i + 1, d.end));  // each repetition is a step, empty or not
        // The loop's ++i then lands on the first descriptor after the group, whose contents are
        // already counted.
        i = d.end - 1;
      } else {
        n += d.is_data() ? d.repeat : 1;
      }
    }
    return n;
  }

  // Reads s_ directly, not through peek(), so blanks and lower case are kept. A doubled mark
  // stands for one: 'it''s' gives it's.
  void literal(char mark) {
    ++i_;
    std::string text;
    for (;;) {
      if (i_ >= s_.size()) bad("literal without its closing mark");
      char c = s_[i_++];
      if (c == mark) {
        if (i_ < s_.size() && s_[i_] == mark) {
          text += mark;
          ++i_;
          continue;
        }
        break;
      }
      text += c;
    }
    d_.push_back({.kind = Descriptor::Kind::literal, .literal = std::move(text)});
  }

  std::string_view s_;
  std::size_t i_ = 0;
  int depth_ = 0;
  std::size_t last_group_ = 0;
  std::vector<Descriptor> d_;
};

}  // namespace

Layout::Layout(std::string_view text) : text_(text) {
  Parser p(text);
  d_ = p.parse();
  // Must follow parse(), which sets the index.
  restart_ = p.last_group();
  single_text_ = d_.size() == 1 && d_[0].kind == Descriptor::Kind::text && d_[0].repeat == 1;
  std::size_t column = 0;
  for (const Descriptor& d : d_) {
    // A scale factor moves no column and has no effect on reading, so it does not prevent a plan.
    bool placed = d.is_data() ? d.width > 0 : d.kind == Descriptor::Kind::skip || d.kind == Descriptor::Kind::scale;
    if (!placed) {
      // Fields placed before this descriptor are dropped too, as half a plan would misread the
      // record.
      plan_.clear();
      plan_kinds_ = 0;
      return;
    }
    if (d.kind == Descriptor::Kind::skip) column += static_cast<std::size_t>(d.count);
    // For (A6,2I3,2X,F8.2) the fields land at columns 0, 6, 9 and 14.
    for (int r = 0; d.is_data() && r < d.repeat; ++r) {
      std::size_t width = static_cast<std::size_t>(d.width);
      // Keeps the shift at 62 or less, within the 64 bits.
      if (plan_.size() < fields_in_kinds)
        plan_kinds_ |= (static_cast<std::uint64_t>(item_kind_of(d.kind)) + 1) << (2 * plan_.size());
      plan_.push_back({column, width, d.digits, detail::field_reader(d.kind),
                       d.kind == Descriptor::Kind::integer ? plain_integer_reader(width) : nullptr});
      column += width;
    }
  }
}

// The map owns each Layout through a pointer and erases none, so returned pointers survive
// rehashing. A text that fails is stored as null and not parsed again.
const Layout* Layout::from_text(std::string_view text) {
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  static std::unordered_map<std::string, std::unique_ptr<Layout>, Hash, std::equal_to<>> parsed;
  auto it = parsed.find(text);
  if (it != parsed.end()) return it->second.get();
  std::unique_ptr<Layout> layout;
  try {
    layout = std::make_unique<Layout>(text);
  } catch (const std::invalid_argument&) {
  }
  return parsed.emplace(std::string(text), std::move(layout)).first->second.get();
}

}  // namespace io
