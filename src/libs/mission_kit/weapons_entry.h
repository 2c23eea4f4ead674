#pragma once

#include <string_view>

namespace tarnholm {

class Environment;

/// The science database's "Weapons" entry, made when the database has none, takes the mission's
/// `description` (translated in "scienceDB") as its long description.
void describeWeaponsEntry(Environment& env, std::string_view description);

}  // namespace tarnholm
