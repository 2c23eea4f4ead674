// Saved ships in the script storage: numbered slots list the save keys, and each key has a name
// and a level entry. Stored text comes from outside the game, so every entry is checked before
// the mission believes it.
#include <algorithm>
#include <cctype>

#include "host/format.h"
#include "host/script_storage.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_34_cadet/cadet_patrol.h"

namespace tarnholm {

namespace {

// A slot list longer than this is cut here: the dialogue never writes more than six.
constexpr int kMaxSlots = 100;
constexpr int kHighestLevel = 16;

bool isKey(std::string_view key) {
  if (key.size() < 6 || key.size() > 11) return false;
  const std::size_t word = key.size() - 3;
  const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return std::all_of(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(word), capital) &&
         std::all_of(key.begin() + static_cast<std::ptrdiff_t>(word), key.end(), digit);
}

bool isName(std::string_view name) {
  return !name.empty() && std::ranges::none_of(name, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

// "0" to "16" in plain digits: no sign, blank, leading zero, fraction or exponent.
std::optional<int> levelOf(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  if (text.size() == 2 && text[0] == '0') return std::nullopt;
  const int level = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
  if (level > kHighestLevel) return std::nullopt;
  return level;
}

}  // namespace

std::map<std::string, cadet::SavedShip, std::less<>> CadetPatrol::unStringStore() {
  ScriptStorage& store = getScriptStorage();
  std::map<std::string, cadet::SavedShip, std::less<>> saves;
  for (int slot = 1;; ++slot) {
    if (slot > kMaxSlots) {
      print(format("saved ships: stopped reading after %i slots", kMaxSlots));
      break;
    }
    const std::string key = store.get(format("%i", slot));
    if (key.empty()) break;
    if (!isKey(key)) {
      print(format("saved ships: slot %i holds no save key; skipped", slot));
      continue;
    }
    const std::string name = store.get(format("%s-%s-name", store_name, key));
    const std::string level_text = store.get(format("%s-%s-level", store_name, key));
    const std::optional<int> level = levelOf(level_text);
    if (!isName(name) || !level) {
      print(format("saved ships: the save of slot %i is damaged; skipped", slot));
      continue;
    }
    saves[key] = {name, *level};
  }
  return saves;
}

void CadetPatrol::stringStore() {
  ScriptStorage& store = getScriptStorage();
  int slot = 1;
  for (const auto& [key, saved] : store_cadet) {
    store.set(format("%s-%s-name", store_name, key), saved.name);
    store.set(format("%s-%s-level", store_name, key), format("%i", saved.level));
    store.set(format("%i", slot), key);
    ++slot;
  }
}

void CadetPatrol::clearStore() {
  ScriptStorage& store = getScriptStorage();
  for (int slot = 1; slot <= kMaxSlots; ++slot) {
    const std::string slot_key = format("%i", slot);
    const std::string key = store.get(slot_key);
    if (key.empty()) break;
    store.set(format("%s-%s-name", store_name, key), "");
    store.set(format("%s-%s-level", store_name, key), "");
    store.set(slot_key, "");
  }
}

std::string CadetPatrol::generateShipEncryptionKey() {
  std::vector<std::string_view> pool;
  for (const std::string_view word : cadet::stems()) {
    const bool used =
        std::ranges::any_of(store_cadet, [word](const auto& save) { return save.first.starts_with(word); });
    if (!used) pool.push_back(word);
  }
  // Saves of every word can only come from a store written outside the game.
  if (pool.empty()) pool.assign(cadet::stems().begin(), cadet::stems().end());
  const std::string_view word = pickFrom(*this, pool);
  const int number = irandom(100, 999);
  return format("%s%i", word, number);
}

}  // namespace tarnholm
