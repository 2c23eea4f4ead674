#pragma once

namespace tarnholm {

class Host;

/// Registers the 141 stock model-data records in the host's registry.
void loadModelData(Host& host);

}  // namespace tarnholm
