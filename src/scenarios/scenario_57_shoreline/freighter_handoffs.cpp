// The two freighter hand-offs of the required missions: Charles Undercut sells what he knows of an
// enemy base aboard his freighter, and the spy's keepers hand her over for a good. Both close at
// the first payment, whichever ship pays.
#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

/// Within this range of the hailed freighter a ship can do business with it.
constexpr double kNear = 5000;

constexpr std::string_view kInformantPayments[] = {"luxury", "gold", "platinum"};
constexpr std::string_view kPaymentReplies[] = {"Trade luxury for information", "Trade gold for information",
                                                "Trade platinum for information"};
constexpr std::string_view kSpyPrices[3][3] = {
    {"dilithium", "platinum", "gold"}, {"nanites", "impulse", "communication"}, {"optic", "lifter", "filament"}};

int held(Entity ship, std::string_view good) {
  const std::optional<shoreline::Map<int>>& goods = Shoreline::fieldsOf(ship).goods;
  if (!goods) return 0;
  const auto entry = goods->find(good);
  return entry == goods->end() ? 0 : entry->second;
}

/// One unit of `good` leaves the ship's hold, freeing its slot.
void handOver(Entity ship, std::string_view good) {
  shoreline::PlayerFields& fields = Shoreline::fieldsOf(ship);
  (*fields.goods)[std::string(good)] -= 1;
  fields.cargo = fields.cargo.value_or(0) + 1;
}

}  // namespace

void Shoreline::neutralFriendlyFreighterComms(Entity comms_source, Entity comms_target) {
  if (distanceDiagnostic) {
    print(format("Distance diagnostic 5: comms_source: %s comms_target: %s", comms_source.getCallSign(),
                 comms_target.getCallSign()));
  }
  const bool near = distance(comms_source, comms_target) < kNear;
  if (undercutLocation == "transport" && near && comms_target == hideTransport) {
    addCommsReply(_("Undercut2-comms", "I need to talk to Charles Undercut"),
                  [this](Entity source, Entity target) { informantGreets(source, target); });
  }
  if (plotR == &Shoreline::sporiskyTransport && comms_target == runTransport && near &&
      sporiskyLocation != "aboard ship") {
    addCommsReply(_("Undercut2-comms", "We need you to hand over Annette Sporisky"),
                  [this](Entity source, Entity target) { spyOffered(source, target); });
  }
}

void Shoreline::informantGreets(Entity, Entity) {
  setCommsMessage(_("Undercut2-comms", "[Charles Undercut] Haven't you destroyed my life enough?"));
  addCommsReply(_("Undercut2-comms", "We need the information you obtained about enemies in this region"),
                [this](Entity source, Entity) {
                  setCommsMessage(_("Undercut2-comms",
                                    "That will cost you something more than just pretty words. Got any luxury, gold "
                                    "or platinum goods?"));
                  for (std::size_t i = 0; i < std::size(kInformantPayments); ++i) {
                    if (held(source, kInformantPayments[i]) < 1) continue;
                    addCommsReply(_("Undercut2-comms", kPaymentReplies[i]),
                                  [this, i](Entity payer, Entity) { payInformant(payer, kInformantPayments[i]); });
                  }
                  addCommsReply(_("Back"), [this](Entity s, Entity t) { altShipComms(s, t); });
                });
  addCommsReply(_("Back"), [this](Entity source, Entity target) { altShipComms(source, target); });
}

void Shoreline::payInformant(Entity payer, std::string_view good) {
  // Another ship may have paid since this page was shown, or the good left the hold.
  if (undercutLocation != "transport" || held(payer, good) < 1) {
    setCommsMessage(_("Undercut2-comms", "[Charles Undercut] I have nothing more to sell you."));
    return;
  }
  undercutLocation = "free";
  undercutTarget = firstExisting({stationGanalda, stationEmpok, stationTic});
  if (!undercutTarget.isValid()) {
    setCommsMessage(_("Undercut2-comms", "[Charles Undercut] Every enemy base I knew of is gone already. Keep your goods."));
    return;
  }
  handOver(payer, good);
  const std::string sector = undercutTarget.getSectorName();
  payer.addToShipLog(format(_("Undercut2-shipLog", "enemy base identified in sector %s"), sector), "Magenta");
  setCommsMessage(format(_("Undercut2-comms", "I found an enemy base in sector %s"), sector));
}

void Shoreline::spyOffered(Entity comms_source, Entity) {
  std::optional<std::string>* prices[] = {&as1part, &as2part, &as3part};
  for (std::size_t i = 0; i < std::size(prices); ++i) {
    if (!*prices[i]) *prices[i] = std::string(pickFrom(*this, kSpyPrices[i]));
  }
  setCommsMessage(_("Undercut2-comms", "Annette Sporisky is no relation of the owner of this ship, whatever you have heard. ") +
                  _("Undercut2-comms", "Still, she is worth something to us, and we would let her go for something we can trade: ") +
                  _("Undercut2-comms", "one of the following types of goods: ") + *as1part + ", " + *as2part +
                  _("trade-comms", " or ") + *as3part);
  for (std::size_t i = 0; i < std::size(prices); ++i) {
    const std::string good = **prices[i];
    if (held(comms_source, good) < 1) continue;
    addCommsReply(format(_("Undercut2-comms", "Trade %s for Annette Sporisky"), good),
                  [this, i, good](Entity payer, Entity) { buySpy(payer, good, i); });
  }
  addCommsReply(_("Back"), [this](Entity source, Entity target) { altShipComms(source, target); });
}

void Shoreline::buySpy(Entity payer, const std::string& good, std::size_t which) {
  // Another ship may have bought her since this page was shown, or the good left the hold.
  if (sporiskyLocation == "aboard ship" || plotR != &Shoreline::sporiskyTransport || held(payer, good) < 1) {
    setCommsMessage(_("Undercut2-comms", "She is not ours to hand over any more."));
    return;
  }
  handOver(payer, good);
  fieldsOf(payer).traitorBought = true;
  payer.addToShipLog(_("Undercut2-comms", "Annette Sporisky aboard"), "Magenta");
  setCommsMessage(_("trade-comms", "Traded"));
  const Entity bases[] = {stationGanalda, stationEmpok, stationTic};
  sporiskyTarget = bases[which];
  sporiskyLocation = "aboard ship";
}

}  // namespace tarnholm
