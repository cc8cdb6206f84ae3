// The number format of the needs and the whole-number reader, independent of the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <sstream>

#include "General/SaveFormat.h"
#include "General/SaveFormatError.h"
#include "General/SaveText.h"

namespace {

using Korvani::General::SaveFormat;
using Korvani::General::SaveFormatError;
using Korvani::General::SaveText;

// Pins down the text form of floats and whole numbers in a save, and how text is cut into pieces.
// Tables of cases feed parameterized tests that run one body per value; the other tests cover
// rounding, random bit patterns and a locale with a decimal comma. Failures are told apart by
// type: a float that has no text raises std::invalid_argument, while text that cannot be read
// raises SaveFormatError. The locale test changes process-wide state and restores it at its end.
struct FloatCase {
    float value;
    const char* text;
};

class FloatFormat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatFormat, WritesAndReadsBack) {
    const auto& c = GetParam();
    EXPECT_EQ(SaveText::FormatFloat(c.value), c.text);
    // The comparison is exact, with no tolerance, so the text must lead back to the very same
    // float.
    EXPECT_EQ(SaveText::ParseFloat(c.text, "need"), c.value);
}

// The cases sit on both sides of the switch to exponents: 0.0001 stays plain but 0.000045 becomes
// 4.5E-05, and 1234567 stays plain but ten million becomes 1E+07.
INSTANTIATE_TEST_SUITE_P(Issue, FloatFormat,
                         ::testing::Values(FloatCase{100.0f, "100"}, FloatCase{99.931f, "99.931"},
                                           FloatCase{5.0f, "5"}, FloatCase{0.0001f, "0.0001"},
                                           FloatCase{4.5e-05f, "4.5E-05"},
                                           FloatCase{1e-05f, "1E-05"},
                                           FloatCase{1234567.0f, "1234567"}, FloatCase{0.0f, "0"},
                                           FloatCase{-3.25f, "-3.25"}, FloatCase{-0.069f, "-0.069"},
                                           FloatCase{1e+07f, "1E+07"}, FloatCase{0.5f, "0.5"}));

TEST(FloatFormat, RoundsToSevenSignificantDigits) {
    EXPECT_EQ(SaveText::FormatFloat(12345678.0f), "1.234568E+07");
    // The nearest float is about 1.00000012; seven digits give 1.000000, and the trailing zeros
    // and point are dropped.
    EXPECT_EQ(SaveText::FormatFloat(1.0000001f), "1");
    EXPECT_EQ(SaveText::FormatFloat(99.93099f), "99.93099");
    EXPECT_EQ(SaveText::FormatFloat(0.1f + 0.2f), "0.3");
    EXPECT_EQ(SaveText::FormatFloat(100.0f - 0.069f * 3), "99.793");
    // The sign of a negative zero is lost, so both zeros share one text.
    EXPECT_EQ(SaveText::FormatFloat(-0.0f), "0");
    EXPECT_EQ(SaveText::FormatFloat(3.4028235e+38f),
              "3.402823E+38");  // seven digits, even if lossy
    EXPECT_EQ(SaveText::FormatFloat(SaveText::ParseFloat("3.402823E+38", "need")), "3.402823E+38");
    // This is the smallest positive float, a subnormal; the next check needs the reader to accept
    // it rather than call it out of range.
    EXPECT_EQ(SaveText::FormatFloat(1.401298e-45f), "1.401298E-45");
    EXPECT_EQ(SaveText::FormatFloat(SaveText::ParseFloat("1.401298E-45", "need")), "1.401298E-45");
    EXPECT_THROW(SaveText::FormatFloat(std::numeric_limits<float>::infinity()),
                 std::invalid_argument);
    EXPECT_THROW(SaveText::FormatFloat(std::nanf("")), std::invalid_argument);
}

TEST(FloatFormat, WrittenTextIsStableUnderRereading) {
    // Whatever the float, writing what was read back gives the same text: saves are byte-stable.
    std::mt19937 rng(11);
    // The default range is all 32 bits, so subnormals, infinities and NaNs can be drawn too. The
    // fixed seed makes a failure repeatable.
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 200000; ++i) {
        std::uint32_t raw = bits(rng);
        float value;
        std::memcpy(&value, &raw, sizeof value);
        // FormatFloat throws for infinities and NaNs, which would end the sweep.
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = SaveText::FormatFloat(value);
        // Thirteen is a sign, seven digits with a point, and a four-character exponent, as in
        // -1.234568E+07.
        ASSERT_LE(text.size(), 13u) << text;
        const float back = SaveText::ParseFloat(text, "need");
        // The texts are compared, not the floats, since rounding to seven digits may already have
        // moved the value.
        ASSERT_EQ(SaveText::FormatFloat(back), text) << raw;
    }
}

TEST(FloatFormat, IndependentOfADecimalCommaLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string that the pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/install-deps.sh installs it)";
    }
    // Streams take the C++ global locale when they are made, so it is switched too. The setlocale
    // check comes first because std::locale throws for a name it does not know.
    const std::locale oldGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
    // the locale writes commas ...
    std::ostringstream probe;
    probe << 99.5;
    char cbuf[16];
    std::snprintf(cbuf, sizeof cbuf, "%.1f", 99.5);
    EXPECT_EQ(std::string(cbuf), "99,5");
    // ... the save does not
    EXPECT_EQ(SaveText::FormatFloat(99.931f), "99.931");
    EXPECT_EQ(SaveText::FormatFloat(4.5e-05f), "4.5E-05");
    EXPECT_EQ(SaveText::ParseFloat("99.931", "need"), 99.931f);
    EXPECT_THROW(SaveText::ParseFloat("99,931", "need"), SaveFormatError);
    Korvani::General::FundamentalLevels levels{99.931f, 0.5f, 100, 4.5e-05f, 12.25f, 1};
    const std::string text = SaveFormat::EncodeFundamentalLevels(levels);
    EXPECT_EQ(text, "99.931;0.5;100;4.5E-05;12.25;1");
    const auto back = SaveFormat::DecodeFundamentalLevels(text);
    EXPECT_EQ(back.food, 99.931f);
    EXPECT_EQ(back.toilet, 4.5e-05f);
    // The C++ locale goes back first: installing a named one also sets the C locale, so the saved
    // C setting has to be applied last.
    std::locale::global(oldGlobal);
    std::setlocale(LC_ALL, saved.c_str());
}

class MalformedFloats : public ::testing::TestWithParam<const char*> {};
TEST_P(MalformedFloats, RaiseSaveFormatError) {
    EXPECT_THROW(SaveText::ParseFloat(GetParam(), "need"), SaveFormatError);
}
// The whole text must be a number, so stray spaces, a leading plus and a bare exponent fail. 1e39
// is beyond the largest float, about 3.4E+38.
INSTANTIATE_TEST_SUITE_P(Issue, MalformedFloats,
                         ::testing::Values("", " ", "1 ", " 1", "+1", "1,5", "abc", "inf", "-inf",
                                           "nan", "NaN", "infinity", "1e39", "1E+39", "0x10",
                                           "1..2", "--1", "1E", "E5", "١"));

// The limits are not symmetric: 1E-50 quietly reads as zero, whereas 1E+39 in the table above is
// an error.
TEST(ParseFloat, AcceptsOtherPlainDecimalForms) {
    EXPECT_EQ(SaveText::ParseFloat("99.9310", "need"), 99.931f);
    EXPECT_EQ(SaveText::ParseFloat("4.5e-05", "need"), 4.5e-05f);
    EXPECT_EQ(SaveText::ParseFloat("1E-50", "need"), 0.0f);  // below the smallest float
}

class MalformedInts : public ::testing::TestWithParam<const char*> {};
TEST_P(MalformedInts, RaiseSaveFormatError) {
    EXPECT_THROW(SaveText::ParseInt(GetParam(), "n"), SaveFormatError);
}
// 2147483648 and -2147483649 are each one step outside 32 bits; the twenty nines do not fit in 64
// bits either.
INSTANTIATE_TEST_SUITE_P(Issue, MalformedInts,
                         ::testing::Values("", "-", "+1", " 1", "1 ", "1.0", "1e3", "0x1",
                                           "2147483648", "-2147483649", "99999999999999999999", "١",
                                           "a1", "1a"));

TEST(ParseInt, PlainDecimalWithLeadingZerosAndSign) {
    EXPECT_EQ(SaveText::ParseInt("007", "n"), 7);
    EXPECT_EQ(SaveText::ParseInt("-5", "n"), -5);
    // Written as a subtraction because 2147483648 does not fit an int, so the literal would take a
    // wider type before the minus applies.
    EXPECT_EQ(SaveText::ParseInt("-2147483648", "n"), -2147483647 - 1);
    EXPECT_EQ(SaveText::ParseInt("2147483647", "n"), 2147483647);
    EXPECT_THROW(SaveText::ParseIntIn("50", 0, 49, "townsperson index"), SaveFormatError);
    try {
        SaveText::ParseIntIn("-1", 0, 49, "townsperson index");
    } catch (const SaveFormatError& e) {
        EXPECT_NE(e.Detail().find("townsperson index -1 is outside 0 to 49"), std::string::npos)
            << e.Detail();
    }
}

TEST(Split, KeepsEmptyPieces) {
    EXPECT_EQ(SaveText::Split("", ';').size(), 1u);
    // The pieces are "a", "", "b" and "": a trailing separator still opens a last, empty piece.
    EXPECT_EQ(SaveText::Split("a;;b;", ';').size(), 4u);
    EXPECT_THROW(SaveText::SplitExactly("a;b", ';', 3, "x"), SaveFormatError);
}

}  // namespace
