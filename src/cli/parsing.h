#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholm {

/// "\"text\"": how the runner's messages echo what it was given.
inline std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

/// The texts joined by `separator`.
inline std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

/// The whole text as a number of type N, or nothing.
template <class N>
std::optional<N> parseNumber(std::string_view text) {
  N value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace tarnholm
