// Methods that serve several kinds under one name.
#include "api/entity.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

Entity Entity::setName(std::string_view name) const {
  if (auto* info = get<FactionInfoRecord>()) {
    info->name = std::string(name);
    host().registerFaction(std::string(name), *this);
  }
  if (auto* entry = get<ScienceDatabaseRecord>()) entry->name = std::string(name);
  return *this;
}

Entity Entity::setDescription(std::string_view description) const {
  if (auto* info = get<FactionInfoRecord>()) {
    info->description = std::string(description);
    return *this;
  }
  const std::string text(description);
  assign(Patch<ScienceDescription>()
             .set(&ScienceDescription::not_scanned, text)
             .set(&ScienceDescription::friend_or_foe_identified, text)
             .set(&ScienceDescription::simple_scan, text)
             .set(&ScienceDescription::full_scan, text));
  return *this;
}

}  // namespace tarnholm
