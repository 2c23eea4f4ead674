#include "host/storage_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tarnholm {
namespace {

TEST(StorageRecord, PrintsAsJson) {
  const struct {
    StorageRecord record;
    const char* json;
  } cases[] = {
      {StorageRecord(), "null"},
      {StorageRecord(true), "true"},
      {StorageRecord(12), "12"},
      {StorageRecord(-0.25), "-0.25"},
      {StorageRecord(std::numeric_limits<double>::quiet_NaN()), "null"},
      {StorageRecord(std::numeric_limits<double>::infinity()), "null"},
      {StorageRecord("say \"hi\"\\\n\t\x01"), "\"say \\\"hi\\\"\\\\\\n\\t\\u0001\""},
      {StorageRecord(StorageRecord::List{1, "two", StorageRecord()}), "[1,\"two\",null]"},
      {StorageRecord(StorageRecord::List{}), "[]"},
      {StorageRecord(StorageRecord::Fields{}), "{}"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.record.toJson(), c.json);
}

TEST(StorageRecord, BytesThatAreNoUtf8BecomeReplacementCharacters) {
  const struct {
    const char* name;
    std::string text;
    const char* json;
  } cases[] = {
      {"stray bytes", "Hawk\xff\xfe", "\"Hawk\\ufffd\\ufffd\""},
      {"two to four bytes kept", "K\xc3\xa4the \xe2\x82\xac \xf0\x9f\x9a\x80",
       "\"K\xc3\xa4the \xe2\x82\xac \xf0\x9f\x9a\x80\""},
      {"cut short", "ab\xe2\x82", "\"ab\\ufffd\\ufffd\""},
      {"lone continuation", "\x80x", "\"\\ufffdx\""},
      {"overlong", "\xc0\xaf\xe0\x80\xaf", "\"\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\""},
      {"surrogate", "\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StorageRecord().set(c.text, c.text).toJson(), std::string("{") + c.json + ":" + c.json + "}");
  }
}

TEST(StorageRecord, FieldsKeepTheOrderFirstSet) {
  StorageRecord human;
  human.set("score", 10).set("ships", StorageRecord().set("Hawk", "alive"));
  StorageRecord stats("not yet a record");
  stats.set("zeta", 1).set("human", human).set("alpha", false).set("zeta", 2);
  EXPECT_EQ(stats.toJson(), "{\"zeta\":2,\"human\":{\"score\":10,\"ships\":{\"Hawk\":\"alive\"}},\"alpha\":false}");
}

}  // namespace
}  // namespace tarnholm
