#pragma once

#include <string_view>

#include "core/entity_handle.h"

namespace tarnholm {

/// Whether the faction of `from` holds exactly `relation` ("enemy", "friendly", "neutral")
/// towards the faction of `to`; false when either has no faction or the faction no such entry.
bool hasFactionRelation(EntityHandle from, EntityHandle to, std::string_view relation);
inline bool isEnemy(EntityHandle from, EntityHandle to) { return hasFactionRelation(from, to, "enemy"); }
inline bool isFriendly(EntityHandle from, EntityHandle to) { return hasFactionRelation(from, to, "friendly"); }

}  // namespace tarnholm
