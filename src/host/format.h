#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tarnholm {

/// One argument of a formatted text: a whole number, a real or a text.
class FormatArg {
 public:
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  FormatArg(I v) : value_(static_cast<long long>(v)) {}
  template <std::floating_point F>
  FormatArg(F v) : value_(static_cast<double>(v)) {}
  FormatArg(std::string_view v) : value_(v) {}
  FormatArg(const std::string& v) : value_(std::string_view(v)) {}
  FormatArg(const char* v) : value_(std::string_view(v)) {}

  const std::variant<long long, double, std::string_view>& value() const { return value_; }

 private:
  std::variant<long long, double, std::string_view> value_;
};

/// Fills printf-style placeholders ("%s", "%d", "%i", "%2i", "%.1f", "%%" ...) exactly as
/// snprintf would for each conversion; "%d" of a real truncates it and "%s" of a number prints it.
/// A placeholder without an argument, an unknown conversion, a width or precision beyond an int,
/// and a text longer than a mebibyte raise a ScriptError. Outside text (call signs, crew input)
/// must be an argument, never the format.
std::string formatArgs(std::string_view format, std::initializer_list<FormatArg> args);

template <class... A>
std::string format(std::string_view fmt, const A&... args) {
  return formatArgs(fmt, {FormatArg(args)...});
}

/// A number as scripts print it: whole numbers without a fraction, reals with up to 14 digits.
std::string numberText(double v);
std::string numberText(long long v);

}  // namespace tarnholm
