#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "core/th.h"
#include "host/components/enums.h"

namespace tarnholm {
namespace {

using Names = std::vector<std::string_view>;

template <std::size_t N>
Names names(const std::array<std::string_view, N>& list) {
  return Names(list.begin(), list.end());
}

TEST(Th, ListsHoldTheirGroupInOrder) {
  EXPECT_EQ(th::MAX_PLAYER_SHIPS, 32);
  EXPECT_EQ(names(th::MISSILE_TYPES), (Names{"Homing", "Nuke", "Mine", "EMP", "HVLI"}));
  EXPECT_EQ(names(th::SYSTEMS), (Names{"reactor", "beamweapons", "missilesystem", "maneuver", "impulse", "warp",
                                       "jumpdrive", "frontshield", "rearshield"}));
  EXPECT_EQ(names(th::SCANNED_STATES), (Names{"notscanned", "friendorfoeidentified", "simplescan", "fullscan"}));
  EXPECT_EQ(names(th::ALERT_LEVELS), (Names{"Normal", "YELLOW ALERT", "RED ALERT"}));
  EXPECT_EQ(names(th::SCANNING_COMPLEXITIES), (Names{"none", "simple", "normal", "advanced"}));
  EXPECT_EQ(names(th::HACKING_GAMES), (Names{"mines", "lights", "all"}));
  EXPECT_EQ(th::SYSTEMS.back(), th::SYS_REARSHIELD);
  EXPECT_EQ(th::HACKING_GAMES.back(), th::HG_All);
}

// The names are the texts the rest of the system accepts and answers with.
TEST(Th, NamesAreTheSystemsOwnTexts) {
  const std::array<ScanState, 4> states{ScanState::None, ScanState::FriendOrFoeIdentified, ScanState::Simple,
                                        ScanState::Full};
  for (std::size_t k = 0; k < states.size(); ++k) {
    EXPECT_EQ(parseScanState(th::SCANNED_STATES[k]), states[k]) << th::SCANNED_STATES[k];
  }
  const std::array<AlertLevel, 3> levels{AlertLevel::Normal, AlertLevel::Yellow, AlertLevel::Red};
  for (std::size_t k = 0; k < levels.size(); ++k) EXPECT_EQ(text(levels[k]), th::ALERT_LEVELS[k]);
}

}  // namespace
}  // namespace tarnholm
