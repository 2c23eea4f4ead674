#include "libs/mission_kit/weapons_entry.h"

#include <optional>
#include <string>

#include "api/environment.h"

namespace tarnholm {

void describeWeaponsEntry(Environment& env, std::string_view description) {
  const std::string name = env._("scienceDB", "Weapons");
  std::optional<Entity> weapons = env.queryScienceDatabase(name);
  if (!weapons) weapons = env.ScienceDatabase().setName(name);
  weapons->setLongDescription(env._("scienceDB", description));
}

}  // namespace tarnholm
