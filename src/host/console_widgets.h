#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholm {

/// One item that a script put on a crew console.
struct ConsoleWidget {
  enum class Kind { Button, Info, Message };
  Kind kind = Kind::Info;
  std::string key;
  /// The button's label, the info line or the message text.
  std::string caption;
  /// The crew position whose console shows the item, as the script named it.
  std::string position;
  /// Called with no arguments when the button is pressed or the message dismissed; may be empty.
  std::function<void()> callback;
  double order = 0.0;
};

/// The custom items on a ship's consoles, kept beside its `custom_ship_functions`: at most one per
/// key, in the order in which their keys were first used.
struct ConsoleWidgets {
  std::vector<ConsoleWidget> items;

  /// The item under the key, or null; valid until the next change.
  const ConsoleWidget* find(std::string_view key) const {
    const auto it = std::find_if(items.begin(), items.end(), [&](const ConsoleWidget& w) { return w.key == key; });
    return it == items.end() ? nullptr : &*it;
  }
  void remove(std::string_view key) {
    std::erase_if(items, [&](const ConsoleWidget& w) { return w.key == key; });
  }
  /// What the console of `position` lists: by ascending order, equal orders by creation.
  std::vector<ConsoleWidget> shownOn(std::string_view position) const {
    std::vector<ConsoleWidget> shown;
    for (const ConsoleWidget& w : items) {
      if (sameConsole(w.position, position)) shown.push_back(w);
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const ConsoleWidget& a, const ConsoleWidget& b) { return a.order < b.order; });
    return shown;
  }

 private:
  // "Single" and "SinglePilot" name one console.
  static bool sameConsole(std::string_view a, std::string_view b) {
    const auto single = [](std::string_view p) { return p == "Single" || p == "SinglePilot"; };
    return a == b || (single(a) && single(b));
  }
};

}  // namespace tarnholm
