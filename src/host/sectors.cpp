#include "host/sectors.h"

#include <cmath>
#include <cstdint>

namespace tarnholm {
namespace {

constexpr std::int64_t kOriginOffset = 5;  // the origin lies in row F, column 5

// Bijective base 26: 0 is "A", 25 "Z", 26 "AA".
std::string letters(std::int64_t n, char first) {
  std::string out;
  ++n;
  while (n > 0) {
    --n;
    out.insert(out.begin(), static_cast<char>(first + n % 26));
    n /= 26;
  }
  return out;
}

std::int64_t cell(double v) {
  const double c = std::floor(v / kSectorSize);
  return std::isfinite(c) ? static_cast<std::int64_t>(std::fmax(std::fmin(c, 1e12), -1e12)) : 0;
}

}  // namespace

std::string sectorName(double x, double y) {
  const std::int64_t row = cell(y) + kOriginOffset;
  const std::int64_t column = cell(x) + kOriginOffset;
  const std::string row_name = row >= 0 ? letters(row, 'A') : letters(-row - 1, 'a');
  return row_name + std::to_string(column);
}

std::optional<Vec2> sectorCenter(std::string_view name) {
  std::size_t i = 0;
  while (i < name.size() && std::isalpha(static_cast<unsigned char>(name[i]))) ++i;
  if (i == 0 || i == name.size() || i > 8) return std::nullopt;
  const bool upper = std::isupper(static_cast<unsigned char>(name[0]));
  std::int64_t n = 0;
  for (std::size_t k = 0; k < i; ++k) {
    const char c = name[k];
    if (upper != static_cast<bool>(std::isupper(static_cast<unsigned char>(c)))) return std::nullopt;
    n = n * 26 + (c - (upper ? 'A' : 'a') + 1);
  }
  const std::int64_t row = upper ? n - 1 : -n;
  std::size_t j = i;
  const bool negative = name[j] == '-';
  if (negative) ++j;
  if (j == name.size() || name.size() - j > 12) return std::nullopt;
  std::int64_t column = 0;
  for (; j < name.size(); ++j) {
    if (!std::isdigit(static_cast<unsigned char>(name[j]))) return std::nullopt;
    column = column * 10 + (name[j] - '0');
  }
  if (negative) column = -column;
  return Vec2{(static_cast<double>(column - kOriginOffset) + 0.5) * kSectorSize,
              (static_cast<double>(row - kOriginOffset) + 0.5) * kSectorSize};
}

}  // namespace tarnholm
