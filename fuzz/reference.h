// A second, deliberately naive reading of the program's text rules, written
// without looking at how the program does it and sharing no code with it:
// the fuzz targets run both on the same bytes and stop at the first input on
// which they disagree. Clarity over speed everywhere.
//
// A stored text is a number when, after blanks (spaces, tabs) around it are
// dropped, it is: an optional sign; digits in which each group separator
// stands between two digits; optionally the decimal separator and more digits
// (no separators there); at least one digit in all; optionally an exponent
// letter (e, E, d or D), an optional sign and at least one digit. Its value is
// the double nearest to the decimal number written (as the settings were
// always read through a double). An integer is that value rounded to the
// nearest whole number, halves to the even neighbour; outside the target's
// range it is an overflow (6); a text that is not a number is a type
// mismatch (13).
#pragma once

#include <string>
#include <string_view>

namespace ref {

struct Locale {
    char decimal;
    char group;
};

struct Parsed {
    bool numeric = false;
    double value = 0;
};
Parsed Parse(std::string_view text, Locale loc);

// Either error (13 or 6) or value.
struct Integer {
    int error = 0;
    long long value = 0;
};
Integer ToInteger(std::string_view text, Locale loc, int bits);
Integer RoundToInteger(double v, int bits);
double NearestEven(double v);

// "x, y" with y in sign-position form: a blank before it when not negative.
std::string Position(long long x, long long y);
std::string Decimal(long long v);

struct Pair {
    int error = 0;
    long long x = 0, y = 0;
};
// Split at the first comma; both pieces as 16-bit integers, x first.
Pair Split(std::string_view text, Locale loc);

}  // namespace ref
