#include <gtest/gtest.h>

#include "AppOptions.h"

namespace {

TEST(AppOptions, ParsesEveryFlagWithItsValue) {
    auto parsed = app::ParseArguments({"--seconds", "3.5", "--scene", "Loading", "--data-dir", "/tmp/r",
                                       "--log-level", "warning", "--offline", "--size", "1920x1080", "--fps",
                                       "--uncapped", "--screenshot", "a.png", "--after", "3", "--autopilot"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const app::AppOptions& o = parsed.options;
    EXPECT_EQ(o.seconds, 3.5);
    EXPECT_EQ(o.startScene, "Loading");
    EXPECT_EQ(o.dataDir, "/tmp/r");
    EXPECT_EQ(o.logLevel, engine::LogLevel::Warning);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(o.height, 1080);
    EXPECT_TRUE(o.showFps);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.after, 3.0);
    EXPECT_TRUE(o.uncapped);
    EXPECT_TRUE(o.autopilot);
    EXPECT_TRUE(app::ParseArguments({"--headless", "--seconds", "1"}).options.headless);
}

TEST(AppOptions, DefaultsWithoutFlags) {
    auto parsed = app::ParseArguments({});
    ASSERT_TRUE(parsed.ok);
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_FALSE(parsed.options.seconds.has_value());
    EXPECT_FALSE(parsed.options.autopilot);
    EXPECT_EQ(parsed.options.width, 1280);
    EXPECT_EQ(parsed.options.height, 720);
}

TEST(AppOptions, BadValuesNameTheFlag) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--seconds", "nan"}, "--seconds"},  {{"--seconds", "1e9"}, "--seconds"},
        {{"--after", "-1"}, "--after"},       {{"--size", "100x100"}, "--size"},
        {{"--size", "axb"}, "--size"},        {{"--data-dir"}, "--data-dir"},
        {{"--scene", ""}, "--scene"},         {{"--log-level", "verbose"}, "--log-level"},
        {{"-x"}, "\"-x\""},
        {{"--headless", "--screenshot", "x.png"}, "--headless"},
        {{"--headless", "--bench-render"}, "--headless"},
        {{"--screenshot", "x.png", "--seconds", "1", "--after", "2"}, "--seconds"},
    };
    for (const auto& [args, mentions] : cases) {
        auto parsed = app::ParseArguments(args);
        EXPECT_FALSE(parsed.ok) << args.front();
        EXPECT_NE(parsed.error.find(mentions), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line";
    }
}

}  // namespace
