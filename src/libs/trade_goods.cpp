#include "libs/trade_goods.h"

namespace tarnholm {

const std::vector<std::string>& standardCommonGoods() {
  static const std::vector<std::string> kGoods{
      "food",     "medicine", "nickel",   "platinum",    "gold",   "dilithium",     "tritanium",
      "luxury",   "cobalt",   "impulse",  "warp",        "shield", "tractor",       "repulsor",
      "beam",     "optic",    "robotic",  "filament",    "transporter", "sensor",   "communication",
      "autodoc",  "lifter",   "android",  "nanites",     "software", "circuit",     "battery"};
  return kGoods;
}

const std::vector<std::string>& standardComponentGoods() {
  static const std::vector<std::string> kGoods{"impulse", "warp",        "shield",    "tractor",       "repulsor",
                                               "beam",    "optic",       "robotic",   "filament",      "transporter",
                                               "sensor",  "communication", "autodoc", "lifter",        "android",
                                               "nanites", "software",    "circuit",   "battery"};
  return kGoods;
}

const std::vector<std::string>& standardMineralGoods() {
  static const std::vector<std::string> kGoods{"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt"};
  return kGoods;
}

}  // namespace tarnholm
