// The crew's relatives on the stations: each repairs one system of the Repulse, some for a good.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_53_escape/escape.h"
#include "scenarios/scenario_53_escape/records.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr std::string_view kContext = "crewFriends-comms";
constexpr double kReward = 30;
// The most draws of a station when looking for a good to ask for.
constexpr int kMostDraws = 1000;

}  // namespace

void Escape::toFull(std::string_view system) { playerRepulse.setSystemHealthMax(system, 1); }

std::optional<Escape::GoodPick> Escape::pickGood() {
  for (int tries = 0; tries < kMostDraws && !stationList.empty(); ++tries) {
    const Entity station = pickFrom(*this, stationList);
    if (!station.isValid()) continue;
    const CommsData* record = station.get<CommsData>();
    if (!record || record->goods.empty()) continue;
    const std::string& good = record->goods.rbegin()->first;
    if (good != "food" && good != "medicine") return GoodPick{good, station};
  }
  print("pickGood: no station sells a good other than food and medicine");
  return std::nullopt;
}

void Escape::relativesReplies(Entity ship, Entity station) {
  if (!playerRepulse.isValid()) return;
  const CrewShipFields& crew = crewOf(playerRepulse);
  const auto at = [&](Entity relative_station) { return relative_station.isValid() && relative_station == station; };
  if (at(beamFixStation) && !crew.beamFix) beamRelative(ship, station);
  if (at(stationOf(Relative::missile)) && !crew.missileFix) missileRelative(ship, station);
  if (at(stationOf(Relative::impulse)) && !crew.impulseFix) impulseRelative(ship, station);
  if (at(stationOf(Relative::jump)) && !crew.jumpFix) jumpRelative(ship, station);
  if (at(stationOf(Relative::reactor)) && !crew.reactorFix) reactorRelative(ship, station);
  if (at(stationOf(Relative::longRange)) && !crew.longRangeFix) networkRelative(ship, station);
  if (at(stationOf(Relative::shield)) && !(crew.frontShieldFix && crew.rearShieldFix)) shieldRelative(ship, station);
}

void Escape::beamRelative(Entity, Entity) {
  addCommsReply(_(kContext, "Talk to Kent's brother"), [this](Entity, Entity) {
    setCommsMessage(_(kContext,
                      "Kent? You made it out of the Radadir base? We thought you were going to spend the rest of "
                      "your life there. Thank you, captain, for helping Kent get out of there."));
    addCommsReply(_(kContext, "Can you help us with beam weapon repair?"), [this](Entity, Entity) {
      playerRepulse.setBeamWeapon(1, 10, -90, 1200, 6.0, 5);
      crewOf(playerRepulse).beamFix = true;
      fixFloodTimer = 30;
      plot1 = &Escape::fixFlood;
      setCommsMessage(_(kContext, "For the Repulse class? Absolutely. I used to work on those all the time."));
      addCommsReply(_(kContext, "Thanks"), [this](Entity, Entity) {
        toFull("beamweapons");
        setCommsMessage(_(kContext,
                          "You're quite welcome. While I was in there, I fixed up your beams so they could function "
                          "at maximum potential."));
        addCommsReply(_(kContext, "Then double thanks!"), [this](Entity, Entity) {
          playerRepulse.addReputationPoints(kReward);
          setCommsMessage(_(kContext, "Thank *you* for getting my brother out of that Radadir prison."));
          addBackToStation();
        });
        addBackToStation();
      });
      addBackToStation();
    });
    addBackToStation();
  });
}

void Escape::missileRelative(Entity, Entity) {
  addCommsReply(_(kContext, "Talk to Edwina's father"), [this](Entity, Entity) {
    setCommsMessage(_(kContext, "I am glad to hear that Edwina escaped that prison. We were worried about her."));
    addCommsReply(_(kContext, "Edwina says you do missile systems repair work"), [this](Entity, Entity) {
      toFull("missilesystem");
      crewOf(playerRepulse).missileFix = true;
      setCommsMessage(_(kContext, "Should be easy enough. I'm grateful to you for helping Edwina escape."));
      addCommsReply(_(kContext, "Thanks"), [this](Entity, Entity) {
        playerRepulse.addReputationPoints(kReward);
        setCommsMessage(_(kContext, "You're quite welcome."));
        addBackToStation();
      });
      addBackToStation();
    });
    addBackToStation();
  });
}

void Escape::impulseRelative(Entity, Entity) {
  addCommsReply(_(kContext, "Talk to Johnny"), [this](Entity, Entity) {
    setCommsMessage(_(kContext, "Mom? Wow, I thought you were toast. Good to hear your voice."));
    addCommsReply(_(kContext, "Can you get our impulse drive working better?"), [this](Entity source, Entity station) {
      const auto thanks = [this] {
        addCommsReply(_(kContext, "Thank you"), [this](Entity, Entity) {
          playerRepulse.addReputationPoints(kReward);
          setCommsMessage(_(kContext, "Sure, Mom. I'll see you at Christmas."));
          addBackToStation();
        });
        addBackToStation();
      };
      if (difficulty <= 1) {
        toFull("impulse");
        crewOf(playerRepulse).impulseFix = true;
        setCommsMessage(_(kContext, "Piece of cake."));
        thanks();
        return;
      }
      StationFields& fields = recordOn<StationFields>(station);
      if (!fields.impulse_good) {
        const std::optional<GoodPick> pick = pickGood();
        if (!pick) {
          setCommsMessage(_(kContext, "Piece of cake, but I'll need parts that nobody around here sells."));
          addBackToStation();
          return;
        }
        fields.impulse_good = pick->good;
        fields.good_base = pick->base;
      }
      if (takeGood(source, *fields.impulse_good)) {
        toFull("impulse");
        crewOf(playerRepulse).impulseFix = true;
        setCommsMessage(format(_(kContext, "Piece of cake. Thanks for the %s."), *fields.impulse_good));
        thanks();
        return;
      }
      setCommsMessage(format(_(kContext, "Piece of cake, but I'll need %s."), *fields.impulse_good));
      addBackToStation();
    });
    addBackToStation();
  });
}

void Escape::jumpRelative(Entity, Entity) {
  addCommsReply(_(kContext, "Talk to Nancy's brother"), [this](Entity, Entity) {
    setCommsMessage(_(kContext,
                      "Nancy! Last I heard, your ship had been captured by Radadirs and you were imprisoned. Good to "
                      "know you won't be stuck there forever. What brings you here?"));
    addCommsReply(_(kContext, "Our jump drive needs some tuning"), [this](Entity source, Entity station) {
      const auto thanks = [this] {
        addCommsReply(_(kContext, "Thanks, bro"), [this](Entity, Entity) {
          playerRepulse.addReputationPoints(kReward);
          setCommsMessage(_(kContext, "No problem. Treat your jump drive right and it'll always bring you home."));
          addBackToStation();
        });
        addBackToStation();
      };
      if (difficulty < 1) {
        setCommsMessage(_(kContext, "That should not be hard to do. I could probably do that in my sleep."));
        toFull("jumpdrive");
        crewOf(playerRepulse).jumpFix = true;
        thanks();
        return;
      }
      StationFields& fields = recordOn<StationFields>(station);
      if (!fields.jump_good) {
        const std::optional<GoodPick> pick = pickGood();
        if (!pick) {
          setCommsMessage(_(kContext, "That should not be hard to do. But nobody around here sells the parts I need."));
          addBackToStation();
          return;
        }
        fields.jump_good = pick->good;
        fields.good_base = pick->base;
      }
      if (takeGood(source, *fields.jump_good)) {
        setCommsMessage(format(_(kContext,
                                 "That should not be hard to do. I could probably do that in my sleep. Thanks for "
                                 "bringing %s."),
                               *fields.jump_good));
        toFull("jumpdrive");
        crewOf(playerRepulse).jumpFix = true;
        thanks();
        return;
      }
      setCommsMessage(format(_(kContext,
                               "That should not be hard to do. I could probably do that in my sleep. But I'll need "
                               "some %s."),
                             *fields.jump_good));
      addBackToStation();
    });
    addBackToStation();
  });
}

void Escape::reactorRelative(Entity, Entity) {
  addCommsReply(_(kContext, "Talk to Manuel's cousin"), [this](Entity, Entity) {
    setCommsMessage(_(kContext, "Yo Manuel, why you want to scare us by getting captured, man? At least you escaped. "
                                "Why you here?"));
    addCommsReply(_(kContext, "The reactor is weak... real weak"), [this](Entity, Entity) {
      toFull("reactor");
      crewOf(playerRepulse).reactorFix = true;
      setCommsMessage(_(kContext, "Lemme see if I can get it to charge up right."));
      addCommsReply(_(kContext, "The captain would appreciate it"), [this](Entity, Entity) {
        playerRepulse.addReputationPoints(kReward);
        setCommsMessage(_(kContext, "You're all set. Don't overheat the reactor or you'll get a nasty surprise."));
        addBackToStation();
      });
      addBackToStation();
    });
    addBackToStation();
  });
}

void Escape::networkRelative(Entity, Entity) {
  addCommsReply(_(kContext, "Talk to Zuzi's wife"), [this](Entity, Entity) {
    setCommsMessage(_(kContext, "Zuzi! You escaped! We were worried sick."));
    addCommsReply(_(kContext, "We need to connect to the Diver Uvud network"), [this](Entity, Entity) {
      setCommsMessage(_(kContext,
                        "I can do that for you. However, that means you'll go from being Independent to being in the "
                        "Diver Uvud."));
      addCommsReply(_(kContext, "I understand the consequences. Please proceed"), [this](Entity, Entity) {
        connectToNetwork();
        setCommsMessage(_(kContext, "You're all fixed up."));
        addCommsReply(_(kContext, "Thanks"), [this](Entity, Entity) {
          playerRepulse.addReputationPoints(kReward);
          setCommsMessage(_(kContext, "You're welcome. Zuzi, honey, I'll see you after you get off work."));
          addBackToStation();
        });
        addBackToStation();
      });
      addCommsReply(_(kContext, "I'll check with the captain and get back to you"), [this](Entity, Entity) {
        setCommsMessage(_(kContext, "Ok."));
        addBackToStation();
      });
      addBackToStation();
    });
    addBackToStation();
  });
}

void Escape::shieldRelative(Entity ship, Entity) {
  CrewShipFields& crew = crewOf(playerRepulse);
  const auto pickShieldGood = [this] {
    if (shieldGood) return true;
    const std::optional<GoodPick> pick = pickGood();
    if (!pick) return false;
    shieldGood = pick->good;
    shieldGoodBase = pick->base;
    return true;
  };
  if (!crew.frontShieldFix && !crew.rearShieldFix) {
    addCommsReply(_(kContext, "Talk to Amir's sister"), [this, pickShieldGood](Entity, Entity here) {
      setCommsMessage(format(_(kContext, "Welcome to %s! Any friend of Amir's is a friend of mine."), here.getCallSign()));
      addCommsReply(_(kContext, "Can you help us with our shields?"), [this, pickShieldGood](Entity, Entity) {
        setCommsMessage(_(kContext, "Yes, I can. However, I can only help with one: front or rear. I need more parts "
                                    "to do both."));
        const auto repair = [this, pickShieldGood](bool front) {
          toFull(front ? "frontshield" : "rearshield");
          (front ? crewOf(playerRepulse).frontShieldFix : crewOf(playerRepulse).rearShieldFix) = true;
          setCommsMessage(front ? _(kContext, "Your front shields are now fully operational. Your repair crew can "
                                              "finish the rest.")
                                : _(kContext, "Your rear shields are now fully operational. Your repair crew can "
                                              "finish the rest."));
          addCommsReply(_(kContext, "Thanks"), [this, pickShieldGood, front](Entity, Entity) {
            playerRepulse.addReputationPoints(kReward);
            if (!pickShieldGood()) {
              setCommsMessage(_(kContext, "Certainly. I can't think where you'd find the parts for the other one."));
            } else {
              const std::string_view text =
                  front ? "Certainly. Bring back %s to get the rear shield fixed. You might find some at %s."
                        : "Certainly. Bring back %s to get the front shield fixed. You might find some at %s.";
              setCommsMessage(format(_(kContext, text), *shieldGood, shieldGoodBase.getCallSign()));
            }
            addBackToStation();
          });
          addBackToStation();
        };
        addCommsReply(_(kContext, "Repair front shield"), [repair](Entity, Entity) { repair(true); });
        addCommsReply(_(kContext, "Repair rear shield"), [repair](Entity, Entity) { repair(false); });
        addBackToStation();
      });
      addBackToStation();
    });
    return;
  }
  addCommsReply(_(kContext, "Talk to Amir's sister"), [this, ship, pickShieldGood](Entity, Entity) {
    if (!pickShieldGood()) {
      setCommsMessage(_(kContext, "Welcome back. I still can't think where you'd find the parts for the other shield."));
      addBackToStation();
      return;
    }
    const std::string good = *shieldGood;
    setCommsMessage(
        format(_(kContext, "Welcome back. Did you bring some %s for me to finish fixing up your shields?"), good));
    const auto holds = crewOf(ship).goods.find(good);
    if (holds != crewOf(ship).goods.end() && holds->second > 0) {
      addCommsReply(format(_(kContext, "Yes, please take the %s and fix the shields"), good),
                    [this, good](Entity source, Entity) {
                      takeGood(source, good);
                      CrewShipFields& fixed = crewOf(playerRepulse);
                      const bool front = !fixed.frontShieldFix;
                      toFull(front ? "frontshield" : "rearshield");
                      (front ? fixed.frontShieldFix : fixed.rearShieldFix) = true;
                      setCommsMessage(front ? _(kContext, "Front shield fully functional.")
                                            : _(kContext, "Rear shield fully functional."));
                      playerRepulse.addReputationPoints(kReward);
                      addBackToStation();
                    });
    } else {
      addCommsReply(format(_(kContext, "Oops, no %s aboard"), good), [this](Entity, Entity) {
        setCommsMessage(_(kContext, "Ok, good luck."));
        addBackToStation();
      });
    }
    addBackToStation();
  });
}

}  // namespace tarnholm
