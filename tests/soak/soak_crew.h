#pragma once

#include <string_view>
#include <vector>

#include "api/entity.h"
#include "game/game_session.h"
#include "soak/soak_dice.h"

namespace tarnholm::soak {

/// A random crew and GM: each `act` takes one action that a crew or the GM could take, through
/// the session and the entity methods only, chosen by the soak's dice.
class SoakCrew {
 public:
  SoakCrew(GameSession& game, SoakDice& dice) : game_(game), dice_(dice) {}

  /// Takes one action.
  void act();
  /// What the last action was, for the report of a fault (set before it is taken).
  std::string_view lastAction() const { return last_action_; }

  /// A crew with more ships than this takes no new one.
  static constexpr std::size_t kMaxPlayerShips = 8;

 private:
  struct Move {
    std::string_view name;
    int weight;
    void (SoakCrew::*run)();
  };
  static const std::vector<Move>& moves();

  // The GM.
  void pressGMButton();
  void clickMap();
  void destroyObject();
  void damageObject();
  // The crews.
  void spawnPlayerShip();
  void hail();
  void answerHail();
  void reply();
  void replyAfterThePartnerIsGone();
  void closeComms();
  void destroyHailed();
  void pressCustomButton();
  void flyTo();
  void dockAtStation();
  void undock();
  void scan();
  void fire();
  void loadTube();
  void giveOrder();

  /// A random element; an empty handle for an empty list.
  Entity pickFrom(const std::vector<Entity>& list);
  Entity anyObject();
  Entity anyPlayerShip();
  /// The player ships with a comms page open.
  std::vector<Entity> talkingShips();
  /// A map point near a random object, or anywhere within the play area.
  Vec2 anyPoint();

  GameSession& game_;
  SoakDice& dice_;
  std::string_view last_action_;
};

}  // namespace tarnholm::soak
