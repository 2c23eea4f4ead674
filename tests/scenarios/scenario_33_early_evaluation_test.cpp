#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "scenarios/scenario_33_early/evaluation.h"
#include "scenarios/scenario_33_early_game.h"

namespace tarnholm {
namespace {

using early::ResearchRecord;
using early::ScanTarget;

constexpr std::string_view kKey =
    "\n\nFor each subtask, the single letter evaluations are:\n    N = Needs improvement\n    C = Competent\n    E = "
    "Exceeds expectations\n    S = Superior";

TEST(ExerciseColonTime, ShowsMinutesAndHoursAboveTheirLimits) {
  const struct {
    double seconds;
    std::string_view shown;
  } cases[] = {{45.7, "45"},      {60, "60"},           {60.5, "1:00"}, {125.7, "2:05"},
               {3600, "60:00"},   {3725.2, "1:02:05"}, {-3.5, "-4"}};
  for (const auto& c : cases) EXPECT_EQ(early::colonTime(c.seconds), c.shown) << c.seconds;
}

class ExerciseEvaluation : public ExerciseGame {
 protected:
  void SetUp() override {
    startRunning();
    p = ship(1);
  }
  early::TraineeShip& f() { return fields(p); }
  Entity p;
};

// ---- dock ---------------------------------------------------------------------------------------

TEST_F(ExerciseEvaluation, DockReportForFixedClocks) {
  f().dock_start_clock = 100;
  f().dock_end_clock = 139.9;
  f().dock_call_port_authority_clock = 105;
  f().dock_set_beam_clock = 112;
  f().dock_set_shield_clock = 126;
  // Powered down before the request: counted from the task start.
  f().dock_engineer_missile_zero_clock = 103;
  f().dock_max_velocity = 16.2;
  const std::string lines[] = {"Overall time to complete the task: 39", "Relay time taken to request dock protocol: 5",
                               "Weapons time taken to calibrate beams: 7", "Weapons time taken to calibrate shields: 21",
                               "Engineering time taken to power down missile system: 3",
                               "Helm/Engineering maximum velocity reached: 16.2 units per minute"};
  EXPECT_EQ(exercise().dockTaskEvaluationOutput(p, false),
            lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3] + "\n" + lines[4] + "\n" + lines[5]);
  EXPECT_EQ(exercise().dockTaskEvaluationOutput(p, true),
            lines[0] + " S\n" + lines[1] + " S\n" + lines[2] + " S\n" + lines[3] + " C\n" + lines[4] + " S\n" +
                lines[5] + " S\n\nWith a score of 16 points out of 18, the system gives a rating of Superior" +
                std::string(kKey));
}

TEST_F(ExerciseEvaluation, DockGradesAtTheirLimits) {
  const auto firstLine = [&] {
    const std::string report = exercise().dockTaskEvaluationOutput(p, true);
    return report.substr(0, report.find('\n'));
  };
  f().dock_start_clock = 0;
  f().dock_end_clock = 40;
  EXPECT_EQ(firstLine(), "Overall time to complete the task: 40 E");
  f().dock_end_clock = 39.9;
  EXPECT_EQ(firstLine(), "Overall time to complete the task: 39 S");
  const auto speedLine = [&](double speed) {
    f().dock_max_velocity = speed;
    const std::string report = exercise().dockTaskEvaluationOutput(p, true);
    const auto at = report.find("Helm/Engineering");
    return report.substr(at, report.find('\n', at) - at);
  };
  EXPECT_EQ(speedLine(10), "Helm/Engineering maximum velocity reached: 10.0 units per minute E");
  EXPECT_EQ(speedLine(16.199), "Helm/Engineering maximum velocity reached: 16.2 units per minute S");
}

TEST_F(ExerciseEvaluation, DockWithoutAProtocolRequestGradesWhatDependsOnIt) {
  f().dock_start_clock = 0;
  f().dock_end_clock = 30;
  f().dock_set_beam_clock = 5;
  f().dock_set_shield_clock = 5;
  f().dock_engineer_missile_zero_clock = 5;
  EXPECT_EQ(exercise().dockTaskEvaluationOutput(p, false),
            "Overall time to complete the task: 30\nRelay time taken to request dock protocol: --\nWeapons time taken "
            "to calibrate beams: --\nWeapons time taken to calibrate shields: --\nEngineering time taken to power "
            "down missile system: --\nHelm/Engineering maximum velocity reached: 0.0 units per minute");
}

TEST_F(ExerciseEvaluation, InsightShowsTheGradesToTheCrews) {
  startRunning({{"Insight", "Yes"}});
  p = ship(1);
  f().dock_start_clock = 0;
  f().dock_end_clock = 30;
  EXPECT_EQ(exercise().dockTaskEvaluationOutput(p, false), exercise().dockTaskEvaluationOutput(p, true));
}

// ---- scan ---------------------------------------------------------------------------------------

TEST_F(ExerciseEvaluation, ScanReportForFixedClocks) {
  f().scan_start_clock = 200;
  f().scan_end_clock = 400;
  f().scan_targets = {
      {.name = "N8", .faction = "Diver Uvud", .single_scan_clock = 210, .full_scan_clock = 220,
       .typeName = "Goods Freighter 5", .identified_type = "Goods Freighter 5", .shield_frequency = 5,
       .identified_frequency = 5, .type_report_clock = 230, .frequency_report_clock = 240},
      {.name = "O10", .faction = "Independent", .single_scan_clock = 250, .typeName = "Transport1x5",
       .identified_type = "Transport2x5", .shield_frequency = 7, .type_report_clock = 260},
      {.name = "P12", .faction = "Radadir", .single_scan_clock = 300, .full_scan_clock = 310,
       .typeName = "Fuel Freighter 5", .identified_type = "Fuel Freighter 5", .shield_frequency = 0,
       .identified_frequency = 3, .type_report_clock = 320, .frequency_report_clock = 330},
  };
  const std::string body =
      "\nReport line per scan ship: faction name: SS = Simple Scan time in seconds, DS = Deep Scan time in seconds, "
      "RT = Reported Type time in seconds (yes/no), RF = Reported Frequency time in seconds (yes/no)\nDiver Uvud N8: "
      "SS:10.0, DS:20.0, RT:30.0 (yes), RF:40.0 (yes)\nIndependent O10: SS:50.0, DS:--, RT:60.0 (no), RF:-- "
      "(no)\nRadadir P12: SS:100.0, DS:110.0, RT:120.0 (yes), RF:130.0 (no)";
  EXPECT_EQ(exercise().scanTaskEvaluationOutput(p, false), "Overall time to complete the task: 3:20" + body);
  // Overall 4 of 6, marks 6 of 12, timeline 30 of 36: the two events that never happened earn nothing.
  EXPECT_EQ(exercise().scanTaskEvaluationOutput(p, true),
            "Overall time to complete the task: 3:20 Exceeds expectations" + body +
                "\n\nWith a score of 40 points out of 54, the system gives a rating of Exceeds expectations" +
                std::string(kKey));
}

// ---- destroy freighter --------------------------------------------------------------------------

TEST_F(ExerciseEvaluation, DestroyFreighterGradesTimeAndMagazineInWords) {
  const auto report = [&](double seconds, int hvli) {
    f().destroy_freighter_start_clock = 0;
    f().destroy_freighter_end_clock = seconds;
    f().destroy_freighter_remaining_HVLI = hvli;
    return exercise().destroyFreighterTaskEvaluationOutput(p, true);
  };
  EXPECT_EQ(report(99, 16), "Overall time to complete the task: 1:39 Superior\nHelm/Weapons HVLI in storage: 16 "
                            "Superior\n\nWith a score of 6 points out of 6, the system gives a rating of Perfect" +
                                std::string(kKey));
  EXPECT_NE(report(100, 14).find("1:40 Exceeds expectations\nHelm/Weapons HVLI in storage: 14 Exceeds expectations"),
            std::string::npos);
  EXPECT_NE(report(100, 13).find("storage: 13 Competent"), std::string::npos);
  EXPECT_NE(report(100, 9).find("storage: 9 Needs improvement"), std::string::npos);
}

// ---- assist freighter ---------------------------------------------------------------------------

TEST_F(ExerciseEvaluation, AssistFreighterChainsEachStepOnTheValueBeforeIt) {
  const Entity freighter = exercise().CpuShip().setTemplate("Personnel Freighter 1").setCallSign("Cargo7");
  f().assist_freighter = freighter;
  f().assist_freighter_start_clock = 1000;
  f().assist_freighter_end_clock = 1600;
  f().assist_freighter_contacted_clock = 1060;
  f().assist_freighter_reported_damage_clock = 1100;
  f().assist_freighter_parts_clock = 1200;
  f().assist_freighter_fixed_clock = 1400;
  f().assist_freighter_scanned_clock = 1080;
  f().assist_freighter_fully_scanned_clock = 1090;
  for (const double kill : {1100.0, 1120.0, 1150.0, 1200.0, 1300.0}) {
    f().assist_freighter_marauders.push_back({.name = "M", .destroyed_clock = kill});
  }
  // Overall 600 "E"; contact 60 "S", report 40 "S", obtain 160 "C" (not below 160), deliver 240 "E"; the gaps
  // 20, 30, 50 and 100 earn 3 + 2 + 1 + 0, the letter "C"; complete with the freighter alive: 10.
  EXPECT_EQ(exercise().assistFreighterTaskEvaluationOutput(p, true),
            "Overall time to complete the task: 10:00 E\nRelay time taken to contact Cargo7: 60 S\nRelay time taken "
            "to report damage to Cargo7's engines: 40 S\nHelm/Relay time taken to get parts: 2:40 C\nHelm/Relay time "
            "taken to provide parts for Cargo7: 4:00 E\nScience time taken to scan Cargo7: 1:20 S\nScience time taken "
            "to fully scan Cargo7: 10 S\nWeapons/Helm/Engineering time to destroy each marauder in seconds:\n1:40    "
            "2:00    2:30    3:20    5:00     C\nTask status: complete\n\nWith a score of 33 points out of 43, the "
            "system gives a rating of Exceeds expectations" +
                std::string(kKey));
}

TEST_F(ExerciseEvaluation, AssistFreighterWithoutContactOrFreighter) {
  const Entity freighter = exercise().CpuShip().setTemplate("Personnel Freighter 1");
  f().assist_freighter = freighter;
  f().assist_freighter_start_clock = 0;
  f().assist_freighter_end_clock = 100;
  f().assist_freighter_reported_damage_clock = 30;
  f().assist_freighter_fixed_clock = 90;
  freighter.destroy();
  const std::string report = exercise().assistFreighterTaskEvaluationOutput(p, true);
  // The report value counts from the task start when nobody talked to the freighter.
  EXPECT_NE(report.find("\nFailed to contact Devudored freighter N\nRelay time taken to report damage to Devudored "
                        "freighter's engines: 30 S\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\nTask status: failed (partial success in providing repair parts)"), std::string::npos);
  EXPECT_EQ(exercise().assistFreighterTaskEvaluationOutput(p, false).find(" N\n"), std::string::npos);
}

// ---- research -----------------------------------------------------------------------------------

TEST_F(ExerciseEvaluation, ResearchGradesEachBodyByItsPlaceInTheOrder) {
  std::vector<ResearchRecord> records;
  for (std::size_t i = 0; i < 10; ++i) records.push_back({.body = exercise().planetList[i]});
  const auto researched = [&](std::size_t index, double start) {
    records[index].researched = true;
    records[index].start_scan_clock = start;
  };
  // Dimidium and Quessany's Star b are never observed and come first, by call sign.
  researched(2, 100);  // Phobetor, position 3: 110 against 150/190/230, "S"
  researched(3, 200);  // Orsande, position 4: 210 against 200/240/280, "E"
  researched(4, 200);  // Varnost-452b, after Orsande by call sign: 210 against 240/280/320, "S"
  researched(5, 390);
  researched(6, 400);  // K2-89 b, position 7: the median
  researched(7, 500);
  researched(8, 600);
  records[0].start_scan_clock = 700;  // Draugr, still under observation at the end
  f().orbital_body_research = records;
  f().research_start_clock = 0;
  f().research_end_clock = 650;
  const std::string report = exercise().researchTaskEvaluationOutput(p, true);
  EXPECT_NE(report.find("\n1:50 Phobetor S\n3:30 Orsande E\n3:30 Varnost-452b S\n6:40 HD 23472 d N\n"),
            std::string::npos)
      << report;
  // The average of the seven, (110 + 210 + 210 + 400 + 410 + 510 + 610) / 7, and the median 410.
  EXPECT_NE(report.find("\nAverage: 5:51 N    Median: 6:50 N\n"), std::string::npos) << report;
  EXPECT_NE(exercise().researchTaskEvaluationOutput(p, false).find("\nAverage: 5:51     Median: 6:50"),
            std::string::npos);
}

// ---- bonus --------------------------------------------------------------------------------------

TEST_F(ExerciseEvaluation, BonusListsOnlyTheOwnStationWhileItStands) {
  const Entity own = exercise().SpaceStation().setTemplate("Large Station");
  const Entity other = exercise().SpaceStation().setTemplate("Large Station");
  exercise().nemesis_stations = {{.station = own, .name = "Own", .defense_ship_spawn_count = 3,
                                 .defense_spawn_strength = 45},
                                {.station = other, .name = "Other"}};
  f().nemesis_station = own;
  f().research_end_clock = exercise().getScenarioTime() - 100;
  EXPECT_EQ(exercise().bonusTaskEvaluationOutput(p, true),
            "Bonus task length: 1:40     Status: incomplete\nStation Own \n     Ships spawned: count: 3, strength: "
            "45.0\n     Ships destroyed: count: 0, strength: 0.0");

  f().complete_my_nemesis_clock = f().research_end_clock.value_or(0) + 70;
  own.destroy();
  EXPECT_EQ(exercise().bonusTaskEvaluationOutput(p, true),
            "Bonus task length: 1:40     Status: partially complete\nStation Own (destroyed) time: 1:10\n     Ships "
            "spawned: count: 3, strength: 45.0\n     Ships destroyed: count: 0, strength: 0.0\nStation Other \n     "
            "Ships spawned: count: 0, strength: 0.0\n     Ships destroyed: count: 0, strength: 0.0");
}

// ---- posthumous ---------------------------------------------------------------------------------

TEST_F(ExerciseEvaluation, PosthumousMenuNamesItsEmptyList) {
  dockUnderProtocol(p);
  // Every task done and handed over.
  for (const auto hand_over : {&early::TraineeShip::start_dock_message, &early::TraineeShip::scan_message,
                               &early::TraineeShip::destroy_freighter_message,
                               &early::TraineeShip::assist_freighter_message, &early::TraineeShip::research_message}) {
    fields(p).*hand_over = early::Hail::Sent;
  }
  fields(p).dock_task = fields(p).scan_task = fields(p).destroy_freighter_task = true;
  fields(p).assist_freighter_task = fields(p).research_task = true;
  exercise().posthumous.clear();
  const std::string empty = say(p, home(p), {"View evaluations", "Posthumous evaluations"});
  EXPECT_TRUE(empty.ends_with("S = Superior\n\nNo tasks completed, so no tasks recorded in the posthumous table"));
  exercise().posthumous.push_back({.name = "Damocles", .task = "dock", .clock = 12.34, .desc = "report"});
  EXPECT_EQ(say(p, home(p), {"View evaluations", "Posthumous evaluations", "Damocles dock"}),
            "Damocles     dock     Clock: 12.3\nreport");
}

}  // namespace
}  // namespace tarnholm
