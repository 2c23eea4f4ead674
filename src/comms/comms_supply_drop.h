#pragma once

#include <string_view>

#include "api/entity.h"
#include "api/script.h"

namespace tarnholm {

/// The dialogue of a transport on its rounds: a greeting or a brush-off, nothing to choose and
/// nothing remembered.
class CommsSupplyDrop : public CommsScript {
 public:
  static constexpr std::string_view kName = "comms_supply_drop";
  using CommsScript::CommsScript;
  void run() override;

  /// False (no message) for an enemy player ship.
  bool commsShipMainMenu(Entity player, Entity ship);
};

}  // namespace tarnholm
