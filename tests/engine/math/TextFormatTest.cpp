/*
 * Compares the exact text that engine::ToString, FormatNumber and Format give for numbers, flags
 * and strings. Each table row pairs a callable with its expected text, and one parameterized test
 * body runs the rows of all three tables, so a conversion happens while its test runs and not
 * while the table is built. A separate test puts a comma-decimal locale in force, calls the same
 * functions and ParseFloat, and checks that they still use the point.
 */
#include "engine/math/TextFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <functional>
#include <limits>
#include <locale>
#include <ostream>
#include <string>

#include "engine/math/Utf8.h"

using engine::Format;
using engine::FormatNumber;
using engine::ToString;

// Holding a call instead of a finished string lets float, double, int and multi-argument calls
// share one table, and a conversion that throws fails only its own case.
struct TextCase {
    std::function<std::string()> make;
    std::string expected;
};

// Names the case by its expected text in test listings.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.expected << '"';
}

// Carries nothing but the row; the prefixes of the three instantiations keep their case names
// apart.
class TextFormats : public testing::TestWithParam<TextCase> {};

TEST_P(TextFormats, WriteTheGameText) {
    EXPECT_EQ(GetParam().make(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    GeneralForm, TextFormats,
    testing::Values(
        TextCase{[] { return ToString(59.0f); }, "59"},
        TextCase{[] { return ToString(12.5f); }, "12.5"},
        TextCase{[] { return ToString(0.1f); }, "0.1"},
        TextCase{[] { return ToString(-3.0f); }, "-3"},
        TextCase{[] { return ToString(1e7f); }, "1E+07"},
        TextCase{[] { return ToString(1234567.0f); }, "1234567"},
        TextCase{[] { return ToString(12345678.0f); }, "1.234568E+07"},
        TextCase{[] { return ToString(0.0001f); }, "0.0001"},
        TextCase{[] { return ToString(0.00001f); }, "1E-05"},
        TextCase{[] { return ToString(1.0f / 3.0f); }, "0.3333333"},
        TextCase{[] { return ToString(-0.0f); }, "0"},
        TextCase{[] { return ToString(std::numeric_limits<float>::infinity()); }, "Infinity"},
        TextCase{[] { return ToString(std::numeric_limits<float>::quiet_NaN()); }, "NaN"},
        TextCase{[] { return ToString(0.1); }, "0.1"},
        TextCase{[] { return ToString(1.0 / 3.0); }, "0.333333333333333"},
        TextCase{[] { return ToString(-42); }, "-42"},
        TextCase{[] { return ToString(std::int64_t{1} << 40); }, "1099511627776"},
        TextCase{[] { return ToString(4000000000u); }, "4000000000"}));

// D pads the digits and leaves the sign out of the count, so -5 as D2 is -05. Halves round away
// from zero: 2.5 gives 3 and -2.5 gives -3. Rounding starts from the short decimal form, not the
// exact binary value: 1.005f is stored slightly below 1.005, yet F2 gives 1.01. A 0 forces a digit
// and # drops an empty one, so zero under #.## is an empty string. A result that rounds to zero
// loses its minus, and a percent sign multiplies by 100. Infinity ignores the format.
INSTANTIATE_TEST_SUITE_P(
    NumberFormats, TextFormats,
    testing::Values(TextCase{[] { return FormatNumber(5, "D2"); }, "05"},
                    TextCase{[] { return FormatNumber(-5, "D2"); }, "-05"},
                    TextCase{[] { return FormatNumber(123, "D2"); }, "123"},
                    TextCase{[] { return FormatNumber(7, "D3"); }, "007"},
                    TextCase{[] { return FormatNumber(2024, "d4"); }, "2024"},
                    TextCase{[] { return FormatNumber(0, "D1"); }, "0"},
                    TextCase{[] { return FormatNumber(7, "00"); }, "07"},
                    TextCase{[] { return FormatNumber(5.0f, "00"); }, "05"},
                    TextCase{[] { return FormatNumber(7, "000"); }, "007"},
                    TextCase{[] { return FormatNumber(12.345f, "0.0"); }, "12.3"},
                    TextCase{[] { return FormatNumber(3.14159f, "0.00"); }, "3.14"},
                    TextCase{[] { return FormatNumber(0.5f, "0.00"); }, "0.50"},
                    TextCase{[] { return FormatNumber(12.0f, "0.00"); }, "12.00"},
                    TextCase{[] { return FormatNumber(-0.001f, "0.00"); }, "0.00"},
                    TextCase{[] { return FormatNumber(0.5f, "#.##"); }, ".5"},
                    TextCase{[] { return FormatNumber(12.345f, "#.##"); }, "12.35"},
                    TextCase{[] { return FormatNumber(0.0f, "#.##"); }, ""},
                    TextCase{[] { return FormatNumber(0.25f, "#0.0"); }, "0.3"},
                    TextCase{[] { return FormatNumber(-2.5f, "F0"); }, "-3"},
                    TextCase{[] { return FormatNumber(2.5f, "F0"); }, "3"},
                    TextCase{[] { return FormatNumber(123.9f, "f0"); }, "124"},
                    TextCase{[] { return FormatNumber(4.35f, "F1"); }, "4.4"},
                    TextCase{[] { return FormatNumber(1.005f, "F2"); }, "1.01"},
                    TextCase{[] { return FormatNumber(9.999f, "f2"); }, "10.00"},
                    TextCase{[] { return FormatNumber(3.0f, "f1"); }, "3.0"},
                    TextCase{[] { return FormatNumber(5, "F2"); }, "5.00"},
                    // Without a digit count F, N and P keep two decimals.
                    TextCase{[] { return FormatNumber(3.14159f, "F"); }, "3.14"},
                    TextCase{[] { return FormatNumber(1234.5, "N"); }, "1,234.50"},
                    TextCase{[] { return FormatNumber(0.5f, "p"); }, "50.00 %"},
                    TextCase{[] { return FormatNumber(1e20f, "F0"); }, "100000000000000000000"},
                    TextCase{[] { return FormatNumber(1234567, "N0"); }, "1,234,567"},
                    TextCase{[] { return FormatNumber(-1234.5678, "N2"); }, "-1,234.57"},
                    TextCase{[] { return FormatNumber(999.5f, "N0"); }, "1,000"},
                    TextCase{[] { return FormatNumber(0.5f, "P0"); }, "50 %"},
                    TextCase{[] { return FormatNumber(0.1234f, "P1"); }, "12.3 %"},
                    TextCase{[] { return FormatNumber(1234567, "#,##0"); }, "1,234,567"},
                    TextCase{[] { return FormatNumber(0.25f, "0%"); }, "25%"},
                    TextCase{[] { return FormatNumber(12.5f, "$0.0 'km'"); }, "$12.5 km"},
                    // Formats the game does not use fall back to the general form.
                    TextCase{[] { return FormatNumber(12.5f, "D2"); }, "12.5"},
                    TextCase{[] { return FormatNumber(12.5f, "X4"); }, "12.5"},
                    TextCase{[] { return FormatNumber(12.5f, ""); }, "12.5"},
                    TextCase{[] { return FormatNumber(12.5f, "hello"); }, "12.5"},
                    TextCase{
                        [] { return FormatNumber(std::numeric_limits<float>::infinity(), "F2"); },
                        "Infinity"}));

// Arguments may be used in any order and more than once, and the part after the colon is a number
// format: 4.25 under f1 gives 4.3. Doubled braces stand for one literal brace. A placeholder that
// cannot be filled, because its index has no argument, is not a number or is never closed, is
// copied as it stands, so "{0} and {1}" with the single argument 1 gives "1 and {1}".
INSTANTIATE_TEST_SUITE_P(
    CompositeFormats, TextFormats,
    testing::Values(TextCase{[] { return Format("{0}", 59.0f); }, "59"},
                    TextCase{[] { return Format("{1} of {0}", 40, "12"); }, "12 of 40"},
                    TextCase{[] { return Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, 3); }, "01:02:03"},
                    TextCase{[] { return Format("({0:f1})", 4.25f); }, "(4.3)"},
                    TextCase{[] { return Format("{0}{0}", 'x'); }, "xx"},
                    TextCase{[] { return Format("isother:{0}", true); }, "isother:True"},
                    TextCase{[] { return Format("{0}", false); }, "False"},
                    TextCase{[] { return Format("{0}", std::string("text")); }, "text"},
                    TextCase{[] { return Format("{0}", 0.1); }, "0.1"},
                    TextCase{[] { return Format("{{0}} is {0}", 1); }, "{0} is 1"},
                    TextCase{[] { return Format("a}}b"); }, "a}b"},
                    TextCase{[] { return Format("{0} and {1}", 1); }, "1 and {1}"},
                    TextCase{[] { return Format("{x} {0", 1); }, "{x} {0"},
                    TextCase{[] { return Format("{-1}", 1); }, "{-1}"},
                    TextCase{[] { return Format("", 1); }, ""}));

namespace {

// A decimal comma and dot grouping, as many player machines have.
struct CommaDecimals : std::numpunct<char> {
    // A stream using this facet would write 1234.5 as 1.234,5, the reverse of the punctuation
    // expected below.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // This is a byte of value 3, not the digit character: groups hold three digits, and the last
    // entry repeats for the groups further left.
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

// Covers both the C++ global locale, which new streams pick up, and the C locale, which the printf
// and strtod families read. Results are gathered first and checked only after both are restored,
// so a failed check cannot leave the changed locale to later tests.
TEST(TextFormat, IgnoresTheMachineLocale) {
    // The new locale takes over the facet and deletes it with its last user, so there is no delete
    // here.
    std::locale savedGlobal =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    std::string savedC = std::setlocale(LC_ALL, nullptr);
    // Where the name is unknown, setlocale returns null and changes nothing, and only the C++ half
    // is put to the test.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // where the machine has it
    std::string general = ToString(12.5f);
    std::string grouped = FormatNumber(1234.5f, "N1");
    std::string composite = Format("{0:F2}", 0.5);
    float parsed = 0;
    // A parser that followed a comma locale would stop at the point and read 2, so both the flag
    // and the value are checked.
    bool parsedOk = engine::ParseFloat("2.25", parsed);
    std::setlocale(LC_ALL, savedC.c_str());
    std::locale::global(savedGlobal);

    EXPECT_EQ(general, "12.5");
    EXPECT_EQ(grouped, "1,234.5");
    EXPECT_EQ(composite, "0.50");
    EXPECT_TRUE(parsedOk);
    EXPECT_EQ(parsed, 2.25f);
}
