/*
 * Pins down which attribute texts convert to integers, floats, booleans and lists, and which are
 * refused. The two numeric tests run tables in which nullopt marks a refusal, and they also
 * require a reason exactly when there is no value. The boolean and list tests compare results
 * directly. List splitting is tested apart from number conversion, so an empty piece is kept here
 * rather than judged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "xml/ValueConversion.h"

namespace {

using xml::ToBool;
using xml::ToFloat;
using xml::ToInt32;

TEST(ValueConversionTest, Integers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Surrounding spaces, a plus sign and leading zeros are accepted, and "007" is decimal 7. The
    // limits are tested from both sides: 2147483647 converts, while 2147483648 is refused rather
    // than wrapped or clamped.
    const Case cases[] = {
        {"0", 0},           {"12", 12},          {" -3 ", -3},       {"+7", 7},
        {"007", 7},         {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
        {"", std::nullopt}, {"  ", std::nullopt}, {"-", std::nullopt}, {"1.0", std::nullopt},
        {"1 2", std::nullopt}, {"0x10", std::nullopt}, {"1e3", std::nullopt}, {"١", std::nullopt},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"--1", std::nullopt}, {"12abc", std::nullopt},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each case starts with an empty reason and cannot
        // inherit one from the case before.
        std::string why;
        EXPECT_EQ(ToInt32(c.text, &why), c.value) << '"' << c.text << '"';
        EXPECT_EQ(why.empty(), c.value.has_value()) << '"' << c.text << "\": " << why;
    }
}

TEST(ValueConversionTest, Numbers) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // The comparison is exact, so "+1.5E-1" must give the very float that 0.15f denotes. "1e39" is
    // refused because the largest finite float is about 3.4e38.
    const Case cases[] = {
        {"3", 3.0f},          {"-0.5", -0.5f},      {".5", 0.5f},          {"2.", 2.0f},
        {" 1e3 ", 1000.0f},   {"+1.5E-1", 0.15f},   {"7", 7.0f},
        {"", std::nullopt},   {".", std::nullopt},  {"1,5", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"1e39", std::nullopt}, {"0x1p3", std::nullopt}, {"1e", std::nullopt},
        {"e5", std::nullopt}, {"3 7", std::nullopt}, {"- 1", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(ToFloat(c.text, &why), c.value) << '"' << c.text << '"';
        EXPECT_EQ(why.empty(), c.value.has_value()) << '"' << c.text << "\": " << why;
    }
}

TEST(ValueConversionTest, Booleans) {
    EXPECT_EQ(ToBool("true"), true);
    EXPECT_EQ(ToBool(" False "), false);
    EXPECT_EQ(ToBool("TRUE"), true);
    // The whole word has to match: "truely" starts with "true" and is still refused, and so are
    // the digits 1 and 0.
    for (const char* text : {"", "1", "0", "yes", "truely"}) EXPECT_EQ(ToBool(text), std::nullopt) << text;
}

TEST(ValueConversionTest, ListsKeepEmptyPieces) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(xml::SplitKeepingEmpty("1_0_0_1_1_0", '_'), (Pieces{"1", "0", "0", "1", "1", "0"}));
    EXPECT_EQ(xml::SplitKeepingEmpty("1__1", '_'), (Pieces{"1", "", "1"}));
    EXPECT_EQ(xml::SplitKeepingEmpty("3 7", ' '), (Pieces{"3", "7"}));
    // A trailing separator adds an empty last piece, so the count is the number of separators plus
    // one: two spaces give three pieces.
    EXPECT_EQ(xml::SplitKeepingEmpty("3 7 ", ' '), (Pieces{"3", "7", ""}));
    EXPECT_EQ(xml::SplitKeepingEmpty("", '_'), (Pieces{""}));
    EXPECT_EQ(xml::SplitKeepingEmpty("_", '_'), (Pieces{"", ""}));
}

}  // namespace
