// The page of an identified enemy: a taunt that may turn it on the crew or authorise a continuum
// disruption, and a plea to stand down. Both record the ship's earlier orders.
#include <array>

#include "core/th.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

constexpr std::string_view kEnemy = "shipEnemy-comms";

struct Taunt {
  std::string_view caption;
  std::string_view success;
  std::string_view failure;
};

// A faction's answer to a hail and its taunt: the chances against it and what it says.
struct FactionTemper {
  std::string_view faction;
  double taunt_threshold;
  double immolation_threshold;
  std::string_view message;
  Taunt taunt;
};

constexpr Taunt kDefaultTaunt{"We will see to your destruction!", "Your bloodline will end here!",
                              "Your feeble threats are meaningless."};
constexpr std::array<Taunt, 3> kRadadirTaunts = {{
    {"We will destroy you", "We think not. It is you who will experience destruction!",
     "Your feeble threats are meaningless."},
    {"You have no honor", "Your insult has brought our wrath upon you. Prepare to die.",
     "Your comments about honor have no meaning to us"},
    {"We pity your pathetic race", "Pathetic? You will regret your disparagement!", "We don't care what you think of us"},
}};

constexpr FactionTemper kTempers[] = {
    {"Radadir", 35, 6, "Ktzzzsss.\nYou will DIEEee weaklingsss!", kRadadirTaunts[0]},
    {"Devudored", 25, 4, "We wish you no harm, but will harm you if we must.\nEnd of transmission.", kDefaultTaunt},
    {"Dizede", 40, 7, "Stay out of our way, or your death will amuse us extremely!", kDefaultTaunt},
    {"Ghosts", 20, 3,
     "One zero one.\nNo binary communication detected.\nSwitching to universal speech.\nGenerating appropriate "
     "response for target from human language archives.\n:Do not cross us:\nCommunication halted.",
     {"EXECUTE: SELFDESTRUCT", "Rogue command received. Targeting source.", "External command ignored."}},
    {"Vedodoza", 30, 5,
     "The hive suffers no threats. Opposition to any of us is opposition to us all.\nStand down or prepare to donate "
     "your corpses toward our nutrition.",
     {"<Transmit 'The Itsy-Bitsy Spider' on all wavelengths>",
      "We do not need permission to pluck apart such an insignificant threat.",
      "The hive has greater priorities than exterminating pests."}},
    {"TSN", 15, 2, "State your business", kDefaultTaunt},
    {"USN", 15, 2, "What do you want? (not that we care)", kDefaultTaunt},
    {"CUF", 15, 2, "Don't waste our time", kDefaultTaunt},
};
constexpr FactionTemper kDefaultTemper{"", 30, 5, "Mind your own business!", kDefaultTaunt};

// What each part of a ship's health weighs, by faction: shield, hull, reactor, maneuver, impulse,
// beam, missile, warp, jump.
struct HealthWeights {
  std::string_view faction;
  std::array<double, 9> weights;
};
constexpr HealthWeights kHealthWeights[] = {
    {"Radadir", {.3, .4, .1, .03, .03, .04, .04, .03, .03}},   {"Devudored", {.35, .45, .05, .03, .04, .02, .02, .02, .02}},
    {"Dizede", {.2, .3, .2, .05, .05, .05, .05, .05, .05}},    {"Ghosts", {.25, .25, .25, .04, .05, .04, .04, .04, .04}},
    {"Vedodoza", {.2, .3, .1, .05, .05, .05, .05, .1, .1}},    {"TSN", {.35, .35, .08, .01, .02, .02, .01, .08, .08}},
    {"USN", {.38, .38, .05, .02, .03, .02, .02, .05, .05}},    {"CUF", {.35, .38, .05, .03, .03, .03, .03, .06, .04}},
};
constexpr HealthWeights kDefaultWeights{"", {.3, .4, .06, .03, .05, .03, .03, .05, .05}};

template <class Row, std::size_t N>
const Row& rowFor(const Row (&table)[N], const Row& fallback, std::string_view faction) {
  for (const Row& row : table) {
    if (row.faction == faction) return row;
  }
  return fallback;
}

}  // namespace

bool TraineeExercise::enemyComms(Entity, Entity target) {
  const std::string faction = target.getFaction().value_or("");
  double& mood = *target.getOrCreate<CommsData>()->friendlyness;
  bool replies = false;
  if (mood >= 33) {
    const FactionTemper& temper = rowFor(kTempers, kDefaultTemper, faction);
    Taunt taunt = temper.taunt;
    if (faction == "Radadir") {
      const int variant = scriptIrandom(1, 3);
      taunt = kRadadirTaunts[static_cast<std::size_t>(variant - 1)];
    }
    setCommsMessage(_(kEnemy, temper.message));
    const double calmer = random(0, 10);
    mood -= calmer;
    const double taunt_threshold = temper.taunt_threshold;
    const double immolation_threshold = temper.immolation_threshold;
    addCommsReply(_(kEnemy, taunt.caption), [=, this](Entity source, Entity hailed) {
      const double roll = random(0, 100);
      if (roll <= taunt_threshold) {
        recordOrders(hailed, faction, true);
        hailed.orderAttack(source);
        setCommsMessage(_(kEnemy, taunt.success));
        return;
      }
      const double disruption = random(1, 100);
      if (disruption < immolation_threshold + mission.difficultyLevel()) {
        setCommsMessage(_(kEnemy, "Subspace and time continuum disruption authorized"));
        fieldsOf(source).continuum_target = true;
        fieldsOf(source).continuum_initiator = hailed;
      } else {
        setCommsMessage(_(kEnemy, taunt.failure));
      }
    });
    replies = true;
  }
  const double health = getEnemyHealth(target);
  if (mood >= 66 || health < 0.5) {
    const double amenable_chance = mood / 3 + (1 - health) * 30;
    // A page with only the plea has no message of its own.
    if (!replies) setCommsMessage("");
    addCommsReply(_(kEnemy, "Stop your actions"), [=, this](Entity, Entity hailed) {
      const double roll = random(1, 100);
      if (roll < amenable_chance) {
        recordOrders(hailed, faction, false);
        hailed.getOrCreate<OriginalOrders>()->amenability_may_expire = true;
        hailed.orderIdle();
        hailed.setFaction("Independent");
        setCommsMessage(_(kEnemy, "Just this once, we'll take your advice"));
      } else {
        setCommsMessage(_(kEnemy, "No"));
      }
    });
    const double calmer = random(0, 10);
    target.getOrCreate<CommsData>()->friendlyness = mood - calmer;
    replies = true;
  }
  return replies;
}

double TraineeExercise::getEnemyHealth(Entity ship) const {
  const int segments = ship.getShieldCount();
  double shield = 1.0;
  if (segments > 0) {
    double level = 0.0;
    double maximum = 0.0;
    for (int i = 0; i < segments; ++i) {
      level += ship.getShieldLevel(i);
      maximum += ship.getShieldMax(i);
    }
    shield = maximum > 0 ? level / maximum : 0.0;
  }
  const double hull = ship.getHullMax() > 0 ? ship.getHull() / ship.getHullMax() : 0.0;
  const std::array<double, 9> parts = {
      shield,
      hull,
      ship.getSystemHealth(th::SYS_REACTOR),
      ship.getSystemHealth(th::SYS_MANEUVER),
      ship.getSystemHealth(th::SYS_IMPULSE),
      ship.getBeamWeaponRange(0) > 0 ? ship.getSystemHealth(th::SYS_BEAMWEAPONS) : 1.0,
      ship.getWeaponTubeCount() > 0 ? ship.getSystemHealth(th::SYS_MISSILESYSTEM) : 1.0,
      ship.hasWarpDrive() ? ship.getSystemHealth(th::SYS_WARP) : 1.0,
      ship.hasJumpDrive() ? ship.getSystemHealth(th::SYS_JUMPDRIVE) : 1.0,
  };
  const HealthWeights& weights = rowFor(kHealthWeights, kDefaultWeights, ship.getFaction().value_or(""));
  double health = 0.0;
  for (std::size_t i = 0; i < parts.size(); ++i) health += parts[i] * weights.weights[i];
  return health;
}

void TraineeExercise::recordOrders(Entity ship, std::string_view faction, bool taunt) {
  OriginalOrders& record = *ship.getOrCreate<OriginalOrders>();
  if (record.original_order) return;
  record.original_faction = std::string(faction);
  record.original_order = ship.getOrder().value_or("");
  const std::string& order = *record.original_order;
  if (order == "Fly towards" || order == "Defend Location" || order == "Fly towards (ignore all)") {
    if (const auto at = ship.getOrderTargetLocation()) {
      record.original_target_x = at->x;
      record.original_target_y = at->y;
    }
  } else if (order == "Attack" || order == "Dock" || order == "Defend Target") {
    record.original_target = ship.getOrderTarget().value_or(Entity());
  }
  if (taunt) record.taunt_may_expire = true;
  enemy_reverts.push_back(ship);
}

}  // namespace tarnholm
