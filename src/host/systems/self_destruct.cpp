// Self-destruction that a crew starts: the sequence asks for codes, and once every code request is
// answered with its code a countdown runs; when it has run out the ship blows up, its blast
// damaging everything within the blast radius, and is destroyed. Cancelling stops the sequence.
#include <algorithm>
#include <cstddef>
#include <utility>

#include "host/components/all.h"
#include "host/crew_requests.h"
#include "host/host.h"
#include "host/systems/contact.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

constexpr double kCountdownSeconds = 10.0;
// Code requests a sequence asks to be answered (A, B, C), each a five-digit number.
constexpr int kCodeCount = 3;
constexpr int kLowestCode = 10000;
constexpr int kHighestCode = 99999;

void start(Host& host, EntityHandle ship) {
  if (!ship.has<SelfDestruct>() || ship.has<SelfDestructSequence>()) return;
  SelfDestructSequence sequence;
  for (int i = 0; i < kCodeCount; ++i) {
    const int code = host.rng().irandom(kLowestCode, kHighestCode);
    sequence.codes.push_back(code);
  }
  sequence.confirmed.assign(sequence.codes.size(), false);
  *ship.getOrCreate<SelfDestructSequence>() = std::move(sequence);
}

// A right answer confirms its request; the countdown starts once every request is confirmed.
void confirm(SelfDestructSequence& sequence, const CrewRequests::DestructCode& answer) {
  if (answer.request < 0 || static_cast<std::size_t>(answer.request) >= sequence.codes.size()) return;
  const auto index = static_cast<std::size_t>(answer.request);
  if (sequence.codes[index] == answer.code) sequence.confirmed[index] = true;
  const bool all = std::all_of(sequence.confirmed.begin(), sequence.confirmed.end(), [](bool c) { return c; });
  if (all && !sequence.countdown) sequence.countdown = kCountdownSeconds;
}

void takeRequests(Host& host, EntityHandle ship) {
  auto* requests = ship.get<CrewRequests>();
  if (!requests) return;
  const auto answers = std::exchange(requests->destruct_codes, {});
  switch (std::exchange(requests->self_destruct, CrewRequests::SelfDestruct::None)) {
    case CrewRequests::SelfDestruct::Activate:
      start(host, ship);
      break;
    case CrewRequests::SelfDestruct::Cancel:
      ship.remove<SelfDestructSequence>();
      break;
    case CrewRequests::SelfDestruct::None:
      break;
  }
  if (auto* sequence = ship.get<SelfDestructSequence>()) {
    for (const CrewRequests::DestructCode& answer : answers) confirm(*sequence, answer);
  }
}

void countDown(Host& host, EntityHandle ship, SelfDestructSequence& sequence, double delta) {
  if (!sequence.countdown) return;
  *sequence.countdown -= delta;
  if (*sequence.countdown > 0.0) return;
  const auto* record = ship.get<SelfDestruct>();
  const auto* at = ship.get<Transform>();
  if (!record || !at) {
    ship.remove<SelfDestructSequence>();
    return;
  }
  const double damage = record->damage;
  blast(host, ship, at->position(), damage, damage, record->size, ship);
  host.destroy(ship);
}

}  // namespace

void runSelfDestructs(Host& host, double delta) {
  for (auto [ship, requests] : host.each<CrewRequests>()) takeRequests(host, ship);
  for (auto [ship, sequence] : host.each<SelfDestructSequence>()) countDown(host, ship, sequence, delta);
}

}  // namespace tarnholm
