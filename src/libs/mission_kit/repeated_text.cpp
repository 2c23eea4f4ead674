#include "libs/mission_kit/repeated_text.h"

#include <algorithm>
#include <utility>

namespace tarnholm {

bool RepeatedText::sameAsLast(std::string_view templ, std::initializer_list<std::string_view> texts) const {
  return made_ && templ == templ_ && std::ranges::equal(texts, texts_);
}

void RepeatedText::remember(std::string_view templ, std::initializer_list<std::string_view> texts, std::string text) {
  templ_.assign(templ);
  texts_.resize(texts.size());
  std::ranges::copy(texts, texts_.begin());
  text_ = std::move(text);
  made_ = true;
}

}  // namespace tarnholm
