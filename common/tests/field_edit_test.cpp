/*
 * Checks the editing of single fields in both directions: numbers to text of a fixed width, and
 * text to numbers or padded characters. Most tests walk a table of inputs with exact results, and
 * the input tests look at the returned condition as well as the value. Real values are compared
 * for equality, without a tolerance, since correct rounding to the nearest single value is part of
 * what is tested. Two tests compare by rule instead: the compact reader against the general one,
 * and trimmed_length against strings built to a known length.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "common/field_edit.hpp"
#include "common/text.hpp"

namespace {

struct RealCase {
  float value;
  char kind;  // 'F' or 'E' (under 1P)
  int w, d;
  const char* expected;
};

// The final 1 is the scale factor, which puts one digit before the point: 20 with w 8 and d 2
// gives "2.00E+01". Any kind other than 'F' is edited as an exponent form.
std::string edit(const RealCase& c) {
  std::string out;
  if (c.kind == 'F') io::edit_fixed(out, c.value, c.w, c.d);
  else io::edit_exponent(out, c.value, c.w, c.d, 1);
  return out;
}

// Ties round away from zero: 0.125 gives 0.13 and 2.5 gives "3.". Only nine significant digits are
// produced and zeros follow, so 1234567.875 with four decimals ends in .8800. A negative value
// that rounds to zero loses its sign, as -0.004 does, while -0.006 becomes -0.01.
TEST(RealOutput, TableOfHardValues) {
  // A field that is too narrow first gives up the zero before the point, so 0.5 in three columns
  // is ".50"; if that is not enough it is filled with asterisks, as 12345.678 in seven columns,
  // which needs eight. Inf and NaN stand at the left of the field, unlike numbers.
  const RealCase cases[] = {
      {0.125f, 'F', 7, 2, "   0.13"},
      {-0.004f, 'F', 7, 2, "   0.00"},
      {-0.006f, 'F', 7, 2, "  -0.01"},
      {-0.5f, 'F', 7, 2, "  -0.50"},
      {0.0f, 'F', 7, 2, "   0.00"},
      {-0.0f, 'F', 7, 2, "   0.00"},
      {0.5f, 'F', 8, 6, "0.500000"},
      {26056.0f, 'F', 9, 1, "  26056.0"},
      {293.25f, 'F', 11, 1, "      293.3"},
      {1.0078125f, 'F', 10, 6, "  1.007813"},
      {1234567.875f, 'F', 12, 4, "1234567.8800"},
      {12345.678f, 'F', 7, 2, "*******"},
      {1.0f, 'E', 13, 6, " 1.000000E+00"},
      {-2.5E-5f, 'E', 13, 6, "-2.500000E-05"},
      {0.0f, 'E', 13, 6, " 0.000000E+00"},
      {0.0f, 'E', 8, 2, "0.00E+00"},
      {20.0f, 'E', 8, 2, "2.00E+01"},
      {-20.0f, 'E', 8, 2, "********"},
      {9999999.5f, 'E', 13, 6, " 1.000000E+07"},
      {1.05f, 'E', 11, 4, " 1.0500E+00"},
      {235.0118f, 'F', 11, 6, " 235.011795"},
      {2.5301E-08f, 'E', 10, 3, " 2.530E-08"},
      {9.96f, 'F', 4, 1, "10.0"},
      {0.96f, 'F', 3, 1, "1.0"},
      {0.5f, 'F', 3, 2, ".50"},
      {-0.5f, 'F', 4, 2, "-.50"},
      {0.015625f, 'F', 7, 4, " 0.0156"},   // exact 0.015625: tie on the stored value
      {0.0078125f, 'F', 8, 6, "0.007813"},
      {2.5f, 'F', 3, 0, " 3."},
      {0.94f, 'E', 12, 6, "9.400000E-01"},
      {9.9999995f, 'E', 8, 2, "1.00E+01"},
      {1.0e-40f, 'E', 12, 5, " 9.99995E-41"},
      {3.4028235e38f, 'E', 13, 6, " 3.402823E+38"},
      {std::numeric_limits<float>::infinity(), 'F', 7, 2, "Inf    "},
      {-std::numeric_limits<float>::infinity(), 'E', 13, 6, "-Inf         "},
      {std::numeric_limits<float>::quiet_NaN(), 'F', 4, 1, "NaN "},
      {-std::numeric_limits<float>::quiet_NaN(), 'F', 4, 1, "-NaN"},
      {-std::numeric_limits<float>::quiet_NaN(), 'F', 3, 1, "***"},
      {123456789.0f, 'F', 12, 1, " 123456792.0"},
      {1.0e10f, 'F', 14, 1, " 10000000000.0"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(edit(c), c.expected) << c.value << " " << c.kind << c.w << "." << c.d;
}

TEST(IntegerOutput, WidthsSignsAndLeadingZeros) {
  struct Case {
    std::int32_t v;
    // m is the least number of digits, with -1 for none asked: 5 with m 3 gives "005". The sign
    // takes a column too, so -123 does not fit in three.
    int w, m;
    const char* expected;
  } cases[] = {
      {80, 3, 3, "080"}, {5, 3, 3, "005"}, {123456, 4, -1, "****"}, {-12, 3, -1, "-12"},
      {-123, 3, -1, "***"}, {0, 2, -1, " 0"}, {INT32_MIN, 11, -1, "-2147483648"},
  };
  for (const Case& c : cases) {
    std::string out;
    io::edit_integer(out, c.v, c.w, c.m);
    EXPECT_EQ(out, c.expected) << c.v;
  }
}

TEST(RealInput, FormsOfTheENDFAndFreeFields) {
  // A sign alone can start the exponent, so "-2.53000-2" is -2.53 times 10 to the -2, or -0.0253.
  // Blanks are dropped wherever they stand, and an empty field or a bare sign reads as zero. A
  // value too small for a single, such as 1e-50, becomes zero without a condition.
  struct Case {
    const char* field;
    float expected;
  } cases[] = {
      {" 1.000000+0", 1.0f}, {"-2.53000-2", -0.0253f}, {"6.0E+3", 6000.0f}, {"6.0d3", 6000.0f},
      {"6.0 +3", 6000.0f}, {"60", 60.0f}, {"", 0.0f}, {"   ", 0.0f}, {"2.5+3", 2500.0f},
      {"1.234567-5", 1.234567e-5f}, {"1.5E", 1.5f}, {"1.5q2", 150.0f}, {"300         ", 300.0f},
      {"1e-50", 0.0f}, {"9.400001-1", 9.400001e-1f}, {" 2 9 3 . 6 ", 293.6f}, {"300E", 300.0f},
      {"+", 0.0f}, {" - ", 0.0f}, {".5", 0.5f}, {"5.", 5.0f}, {"0.e+1", 0.0f},
  };
  for (const Case& c : cases) {
    // Starts at a value that no case expects, so a reader that leaves the variable alone cannot
    // pass the cases that expect zero.
    float v = -99;
    EXPECT_EQ(io::read_real(c.field, 0, v), io::Condition::none) << c.field;
    EXPECT_EQ(v, c.expected) << c.field;
  }
  float v = 0;
  EXPECT_EQ(io::read_real("inf", 0, v), io::Condition::none);
  EXPECT_TRUE(std::isinf(v));
  EXPECT_EQ(io::read_real("-NaN", 0, v), io::Condition::none);
  EXPECT_TRUE(std::isnan(v));
  // INF and NAN only as the whole word; a bare-sign exponent needs its digits; the mantissa
  // needs a digit.
  for (const char* f : {"1.0x", "1.2.3", "INFINITY", "-Infinity", "NaNs", "300+", "3.5 -", "E5", ".", "-.", "+E5", ".E5"})
    EXPECT_EQ(io::read_real(f, 0, v), io::Condition::malformed) << f;
  EXPECT_EQ(io::read_real("1e39", 0, v), io::Condition::out_of_range);
  // The exponent itself is beyond a 32-bit integer; it must still count as too large and not wrap
  // round to a small one.
  EXPECT_EQ(io::read_real("1e999999999999", 0, v), io::Condition::out_of_range);
  // Without a point in the field, the second argument places one: 12345 with 2 decimals is 123.45.
  EXPECT_EQ(io::read_real("12345", 2, v), io::Condition::none);
  EXPECT_EQ(v, 123.45f);
}

// The compact form's reader takes only what it reads as the reader of every form does: the
// same value to the bit, or the field left to that reader.
TEST(RealInput, CompactFormReadsAsEveryForm) {
  // The literal after \xff is split because a hex escape takes every hex digit that follows, and
  // the 1 would become part of it.
  const char* fields[] = {
      " 1.000000+0", "-2.605600+4", " 5.545400+1", "1.234567-5", "9.999999+9", "1.0000001+0", "0.000000+0",
      "-0.0", "-0.000000-9", " 1.000000-11", "1.000000+10", "1.5E", "1.5e-3", "1.5D+03", "1.5q2", "1.5+003",
      "1.5+0003", "300", "300+", "300E", "1.2.3", ".5", "5.", ".", "-", "+", "E5", " 6.0E+3 ", "6.0 +3", "12345678",
      "1234567", "0001234567", "0.0001234567", "1.0x", "inf", "-NaN", "1e-10", "1e10", "1e11", "1.-9", "-.5+1",
      "7E-0", "1+2 ", "\xff" "1.0", "1.0\t", "  ", "",
  };
  for (const char* f : fields) {
    // The decimals matter for fields without a point: "300" is 300 with 0 and 3 with 2.
    for (int d : {0, 2}) {
      float compact = -99, any = -99;
      bool taken = io::read_compact_real(f, d, compact);
      io::Condition c = io::read_any_real(f, d, any);
      if (!taken) {
        // A refused field must leave the result untouched.
        EXPECT_EQ(compact, -99) << f;
        continue;
      }
      EXPECT_EQ(c, io::Condition::none) << f;
      // Comparing bits tells -0.0 from 0.0, which == treats as equal.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(compact), std::bit_cast<std::uint32_t>(any)) << f << " d=" << d;
    }
  }
  float v = 0;
  // The comparison above would also hold for a reader that refused every field, so these common
  // shapes must be taken, and those in the next list must be left to the general reader.
  for (const char* f : {" 1.000000+0", "-2.53000-2", "6.0E+3", "-0.0", "1.5e-3"}) EXPECT_TRUE(io::read_compact_real(f, 0, v)) << f;
  for (const char* f : {"6.0 +3", "12345678", "1.000000-11", "300+", "E5", "inf"}) EXPECT_FALSE(io::read_compact_real(f, 0, v)) << f;
}

TEST(IntegerInput, BlanksSignsAndConditions) {
  std::int32_t v = 0;
  // Blanks are skipped and do not count as zeros, so "12   " is 12 and not 12000.
  for (const char* f : {"   12", "12   ", "1 2  ", "+12"}) {
    EXPECT_EQ(io::read_integer(f, v), io::Condition::none) << f;
    EXPECT_EQ(v, 12) << f;
  }
  // The lowest value has a magnitude one above the highest positive one; the same digits without
  // the sign are out of range further down.
  EXPECT_EQ(io::read_integer("-2147483648", v), io::Condition::none);
  EXPECT_EQ(v, INT32_MIN);
  EXPECT_EQ(io::read_integer("1.5", v), io::Condition::malformed);
  EXPECT_EQ(io::read_integer("12a", v), io::Condition::malformed);
  EXPECT_EQ(io::read_integer("2147483648", v), io::Condition::out_of_range);
  // Too long even for 64 bits, so the range check cannot rest on a wider sum that is tested only
  // at the end.
  EXPECT_EQ(io::read_integer("99999999999999999999999", v), io::Condition::out_of_range);
}

TEST(TextInput, RightmostColumnsOrPadded) {
  char item[8];
  io::read_text("abc", 8, item);
  EXPECT_EQ(std::string(item, 8), "abc     ");
  char twelve[12];
  // The width and not the length of the text decides: 11 of the 12 characters are taken and the
  // last place is blank.
  io::read_text("ABCDEFGHIJKL", 11, twelve);
  EXPECT_EQ(std::string(twelve, 12), "ABCDEFGHIJK ");
  char four[4];
  // When the field is wider than the item, its rightmost characters are kept: six columns into
  // four places leave "3456".
  io::read_text("123456", 6, four);
  EXPECT_EQ(std::string(four, 4), "3456");
}

}  // namespace

namespace {

TEST(RealInput, NearestSingleValueForLongAndTieDigitStrings) {
  // 1 + 2^-24 is halfway between 1 and the next single value: ties go to even (1.0); any
  // nonzero digit after it, however far, goes up.
  std::string half = "1.000000059604644775390625";
  float v = 0;
  ASSERT_EQ(io::read_real(half, 0, v), io::Condition::none);
  EXPECT_EQ(v, 1.0f);
  // The deciding digit stands 150 zeros further on, so a reader that ignored the far digits would
  // see a tie and return 1.0.
  ASSERT_EQ(io::read_real(half + std::string(150, '0') + "1", 0, v), io::Condition::none);
  EXPECT_EQ(v, std::nextafter(1.0f, 2.0f));
  ASSERT_EQ(io::read_real(std::string(200, '1'), 0, v), io::Condition::out_of_range);
  // The 30 zeros after the point only move the exponent; the seven digits behind them must all
  // count.
  ASSERT_EQ(io::read_real("0." + std::string(30, '0') + "1234567", 0, v), io::Condition::none);
  EXPECT_EQ(v, 1.234567e-31f);
  ASSERT_EQ(io::read_real(" 1.234567+4", 0, v), io::Condition::none);
  EXPECT_EQ(v, 12345.67f);
}

// Trailing blanks counted a word at a time against a count column by column, for every length
// of text up to three words and a half, every place of its last other character and other
// characters (a NUL among them) before it.
TEST(Text, TrimmedLengthMatchesAColumnByColumnCount) {
  for (std::size_t length = 0; length <= 56; ++length) {
    for (std::size_t used = 0; used <= length; ++used) {
      for (char other : {'x', '\0', ' '}) {
        std::string s(length, ' ');
        // Places the other character at every third position before the last used one, and the 'y'
        // then fixes the answer: with length 10 and used 5, positions 0 and 3 are set, 'y' goes to
        // 4 and the result must be 5. With used 0 the string stays all blank.
        for (std::size_t i = 0; i + 1 < used; i += 3) s[i] = other;
        if (used > 0) s[used - 1] = 'y';
        EXPECT_EQ(io::trimmed_length(s), used) << length << " " << used;
      }
    }
  }
}

}  // namespace
