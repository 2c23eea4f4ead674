// The docked replies that carry the story: the first station's rewards for the harassment, the
// contract browser, and the two station characters' upgrades for goods.
#include <string>

#include "host/format.h"
#include "libs/comms_data.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kUpgrade = "upgrade-comms";

// The good's count aboard, 0 without an entry.
int held(const ZavareDuzaverod::PlayerFields& fields, const std::optional<std::string>& good) {
  if (!good) return 0;
  const auto it = fields.goods.find(*good);
  return it == fields.goods.end() ? 0 : it->second;
}

}  // namespace

void ZavareDuzaverod::addFirstStationReplies(Entity ship) {
  const PlayerFields& fields = fieldsOf(ship);
  const int destroyed = plot1_fleets_destroyed.value_or(0);
  if (destroyed > 0 && !fields.impulse_upgrade) {
    addCommsReply(_(kUpgrade, "Upgrade impulse engines"), [this](Entity s, Entity) {
      impulseUpgrade(s);
      setCommsMessage(_(kUpgrade, "Thanks for taking care of those Dizede. We've upgraded the topspeed of your impulse "
                                  "engines"));
      backToStation();
    });
  }
  if (destroyed > 1 && !fields.missile_upgrade) {
    addCommsReply(_(kUpgrade, "Add missile tubes"), [this](Entity s, Entity) {
      missileTubeUpgrade(s);
      plot1_message = format(_("orders-comms", "%s has asked for help against Dizede forces and has provided your ship "
                                               "with missile weapons to help you destroy %s"),
                             first_station.getCallSign(), dizede_harassing_station.getCallSign());
      setCommsMessage(_(kUpgrade, "Thanks for continuing to shoot down those Dizede. We've added some missile tubes "
                                  "to help you destroy the Dizede station"));
      backToStation();
    });
  }
  if (destroyed > 2 && !fields.beam_damage_upgrade) {
    addCommsReply(_(kUpgrade, "Upgrade beam damage"), [this](Entity s, Entity) {
      fieldsOf(s).beam_damage_upgrade = true;
      beamUpgrade({.damage = true, .power_use = true, .heat_generated = true});
      setCommsMessage(_(kUpgrade, "Looks like you're having a hard time with those Dizede. We've increased the damage "
                                  "your beam weapons deal out"));
      backToStation();
    });
  }
  if (dizede_harassment_upgrade && !fields.add_small_jump) {
    addCommsReply(_(kUpgrade, "Add jump drive"), [this](Entity s, Entity) {
      jumpDriveUpgrade(s);
      setCommsMessage(_(kUpgrade, "That Dizede station was a pain. Thanks for getting rid of it. We have fitted your "
                                  "ship with a 25 unit jump drive as a token of our gratitude.\n\nWe have also formally "
                                  "recognized your competence. This allows you to enter into contracts with "
                                  "independent entities in the area. There may even be contracts available "
                                  "originating from this station."));
      backToStation();
    });
  }
}

void ZavareDuzaverod::addContractBrowser(Entity station) {
  const StationFields* fields = station.get<StationFields>();
  if (!contract_eligible || !fields) return;
  if (std::ranges::none_of(fields->contract, [](const auto& entry) { return entry.second.open(); })) return;
  addCommsReply(_("contract-comms", "Browse Contracts"), [this](Entity, Entity t) {
    std::string text = format(_("contract-comms", "Contract report from station %s:"), t.getCallSign());
    for (const auto& [key, entry] : stationFieldsOf(t).contract) {
      if (!entry.open() || entry.prompt.empty()) continue;
      const bool start = entry.type == ContractEntry::Type::start;
      text += (start ? _("contract-comms", "\nTo Accept: ") : _("contract-comms", "\nTo Fulfill: ")) + entry.prompt;
      const auto func = entry.func;
      addCommsReply(format(start ? _("contract-comms", "Accept %s contract") : _("contract-comms", "Fulfill %s contract"),
                           entry.short_prompt),
                    [this, func](Entity, Entity) { (this->*func)(); });
    }
    setCommsMessage(text);
    backToStation();
  });
}

// ---- the station characters -----------------------------------------------------------------------

void ZavareDuzaverod::addForwardBeam(Entity ship, Entity) {
  if (fieldsOf(ship).add_forward_beam) return;
  addCommsReply(_(kUpgrade, "Add beam weapon"), [this](Entity s, Entity t) {
    PlayerFields& fields = fieldsOf(s);
    const StationFields& character = stationFieldsOf(t);
    if (held(fields, character.characterGood) > 0) {
      fields.add_forward_beam = "done";
      --fields.goods[*character.characterGood];
      ++fields.cargo;
      int mount = 1;
      while (s.getBeamWeaponRange(mount) >= 1) ++mount;
      s.setBeamWeapon(mount, 20, 0, 1200, 6, 5);
      setCommsMessage(_(kUpgrade, "A beam wepon has been added to your ship"));
    } else {
      setCommsMessage(format(_(kUpgrade, "%s cannot add a beam weapon to your ship unless you provide %s"),
                             character.character.value_or(""), goodDesc(character.characterGood.value_or(""))));
    }
    backToStation();
  });
}

void ZavareDuzaverod::efficientBatteries(Entity ship, Entity) {
  if (fieldsOf(ship).efficientBatteriesUpgrade) return;
  addCommsReply(_(kUpgrade, "Increase battery efficiency"), [this](Entity s, Entity t) {
    PlayerFields& fields = fieldsOf(s);
    const StationFields& character = stationFieldsOf(t);
    const std::string first = goodDesc(character.characterGood.value_or(""));
    const std::string second = goodDesc(character.characterGood2.value_or(""));
    if (held(fields, character.characterGood) > 0 && held(fields, character.characterGood2) > 0) {
      fields.efficientBatteriesUpgrade = "done";
      --fields.goods[*character.characterGood];
      --fields.goods[*character.characterGood2];
      fields.cargo += 2;
      s.setMaxEnergy(s.getMaxEnergy() * 1.5);
      s.setEnergy(s.getMaxEnergy());
      setCommsMessage(format(_(kUpgrade, "%s: I appreciate the %s and %s. You have a 50%% greater energy capacity due "
                                         "to increased battery efficiency"),
                             character.character.value_or(""), first, second));
    } else {
      setCommsMessage(format(_(kUpgrade, "%s: You need to bring me some %s and %s before I can increase your battery "
                                         "efficiency"),
                             character.character.value_or(""), first, second));
    }
    backToStation();
  });
}

}  // namespace tarnholm
