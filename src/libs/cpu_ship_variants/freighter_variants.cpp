// Unarmed freighters; their pages are filed under "Freighter" from the base pages under
// "Corvette".
#include "libs/cpu_ship_variants/variant_data.h"

namespace tarnholm {
namespace variants {
namespace {

using V = CpuShipVariants;

const FreighterVariant kFreighterVariants[] = {
    {.create = &V::spaceSedan,
     .type_name = "Space Sedan",
     .base_template = "Personnel Jump Freighter 3",
     .base_entry_name = "Personnel Jump Freighter 3",
     .model = "transport_1_3"},
    {.create = &V::courier,
     .type_name = "Courier",
     .base_template = "Personnel Freighter 1",
     .changes = {AddWarpDrive{1500}, SetTurn{20}},
     .base_entry_name = "Personnel Freighter 1",
     .model = "transport_1_1"},
    {.create = &V::workWagon,
     .type_name = "Work Wagon",
     .base_template = "Equipment Freighter 2",
     .changes = {AddWarpDrive{200}},
     .base_entry_name = "Equipment Freighter 2",
     .model = "transport_4_2"},
    {.create = &V::omnibus,
     .type_name = "Omnibus",
     .base_template = "Personnel Jump Freighter 5",
     .base_entry_name = "Personnel Jump Freighter 5",
     .model = "transport_1_5"},
    {.create = &V::ladenLorry,
     .type_name = "Laden Lorry",
     .base_template = "Goods Freighter 3",
     .changes = {AddWarpDrive{150}},
     .base_entry_name = "Goods Freighter 3",
     .model = "transport_2_3"},
    {.create = &V::physicsResearch,
     .type_name = "Physics Research",
     .base_template = "Garbage Freighter 3",
     .changes = {SetImpulse{65}, SetTurn{10}, SetShields{{80, 80}}},
     .base_entry_name = "Garbage Freighter 3",
     .model = "transport_3_3"},
    // Built on the garbage hull, described from the equipment freighter it carries the loads of.
    {.create = &V::serviceJonque,
     .type_name = "Service Jonque",
     .base_template = "Garbage Jump Freighter 4",
     .service_jonque = true,
     .base_entry_name = "Equipment Jump Freighter 4",
     .model = "transport_4_4"},
};

}  // namespace

std::span<const FreighterVariant> freighterVariants() { return kFreighterVariants; }

}  // namespace variants

Entity CpuShipVariants::spaceSedan(FactionName f, std::string_view) {
  return buildFreighter(&CpuShipVariants::spaceSedan, f);
}
Entity CpuShipVariants::courier(FactionName f, std::string_view) {
  return buildFreighter(&CpuShipVariants::courier, f);
}
Entity CpuShipVariants::workWagon(FactionName f, std::string_view) {
  return buildFreighter(&CpuShipVariants::workWagon, f);
}
Entity CpuShipVariants::omnibus(FactionName f, std::string_view) {
  return buildFreighter(&CpuShipVariants::omnibus, f);
}
Entity CpuShipVariants::ladenLorry(FactionName f, std::string_view) {
  return buildFreighter(&CpuShipVariants::ladenLorry, f);
}
Entity CpuShipVariants::physicsResearch(FactionName f, std::string_view) {
  return buildFreighter(&CpuShipVariants::physicsResearch, f);
}
Entity CpuShipVariants::serviceJonque(FactionName f, std::string_view) {
  return buildFreighter(&CpuShipVariants::serviceJonque, f);
}

}  // namespace tarnholm
