#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace tarnholm {

/// The translation catalogue behind `_`: a text is looked up by context and text, and stands for
/// itself when the catalogue has no entry. Equal arguments always give equal texts.
class Catalogue {
 public:
  void add(std::string_view context, std::string_view text, std::string_view translation);
  std::string translate(std::string_view context, std::string_view text) const;
  /// The singular for a count of exactly 1, the plural otherwise, each looked up in turn.
  std::string translatePlural(double count, std::string_view context, std::string_view singular,
                              std::string_view plural) const;

 private:
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> entries_;
};

}  // namespace tarnholm
