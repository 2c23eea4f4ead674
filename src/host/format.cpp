#include "host/format.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "host/script_error.h"

namespace tarnholm {
namespace {

// The longest text one call builds; a width or precision above it is refused before any padding
// is made.
constexpr std::size_t kMaxFormattedLength = std::size_t{1} << 20;

[[noreturn]] void tooLong() {
  throw ScriptError("text too long for 'format' (more than " + std::to_string(kMaxFormattedLength) + " characters)");
}

template <class... T>
std::string printfText(const std::string& spec, T... values) {
  const int size = std::snprintf(nullptr, 0, spec.c_str(), values...);
  if (size < 0) throw ScriptError("invalid conversion '" + spec + "' to 'format'");
  if (size == 0) return {};
  std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
  std::snprintf(buffer.data(), buffer.size(), spec.c_str(), values...);
  return std::string(buffer.data(), static_cast<std::size_t>(size));
}

long long asWhole(const FormatArg& arg) {
  return std::visit(
      [](const auto& v) -> long long {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, long long>) {
          return v;
        } else if constexpr (std::is_same_v<V, double>) {
          if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) throw ScriptError("number has no integer representation");
          return static_cast<long long>(v);
        } else {
          throw ScriptError("bad argument to 'format' (number expected, got string)");
        }
      },
      arg.value());
}

double asReal(const FormatArg& arg) {
  return std::visit(
      [](const auto& v) -> double {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string_view>) {
          throw ScriptError("bad argument to 'format' (number expected, got string)");
        } else {
          return static_cast<double>(v);
        }
      },
      arg.value());
}

std::string asText(const FormatArg& arg) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string_view>) {
          return std::string(v);
        } else {
          return numberText(v);
        }
      },
      arg.value());
}

bool isFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the digits from `j` on and returns their value, or one more than an int holds for any
// larger number: printf takes no width or precision beyond an int.
long long readCount(std::string_view format, std::size_t& j) {
  constexpr long long kBeyondInt = static_cast<long long>(INT_MAX) + 1;
  long long value = 0;
  for (; j < format.size() && isDigit(format[j]); ++j) value = std::min(value * 10 + (format[j] - '0'), kBeyondInt);
  return value;
}

}  // namespace

std::string numberText(long long v) { return std::to_string(v); }

std::string numberText(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
    return std::to_string(static_cast<long long>(v));
  }
  return printfText("%.14g", v);
}

std::string formatArgs(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  const FormatArg* next = args.begin();
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c != '%') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out.push_back('%');
      i += 2;
      continue;
    }
    // Collect "%[flags][width][.precision]conversion".
    std::size_t j = i + 1;
    while (j < format.size() && isFlag(format[j])) ++j;
    // The larger of width and precision: either sets how long the piece may grow.
    long long widest = readCount(format, j);
    if (j < format.size() && format[j] == '.') {
      ++j;
      widest = std::max(widest, readCount(format, j));
    }
    if (j >= format.size()) throw ScriptError("invalid conversion '" + std::string(format.substr(i)) + "' to 'format'");
    const char conversion = format[j];
    if (widest > INT_MAX) {
      throw ScriptError("invalid conversion '" + std::string(format.substr(i, j - i + 1)) + "' to 'format'");
    }
    if (static_cast<unsigned long long>(widest) > kMaxFormattedLength) tooLong();
    const std::string flags(format.substr(i, j - i));
    if (next == args.end()) throw ScriptError("bad argument to 'format' (no value)");
    const FormatArg& arg = *next++;
    switch (conversion) {
      case 'd':
      case 'i':
        out += printfText(flags + "lld", asWhole(arg));
        break;
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        out += printfText(flags + "ll" + conversion, static_cast<unsigned long long>(asWhole(arg)));
        break;
      case 'c':
        out += printfText(flags + "c", static_cast<int>(asWhole(arg)));
        break;
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        out += printfText(flags + conversion, asReal(arg));
        break;
      case 's':
        out += printfText(flags + "s", asText(arg).c_str());
        break;
      default:
        throw ScriptError("invalid conversion '" + std::string(format.substr(i, j - i + 1)) + "' to 'format'");
    }
    if (out.size() > kMaxFormattedLength) tooLong();
    i = j + 1;
  }
  if (out.size() > kMaxFormattedLength) tooLong();
  return out;
}

}  // namespace tarnholm
