// The watch on the maximum health of damaged systems on both engineering consoles: buttons to show
// or hide it, and the lines that list the damaged systems two to a line.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "api/environment.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/comms_library/widget_updates.h"

namespace tarnholm {

namespace comms_detail {

struct EngineeringConsole {
  std::string_view console;
  std::string_view context;
  std::string_view show_key;
  std::string_view hide_key;
  /// The line keys, numbered from 1.
  std::string_view line_key;
  std::optional<std::string> PlayerShipFields::*show;
  std::optional<std::string> PlayerShipFields::*hide;
  std::optional<std::vector<std::string>> PlayerShipFields::*lines;
};

}  // namespace comms_detail

namespace {

using comms_detail::EngineeringConsole;

constexpr EngineeringConsole kEngineeringConsoles[] = {
    {"Engineering", "buttonEngineer", "show_max_health_button_eng", "hide_max_health_button_eng", "max_health_info_eng_%i",
     &PlayerShipFields::show_max_health_button_eng, &PlayerShipFields::hide_max_health_button_eng,
     &PlayerShipFields::max_health_info_eng},
    {"Engineering+", "buttonEngineer+", "show_max_health_button_epl", "hide_max_health_button_epl",
     "max_health_info_epl_%i", &PlayerShipFields::show_max_health_button_epl,
     &PlayerShipFields::hide_max_health_button_epl, &PlayerShipFields::max_health_info_epl},
};

constexpr int kWidgetOrder = 70;

void removeKeyed(Entity p, std::optional<std::string>& field) {
  if (!field) return;
  p.removeCustom(*field);
  field.reset();
}

/// Removes the console's lines from position `from` (0 the first) on.
void removeLines(Entity p, std::optional<std::vector<std::string>>& lines, std::size_t from) {
  if (!lines) return;
  while (lines->size() > from) {
    p.removeCustom(lines->back());
    lines->pop_back();
  }
}

}  // namespace

void CommsLibrary::updatePlayerMaxHealthWidgetsUtility(Entity p) {
  if (!config_.system_list) initializeSystemList();
  if (!config_.pretty_short_system) initializePrettySystems();
  PlayerShipFields* fields = p.getOrCreate<PlayerShipFields>();
  if (!fields) return;
  if (!fields->max_health_widgets.value_or(false)) {
    removeMaxHealthWidgets(p, *fields);
    return;
  }
  if (!fields->show_max_health_banners) fields->show_max_health_banners = false;
  std::vector<std::pair<std::string_view, double>> damaged;
  for (const std::string& system : *config_.system_list) {
    if (!p.hasSystem(system)) continue;
    const double maximum = p.getSystemHealthMax(system);
    if (maximum < 1.0) damaged.emplace_back(system, maximum);
  }
  if (damaged.empty()) {
    removeMaxHealthWidgets(p, *fields);
    return;
  }
  const bool shown = *fields->show_max_health_banners;
  for (const EngineeringConsole& c : kEngineeringConsoles) {
    std::optional<std::string>& button = fields->*(shown ? c.hide : c.show);
    if (button) continue;
    const std::string_view key = shown ? c.hide_key : c.show_key;
    p.addCustomButton(c.console, key, env_._(c.context, shown ? "Hide max health" : "Show max health"),
                      [p, &c, shown] {
                        PlayerShipFields* f = p.getOrCreate<PlayerShipFields>();
                        if (!f) return;
                        removeKeyed(p, f->*(shown ? c.hide : c.show));
                        f->show_max_health_banners = !shown;
                        if (shown) removeLines(p, f->*c.lines, 0);
                      },
                      kWidgetOrder);
    button = std::string(key);
  }
  if (!shown) return;
  std::size_t line_count = 0;
  for (std::size_t i = 0; i < damaged.size(); i += 2) {
    const auto entry = [&](std::size_t at) {
      return std::pair{entryOr(*config_.pretty_short_system, damaged[at].first, std::string(damaged[at].first)),
                       static_cast<int>(std::floor(damaged[at].second * 100))};
    };
    const auto [first_name, first_percent] = entry(i);
    std::string text = format("%s:%i%%", first_name, first_percent);
    if (i + 1 < damaged.size()) {
      const auto [second_name, second_percent] = entry(i + 1);
      text = format("%s %s:%i%%", text, second_name, second_percent);
    }
    ++line_count;
    for (const EngineeringConsole& c : kEngineeringConsoles) {
      std::optional<std::vector<std::string>>& lines = fields->*c.lines;
      if (!lines) lines.emplace();
      const std::string key = format(c.line_key, line_count);
      comms_detail::putInfo(p, c.console, key, text, kWidgetOrder + static_cast<double>(line_count));
      if (lines->size() < line_count) lines->resize(line_count);
      if ((*lines)[line_count - 1] != key) (*lines)[line_count - 1] = key;
    }
  }
  for (const EngineeringConsole& c : kEngineeringConsoles) removeLines(p, fields->*c.lines, line_count);
}

void CommsLibrary::removeMaxHealthWidgets(Entity p, PlayerShipFields& fields) {
  for (const EngineeringConsole& c : kEngineeringConsoles) {
    removeKeyed(p, fields.*c.show);
    removeKeyed(p, fields.*c.hide);
    removeLines(p, fields.*c.lines, 0);
  }
}

}  // namespace tarnholm
