// Plot 3: each time a fleet sent against the home station is gone, headquarters waits for the
// intelligence interval, then tells what it has learnt of the enemy bases, sets new secondary
// orders and sends the next fleet.
#include <array>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

namespace {

constexpr double kReward = 20;
// Only the first two fleets plot 3 waits on pay.
constexpr int kPayingWaits = 2;
constexpr int kTransitions = 7;

// What a transition names besides the threat value.
enum class Names { nothing, one_base, two_bases, three_bases, four_bases, target };

struct Transition {
  std::string_view message_context;
  std::string_view message;
  std::string_view orders_context;
  std::string_view orders;
  Names names;
  std::string_view sound;
};

constexpr std::array<Transition, kTransitions> kTransitionTexts = {{
    {"intelligenceOrders-comms",
     "The enemy activity has been traced back to enemy bases nearby. Find these bases and stop these incursions. "
     "Threat Assessment: %.1f",
     "intelligenceOrders-comms", "Find enemy bases. Stop enemy incursions. TA:%.1f", Names::nothing, {}},
    {"intelligenceOrdersAudio-shipLog",
     "Radadir prefect Ghalontor has moved to one of the enemy stations. Destroy that station and the Radadir "
     "incursion will crumble. Threat Assessment: %.1f",
     "intelligenceOrders-comms", "Destroy enemy base with Prefect Ghalontor aboard. TA:%.1f", Names::nothing,
     "audio/scenario/55/sa_55_Commander2.ogg"},
    {"intelligenceOrders-comms", "Enemy base located in %s. Others expected nearby. Threat Assessment: %.1f",
     "intelligenceOrders-comms", "Destroy enemy base possibly near %s with Prefect Ghalontor aboard. TA:%.1f",
     Names::one_base, {}},
    {"intelligenceOrders-comms", "Another enemy base located in %s. Others expected nearby. Threat Assessment: %.1f",
     "intelligenceOrders-comms", "Destroy enemy base possibly near %s or %s with Prefect Ghalontor aboard. TA:%.1f",
     Names::two_bases, {}},
    {"intelligenceOrders-comms", "Another enemy base located in %s. Others expected nearby. Threat Assessment: %.1f",
     "IntelligenceOrders-comms",
     "Destroy enemy base possibly near %s, %s or %s with Prefect Ghalontor aboard. TA:%.1f", Names::three_bases, {}},
    {"intelligenceOrders-comms", "Another enemy base located in %s. Others expected nearby: Threat Assessment: %.1f",
     "intelligenceOrders-comms",
     "Destroy enemy base possibly near %s, %s, %s or %s with Prefect Ghalontor aboard. TA:%.1f", Names::four_bases, {}},
    {"intelligenceOrders-comms", "We confirmed Prefect Ghalontor is aboard enemy station %s in %s. Threat Assessment: %.1f",
     "intelligenceOrders-comms", "Destroy enemy base %s in %s. TA:%.1f", Names::target, {}},
}};

// The wait after transition N (1 to 7) is destroyef3v(N + 1).
template <int N>
constexpr RavidavuRedodi::Step kWaitAfter = &RavidavuRedodi::destroyef3v<N + 1>;

}  // namespace

// The wait on the opening's fleet and its seven successors share one body: the first two pay,
// the last ends plot 3.
void RavidavuRedodi::destroyef3(double delta) { destroyef3v<1>(delta); }

template <int N>
void RavidavuRedodi::destroyef3v(double) {
  plot3name = N == 1 ? std::string("destroyef3") : "destroyef3v" + std::to_string(N);
  if (ef3 && countValid(*ef3) > 0) return;
  if constexpr (N > kTransitions) {
    plot3 = nullptr;
  } else {
    if (N <= kPayingWaits) rewardHunters(kReward);
    hunterTransitionTimer = timedIntelligenceInterval;
    plot3 = &RavidavuRedodi::hunterTransition<N>;
  }
}

template <int N>
void RavidavuRedodi::hunterTransition(double delta) {
  plot3name = "hunterTransition" + std::to_string(N);
  hunterTransitionTimer -= delta;
  if (hunterTransitionTimer >= 0) return;
  const Transition& said = kTransitionTexts[N - 1];
  // Transitions 3 to 5 each reveal the first base still standing from the fourth, fifth or sixth
  // place of the list on; the target stands in when none does.
  if constexpr (N >= 3 && N <= 5) {
    Entity& base = N == 3 ? enemyInt4 : N == 4 ? enemyInt5 : enemyInt6;
    base = targetEnemyStation;
    for (std::size_t i = N; i < enemyStationList.size(); ++i) {
      if (enemyStationList[i].isValid()) {
        base = enemyStationList[i];
        break;
      }
    }
    revealedSectors[N - 3] = base.getSectorName();
  }
  // A revealed base that is gone is named by the sector it stood in when it was revealed.
  const auto sectorOf = [this](const Entity& base, std::size_t kept) {
    return base.isValid() ? base.getSectorName() : revealedSectors[kept];
  };
  const double threat = dangerValue.value_or(1);
  std::string message;
  switch (said.names) {
    case Names::nothing:
      message = format(_(said.message_context, said.message), threat);
      secondaryOrders = format(_(said.orders_context, said.orders), threat);
      break;
    case Names::one_base:
      message = format(_(said.message_context, said.message), sectorOf(enemyInt4, 0), threat);
      secondaryOrders = format(_(said.orders_context, said.orders), sectorOf(enemyInt4, 0), threat);
      break;
    case Names::two_bases:
      message = format(_(said.message_context, said.message), sectorOf(enemyInt5, 1), threat);
      secondaryOrders =
          format(_(said.orders_context, said.orders), sectorOf(enemyInt4, 0), sectorOf(enemyInt5, 1), threat);
      break;
    case Names::three_bases:
      message = format(_(said.message_context, said.message), sectorOf(enemyInt6, 2), threat);
      secondaryOrders = format(_(said.orders_context, said.orders), sectorOf(enemyInt4, 0), sectorOf(enemyInt5, 1),
                               sectorOf(enemyInt6, 2), threat);
      break;
    case Names::four_bases:
      message = format(_(said.message_context, said.message), targetEnemyStation.getSectorName(), threat);
      secondaryOrders = format(_(said.orders_context, said.orders), targetEnemyStation.getSectorName(),
                               sectorOf(enemyInt4, 0), sectorOf(enemyInt5, 1), sectorOf(enemyInt6, 2), threat);
      break;
    case Names::target:
      message = format(_(said.message_context, said.message), targetEnemyStation.getCallSign(),
                       targetEnemyStation.getSectorName(), threat);
      secondaryOrders = format(_(said.orders_context, said.orders), targetEnemyStation.getCallSign(),
                               targetEnemyStation.getSectorName(), threat);
      break;
  }
  for (const Entity p : getActivePlayerShips()) {
    if (p.isValid()) p.addToShipLog(message, "Magenta");
  }
  if (!said.sound.empty()) playSoundFile(said.sound);
  ef3 = Fleet{};
  if (const std::optional<Vec2> home = homeStation.getPosition(); homeStation.isValid() && home) {
    const double bearing = random(0, 360);
    const double reach = random(30000, 40000);
    const Vec2 from = *home + vectorFromAngle(bearing, reach);
    ef3 = spawnEnemies(from.x, from.y, 1);
    for (const Entity ship : *ef3) ship.orderFlyTowards(home->x, home->y);
  }
  plot3 = kWaitAfter<N>;
}

template void RavidavuRedodi::destroyef3v<2>(double);
template void RavidavuRedodi::destroyef3v<3>(double);
template void RavidavuRedodi::destroyef3v<4>(double);
template void RavidavuRedodi::destroyef3v<5>(double);
template void RavidavuRedodi::destroyef3v<6>(double);
template void RavidavuRedodi::destroyef3v<7>(double);
template void RavidavuRedodi::destroyef3v<8>(double);

}  // namespace tarnholm
