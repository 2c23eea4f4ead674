// Where each station's name comes from, or how the station came to be.
#include "libs/station_placement/station_texts.h"

namespace tarnholm::station_tables {
namespace {

constexpr StationText kHistoryTexts[] = {
    // Science
    {"Velmora", "Named after Admiral Ines Velmora, who founded the first school for bridge crews in this sector."},
    {"Tesquith", "The station bears the name of Ardan Tesquith, the engineer who first ran a warp engine and an "
                 "impulse engine from one shared reactor."},
    {"Hallvik", "Named after Sena Hallvik, whose field equations made stable warp bubbles possible."},
    {"Yarrowby", "Named after the physicist Odo Yarrowby, who found how to shield circuits from the storms of deep "
                 "space."},
    {"Ombrath", "Named after Liss Ombrath, the inventor of the long-range sensor array."},
    {"Ilvessa", "Named after Dr. Mira Ilvessa, who programmed the first nanites able to repair living tissue."},
    {"Drummask", "The station honours Colm Drummask, the engineer who first kept an energy beam focused over a long "
                 "range."},
    {"Brasseth", "Named after Teodor Brasseth, the first pilot to take a ship with beam weapons into battle and bring "
                 "it home."},
    {"Selvaine", "Named after the writer Ysolde Selvaine, whose novels of alien life drew a generation of students "
                 "into exobiology."},
    {"Fenwarr", "Named after Fenwarr's law of thrust and mass, which every impulse engine designer still learns in "
                "the first year."},
    // History
    {"Palodrin", "Named after the old city of Palodrin on the founders' home world, famous for its foundries long "
                 "before anyone flew to the stars."},
    {"Chatuchak", "Named after the trading family that opened the first stall here and soon rented out a thousand "
                  "more."},
    {"Grasberg", "The first survey crew named the station after their ship, the Grasberg, which still forms its "
                 "core."},
    {"Wrenholt", "Named after the astronomer Pell Wrenholt, who charted the nearby stars from this very rock."},
    {"Danrick", "Named after Dr. Ilya Danrick, who designed the first autodoc small enough to fit in a fighter."},
    {"Madison", "Named after Jory Madison, who won the first zero gravity league and spent her prize money on this "
                "arena."},
    {"Ormsgate", "Named after the Ormsgate Institute, whose shield research began in a borrowed cellar."},
    {"Doruza", "Named after Marshal Doruza, who held the border for a year behind shields and armor of her own "
               "design."},
    // Pop Sci Fi
    {"Anderson", "Named after Kel Anderson, who wrote the power management code that nearly every ship still runs."},
    {"Archer", "Named after Captain Lia Archer, who brought her crippled ship home behind a shield that she rebuilt "
               "in flight."},
    {"Barclay", "Named after Nils Barclay, a shy technician whose relay design connected the scattered colonies of "
                "this region."},
    {"Calvin", "Named after Orrin Calvin, the salvager who built the station's first robots from scrapped freighters."},
    {"Cavor", "Named after Amos Cavor, the materials chemist who founded the station with three assistants and one "
              "very large furnace."},
    {"Cyrus", "Named after the colony ship Cyrus, whose engines were rebuilt here after its long voyage."},
    {"Deckard", "Named after Rhys Deckard, the first director, who bought the android works from its failing owners "
                "and made them pay."},
    {"Erickson", "Named after the Erickson sisters, two freight haulers whose repair shop grew into a station."},
    {"Komov", "Named after Ysa Komov, who retired from the diplomatic corps to teach what she had learned."},
    {"Muddville", "The traders who founded the station came from a farm world known for its rain and its mud, and "
                  "named it after their home town."},
    {"Nexus-6", "The sixth station of the Nexus chain of android works, and the only one still running."},
    {"O'Brien", "Named after Dana O'Brien, the trader who paid for the station and insisted that it fix what others "
                "threw away."},
    {"Organa", "Named after the Organa accord, the first treaty signed on board by three factions that had been at "
               "war."},
    {"Owen", "Named after Bram Owen, a dock worker who designed a better load lifter in his spare time and never went "
             "back to the docks."},
    {"Ripley", "Named after the Ripley mining family, whose lifters still work in half the asteroid belts of the "
               "region."},
    {"Skandar", "Named after the Skandar brothers, two mechanics who opened a repair dock with a bar beside it."},
    {"Soong", "Named after Mei Soong, the engineer who moved the android works here from a crowded planet."},
    {"Starnet", "Named for the star-shaped layout of its first six weapons platforms."},
    {"Tiberius", "Named after Quartermaster Tiberius Hal, who kept the colony fleet supplied through the longest "
                 "crossing in its history."},
    {"Tokra", "Named after the Tokra refinery, the first to make foamed alloys by the ton."},
    {"Zefram", "Named after the Zefram field, the calm stretch of space where the first warp coils were tested."},
    // "Spec Sci Fi"
    {"Alcaleica", "Named after the Alcaleica guild of lens makers, which moved its works into orbit for purer glass."},
    {"Bethesda", "Named after the medical transport that brought the station's first doctors; its hull is still "
                 "part of the clinic."},
    {"Lumbry", "Named after the Lumbry salvage company, whose tractor beams cleared the wreck fields of this sector."},
    {"Evondos", "Named after the Evondos company, which built its first autodocs for isolated mining colonies."},
    {"Quellan", "Named after Pria Quellan, who founded the station after her own nanites saved her life."},
    {"Tolvery", "Named after Dr. Aron Tolvery, who found the cure for a fever that once closed every port in the "
                "region."},
    {"Olympus", "Named after the highest mountain of its founders' home moon, where they built their first "
                "telescope."},
    {"Panduit", "Named after the freight barge Panduit, which carried the first lens grinders and their tools here."},
    {"Shree", "Named after the Shree family of engineers, who have run the tractor works for four generations."},
    {"Vactel", "Named after the Vactel works, founded by circuit makers who wanted a factory free of dust and "
               "gravity."},
    {"Veloquan", "Named after Hesk Veloquan, the first captain to find a cloaked ship with sensors of her own "
                 "design."},
    {"Vireth", "Named after the vireth, a small native creature whose self-healing shell started the station's "
               "research."},
    // Generic
    {"Corsavine", "Named after the Corsavine shipyard that stood here before the war; its engine shop was the only "
                  "part rebuilt."},
};

}  // namespace

std::span<const StationText> historyTexts() { return kHistoryTexts; }

}  // namespace tarnholm::station_tables
