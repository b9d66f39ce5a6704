#include "app/conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/controls.h"
#include "platform/errors.h"

namespace tav {
namespace {

const NumberLocale kDot{'.', ','};
const NumberLocale kComma{',', '.'};

struct Int16Case {
    const char* text;
    NumberLocale loc;
    int expected;  // or the error number when error != 0
    int error;
};

TEST(Conversions, StoredTextToInt16) {
    const Int16Case cases[] = {
        {"1", kDot, 1, 0},        {" 1 ", kDot, 1, 0},     {"1.5", kDot, 2, 0},
        {"2.5", kDot, 2, 0},      {"0.5", kDot, 0, 0},     {"-1.5", kDot, -2, 0},
        {"300.5", kDot, 300, 0},  {"32767", kDot, 32767, 0}, {"-32768", kDot, -32768, 0},
        {"+7", kDot, 7, 0},       {"1,5", kComma, 2, 0},   {"2,5", kComma, 2, 0},
        {"1e3", kDot, 1000, 0},   {"1,000", kDot, 1000, 0},
        {"70000", kDot, 0, kErrOverflow},   {"32767.5", kDot, 0, kErrOverflow},
        {"-32768.6", kDot, 0, kErrOverflow}, {"1e10", kDot, 0, kErrOverflow},
        {"1e400", kDot, 0, kErrOverflow},
        {"", kDot, 0, kErrTypeMismatch},     {"   ", kDot, 0, kErrTypeMismatch},
        {"abc", kDot, 0, kErrTypeMismatch},  {"1a", kDot, 0, kErrTypeMismatch},
        {"1.5", kComma, 15, 0}, {"-", kDot, 0, kErrTypeMismatch},
        {"1e", kDot, 0, kErrTypeMismatch},   {"1,,0", kDot, 0, kErrTypeMismatch},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.text);
        if (tc.error == 0) {
            EXPECT_EQ(ToInt16(tc.text, tc.loc), tc.expected);
        } else {
            try {
                ToInt16(tc.text, tc.loc);
                ADD_FAILURE() << "no error";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.Number(), tc.error);
            }
        }
    }
}

TEST(Conversions, Int32RangeAndHalves) {
    EXPECT_EQ(ToInt32("2147483647", kDot), 2147483647);
    EXPECT_EQ(ToInt32("70000", kDot), 70000);
    EXPECT_EQ(ToInt32("59998.6", kDot), 59999);
    EXPECT_THROW(ToInt32("2147483648", kDot), RuntimeError);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
}

TEST(Conversions, CheckBoxTakesOnlyThreeValues) {
    for (int v : {0, 1, 2}) EXPECT_EQ(CheckBoxValue(v), v);
    for (int v : {-1, 3, 32767}) {
        try {
            CheckBoxValue(v);
            ADD_FAILURE() << v;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kErrInvalidProperty);
        }
    }
}

TEST(Conversions, NumericTestOfCalibrationBoxes) {
    for (const char* yes : {"1", " 250 ", "2.5", "1e3", "-5", "+1", ".5", "5.", "1,000.5", "1E+3"})
        EXPECT_TRUE(IsNumeric(yes, kDot)) << yes;
    for (const char* no : {"", " ", "abc", "1.2.3", "e3", "1e", "--1", "1 2", ",5"})
        EXPECT_FALSE(IsNumeric(no, kDot)) << no;
    EXPECT_TRUE(IsNumeric("2,5", kComma));
    EXPECT_DOUBLE_EQ(*ParseNumber("1.000,25", kComma), 1000.25);
}

TEST(Conversions, PositionText) {
    struct {
        int x, y;
        const char* text;
    } cases[] = {{512, 384, "512, 384"}, {0, 0, "0, 0"}, {1023, 767, "1023, 767"},
                 {-1280, 15, "-1280, 15"}, {100, -20, "100,-20"}};
    for (const auto& tc : cases) {
        std::string written;
        FormatPositionInto(written, tc.x, tc.y);
        EXPECT_EQ(written, tc.text);
        Point p = SplitPosition(tc.text, kDot);
        EXPECT_EQ(p.x, tc.x);
        EXPECT_EQ(p.y, tc.y);
    }
    // The split works the same where the comma is the decimal separator.
    EXPECT_EQ(SplitPosition("512, 384", kComma).y, 384);
    EXPECT_THROW(SplitPosition("512 384", kDot), RuntimeError);
    EXPECT_THROW(SplitPosition("40000, 5", kDot), RuntimeError);
}

TEST(Conversions, ShortestDecimal) {
    EXPECT_EQ(ShortestDecimal(799), "799");
    EXPECT_EQ(ShortestDecimal(400), "400");
    EXPECT_EQ(ShortestDecimal(1706.5), "1706.5");
    EXPECT_EQ(ShortestDecimal(100000), "100000");
    EXPECT_EQ(ShortestDecimal(1e23), "99999999999999991611392");
    EXPECT_EQ(ShortestDecimal(-0.0), "-0");
    EXPECT_EQ(ShortestDecimal(0.1), "0.1");
    EXPECT_EQ(ShortestDecimal(-1706.667), "-1706.667");
    EXPECT_EQ(ShortestDecimal(9.5), "9.5");
    EXPECT_EQ(ShortestDecimal(0.3 - 0.1), "0.19999999999999998");
    EXPECT_EQ(ShortestDecimal(5e-324), "0." + std::string(323, '0') + "5");
}

// The program's own exact arithmetic against the C library's: the shortest
// digits that read back (printf rounding to more and more digits, strtod
// reading them), over doubles of every size with a fraction, and whole ones.
TEST(Conversions, ShortestDecimalMatchesTheCLibrary) {
    auto reference = [](double v) {
        char buf[800];
        if (v == std::trunc(v)) {
            std::snprintf(buf, sizeof buf, "%.0f", v);
            return std::string(buf);
        }
        for (int digits = 1; digits <= 17; ++digits) {
            std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
            if (std::strtod(buf, nullptr) == v) break;
        }
        // Written plain, as the program writes it.
        std::string mantissa, out = buf[0] == '-' ? "-" : "";
        const char* p = buf + (buf[0] == '-');
        for (; *p != 'e'; ++p)
            if (*p != '.') mantissa += *p;
        while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
        const long e = std::strtol(p + 1, nullptr, 10);
        if (e >= 0) return out + mantissa.substr(0, e + 1) + "." + mantissa.substr(e + 1);
        return out + "0." + std::string(static_cast<size_t>(-e - 1), '0') + mantissa;
    };
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 4000; ++i) {
        const std::uint64_t bits = next();
        double v = std::bit_cast<double>(bits);
        if (!std::isfinite(v)) continue;
        // Also small numbers with a few decimals, as a density other than 96 DPI gives.
        if (i % 2) v = static_cast<double>(static_cast<std::int64_t>(bits % 2000000) - 1000000) / 3.0;
        ASSERT_EQ(ShortestDecimal(v), reference(v)) << "bits " << bits;
    }
}

}  // namespace
}  // namespace tav
