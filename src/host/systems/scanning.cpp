// Scans that crews order: a short time after the order the target is fully scanned by the
// scanning ship's faction. The target's scan callbacks run as the scan starts, completes or is
// given up for another target.
#include <string_view>
#include <utility>

#include "host/components/all.h"
#include "host/crew_requests.h"
#include "host/systems/contact.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

constexpr double kScanSeconds = 3.0;

/// The scan a ship runs.
struct ScanUnderWay {
  EntityHandle target;
  double time_left = 0.0;
};

// The scanning ship is also the one that gave the order.
void notify(Host& host, EntityHandle target, EntityHandle scanner, ScanCallback ScanStateRecord::*which, std::string_view where) {
  const auto* record = target.get<ScanStateRecord>();
  if (!record || !(record->*which)) return;
  const ScanCallback callback = record->*which;  // copied: it may replace itself
  runCallback(host, where, [&] { callback(target, scanner, scanner); });
}

void startOrderedScan(Host& host, EntityHandle ship) {
  auto* requests = ship.get<CrewRequests>();
  if (!requests || !requests->scan_target.isValid()) return;
  const EntityHandle target = std::exchange(requests->scan_target, EntityHandle());
  if (target == ship || !target.has<ScanStateRecord>()) return;
  const auto* running = ship.get<ScanUnderWay>();
  const EntityHandle previous = running ? running->target : EntityHandle();
  if (previous == target) return;
  *ship.getOrCreate<ScanUnderWay>() = {target, kScanSeconds};
  if (previous.isValid()) notify(host, previous, ship, &ScanStateRecord::on_scan_cancelled, "on_scan_cancelled");
  notify(host, target, ship, &ScanStateRecord::on_scan_initiated, "on_scan_initiated");
}

void advanceScan(Host& host, EntityHandle ship, double delta) {
  auto* scan = ship.get<ScanUnderWay>();
  if (!scan) return;
  const EntityHandle target = scan->target;
  if (!target.isValid()) {
    ship.remove<ScanUnderWay>();
    return;
  }
  scan->time_left -= delta;
  if (scan->time_left > 0.0) return;
  ship.remove<ScanUnderWay>();
  const auto* faction = ship.get<Faction>();
  auto* scan_state = target.get<ScanStateRecord>();
  if (faction && faction->entity.has<FactionInfoRecord>() && scan_state) scan_state->set(faction->entity, ScanState::Full);
  if (host.hooks().scan_completed) host.hooks().scan_completed(ship, target);
  notify(host, target, ship, &ScanStateRecord::on_scan_completed, "on_scan_completed");
}

}  // namespace

void runScans(Host& host, double delta) {
  for (auto [ship, requests] : host.each<CrewRequests>()) startOrderedScan(host, ship);
  for (auto [ship, scan] : host.each<ScanUnderWay>()) advanceScan(host, ship, delta);
}

}  // namespace tarnholm
