// The goods pages of a docked ship: what goods are, buying a station's goods for reputation,
// swapping food, luxury or medicine one for one for them, and jettisoning cargo.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;

namespace {

constexpr std::string_view kTrade = "trade-comms";

struct Explanation {
  std::string_view good;
  std::string_view text;
};
constexpr Explanation kComponents[] = {
    {"impulse", "Technicians use impulse components to fix or enhance impulse engines or related impulse systems."},
    {"warp", "Warp components keep a warp drive's field coils and regulators working; engineers also use them to "
             "tune a drive for more speed."},
    {"shield", "Shield components repair or strengthen shield generators and their emitters."},
    {"tractor", "Tractor components are the parts of beams that pull objects toward a ship, used to tow or to hold."},
    {"repulsor", "Repulsor components are the parts of beams that push objects away, used to clear a path or to "
                 "keep debris off a hull."},
    {"beam", "Beam components repair or improve beam weapons: emitters, focusing coils and their power feeds."},
    {"optic", "Optic components are lenses and fiber optics used in sensors, beams and communication systems."},
    {"robotic", "Robotic components are the motors, joints and controllers of the robots that do repair work in "
                "places crews cannot reach."},
    {"filament", "Filaments are strong, light threads of advanced material used to mend hulls and to build "
                 "structures."},
    {"transporter", "Transporter components repair or improve the pads and pattern buffers of transporters."},
    {"sensor", "Sensor components repair or extend a ship's scanners and radar."},
    {"communication", "Communication components keep transmitters, receivers and their encryption working."},
    {"autodoc", "Autodoc components repair automated medical machines, which treat the crew without a doctor."},
    {"lifter", "Lifters move heavy loads inside ships and stations. Cargo crews and repair crews rely on them."},
    {"android", "Android components repair or improve the androids that serve aboard some ships and stations."},
    {"nanites", "Nanites are tiny machines that repair damage from the inside out; they are also used in "
                "medicine."},
    {"software", "Software packages add to or fix the programs that run ship systems."},
    {"circuit", "Circuits, many of them shielded against hacking, are the electronics of nearly every ship system."},
    {"battery", "Batteries store energy for ship systems and for the tools of the repair crews."},
};
constexpr Explanation kMinerals[] = {
    {"nickel", "Nickel is a common metal used in hull plating and in many alloys."},
    {"platinum", "Platinum is a rare metal used in electronics and in the catalysts of reactors."},
    {"gold", "Gold is used in electronics for its conductivity, and is prized as a luxury."},
    {"dilithium", "Dilithium crystals regulate the energy of warp drives and reactors."},
    {"tritanium", "Tritanium is an extremely hard metal used in armor and in the frames of ships."},
    {"cobalt", "Cobalt is used in magnets, alloys and batteries."},
};
constexpr Explanation kTradeGoods[] = {
    {"food", "Food keeps crews and stations alive. A Relay officer does well to keep some aboard: many stations swap "
             "their goods for it."},
    {"medicine", "Medicine is always wanted. Keep some aboard for trading; stations far from medical centres often "
                 "swap their goods for it."},
    {"luxury", "Luxury goods are items that are nice to have but not needed. Watch for luxury sold cheaply: some "
               "stations will swap their goods for it."},
};

}  // namespace

void FactionTerritories::commsExplainGoods() {
  setCommsMessage(_("explainGoods-comms",
                    "Different types of cargo or goods may be obtained from stations, freighters or other sources. "
                    "Each goes by a one word name such as dilithium, optic or warp. Some missions need particular "
                    "goods. Ships differ in how much cargo they can carry. You can buy goods with reputation, or "
                    "trade other goods for them."));
  const auto list = [this](std::string_view context, std::string_view prompt, std::span<const Explanation> goods) {
    setCommsMessage(_(context, prompt));
    for (const Explanation& row : goods) {
      addCommsReply(std::string(row.good), [this, context, &row] {
        setCommsMessage(_(context, row.text));
        addBackToStation();
      });
    }
  };
  addCommsReply(_("explainGoodsComponent-comms", "Explain the component goods"), [list] {
    list("explainGoodsComponent-comms",
         "These are the typical component goods available. Which one would you like a greater explanation of?",
         kComponents);
  });
  addCommsReply(_("explainGoodsMineral-comms", "Explain the mineral goods"), [list] {
    list("explainGoodsMineral-comms",
         "These are the typical mineral goods available. Which one would you like a greater explanation of?",
         kMinerals);
  });
  addCommsReply(_("explainGoodsTrade-comms", "Explain the trade goods"), [list] {
    list("explainGoodsTrade-comms",
         "These are the typical trade goods available. Which one would you like a greater explanation of?",
         kTradeGoods);
  });
  addCommsReply(_("explainGoodsVapor-comms", "Explain vapor goods"), [this] {
    setCommsMessage(_("explainGoodsVapor-comms",
                      "When no fitting good can be found for a request, one of the fake 'vapor' goods is named "
                      "instead: gold pressed latinum, unobtanium, eludium, impossibrium. A vapor good means that the "
                      "good you asked about is not available."));
    addBackToStation();
  });
  addBackToStation();
}

void FactionTerritories::commsGoodsTrade(Entity comms_source, Entity comms_target) {
  const std::vector<StationGood>& stock = *stationOf(comms_target).goods;
  const PlayerFields& ship = fieldsOf(comms_source);
  std::string text = format(_(kTrade, "Station %s:\nGoods or components available: quantity, cost in reputation\n"),
                            comms_target.getCallSign());
  for (const StationGood& good : stock) text += format(_(kTrade, "     %s: %i, %i\n"), good.name, good.quantity, good.price);
  text += _(kTrade, "Current Cargo:\n");
  bool any = false;
  for (const ShipGood& good : ship.goods.value_or(std::vector<ShipGood>{})) {
    if (good.count <= 0) continue;
    text += format(_(kTrade, "     %s: %i\n"), good.name, good.count);
    any = true;
  }
  if (!any) text += _(kTrade, "     Empty\n");
  const int reputation = static_cast<int>(std::floor(comms_source.getReputationPoints().value_or(0)));
  text += format(_(kTrade, "Available Space: %i, Available Reputation: %i\n"), ship.cargo.value_or(0), reputation);
  setCommsMessage(text);
  for (std::size_t row = 0; row < stock.size(); ++row) {
    const StationGood& offer = stock[row];
    addCommsReply(format(_(kTrade, "Buy one %s for %i reputation"), offer.name, offer.price),
                  [this, row, shown = offer, reputation](Entity source, Entity target) {
                    PlayerFields& buyer = fieldsOf(source);
                    std::string page = format(_(kTrade, "Type: %s, Quantity: %i, Rep: %i"), shown.name, shown.quantity,
                                              shown.price);
                    if (buyer.cargo.value_or(0) < 1) {
                      page += _(kTrade, "\nInsufficient cargo space for purchase");
                    } else if (shown.price > reputation) {
                      page += _("needRep-comms", "\nInsufficient reputation for purchase");
                    } else if (shown.quantity < 1) {
                      page += _(kTrade, "\nInsufficient station inventory");
                    } else if (!source.takeReputationPoints(shown.price)) {
                      page += _("needRep-comms", "\nInsufficient reputation for purchase");
                    } else {
                      buyer.cargo = buyer.cargo.value_or(0) - 1;
                      --(*stationOf(target).goods)[row].quantity;
                      incrementGoods(source, shown.name, 1);
                      page += _(kTrade, "\npurchased");
                    }
                    setCommsMessage(page);
                    addBackToStation();
                  });
  }
  const StationFields& f = stationOf(comms_target);
  const struct {
    bool takes;
    std::string_view good;
    std::string_view label;
  } swaps[] = {{f.tradeFood, "food", "Trade food for %s"},
               {f.tradeLuxury, "luxury", "Trade luxury for %s"},
               {f.tradeMedicine, "medicine", "Trade medicine for %s"}};
  for (const auto& swap : swaps) {
    if (!swap.takes || goodsCount(comms_source, swap.good) <= 0) continue;
    for (std::size_t row = 0; row < stock.size(); ++row) {
      addCommsReply(format(_(kTrade, swap.label), stock[row].name),
                    [this, row, given = swap.good, shown = stock[row]](Entity source, Entity target) {
                      std::string page = format(_(kTrade, "Type: %s,  Quantity: %i"), shown.name, shown.quantity);
                      if (shown.quantity < 1) {
                        page += _(kTrade, "\nInsufficient station inventory");
                      } else {
                        --(*stationOf(target).goods)[row].quantity;
                        incrementGoods(source, shown.name, 1);
                        incrementGoods(source, given, -1);
                        page += _(kTrade, "\nTraded");
                      }
                      setCommsMessage(page);
                      addBackToStation();
                    });
    }
  }
  addBackToStation();
}

void FactionTerritories::commsJettison(Entity comms_source) {
  const PlayerFields& ship = fieldsOf(comms_source);
  setCommsMessage(format(_(kTrade, "Available space: %i\nWhat would you like to jettison?"), ship.cargo.value_or(0)));
  for (const ShipGood& good : ship.goods.value_or(std::vector<ShipGood>{})) {
    if (good.count <= 0) continue;
    addCommsReply(good.name, [this, name = good.name](Entity source, Entity) {
      incrementGoods(source, name, -1);
      PlayerFields& f = fieldsOf(source);
      f.cargo = f.cargo.value_or(0) + 1;
      setCommsMessage(format(_(kTrade, "One %s jettisoned"), name));
      addBackToStation();
    });
  }
  addBackToStation();
}

}  // namespace tarnholm
