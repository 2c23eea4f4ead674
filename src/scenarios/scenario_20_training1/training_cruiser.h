#pragma once

#include <string_view>
#include <vector>

#include "api/entity.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// A short exercise on a light cruiser: twelve Dizede ships of a training ground, several of them
/// disarmed, and a bonus shuttle that flees west. One timed instruction opens it; once the twelve
/// are gone and the shuttle is destroyed or has escaped, a summary, and victory 5 s later.
class TrainingCruiser : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_20_training1";
  static constexpr std::string_view kHeader = R"(-- Name: Training: Cruiser
-- Type: Basic
-- Description: Basic Training Course
---
--- Objective: Destroy all enemy ships in the area.
---
--- Description:
--- During this training your crew learns to coordinate its actions while it destroys a Dizede training ground.
---
--- Your ship is a Phobos light cruiser, the most common vessel in the navy.
---
--- This is a short mission for inexperienced players.

)";

  using Scenario::Scenario;
  void init() override;
  void update(double delta) override;

  /// Sends the instruction once, on the first call with more than 8 s on the mission clock.
  void commsInstr();
  /// Runs on every tick once the training is done: the summary once, victory 5 s later.
  void finished(double delta);

  Entity createDizedeWeakInterceptor();
  Entity createDizedeWeakBomber();
  Entity createDizedeInterceptor();
  Entity createDizedeBomber();
  Entity createDizedeTransport();
  Entity createDizedeFreighter();
  Entity createDizedeShuttle();

  std::vector<Entity> enemyList;
  double timer = 0.0;
  double finishedTimer = 5.0;
  bool finishedFlag = false;
  bool instr1 = false;
  bool bonusAvail = true;
  Entity bonus;
  Entity player;
  Entity command;

 private:
  Entity dizedeShip(std::string_view template_name);
};

}  // namespace tarnholm
