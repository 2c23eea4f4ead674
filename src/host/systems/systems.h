#pragma once

namespace tarnholm {

class Host;

/// The host's per-tick work, in the order it runs. Each system is one function in its own file
/// under host/systems/; `delta` is the game seconds of the tick (0 while paused).
void runTickSystems(Host& host, double delta);

/// Moves each `move_to` entity towards its point at its speed; on arrival calls `on_arrival` with
/// the entity and the point, then drops the record (unless the callback gave a new point).
void flyToTargets(Host& host, double delta);
/// The first player ship that touches a pickup receives its energy and missiles (up to its
/// maxima); the pickup's callback runs with the pickup and the ship, and the pickup is destroyed.
void collectPickups(Host& host);
/// Calls each collision callback once for every body that touches its entity (player ships only
/// when the record says so).
void runCollisionCallbacks(Host& host);
/// What a ship touches and that explodes on touch blows up at once.
void explodeOnTouch(Host& host);
/// A ship touching a mine lights its fuse; the mine blows up when the delay has passed.
void burnMineFuses(Host& host, double delta);
/// Counts lifetimes down; at zero calls `on_expire` with the entity, then destroys it.
void expireLifetimes(Host& host, double delta);

}  // namespace tarnholm
