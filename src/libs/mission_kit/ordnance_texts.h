#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tarnholm {

class Environment;

/// A missile type with the two prompts a crew asks for it by, "%s%d rep each)" completing either.
struct OrdnancePrompt {
  std::string_view type;
  std::string_view first;
  std::string_view second;
};

/// Nuke, EMP, Homing, Mine and HVLI, in the order the ordnance pages list them.
std::span<const OrdnancePrompt> ordnancePrompts();

/// "We have the following types of ordnance available for restock:" with a line per type that
/// `stocked` names, in the prompts' order; the singular for one, "We have no ordnance available
/// for restock" for none. Texts in "ammo-comms".
std::string ordnanceAvailability(Environment& env, const std::function<bool(std::string_view type)>& stocked);

}  // namespace tarnholm
