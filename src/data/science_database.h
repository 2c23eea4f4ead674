#pragma once

namespace tarnholm {

class Environment;

/// Creates the science database pages that the host offers from the ship templates: "Ships" with
/// a page per ship class and below it a page per ship or player ship template, and "Stations"
/// with a page per station template. Hidden templates get no page. Run once per scenario start,
/// before the scenario's own code.
void loadScienceDatabase(Environment& env);

}  // namespace tarnholm
