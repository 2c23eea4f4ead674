#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_pellory {

/// A Christmas patrol with its one player ship, and a crew that walks the story forward: each
/// stage helper starts where the one before it left the story and ends when the next stage's first
/// step is installed. Enemies are beaten by removing them, which the story cannot tell from a fight.
struct PelloryGame : ScenarioGame<WhatThePellory> {
  using Step = WhatThePellory::Step;

  explicit PelloryGame(std::initializer_list<ScenarioSettings::value_type> settings = {}, std::uint64_t seed = 1)
      : ScenarioGame<WhatThePellory>(settings, seed), player(scenario().player) {}

  /// Moves the player ship there, out of any dock first (one tick).
  void place(Vec2 at) {
    session.undock(player);
    player.setPosition(at.x, at.y);
  }
  /// Places the player ship `reach` east of the entity.
  void besides(Entity target, double reach) {
    const Vec2 at = target.getPosition().value_or(Vec2{});
    place({at.x + reach, at.y});
  }
  // The crew's moves throw when they fail, so that a walk through the story stops at the first.
  void dockAt(Entity station) {
    if (!session.dockAt(player, station)) throw std::runtime_error("no docking at " + station.getCallSign());
  }
  /// Plays ticks until the main slot holds `step`, at most `seconds` of game time.
  void runUntil(Step step, double seconds = 120) {
    if (!session.runWhile([&] { return scenario().plot1.step != step; }, seconds)) {
      throw std::runtime_error("the main slot still holds " + scenario().plot1.name);
    }
  }
  void runWhile(const std::function<bool()>& keep_going, double seconds, std::string_view what) {
    if (!session.runWhile(keep_going, seconds)) throw std::runtime_error("still " + std::string(what));
  }
  static void beat(const std::vector<Entity>& ships) {
    for (const Entity ship : ships) {
      if (ship.isValid()) ship.destroy();
    }
  }
  bool played(std::string_view file) {
    const std::vector<std::string>& sounds = host().game().soundsPlayed();
    return std::find(sounds.begin(), sounds.end(), std::string("audio/scenario/62/") + std::string(file)) !=
           sounds.end();
  }
  int messagesReading(std::string_view text) const {
    const std::vector<std::string> shown = session.messages();
    return static_cast<int>(std::count(shown.begin(), shown.end(), std::string(text)));
  }

  // ---- the crew through the story --------------------------------------------------------------
  void playOpening() {
    runUntil(&WhatThePellory::camdenSensorReading, 10);
    dockAt(scenario().stationSomerset);
    runUntil(&WhatThePellory::arriveA2, 5);
    place({-50000, -90000});
    runUntil(&WhatThePellory::scanMarleyArtifact, 5);
    scenario().marley_artifact.setScannedByFaction("Diver Uvud", true);
    runUntil(&WhatThePellory::destroyMarleyMob, 40);
    beat(scenario().marley_mob);
    runUntil(&WhatThePellory::startChristmasPast, 5);
  }
  void playPast() {
    dockAt(scenario().stationSomerset);
    runUntil(&WhatThePellory::arriveNearMillbank, 5);
    besides(scenario().stationMillbank, -5000);
    runUntil(&WhatThePellory::hopArt, 5);
    scenario().pastArt.setScannedByFaction("Diver Uvud", true);
    runUntil(&WhatThePellory::destroyFezFleet, 30);
    beat(scenario().fezList);
    runUntil(&WhatThePellory::destroyBelleFleet, 20);
    beat(scenario().belleList);
    runUntil(&WhatThePellory::startChristmasPresent, 5);
  }
  /// The present up to Tim falling ill at Bedlam.
  void presentUntilTimIsIll() {
    dockAt(scenario().stationSomerset);
    runUntil(&WhatThePellory::arriveNearBedlam, 5);
    besides(scenario().stationBedlam, 2000);
    runUntil(&WhatThePellory::destroyCratchitFleet, 5);
    beat(scenario().cratchitList);
    runUntil(&WhatThePellory::timIll, 5);
  }
  void playPresent() {
    presentUntilTimIsIll();
    dockAt(scenario().stationBedlam);
    session.step();
    besides(scenario().friendTurkeySurprise, 300);
    runUntil(&WhatThePellory::timHeal, 5);
    // The Ghosts come for Turkey Surprise and Somerset while Tim heals; they fall as they come.
    runWhile(
        [&] {
          beat(scenario().turkeyList);
          return scenario().plot1.step == &WhatThePellory::timHeal;
        },
        60, "healing");
    besides(scenario().friendTurkeySurprise, 300);
    runWhile([&] { return !scenario().timAboard; }, 5, "waiting for Tim");
    dockAt(scenario().stationBedlam);
    runUntil(&WhatThePellory::startChristmasFuture, 5);
    beat(scenario().turkeyList);
  }
  /// The future's stations circle faster than a ship flies: the crew waits on the orbit a little
  /// ahead of the station and docks as it comes by.
  void dockAhead(Entity station) {
    const double angle = station.get<WhatThePellory::CircleAngle>()->angle - 3;
    place(Vec2{scenario().futx, scenario().futy} + vectorFromAngle(angle, 2500));
    session.dock(player, station);
    runWhile([&] { return !player.isDocked(station); }, 20, "docking at " + station.getCallSign());
  }
  /// Into the present, with Tim at Bedlam waiting to be carried off.
  void playUntilTimIsIll() {
    playOpening();
    playPast();
    presentUntilTimIsIll();
  }
  void playFuture() {
    dockAt(scenario().stationSomerset);
    runUntil(&WhatThePellory::futureEffect1, 5);
    runUntil(&WhatThePellory::futureCheck, 60);
    for (Entity WhatThePellory::*haunt :
         {&WhatThePellory::stationGraveyard, &WhatThePellory::stationCemetery, &WhatThePellory::stationNecropolis}) {
      dockAhead(scenario().*haunt);
      session.step();
      session.undock(player);
      beat(scenario().graveyardList);
      beat(scenario().cemeteryList);
      beat(scenario().necropolisList);
    }
    runUntil(&WhatThePellory::returnMsg, 5);
  }

  Entity player;
};

}  // namespace tarnholm::testing_pellory
