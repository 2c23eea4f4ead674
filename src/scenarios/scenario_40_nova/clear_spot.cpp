// The one search for a free spot while the world is built: random candidates in a disc, a ring or
// a rectangle, the first that keeps clear of every listed object is taken.
#include "libs/mission_kit/bearings.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

std::optional<Vec2> ZezezoviraRud::findClearSpot(const nova::ClearanceList& objects, AreaShape area_shape,
                                                 double area_point_x, double area_point_y, double area_distance,
                                                 double area_distance_2, double area_angle, double new_buffer,
                                                 bool placing_station) {
  ClearSpotRule rule{.new_buffer = new_buffer, .max_tries = mission.max_repeat_loop};
  if (placing_station) rule.is_station = [](Entity e) { return isObjectType(e, "SpaceStation"); };
  return tarnholm::findClearSpot(*this, objects,
                                 {.shape = area_shape,
                                  .point = {area_point_x, area_point_y},
                                  .distance = area_distance,
                                  .distance_2 = area_distance_2,
                                  .angle = area_angle,
                                  .offset = &vectorFromAngleNorth},
                                 rule);
}

}  // namespace tarnholm
