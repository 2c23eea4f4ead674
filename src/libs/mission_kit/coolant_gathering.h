#pragma once

#include <functional>
#include <optional>
#include <string>

#include "api/entity.h"

namespace tarnholm {

class Environment;

/// A player ship's gathering of coolant in a nebula that gives it: the "Get Coolant" offer and its
/// press, the two set-up phases, and the keys of the buttons and status lines while they are up.
struct CoolantGathering {
  bool get_coolant = false;
  bool coolant_trigger = false;
  std::optional<double> configure_coolant_timer;
  std::optional<double> deploy_coolant_timer;
  std::optional<std::string> get_coolant_button;
  std::optional<std::string> get_coolant_button_plus;
  std::optional<std::string> gather_coolant;
  std::optional<std::string> gather_coolant_plus;
};

/// One tick of the ship inside a nebula that gives coolant. Before a press: the "Get Coolant"
/// button, calling `press`, on each staffed engineering console, offered again on every tick while
/// neither is staffed. After it: five seconds of "Configuring Collectors", five of "Deploying
/// Collectors", each counted down, then "Gathering Coolant" with `gain` added to the maximum coolant
/// every tick; the status on each staffed engineering console. True on a tick that gains.
bool gatherCoolantTick(Environment& env, Entity p, CoolantGathering& gathering, double delta, double gain,
                       const std::function<void()>& press);

/// The press: the buttons on the staffed engineering consoles come down and the set-up starts.
void pressGetCoolant(Entity p, CoolantGathering& gathering);

/// The ship is outside every nebula that gives coolant: offer, press and set-up start over, and
/// the items of each staffed engineering console come down (an unstaffed one keeps them, and
/// their keys, for later).
void leaveCoolantNebulae(Entity p, CoolantGathering& gathering);

}  // namespace tarnholm
