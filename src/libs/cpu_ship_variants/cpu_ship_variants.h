#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "api/entity.h"
#include "libs/cpu_ship_variants/variant_database.h"

namespace tarnholm {

class Environment;
struct MissionState;

namespace variants {
struct ArmedVariant;
}

/// A script field on ships built by the variant constructors and `stockTemplate`: the last entity
/// that damaged the ship, counting only damage that came with one. Absent until then, never
/// cleared: `ship.get<DamageInstigator>()`.
struct DamageInstigator {
  Entity damage_instigator;
};

/// Variants of CPU ships built from the stock templates, for scenarios to mix into their fleets.
/// Each constructor builds a CPU ship of its base template with its own values and type name and,
/// the first time that variant is built, a science database page of its own. The caller places
/// the ship and gives its orders.
///
/// A scenario keeps stock templates and variants in one table and calls every row the same way:
/// `(variants.*row.create)(faction, key)`. The key is ignored, and `create == &stockTemplate`
/// tells stock rows from variants.
class CpuShipVariants {
 public:
  /// No faction keeps the default faction of new CPU ships.
  using FactionName = std::optional<std::string_view>;
  using Create = Entity (CpuShipVariants::*)(FactionName faction, std::string_view key);

  CpuShipVariants(Environment& env, MissionState& mission);

  /// A ship of the stock template `template_name`, unchanged, with the damage hook; no page of its
  /// own. A name no template has raises "Failed to find template: " and the name.
  Entity stockTemplate(FactionName faction, std::string_view template_name);

  // ---- armed variants (armed_variants_1.cpp) --------------------------------------------------
  Entity atlantisY42(FactionName faction, std::string_view key = {});
  Entity barracuda(FactionName faction, std::string_view key = {});
  Entity cruiserdrone(FactionName faction, std::string_view key = {});
  Entity cucaracha(FactionName faction, std::string_view key = {});
  Entity dreadnought2(FactionName faction, std::string_view key = {});
  Entity droneHeavy(FactionName faction, std::string_view key = {});
  Entity droneJacket(FactionName faction, std::string_view key = {});
  Entity droneLite(FactionName faction, std::string_view key = {});
  Entity enforcer(FactionName faction, std::string_view key = {});
  Entity farco3(FactionName faction, std::string_view key = {});
  Entity farco5(FactionName faction, std::string_view key = {});
  Entity farco8(FactionName faction, std::string_view key = {});
  Entity farco11(FactionName faction, std::string_view key = {});
  Entity farco13(FactionName faction, std::string_view key = {});
  Entity fighter2(FactionName faction, std::string_view key = {});
  Entity gnat(FactionName faction, std::string_view key = {});
  Entity gunship2(FactionName faction, std::string_view key = {});
  Entity hornetFX64(FactionName faction, std::string_view key = {});
  Entity hornetMT55(FactionName faction, std::string_view key = {});
  Entity hornetMV52(FactionName faction, std::string_view key = {});
  Entity hurricane(FactionName faction, std::string_view key = {});
  Entity jade5(FactionName faction, std::string_view key = {});
  Entity k2breaker(FactionName faction, std::string_view key = {});
  Entity k2fighter(FactionName faction, std::string_view key = {});

  // ---- armed variants (armed_variants_2.cpp) --------------------------------------------------
  Entity k3fighter(FactionName faction, std::string_view key = {});
  Entity maniapak(FactionName faction, std::string_view key = {});
  Entity phobosR2(FactionName faction, std::string_view key = {});
  Entity phobosT4(FactionName faction, std::string_view key = {});
  Entity predator(FactionName faction, std::string_view key = {});
  Entity shepherd(FactionName faction, std::string_view key = {});
  Entity starhammerIII(FactionName faction, std::string_view key = {});
  Entity starhammerV(FactionName faction, std::string_view key = {});
  Entity tempest(FactionName faction, std::string_view key = {});
  Entity touchy(FactionName faction, std::string_view key = {});
  Entity tyr(FactionName faction, std::string_view key = {});
  Entity waddle5(FactionName faction, std::string_view key = {});
  Entity weaponsplatform2(FactionName faction, std::string_view key = {});
  Entity whirlwind(FactionName faction, std::string_view key = {});
  Entity wzLindworm(FactionName faction, std::string_view key = {});

  // ---- freighters (freighter_variants.cpp) ----------------------------------------------------
  // Unarmed, no damage hook; their comms are `commsShip` (the service jonque's
  // `commsServiceJonque`) of the mission state as it stands when the ship is built.
  Entity spaceSedan(FactionName faction = std::nullopt, std::string_view key = {});
  Entity courier(FactionName faction = std::nullopt, std::string_view key = {});
  Entity workWagon(FactionName faction = std::nullopt, std::string_view key = {});
  Entity omnibus(FactionName faction = std::nullopt, std::string_view key = {});
  Entity ladenLorry(FactionName faction = std::nullopt, std::string_view key = {});
  Entity physicsResearch(FactionName faction = std::nullopt, std::string_view key = {});
  Entity serviceJonque(FactionName faction = std::nullopt, std::string_view key = {});

  /// One variant as the catalogue lists it: its constructor, its type name as written, its
  /// rating against the others (none where it has none) and the database class of its page.
  struct Variant {
    Create create;
    std::string_view type_name;
    std::optional<int> strength;
    std::string_view database_class;
  };
  /// Every variant, armed ones first, in constructor-name order within each group.
  static std::span<const Variant> catalogue();

  /// The pages' routines, for scenarios that file modified ships of their own.
  VariantDatabase& database() { return database_; }

 private:
  /// A new CPU ship of `faction` (the default one when none), then `template_name` applied.
  Entity newShip(FactionName faction, std::string_view template_name);
  /// The armed variant whose constructor is `create`, built and filed.
  Entity build(Create create, FactionName faction);
  /// The freighter whose constructor is `create`.
  Entity buildFreighter(Create create, FactionName faction);
  void registerPage(const variants::ArmedVariant& variant, Entity ship);

  Environment& env_;
  MissionState& mission_;
  VariantDatabase database_;
};

}  // namespace tarnholm
