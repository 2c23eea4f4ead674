// Central command's four briefings, in the order the mission's timeline makes them due: the patrol
// orders, the waypoint to the minor enemy's station, the warning about the moving object and the
// report on the first nova. Their texts are filled in once, when the list is built.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr std::string_view kIncomingCall = "centralcommand-incCall";
constexpr std::string_view kRelay = "msgRelay";
/// The waypoint briefing waits for the first scan of a trap ship.
constexpr double kWaypointTime = 3;

}  // namespace

std::vector<nova::CommandLogEntry> ZezezoviraRud::centralCommandBriefings() {
  using Method = nova::CommandLogEntry::Method;
  const int bearing = static_cast<int>(std::floor(nova_demo_angle));
  const std::string star = doomed_star.getCallSign();
  const std::string minor_station = minor_enemy_station.getCallSign();
  const std::string planet = doomed_planet.getCallSign();
  const std::string moon = doomed_moon.getCallSign();
  const std::string rescue = rescue_star.getCallSign();
  std::vector<nova::CommandLogEntry> briefings;
  briefings.push_back({
      .long_text = format(
          _(kIncomingCall,
            "Patrol orders for Zezezovira Rud:\nHappy Zezezovira Rud, when we celebrate our freedom from the Radadir. "
            "Eighty-five years ago, we wrested control of the last occupied Human system from Radadir control. Formal "
            "and informal events are planned. You will be conducting patrol operations. Don't get distracted.\n\nItems "
            "of interest:\nIntel indicates that the %s are planning an attack. Watch for them.\n\nScientists say they "
            "are picking up periodic anomalous readings from something. Last known observation was on bearing %s from "
            "%s.\n\nThe Dizede made some kind of Zezezovira Rud press announcement where they promised 'fireworks.' No "
            "details. Keep an eye out for Dizede activity."),
          minor_enemy, bearing, star),
      .short_text = format(_(kRelay,
                             "Patrol the area for Zezezovira Rud. %s planning attack. Scientists report anomalous "
                             "readings bearing %s from %s. Weird Dizede Zezezovira Rud press release."),
                           minor_enemy, bearing, star),
      .time = 0,
      .trigger = {},
      .method = Method::hail,
  });
  briefings.push_back({
      .long_text = format(_(kRelay,
                            "Now that you have scanned the approaching enemy, we are adding a waypoint to your systems "
                            "for %s station %s. It's the most probable source of the approaching %s ships."),
                          minor_enemy, minor_station, minor_enemy),
      .short_text =
          format(_(kRelay, "Waypoint added for %s station %s, the probable source of approaching %s ships."),
                 minor_enemy, minor_station, minor_enemy),
      .time = kWaypointTime,
      .trigger = [this](Entity p) { return minorTrapScan(p); },
      .method = Method::relay,
  });
  briefings.push_back({
      .long_text = format(
          _(kIncomingCall,
            "We keep picking up that anomalous reading we reported earlier. Whatever it is that is generating that "
            "signal is in motion. Our analysts say it is heading for %s on a reciprocal bearing of %s from %s. Our "
            "analysts don't think it will survive contact with %s, so you'd better investigate soon or it'll be gone."),
          star, bearing, star, star),
      .short_text = format(_(kRelay, "Anomalous object headed for %s on a reciprical bearing on %s."), star, bearing),
      .time = nova_delay / 2,
      .trigger = [this](Entity p) { return novaTimeRemaining(p); },
      .method = Method::hail,
  });
  briefings.push_back({
      .long_text = format(
          _(kIncomingCall,
            "That 'thing' just caused %s to go nova! The nova explosion did copious amounts of damage to the system "
            "including the destruction of planet %s and its moon, %s. This event is starting to resemble one of the "
            "famous Dizede macabre 'jokes.' We reviewed the Dizede Zezezovira Rud press release and we think this nova "
            "was just the first destructive event planned. They probably have another one planned for %s star system. "
            "Drop everything else and find out anything you can about Dizede activity around here, especially as it "
            "relates to exotic research and 'humor.'\n\nFriendly stations are easy to find and talk to, but neutral "
            "stations may also have information."),
          star, planet, moon, rescue),
      .short_text = format(_(kRelay,
                             "Anomalous object induced %s to go nova also destroying %s and %s. Investigate Dizede "
                             "activity, especially around %s"),
                           star, planet, moon, rescue),
      .time = nova_delay,
      .trigger = [this](Entity) { return novaEnd(); },
      .method = Method::hail,
  });
  return briefings;
}

}  // namespace tarnholm
