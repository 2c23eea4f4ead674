#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/entity_handle.h"

namespace tarnholm {

/// The GM's console as the scripts see it: buttons in the order they were added, messages to the
/// GM, the map-click handler and the current selection.
class GmConsole {
 public:
  struct Button {
    std::string caption;
    std::function<void()> callback;
  };

  void addFunction(std::string caption, std::function<void()> callback);
  /// Removes every button with this caption.
  void removeFunction(std::string_view caption);
  void clearFunctions() { buttons_.clear(); }
  const std::vector<Button>& buttons() const { return buttons_; }
  /// The callback of the first button with this caption, copied so that it may clear the buttons.
  std::function<void()> findFunction(std::string_view caption) const;

  void addMessage(std::string text) { messages_.push_back(std::move(text)); }
  const std::vector<std::string>& messages() const { return messages_; }

  /// The handler stays until another replaces it; an empty function clears it.
  void onClick(std::function<void(double, double)> handler) { click_ = std::move(handler); }
  const std::function<void(double, double)>& clickHandler() const { return click_; }

  void setSelection(std::vector<EntityHandle> selection) { selection_ = std::move(selection); }
  /// Any other list of handles (the object interface's `Entity` too).
  template <class Handles>
  void setSelection(const Handles& selection) {
    selection_.assign(selection.begin(), selection.end());
  }
  const std::vector<EntityHandle>& selection() const { return selection_; }

 private:
  std::vector<Button> buttons_;
  std::vector<std::string> messages_;
  std::function<void(double, double)> click_;
  std::vector<EntityHandle> selection_;
};

}  // namespace tarnholm
