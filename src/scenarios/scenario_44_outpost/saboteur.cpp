// The saboteur plan: on the orders page the outpost leadership names an aggressive ring station
// and, later, explains how a saboteur aboard a freighter could destroy one; a freighter near the
// ship may then take one repair crew member and a mine aboard, for reputation or a good.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr std::string_view kOrders = "orders-comms";
constexpr std::string_view kShip = "ship-comms";

constexpr std::string_view kSummary =
    "Be sure you have at least one mine aboard. Find a neutral freighter. Convince them to take on a new "
    "crewmember. From there it's up to the saboteur.";

struct ChainStep {
  std::string_view reply;
  std::string_view page;
};
// Each reply opens its page, which offers the next reply; the last page is the summary.
constexpr ChainStep kExplanation[] = {
    {"Yes, tell me about this idea",
     "The idea is to sneak a saboteur aboard an aggressive enemy station and let them do the rest."},
    {"We can't dock with an enemy station",
     "True. But commercial freighters dock with those stations all the time. Trade goes on, hostilities or not."},
    {"Put a saboteur on a freighter?",
     "Yes. The saboteur stays aboard until the freighter docks with an aggressive enemy station, then slips off and "
     "plants explosives where the station is most vulnerable."},
    {"I see problems with this idea",
     "So do we. It can fail three ways: the freighter may refuse to take the saboteur, it may be destroyed before it "
     "docks at an aggressive station, or the station's security may catch the saboteur before the explosives are "
     "planted."},
    {"Another point: we don't have a saboteur",
     "You do, actually. One of your repair crew just finished a correspondence course in espionage and sabotage."},
    {"Does graduation come with complimentary explosives?",
     "No. The graduation ceremony was dropped after some of the graduates' pranks got out of hand. But your repair "
     "crew can now adapt one of your mines into the explosives."},
    {"Isn't it illegal?",
     "The outpost leadership stands behind the saboteur. The sabotage is sanctioned under the charter of the %s, "
     "the volunteer has agreed to it in writing, and copies of the papers are in your ship's secure databanks."},
    {"How do we know if this plan succeeds or fails?",
     "The saboteur carries an implanted subspace transmitter and reports through it. The updates will appear in your "
     "orders report."},
    {"That's a convoluted plan. Can you summarize what we need to do?", kSummary},
};

struct Pitch {
  std::string_view reply;
  int price;
  std::string_view favour;
  std::string_view hint;
  bool impulse = false;
};
// A price of 0 is drawn from 40 to 90 each time the pitch is chosen.
constexpr Pitch kPitches[] = {
    {"This one's got repair crew experience", 50, "Take on crewmember as a favor (50 reputation)?",
     "50 or more reputation"},
    {"This one can upgrade your impulse engines", 25, "Take on crewmember as a favor (25 reputation)?",
     "25 or more reputation", true},
    {"This one wants civilian experience", 0, "Take on crewmember as a favor (%i reputation)?", "40 to 90 reputation"},
};

}  // namespace

std::optional<Entity> OutpostDefence::nameAggressiveEnemy(Entity comms_source, bool& renamed) {
  PlayerFields& fields = fieldsOf(comms_source);
  renamed = false;
  if (fields.aggressive_enemy && fields.aggressive_enemy->isValid()) return fields.aggressive_enemy;
  std::vector<Entity> hostile;
  for (const Entity station : circle_stations) {
    if (station.isValid() && station.isEnemy(comms_source)) hostile.push_back(station);
  }
  const std::optional<Entity> named = tableRemoveRandom(*this, hostile);
  if (!named) return std::nullopt;
  fields.aggressive_enemy = named;
  renamed = true;
  return named;
}

void OutpostDefence::saboteurOption(Entity comms_source, Entity) {
  const auto describe = [](Entity station, std::string_view text) {
    return format(text, station.getFaction().value_or(""), station.getCallSign(), station.getSectorName());
  };
  const auto noneLeft = [this] { setCommsMessage(_(kOrders, "We have not tracked any aggressive stations.")); };
  if (!fieldsOf(comms_source).aggressive_enemy) {
    addCommsReply(_(kOrders, "Is there any chance at victory for this outpost?"), [this, describe, noneLeft](Entity, Entity) {
      setCommsMessage(_(kOrders, "The outpost leadership has been discussing its options. There is an off chance "
                                 "that the outpost could survive in the long run."));
      addCommsReply(_(kOrders, "Don't keep me in suspense"), [this, describe, noneLeft](Entity, Entity) {
        setCommsMessage(_(kOrders, "It is not likely, but if the most aggressive enemy stations in the area were "
                                   "destroyed, the rest might agree to a truce."));
        addCommsReply(_(kOrders, "Which ones are the aggressive ones?"), [this, describe, noneLeft](Entity source, Entity) {
          if (fieldsOf(source).aggressive_enemy) {
            bool renamed = false;
            const std::optional<Entity> named = nameAggressiveEnemy(source, renamed);
            if (!named) {
              noneLeft();
            } else {
              setCommsMessage(describe(*named, renamed ? _(kOrders, "%s station %s in %s is probably another "
                                                                    "aggressive station")
                                                       : _(kOrders, "%s station %s in %s")));
            }
            backToStation();
            return;
          }
          setCommsMessage(_(kOrders, "The aggressive ones are those that keep sending ships to attack us. Tracking "
                                     "back along the attackers' approach vector leads to their home base."));
          addCommsReply(_(kOrders, "Have you tracked any based on approach vector?"), [this, describe, noneLeft](
                                                                                          Entity ship, Entity) {
            bool renamed = false;
            const std::optional<Entity> named = nameAggressiveEnemy(ship, renamed);
            if (!named) {
              noneLeft();
              backToStation();
              return;
            }
            setCommsMessage(describe(*named, _(kOrders, "From our observations, %s station %s in %s is one of "
                                                        "them.\n\nOne more thing about this plan...")));
            addCommsReply(_(kOrders, "Just one? What is it?"), [this](Entity, Entity) {
              setCommsMessage(_(kOrders, "Contact every friendly or neutral station you have not yet asked for help. "
                                         "A truce helps them too, and while they help protect the outpost you are "
                                         "free to go after the aggressive stations."));
              backToStation();
            });
            backToStation();
          });
          backToStation();
        });
        backToStation();
      });
      backToStation();
    });
    return;
  }
  addCommsReply(_(kOrders, "Any better chance at victory for this outpost?"), [this, describe, noneLeft](Entity source,
                                                                                                        Entity) {
    bool renamed = false;
    const std::optional<Entity> named = nameAggressiveEnemy(source, renamed);
    if (!named) {
      noneLeft();
      backToStation();
      return;
    }
    std::string text = describe(*named, renamed ? _(kOrders, "%s station %s in %s is probably another aggressive "
                                                             "station.")
                                                : _(kOrders, "%s station %s in %s is still the one station we've been "
                                                             "able to track the attacking ships back to."));
    PlayerFields& fields = fieldsOf(source);
    if (getScenarioTime() > saboteur_idea_time) {
      if (fields.saboteur_instructions) {
        addCommsReply(_(kOrders, "Remind me about the saboteur plan"), [this](Entity ship, Entity) {
          const PlayerFields& now = fieldsOf(ship);
          std::string reminder = _(kOrders, "Summary: ") + _(kOrders, kSummary);
          if (now.saboteur_deployed) {
            reminder = format(_(kOrders, "%s\nYou have already planted the saboteur on %s"), reminder,
                              *now.saboteur_deployed);
          } else {
            if (ship.getRepairCrewCount() < 1) {
              reminder = format(_(kOrders, "%s\nYou need to replace one or more of your repair crew. We'll be sure "
                                           "the first one you get also has saboteur training."),
                                reminder);
            }
            if (ship.getWeaponStorage("Mine") < 1) {
              reminder = format(_(kOrders, "%s\nYou need a mine to give to the saboteur."), reminder);
            }
          }
          setCommsMessage(reminder);
          backToStation();
        });
      } else if (source.getRepairCrewCount() >= 1 && source.getWeaponStorage("Mine") >= 1) {
        text = format(_(kOrders, "%s The outpost leadership have an idea about how an aggressive enemy station might "
                                 "be destroyed. It differs from the confrontational solution of attacking an "
                                 "aggressive enemy station directly. Interested?"),
                      text);
        addCommsReply(_(kOrders, "No, we're having enough trouble as it is"), [this](Entity, Entity) {
          setCommsMessage(_(kOrders, "Suit yourself"));
          backToStation();
        });
        addCommsReply(_(kOrders, kExplanation[0].reply), [this](Entity ship, Entity) { saboteurChain(ship, 0); });
      }
    }
    setCommsMessage(text);
    backToStation();
  });
}

void OutpostDefence::saboteurChain(Entity comms_source, std::size_t step) {
  const ChainStep& page = kExplanation[step];
  const bool last = step + 1 == std::size(kExplanation);
  if (last) {
    fieldsOf(comms_source).saboteur_instructions = true;
    setCommsMessage(_(kOrders, page.page));
  } else if (page.page.find("%s") != std::string_view::npos) {
    setCommsMessage(format(_(kOrders, page.page), comms_source.getFaction().value_or("")));
  } else {
    setCommsMessage(_(kOrders, page.page));
  }
  if (!last) {
    addCommsReply(_(kOrders, kExplanation[step + 1].reply),
                  [this, step](Entity ship, Entity) { saboteurChain(ship, step + 1); });
  }
  backToStation();
}

void OutpostDefence::deploySaboteur(Entity comms_source, Entity comms_target) {
  const PlayerFields& fields = fieldsOf(comms_source);
  if (!fields.saboteur_instructions || fields.saboteur_deployed || comms_source.getRepairCrewCount() < 1 ||
      comms_source.getWeaponStorage("Mine") < 1 || comms_target.getOrCreate<FreighterFields>()->saboteur_process_complete) {
    return;
  }
  addCommsReply(_(kShip, "Would you like another crewmember?"), [this](Entity, Entity) {
    setCommsMessage(_(kShip, "We don't really need one"));
    for (std::size_t pitch = 0; pitch < std::size(kPitches); ++pitch) {
      addCommsReply(_(kShip, kPitches[pitch].reply),
                    [this, pitch](Entity source, Entity target) { saboteurPitch(source, target, pitch); });
    }
    backToShip();
  });
}

void OutpostDefence::saboteurPitch(Entity comms_source, Entity comms_target, std::size_t pitch) {
  const Pitch& row = kPitches[pitch];
  int price = row.price;
  if (price == 0) price = irandom(40, 90);
  bool convincing = false;
  if (comms_source.getReputationPoints().value_or(0) >= price) {
    convincing = true;
    addCommsReply(row.price == 0 ? format(_(kShip, row.favour), price) : _(kShip, row.favour),
                  [this, pitch, price](Entity source, Entity target) {
                    placeSaboteur(source, target, pitch, price, std::nullopt);
                  });
  }
  for (const auto& [good, count] : fieldsOf(comms_source).goods) {
    if (count <= 0) continue;
    convincing = true;
    addCommsReply(format(_(kShip, "Offer %s to take on crewmember"), good),
                  [this, pitch, good = good](Entity source, Entity target) { placeSaboteur(source, target, pitch, 0, good); });
  }
  if (convincing) {
    setCommsMessage(_(kShip, "I talked to the captain, but he still needs convincing."));
  } else {
    setCommsMessage(format(_(kShip, "Not interested.\n\n[Outpost Leadership] We were monitoring your exchange with %s. "
                                    "Next time, try convincing the captain using %s or with some cargo aboard your "
                                    "ship."),
                           comms_target.getCallSign(), _(kShip, row.hint)));
    comms_target.getOrCreate<FreighterFields>()->saboteur_process_complete = true;
  }
  backToShip();
}

void OutpostDefence::placeSaboteur(Entity comms_source, Entity comms_target, std::size_t pitch, int price,
                                   std::optional<std::string> good) {
  FreighterFields& freighter = *comms_target.getOrCreate<FreighterFields>();
  PlayerFields& fields = fieldsOf(comms_source);
  const auto refuse = [&](std::string text) {
    freighter.saboteur_process_complete = true;
    setCommsMessage(text);
    backToShip();
  };
  if (fields.saboteur_deployed || freighter.saboteur_process_complete) {
    return refuse(_(kShip, "We have already settled the matter of a new crewmember."));
  }
  if (comms_source.getRepairCrewCount() < 1) return refuse(_(kShip, "No repair crew to send"));
  if (comms_source.getWeaponStorage("Mine") < 1) return refuse(_(kShip, "No mine to send with saboteur"));
  if (good) {
    auto carried = fields.goods.find(*good);
    if (carried == fields.goods.end() || carried->second < 1) {
      return refuse(format(_(kShip, "You have no %s to offer"), *good));
    }
    carried->second -= 1;
    fields.cargo += 1;
  } else if (!comms_source.takeReputationPoints(price)) {
    return refuse(_("needRep-comms", "Insufficient reputation"));
  }
  freighter.saboteur_process_complete = true;
  comms_source.setRepairCrewCount(comms_source.getRepairCrewCount() - 1);
  comms_source.setWeaponStorage("Mine", comms_source.getWeaponStorage("Mine") - 1);
  fields.saboteur_deployed = comms_target.getCallSign();
  fields.saboteur_ship = comms_target;
  const bool impulse = kPitches[pitch].impulse;
  if (impulse) {
    const double doubled = comms_target.getImpulseMaxSpeed().forward * 2;
    comms_target.setImpulseMaxSpeed(doubled, doubled);
  }
  if (!saboteur_freighters) saboteur_freighters.emplace();
  saboteur_freighters->push_back(comms_target);
  std::string text =
      impulse ? _(kShip, "We have taken on your repair crewmember as a new crewmember on our ship. The increased "
                         "impulse speed is greatly appreciated.")
              : _(kShip, "We have taken on your repair crewmember as a new crewmember on our ship.");
  if (good) {
    text = format(impulse ? _(kShip, "Thanks for the %s. We have taken on your repair crewmember as a new crewmember "
                                     "on our ship. The increased impulse speed is greatly appreciated.")
                          : _(kShip, "Thanks for the %s. We have taken on your repair crewmember as a new crewmember "
                                     "on our ship."),
                  *good);
  }
  setCommsMessage(text);
  backToShip();
}

}  // namespace tarnholm
