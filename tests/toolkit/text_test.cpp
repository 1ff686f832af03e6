/*
 * Checks blank trimming, upper-casing and the reading of numbers from fields that may hold zero
 * bytes, stray letters or too many digits.
 */
#include "toolkit/text.h"

#include <gtest/gtest.h>

namespace lapwell {
namespace {

using namespace std::string_literals;

TEST(Text, ZeroBytesAreBlanksButAccentedLettersAreNot) {
  EXPECT_TRUE(IsBlank("\0 \t"s));
  EXPECT_EQ(STRIP("\0 \x82 a \0"s), "\x82 a");
  EXPECT_EQ(TrimCtl("  ab ", Trim::Left), "ab ");
  EXPECT_EQ(TrimCtl("  ab ", Trim::Right), "  ab");
  EXPECT_EQ(UpCase("jos\x82-z{"), "JOS\x82-Z{");
}

TEST(Text, NumbersAreReadFromFields) {
  struct Case {
    std::string Text;
    int Integer;
    std::int64_t TenThousandths;
    int Rounded;
  };
  // StrToInt stops at an inner blank, while NumericValue skips it and cuts to four decimals, so
  // .12345 is 1234. For the row of nines they give four and nine whole digits. RoundedValue rounds
  // halves away from zero.
  const Case cases[] = {
      {" -12a", -12, -120000, -12},
      {"--5", 5, 0, 0},
      {"abc", 0, 0, 0},
      {"\0\0\0\0"s, 0, 0, 0},
      {"12.5", 12, 125000, 13},
      {"1 2 ", 1, 120000, 12},
      {".12345.6", 0, 1234, 0},
      {"-2.5", -2, -25000, -3},
      {"99999999999999999999999", 9999, 9999999990000, 999999999},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(StrToInt(test.Text), test.Integer) << test.Text;
    EXPECT_EQ(NumericValue(test.Text), test.TenThousandths) << test.Text;
    EXPECT_EQ(RoundedValue(test.Text), test.Rounded) << test.Text;
  }
}

}  // namespace
}  // namespace lapwell
