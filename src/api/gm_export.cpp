// The GM export: the script text that creates an object of the running game again. The kind is
// told from the entity's components; each kind writes its creation call, the basics and what it
// changed against that call.
#include "api/gm_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/environment.h"
#include "api/object_kinds.h"
#include "host/components/all.h"
#include "host/components/missile_types.h"
#include "host/format.h"
#include "host/host.h"

namespace tarnholm {

namespace gm_export {

std::string numberLiteral(double value, int decimals) {
  if (std::isnan(value)) return "(0/0)";
  if (std::isinf(value)) return value > 0 ? "(1/0)" : "(-1/0)";
  const int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string out(static_cast<std::size_t>(size), '\0');
  std::snprintf(out.data(), out.size() + 1, "%.*f", decimals, value);
  return out;
}

std::string wholeLiteral(double value) {
  if (std::isfinite(value) && std::fabs(value) < 9.2e18) return std::to_string(static_cast<long long>(value));
  return numberLiteral(value, 0);
}

// A backslash is doubled and a quote gets a backslash before it; line breaks and tabs become
// "\n", "\r" and "\t", any other control character a backslash and its code as three decimal
// digits ("\027"), so a digit after it cannot join the code. Everything else, double quotes and
// UTF-8 included, stays as it is.
std::string textLiteral(std::string_view value) {
  std::string out = "'";
  for (const char c : value) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '\\' || c == '\'') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (code < 0x20 || code == 0x7F) {
      out += format("\\%03d", static_cast<int>(code));
    } else {
      out += c;
    }
  }
  out += '\'';
  return out;
}

std::string flagLiteral(bool value) { return value ? "true" : "false"; }

void appendCall(std::string& out, std::string_view method, const std::vector<std::string>& args) {
  out += ':';
  out += method;
  out += '(';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ", ";
    out += args[i];
  }
  out += ')';
}

namespace {

// The states of the factions that still exist, in list order. One state for all is written as
// one call; mixed states name each faction whose state the creation call did not give.
void appendScanStates(std::string& out, const ScanStateRecord& scan, ScanState default_scan_state) {
  if (scan.complexity != -1.0 || scan.depth != -1.0) {
    appendCall(out, "setScanningParameters", {wholeLiteral(scan.complexity), wholeLiteral(scan.depth)});
  }
  std::vector<std::pair<std::string, ScanState>> states;
  for (const ScanStateEntry& entry : scan.entries) {
    if (const auto* info = entry.faction.get<FactionInfoRecord>()) states.emplace_back(info->name, entry.state);
  }
  if (states.empty()) return;
  const ScanState first = states.front().second;
  const bool uniform = std::all_of(states.begin(), states.end(), [&](const auto& s) { return s.second == first; });
  if (uniform) {
    if (first != default_scan_state) appendCall(out, "setScanState", {textLiteral(text(first))});
    return;
  }
  for (const auto& [faction, state] : states) {
    if (state != default_scan_state) {
      appendCall(out, "setScanStateByFaction", {textLiteral(faction), textLiteral(text(state))});
    }
  }
}

}  // namespace

void appendBasics(std::string& out, Entity entity, ScanState default_scan_state) {
  if (const auto* transform = entity.get<Transform>()) {
    appendCall(out, "setPosition", {numberLiteral(transform->position().x, 0), numberLiteral(transform->position().y, 0)});
    if (transform->rotation != 0.0) appendCall(out, "setRotation", {numberLiteral(transform->rotation, 0)});
  }
  if (const auto faction = entity.getFaction(); faction && !faction->empty()) {
    appendCall(out, "setFaction", {textLiteral(*faction)});
  }
  if (const auto* callsign = entity.get<Callsign>()) appendCall(out, "setCallSign", {textLiteral(callsign->callsign)});
  if (const auto* scan = entity.get<ScanStateRecord>()) appendScanStates(out, *scan, default_scan_state);
}

}  // namespace gm_export

namespace {

using namespace gm_export;

// ---- template-based kinds ------------------------------------------------------------------------

struct TemplateMatch {
  std::string_view name;
  const ShipTemplateData* data;
};

bool templateIsOfType(const ShipTemplateData& tpl, std::string_view type) {
  if (type == "ship") return tpl.type.empty() || tpl.type == "ship";
  return tpl.type == type;
}

// The first template of the type, in registry order, whose type name is the entity's: a ship whose
// type name was changed has none.
std::optional<TemplateMatch> findTemplateOf(Host& host, Entity entity, std::string_view type) {
  // A ship made without a template has no type name, and so no template.
  const auto* type_record = entity.get<TypeName>();
  if (!type_record) return std::nullopt;
  const std::string& type_name = type_record->type_name;
  const int field = fieldIndex<TypeName>(&TypeName::type_name);
  for (const auto& [name, tpl] : host.registries().ship_templates) {
    const auto* record = tpl->components.find<TypeName>();
    if (templateIsOfType(*tpl, type) && record && record->names(static_cast<std::size_t>(field)) &&
        record->value.type_name == type_name) {
      return TemplateMatch{name, tpl.get()};
    }
  }
  return std::nullopt;
}

std::optional<std::string> exportTemplateBased(Host& host, Entity entity, std::string_view creation,
                                               std::string_view type, ScanState default_scan_state) {
  const auto match = findTemplateOf(host, entity, type);
  if (!match) return std::nullopt;
  std::string out(creation);
  appendCall(out, "setTemplate", {textLiteral(match->name)});
  appendShipChanges(out, entity, *match->data, default_scan_state);
  return out;
}

// ---- free kinds --------------------------------------------------------------------------------

std::string withBasics(std::string_view creation, Entity entity) {
  std::string out(creation);
  appendBasics(out, entity, ScanState::None);
  return out;
}

std::string exportPlanet(Entity planet) {
  std::string out = withBasics("Planet()", planet);
  const PlanetRender& render = planet.getChecked<PlanetRender>();
  appendCall(out, "setPlanetRadius", {numberLiteral(render.size, 0)});
  appendCall(out, "setPlanetSurfaceTexture", {textLiteral(render.texture)});
  appendCall(out, "setPlanetAtmosphereTexture", {textLiteral(render.atmosphere_texture)});
  const ColorF& colour = render.atmosphere_color;
  appendCall(out, "setPlanetAtmosphereColor",
             {numberLiteral(colour.r, 2), numberLiteral(colour.g, 2), numberLiteral(colour.b, 2)});
  appendCall(out, "setPlanetCloudTexture", {textLiteral(render.cloud_texture)});
  // `setPlanetRadius` above already puts the clouds at 1.05 times the radius.
  if (std::fabs(render.cloud_size - render.size * 1.05) > 1.0) {
    appendCall(out, "setPlanetCloudRadius", {numberLiteral(render.cloud_size, 0)});
  }
  if (render.distance_from_movement_plane != 0.0) {
    appendCall(out, "setDistanceFromMovementPlane", {numberLiteral(render.distance_from_movement_plane, 0)});
  }
  if (const auto* spin = planet.get<Spin>(); spin && spin->rate != 0.0) {
    appendCall(out, "setAxialRotationTime", {numberLiteral(360.0 / spin->rate, 2)});
  }
  return out;
}

std::string exportSupplyDrop(Entity drop) {
  std::string out = withBasics("SupplyDrop()", drop);
  const Pickup& pickup = drop.getChecked<Pickup>();
  if (pickup.give_energy > 0) appendCall(out, "setEnergy", {numberLiteral(pickup.give_energy, 0)});
  for (const MissileType& type : kMissileTypes) {
    const double amount = pickup.*type.give;
    if (amount > 0) appendCall(out, "setWeaponStorage", {textLiteral(type.name), wholeLiteral(amount)});
  }
  return out;
}

bool givesAnything(const Pickup& pickup) {
  return pickup.give_energy > 0 ||
         std::ranges::any_of(kMissileTypes, [&](const MissileType& type) { return pickup.*type.give > 0; });
}

std::string exportScanProbe(Entity probe) {
  std::string out = withBasics("ScanProbe()", probe);
  if (const auto* life = probe.get<Lifetime>()) appendCall(out, "setLifetime", {numberLiteral(life->lifetime, 0)});
  if (const auto* move = probe.get<MoveTo>()) appendCall(out, "setSpeed", {numberLiteral(move->speed, 0)});
  return out;
}

// A zone takes its position from its corners, so it has no basics.
std::string exportZone(Entity zone) {
  std::string out = "Zone()";
  const ZoneRecord& record = zone.getChecked<ZoneRecord>();
  const Color& colour = record.color;
  if (colour.r != 255 || colour.g != 255 || colour.b != 255) {
    appendCall(out, "setColor", {wholeLiteral(colour.r), wholeLiteral(colour.g), wholeLiteral(colour.b)});
  }
  if (!record.label.empty()) appendCall(out, "setLabel", {textLiteral(record.label)});
  if (!record.skybox.empty()) {
    if (record.skybox_fade_distance != 0.0) {
      appendCall(out, "setLocalSkybox", {textLiteral(record.skybox), numberLiteral(record.skybox_fade_distance, 0)});
    } else {
      appendCall(out, "setLocalSkybox", {textLiteral(record.skybox)});
    }
  }
  if (!record.points.empty()) {
    const Vec2 origin = zone.getPosition().value_or(Vec2{});
    std::vector<std::string> coordinates;
    for (const Vec2& corner : record.points) {
      coordinates.push_back(numberLiteral(corner.x + origin.x, 0));
      coordinates.push_back(numberLiteral(corner.y + origin.y, 0));
    }
    appendCall(out, "setPoints", coordinates);
  }
  return out;
}

}  // namespace

std::string Environment::getEntityExportString(Entity e) const {
  if (!e.isValid() || e.has<ExplosionEffectRecord>() || e.has<BeamEffectRecord>()) return {};

  // A template-based kind whose template is not found falls through to the free kinds.
  std::optional<std::string> ship;
  if (kind::isPlayerSpaceship(e)) {
    ship = exportTemplateBased(host_, e, "PlayerSpaceship()", "playership", ScanState::Full);
  }
  if (!ship && kind::isCpuShip(e)) {
    ship = exportTemplateBased(host_, e, "CpuShip()", "ship", ScanState::None);
  }
  if (!ship && kind::isSpaceStation(e)) {
    ship = exportTemplateBased(host_, e, "SpaceStation()", "station", ScanState::None);
  }
  if (ship) return *ship;

  if (kind::isAsteroid(e)) return withBasics("Asteroid()", e);
  if (kind::isVisualAsteroid(e)) return withBasics("VisualAsteroid()", e);
  if (kind::isMine(e)) return withBasics("Mine()", e);
  if (kind::isNebula(e)) return withBasics("Nebula()", e);
  if (kind::isPlanet(e)) return exportPlanet(e);
  if (kind::isGravityWell(e)) {
    if (kind::isBlackHole(e)) return withBasics("BlackHole()", e);
    const Vec2 target = e.getChecked<Gravity>().wormhole_target;
    if (target.x != 0.0 || target.y != 0.0) {
      std::string out = withBasics("WormHole()", e);
      appendCall(out, "setTargetPosition", {numberLiteral(target.x, 0), numberLiteral(target.y, 0)});
      return out;
    }
  }
  if (const auto* pickup = e.get<Pickup>(); pickup && givesAnything(*pickup)) return exportSupplyDrop(e);
  if (kind::isArtifact(e)) {
    std::string out = withBasics("Artifact()", e);
    if (const auto* spin = e.get<Spin>(); spin && spin->rate != 0.0) {
      appendCall(out, "setSpin", {numberLiteral(spin->rate, 2)});
    }
    return out;
  }
  if (const auto* jammer = e.get<WarpJammerRecord>()) {
    std::string out = withBasics("WarpJammer()", e);
    appendCall(out, "setRange", {numberLiteral(jammer->range, 0)});
    return out;
  }
  if (kind::isScanProbe(e)) return exportScanProbe(e);
  if (e.has<ZoneRecord>()) return exportZone(e);
  return {};
}

}  // namespace tarnholm
