// The science database pages built from the ship templates. Page names are the templates'
// display names and classes; the lines that other pages copy from them ("Class", "Sub-class",
// "Size", "Jump range") keep one format:
// - "Size": the collider's radius in map units, rounded; a box collider gives the radius of the
//   circle around it. No line for a template without a collider.
// - "Jump range": "<min> - <max> U" (1 U = 1000 map units), only for templates with a jump drive.
#include "data/science_database.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/format.h"
#include "host/host.h"

namespace tarnholm {
namespace {

constexpr std::string_view kContext = "scienceDB";

struct TemplatePage {
  std::string name;
  const ShipTemplateData* data;
};

bool isShip(const ShipTemplateData& t) { return t.type.empty() || t.type == "ship" || t.type == "playership"; }

std::string displayName(const std::string& registered_name, const ShipTemplateData& t) {
  const auto* type_name = t.components.find<TypeName>();
  return type_name && !type_name->value.localized.empty() ? type_name->value.localized : registered_name;
}

// Ships that were given no class are filed where the stock unclassed ships are.
std::string shipClass(Environment& env, const ShipTemplateData& t) {
  const auto* port = t.components.find<DockingPort>();
  if (!port || port->value.classes->dock_class.empty()) return env._("class", "No Class");
  return port->value.classes->dock_class;
}

std::string shipSubclass(const ShipTemplateData& t) {
  const auto* port = t.components.find<DockingPort>();
  return port ? port->value.classes->dock_subclass : std::string();
}

std::optional<std::string> sizeText(const ShipTemplateData& t) {
  const auto* physics = t.components.find<Physics>();
  if (!physics) return std::nullopt;
  return numberText(static_cast<long long>(std::lround(physics->value.size().bodyRadius())));
}

std::optional<std::string> jumpRangeText(const ShipTemplateData& t) {
  const auto* record = t.components.find<JumpDrive>();
  if (!record) return std::nullopt;
  JumpDrive drive;  // the distances that the record does not name keep the drive's defaults
  applyPatch(drive, *record);
  return numberText(drive.min_distance / 1000.0) + " - " + numberText(drive.max_distance / 1000.0) + " U";
}

// The long description, the radar icon as the picture and the template's model.
void describe(Entity page, const ShipTemplateData& t) {
  page.setLongDescription(t.description.value_or(""));
  if (const auto* trace = t.components.find<RadarTrace>()) page.setImage(trace->value.icon);
  if (t.model_data_name) page.setModelDataName(*t.model_data_name);
}

void addShipPage(Environment& env, Entity class_page, const std::string& ship_class, const TemplatePage& ship) {
  const Entity page = *class_page.addEntry(ship.name);
  describe(page, *ship.data);
  page.addKeyValue(env._(kContext, "Class"), ship_class);
  page.addKeyValue(env._(kContext, "Sub-class"), shipSubclass(*ship.data));
  if (const auto size = sizeText(*ship.data)) page.addKeyValue(env._(kContext, "Size"), *size);
  if (const auto jump = jumpRangeText(*ship.data)) page.addKeyValue(env._(kContext, "Jump range"), *jump);
}

}  // namespace

void loadScienceDatabase(Environment& env) {
  // Classes in name order, and templates in registry order within each class.
  std::map<std::string, std::vector<TemplatePage>> ships_by_class;
  std::vector<TemplatePage> stations;
  for (const auto& [name, t] : env.host().registries().ship_templates) {
    if (t->hidden) continue;
    if (isShip(*t)) {
      ships_by_class[shipClass(env, *t)].push_back({displayName(name, *t), t.get()});
    } else if (t->type == "station") {
      stations.push_back({displayName(name, *t), t.get()});
    }
  }

  const Entity ships = env.ScienceDatabase().setName(env._(kContext, "Ships"));
  for (const auto& [ship_class, pages] : ships_by_class) {
    const Entity class_page = *ships.addEntry(ship_class);
    for (const TemplatePage& ship : pages) addShipPage(env, class_page, ship_class, ship);
  }

  const Entity station_pages = env.ScienceDatabase().setName(env._(kContext, "Stations"));
  for (const TemplatePage& station : stations) describe(*station_pages.addEntry(station.name), *station.data);
}

}  // namespace tarnholm
