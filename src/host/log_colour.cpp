#include "host/log_colour.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "host/components/enums.h"

namespace tarnholm {
namespace {

constexpr std::array<std::pair<std::string_view, Color>, 8> kNamedColours{{
    {"black", {0, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},
    {"red", {255, 0, 0, 255}},
    {"green", {0, 255, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}},
    {"cyan", {0, 255, 255, 255}},
}};

// The whole text as a number from 0 to 255 in the given base: no sign, blank or other character.
std::optional<double> colourPart(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, error] = std::from_chars(digits.data(), end, value, base);
  if (digits.empty() || error != std::errc() || ptr != end || value > 255) return std::nullopt;
  return static_cast<double>(value);
}

std::optional<Color> namedColour(std::string_view text) {
  for (const auto& [name, colour] : kNamedColours) {
    if (equalsIgnoreCase(name, text)) return colour;
  }
  return std::nullopt;
}

std::optional<Color> hexColour(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  const auto r = colourPart(text.substr(1, 2), 16);
  const auto g = colourPart(text.substr(3, 2), 16);
  const auto b = colourPart(text.substr(5, 2), 16);
  if (!r || !g || !b) return std::nullopt;
  return Color{*r, *g, *b, 255};
}

std::optional<Color> decimalColour(std::string_view text) {
  const auto first = text.find(',');
  const auto second = first == std::string_view::npos ? first : text.find(',', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto r = colourPart(text.substr(0, first), 10);
  const auto g = colourPart(text.substr(first + 1, second - first - 1), 10);
  // A third comma leaves a character that is no digit in the last part.
  const auto b = colourPart(text.substr(second + 1), 10);
  if (!r || !g || !b) return std::nullopt;
  return Color{*r, *g, *b, 255};
}

}  // namespace

std::optional<Color> parseLogColour(std::string_view text) {
  if (auto colour = namedColour(text)) return colour;
  if (auto colour = hexColour(text)) return colour;
  return decimalColour(text);
}

}  // namespace tarnholm
