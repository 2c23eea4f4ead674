#include <gtest/gtest.h>

#include "host/catalogue.h"

namespace tarnholm {
namespace {

TEST(Catalogue, TextStandsForItselfWithoutEntry) {
  Catalogue empty;
  EXPECT_EQ(empty.translate("", "Dock"), "Dock");
  EXPECT_EQ(empty.translatePlural(2, "comms", "%d ship", "%d ships"), "%d ships");

  Catalogue other;
  other.add("comms", "Hello", "Hallo");
  EXPECT_EQ(other.translate("comms", "Dock"), "Dock");
}

TEST(Catalogue, TranslationBelongsToItsContext) {
  Catalogue catalogue;
  catalogue.add("comms", "Dock", "Andocken");
  catalogue.add("button", "Dock", "Dock anfordern");
  EXPECT_EQ(catalogue.translate("comms", "Dock"), "Andocken");
  EXPECT_EQ(catalogue.translate("button", "Dock"), "Dock anfordern");
  EXPECT_EQ(catalogue.translate("", "Dock"), "Dock");
  EXPECT_EQ(catalogue.translate("comms", "dock"), "dock");
}

TEST(Catalogue, PluralFormFollowsTheCount) {
  Catalogue catalogue;
  catalogue.add("comms", "%d ship", "%d Schiff");
  catalogue.add("comms", "%d ships", "%d Schiffe");
  struct Case {
    double count;
    const char* expected;
  };
  for (const Case& c : {Case{1, "%d Schiff"}, Case{0, "%d Schiffe"}, Case{2, "%d Schiffe"}, Case{1.5, "%d Schiffe"}}) {
    EXPECT_EQ(catalogue.translatePlural(c.count, "comms", "%d ship", "%d ships"), c.expected) << c.count;
  }
}

}  // namespace
}  // namespace tarnholm
