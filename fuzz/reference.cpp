#include "reference.h"

#include <cmath>
#include <cstdlib>

namespace ref {
namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Blank(char c) { return c == ' ' || c == '\t'; }
bool ExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

}  // namespace

Parsed Parse(std::string_view text, Locale loc) {
    size_t b = 0, e = text.size();
    while (b < e && Blank(text[b])) ++b;
    while (e > b && Blank(text[e - 1])) --e;
    size_t i = b;
    std::string sign;
    if (i < e && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? "-" : "";
    std::string whole, fraction, exponent;
    while (i < e) {
        if (Digit(text[i])) {
            whole += text[i++];
        } else if (text[i] == loc.group && i > b && Digit(text[i - 1]) && i + 1 < e && Digit(text[i + 1])) {
            ++i;
        } else {
            break;
        }
    }
    if (i < e && text[i] == loc.decimal) {
        ++i;
        while (i < e && Digit(text[i])) fraction += text[i++];
    }
    if (whole.empty() && fraction.empty()) return {};
    if (i < e && ExponentLetter(text[i])) {
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
        size_t first = i;
        while (i < e && Digit(text[i])) exponent += text[i++];
        if (i == first) return {};
    }
    if (i != e) return {};
    // strtod reads every digit and rounds correctly: the nearest double.
    std::string plain = sign + (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);
    if (!exponent.empty()) plain += "e" + exponent;
    return {true, std::strtod(plain.c_str(), nullptr)};
}

double NearestEven(double v) {
    // The default floating-point environment rounds ties to even.
    return std::nearbyint(v);
}

Integer RoundToInteger(double v, int bits) {
    const double high = std::ldexp(1.0, bits - 1);  // 32768 or 2147483648
    const double r = NearestEven(v);
    if (!(r >= -high && r < high)) return {6, 0};
    return {0, static_cast<long long>(r)};
}

Integer ToInteger(std::string_view text, Locale loc, int bits) {
    Parsed p = Parse(text, loc);
    if (!p.numeric) return {13, 0};
    return RoundToInteger(p.value, bits);
}

std::string Decimal(long long v) {
    unsigned long long magnitude = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return (v < 0 ? "-" : "") + digits;
}

std::string Position(long long x, long long y) { return Decimal(x) + "," + (y < 0 ? "" : " ") + Decimal(y); }

Pair Split(std::string_view text, Locale loc) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) return {13, 0, 0};
    Integer x = ToInteger(text.substr(0, comma), loc, 16);
    if (x.error != 0) return {x.error, 0, 0};
    Integer y = ToInteger(text.substr(comma + 1), loc, 16);
    if (y.error != 0) return {y.error, 0, 0};
    return {0, x.value, y.value};
}

}  // namespace ref
