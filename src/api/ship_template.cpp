#include "api/ship_template.h"

#include <cmath>
#include <string>
#include <vector>

#include "host/components/all.h"
#include "host/host.h"
#include "host/script_error.h"

namespace tarnholm {
namespace {

std::vector<std::string> classList(std::initializer_list<std::string_view> classes) {
  return {classes.begin(), classes.end()};
}

}  // namespace

ShipTemplate::ShipTemplate(Host& host) : host_(host), data_(std::make_shared<ShipTemplateData>()) {
  auto& components = data_->components;
  components.set(Patch<RadarTrace>()
                     .set(&RadarTrace::icon, std::string("radar/ship.png"))
                     .set(&RadarTrace::radius, 300.0 * 0.8)
                     .set(&RadarTrace::max_size, 1024.0)
                     .set(&RadarTrace::color_by_faction, true)
                     .set(&RadarTrace::arrow_if_not_scanned, true));
  components.set<ShareShortRangeRadar>();
  components.set(Patch<CommsReceiver>().set(&CommsReceiver::script, std::string("comms_ship")));
}

// ---- identity, type and crew ------------------------------------------------------------------

ShipTemplate& ShipTemplate::setName(std::string_view name) {
  host_.registries().ship_templates.insert_or_assign(std::string(name), data_);
  data_->components.set(
      Patch<TypeName>().set(&TypeName::type_name, std::string(name)).set(&TypeName::localized, std::string(name)));
  return *this;
}

ShipTemplate& ShipTemplate::setLocaleName(std::string_view name) {
  data_->components.getOrCreate<TypeName>().set(&TypeName::localized, std::string(name));
  return *this;
}

ShipTemplate& ShipTemplate::setClass(std::string_view dock_class, std::string_view dock_subclass) {
  Patch<DockingPort> port;
  port.set(&DockingPort::classes, &DockClasses::dock_class, std::string(dock_class))
      .set(&DockingPort::classes, &DockClasses::dock_subclass, std::string(dock_subclass));
  if (data_->type.empty() || data_->type == "ship") port.set(&DockingPort::auto_reload_missiles, true);
  data_->components.set(std::move(port));
  return *this;
}

ShipTemplate& ShipTemplate::setDescription(std::string_view description) {
  data_->description = std::string(description);
  return *this;
}

ShipTemplate& ShipTemplate::setType(std::string_view template_type) {
  data_->type = std::string(template_type);
  auto& components = data_->components;
  if (template_type == "playership") {
    host_.registries().player_ship_templates.push_back(data_);
    components.set<Reactor>();
    components.set<Coolant>();
    components.set<SelfDestruct>();
    components.set<ScienceScanner>();
    components.set<ScanProbeLauncher>();
    components.set<HackingDevice>();
    components.set<LongRangeRadar>();
    components.set<RadarLink>();
    components.set<Waypoints>();
    components.set<CommsTransmitter>();
    components.remove<CommsReceiver>();
    components.remove<AiController>();
    if (auto* port = components.find<DockingPort>()) port->set(&DockingPort::auto_reload_missiles, false);
  } else if (template_type == "station") {
    // Stations see as far as a ship without a radar of its own is taken to; scenarios may size it.
    components.getOrCreate<LongRangeRadar>()
        .set(&LongRangeRadar::long_range, 50000.0)
        .set(&LongRangeRadar::short_range, 5000.0);
    components.getOrCreate<DockingBay>()
        .set(&DockingBay::repair, true)
        .set(&DockingBay::restock_probes, true)
        .set(&DockingBay::share_energy, true);
    if (auto* trace = components.find<RadarTrace>(); trace && trace->value.icon == "radar/ship.png") {
      trace->set(&RadarTrace::icon, std::string("radar/blip.png"));
    }
    components.set(Patch<CommsReceiver>().set(&CommsReceiver::script, std::string("comms_station")));
  }
  return *this;
}

ShipTemplate& ShipTemplate::hidden() {
  data_->hidden = true;
  return *this;
}

ShipTemplate& ShipTemplate::setDefaultAI(std::string_view default_ai) {
  data_->components.set(Patch<AiController>().set(&AiController::new_name, std::string(default_ai)));
  return *this;
}

ShipTemplate& ShipTemplate::setRepairCrewCount(int amount) {
  data_->repair_crew_count = amount;
  return *this;
}

// ---- model, radar icon and docking ------------------------------------------------------------

ShipTemplate& ShipTemplate::setModel(std::string_view model_data_name) {
  const auto model = host_.registries().findModel(model_data_name);
  if (!model) throw ScriptError("Failed to find model: " + std::string(model_data_name));
  data_->model_data_name = std::string(model_data_name);
  auto& components = data_->components;
  components.setAll(model->components);
  const auto* physics = components.find<Physics>();
  auto* trace = components.find<RadarTrace>();
  if (physics && trace) {
    const PhysicsSize& size = physics->value.size();
    const double radius = size.box() ? size.bodyRadius() : size.radius() * 0.8;
    trace->set(&RadarTrace::radius, radius);
  }
  return *this;
}

ShipTemplate& ShipTemplate::setRadarTrace(std::string_view trace) {
  data_->components.getOrCreate<RadarTrace>().set(&RadarTrace::icon, "radar/" + std::string(trace));
  return *this;
}

ShipTemplate& ShipTemplate::setExternalDockClasses(std::initializer_list<std::string_view> classes) {
  data_->components.getOrCreate<DockingBay>().set(&DockingBay::external_dock_classes, classList(classes));
  return *this;
}

ShipTemplate& ShipTemplate::setDockClasses(std::initializer_list<std::string_view> classes) {
  return setExternalDockClasses(classes);
}

ShipTemplate& ShipTemplate::setInternalDockClasses(std::initializer_list<std::string_view> classes) {
  data_->components.getOrCreate<DockingBay>().set(&DockingBay::internal_dock_classes, classList(classes));
  return *this;
}

ShipTemplate& ShipTemplate::setSharesEnergyWithDocked(bool enabled) {
  if (auto* bay = data_->components.find<DockingBay>()) bay->set(&DockingBay::share_energy, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setRepairDocked(bool enabled) {
  if (auto* bay = data_->components.find<DockingBay>()) bay->set(&DockingBay::repair, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setRestocksScanProbes(bool enabled) {
  if (auto* bay = data_->components.find<DockingBay>()) bay->set(&DockingBay::restock_probes, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setRestocksMissilesDocked(bool enabled) {
  if (auto* bay = data_->components.find<DockingBay>()) bay->set(&DockingBay::restock_missiles, enabled);
  return *this;
}

// ---- copying ----------------------------------------------------------------------------------

ShipTemplate ShipTemplate::copy(std::string_view new_name) const {
  ShipTemplate result(host_);
  ShipTemplateData& to = *result.data_;
  to.components.setAll(data_->components);
  to.type = data_->type;
  to.description = data_->description;
  to.hidden = data_->hidden;
  to.repair_crew_count = data_->repair_crew_count;
  to.model_data_name = data_->model_data_name;
  result.setName(new_name);
  return result;
}

}  // namespace tarnholm
