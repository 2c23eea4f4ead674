#include "libs/mission_kit/service_excuses.h"

#include "api/environment.h"
#include "libs/mission_kit/random_picks.h"

namespace tarnholm {

namespace {

constexpr std::string_view kProbeExcuses[] = {
    "Cannot replenish scan probes due to fabrication unit failure.",
    "Parts shortage prevents scan probe replenishment.",
    "Station management has curtailed scan probe replenishment for cost cutting reasons."};
constexpr std::string_view kHullExcuses[] = {
    "We're out of the necessary materials and supplies for hull repair.",
    "Hull repair automation unavailable while it is undergoing maintenance.",
    "All hull repair technicians quarantined to quarters due to illness."};
constexpr std::string_view kUndockedHullExcuses[] = {
    "We're out of the necessary materials and supplies for hull repair.",
    "Hull repair automation unavailable whie it is undergoing maintenance.",
    "All hull repair technicians quarantined to quarters due to illness."};
constexpr std::string_view kEnergyExcuses[] = {
    "A recent reactor failure has put us on auxiliary power, so we cannot recharge ships.",
    "A damaged power coupling makes it too dangerous to recharge ships.",
    "An asteroid strike damaged our solar cells and we are short on power, so we can't recharge ships right now."};

}  // namespace

std::span<const std::string_view> serviceExcuses(DockedService service, bool undocked_spelling) {
  switch (service) {
    case DockedService::scan_probes:
      return kProbeExcuses;
    case DockedService::hull_repair:
      return undocked_spelling ? kUndockedHullExcuses : kHullExcuses;
    case DockedService::energy:
      return kEnergyExcuses;
  }
  return {};
}

const std::string& keptServiceExcuse(Environment& env, std::optional<std::string>& kept, DockedService service,
                                     bool undocked_spelling) {
  if (!kept) kept = env._("stationServices-comms", pickFrom(env, serviceExcuses(service, undocked_spelling)));
  return *kept;
}

}  // namespace tarnholm
