// An identified enemy answers in its faction's voice. A taunt may turn it on the hailing ship, or,
// failing, start a continuum disruption against it; a plea may make it stand idle as an
// independent. Each change is recorded so that the reversion can undo it.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/enemy_taunts.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_44_outpost/enemy_factions.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr std::string_view kEnemy = "shipEnemy-comms";

// The Radadir draw one of three taunts at each page; the first is the kit's.
constexpr EnemyTaunt kRadadirTaunts[] = {
    {"Radadir", "", "We will destroy you", "We think not. It is you who will experience destruction!",
     "Your feeble threats are meaningless."},
    {"Radadir", "", "You have no honor", "Your insult has brought our wrath upon you. Prepare to die.",
     "Your comments about honor have no meaning to us"},
    {"Radadir", "", "We pity your pathetic race", "Pathetic? You will regret your disparagement!",
     "We don't care what you think of us"},
};

}  // namespace

double OutpostDefence::getEnemyHealth(Entity enemy) {
  const EnemyFaction& row = enemyFaction(enemy.getFaction().value_or(""));
  double shields = 1;
  if (const int count = enemy.getShieldCount(); count > 0) {
    double level = 0;
    double max = 0;
    for (int n = 0; n < count; ++n) {
      level += enemy.getShieldLevel(n);
      max += enemy.getShieldMax(n);
    }
    shields = max > 0 ? level / max : 1;
  }
  const double hull = enemy.getHullMax() > 0 ? enemy.getHull() / enemy.getHullMax() : 0;
  const double values[kHealthParts] = {
      shields,
      hull,
      enemy.getSystemHealth("reactor"),
      enemy.getSystemHealth("maneuver"),
      enemy.getSystemHealth("impulse"),
      enemy.getBeamWeaponRange(0) > 0 ? enemy.getSystemHealth("beamweapons") : 1,
      enemy.getWeaponTubeCount() > 0 ? enemy.getSystemHealth("missilesystem") : 1,
      enemy.hasWarpDrive() ? enemy.getSystemHealth("warp") : 1,
      enemy.hasJumpDrive() ? enemy.getSystemHealth("jumpdrive") : 1,
  };
  double health = 0;
  for (std::size_t i = 0; i < kHealthParts; ++i) health += values[i] * row.weights[i];
  if (change_enemy_order_diagnostic) {
    print(format("health of %s: shields %s (%s segments), hull %s, reactor %s, maneuver %s, impulse %s, beams %s, "
                 "missiles %s, warp %s, jump %s, faction %s",
                 enemy.getCallSign(), shields, enemy.getShieldCount(), hull, values[2], values[3], values[4],
                 values[5], values[6], values[7], values[8], enemy.getFaction().value_or("")));
  }
  return health;
}

bool OutpostDefence::enemyComms(Entity, Entity comms_target) {
  CommsData& record = *comms_target.getOrCreate<CommsData>();
  const std::string faction = comms_target.getFaction().value_or("");
  const EnemyFaction& row = enemyFaction(faction);
  bool offered = false;
  if (record.friendlyness.value_or(0) >= 33) {
    const EnemyTaunt* taunt = &enemyTauntFor(faction);
    if (faction == "Radadir") {
      const int set = irandom(1, 3);
      taunt = &kRadadirTaunts[set - 1];
    }
    setCommsMessage(_(kEnemy, row.greeting.empty() ? enemyTauntFor(faction).greeting : row.greeting));
    const double calmer = random(0, 10);
    record.friendlyness = *record.friendlyness - calmer;
    addCommsReply(_(kEnemy, taunt->taunt), [this, taunt, faction, &row](Entity source, Entity target) {
      const double roll = random(0, 100);
      if (roll <= row.taunt_threshold) {
        if (reversion_.recordOrders(target, faction, enemy_reverts)) {
          target.getOrCreate<RevertFields>()->taunt_may_expire = true;
        }
        target.orderAttack(source);
        setCommsMessage(_(kEnemy, taunt->success));
        return;
      }
      const double immolation = random(1, 100);
      if (immolation < row.immolation_threshold + mission.difficultyLevel()) {
        setCommsMessage(_(kEnemy, "Subspace and time continuum disruption authorized"));
        PlayerFields& fields = fieldsOf(source);
        fields.continuum_target = true;
        fields.continuum_initiator = target;
        plotContinuum = &OutpostDefence::checkContinuum;
      } else {
        setCommsMessage(_(kEnemy, taunt->failure));
      }
    });
    offered = true;
  }
  const double health = getEnemyHealth(comms_target);
  const double mood = record.friendlyness.value_or(0);
  if (mood >= 66 || health < 0.5) {
    const double chance = mood / 3 + (1 - health) * 30;
    // Without a greeting the page holds the plea alone; the host opens only pages with a text.
    if (!offered) setCommsMessage("");
    addCommsReply(_(kEnemy, "Stop your actions"), [this, chance, faction](Entity, Entity target) {
      const double roll = random(1, 100);
      if (change_enemy_order_diagnostic) print(format("plea chance %s, roll %s", chance, roll));
      if (roll < chance) {
        reversion_.recordOrders(target, faction, enemy_reverts);
        target.getOrCreate<RevertFields>()->amenability_may_expire = true;
        target.orderIdle().setFaction("Independent");
        setCommsMessage(_(kEnemy, "Just this once, we'll take your advice"));
      } else {
        setCommsMessage(_(kEnemy, "No"));
      }
    });
    const double calmer = random(0, 10);
    record.friendlyness = mood - calmer;
    offered = true;
  }
  if (change_enemy_order_diagnostic) {
    print(format("enemy page: health %s, friendlyness %s", health, record.friendlyness.value_or(0)));
  }
  return offered;
}

}  // namespace tarnholm
