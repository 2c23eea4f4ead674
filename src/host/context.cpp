#include "host/context.h"

namespace tarnholm::detail {

std::uint32_t nextContextTypeId() {
  static std::uint32_t next = 0;
  return next++;
}

}  // namespace tarnholm::detail
