// Science links that crews ask for: the science console links to a probe (any probe, whoever
// launched it) or lets go of it, with the ship's link callbacks. A link to a probe that is gone has
// ended without a call.
#include <optional>
#include <string_view>
#include <utility>

#include "host/components/all.h"
#include "host/crew_requests.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

/// The probe that the ship's science console is linked to.
struct ScienceLink {
  EntityHandle probe;
};

void notify(Host& host, EntityHandle ship, EntityHandle probe, EntityPairCallback RadarLink::*which,
            std::string_view where) {
  const auto* link = ship.get<RadarLink>();
  if (!link || !(link->*which)) return;
  const EntityPairCallback callback = link->*which;  // copied: it may replace itself
  runCallback(host, where, [&] { callback(ship, probe); });
}

void takeRequest(Host& host, EntityHandle ship) {
  auto* requests = ship.get<CrewRequests>();
  if (!requests || !requests->science_link) return;
  const EntityHandle wanted = *std::exchange(requests->science_link, std::nullopt);
  if (!ship.has<RadarLink>() || (wanted.isValid() && !wanted.has<AllowRadarLink>())) return;
  const auto* link = ship.get<ScienceLink>();
  const EntityHandle linked = link && link->probe.isValid() ? link->probe : EntityHandle();
  if (linked == wanted) return;
  ship.remove<ScienceLink>();
  if (linked.isValid()) notify(host, ship, linked, &RadarLink::on_unlink, "on_unlink");
  if (!wanted.isValid()) return;
  ship.getOrCreate<ScienceLink>()->probe = wanted;
  notify(host, ship, wanted, &RadarLink::on_link, "on_link");
}

}  // namespace

void linkScience(Host& host) {
  for (auto [ship, requests] : host.each<CrewRequests>()) takeRequest(host, ship);
}

}  // namespace tarnholm
