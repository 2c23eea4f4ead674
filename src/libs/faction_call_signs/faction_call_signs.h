#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libs/faction_call_signs/call_sign_pools.h"

namespace tarnholm {

class Environment;
struct MissionState;

/// One faction's pool of names for call signs: the faction's exact name, where its names wait in
/// `CallSignPools`, and the standard names that refill it.
struct FactionNamePool {
  std::string_view faction;
  std::vector<std::string> CallSignPools::*pool;
  std::span<const std::string_view> names;
};

/// The ten factions whose ships carry names.
std::span<const FactionNamePool> factionNamePools();

/// Call signs that tell a ship's side: a name from its faction's pool, or random capital letters,
/// followed by a number that rises by 1 to 3 on every call. The counters and pools live in the
/// scenario's `MissionState`, so every library of the scenario draws from the same ones. Draws come
/// from the script generator.
class FactionCallSigns {
 public:
  FactionCallSigns(Environment& env, MissionState& mission) : env_(env), mission_(mission) {}

  /// Without a faction: `prefix`, or a random prefix when none. With a faction: a name of its
  /// pool, then a blank and `prefix` when one is given. Then the next number (1 after 999).
  std::string generateCallSign(std::optional<std::string_view> prefix = std::nullopt,
                               std::optional<std::string_view> faction = std::nullopt);
  /// `length` capital letters (`prefix_length` when none), none repeated until all 26 are drawn;
  /// the empty text for a length of 0 or less.
  std::string generateCallSignPrefix(std::optional<int> length = std::nullopt);
  /// Appends A to Z to the letter pool, when the pool exists.
  void fillPrefixPool();
  /// A name drawn from the faction's pool (refilled when empty); a random prefix for any other
  /// faction, and for none.
  std::string getFactionPrefix(std::optional<std::string_view> faction = std::nullopt);

  // Each puts the faction's standard names in its pool, dropping what was left there.
  void setRadadirNames() { fillNames("Radadir"); }
  void setDizedeNames() { fillNames("Dizede"); }
  void setGhostsNames() { fillNames("Ghosts"); }
  void setIndependentNames() { fillNames("Independent"); }
  void setHumanNames() { fillNames("Diver Uvud"); }
  void setDevudoredNames() { fillNames("Devudored"); }
  void setUsnNames() { fillNames("USN"); }
  void setTsnNames() { fillNames("TSN"); }
  void setCufNames() { fillNames("CUF"); }
  void setVedodozaNames() { fillNames("Vedodoza"); }

 private:
  void fillNames(std::string_view faction);
  /// Removes and returns one entry, each with equal chance; `pool` is not empty.
  std::string drawFrom(std::vector<std::string>& pool);

  Environment& env_;
  MissionState& mission_;
};

}  // namespace tarnholm
