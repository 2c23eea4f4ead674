#include "core/entity_store.h"

#include <algorithm>

namespace tarnholm {
namespace {
// The slots the sparse indices cover from the start: a small world never grows them.
constexpr std::size_t kFirstReach = 256;
}  // namespace

EntityStore::EntityStore(void* owner) : owner_(owner) { reachSlots(kFirstReach); }

EntityId EntityStore::create() {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(sequences_.size());
    sequences_.emplace_back();
    dying_.emplace_back();
    slot_count_ = sequences_.size();
    if (slot_count_ > reach_) reachSlots(slot_count_);
  }
  dying_[index] = false;
  const std::uint64_t seq = next_seq_++;
  sequences_[index] = seq;
  order_.push_back({index, seq});
  ++live_count_;
  return {index, seq};
}

void EntityStore::reachSlots(std::size_t slots) {
  if (slots <= reach_) return;
  reach_ = std::max(slots, 2 * reach_);
  no_values_.assign(reach_, kNoValue);
  for (std::uint32_t id = 0; id < kMaxComponentTypes; ++id) {
    if (id < pools_.size() && pools_[id]) {
      pools_[id]->reach(reach_);
    } else {
      directory_.sparse[id] = no_values_.data();
    }
  }
}

void EntityStore::release(EntityId id) {
  if (!isAlive(id)) return;
  for (auto& pool : pools_) {
    if (pool) pool->remove(id.index);
  }
  grid_.erase(id.index);
  sequences_[id.index] |= kReleased;
  dying_[id.index] = false;
  free_.push_back(id.index);
  --live_count_;
  // Drop dead entries from the creation order once they outnumber the living.
  if (order_.size() > 2 * live_count_ + 64) {
    std::erase_if(order_, [this](const EntityId& c) { return !isCurrent(c); });
  }
}

std::vector<std::uint32_t> EntityStore::all() const {
  std::vector<std::uint32_t> out;
  out.reserve(live_count_);
  for (const EntityId& c : order_) {
    if (isCurrent(c)) out.push_back(c.index);
  }
  return out;
}

const EntityStore::OwnersInOrder& EntityStore::ownersOf(std::uint32_t component_id) const {
  static const OwnersInOrder kNone;
  if (component_id >= pools_.size() || !pools_[component_id]) return kNone;
  const PoolBase& pool = *pools_[component_id];
  if (component_id >= owners_in_order_.size()) {
    // Room for every type at once, so that listing a new one moves none of the lists handed out.
    owners_in_order_.reserve(kMaxComponentTypes);
    owners_in_order_.resize(component_id + 1);
  }
  OwnersInOrder& cached = owners_in_order_[component_id];
  // A slot's sequence changes only when it is released, which removes it from every pool, so a
  // pool whose change count stands still keeps its order and its sequences.
  if (cached.changes != pool.changes()) {
    cached.indices = pool.owners();
    sortBySequence(cached.indices);
    if (cached.lent) {  // the walk that has the old list keeps it
      cached.ids = spareBuffer();
      cached.lent = false;
    }
    cached.ids.clear();
    for (const std::uint32_t index : cached.indices) cached.ids.push_back({index, sequences_[index]});
    cached.changes = pool.changes();
  }
  return cached;
}

const std::vector<std::uint32_t>& EntityStore::withComponent(std::uint32_t component_id) const {
  return ownersOf(component_id).indices;
}

OwnerSnapshot EntityStore::lendOwners(std::uint32_t component_id) {
  if (component_id >= pools_.size() || !pools_[component_id]) return {borrowBuffer(), 0};
  ownersOf(component_id);
  OwnersInOrder& cached = owners_in_order_[component_id];
  if (!cached.lent) {
    cached.lent = true;
    return {std::move(cached.ids), cached.changes};
  }
  OwnerSnapshot copy{borrowBuffer(), cached.changes};
  for (const std::uint32_t index : cached.indices) copy.ids.push_back({index, sequences_[index]});
  return copy;
}

void EntityStore::giveBackOwners(std::uint32_t component_id, OwnerSnapshot snapshot) {
  if (component_id < owners_in_order_.size()) {
    OwnersInOrder& cached = owners_in_order_[component_id];
    // Lent and not made again since: the list is the one the cache stands for.
    if (cached.lent && cached.changes == snapshot.changes) {
      cached.ids = std::move(snapshot.ids);
      cached.lent = false;
      return;
    }
  }
  returnBuffer(std::move(snapshot.ids));
}

std::vector<EntityId> EntityStore::borrowBuffer() { return spareBuffer(); }

std::vector<EntityId> EntityStore::spareBuffer() const {
  if (spare_buffers_.empty()) return {};
  std::vector<EntityId> buffer = std::move(spare_buffers_.back());
  spare_buffers_.pop_back();
  buffer.clear();
  return buffer;
}

void EntityStore::returnBuffer(std::vector<EntityId> buffer) { spare_buffers_.push_back(std::move(buffer)); }

SpatialGrid::Marks EntityStore::marksOf(std::uint32_t index) const {
  SpatialGrid::Marks marks = 0;
  for (const MarkedComponent& marked : marked_components_) {
    if (!holds(marked.component_id, index)) continue;
    marks |= marked.choose ? marked.marks.of(marked.choose(*this, index)) : marked.marks.all;
  }
  return marks;
}

void EntityStore::sortBySequence(std::vector<std::uint32_t>& indices) const {
  std::sort(indices.begin(), indices.end(),
            [this](std::uint32_t a, std::uint32_t b) { return sequences_[a] < sequences_[b]; });
}

}  // namespace tarnholm
