#pragma once

// A small world for driving the standard dialogues and scripts through the host: the ten
// factions, stations and ships by faction, and the player's view of the comms window.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "data/faction_info.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm::testing_world {

struct World {
  World() { loadFactionDefinitions(env); }

  Entity station(std::string_view faction, double x = 0, double y = 0) {
    return env.SpaceStation().setTemplate("Small Station").setFaction(faction).setPosition(x, y);
  }
  Entity playerShip(std::string_view faction, double x = 0, double y = 0) {
    return env.PlayerSpaceship().setTemplate("Atlantis").setFaction(faction).setPosition(x, y);
  }
  Entity cpuShip(std::string_view faction, std::string_view ship_template, double x = 0, double y = 0) {
    return env.CpuShip().setTemplate(ship_template).setFaction(faction).setPosition(x, y);
  }
  /// Docked as the simulation would leave it.
  static void dock(Entity ship, Entity carrier) {
    auto* port = ship.getOrCreate<DockingPort>();
    port->state = DockingState::Docked;
    port->target = carrier;
  }
  static void undock(Entity ship) { ship.getOrCreate<DockingPort>()->state = DockingState::NotDocking; }

  /// The open page's text; empty when no page is open.
  std::string message(Entity ship) {
    const CommsPage* page = host.comms().page(ship);
    return page ? page->message : std::string();
  }
  std::vector<std::string> replies(Entity ship) {
    std::vector<std::string> captions;
    if (const CommsPage* page = host.comms().page(ship)) {
      for (const CommsReply& reply : page->replies) captions.push_back(reply.caption);
    }
    return captions;
  }
  /// Chooses the reply, failing the test when the page does not offer it.
  void choose(Entity ship, std::string_view caption) {
    ASSERT_TRUE(host.comms().choose(ship, caption)) << "no reply \"" << caption << "\"";
  }

  /// The CPU ships in creation order.
  std::vector<Entity> cpuShips() { return host.getEntitiesWithComponent<Entity>(AiController::kName); }

  TestHost host;
  Environment env{host};
};

class DialogueWorld : public testing::Test, public World {};

}  // namespace tarnholm::testing_world
