/*
 * Checks how a line of comma-separated key=value entries becomes network settings, laid over an
 * optional base, and that a bad entry yields no settings and an error quoting it.
 */
#include <gtest/gtest.h>

#include "adsdk/NetworkSettings.h"

namespace {

TEST(NetworkSettings, ReadsASettingsLineAndNamesTheFirstBadEntry) {
    std::string error;
    const auto parsed = adsdk::NetworkSettings::Parse("fill=0,delay=1.5,fail=yes,close=0,video=30,retry=2", error);
    ASSERT_TRUE(parsed.has_value()) << error;
    EXPECT_FALSE(parsed->fill);
    EXPECT_EQ(parsed->loadDelaySeconds, 1.5f);
    EXPECT_TRUE(parsed->failLoads);
    EXPECT_EQ(parsed->closeDelaySeconds, 0.0f);
    EXPECT_EQ(parsed->videoSeconds, 30.0f);
    EXPECT_EQ(parsed->retryDelaySeconds, 2.0f);

    adsdk::NetworkSettings base;
    base.videoSeconds = 8;
    const auto kept = adsdk::NetworkSettings::Parse("delay=0", error, base);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->videoSeconds, 8.0f) << "what the line leaves out keeps the base's value";
    EXPECT_TRUE(adsdk::NetworkSettings::Parse("", error).has_value());

    // Each breaks one rule: a flag that is neither on nor off, a negative delay, one that is not a
    // number, a trailing unit, an unknown key, a key without a value, and an empty entry between
    // commas.
    for (const char* bad : {"fill=2", "delay=-1", "delay=nan", "delay=1s", "colour=red", "fill", "delay=0,,fill=1"}) {
        error.clear();
        EXPECT_FALSE(adsdk::NetworkSettings::Parse(bad, error).has_value()) << bad;
        EXPECT_NE(error.find("bad ad network setting"), std::string::npos) << bad;
    }
    // The first entry is good, so the error has to quote the second and not simply the start of
    // the line.
    adsdk::NetworkSettings::Parse("delay=0.5,fill=maybe", error);
    EXPECT_NE(error.find("\"fill=maybe\""), std::string::npos) << error;
}

}  // namespace
