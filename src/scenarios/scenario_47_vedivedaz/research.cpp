// The research asteroid contact: Ravor RaZidav's request at the first station, the digit by digit
// report of the target's four percentages, her boarding, the data store beside the target and
// the reward.
#include <array>
#include <string>
#include <vector>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kRavor = "Ravor-comms";
// The digits of one reading: tens, ones and the one after the decimal point.
constexpr std::size_t kDigitsPerElement = 3;
constexpr std::size_t kDigits = 4 * kDigitsPerElement;
// Within this of the target the data store may be uncloaked.
constexpr double kUncloakReach = 1500;
// The structure joins the first prompt once this long has passed since the request was taken.
constexpr double kHintAfter = 300;

// The four elements of the target, their names in the digit log and in the completed value's line.
struct ReportedElement {
  std::string_view log_name;
  std::string_view done;
  std::string_view ones_page;
};
constexpr ReportedElement kReported[] = {
    {"osmium", "Osmium: %.1f", "Now for the osmium 1's digit. For example, for 23.5, the 1's digit is 3"},
    {"iridium", "iridium: %.1f", "Now for the iridium 1's digit. For example, for 23.5, the 1's digit is 3"},
    {"olivine", "olivine: %.1f", "Now for the olivine 1's digit. For example, for 23.5, the 1's digit is 3"},
    {"nickel", "nickel: %.1f", "Now for the nickel 1's digit. For example, for 23.5, the 1's digit is 3"},
};
constexpr std::string_view kDecimalPage =
    "And one digit after the decimal point. For example, for 23.5, the digit after the decimal point is 5";
constexpr std::string_view kPlaces[] = {"10's", "1's", "after decimal"};
constexpr std::string_view kCaptions[] = {"10's digit %i", "1's digit %i", "after decimal digit %i"};

double valueOf(const std::vector<int>& digits, std::size_t element) {
  const std::size_t at = element * kDigitsPerElement;
  return 10 * digits[at] + digits[at + 1] + digits[at + 2] / 10.0;
}

}  // namespace

// ---- the first station's request and reward -----------------------------------------------------

void ZavareDuzaverod::addResearchReplies(Entity ship) {
  if (!dizede_harassment_upgrade) return;
  const PlayerFields& fields = fieldsOf(player);
  if (!fields.asteroid_search) {
    addCommsReply(_(kRavor, "Asteroid research request"), [this](Entity, Entity) {
      setCommsMessage(_(kRavor, "Posted on the station electronic request board:\n\nRequest services of vessel in the "
                                "area to scan asteroids in search of asteroid with particular characteristics. "
                                "Substantial reward. No formal contract available. For further details, contact "
                                "Ravor RaZidav"));
      addCommsReply(_(kRavor, "Contact Ravor RaZidav"), [this](Entity, Entity) { ravorRequest(); });
      backToStation();
    });
  } else {
    addRavorContact();
  }
  if (stationFieldsOf(first_station).asteroid_upgrade && !fieldsOf(ship).asteroid_upgrade) {
    addCommsReply(_(kRavor, "Get ship upgrade promised by Ravor RaZidav"), [this](Entity, Entity) { ravorReward(); });
  }
}

void ZavareDuzaverod::ravorRequest() {
  setCommsMessage(format(
      _(kRavor, "Hi %s, I'm so glad you contacted me. I've been researching many of the nearby asteroids. There is one "
                "in particular that I am interested in. Unfortunately, I lost access to sensors with enough detail to "
                "scan from a distance and my research ship was shot out from under me by pirates. I was lucky to "
                "escape with my life. I would like to locate my special asteroid, but I did not record location "
                "details, only sensor details. The asteroid I am interested in has traces of osmium and iridium, both "
                "of which are fairly rare, but together, they are exceptionally rare. If you run across an asteroid "
                "like that, could you let me know? If I were able to continue my research, I would be very "
                "appreciative. I know several technicians that would be more than willing to provide your ship with a "
                "valuable upgrade."),
      player.getCallSign()));
  addCommsReply(_(kRavor, "We will look, but can't promise anything"), [this](Entity, Entity) {
    setCommsMessage(_(kRavor, "Thanks. I understand about priorities. Please contact me if you find anything"));
    PlayerFields& fields = fieldsOf(player);
    fields.asteroid_search = "enabled";
    fields.asteroid_identified = false;
    fields.ravor_aboard = false;
    stationFieldsOf(first_station).asteroid_upgrade = false;
    plot3 = &ZavareDuzaverod::ravorAsteroid;
    fields.asteroid_start_time = getScenarioTime();
    backToStation();
  });
  backToStation();
}

void ZavareDuzaverod::ravorReward() {
  setCommsMessage(_(kRavor, "Choose one of these upgrades from Ravor RaZidav's friends"));
  const auto reward = [this](std::string_view caption, std::string_view text, auto apply) {
    addCommsReply(_(kRavor, caption), [this, text, apply](Entity, Entity) {
      fieldsOf(player).asteroid_upgrade = "done";
      plot3 = nullptr;
      apply();
      setCommsMessage(format(_(kRavor, text), player.getCallSign(), first_station.getCallSign()));
      backToStation();
    });
  };
  reward("Decrease beam cycle time",
         "Your beam cycle time has been reduced. Ravor RaZidav thanks you again and leaves %s to resume her work on %s",
         [this] { beamUpgrade({.cycle_time = true}); });
  reward("Decrease heat generated per beam fired",
         "The heat generated when firing your beams has been reduced. Ravor RaZidav thanks you again and leaves %s to "
         "resume her work on %s",
         [this] {
           int mount = 0;
           do {
             player.setBeamWeaponHeatPerFire(mount, player.getBeamWeaponHeatPerFire(mount) * 0.8);
             ++mount;
           } while (player.getBeamWeaponRange(mount) >= 1);
         });
  reward("Increase ship acceleration",
         "Your ship acceleration has been increased. Ravor RaZidav thanks you again and leaves %s to resume her work "
         "on %s",
         [this] {
           const double faster = player.getAcceleration() + 10;
           player.setAcceleration(faster, faster);
         });
}

// ---- the contact ----------------------------------------------------------------------------------

void ZavareDuzaverod::addRavorContact() {
  if (fieldsOf(player).asteroid_identified) {
    contactRavorRazidavAfterAsteroidIdentified();
  } else {
    contactRavorRazidav();
  }
}

void ZavareDuzaverod::contactRavorRazidav() {
  addCommsReply(_(kRavor, "Contact Ravor RaZidav"), [this](Entity, Entity) {
    setCommsMessage(_(kRavor, "Were you able to find an asteroid with osmium and iridium?"));
    addCommsReply(_(kRavor, "We think so"), [this](Entity, Entity) { digitPage({}); });
    backToStation();
  });
}

void ZavareDuzaverod::digitPage(const std::vector<int>& digits) {
  if (digits.size() == kDigits) return reportResult(digits);
  const std::size_t element = digits.size() / kDigitsPerElement;
  const std::size_t place = digits.size() % kDigitsPerElement;
  if (place == 1) {
    setCommsMessage(_(kRavor, kReported[element].ones_page));
  } else if (place == 2) {
    setCommsMessage(_(kRavor, kDecimalPage));
  } else if (element == 0) {
    const double since = getScenarioTime() - fieldsOf(player).asteroid_start_time.value_or(getScenarioTime());
    const std::string_view later =
        "Excellent! I found my notes on the asteroid composition. Let's compare your readings to the ones I took. %s, "
        "the asteroid had osmium, iridium, olivine and nickel. The rest was rock.\n\nWhat was your reading on "
        "osmium?\nEnter the 10's digit. For example, for 23.5, the 10's digit is 2";
    setCommsMessage(since > kHintAfter
                        ? format(_(kRavor, later), target_description)
                        : _(kRavor, "Excellent! I found my notes on the asteroid composition. Let's compare your "
                                    "readings to the ones I took. Overall, the asteroid had osmium, iridium, olivine "
                                    "and nickel. The rest was rock.\n\nWhat was your reading on osmium?\nEnter the "
                                    "10's digit. For example, for 23.5, the 10's digit is 2"));
  } else if (element == 1) {
    setCommsMessage(format(_(kRavor, "Osmium: %.1f\nThe Iridium 10's digit. For example, for 23.5, the 10's digit is 2"),
                           valueOf(digits, 0)));
  } else if (element == 2) {
    setCommsMessage(format(
        _(kRavor, "Osmium: %.1f\nIridium: %.1f\nThe Olivine 10's digit. For example, for 23.5, the 10's digit is 2"),
        valueOf(digits, 0), valueOf(digits, 1)));
  } else {
    setCommsMessage(format(_(kRavor, "Osmium: %.1f\nIridium: %.1f\nOlivine: %.1f\nThe Nickel 10's digit. For example, "
                                     "for 23.5, the 10's digit is 2"),
                           valueOf(digits, 0), valueOf(digits, 1), valueOf(digits, 2)));
  }
  for (int digit = 0; digit <= 9; ++digit) {
    addCommsReply(format(_(kRavor, kCaptions[place]), digit), [this, digits, digit, element, place](Entity, Entity) {
      print(format("input %s %s:", kReported[element].log_name, kPlaces[place]), digit);
      std::vector<int> more = digits;
      more.push_back(digit);
      if (place == 2) print(format(kReported[element].done, valueOf(more, element)));
      digitPage(more);
    });
  }
  backToStation();
}

void ZavareDuzaverod::reportResult(const std::vector<int>& digits) {
  const std::string readings = format(_(kRavor, "osmium: %.1f\niridium: %.1f\nOlivine: %.1f\nNickel: %.1f"),
                                      valueOf(digits, 0), valueOf(digits, 1), valueOf(digits, 2), valueOf(digits, 3));
  bool match = true;
  for (std::size_t i = 0; i < target_composition.size(); ++i) match = match && valueOf(digits, i) == target_composition[i];
  if (match) {
    setCommsMessage(format(_(kRavor, "That's it! Your reported compositional percentages:\n%s\n...exactly match my "
                                     "recorded compositional percentages! Now I need you to take me to within 5 units "
                                     "of the asteroid. You may want to put a waypoint on it"),
                           readings));
    fieldsOf(player).asteroid_identified = true;
  } else {
    setCommsMessage(format(_(kRavor, "Unfortunately, those compositional percentages you provided:\n%s\n...do not "
                                     "match the asteroid I am looking for. But don't give up! Please keep looking and "
                                     "contact me when you find another asteroid candidate."),
                           readings));
  }
  backToStation();
}

void ZavareDuzaverod::contactRavorRazidavAfterAsteroidIdentified() {
  if (fieldsOf(player).asteroid_upgrade) return;
  addCommsReply(_(kRavor, "Contact Ravor RaZidav"), [this](Entity, Entity) {
    const PlayerFields& fields = fieldsOf(player);
    if (fields.ravor_data_revealed) {
      setCommsMessage(stationFieldsOf(first_station).asteroid_upgrade
                          ? format(_(kRavor, "Thanks for getting my research for me. Dock with %s to get the upgrade"),
                                   first_station.getCallSign())
                          : _(kRavor, "Please retrieve my data store"));
      backToStation();
      return;
    }
    const std::string aboard =
        fields.ravor_aboard ? format(_(kRavor, "Communication routed to guest quarters aboard %s\n\n"), player.getCallSign())
                            : std::string();
    setCommsMessage(format(_(kRavor, "%sYes? What can I do for you?"), aboard));
    addCommsReply(_(kRavor, "What were those asteroid compositional percentages?"), [this](Entity, Entity) {
      setCommsMessage(format(_(kRavor, "Osmium: %.1f\nIridium: %.1f\nOlivine: %.1f\nNickel: %.1f"), target_composition[0],
                             target_composition[1], target_composition[2], target_composition[3]));
      backToStation();
    });
    if (target_asteroid.isValid() && distance(player, target_asteroid) < kUncloakReach) {
      addCommsReply(_(kRavor, "Asteroid under 1.5 units away"), [this](Entity, Entity) {
        const Vec2 velocity = player.getVelocity().value_or(Vec2{});
        if (velocity.x != 0 || velocity.y != 0) {
          setCommsMessage(format(_(kRavor, "%s must come to a complete stop before I can deactivate the cloaking "
                                           "mechanism"),
                                 player.getCallSign()));
        } else {
          setCommsMessage(_(kRavor, "Cloaking mechanism deactivated, please retrieve my data store"));
          fieldsOf(player).ravor_data_revealed = true;
          placeDataStore();
        }
        backToStation();
      });
    } else if (target_asteroid.isValid()) {
      addCommsReply(_(kRavor, "What is the asteroid approach procedure?"), [this](Entity, Entity) {
        setCommsMessage(fieldsOf(player).ravor_aboard
                            ? _(kRavor, "Get within 1.5 units of the asteroid and contact me. I will deactivate the "
                                        "cloaking mechanism on my research data store so that you can then pick it up")
                            : format(_(kRavor, "First, you have to pick me up from %s"), first_station.getCallSign()));
        backToStation();
      });
    } else {
      addCommsReply(_(kRavor, "The asteroid may have been destroyed"), [this](Entity, Entity) {
        setCommsMessage(_(kRavor, "So it seems. Looks like I'll have to find another asteroid. Thanks for your help."));
        backToStation();
      });
    }
    backToStation();
  });
}

void ZavareDuzaverod::placeDataStore() {
  const Vec2 at = player.getPosition().value_or(Vec2{});
  Artifact()
      .setPosition((at.x + target_asteroid_x) / 2, (at.y + target_asteroid_y) / 2)
      .setModel("SensorBuoyMKI")
      .setScanningParameters(1, 2)
      .setDescriptions(_("scienceDescription-artifact", "Stasis container"),
                       _("scienceDescription-artifact", "Stasis container with a high density data store inside"))
      .allowPickup(true)
      .onPickUp([this](Entity, Entity picker) {
        picker.addToShipLog(format(_("Ravor-shipLog", "[Ravor RaZidav] Thank you for picking up my research for me, "
                                                      "%s. Next time you dock with %s you can get the upgrade I "
                                                      "promised"),
                                   picker.getCallSign(), first_station.getCallSign()),
                            "Magenta");
        stationFieldsOf(first_station).asteroid_upgrade = true;
      });
}

void ZavareDuzaverod::ravorAsteroid(double) {
  PlayerFields& fields = fieldsOf(player);
  if (fields.ravor_aboard || !fields.asteroid_identified || !player.isDocked(first_station)) return;
  fields.ravor_aboard = true;
  player.addToShipLog(format(_("Ravor-shipLog", "Ravor RaZidav is now aboard. She's a bit paranoid and has sealed the "
                                                "door to her quarters. You'll have to contact %s to talk to her"),
                             first_station.getCallSign()),
                      "Magenta");
}

}  // namespace tarnholm
