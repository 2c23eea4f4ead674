// The GM's list of things to create: the free kinds, then every visible ship template.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

std::vector<Environment::GMSpawnEntry> Environment::getSpawnableGMObjects() {
  const auto various = [this](std::string_view label, std::function<Entity()> factory, std::string_view icon) {
    return GMSpawnEntry{std::move(factory), _("create", label), _("create", "Various"), std::string(),
                        std::string(icon)};
  };
  std::vector<GMSpawnEntry> list{
      various(
          "Artifact", [this] { return Artifact(); }, "radar/blip.png"),
      various(
          "Warp jammer", [this] { return WarpJammer(); }, "radar/blip.png"),
      various(
          "Mine", [this] { return Mine(); }, "radar/blip.png"),
      various(
          "Supply drop",
          [this] {
            return SupplyDrop()
                .setEnergy(500)
                .setWeaponStorage("Nuke", 1)
                .setWeaponStorage("Homing", 4)
                .setWeaponStorage("Mine", 2)
                .setWeaponStorage("EMP", 1);
          },
          "radar/blip.png"),
      various(
          "Scan probe", [this] { return ScanProbe(); }, "radar/probe.png"),
      various(
          "Asteroid", [this] { return Asteroid(); }, "radar/blip.png"),
      various(
          "Visual asteroid", [this] { return VisualAsteroid(); }, "radar/blip.png"),
      various(
          "Planet", [this] { return Planet(); }, "radar/blip.png"),
      various(
          "Black hole", [this] { return BlackHole(); }, "radar/blackHole.png"),
      various(
          "Nebula", [this] { return Nebula(); }, "Nebula1.png"),
      various(
          "Worm hole", [this] { return WormHole(); }, "radar/wormHole.png"),
  };

  for (const auto& [name, tpl] : host_.registries().ship_templates) {
    if (tpl->hidden) continue;
    const auto* type_name = tpl->components.find<TypeName>();
    const auto* trace = tpl->components.find<RadarTrace>();
    std::string key = type_name ? type_name->value.type_name : std::string();
    GMSpawnEntry entry{
        .factory = {},
        .label = type_name ? type_name->value.localized : std::string(),
        .category = {},
        .description = tpl->description,
        .icon = trace ? trace->value.icon : std::string(),
    };
    if (tpl->type == "playership") {
      entry.factory = spawnPlayerShipFunc(std::move(key));
      entry.category = _("create", "Player ship");
    } else if (tpl->type == "station") {
      entry.factory = spawnStationFunc(std::move(key));
      entry.category = _("create", "Station");
    } else {
      entry.factory = spawnCpuShipFunc(std::move(key));
      entry.category = _("create", "CPU ship");
    }
    list.push_back(std::move(entry));
  }
  return list;
}

// The makers keep the name, not the template: it is looked up when the GM picks the entry.

std::function<Entity()> Environment::spawnStationFunc(std::string key) {
  return [this, key = std::move(key)] {
    const Entity station = SpaceStation().setTemplate(key);
    return station.setRotation(random(0, 360));
  };
}

std::function<Entity()> Environment::spawnCpuShipFunc(std::string key) {
  return [this, key = std::move(key)] {
    const Entity ship = CpuShip().setTemplate(key);
    return ship.setRotation(random(0, 360)).orderRoaming();
  };
}

}  // namespace tarnholm
