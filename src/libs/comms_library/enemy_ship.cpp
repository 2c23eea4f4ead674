// The dialogue of an identified enemy: a taunt that may make it attack, a plea that may make it
// stand down, and the weighted health by which it judges its chances.
#include <string>
#include <string_view>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/cpu_ship_fields.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace {

constexpr std::string_view kEnemy = "shipEnemy-comms";

struct TauntGroup {
  std::string_view prompt;
  std::string_view success;
  std::string_view failure;
};

constexpr TauntGroup kDefaultTaunt[] = {
    {"We will see to your destruction!", "Your bloodline will end here!", "Your feeble threats are meaningless."}};

constexpr Phrasing kRadadirHails[] = {{"Ktzzzsss.\nYou will DIEEee weaklingsss!"}, {"Prepare to suffer at our handssss!"}};
constexpr TauntGroup kRadadirTaunts[] = {
    {"We will destroy you", "We think not. It is you who will experience destruction!",
     "Your feeble threats are meaningless."},
    {"You have no honor", "Your insult has brought our wrath upon you. Prepare to die.",
     "Your comments about honor have no meaning to us"},
    {"We pity your pathetic race", "Pathetic? You will regret your disparagement!", "We don't care what you think of us"},
};
constexpr Phrasing kDevudoredHails[] = {
    {"We wish you no harm, but will harm you if we must.\nEnd of transmission."},
    {"Stay away or we will be forced to harm you against our better natures."},
};
constexpr Phrasing kDizedeHails[] = {
    {"Stay out of our way, or your death will amuse us extremely!"},
    {"Are you our comic relief? Good. Start dying, our drinks are getting stale."},
};
constexpr Phrasing kGhostsHails[] = {
    {"One zero one.\nNo binary communication detected.\nSwitching to universal speech.\nGenerating appropriate "
     "response for target from human language archives.\n:Do not cross us:\nCommunication halted."},
    {"1101 1011 0010 1100\nNo response. Switching to universal translator\nGo away\nEnd Of Line"},
};
constexpr TauntGroup kGhostsTaunts[] = {
    {"EXECUTE: SELFDESTRUCT", "Rogue command received. Targeting source.", "External command ignored."},
    {"EXECUTE: LEVEL5DIAGNOSTIC", "Targeting source of rogue command.", "Command failed basic security check. Ignoring."},
};
constexpr Phrasing kVedodozaHails[] = {
    {"The hive suffers no threats. Opposition to any of us is opposition to us all.\nStand down or prepare to donate "
     "your corpses toward our nutrition."},
    {"You oppose one of us, you oppose all of us.\nLeave or prepare to donate your corpses toward our nutrition."},
};
constexpr TauntGroup kVedodozaTaunts[] = {
    {"<Transmit 'The Itsy-Bitsy Spider' on all wavelengths>",
     "We do not need permission to pluck apart such an insignificant threat.",
     "The hive has greater priorities than exterminating pests."},
    {"You remind me of the spider next to little Miss Muffet: Ugly. Mean enough to frighten a little girl. No "
     "redeeming virtue.",
     "You will die to regret such an insult.", "Your comparisons are meaningless."},
};
constexpr Phrasing kTsnHails[] = {{"State your business"}, {"What is your intent"}};
constexpr TauntGroup kTsnTaunts[] = {
    {"We will ensure your destruction", "Prepare to meet your maker", "You can try (and fail)"}};
constexpr Phrasing kUsnHails[] = {{"What do you want? (not that we care)"}, {"Why are you bothering us?"}};
constexpr TauntGroup kUsnTaunts[] = {{"We will make sure you are destroyed.",
                                      "Actually, we will destroy you before you can do anything.",
                                      "Is that all you've got? Pathetic. (click)"}};
constexpr Phrasing kCufHails[] = {{"Don't waste our time"}, {"What do *you* want?"}};
constexpr TauntGroup kCufTaunts[] = {
    {"Your destruction is imminent", "Get them!", "We ignore such pathetic threats."}};

struct FactionTaunts {
  std::string_view faction;
  /// A taunt succeeds when a draw from 0 to 100 is at most this.
  double threshold;
  /// A failed taunt turns to disruption when a draw from 1 to 100 is below this plus the difficulty.
  double immolation_base;
  Phrasings hails;
  std::span<const TauntGroup> taunts;
};

const FactionTaunts kFactionTaunts[] = {
    {"Radadir", 35, 6, kRadadirHails, kRadadirTaunts},     {"Devudored", 25, 4, kDevudoredHails, kDefaultTaunt},
    {"Dizede", 40, 7, kDizedeHails, kDefaultTaunt},        {"Ghosts", 20, 3, kGhostsHails, kGhostsTaunts},
    {"Vedodoza", 30, 5, kVedodozaHails, kVedodozaTaunts}, {"TSN", 15, 2, kTsnHails, kTsnTaunts},
    {"USN", 15, 2, kUsnHails, kUsnTaunts},                 {"CUF", 15, 2, kCufHails, kCufTaunts},
};

struct HealthWeights {
  std::string_view faction;
  double shield, hull, reactor, maneuver, impulse, beam, missile, warp, jump;
};

constexpr HealthWeights kHealthWeights[] = {
    {"Radadir", 0.30, 0.40, 0.10, 0.03, 0.03, 0.04, 0.04, 0.03, 0.03},
    {"Devudored", 0.35, 0.45, 0.05, 0.03, 0.04, 0.02, 0.02, 0.02, 0.02},
    {"Dizede", 0.20, 0.30, 0.20, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05},
    {"Ghosts", 0.25, 0.25, 0.25, 0.04, 0.05, 0.04, 0.04, 0.04, 0.04},
    {"Vedodoza", 0.20, 0.30, 0.10, 0.05, 0.05, 0.05, 0.05, 0.10, 0.10},
    {"TSN", 0.35, 0.35, 0.08, 0.01, 0.02, 0.02, 0.01, 0.08, 0.08},
    {"USN", 0.38, 0.38, 0.05, 0.02, 0.03, 0.02, 0.02, 0.05, 0.05},
    {"CUF", 0.35, 0.38, 0.05, 0.03, 0.03, 0.03, 0.03, 0.06, 0.04},
};
constexpr HealthWeights kOtherWeights{"", 0.30, 0.40, 0.06, 0.03, 0.05, 0.03, 0.03, 0.05, 0.05};

constexpr std::string_view kLocationOrders[] = {"Fly towards", "Defend Location", "Fly towards (ignore all)"};
constexpr std::string_view kTargetOrders[] = {"Attack", "Dock", "Defend Target"};

template <class Row, std::size_t N>
const Row* rowOf(const Row (&table)[N], std::string_view faction) {
  for (const Row& row : table) {
    if (row.faction == faction) return &row;
  }
  return nullptr;
}

/// The ratio of the level to the maximum; 1 where there is no maximum to fall short of.
double ratio(double level, double maximum) { return maximum > 0 ? level / maximum : 1.0; }

}  // namespace

bool CommsLibrary::enemyComms() {
  const Entity target = hailed();
  CommsData* record = target.get<CommsData>();
  if (!record) return false;
  const std::string faction = target.getFaction().value_or("");
  double& f = *(record->friendlyness ? &*record->friendlyness : &record->friendlyness.emplace(0.0));
  bool offered = false;
  if (f >= 33) {
    double threshold = 30;
    double immolation_base = 5;
    TauntGroup taunt = kDefaultTaunt[0];
    if (const FactionTaunts* row = rowOf(kFactionTaunts, faction)) {
      threshold = row->threshold;
      immolation_base = row->immolation_base;
      env_.setCommsMessage(say(kEnemy, row->hails));
      taunt = row->taunts[randomIndex(env_, row->taunts.size())];
    } else {
      env_.setCommsMessage(env_._(kEnemy, "Mind your own business!"));
    }
    f -= env_.random(0, 10);
    const std::string success = env_._(kEnemy, taunt.success);
    const std::string failure = env_._(kEnemy, taunt.failure);
    reply(env_._(kEnemy, taunt.prompt), [this, faction, threshold, immolation_base, success, failure] {
      enemyTaunt(faction, threshold, immolation_base, success, failure);
    });
    offered = true;
  }
  const double health = getEnemyHealth(target);
  if (config_.change_enemy_order_diagnostic) {
    env_.print(format("   enemy health:    %.2f", health));
    env_.print(format("   friendliness:    %.1f", f));
  }
  if (f >= 66 || health < 0.5) {
    const double amenability = f / 3 + (1 - health) * 30;
    if (config_.change_enemy_order_diagnostic) env_.print(format("   amenability:     %.1f", amenability));
    // A page of this one reply still opens, with an empty message.
    if (!offered) env_.setCommsMessage("");
    reply(env_._(kEnemy, "Stop your actions"), [this, faction, amenability] { enemyPlea(faction, amenability); });
    f -= env_.random(0, 10);
    offered = true;
  }
  return offered;
}

void CommsLibrary::enemyTaunt(const std::string& faction, double threshold, double immolation_base,
                              std::string success, std::string failure) {
  const double roll = env_.random(0, 100);
  if (roll <= threshold) {
    if (config_.ship_reversion) recordReversion(faction, true);
    hailed().orderAttack(ship());
    env_.setCommsMessage(success);
    return;
  }
  if (config_.ship_immolation) {
    const double disruption = env_.random(1, 100);
    if (disruption < immolation_base + mission_.difficultyLevel()) {
      env_.setCommsMessage(env_._(kEnemy, "Subspace and time continuum disruption authorized"));
      PlayerShipFields* fields = shipFields();
      fields->continuum_target = true;
      fields->continuum_initiator = hailed();
      plotContinuum_ = config_.checkContinuum;
      return;
    }
  }
  env_.setCommsMessage(failure);
}

void CommsLibrary::enemyPlea(const std::string& faction, double amenability) {
  const double roll = env_.random(1, 100);
  if (config_.change_enemy_order_diagnostic) env_.print(format("   amenable roll:   %.1f", roll));
  if (roll < amenability) {
    if (config_.ship_reversion) recordReversion(faction, false);
    hailed().orderIdle().setFaction("Independent");
    env_.setCommsMessage(env_._(kEnemy, "Just this once, we'll take your advice"));
  } else {
    env_.setCommsMessage(env_._(kEnemy, "No"));
  }
}

void CommsLibrary::recordReversion(const std::string& faction, bool taunt) {
  const Entity target = hailed();
  CpuShipFields& fields = *target.getOrCreate<CpuShipFields>();
  if (!fields.original_order) {
    fields.original_faction = faction;
    const std::string order = target.getOrder().value_or("");
    fields.original_order = order;
    if (std::ranges::find(kLocationOrders, order) != std::end(kLocationOrders)) {
      const Vec2 location = target.getOrderTargetLocation().value_or(Vec2{});
      fields.original_target_x = location.x;
      fields.original_target_y = location.y;
    } else if (std::ranges::find(kTargetOrders, order) != std::end(kTargetOrders)) {
      fields.original_target = target.getOrderTarget().value_or(Entity());
    }
    enemy_reverts_.push_back(target);
    if (taunt) fields.taunt_may_expire = true;
  }
  if (!taunt) fields.amenability_may_expire = true;
}

double CommsLibrary::getEnemyHealth(Entity ship) const {
  double shield_level = 0;
  double shield_max = 0;
  for (int index = 0; index < ship.getShieldCount(); ++index) {
    shield_level += ship.getShieldLevel(index);
    shield_max += ship.getShieldMax(index);
  }
  const double shields = ratio(shield_level, shield_max);
  const double hull = ratio(ship.getHull(), ship.getHullMax());
  const auto healthIf = [&](bool present, std::string_view system) {
    return present ? ship.getSystemHealth(system) : 1.0;
  };
  const HealthWeights* row = rowOf(kHealthWeights, ship.getFaction().value_or(""));
  const HealthWeights& w = row ? *row : kOtherWeights;
  return shields * w.shield + hull * w.hull + ship.getSystemHealth("reactor") * w.reactor +
         ship.getSystemHealth("maneuver") * w.maneuver + ship.getSystemHealth("impulse") * w.impulse +
         healthIf(ship.getBeamWeaponRange(0) > 0, "beamweapons") * w.beam +
         healthIf(ship.getWeaponTubeCount() > 0, "missilesystem") * w.missile +
         healthIf(ship.hasWarpDrive(), "warp") * w.warp + healthIf(ship.hasJumpDrive(), "jumpdrive") * w.jump;
}

}  // namespace tarnholm
