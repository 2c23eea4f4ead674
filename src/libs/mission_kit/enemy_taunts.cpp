#include "libs/mission_kit/enemy_taunts.h"

#include "libs/mission_kit/row_lookup.h"

namespace tarnholm {

namespace {

constexpr EnemyTaunt kTaunts[] = {
    {"Radadir", "Ktzzzsss.\nYou will DIEEee weaklingsss!"},
    {"Devudored", "We wish you no harm, but will harm you if we must.\nEnd of transmission."},
    {"Dizede", "Stay out of our way, or your death will amuse us extremely!"},
    {"Ghosts",
     "One zero one.\nNo binary communication detected.\nSwitching to universal speech.\nGenerating appropriate "
     "response for target from human language archives.\n:Do not cross us:\nCommunication halted.",
     "EXECUTE: SELFDESTRUCT", "Rogue command received. Targeting source.", "External command ignored."},
    {"Vedodoza",
     "The hive suffers no threats. Opposition to any of us is opposition to us all.\nStand down or prepare to donate "
     "your corpses toward our nutrition.",
     "<Transmit 'The Itsy-Bitsy Spider' on all wavelengths>",
     "We do not need permission to pluck apart such an insignificant threat.",
     "The hive has greater priorities than exterminating pests."},
};
constexpr EnemyTaunt kOtherFaction{"", "Mind your own business!"};

constexpr std::string_view kRadadirGreeting = "Ktzzzsss.\nYou will DIEEee weaklingsss!";
constexpr EnemyTaunt kRadadirTaunts[] = {
    {"Radadir", kRadadirGreeting, "We will destroy you", "We think not. It is you who will experience destruction!"},
    {"Radadir", kRadadirGreeting, "You have no honor", "Your insult has brought our wrath upon you. Prepare to die.",
     "Your comments about honor have no meaning to us"},
    {"Radadir", kRadadirGreeting, "We pity your pathetic race", "Pathetic? You will regret your disparagement!",
     "We don't care what you think of us"},
};

}  // namespace

const EnemyTaunt& enemyTauntFor(std::string_view faction) {
  const EnemyTaunt* row = findRow(kTaunts, faction, &EnemyTaunt::faction);
  return row ? *row : kOtherFaction;
}

std::span<const EnemyTaunt> radadirTaunts() { return kRadadirTaunts; }

}  // namespace tarnholm
