#pragma once

#include <string_view>
#include <vector>

#include "api/entity.h"
#include "api/script.h"

namespace tarnholm {

/// Neutral transport traffic between the stations of the map: keeps a few transports under way,
/// each docking at one station and then flying on to another. Started once, with no variables;
/// it never ends.
class RandomTransports : public SeparateScript {
 public:
  static constexpr std::string_view kName = "util_random_transports";
  using SeparateScript::SeparateScript;
  void update(double delta) override;

 private:
  std::vector<Entity> stations() const;
  void sendToAnotherStation(Entity transport, const std::vector<Entity>& stations);
  void launchTransport(const std::vector<Entity>& stations);

  std::vector<Entity> transports_;
  double until_check_ = 0.0;
};

}  // namespace tarnholm
