#pragma once

#include "api/entity.h"
#include "game/transcript_event.h"

namespace tarnholm {

class Host;

/// What the object is, as the transcript names it: "player ship", "ship", "station", "asteroid",
/// "mine", "artifact", "black hole", "wormhole", "nebula", "planet", "probe", or "object".
const char* objectKindName(Entity object);
/// What the crew of `ship` sees on its long-range radar: each object with a radar trace within the
/// range, nearest first, with its kind, call sign and position, and its faction once the ship has
/// scanned it (or at once, for what cannot be scanned). The grid finds the objects.
transcript::Radar radarView(Host& host, Entity ship);

}  // namespace tarnholm
