#include "host/gm_console.h"

#include <algorithm>

namespace tarnholm {

void GmConsole::addFunction(std::string caption, std::function<void()> callback) {
  buttons_.push_back({std::move(caption), std::move(callback)});
}

void GmConsole::removeFunction(std::string_view caption) {
  std::erase_if(buttons_, [&](const Button& b) { return b.caption == caption; });
}

std::function<void()> GmConsole::findFunction(std::string_view caption) const {
  auto it = std::find_if(buttons_.begin(), buttons_.end(), [&](const Button& b) { return b.caption == caption; });
  return it == buttons_.end() ? std::function<void()>{} : it->callback;
}

}  // namespace tarnholm
