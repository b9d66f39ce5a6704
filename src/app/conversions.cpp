#include "app/conversions.h"

#include <charconv>
#include <cmath>

#include "app/errors.h"

namespace tav {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<double> ParseNumber(std::string_view text, const NumberLocale& loc) {
    size_t i = 0, n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    while (n > i && IsBlank(text[n - 1])) --n;
    // Normalised copy for from_chars: sign, digits, '.', exponent. Small fixed
    // buffer: anything longer than a double can say is still parsed, digits
    // past the buffer only cost precision we would round away anyway.
    char buf[64];
    size_t len = 0;
    auto put = [&](char c) {
        if (len < sizeof buf) buf[len++] = c;
    };
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int digits = 0;
    int dropped = 0;  // integer digits that did not fit the buffer
    bool lastWasDigit = false;
    for (; i < n; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            if (len < sizeof buf - 8) put(c); else ++dropped;
            ++digits;
            lastWasDigit = true;
        } else if (c == loc.group && c != loc.decimal && lastWasDigit) {
            lastWasDigit = false;  // "1,,2" is not a number
            if (i + 1 >= n || text[i + 1] < '0' || text[i + 1] > '9') return std::nullopt;
        } else {
            break;
        }
    }
    if (i < n && text[i] == loc.decimal) {
        ++i;
        bool point = false;
        for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
            if (!point) {
                put('.');
                point = true;
            }
            if (len < sizeof buf - 8) put(text[i]);
            ++digits;
        }
    }
    if (digits == 0) return std::nullopt;
    long long exponent = dropped;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        if (i >= n || text[i] < '0' || text[i] > '9') return std::nullopt;
        long long e = 0;
        for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
            if (e < 100000) e = e * 10 + (text[i] - '0');
        exponent += expNegative ? -e : e;
    }
    if (i != n) return std::nullopt;
    if (exponent != 0) {
        std::string_view e = "e";
        for (char c : e) put(c);
        char eb[24];
        auto r = std::to_chars(eb, eb + sizeof eb, exponent);
        for (char* p = eb; p < r.ptr; ++p) put(*p);
    }
    double v = 0;
    auto res = std::from_chars(buf, buf + len, v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large to hold: an overflow for every reader; too small: zero.
        v = exponent > 0 ? HUGE_VAL : 0.0;
    } else if (res.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -v : v;
}

bool IsNumeric(std::string_view text, const NumberLocale& loc) {
    return ParseNumber(text, loc).has_value();
}

double RoundHalfEven(double v) {
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

std::int16_t ToInt16(double v) {
    double r = RoundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) throw Overflow();
    return static_cast<std::int16_t>(r);
}

std::int32_t ToInt32(double v) {
    double r = RoundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw Overflow();
    return static_cast<std::int32_t>(r);
}

std::int16_t ToInt16(std::string_view text, const NumberLocale& loc) {
    auto v = ParseNumber(text, loc);
    if (!v) throw TypeMismatch();
    return ToInt16(*v);
}

std::int32_t ToInt32(std::string_view text, const NumberLocale& loc) {
    auto v = ParseNumber(text, loc);
    if (!v) throw TypeMismatch();
    return ToInt32(*v);
}

int CheckBoxValue(int v) {
    if (v < 0 || v > 2) throw InvalidPropertyValue();
    return v;
}

void FormatPositionInto(std::string& out, std::int32_t x, std::int32_t y) {
    char buf[32];
    char* p = std::to_chars(buf, buf + 12, x).ptr;
    *p++ = ',';
    if (y >= 0) *p++ = ' ';
    p = std::to_chars(p, buf + sizeof buf, y).ptr;
    out.assign(buf, p);
}

std::string FormatPosition(std::int32_t x, std::int32_t y) {
    std::string s;
    FormatPositionInto(s, x, y);
    return s;
}

Point SplitPosition(std::string_view text, const NumberLocale& loc) {
    auto comma = text.find(',');
    if (comma == std::string_view::npos) throw TypeMismatch();
    // The pieces are read as plain numbers: a ',' group separator cannot be
    // part of them, so the split stays unambiguous in every locale.
    return {ToInt16(text.substr(0, comma), loc), ToInt16(text.substr(comma + 1), loc)};
}

std::string ShortestDecimal(double v) {
    // Plain form, never an exponent: 100000 stays "100000".
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

std::string DecimalText(std::int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace tav
