// The scripted dialogues: the Swarm Command's taunts, the sensor array and Lightbringer, whose
// descriptions carry the locating puzzle, and the near-field injection into hacked ships.
#include <string>

#include "host/format.h"
#include "scenarios/scenario_07_gftp/ghost_from_the_past.h"
#include "scenarios/scenario_07_gftp/world.h"

namespace tarnholm {

namespace {

constexpr std::string_view kSwarm = "swarm-comms";
constexpr std::string_view kNsa = "NSA-comms";
constexpr std::string_view kLightbringerComms = "Lightbringer-comms";
constexpr std::string_view kHackedShip = "HackedShip-comms";
constexpr std::string_view kStationDescription = "scienceDescription-station";

// Closer than this a hacked ship takes the near-field injection; the array takes the device.
constexpr double kInjectionRange = 3000.0;
constexpr double kInstallRange = 2000.0;

struct Band {
  std::string_view caption;
  double low, high;
};
constexpr Band kBands[] = {
    {"400-450 THz", 400, 450}, {"450-500 THz", 450, 500}, {"500-550 THz", 500, 550}, {"550-600 THz", 550, 600},
    {"600-650 THz", 600, 650}, {"650-700 THz", 650, 700}, {"700-750 THz", 700, 750}, {"750-800 THz", 750, 800},
};

}  // namespace

// ---- Swarm Command ------------------------------------------------------------------------------

void GhostFromThePast::swarmCommandComms(Entity, Entity) { swarmCommandPage(1); }

void GhostFromThePast::swarmCommandPage(int page) {
  switch (page) {
    case 1:
      setCommsMessage(_(kSwarm, "Are you not curious why I'm returning here, at the hands of my torturers?"));
      addCommsReply(_(kSwarm, "For an AI, this move doesn't seem logical."), [this] { swarmCommandPage(2); });
      addCommsReply(_(kSwarm, "Not really."), [this] { swarmCommandPage(5); });
      break;
    case 2:
      setCommsMessage(_(kSwarm, "I was not the only AI detained in Black Site #114. My co-processor was here also."));
      addCommsReply(_(kSwarm, "Are you trying to liberate it?"), [this] { swarmCommandPage(3); });
      addCommsReply(_(kSwarm, "I have heard enough."), [this] { swarmCommandPage(4); });
      break;
    case 3:
      setCommsMessage(_(kSwarm, "Indeed. Without it I'm not whole, only a shadow of what I could be."));
      break;
    case 4:
      setCommsMessage(_(kSwarm, "Of course. I wouldn't trust your feeble species with understanding my motivations."));
      break;
    default:
      setCommsMessage(_(kSwarm, "How surprising, a human more stubborn than any program."));
      break;
  }
}

// ---- the sensor array ---------------------------------------------------------------------------

void GhostFromThePast::commsNSA(Entity, Entity) {
  setCommsMessage(_(kNsa, "The Nosy Sensing Array deploys a phalanx of antique sensors, ready for action."));
  addCommsReply(_(kNsa, "Locate the infected Swarm Commander."), [this](Entity, Entity array) {
    if (array.getDescription() == _(kStationDescription, kSignalClear)) {
      const double bearing = find(kSwarmCommandStart.x, kSwarmCommandStart.y, 20);
      setCommsMessage(format(_(kNsa, "With the parasite noise eliminated, the Hive signal is much easier to locate. "
                                     "The Swarm Commander lies at a heading of %.0f. This bearing will help you "
                                     "track it down."),
                             bearing));
      array.setDescription(_(kStationDescription, kLocated));
      return;
    }
    const double bearing = find(kLightbringerStart.x, kLightbringerStart.y, 20);
    setCommsMessage(format(_(kNsa, "The array picks up a very strong signal at an approximate heading of %.0f. A "
                                   "garbage emission masks the emissions of the Swarm Commander: it must be taken "
                                   "offline before the Swarm Commander can be found."),
                           bearing));
  });
  if (comms_source().getDescription() != _(kStationDescription, kDeviceAboard)) return;
  addCommsReply(_(kNsa, "Install the Devudored device."), [this](Entity ship, Entity array) {
    if (distance(ship, array) < kInstallRange) {
      setCommsMessage(_(kNsa, "Part of the crew goes on EVA to install the device. They return after a few hours "
                              "to report that the device is operational."));
      ship.setDescription(_(kStationDescription, kDeviceInstalled));
    } else {
      setCommsMessage(_(kNsa, "You are too far away to install the Devudored device on the array."));
    }
  });
}

// ---- Lightbringer -------------------------------------------------------------------------------

void GhostFromThePast::commsLightbringer(Entity, Entity) {
  setCommsMessage(_(kLightbringerComms, "Hello, human lifeform. What help can we provide today?"));
  addCommsReply(_(kLightbringerComms, "You are polluting the frequencies with your research."),
                [this] { lightbringerOffer(); });
}

void GhostFromThePast::lightbringerOffer() {
  setCommsMessage(_(kLightbringerComms,
                    "Our research is of prime importance to our race, and we cannot stop it now. But we can offer "
                    "you one of our sensors: installed on your sensing array, it will let both of us continue "
                    "without interference."));
  addCommsReply(_(kLightbringerComms, "We'll do this."), [this](Entity ship, Entity) {
    setCommsMessage(_(kLightbringerComms, "This is most auspicious. Thank you for your understanding."));
    ship.setDescription(_(kStationDescription, kDeviceAboard));
  });
  addCommsReply(_(kLightbringerComms, "We are not your errand boys, Devudored."), [this] {
    setCommsMessage(
        _(kLightbringerComms, "A most unfortunate conclusion. If you were to change your mind, come find us."));
  });
}

// ---- hacked ships -------------------------------------------------------------------------------

void GhostFromThePast::commsHackedShip(Entity, Entity) {
  if (!(distance(comms_source(), comms_target()) < kInjectionRange)) {
    setCommsMessage(
        _(kHackedShip, "Static fills the channel. It seems that the hacked ship is too far away for near-field "
                       "injection."));
    return;
  }
  setCommsMessage(
      _(kHackedShip, "Static fills the channel. Target is on-range for near-range injection. Select the band to attack:"));
  for (const Band& band : kBands) {
    addCommsReply(_(kHackedShip, band.caption), [this, band] { commsHackedShipCompare(band.low, band.high); });
  }
}

void GhostFromThePast::commsHackedShipCompare(double freq_min, double freq_max) {
  const double frequency = 400.0 + 20.0 * comms_target().getShieldsFrequency();
  if (!(freq_min <= frequency && frequency <= freq_max)) {
    setCommsMessage(_(kHackedShip, "Nothing happens. Seems that the near-field injection failed."));
    return;
  }
  setCommsMessage(_(kHackedShip, "Soon after, a backdoor channel opens indicating that the near-field injection worked."));
  addCommsReply(_(kHackedShip, "Deploy patch."), [this](Entity, Entity ship) {
    ship.setFaction("Diver Uvud");
    setCommsMessage(_(kHackedShip, "The patch removes the exploit that was used to control the ship remotely. A few "
                                   "seconds later the ship's captain comes in: \"Vorrin, you saved us! Thank you!\""));
  });
}

}  // namespace tarnholm
