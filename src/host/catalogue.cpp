#include "host/catalogue.h"

namespace tarnholm {

void Catalogue::add(std::string_view context, std::string_view text, std::string_view translation) {
  entries_[{std::string(context), std::string(text)}] = std::string(translation);
}

std::string Catalogue::translate(std::string_view context, std::string_view text) const {
  if (entries_.empty()) return std::string(text);
  auto it = entries_.find(std::pair<std::string, std::string>(context, text));
  return it == entries_.end() ? std::string(text) : it->second;
}

std::string Catalogue::translatePlural(double count, std::string_view context, std::string_view singular,
                                       std::string_view plural) const {
  return translate(context, count == 1.0 ? singular : plural);
}

}  // namespace tarnholm
