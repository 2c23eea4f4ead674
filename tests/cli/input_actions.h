#pragma once

// What the runner's input errors list as the actions it knows, in the order it gives them.
#include <string_view>

namespace tarnholm::testing_inputs {

inline constexpr std::string_view kActions =
    "gm-button, gm-click, spawn, pause, hail, reply, answer, reject, close, button, fly, course, dock, undock, "
    "jump, scan, fire, aim, shields, load, power, coolant, repair, waypoint, frequency, warp, crew, leave, radar";

}  // namespace tarnholm::testing_inputs
