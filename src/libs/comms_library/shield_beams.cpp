// Shield-weakening beams: longer, faster beams that hit only shields, fitted at the mounts that
// each ship type's row names. A station that sells them keeps selling them.
#include "api/environment.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/station_fields.h"

namespace tarnholm {

namespace {

constexpr double kStockChance = 28;
constexpr double kDefaultPrice = 40;

// Index, arc, direction, range, cycle, damage, and a turret's arc and rotation rate.
const ShieldBeamTemplates kStandardMounts{
    {"Atlantis", {{2, 50, -10, 2000, 3.25, 4}, {3, 50, 10, 2000, 3.25, 4}}},
    {"Crucible", {{2, 35, -15, 1500, 3.25, 2.5}, {3, 35, 15, 1500, 3.25, 2.5}}},
    {"Maverick", {{6, 45, -10, 2000, 3.25, 4}, {7, 45, 10, 2000, 3.25, 4}}},
    {"Benedict", {{2, 10, 0, 2000, 3.25, 2, 45, 6}, {3, 10, 180, 2000, 3.25, 2, 45, 6}}},
    {"Kiriya", {{2, 10, 0, 2000, 3.25, 2, 45, 6}, {3, 10, 180, 2000, 3.25, 2, 45, 6}}},
    {"Saipan", {{3, 60, -20, 1500, 3.25, 3}, {4, 60, 20, 1500, 3.25, 3}, {5, 10, 180, 1300, 3.25, 2, 30, 0.5}}},
    {"Phobos M3P", {{2, 45, -7.5, 1700, 4.25, 3}, {3, 45, 7.5, 1700, 4.25, 3}}},
    {"Marrowick",
     {{4, 2, 0, 1900, 3.25, 2}, {5, 10, 0, 1700, 3.25, 2}, {6, 30, 0, 1500, 3.25, 2}, {7, 45, 0, 1300, 3.25, 2}}},
    {"Flavia P.Falcon", {{2, 20, 175, 1700, 3.25, 3}, {3, 20, 185, 1700, 3.25, 3}}},
    {"Repulse", {{2, 10, 90, 1700, 3.25, 2.5, 200, 5}, {3, 10, -90, 1700, 3.25, 2.5, 200, 5}}},
    {"MP52 Hornet", {{2, 15, 2.5, 1300, 2.5, 2}, {3, 15, -2.5, 1300, 2.5, 2}}},
    {"ZX-Lindworm", {{1, 10, 180, 1200, 3.25, 1, 270, 5}}},
    {"Player Cruiser", {{2, 45, -7.5, 1500, 3.25, 5}, {3, 45, 7.5, 1500, 3.25, 5}}},
    {"Nautilus", {{2, 10, 17.5, 1500, 3.25, 3, 45, 6}, {3, 10, -17.5, 1500, 3.25, 3, 45, 6}}},
    {"Striker", {{2, 10, -7.5, 1500, 3.25, 3, 50, 6}, {3, 10, 7.5, 1500, 3.25, 3, 50, 6}}},
    {"Ender",
     {{12, 10, -45, 3000, 3.25, 2, 60, 6},
      {13, 10, 45, 3000, 3.25, 2, 60, 6},
      {14, 10, 135, 3000, 3.25, 2, 60, 6},
      {15, 10, 225, 3000, 3.25, 2, 60, 6}}},
};

constexpr Phrasing kBeamsLabel[] = {
    {"Shield weakening beams"},
    {"Beams that weaken shields"},
    {"Ionic beam weapons"},
    {"Shield-only beam weapons"},
};

// The station's and the ship's call signs.
constexpr Phrasing kBeamsExplanation[] = {
    {"We've got some beam weapons we could add to your ship. They reach further and shoot faster but do less damage "
     "and they only impact your target's shields. Interested?"},
    {"We can fit your ship with beam weapons that reach further and fire faster than ordinary beams. They do less "
     "damage, and only to shields. Would you like them?"},
    {"%s has beam weapons for sale that outrange and outpace ordinary beams, though they only weaken shields. "
     "Interested?"},
    {"These beams would give %s longer reach and a faster cycle, at the price of less damage and only to shields. "
     "Shall we install them?",
     {1}},
};

// The price.
constexpr Phrasing kBeamsBuy[] = {
    {"Install shield weakening beams (%s reputation)"},
    {"Fit the shield weakening beams (%s reputation)"},
    {"Yes, install the beams (%s reputation)"},
    {"We'll take the beams (%s reputation)"},
};

// The ship's and the station's call signs.
constexpr Phrasing kBeamsInstalled[] = {
    {"Installed ionic beams"},
    {"%s now has ionic beams"},
    {"%s installed ionic beams on %s", {1, 0}},
    {"Ionic beams installed on %s"},
};

}  // namespace

void CommsLibrary::rollShieldBeams() {
  StationFields* stock = station().getOrCreate<StationFields>();
  if (!stock) return;
  if (!config_.beams_for_shields) {
    stock->beams_for_shields = false;
  } else if (!stock->beams_for_shields) {
    const double roll = env_.random(1, 100);
    stock->beams_for_shields = roll < kStockChance;
    if (*stock->beams_for_shields && !config_.beams_for_shields_templates) config_.beams_for_shields_templates = kStandardMounts;
  }
}

bool CommsLibrary::shieldBeamsOffered() const {
  const StationFields* stock = station().get<StationFields>();
  return stock && stock->beams_for_shields.value_or(false) && config_.beams_for_shields_templates &&
         config_.beams_for_shields_templates->contains(ship().getTypeName().value_or("")) && standingPasses(30, 15);
}

void CommsLibrary::offerShieldBeams() {
  const PlayerShipFields* fields = ship().get<PlayerShipFields>();
  if (fields && fields->beams_for_shields.value_or(false)) return;
  reply(say("upgrade-comms", kBeamsLabel), [this] {
    env_.setCommsMessage(say("upgrade-comms", kBeamsExplanation, {station().getCallSign(), ship().getCallSign()}));
    if (!config_.beams_for_shields_reputation_cost) config_.beams_for_shields_reputation_cost = kDefaultPrice;
    const double price = *config_.beams_for_shields_reputation_cost;
    reply(say("upgrade-comms", kBeamsBuy, {price}), [this, price] {
      const Entity ship = this->ship();
      if (!config_.beams_for_shields_templates) return;
      const auto mounts = config_.beams_for_shields_templates->find(ship.getTypeName().value_or(""));
      if (mounts == config_.beams_for_shields_templates->end()) return;
      if (pay(price)) {
        for (const ShieldBeamMount& mount : mounts->second) {
          ship.setBeamWeapon(mount.index, mount.arc, mount.dir, mount.range, mount.cyc, mount.dmg);
          if (mount.tarc) ship.setBeamWeaponTurret(mount.index, *mount.tarc, mount.dir, mount.tspd.value_or(0));
          ship.setBeamWeaponDamageType(mount.index, "emp");
          ship.setBeamWeaponArcColor(mount.index, 0, 0, 0.5, 0, 0, 1.0);
        }
        ship.getOrCreate<PlayerShipFields>()->beams_for_shields = true;
        env_.setCommsMessage(say("upgrade-comms", kBeamsInstalled, {ship.getCallSign(), station().getCallSign()}));
      } else {
        env_.setCommsMessage(reputationRefusal());
      }
      backReply();
    });
    backReply();
  });
}

}  // namespace tarnholm
