// The console widgets of bought features that follow the ship's fields on every tick: the cargo
// inventory, the hull and shield lines, the waypoint distance calculator and the proximity scan.
#include <cmath>
#include <string>
#include <string_view>

#include "api/environment.h"
#include "host/console_widgets.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/widget_updates.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

struct InventoryConsole {
  std::string_view console;
  std::string_view button_key;
  std::string_view message_key;
  std::string_view context;
  std::optional<std::string> PlayerShipFields::*button;
  std::optional<std::string> PlayerShipFields::*message;
};

constexpr InventoryConsole kInventoryConsoles[] = {
    {"Relay", "inventory_button_rel", "inventory_message_rel", "inventory-buttonRelay",
     &PlayerShipFields::inventory_button_rel, &PlayerShipFields::inventory_message_rel},
    {"Operations", "inventory_button_ops", "inventory_message_ops", "inventory-buttonOperations",
     &PlayerShipFields::inventory_button_ops, &PlayerShipFields::inventory_message_ops},
};

struct BannerConsole {
  std::string_view console;
  std::string_view hull_key;
  std::string_view shield_key;
  std::optional<std::string> PlayerShipFields::*hull;
  std::optional<std::string> PlayerShipFields::*shield;
};

constexpr BannerConsole kBannerConsoles[] = {
    {"Engineering", "hull_banner_eng", "shield_banner_eng", &PlayerShipFields::hull_banner_eng,
     &PlayerShipFields::shield_banner_eng},
    {"Engineering+", "hull_banner_epl", "shield_banner_epl", &PlayerShipFields::hull_banner_epl,
     &PlayerShipFields::shield_banner_epl},
};

struct WaypointConsole {
  std::string_view console;
  std::string_view key;
  std::string_view context;
  std::optional<std::string> PlayerShipFields::*button;
};

constexpr WaypointConsole kWaypointConsoles[] = {
    {"Helms", "way_distance_button_hlm", "buttonHelm", &PlayerShipFields::way_distance_button_hlm},
    {"Tactical", "way_distance_button_tac", "buttonTactical", &PlayerShipFields::way_distance_button_tac},
};

constexpr int kInventoryOrder = 23;
constexpr int kHullOrder = 8;
constexpr int kShieldOrder = 7;
constexpr int kWaypointOrder = 15;

int unitsCarried(const PlayerShipFields& fields) {
  int units = 0;
  for (const auto& [good, count] : fields.goods) units += count;
  return units;
}

/// Removes the widget whose key the field holds, and clears the field.
void removeWidget(Entity p, std::optional<std::string>& field) {
  if (!field) return;
  p.removeCustom(*field);
  field.reset();
}

}  // namespace

bool comms_detail::widgetShows(Entity p, std::string_view key, std::string_view caption) {
  const auto* widgets = p.get<ConsoleWidgets>();
  const ConsoleWidget* widget = widgets ? widgets->find(key) : nullptr;
  return widget && widget->caption == caption;
}

void comms_detail::putInfo(Entity p, std::string_view console, std::string_view key, const std::string& text,
                           double order) {
  if (!widgetShows(p, key, text)) p.addCustomInfo(console, key, text, order);
}

void CommsLibrary::updatePlayerInventoryButtonUtility(Entity p) {
  PlayerShipFields* fields = p.getOrCreate<PlayerShipFields>();
  if (!fields) return;
  if (unitsCarried(*fields) > 0) {
    for (const InventoryConsole& c : kInventoryConsoles) {
      const std::string caption = env_._(c.context, "Inventory");
      if (!comms_detail::widgetShows(p, c.button_key, caption)) {
        p.addCustomButton(c.console, c.button_key, caption, [this, p, &c] {
          p.addCustomMessage(c.console, c.message_key, playerShipCargoInventory(p));
          if (PlayerShipFields* f = p.getOrCreate<PlayerShipFields>()) f->*c.message = std::string(c.message_key);
        }, kInventoryOrder);
      }
      comms_detail::keepKey(fields->*c.button, c.button_key);
    }
  } else {
    for (const InventoryConsole& c : kInventoryConsoles) removeWidget(p, fields->*c.button);
  }
}

std::string CommsLibrary::playerShipCargoInventory(Entity p) {
  if (!config_.good_desc) initializeGoodDescription();
  std::string text = formatArgs(env_._("msgRelay", "%s Current cargo:"), {p.getCallSign()});
  const PlayerShipFields* fields = p.getOrCreate<PlayerShipFields>();
  if (!fields) return text;
  for (const auto& [good, count] : fields->goods) text = format("%s\n     %s: %i", text, goodName(good), count);
  if (unitsCarried(*fields) < 1) text = formatArgs(env_._("msgRelay", "%s\n     Empty"), {text});
  return formatArgs(env_._("msgRelay", "%s\nAvailable space: %i"), {text, fields->cargo.value_or(0)});
}

void CommsLibrary::updatePlayerHullBannerUtility(Entity p) {
  PlayerShipFields* fields = p.getOrCreate<PlayerShipFields>();
  if (!fields) return;
  if (fields->hull_banner.value_or(false)) {
    const std::string text =
        formatArgs(env_._("tabEngineer", "Hull:%.1f/%i"), {p.getHull(), std::floor(p.getHullMax())});
    for (const BannerConsole& c : kBannerConsoles) {
      comms_detail::putInfo(p, c.console, c.hull_key, text, kHullOrder);
      comms_detail::keepKey(fields->*c.hull, c.hull_key);
    }
  } else {
    for (const BannerConsole& c : kBannerConsoles) removeWidget(p, fields->*c.hull);
  }
}

void CommsLibrary::updatePlayerShieldBannerUtility(Entity p) {
  PlayerShipFields* fields = p.getOrCreate<PlayerShipFields>();
  if (!fields) return;
  const int shields = p.getShieldCount();
  if (!fields->shield_banner.value_or(false) || shields < 1) {
    for (const BannerConsole& c : kBannerConsoles) removeWidget(p, fields->*c.shield);
    return;
  }
  const std::string text =
      shields >= 2 ? formatArgs(env_._("tabEngineer", "F:%.1f/%i R:%.1f/%i"),
                                {p.getShieldLevel(0), std::floor(p.getShieldMax(0)), p.getShieldLevel(1),
                                 std::floor(p.getShieldMax(1))})
                   : formatArgs(env_._("tabEngineer", "Shield:%.1f/%i"), {p.getShieldLevel(0), std::floor(p.getShieldMax(0))});
  for (const BannerConsole& c : kBannerConsoles) {
    comms_detail::putInfo(p, c.console, c.shield_key, text, kShieldOrder);
    comms_detail::keepKey(fields->*c.shield, c.shield_key);
  }
}

void CommsLibrary::updatePlayerWaypointDistanceButtonUtility(Entity p) {
  PlayerShipFields* fields = p.getOrCreate<PlayerShipFields>();
  if (!fields) return;
  const int waypoints = p.getWaypointCount();
  if (waypoints > 0 && fields->way_dist.value_or(false) && !fields->way_distance_button_hlm) {
    for (const WaypointConsole& c : kWaypointConsoles) {
      p.addCustomButton(c.console, c.key, env_._(c.context, "Waypoint Distance"),
                        [this, p, &c] { waypointDistanceUtility(p, c.console); }, kWaypointOrder);
      fields->*c.button = std::string(c.key);
    }
  } else if (waypoints == 0 && fields->way_distance_button_hlm) {
    for (const WaypointConsole& c : kWaypointConsoles) removeWidget(p, fields->*c.button);
  }
}

void CommsLibrary::waypointDistanceUtility(Entity p, std::string_view console) {
  const int waypoints = p.getWaypointCount();
  const auto position = p.getPosition();
  if (waypoints < 1 || !position) return;
  std::string nodes = env_._("msgHelms", "Waypoint distance node report:");
  std::string legs = env_._("msgHelms", "Waypoint distance sequence report:");
  Vec2 previous = *position;
  for (int i = 1; i <= waypoints; ++i) {
    const Vec2 point = p.getWaypoint(i);
    const double from_ship = distance(position->x, position->y, point.x, point.y) / 1000;
    const double bearing = angleFromVectorNorth(point.x, point.y, position->x, position->y);
    nodes = formatArgs(env_._("msgHelms", "%s\n    To waypoint %i: %.1f Units (Bearing: %.1f)"),
                       {nodes, i, from_ship, bearing});
    const int label = p.getWaypointID(i);
    if (i == 1) {
      legs = formatArgs(env_._("msgHelms", "%s\n    From current to waypoint %i: %.1f Units"), {legs, label, from_ship});
    } else {
      const double leg = distance(previous.x, previous.y, point.x, point.y) / 1000;
      legs = formatArgs(env_._("msgHelms", "%s\n    From waypoint %i to waypoint %i: %.1f Units"),
                        {legs, label - 1, label, leg});
    }
    previous = point;
  }
  const std::string key = format("waypoint_distance_message_%s", console);
  p.addCustomMessage(console, key, format("%s\n%s", nodes, legs));
  if (PlayerShipFields* fields = p.getOrCreate<PlayerShipFields>()) fields->waypoint_distance_msg = key;
}

void CommsLibrary::updatePlayerProximityScanUtility(Entity p) {
  const PlayerShipFields* fields = p.get<PlayerShipFields>();
  if (!fields || fields->prox_scan.value_or(0) <= 0) return;
  for (const Entity obj : p.getObjectsInRange(*fields->prox_scan * 1000)) {
    if (obj == p || !obj.isValid()) continue;
    if (!isObjectType(obj, "CpuShip") && !isObjectType(obj, "PlayerSpaceship")) continue;
    if (!obj.isFullyScannedBy(p)) obj.setScanState("simplescan");
  }
}

}  // namespace tarnholm
