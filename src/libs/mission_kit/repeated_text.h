#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/format.h"

namespace tarnholm {

/// A text that a mission formats from other texts again and again, such as a console line written
/// on every tick: it is formatted anew only when the template or one of the texts differs from the
/// last call's, so that an unchanged line costs a comparison.
class RepeatedText {
 public:
  /// What `format(templ, texts...)` gives, raising what it raises; valid until the next call.
  template <class... Texts>
  const std::string& format(std::string_view templ, const Texts&... texts) {
    if (!sameAsLast(templ, {std::string_view(texts)...})) {
      std::string text = tarnholm::format(templ, texts...);
      remember(templ, {std::string_view(texts)...}, std::move(text));
    }
    return text_;
  }

 private:
  bool sameAsLast(std::string_view templ, std::initializer_list<std::string_view> texts) const;
  void remember(std::string_view templ, std::initializer_list<std::string_view> texts, std::string text);

  bool made_ = false;
  std::string templ_;
  std::vector<std::string> texts_;
  std::string text_;
};

}  // namespace tarnholm
