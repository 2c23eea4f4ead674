#pragma once

namespace tarnholm {

class Host;

/// Plugs the object interface into the host: the mines and probes its simulation makes are made
/// by the creation functions of the environment whose code runs, and hails reach comms scripts
/// through the host's `ScriptRegistry`.
void installHostHooks(Host& host);

}  // namespace tarnholm
