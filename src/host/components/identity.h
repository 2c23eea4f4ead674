#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/callbacks.h"
#include "core/entity_handle.h"
#include "host/components/enums.h"
#include "core/fields.h"
#include "core/math_types.h"

namespace tarnholm {

// Comms and identity, factions, AI, science database and destruction.

/// "comms_transmitter": a player ship's comms station.
struct CommsTransmitter {
  static constexpr std::string_view kName = "comms_transmitter";
  CommsState state = CommsState::Inactive;
  std::string incomming_message;
  EntityHandle target;
  std::string target_name;
  static constexpr auto fields() {
    using C = CommsTransmitter;
    return fieldList(field<C>("state", &C::state), field<C>("incomming_message", &C::incomming_message),
                      field<C>("target", &C::target), field<C>("target_name", &C::target_name));
  }
};

/// "comms_receiver": what answers a hail: the comms function when set, else the comms script.
struct CommsReceiver {
  static constexpr std::string_view kName = "comms_receiver";
  std::string script;
  CommsFunction callback;
  static constexpr auto fields() {
    return fieldList(field<CommsReceiver>("script", &CommsReceiver::script),
                      field<CommsReceiver>("callback", &CommsReceiver::callback));
  }
};

/// "callsign": the name shown for the entity.
struct Callsign {
  static constexpr std::string_view kName = "callsign";
  std::string callsign;
  static constexpr auto fields() { return fieldList(field<Callsign>("callsign", &Callsign::callsign)); }
};

/// "typename": the ship or station type and its localized text.
struct TypeName {
  static constexpr std::string_view kName = "typename";
  std::string type_name;
  std::string localized;
  static constexpr auto fields() {
    return fieldList(field<TypeName>("type_name", &TypeName::type_name),
                      field<TypeName>("localized", &TypeName::localized));
  }
};

/// "faction": the faction entity the entity belongs to.
struct Faction {
  static constexpr std::string_view kName = "faction";
  EntityHandle entity;
  static constexpr auto fields() { return fieldList(field<Faction>("entity", &Faction::entity)); }
};

struct FactionRelation {
  EntityHandle other_faction;
  std::string relation;  // "enemy", "friendly" or "neutral"
  static constexpr auto fields() {
    return fieldList(field<FactionRelation>("other_faction", &FactionRelation::other_faction),
                      field<FactionRelation>("relation", &FactionRelation::relation));
  }
};

/// "faction_info": held by a faction's own entity; at most one relation per other faction.
struct FactionInfoRecord {
  static constexpr std::string_view kName = "faction_info";
  using Element = FactionRelation;
  std::string name;
  std::string locale_name;
  std::string description;
  Color gm_color{255, 255, 255, 255};
  double reputation_points = 0.0;
  std::vector<FactionRelation> relations;
  static constexpr auto kList = &FactionInfoRecord::relations;
  static constexpr auto fields() {
    using F = FactionInfoRecord;
    return fieldList(field<F>("name", &F::name), field<F>("locale_name", &F::locale_name),
                      field<F>("description", &F::description), field<F>("gm_color", &F::gm_color),
                      field<F>("reputation_points", &F::reputation_points));
  }
};

/// "ai_controller": a computer-controlled ship's AI kind and current order.
struct AiController {
  static constexpr std::string_view kName = "ai_controller";
  std::string new_name;
  AiOrder orders = AiOrder::Idle;
  EntityHandle order_target;
  Vec2 order_target_location;
  static constexpr auto fields() {
    using A = AiController;
    return fieldList(field<A>("new_name", &A::new_name), field<A>("orders", &A::orders),
                      field<A>("order_target", &A::order_target),
                      field<A>("order_target_location", &A::order_target_location));
  }
};

/// "weapons_target": what the ship's weapons aim at.
struct WeaponsTarget {
  static constexpr std::string_view kName = "weapons_target";
  EntityHandle entity;
  static constexpr auto fields() { return fieldList(field<WeaponsTarget>("entity", &WeaponsTarget::entity)); }
};

struct KeyValue {
  std::string key;
  std::string value;
  static constexpr auto fields() {
    return fieldList(field<KeyValue>("key", &KeyValue::key), field<KeyValue>("value", &KeyValue::value));
  }
};

/// "science_database": one entry of the database tree; no valid `parent` means top level.
struct ScienceDatabaseRecord {
  static constexpr std::string_view kName = "science_database";
  using Element = KeyValue;
  std::string name;
  std::string description;
  std::string image;
  EntityHandle parent;
  std::vector<KeyValue> key_values;
  static constexpr auto kList = &ScienceDatabaseRecord::key_values;
  static constexpr auto fields() {
    using S = ScienceDatabaseRecord;
    return fieldList(field<S>("name", &S::name), field<S>("description", &S::description),
                      field<S>("image", &S::image), field<S>("parent", &S::parent));
  }
};

/// "on_destroyed": called when the entity is destroyed by any means.
struct OnDestroyed {
  static constexpr std::string_view kName = "on_destroyed";
  EntityCallback callback;
  static constexpr auto fields() { return fieldList(field<OnDestroyed>("callback", &OnDestroyed::callback)); }
};

}  // namespace tarnholm
