#pragma once

namespace tarnholm {

class Host;

/// The host's per-tick work, in the order it runs. Each system is one function in its own file
/// under host/systems/; `delta` is the game seconds of the tick (0 while paused).
void runTickSystems(Host& host, double delta);

/// Carries out the helm requests of player crews: heading, impulse, warp, jumps, docking.
void takeHelmRequests(Host& host);
/// Each system's power and coolant follow the crew's requests (coolant in proportion to heat on
/// automatic levels); on ships with coolant, overpower heats a system, coolant cools it, and an
/// overheated system is damaged.
void runEngineering(Host& host, double delta);
/// Flies each CPU ship by its order: travel, fights on the way and in defence, formations and
/// docking, and the order changes the autopilot makes by itself (arrival, a target that is gone).
void runAutopilots(Host& host);
/// Ships approaching a dock fly to it and are docked once their hulls touch.
void approachDocks(Host& host);
/// Turns, accelerates, warps and jumps every ship with an impulse engine as its helm asks; warp
/// jammers block warp and jumps within their range.
void moveShips(Host& host, double delta);
/// Docked ships move with their carriers, one whose carrier is gone being undocked, and get what
/// the bay offers: hull repair, energy, probes, missiles.
void tendDockedShips(Host& host, double delta);
/// Moves each `move_to` entity towards its point at its speed; on arrival calls `on_arrival` once
/// with the entity and the point. The record stays: a new point sends the entity on at its speed.
void flyToTargets(Host& host, double delta);
/// Carries each orbiting body about its target at the orbit's distance, one turn per `time`
/// seconds (0 holds it at its place on the orbit while the target moves). `center` follows the
/// target; once the target is gone the body circles the last centre.
void advanceOrbits(Host& host, double delta);
/// Turns each entity with `spin` by its rate (degrees per second).
void turnSpinningEntities(Host& host, double delta);
/// Pulls every body that is not static towards each gravity well it lies within. A black hole
/// damages what it draws in, more the closer; a wormhole sends what reaches its centre to its
/// target (none at {0, 0}) and calls `on_teleportation` with the wormhole and the body.
void applyGravity(Host& host, double delta);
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
/// Beam mounts fire at the weapons target within their arc and range, once per cycle.
void fireBeams(Host& host, double delta);
/// Tubes load, unload, fire and strike: missiles are timed hits on their target.
void fireMissiles(Host& host, double delta);
/// Raised shields recharge at the pace of their shield systems; calibrating shields stay down until
/// the calibration is done.
void runShields(Host& host, double delta);
/// Scans that crews ordered complete after a short time, with the scan callbacks.
void runScans(Host& host, double delta);
/// Probes that crews launched leave their ships.
void launchProbes(Host& host);
/// Science consoles link to the probes their crews chose, or let go, with the link callbacks.
void linkScience(Host& host);
/// Self-destruct sequences that crews started ask for their codes, then count down to a blast.
void runSelfDestructs(Host& host, double delta);
/// Systems with automatic repair mend at their rate.
void repairSystems(Host& host, double delta);
/// Repair crews walk to the cells they were sent to and mend the systems of their rooms; on ships
/// with automatic repair, idle members go to damaged systems by themselves.
void runRepairCrews(Host& host, double delta);
/// Counts lifetimes down; at zero calls `on_expire` with the entity, then destroys it.
void expireLifetimes(Host& host, double delta);

}  // namespace tarnholm
