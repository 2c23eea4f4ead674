#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "host/format.h"
#include "host/script_error.h"

namespace tarnholm {
namespace {

template <class... A>
std::string printfText(const char* fmt, A... args) {
  char buffer[256];
  const int size = std::snprintf(buffer, sizeof buffer, fmt, args...);
  return std::string(buffer, static_cast<std::size_t>(size));
}

TEST(Format, MatchesPrintfForEachConversion) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {format("%s aboard", "Kira"), printfText("%s aboard", "Kira")},
      {format("%d", 2.7), printfText("%d", 2)},
      {format("%d", -2.7), printfText("%d", -2)},
      {format("%i ships", 12), printfText("%i ships", 12)},
      {format("%2i:%2i", 7, 45), printfText("%2i:%2i", 7, 45)},
      {format("%.1f", 2.25), printfText("%.1f", 2.25)},
      {format("%.1f", 3), printfText("%.1f", 3.0)},
      {format("100%% of %i", 3), printfText("100%% of %i", 3)},
      {format("%5.2f", 3.14159), printfText("%5.2f", 3.14159)},
      {format("%-4s|", "ab"), printfText("%-4s|", "ab")},
      {format("%x", 255), printfText("%x", 255)},
      {format("%03d", 7), printfText("%03d", 7)},
      {format("%s", 3.0), "3"},
      {format("%s", 42), "42"},
      {format("%s", 2.5), "2.5"},
      {format("%s", ""), ""},
      // Outside text is only ever an argument; its placeholders are not filled.
      {format("%s%i", "50%d %s", 3), "50%d %s3"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, PlainPlaceholdersMatchPrintfWhereTheyCouldPart) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  const std::string withNul("ab\0cd", 5);
  const std::string longText(200, 'x');
  const std::vector<Case> cases = {
      {format("[%s]", ""), printfText("[%s]", "")},
      {format("[%s]", withNul), printfText("[%s]", withNul.c_str())},
      {format("[%.5s]", withNul), printfText("[%.5s]", withNul.c_str())},
      {format("%s", longText), longText},
      {format("%-201s|", longText), longText + " |"},
      {format("%d", LLONG_MIN), printfText("%lld", LLONG_MIN)},
      {format("%i", LLONG_MAX), printfText("%lld", LLONG_MAX)},
      {format("%d/%i", -42, 0), printfText("%d/%i", -42, 0)},
      {format("%d", -0.5), printfText("%d", 0)},
      {format("%i", -1e18), printfText("%lld", -1000000000000000000LL)},
      {format("%s", -7), printfText("%d", -7)},
      {format("%s", -0.25), printfText("%.14g", -0.25)},
      {format("[%5s]", "ab"), printfText("[%5s]", "ab")},
      {format("[%-3d]", -4), printfText("[%-3d]", -4)},
      {format("[%.2s]", "abc"), printfText("[%.2s]", "abc")},
      {format("%%%d%%", 5), printfText("%%%d%%", 5)},
      {format("%s%%%s", "a", "b"), printfText("%s%%%s", "a", "b")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// A piece is built in a buffer of 128 bytes and again at its full length when it does not fit:
// the pieces one byte either side of the buffer's end come out as snprintf makes them.
TEST(Format, PiecesAroundTheBufferLengthMatchPrintf) {
  for (int width = 126; width <= 130; ++width) {
    SCOPED_TRACE(width);
    const std::string w = std::to_string(width);
    const std::string d = "[%" + w + "d]";
    const std::string left = "[%-" + w + "d]";
    const std::string s = "[%" + w + "s]";
    const std::string f = "[%" + w + ".2f]";
    const std::string x = "[%0" + w + "x]";
    const std::string c = "[%" + w + "c]";
    const std::string precision = "[%." + w + "f]";
    EXPECT_EQ(format(d, 42), printfText(d.c_str(), 42));
    EXPECT_EQ(format(left, -42), printfText(left.c_str(), -42));
    EXPECT_EQ(format(s, "abc"), printfText(s.c_str(), "abc"));
    EXPECT_EQ(format(f, 2.5), printfText(f.c_str(), 2.5));
    EXPECT_EQ(format(x, 255), printfText(x.c_str(), 255u));
    EXPECT_EQ(format(c, 65), printfText(c.c_str(), 65));
    EXPECT_EQ(format(precision, 1.5), printfText(precision.c_str(), 1.5));
    // The value's own length reaches the buffer's end, with no width to pad it.
    const std::string text(static_cast<std::size_t>(width), 'q');
    EXPECT_EQ(format("[%1s]", text), printfText("[%1s]", text.c_str()));
    const double digits = std::pow(10.0, width - 1);
    EXPECT_EQ(format("%.0f", digits), printfText("%.0f", digits));
  }
}

TEST(Format, RaisesForMissingArgumentOrUnknownConversion) {
  struct Case {
    std::string_view format;
    std::string_view error;
  };
  for (const Case& c : {
           Case{"%s and %s", "bad argument to 'format' (no value)"},
           Case{"%q", "invalid conversion '%q' to 'format'"},
           Case{"50%", "invalid conversion '%' to 'format'"},
       }) {
    try {
      format(c.format, "one");
      ADD_FAILURE() << c.format;
    } catch (const ScriptError& e) {
      EXPECT_EQ(std::string_view(e.what()), c.error);
    }
  }
}

TEST(Format, RaisesForWidthsBeyondAnIntAndTextsTooLong) {
  struct Case {
    std::string_view format;
    std::string_view error;
  };
  constexpr std::string_view kTooLong = "text too long for 'format' (more than 1048576 characters)";
  for (const Case& c : {
           Case{"[%2147483648d]", "invalid conversion '%2147483648d' to 'format'"},
           Case{"%.99999999999999999999999f", "invalid conversion '%.99999999999999999999999f' to 'format'"},
           Case{"%999999999d", kTooLong},
           Case{"%.1048577f", kTooLong},
           Case{"%1048576d%1048576d", kTooLong},
       }) {
    SCOPED_TRACE(c.format);
    try {
      format(c.format, 7, 7);
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
      EXPECT_EQ(std::string_view(e.what()), c.error);
    }
  }
  EXPECT_EQ(format("%1048576d", 7).size(), 1048576U);
}

TEST(Format, RaisesForTextWhereNumberIsExpected) {
  try {
    format("%d", "seven");
    ADD_FAILURE();
  } catch (const ScriptError& e) {
    EXPECT_EQ(std::string_view(e.what()), "bad argument to 'format' (number expected, got string)");
  }
}

TEST(NumberText, WholeNumbersWithoutAPointOthersToFourteenSignificantDigits) {
  const struct {
    double value;
    std::string_view text;
  } cases[] = {
      {7.0, "7"},
      {-0.0, "0"},
      {1e15, "1e+15"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.33333333333333"},
      {-2.0 / 3.0, "-0.66666666666667"},
      {123456.789, "123456.789"},
      {98765432.123456789, "98765432.123457"},
      {1.0e-7 / 3.0, "3.3333333333333e-08"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numberText(c.value), c.text);
    EXPECT_EQ(format("%s", c.value), c.text);
  }
}

}  // namespace
}  // namespace tarnholm
