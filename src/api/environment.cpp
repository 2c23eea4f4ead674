#include "api/environment.h"

#include "host/sectors.h"

namespace tarnholm {

Environment::Environment(Host& host) : host_(host) { host_.addEnvironment(*this); }

Environment::~Environment() { host_.removeEnvironment(*this); }

std::string Environment::getSectorName(double x, double y) const { return sectorName(x, y); }

void Environment::addGMFunction(std::string caption, std::function<void()> callback) {
  host_.gm().addFunction(std::move(caption), std::move(callback));
}

void Environment::onGMClick(std::function<void(double, double)> handler) { host_.gm().onClick(std::move(handler)); }

void Environment::printArgs(std::initializer_list<FormatArg> args) {
  std::string line;
  bool first = true;
  for (const FormatArg& arg : args) {
    if (!first) line.push_back(' ');
    first = false;
    std::visit(
        [&](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string_view>) {
            line += v;
          } else {
            line += numberText(v);
          }
        },
        arg.value());
  }
  host_.log().write(std::move(line));
}

}  // namespace tarnholm

namespace tarnholm {

std::optional<Entity> Environment::getPlayerShip(int index) const {
  const auto ship = host_.players().getPlayerShip(index);
  if (!ship) return std::nullopt;
  return Entity(*ship);
}

}  // namespace tarnholm
