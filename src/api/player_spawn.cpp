// Player ships: the list that crews create their ships from, and whether it is open.
#include <string>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

std::vector<Environment::PlayerShipSpawnEntry> Environment::getSpawnablePlayerShips() {
  std::vector<PlayerShipSpawnEntry> list;
  if (!allow_new_player_ships) return list;
  for (const auto& tpl : host_.registries().player_ship_templates) {
    if (tpl->hidden) continue;
    const auto* type_name = tpl->components.find<TypeName>();
    const auto* trace = tpl->components.find<RadarTrace>();
    list.push_back({
        .factory = spawnPlayerShipFunc(type_name ? type_name->value.type_name : std::string()),
        .label = type_name ? type_name->value.localized : std::string(),
        .description = tpl->description,
        .icon = trace ? trace->value.icon : std::string(),
    });
  }
  return list;
}

std::function<Entity()> Environment::spawnPlayerShipFunc(std::string key) {
  // The name, not the template: it is looked up when a crew picks the entry.
  return [this, key = std::move(key)] {
    // The ship is made in this environment, so that its hook announces it.
    EnvironmentScope scope(host_, this);
    const Entity ship = PlayerSpaceship().setTemplate(key);
    return ship.setRotation(random(0, 360));
  };
}

bool Environment::allowNewPlayerShips(std::optional<bool> enabled) {
  if (enabled) allow_new_player_ships = *enabled;
  return allow_new_player_ships;
}

}  // namespace tarnholm
