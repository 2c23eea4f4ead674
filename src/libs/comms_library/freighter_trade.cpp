// The trade of freighters over comms, which the friendly and neutral ship dialogues share: the
// crew's jettison page, buying a freighter's goods, bartering luxury for them, asking from afar
// what a freighter carries, and the manifest in its science description.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/library_texts.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"

namespace tarnholm {

namespace {

constexpr std::string_view kTrade = "trade-comms";

// The free cargo slots.
constexpr Phrasing kJettisonPrompt[] = {
    {"Available space: %i\nWhat should be jettisoned?"},
    {"Available space: %i\nYou pick it and out the airlock it will go."},
    {"Available space: %i\nWhat do you want to chunk out the airlock?"},
    {"Available space: %i\nWhat shall we toss out the airlock?"},
};

// The good, then the freighter's call sign.
constexpr Phrasing kPurchased[] = {
    {"One %s bought"},
    {"You bought one %s"},
    {"You purchased one %s from %s"},
    {"%s sold one %s to you", {1, 0}},
};

// Luxury, the good, then the freighter's call sign.
constexpr Phrasing kBartered[] = {
    {"Traded a %s for a %s"},
    {"You traded one %s for one %s"},
    {"%s agreed to trade a %s for a %s", {2, 0, 1}},
    {"You successfully traded a %s for a %s"},
};

constexpr Phrasing kCargoQuery[] = {
    {"Do you have cargo you might sell?"},
    {"What cargo do you have for sale?"},
    {"Are you selling cargo?"},
    {"Do you have cargo for sale?"},
};

}  // namespace

void CommsLibrary::freighterJettisonReply(Phrasings labels) {
  reply(say(kTrade, labels), [this] {
    const PlayerShipFields* fields = shipFields();
    env_.setCommsMessage(say(kTrade, kJettisonPrompt, {fields->cargo.value_or(0)}));
    for (const auto& [good, count] : fields->goods) {
      if (count <= 0) continue;
      const std::string key = good;
      reply(goodName(key), [this, key] {
        PlayerShipFields* f = shipFields();
        int& carried = f->goods[key];
        if (carried > 0) {
          carried -= 1;
          f->cargo = f->cargo.value_or(0) + 1;
        }
        env_.setCommsMessage(say(kTrade, comms_texts::kJettisoned, {goodName(key)}));
        shipBackReply();
      });
    }
    shipBackReply();
  });
}

void CommsLibrary::freighterPurchaseReplies(double multiplier) {
  const CommsData* record = hailed().get<CommsData>();
  if (!record) return;
  for (const auto& [good, stock] : record->goods) {
    if (stock.quantity <= 0) continue;
    const std::string key = good;
    const int price = static_cast<int>(std::floor(stock.cost * multiplier));
    reply(say(kTrade, comms_texts::kBuyGood, {goodName(key), hailed().getCallSign(), price}), [this, key, price] {
      CommsData* data = hailed().get<CommsData>();
      const auto entry = data ? data->goods.find(key) : CommsData::Map<GoodStock>::iterator{};
      // Another crew may have bought the last unit since this page was built.
      if (!data || entry == data->goods.end() || entry->second.quantity < 1) {
        commsShip();
        return;
      }
      if (pay(price)) {
        entry->second.quantity -= 1;
        PlayerShipFields* fields = shipFields();
        fields->goods[key] += 1;
        fields->cargo = fields->cargo.value_or(0) - 1;
        rewriteManifest();
        env_.setCommsMessage(say(kTrade, kPurchased, {goodName(key), hailed().getCallSign()}));
      } else {
        env_.setCommsMessage(reputationRefusal());
      }
      shipBackReply();
    });
  }
}

void CommsLibrary::freighterBarterReplies() {
  const CommsData* record = hailed().get<CommsData>();
  if (!record) return;
  for (const auto& [good, stock] : record->goods) {
    if (good == "luxury" || stock.quantity <= 0) continue;
    const std::string key = good;
    reply(formatArgs(env_._(kTrade, "Trade luxury for %s"), {goodName(key)}), [this, key] {
      CommsData* data = hailed().get<CommsData>();
      PlayerShipFields* fields = shipFields();
      const auto entry = data ? data->goods.find(key) : CommsData::Map<GoodStock>::iterator{};
      if (!data || entry == data->goods.end() || entry->second.quantity < 1 ||
          entryOr(fields->goods, "luxury", 0) < 1) {
        commsShip();
        return;
      }
      entry->second.quantity -= 1;
      fields->goods[key] += 1;
      fields->goods["luxury"] -= 1;
      env_.setCommsMessage(say(kTrade, kBartered, {goodName("luxury"), goodName(key), hailed().getCallSign()}));
      const double raise = env_.random(2, 5);
      data->friendlyness = std::min(100.0, data->friendlyness.value_or(0.0) + raise);
      rewriteManifest();
      shipBackReply();
    });
  }
}

void CommsLibrary::cargoQueryReply(bool back) {
  reply(say(kTrade, kCargoQuery), [this, back] {
    std::string list;
    if (const CommsData* record = hailed().get<CommsData>()) {
      for (const auto& [good, stock] : record->goods) {
        if (stock.quantity <= 0) continue;
        if (!list.empty()) list += ", ";
        list += good;
      }
    }
    env_.setCommsMessage(env_._(kTrade, "We've got ") + (list.empty() ? env_._(kTrade, "nothing") : list));
    if (back) shipBackReply();
  });
}

void CommsLibrary::rewriteManifest() {
  if (!config_.update_ship_manifest) return;
  const Entity freighter = hailed();
  const CommsData* record = freighter.get<CommsData>();
  std::string manifest = env_._("scienceDescription", "Manifest:");
  bool any = false;
  if (record) {
    for (const auto& [good, stock] : record->goods) {
      if (stock.quantity <= 0) continue;
      manifest += " " + goodName(good);
      any = true;
    }
  }
  if (!any) manifest = env_._("scienceDescription", "Manifest: empty");
  const std::string commercial = env_._("scienceDescription", "Commercial Freighter");
  freighter.setDescriptionForScanState("notscanned", "")
      .setDescriptionForScanState("friendorfoeidentified", commercial)
      .setDescriptionForScanState("simplescan", commercial)
      .setDescriptionForScanState("fullscan", manifest);
}

}  // namespace tarnholm
