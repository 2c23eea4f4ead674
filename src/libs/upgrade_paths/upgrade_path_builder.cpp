#include <memory>

#include "api/environment.h"
#include "libs/upgrade_paths/template_paths.h"
#include "libs/upgrade_paths/upgrade_path_utility.h"

namespace tarnholm::upgrades {
namespace {

constexpr double kDefaultBaseUpgradeCost = 5;

void translateTexts(const Environment& env, TemplateUpgradePath& entry) {
  forEachSystem(entry, [&](UpgradeSystem, auto& list) {
    for (auto& level : list.levels) {
      if (level.desc) level.desc = env._("upgrade-comms", *level.desc);
      if (level.downgrade) level.downgrade = env._("downgrade-comms", *level.downgrade);
    }
  });
}

}  // namespace

void UpgradePathUtility::playerShipUpgradeDowngradeData() {
  if (!globals_.base_upgrade_cost) globals_.base_upgrade_cost = kDefaultBaseUpgradeCost;
  auto table = std::make_shared<UpgradePathTable>();
  addAtlantisUpgradePath(*table);
  addCrucibleMaverickUpgradePaths(*table);
  addBenedictKiriyaPhobosUpgradePaths(*table);
  addMarrowickPiranhaFlaviaUpgradePaths(*table);
  addRepulseAndCruisersUpgradePaths(*table);
  addFighterNautilusStrikerUpgradePaths(*table);
  addEnderHornetLindwormUpgradePaths(*table);
  addAmalgamMidianRavenSquidUpgradePaths(*table);
  for (auto& [key, entry] : *table) translateTexts(env_, entry);
  globals_.upgrade_path = std::move(table);
}

}  // namespace tarnholm::upgrades
