#include "scenarios/scenario_20_training1/training_cruiser.h"

#include <string>

#include "libs/mission_kit/entity_lists.h"
#include "libs/utils.h"

namespace tarnholm {
namespace {

/// Leaves the mount in place but makes it useless: no arc, no range, next to no damage.
void disarmBeam(Entity ship, int index, double direction) { ship.setBeamWeapon(index, 0, direction, 0, 0.1, 0.1); }

}  // namespace

Entity TrainingCruiser::dizedeShip(std::string_view template_name) {
  return CpuShip().setFaction("Dizede").setTemplate(template_name);
}

Entity TrainingCruiser::createDizedeWeakInterceptor() {
  const Entity ship = dizedeShip("Dagger");
  disarmBeam(ship, 0, 0);
  return ship;
}

Entity TrainingCruiser::createDizedeWeakBomber() {
  const Entity ship = dizedeShip("Gunner").setWeaponTubeCount(0).setWeaponStorageMax("HVLI", 0).setWeaponStorage("HVLI", 0);
  disarmBeam(ship, 0, 0);
  return ship;
}

Entity TrainingCruiser::createDizedeInterceptor() { return dizedeShip("Dagger"); }

Entity TrainingCruiser::createDizedeBomber() {
  const Entity ship = dizedeShip("Gunner");
  disarmBeam(ship, 0, 0);
  return ship;
}

Entity TrainingCruiser::createDizedeTransport() {
  return dizedeShip("Personnel Freighter 1")
      .setDescriptionForScanState("simple", _("scienceDescription-shipname", "Dizede transport"));
}

Entity TrainingCruiser::createDizedeFreighter() {
  return dizedeShip("Goods Freighter 5")
      .setDescriptionForScanState("simple", _("scienceDescription-shipname", "Dizede freighter"));
}

Entity TrainingCruiser::createDizedeShuttle() {
  const Entity ship = dizedeShip("Racer")
                          .setDescriptionForScanState("simple", _("scienceDescription-shipname", "Dizede shuttle"))
                          .setWarpDrive(false);
  disarmBeam(ship, 0, 355);
  disarmBeam(ship, 1, 355);
  return ship;
}

void TrainingCruiser::init() {
  enemyList.clear();
  timer = 0.0;
  finishedTimer = 5.0;
  finishedFlag = false;
  instr1 = false;
  bonusAvail = true;

  bonus = createDizedeShuttle().setCallSign("bonus").setPosition(-2341, -17052);
  bonus.orderFlyTowardsBlind(-80000, -40000).setHeading(-60);

  enum class Order { None, Defend, StandGround, FlyTowards };
  using Builder = Entity (TrainingCruiser::*)();
  struct Enemy {
    std::string_view call_sign;
    Builder build;
    double x, y;
    Order order;
    double order_x, order_y;
    double heading;
  };
  static constexpr Enemy kEnemies[] = {
      {"Fgt1", &TrainingCruiser::createDizedeWeakInterceptor, 2341, -5191, Order::None, 0, 0, 60},
      {"Fgt2", &TrainingCruiser::createDizedeWeakInterceptor, 2933, -6555, Order::None, 0, 0, 60},
      {"B2", &TrainingCruiser::createDizedeWeakBomber, -8866, -9002, Order::Defend, -9798, -9869, 60},
      {"B1", &TrainingCruiser::createDizedeWeakBomber, -12407, -9067, Order::Defend, -11433, -9887, 60},
      {"A1", &TrainingCruiser::createDizedeInterceptor, -24113, -12830, Order::Defend, -25570, -13055, 60},
      {"A2", &TrainingCruiser::createDizedeInterceptor, -26813, -12025, Order::Defend, -26425, -13447, 60},
      {"BR2", &TrainingCruiser::createDizedeBomber, -39545, -16424, Order::StandGround, 0, 0, 60},
      {"BR1", &TrainingCruiser::createDizedeBomber, -41365, -15584, Order::StandGround, 0, 0, 60},
      {"Omega1", &TrainingCruiser::createDizedeTransport, -34120, -6629, Order::None, 0, 0, 60},
      {"Omega2", &TrainingCruiser::createDizedeTransport, -31698, -4868, Order::None, 0, 0, 60},
      {"Omega3", &TrainingCruiser::createDizedeTransport, -29270, -2853, Order::None, 0, 0, 60},
      {"FTR1", &TrainingCruiser::createDizedeFreighter, 2787, -1822, Order::FlyTowards, -42873, -13865, -60},
  };
  for (const Enemy& e : kEnemies) {
    const Entity ship = (this->*e.build)().setCallSign(e.call_sign).setPosition(e.x, e.y);
    switch (e.order) {
      case Order::None: break;
      case Order::Defend: ship.orderDefendLocation(e.order_x, e.order_y); break;
      case Order::StandGround: ship.orderStandGround(); break;
      case Order::FlyTowards: ship.orderFlyTowards(e.order_x, e.order_y); break;
    }
    ship.setHeading(e.heading);
    enemyList.push_back(ship);
  }

  player = PlayerSpaceship().setTemplate("Phobos M3P").setPosition(18, -48).setCallSign("Rookie 1");
  player.setJumpDrive(false).setLongRangeRadarRange(20000);
  command = CpuShip().setFaction("Diver Uvud").setTemplate("Phobos M3").setCallSign("Command");
  command.setPosition(-100000, -100000).orderIdle();
}

void TrainingCruiser::update(double delta) {
  timer += delta;
  removeInvalid(enemyList);
  if (enemyList.empty() && (!bonusAvail || !bonus.isValid())) finished(delta);
  if (bonus.isValid()) {
    const double x = bonus.getPosition()->x;
    if (x < -40000) bonus.setWarpDrive(true);
    if (x < -50000) bonusAvail = false;
  }
  commsInstr();
}

void TrainingCruiser::commsInstr() {
  if (instr1 || timer <= 8.0) return;
  instr1 = true;
  command.sendCommsMessage(
      player, _("goal-incCall",
                "This is Commander Ostravel.\n\n"
                "This training lets you practise the basic controls of a Phobos light cruiser. It is no "
                "tutorial: how you destroy all enemy targets of the Dizede training ground is up to your crew.\n\n"
                "Expect little resistance, so you can try different approaches and tactics in safety. Here is "
                "your chance to beat up some helpless opponents.\n\n"
                "Commander Ostravel out."));
}

void TrainingCruiser::finished(double delta) {
  finishedTimer -= delta;
  if (finishedTimer < 0) victory("Diver Uvud");
  if (finishedFlag) return;
  finishedFlag = true;
  const std::string bonus_word =
      bonus.isValid() ? _("msgMainscreen-bonusTarget", "escaped.") : _("msgMainscreen-bonusTarget", "destroyed.");
  globalMessage(_("msgMainscreen", "Mission Complete.") + "\n" + _("msgMainscreen", "Your Time: ") + formatTime(timer) +
                "\n" + _("msgMainscreen", "Bonus target ") + bonus_word + "\n\n" +
                _("msgMainscreen", "If you feel ready for combat, play the scenario 'Basic Battle'.") + "\n" +
                _("msgMainscreen", "Or try the next training mission to fly another ship.") + "\n\n" +
                _("msgMainscreen",
                  "For more practice, play this training again\nwith different stations assigned to your crew members."));
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(TrainingCruiser)
