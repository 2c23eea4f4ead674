#include "host/format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

#include "host/script_error.h"

namespace tarnholm {
namespace {

// The longest text one call builds; a width or precision above it is refused before any padding
// is made.
constexpr std::size_t kMaxFormattedLength = std::size_t{1} << 20;

[[noreturn]] void tooLong() {
  throw ScriptError("text too long for 'format' (more than " + std::to_string(kMaxFormattedLength) + " characters)");
}

// Appends what snprintf makes of `spec`: through a stack buffer, or straight into `out` for a
// piece too long for it.
template <class... T>
void appendPrintf(std::string& out, const std::string& spec, T... values) {
  char buffer[128];
  const int size = std::snprintf(buffer, sizeof buffer, spec.c_str(), values...);
  if (size < 0) throw ScriptError("invalid conversion '" + spec + "' to 'format'");
  const auto length = static_cast<std::size_t>(size);
  if (length < sizeof buffer) {
    out.append(buffer, length);
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + length);
  std::snprintf(out.data() + start, length + 1, spec.c_str(), values...);
}

// What "%lld" prints, without its parsing.
void appendWhole(std::string& out, long long v) {
  char buffer[24];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  out.append(buffer, static_cast<std::size_t>(end - buffer));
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

// What a plain "%s" prints: a text up to its first NUL, where snprintf stops, or a number's text.
void appendText(std::string& out, const FormatArg& arg) {
  const auto* text = std::get_if<std::string_view>(&arg.value());
  if (text == nullptr) {
    out += asText(arg);
    return;
  }
  const std::string_view shown = text->substr(0, text->find('\0'));
  if (out.size() + shown.size() > kMaxFormattedLength) tooLong();
  out += shown;
}

bool isFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The snprintf conversion for a placeholder: its "%[flags][width][.precision]", a length and a type.
std::string spec(std::string_view flags, std::string_view length, char conversion) {
  std::string text(flags);
  text += length;
  text += conversion;
  return text;
}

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
  std::string text;
  appendPrintf(text, "%.14g", v);
  return text;
}

std::string formatArgs(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  const FormatArg* next = args.begin();
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c != '%') {
      const std::size_t end = std::min(format.find('%', i), format.size());
      out.append(format.substr(i, end - i));
      i = end;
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
    const std::string_view flags = format.substr(i, j - i);
    // A plain "%s", "%d" or "%i" is filled without snprintf, to the same bytes.
    const bool bare = j == i + 1;
    if (next == args.end()) throw ScriptError("bad argument to 'format' (no value)");
    const FormatArg& arg = *next++;
    switch (conversion) {
      case 'd':
      case 'i':
        if (bare) {
          appendWhole(out, asWhole(arg));
        } else {
          appendPrintf(out, spec(flags, "ll", 'd'), asWhole(arg));
        }
        break;
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        appendPrintf(out, spec(flags, "ll", conversion), static_cast<unsigned long long>(asWhole(arg)));
        break;
      case 'c':
        appendPrintf(out, spec(flags, "", 'c'), static_cast<int>(asWhole(arg)));
        break;
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        appendPrintf(out, spec(flags, "", conversion), asReal(arg));
        break;
      case 's':
        if (bare) {
          appendText(out, arg);
        } else {
          appendPrintf(out, spec(flags, "", 's'), asText(arg).c_str());
        }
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
