#include "libs/cpu_ship_variants/cpu_ship_variants.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "api/environment.h"
#include "libs/cpu_ship_variants/variant_data.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

constexpr std::string_view kContext = "scienceDB";

// The hook keeps no environment: it only writes on the ship.
void installDamageHook(Entity ship) {
  ship.onTakingDamage([](Entity self, Entity instigator) {
    if (instigator == Entity()) return;
    if (auto* field = self.getOrCreate<DamageInstigator>()) field->damage_instigator = instigator;
  });
}

template <class Data>
const Data* findVariant(std::span<const Data> table, CpuShipVariants::Create create) {
  const auto it = std::find_if(table.begin(), table.end(), [&](const Data& s) { return s.create == create; });
  return it == table.end() ? nullptr : &*it;
}

std::vector<CpuShipVariants::Variant> makeCatalogue() {
  std::vector<CpuShipVariants::Variant> out;
  for (const auto table : {variants::armedVariantsI(), variants::armedVariantsII()}) {
    for (const variants::ArmedVariant& s : table) out.push_back({s.create, s.type_name, s.strength, s.database_class});
  }
  for (const variants::FreighterVariant& s : variants::freighterVariants()) {
    out.push_back({s.create, s.type_name, 1, "Freighter"});
  }
  return out;
}

}  // namespace

CpuShipVariants::CpuShipVariants(Environment& env, MissionState& mission)
    : env_(env), mission_(mission), database_(env, mission) {}

std::span<const CpuShipVariants::Variant> CpuShipVariants::catalogue() {
  static const std::vector<Variant> all = makeCatalogue();
  return all;
}

Entity CpuShipVariants::newShip(FactionName faction, std::string_view template_name) {
  const Entity ship = env_.CpuShip();
  if (faction) ship.setFaction(*faction);
  ship.setTemplate(template_name);
  return ship;
}

Entity CpuShipVariants::stockTemplate(FactionName faction, std::string_view template_name) {
  const Entity ship = newShip(faction, template_name);
  installDamageHook(ship);
  return ship;
}

Entity CpuShipVariants::build(Create create, FactionName faction) {
  const variants::ArmedVariant* variant = findVariant(variants::armedVariantsI(), create);
  if (!variant) variant = findVariant(variants::armedVariantsII(), create);
  assert(variant);
  const Entity ship = newShip(faction, variant->base_template);
  if (variant->roams_at_once) ship.orderRoaming();
  if (variant->damage_hook) installDamageHook(ship);
  ship.setTypeName(variant->translated_type_name ? env_._(kContext, variant->type_name)
                                                 : std::string(variant->type_name));
  variants::applyChanges(ship, variant->changes);
  registerPage(*variant, ship);
  return ship;
}

void CpuShipVariants::registerPage(const variants::ArmedVariant& variant, Entity ship) {
  const std::string ships = env_._(kContext, "Ships");
  const std::string class_name = env_._(kContext, variant.database_class);
  const std::string page_name = env_._(kContext, variant.type_name);
  if (env_.queryScienceDatabase(ships, class_name, page_name)) return;
  const std::optional<Entity> class_entry = variant.filing == variants::Filing::CreateClass
                                                ? database_.classEntry(class_name)
                                                : env_.queryScienceDatabase(ships, class_name);
  // Without its class the page waits for a later ship of the variant.
  if (!class_entry) return;
  const Entity page = *class_entry->addEntry(page_name);
  const std::optional<Entity> base =
      env_.queryScienceDatabase(ships, env_._(kContext, variant.base_entry_class.value_or(variant.database_class)),
                                env_._(kContext, variant.base_entry_name.value_or(variant.base_template)));
  std::vector<TubeRow> tube_rows;
  for (const TubeRow& row : variant.tube_rows)
    tube_rows.push_back({env_._(kContext, row.key), env_._(kContext, row.value)});
  database_.addShipToDatabase(base, page, ship, env_._(kContext, variants::longDescription(variant.type_name)),
                              tube_rows, variant.jump_range, variant.model);
  if (variant.page_image) page.setImage(*variant.page_image);
  if (variant.page_model) page.setModelDataName(*variant.page_model);
}

Entity CpuShipVariants::buildFreighter(Create create, FactionName faction) {
  const variants::FreighterVariant* variant = findVariant(variants::freighterVariants(), create);
  assert(variant);
  const Entity ship = env_.CpuShip();
  ship.setTemplate(variant->base_template);
  if (faction) ship.setFaction(*faction);
  const std::string type_name = env_._(kContext, variant->type_name);
  ship.setTypeName(type_name);
  ship.setCommsScript("");
  // A copy: a comms function set later does not reach ships already built.
  const CommsFunction comms = variant->service_jonque ? mission_.commsServiceJonque : mission_.commsShip;
  if (comms) ship.setCommsFunction(comms);
  variants::applyChanges(ship, variant->changes);
  database_.addFreighter(type_name, ship);
  return ship;
}

}  // namespace tarnholm
