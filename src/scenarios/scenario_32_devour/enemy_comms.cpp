// An identified enemy answers in its faction's voice: a taunt may turn it on the hailing ship or
// make it authorise a continuum disruption, a plea may make it stand down as "Independent".
#include <algorithm>
#include <array>
#include <vector>

#include "host/format.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"
#include "libs/mission_kit/worn_systems.h"

namespace tarnholm {

namespace {

constexpr std::string_view kEnemy = "shipEnemy-comms";

struct Taunt {
  std::string_view prompt;
  std::string_view success;
  std::string_view failure;
};
constexpr Taunt kDefaultTaunt{"We will see to your destruction!", "Your bloodline will end here!",
                              "Your feeble threats are meaningless."};
constexpr Taunt kRadadirTaunts[] = {
    {"We will destroy you", "We think not. It is you who will experience destruction!", kDefaultTaunt.failure},
    {"You have no honor", "Your insult has brought our wrath upon you. Prepare to die.",
     "Your comments about honor have no meaning to us"},
    {"We pity your pathetic race", "Pathetic? You will regret your disparagement!", "We don't care what you think of us"},
};

struct FactionVoice {
  std::string_view faction;
  std::string_view hail;
  /// Radadir draws one of its three taunts instead.
  Taunt taunt;
  double taunt_threshold;
  double immolation_threshold;
};
constexpr FactionVoice kVoices[] = {
    {"Radadir", "Ktzzzsss.\nYou will DIEEee weaklingsss!", kDefaultTaunt, 35, 6},
    {"Devudored", "We wish you no harm, but will harm you if we must.\nEnd of transmission.", kDefaultTaunt, 25, 4},
    {"Dizede", "Stay out of our way, or your death will amuse us extremely!", kDefaultTaunt, 40, 7},
    {"Ghosts",
     "One zero one.\nNo binary communication detected.\nSwitching to universal speech.\nGenerating appropriate "
     "response for target from human language archives.\n:Do not cross us:\nCommunication halted.",
     {"EXECUTE: SELFDESTRUCT", "Rogue command received. Targeting source.", "External command ignored."}, 20, 3},
    {"Vedodoza",
     "The hive suffers no threats. Opposition to any of us is opposition to us all.\nStand down or prepare to donate "
     "your corpses toward our nutrition.",
     {"<Transmit 'The Itsy-Bitsy Spider' on all wavelengths>",
      "We do not need permission to pluck apart such an insignificant threat.",
      "The hive has greater priorities than exterminating pests."},
     30, 5},
    {"TSN", "State your business", kDefaultTaunt, 15, 2},
    {"USN", "What do you want? (not that we care)", kDefaultTaunt, 15, 2},
    {"CUF", "Don't waste our time", kDefaultTaunt, 15, 2},
};
constexpr FactionVoice kOtherVoice{"", "Mind your own business!", kDefaultTaunt, 30, 5};

const FactionVoice& voiceOf(std::string_view faction) {
  const auto it = std::ranges::find(kVoices, faction, &FactionVoice::faction);
  return it == std::end(kVoices) ? kOtherVoice : *it;
}

// Shields, hull, reactor, maneuver, impulse, beams, missiles, warp, jump.
using Weights = std::array<double, 9>;
struct FactionWeights {
  std::string_view faction;
  Weights weights;
};
constexpr FactionWeights kConditionWeights[] = {
    {"Radadir", {0.3, 0.4, 0.1, 0.03, 0.03, 0.04, 0.04, 0.03, 0.03}},
    {"Devudored", {0.35, 0.45, 0.05, 0.03, 0.04, 0.02, 0.02, 0.02, 0.02}},
    {"Dizede", {0.2, 0.3, 0.2, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05}},
    {"Ghosts", {0.25, 0.25, 0.25, 0.04, 0.05, 0.04, 0.04, 0.04, 0.04}},
    {"Vedodoza", {0.2, 0.3, 0.1, 0.05, 0.05, 0.05, 0.05, 0.1, 0.1}},
    {"TSN", {0.35, 0.35, 0.08, 0.01, 0.02, 0.02, 0.01, 0.08, 0.08}},
    {"USN", {0.38, 0.38, 0.05, 0.02, 0.03, 0.02, 0.02, 0.05, 0.05}},
    {"CUF", {0.35, 0.38, 0.05, 0.03, 0.03, 0.03, 0.03, 0.06, 0.04}},
};
constexpr Weights kOtherWeights{0.3, 0.4, 0.06, 0.03, 0.05, 0.03, 0.03, 0.05, 0.05};

const Weights& weightsOf(std::string_view faction) {
  const auto it = std::ranges::find(kConditionWeights, faction, &FactionWeights::faction);
  return it == std::end(kConditionWeights) ? kOtherWeights : it->weights;
}

}  // namespace

bool RizuriRorurido::enemyComms(Entity, Entity target) {
  const std::string faction = target.getFaction().value_or("");
  CommsData* record = target.get<CommsData>();
  if (!record) return false;
  bool offered = false;
  if (record->friendlyness.value_or(0) >= 33) {
    const FactionVoice& voice = voiceOf(faction);
    Taunt taunt = voice.taunt;
    if (faction == "Radadir") {
      const int pick = scriptIrandom(1, static_cast<int>(std::size(kRadadirTaunts)));
      taunt = kRadadirTaunts[static_cast<std::size_t>(pick - 1)];
    }
    setCommsMessage(_(kEnemy, voice.hail));
    *record->friendlyness -= random(0, 10);
    addCommsReply(_(kEnemy, taunt.prompt), [this, taunt, faction, &voice](Entity s, Entity t) {
      if (random(0, 100) <= voice.taunt_threshold) {
        if (reversion_.recordOrders(t, faction, enemy_reverts)) {
          t.getChecked<devour::RevertFields>().taunt_may_expire = true;
        }
        t.orderAttack(s);
        setCommsMessage(_(kEnemy, taunt.success));
      } else if (random(1, 100) < voice.immolation_threshold + mission.difficultyLevel()) {
        setCommsMessage(_(kEnemy, "Subspace and time continuum disruption authorized"));
        devour::PlayerFields& fields = fieldsOf(s);
        fields.continuum_target = true;
        fields.continuum_initiator = t;
        plotContinuum = &RizuriRorurido::checkContinuum;
      } else {
        setCommsMessage(_(kEnemy, taunt.failure));
      }
    });
    offered = true;
  }
  const double condition = getEnemyHealth(target);
  const double friendlyness = record->friendlyness.value_or(0);
  if (change_enemy_order_diagnostic) print("enemy comms:", target.getCallSign(), "friendlyness:", friendlyness,
                                           "condition:", condition);
  if (friendlyness >= 66 || condition < 0.5) {
    const double amenable_chance = friendlyness / 3 + (1 - condition) * 30;
    addCommsReply(_(kEnemy, "Stop your actions"), [this, faction, amenable_chance](Entity, Entity t) {
      const double roll = random(1, 100);
      if (change_enemy_order_diagnostic) print("plea chance:", amenable_chance, "roll:", roll);
      if (!(roll < amenable_chance)) {
        setCommsMessage(_(kEnemy, "No"));
        return;
      }
      reversion_.recordOrders(t, faction, enemy_reverts);
      t.getChecked<devour::RevertFields>().amenability_may_expire = true;
      t.orderIdle().setFaction("Independent");
      setCommsMessage(_(kEnemy, "Just this once, we'll take your advice"));
    });
    *record->friendlyness -= random(0, 10);
    // A page that offers only the plea has no text of its own.
    if (!offered) setCommsMessage("");
    offered = true;
  }
  return offered;
}

double RizuriRorurido::getEnemyHealth(Entity ship) {
  double level = 0;
  double maximum = 0;
  for (int i = 0; i < ship.getShieldCount(); ++i) {
    level += ship.getShieldLevel(i);
    maximum += ship.getShieldMax(i);
  }
  std::vector<double> terms{ship.getShieldCount() == 0 ? 1 : level / maximum, ship.getHull() / ship.getHullMax()};
  for (const WornSystemGroup& system : wornSystems()) {
    if (system.id == WornSystem::shield) continue;
    terms.push_back(system.present(ship) ? system.health(ship) : 1.0);
  }
  const Weights& weights = weightsOf(ship.getFaction().value_or(""));
  double condition = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) condition += terms[i] * weights[i];
  if (change_enemy_order_diagnostic) print("condition of", ship.getCallSign(), ":", condition);
  return condition;
}

}  // namespace tarnholm
