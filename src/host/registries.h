#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/component_records.h"
#include "core/math_types.h"

namespace tarnholm {

/// A model-data record: the components it gives an entity or a template (`mesh_render`,
/// `physics`, `engine_emitter`) and the unscaled beam and tube points of its mesh.
struct ModelDataRecord {
  ComponentRecords components;
  std::optional<std::vector<Vec3>> beam_positions;
  std::optional<std::vector<Vec3>> tube_positions;
};

/// A ship template: the component records that `setTemplate` assigns, and its meta values.
struct ShipTemplateData {
  ComponentRecords components;
  std::string type;  // "ship", "playership", "station", another text, or empty (a ship)
  std::optional<std::string> description;
  bool hidden = false;
  int repair_crew_count = 3;
  std::optional<std::string> model_data_name;
};

/// The registries filled when the host starts, seen from every environment. Records are shared:
/// what a builder sets after naming a record shows through the registry.
struct Registries {
  std::map<std::string, std::shared_ptr<ModelDataRecord>, std::less<>> model_data;
  std::map<std::string, std::shared_ptr<ShipTemplateData>, std::less<>> ship_templates;
  /// Player ship templates in the order of their `setType("playership")` calls.
  std::vector<std::shared_ptr<ShipTemplateData>> player_ship_templates;

  std::shared_ptr<ModelDataRecord> findModel(std::string_view name) const {
    auto it = model_data.find(name);
    return it == model_data.end() ? nullptr : it->second;
  }
  std::shared_ptr<ShipTemplateData> findTemplate(std::string_view name) const {
    auto it = ship_templates.find(name);
    return it == ship_templates.end() ? nullptr : it->second;
  }
};

}  // namespace tarnholm
