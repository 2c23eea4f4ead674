#include "host/log_colour.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace tarnholm {
namespace {

TEST(LogColour, ReadsEveryFormAndNothingElse) {
  struct Case {
    std::string_view text;
    std::optional<Color> colour;
  };
  const Case cases[] = {
      // Names, in any letter case.
      {"Magenta", Color{255, 0, 255, 255}},
      {"yellow", Color{255, 255, 0, 255}},
      {"Yellow", Color{255, 255, 0, 255}},
      {"RED", Color{255, 0, 0, 255}},
      {"cyan", Color{0, 255, 255, 255}},
      {"White", Color{255, 255, 255, 255}},
      // Six hexadecimal digits, in either case.
      {"#C0C0FF", Color{192, 192, 255, 255}},
      {"#ff4500", Color{255, 69, 0, 255}},
      {"#FF4500", Color{255, 69, 0, 255}},
      {"#000000", Color{0, 0, 0, 255}},
      // Three decimal numbers from 0 to 255.
      {"95,158,160", Color{95, 158, 160, 255}},
      {"0,0,255", Color{0, 0, 255, 255}},
      // None of the forms.
      {"", std::nullopt},
      {"Mauve", std::nullopt},
      {"red ", std::nullopt},
      {"#C0C0F", std::nullopt},
      {"#C0C0FF0", std::nullopt},
      {"#C0C0GG", std::nullopt},
      {"#+F4500", std::nullopt},
      {"C0C0FF", std::nullopt},
      {"95, 158, 160", std::nullopt},
      {"95,158", std::nullopt},
      {"95,158,160,255", std::nullopt},
      {"256,0,0", std::nullopt},
      {"-1,0,0", std::nullopt},
      {"1.5,0,0", std::nullopt},
      {",,", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(parseLogColour(c.text), c.colour);
  }
}

}  // namespace
}  // namespace tarnholm
