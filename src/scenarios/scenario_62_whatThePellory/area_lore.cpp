// The guide to the points of interest of the area, offered to friends at a docked station.
#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

namespace tarnholm {

namespace {

struct PointOfInterest {
  std::string_view caption;
  std::string_view lore;
};
constexpr PointOfInterest kPointsOfInterest[] = {
    {"City",
     "City is the most built-up station anywhere in the area. It stands on the site of the walled heart of medieval "
     "London on old Earth, and it still keeps the habit of thinking itself the centre of everything."},
    {"Change",
     "Change is where most of the money in the area changes hands. Its name comes from the royal exchange where "
     "London's merchants once met to trade, and its brokers still ring a bell to open the day's dealing."},
    {"Foundling",
     "Foundling carries out medical research for the care of children. It is named after a London hospital for "
     "abandoned infants, an orphanage that a retired sea captain founded in 1739."},
    {"Thames",
     "The blue region winding through the area bears the name of London's river. Stay out of it except on the marked "
     "bridges: it damages ship systems, which is why navigation charts it for every ship that passes."},
    {"Covent",
     "Covent grows most of the food eaten in the area in its hydroponic bays. Its name recalls the old London market "
     "where fruit, vegetables and flowers were sold from before dawn."},
    {"Cheshire",
     "Cheshire is the place for a fine meal and a finer drink. Its name nods to an old London pub, all low beams and "
     "narrow stairs, that served writers and wits for centuries."},
    {"Tower",
     "Tower is home to the wealthiest members of the area's community. Its residents prefer the view from the top "
     "and visitors by appointment only."},
};

}  // namespace

void WhatThePellory::commsPointsOfInterest() {
  setCommsMessage(_("areaDescription-comms", "You may be interested in one or more of these:"));
  for (const PointOfInterest& point : kPointsOfInterest) {
    addCommsReply(_("areaDescription-comms", point.caption), [this, lore = point.lore] {
      setCommsMessage(_("areaDescription-comms", lore));
      addBackReply();
    });
  }
  addBackReply();
}

}  // namespace tarnholm
