#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tarnholm {

namespace detail {
std::uint32_t nextContextTypeId();
template <class T>
std::uint32_t contextTypeId() {
  static const std::uint32_t id = nextContextTypeId();
  return id;
}
}  // namespace detail

/// Objects that the layers above the host attach to it, one per type, made on first use and
/// destroyed with the host, which keeps them without knowing their types.
class HostContext {
 public:
  template <class T>
  T& get() {
    const std::uint32_t id = detail::contextTypeId<T>();
    if (id >= slots_.size()) slots_.resize(id + 1);
    if (!slots_[id]) slots_[id] = std::make_unique<Slot<T>>();
    return static_cast<Slot<T>&>(*slots_[id]).value;
  }

 private:
  struct SlotBase {
    virtual ~SlotBase() = default;
  };
  template <class T>
  struct Slot final : SlotBase {
    T value{};
  };
  std::vector<std::unique_ptr<SlotBase>> slots_;  // by context type id
};

}  // namespace tarnholm
