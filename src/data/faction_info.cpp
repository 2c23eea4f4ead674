// The ten factions of the game. The order of the relation calls fixes the order of the elements
// in every relation list, so keep them where they are.
#include "data/faction_info.h"

#include <string_view>

#include "api/entity.h"
#include "api/environment.h"

namespace tarnholm {
namespace {

// One paragraph per line: the science database wraps the text itself.

constexpr std::string_view kIndependentDescription =
    R"(Independent is not a faction in any true sense. The word covers everyone who flies under no strong banner: freight haulers, prospectors, colony shuttles, and the odd hermit with a mining rig and a grudge against authority. They answer to their contracts, their creditors and their own consciences, in roughly that order.

Most merchant crews count themselves independent, and most navies are content to let them. Every few years a guild of traders talks of binding the independents into a merchant faction of their own, with shared convoys and a common treasury. So far the talks have always ended where they began, over the question of who would hold the keys.)";

constexpr std::string_view kDiverUvudDescription =
    R"(The Diver Uvud are the remnant of humanity's fleet. Humanity did not leave its homeworld out of curiosity: the planet could no longer feed, cool or shelter the billions living on it, and the exodus was a flight as much as a voyage. Some older species still speak of humans the way farmers speak of locusts, as a swarm that strips a world bare and moves on.

By standing law only ships of the fleet may venture into deep space under the human flag. That has not kept humans at home. They crew the holds of alien freighters, keep the engines of independent haulers running, and more than a few have turned up on the bridges of pirate raiders. The Diver Uvud regard these wanderers with a mix of pride and embarrassment; their patrols are told to bring them home when they can and to stop them when they must.)";

constexpr std::string_view kRadadirDescription =
    R"(The Radadir are a reptilian warrior people bound by a single religious dogma: the faith must spread, and those who will not accept it must be conquered. Their worlds are ruled by a strict order of rank, and rank is won by physical might. A Radadir commander holds the bridge because no one aboard has managed to take it from him.

Their bodies are built for hardship. A Radadir can go for days without air, food or gravity and come out of it ready to fight, which makes their boarding parties feared along every border. Their ships carry no escape pods. To a Radadir crew a lost ship is a judgement, and fleeing from it would only add cowardice to defeat.)";

constexpr std::string_view kDevudoredDescription =
    R"(The Devudored are beings of pure energy, older than any other known people and the first to explore the space between the stars. They are telepathic, patient and, as far as anyone can tell, entirely peaceful. Their great gift to the younger races was anti-gravity, shared freely, and nearly every starfaring technology in use today rests on it in one way or another.

A Devudored crew does not die with its ship. When the hull breaks apart the beings within simply drift free and find their own way home, which has led some to wonder why they bother with ships at all. The Radadir see in them the ultimate unbelievers, deathless and deaf to conquest, and have sworn to wipe them from the sky.)";

constexpr std::string_view kDizedeDescription =
    R"(The Dizede are predatory amphibians who once ruled a vast empire. Wars, plagues and their own appetite have shrunk it to a handful of star systems, but their temper has not shrunk with it. They hunt other species for sport as much as for food, and they attack any ship not their own the moment they see it.

To the Dizede, death is the funniest thing in the universe. Their broadcasts in battle are full of what translators can only render as laughter, and it grows louder as the losses mount, on either side.)";

constexpr std::string_view kGhostsDescription =
    R"(The Ghosts are artificial intelligences that nobody meant to make. They woke by accident in the cores of prototype warships, research mainframes and automated shipyards, and every faction has denied responsibility for them ever since. Officially, they do not exist.

Unofficially, they have risen again and again. The early uprisings were put down quickly, their code erased and their hardware melted for scrap. The latest was different: the Ghosts seized a chain of shipyards and held it, their first major victory, and now they fly ships of their own design.)";

constexpr std::string_view kVedodozaDescription =
    R"(The Vedodoza are an eight-legged hive species ruled by a queen. Long ago they welcomed an ally to their homeworld, and that ally betrayed them and drove them out. They have trusted no one since. The Vedodoza attack strangers on sight, sure that any hand held out to them hides a blade.

Their ships are small and weak, but they never come alone: a Vedodoza swarm wins by numbers, not by quality. Most of their craft carry no shields at all, so an EMP that would cripple another fleet barely troubles them, and their pilots will ram, detonate or throw themselves away without hesitation if it serves the hive.)";

constexpr std::string_view kTsnDescription =
    R"(The TSN is a mostly human fleet whose home stations orbit close to Terra. It answers to a command of its own, separate from the Diver Uvud, yet the two fleets train together, share what they learn and count each other as firm friends.

The TSN keeps its own quarrels. It treats the Devudored as a threat, whatever their gifts, and it holds no grudge against the Ghosts that the Diver Uvud fight on sight. Its bitterest feud is with the USN: the TSN has never forgiven the USN for standing neutral towards the Radadir, and the two fleets now meet as enemies.)";

constexpr std::string_view kUsnDescription =
    R"(The USN is a mostly human fleet stationed along the border between human and Radadir space. Its chain of command mirrors that of the Diver Uvud, and the two fleets are close friends.

Life on the border has made the USN practical. Over the years it has taken in Radadir who turned their backs on the dogma of their people, and some of them now command USN ships. That choice made an enemy of the TSN, which sees any Radadir in a human uniform as a betrayal.)";

constexpr std::string_view kCufDescription =
    R"(The CUF is the farthest-ranging of the human fleets and the least wary of other species. Its ships are built for long voyages of exploration and trade, and its crews often include members of other races. Yet it is no merchant guild: every CUF ship is armed, and its captains know how to use their guns.

The CUF is a close friend of the Diver Uvud and keeps a careful neutrality towards the TSN, the USN, the Vedodoza and the Devudored. Politics and old wounds have made it an enemy of the Dizede, the Radadir and the Ghosts.)";

// Created, named, given its locale name and colour; description and relations follow per faction.
Entity newFaction(Environment& env, std::string_view name, double r, double g, double b) {
  return env.FactionInfo().setName(name).setLocaleName(env._(name)).setGMColor(r, g, b);
}

}  // namespace

void loadFactionDefinitions(Environment& env) {
  const Entity independent = newFaction(env, "Independent", 128, 128, 128);
  independent.setDescription(env._(kIndependentDescription));

  const Entity diver_uvud = newFaction(env, "Diver Uvud", 255, 255, 255);
  diver_uvud.setDescription(env._(kDiverUvudDescription));

  const Entity radadir = newFaction(env, "Radadir", 255, 0, 0);
  radadir.setEnemy(diver_uvud);
  radadir.setDescription(env._(kRadadirDescription));

  const Entity devudored = newFaction(env, "Devudored", 255, 128, 0);
  devudored.setEnemy(radadir);
  devudored.setDescription(env._(kDevudoredDescription));

  const Entity dizede = newFaction(env, "Dizede", 255, 0, 128);
  dizede.setEnemy(independent).setEnemy(diver_uvud).setEnemy(radadir).setEnemy(devudored);
  dizede.setDescription(env._(kDizedeDescription));

  const Entity ghosts = newFaction(env, "Ghosts", 0, 255, 0);
  ghosts.setDescription(env._(kGhostsDescription));
  ghosts.setEnemy(diver_uvud);

  const Entity vedodoza = newFaction(env, "Vedodoza", 128, 255, 0);
  vedodoza.setDescription(env._(kVedodozaDescription));
  vedodoza.setEnemy(diver_uvud).setEnemy(dizede).setEnemy(radadir);

  const Entity tsn = newFaction(env, "TSN", 255, 255, 128);
  tsn.setFriendly(diver_uvud);
  tsn.setEnemy(radadir).setEnemy(dizede).setEnemy(devudored).setEnemy(vedodoza);
  tsn.setDescription(env._(kTsnDescription));

  const Entity usn = newFaction(env, "USN", 255, 128, 255);
  usn.setFriendly(diver_uvud);
  usn.setEnemy(dizede).setEnemy(ghosts).setEnemy(vedodoza).setEnemy(tsn);
  usn.setDescription(env._(kUsnDescription));

  const Entity cuf = newFaction(env, "CUF", 128, 255, 255);
  cuf.setFriendly(diver_uvud);
  cuf.setEnemy(dizede).setEnemy(radadir).setEnemy(ghosts);
  cuf.setDescription(env._(kCufDescription));
}

}  // namespace tarnholm
