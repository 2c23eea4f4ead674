#include "libs/mission_kit/ordnance_texts.h"

#include "api/environment.h"
#include "host/format.h"

namespace tarnholm {

namespace {

constexpr std::string_view kAmmo = "ammo-comms";

constexpr OrdnancePrompt kPrompts[] = {
    {"Nuke", "Can you supply us with some nukes? (", "We really need some nukes ("},
    {"EMP", "Please re-stock our EMP missiles. (", "Got any EMPs? ("},
    {"Homing", "Do you have spare homing missiles for us? (", "Do you have extra homing missiles? ("},
    {"Mine", "We could use some mines. (", "How about mines? ("},
    {"HVLI", "What about HVLI? (", "Could you provide HVLI? ("},
};

}  // namespace

std::span<const OrdnancePrompt> ordnancePrompts() { return kPrompts; }

std::string ordnanceAvailability(Environment& env, const std::function<bool(std::string_view type)>& stocked) {
  std::string lines;
  int count = 0;
  for (const OrdnancePrompt& row : kPrompts) {
    if (!stocked(row.type)) continue;
    lines += "\n   " + env._(kAmmo, row.type);
    ++count;
  }
  if (count == 0) return env._(kAmmo, "We have no ordnance available for restock");
  if (count == 1) return format(env._(kAmmo, "We have the following type of ordnance available for restock:%s"), lines);
  return format(env._(kAmmo, "We have the following types of ordnance available for restock:%s"), lines);
}

}  // namespace tarnholm
