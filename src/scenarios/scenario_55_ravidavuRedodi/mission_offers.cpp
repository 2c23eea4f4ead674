// Rows 10 to 12 of the docked menu: the deliveries the home station asks for, the information it
// has promised, and the offers of the stations the plots picked, each walked from its table.
#include <algorithm>

#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

using R = RavidavuRedodi;

constexpr DeliveryOffer kDeliveryOffers[] = {
    {&R::easyDeliverGood, &R::plot2, &R::easyDelivery, &R::homeStationEasyDelivery},
    {&R::randomDeliverGood, &R::plot4, &R::randomDelivery, &R::homeStationRandomDelivery},
};

constexpr PromisedInformation kPromisedInformation[] = {
    {&R::spinUpgradeAvailable, &R::homeStationSpinUpgrade},
    {&R::beamTimeUpgradeAvailable, &R::homeStationBeamTimeUpgrade},
    {&R::rotateUpgradeAvailable, &R::homeStationRotateUpgrade},
    {&R::baseIntelligenceAvailable, &R::homeStationBaseIntelligence},
    {&R::hullUpgradeAvailable, &R::homeStationHullUpgrade},
};

// A station holding several roles shows each role's offers.
constexpr MissionStation kMissionStations[] = {
    {&R::spinBase, &R::spinStation},           {&R::beamTimeBase, &R::beamTimeStation},
    {&R::rotateBase, &R::rotateStation},       {&R::baseInt1, &R::intelligenceStation},
    {&R::baseInt2, &R::secondIntelligenceStation}, {&R::hullBase, &R::hullStation},
    {&R::shieldExpertStation, &R::shieldExpertBase},
};

}  // namespace

namespace ravidavu {

std::span<const DeliveryOffer> deliveryOffers() { return kDeliveryOffers; }
std::span<const PromisedInformation> promisedInformation() { return kPromisedInformation; }
std::span<const MissionStation> missionStations() { return kMissionStations; }

}  // namespace ravidavu

bool RavidavuRedodi::holds(Entity ship, std::string_view good) {
  const PlayerFields* fields = ship.get<PlayerFields>();
  if (!fields) return false;
  const auto aboard = fields->goods_aboard.find(good);
  return aboard != fields->goods_aboard.end() && aboard->second > 0;
}

bool RavidavuRedodi::handOver(Entity ship, std::string_view good) {
  if (!holds(ship, good)) return false;
  PlayerFields& fields = fieldsOf(ship);
  --fields.goods_aboard[std::string(good)];
  fields.cargo = fields.cargo.value_or(0) + 1;
  return true;
}

void RavidavuRedodi::missionOffers(Entity comms_source, Entity comms_target) {
  if (comms_target == homeStation && homeDelivery) {
    const bool asking = std::ranges::any_of(deliveryOffers(), [this](const DeliveryOffer& o) { return this->*o.slot == o.step; });
    const auto carries_good = [this](Entity ship, const DeliveryOffer& o) {
      return (this->*o.good).has_value() && holds(ship, *(this->*o.good));
    };
    const bool carries =
        std::ranges::any_of(deliveryOffers(), [&](const DeliveryOffer& o) { return carries_good(comms_source, o); });
    if (asking && carries) {
      addCommsReply(_("-comms", "Provide cargo"), [this, carries_good](Entity source, Entity target) {
        setCommsMessage(_("-comms", "Do you have something for us?"));
        for (const DeliveryOffer& o : deliveryOffers()) {
          if (carries_good(source, o)) (this->*o.offers)(source, target);
        }
      });
    }
  }
  if (comms_target == homeStation && infoPromised &&
      std::ranges::any_of(promisedInformation(), [this](const PromisedInformation& o) { return this->*o.available; })) {
    addCommsReply(_("upgrade-comms", "Request promised information"), [this](Entity source, Entity target) {
      setCommsMessage(_("upgrade-comms", "Remind me what information I promised"));
      for (const PromisedInformation& o : promisedInformation()) {
        if (this->*o.available) (this->*o.offers)(source, target);
      }
      addBackToStation();
    });
  }
  for (const MissionStation& role : missionStations()) {
    if (comms_target == this->*role.station) (this->*role.offers)(comms_source, comms_target);
  }
}

void RavidavuRedodi::shipUpgradeReply(Entity comms_source, const ShipUpgrade& upgrade) {
  if (!(this->*upgrade.available) || fieldsOf(comms_source).*upgrade.done) return;
  addCommsReply(_("upgrade-comms", upgrade.reply), [this, &upgrade](Entity source, Entity target) {
    if (!source.isValid() || !target.isValid()) return;
    const std::string& good = this->*upgrade.good;
    if (fieldsOf(source).*upgrade.done) {
      commsStation(source, target);
      return;
    }
    if (handOver(source, good)) {
      fieldsOf(source).*upgrade.done = true;
      upgrade.apply(source);
      setCommsMessage(_("upgrade-comms", upgrade.upgraded));
    } else {
      setCommsMessage(format(_("upgrade-comms", upgrade.refusal), good));
    }
    addBackToStation();
  });
}

}  // namespace tarnholm
