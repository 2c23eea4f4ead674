// The "Sinister" group of the station pool: names only.
#include "libs/station_placement/station_tables.h"

namespace tarnholm::station_tables {
namespace {

constexpr StationRow kStations[] = {
    {.name = "Aramanth"}, {.name = "Empok Nor"}, {.name = "Ganalda"}, {.name = "Hassenstadt"},
    {.name = "Kaldor"}, {.name = "Magenta Mesra"}, {.name = "Mos Eisley"}, {.name = "Questa Verde"},
    {.name = "R'lyeh"}, {.name = "Scarlet Citadel"}, {.name = "Stahlstadt"}, {.name = "Ticonderoga"},
    {.name = "Uruk"}, {.name = "Kharvos"}, {.name = "Lanka"}, {.name = "Oberon"}, {.name = "Grimsoll"},
    {.name = "Villa Straylight"}, {.name = "Tycho"}, {.name = "Iapetus"}, {.name = "Laconia"},
    {.name = "Castila"}, {.name = "Eudoxia"}, {.name = "Fusang"}, {.name = "Gedara"}, {.name = "Gewitter"},
    {.name = "Ragnar Anchorage"}, {.name = "Black Hammer"}, {.name = "Blood Razor"}, {.name = "Amorris"},
    {.name = "Sayblohn"}, {.name = "Kauronia"}, {.name = "Solar Terror"}, {.name = "Takonda"},
    {.name = "Taraloon"}, {.name = "Jagomir"}, {.name = "Laakteen Depot"}, {.name = "Nelori"},
    {.name = "Yarrum"}, {.name = "Enthra"}, {.name = "Woxoxit"}, {.name = "Vosak"}, {.name = "Maranga"},
    {.name = "Mewudoh"}, {.name = "Jeuaiei"}, {.name = "Mada"}, {.name = "Tandorian"}, {.name = "Jaq"},
    {.name = "Kuzukoh"},
};

}  // namespace

GroupTable sinisterStations() { return {.name = "Sinister", .stations = kStations, .full = false}; }

}  // namespace tarnholm::station_tables
