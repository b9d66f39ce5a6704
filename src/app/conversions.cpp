#include "app/conversions.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "platform/errors.h"

namespace tav {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// An unsigned integer of up to 4096 bits, least significant limb first. The
// two conversions between decimal text and double need exact arithmetic on
// numbers that large (768 digits, or a double's exact expansion); the C
// library's strtod and printf would do it too, but with their formatter and
// gdtoa they were some 40 KB of the exe.
class BigNumber {
public:
    explicit BigNumber(std::uint64_t v = 0) {
        limb_[0] = static_cast<std::uint32_t>(v);
        limb_[1] = static_cast<std::uint32_t>(v >> 32);
        size_ = limb_[1] ? 2 : limb_[0] ? 1 : 0;
    }
    bool IsZero() const { return size_ == 0; }
    void MulAdd(std::uint32_t m, std::uint32_t add) {
        std::uint64_t carry = add;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t t = std::uint64_t{limb_[i]} * m + carry;
            limb_[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry && size_ < kLimbs) limb_[size_++] = static_cast<std::uint32_t>(carry);
    }
    void MulPow5(long n) {
        for (; n >= 13; n -= 13) MulAdd(1220703125u, 0);  // 5^13
        std::uint32_t m = 1;
        for (; n > 0; --n) m *= 5;
        MulAdd(m, 0);
    }
    void ShiftLeft(long bits) {
        if (size_ == 0 || bits <= 0) return;
        const int words = static_cast<int>(bits / 32), rest = static_cast<int>(bits % 32);
        const int top = std::min(size_ + words + 1, kLimbs);
        for (int i = top - 1; i >= 0; --i) {
            const int from = i - words;
            std::uint32_t v = from >= 0 && from < size_ ? limb_[from] << rest : 0;
            if (rest && from - 1 >= 0 && from - 1 < size_) v |= limb_[from - 1] >> (32 - rest);
            limb_[i] = v;
        }
        size_ = top;
        Trim();
    }
    void ShiftRightOne() {
        for (int i = 0; i < size_; ++i) limb_[i] = (limb_[i] >> 1) | (i + 1 < size_ ? limb_[i + 1] << 31 : 0);
        Trim();
    }
    long BitLength() const {
        return size_ == 0 ? 0 : 32L * (size_ - 1) + std::bit_width(limb_[size_ - 1]);
    }
    bool Bit(long i) const {
        return i / 32 < size_ && ((limb_[i / 32] >> (i % 32)) & 1u);
    }
    bool AnyBitBelow(long n) const {
        for (long i = 0; i < n / 32 && i < size_; ++i)
            if (limb_[i]) return true;
        return n % 32 && n / 32 < size_ && (limb_[n / 32] & ((1u << (n % 32)) - 1));
    }
    int Compare(const BigNumber& o) const {
        if (size_ != o.size_) return size_ < o.size_ ? -1 : 1;
        for (int i = size_ - 1; i >= 0; --i)
            if (limb_[i] != o.limb_[i]) return limb_[i] < o.limb_[i] ? -1 : 1;
        return 0;
    }
    void Subtract(const BigNumber& o) {  // o <= *this
        std::int64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            std::int64_t t = std::int64_t{limb_[i]} - (i < o.size_ ? o.limb_[i] : 0) - borrow;
            borrow = t < 0;
            limb_[i] = static_cast<std::uint32_t>(t + (borrow << 32));
        }
        Trim();
    }
    std::uint32_t DivSmall(std::uint32_t d) {  // returns the remainder
        std::uint64_t r = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint64_t t = (r << 32) | limb_[i];
            limb_[i] = static_cast<std::uint32_t>(t / d);
            r = t % d;
        }
        Trim();
        return static_cast<std::uint32_t>(r);
    }
    // Decimal digits, most significant first; "0" for zero.
    std::string Decimal() const {
        BigNumber n = *this;
        std::string out;
        do {
            std::uint32_t chunk = n.DivSmall(1000000000u);
            for (int k = 0; k < 9; ++k, chunk /= 10) out += static_cast<char>('0' + chunk % 10);
        } while (!n.IsZero());
        while (out.size() > 1 && out.back() == '0') out.pop_back();
        return {out.rbegin(), out.rend()};
    }

private:
    static constexpr int kLimbs = 128;
    void Trim() {
        while (size_ > 0 && limb_[size_ - 1] == 0) --size_;
    }
    std::uint32_t limb_[kLimbs] = {};
    int size_ = 0;
};

// q x 2^b (q > 0, sticky: a little more than that) to the nearest double,
// halves to even, with the subnormal range and overflow to infinity.
double NearestOfBinary(std::uint64_t q, bool sticky, long b) {
    const int lz = std::countl_zero(q);
    q <<= lz;
    b -= lz;
    const long e = b + 63;  // the value lies in [2^e, 2^(e+1))
    if (e > 1023) return HUGE_VAL;
    const long keep = e >= -1022 ? 53 : e + 1075;  // significant bits the double holds
    if (keep < 0) return 0.0;
    if (keep == 0) {
        // At or above half the smallest subnormal: exactly half goes to 0 (even).
        return std::bit_cast<double>(std::uint64_t{(q << 1) != 0 || sticky});
    }
    const int drop = static_cast<int>(64 - keep);
    std::uint64_t m = q >> drop;
    const std::uint64_t rest = q & ((std::uint64_t{1} << drop) - 1), half = std::uint64_t{1} << (drop - 1);
    if (rest > half || (rest == half && (sticky || (m & 1)))) ++m;
    // A rounding that carries into the next power of two carries into the
    // exponent field by itself; past the largest double it reads as infinity.
    const std::uint64_t bits = e >= -1022 ? (static_cast<std::uint64_t>(e + 1022) << 52) + m : m;
    return std::bit_cast<double>(bits);
}

// The double nearest to the decimal digits[0..len) x 10^power (no leading
// zero, len > 0).
double NearestOfDecimal(const char* digits, std::size_t len, long long power) {
    const long long magnitude = static_cast<long long>(len) + power;  // value < 10^magnitude
    if (magnitude > 310) return HUGE_VAL;
    if (magnitude < -324) return 0.0;  // under half the smallest subnormal
    BigNumber n;
    for (std::size_t i = 0; i < len; ++i) n.MulAdd(10, static_cast<std::uint32_t>(digits[i] - '0'));
    if (power >= 0) {
        n.MulPow5(static_cast<long>(power));
        n.ShiftLeft(static_cast<long>(power));
        const long length = n.BitLength(), shift = std::max(0L, length - 64);
        std::uint64_t q = 0;
        for (long i = length - 1; i >= shift; --i) q = (q << 1) | n.Bit(i);
        return NearestOfBinary(q, n.AnyBitBelow(shift), shift);
    }
    // digits / 10^m = (digits / 5^m) x 2^-m: a quotient of 63 or 64 bits,
    // scaled by s, and whether anything remains.
    const long m = static_cast<long>(-power);
    BigNumber d(1);
    d.MulPow5(m);
    const long s = 63 + d.BitLength() - n.BitLength();
    if (s > 0) n.ShiftLeft(s);
    else d.ShiftLeft(-s);
    d.ShiftLeft(63);
    std::uint64_t q = 0;
    for (int bit = 63; bit >= 0; --bit) {
        if (n.Compare(d) >= 0) {
            n.Subtract(d);
            q |= std::uint64_t{1} << bit;
        }
        d.ShiftRightOne();
    }
    return NearestOfBinary(q, !n.IsZero(), -m - s);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, const NumberLocale& loc) {
    size_t i = 0, n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    while (n > i && IsBlank(text[n - 1])) --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Only significant digits are kept, with the power of ten they stand at:
    // leading zeros carry no value however many there are. 768 digits decide
    // the nearest double in every case; a non-zero digit beyond them can only
    // break a tie, so it is kept as one sticky digit. A fixed buffer: no
    // allocation, whatever the length of the text.
    constexpr size_t kSignificant = 768;
    char buf[kSignificant + 32];
    size_t len = 0;
    long long scale = 0;  // the value is digits x 10^scale
    bool sticky = false;
    auto digit = [&](char c, bool fraction) {
        if (len == 0 && c == '0') {
            if (fraction) --scale;
        } else if (len < kSignificant) {
            buf[len++] = c;
            if (fraction) --scale;
        } else {
            if (!fraction) ++scale;
            if (c != '0') sticky = true;
        }
    };
    int digits = 0;
    bool lastWasDigit = false;
    for (; i < n; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digit(c, false);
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
        for (++i; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
            digit(text[i], true);
            ++digits;
        }
    }
    if (digits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        if (i >= n || text[i] < '0' || text[i] > '9') return std::nullopt;
        for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        if (expNegative) exponent = -exponent;
    }
    if (i != n) return std::nullopt;
    if (len == 0) return negative ? -0.0 : 0.0;
    // Most texts the ticks read are small whole numbers (the idle delay, the
    // pieces of a position text). Up to 15 digits they and every step on the
    // way are exact in a double, so there is nothing to round and the exact
    // arithmetic of the general path (thousands of instructions) is not needed.
    if (!sticky && exponent + scale >= 0 && static_cast<long long>(len) + exponent + scale <= 15) {
        double v = 0;
        for (size_t k = 0; k < len; ++k) v = v * 10 + (buf[k] - '0');
        for (long long k = 0; k < exponent + scale; ++k) v *= 10;
        return negative ? -v : v;
    }
    if (sticky) {
        buf[len++] = '1';
        --scale;
    }
    // Too large to hold is an overflow for every reader (HUGE_VAL); too small
    // is zero or the nearest tiny double.
    const double v = NearestOfDecimal(buf, len, exponent + scale);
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

void FormatPositionInto(std::string& out, std::int32_t x, std::int32_t y) {
    char buf[32];
    char* p = std::to_chars(buf, buf + 12, x).ptr;
    *p++ = ',';
    if (y >= 0) *p++ = ' ';
    p = std::to_chars(p, buf + sizeof buf, y).ptr;
    out.assign(buf, p);
}

ScreenTwips InTwips(const ScreenMetrics& screen) {
    constexpr double kTwipsPerInch = 1440.0;
    ScreenTwips t;
    t.perPixelX = kTwipsPerInch / screen.dpiX;
    t.perPixelY = kTwipsPerInch / screen.dpiY;
    t.width = screen.widthPx * t.perPixelX;
    t.height = screen.heightPx * t.perPixelY;
    return t;
}

Point SplitPosition(std::string_view text, const NumberLocale& loc) {
    auto comma = text.find(',');
    if (comma == std::string_view::npos) throw TypeMismatch();
    // The pieces are read as plain numbers: a ',' group separator cannot be
    // part of them, so the split stays unambiguous in every locale.
    return {ToInt16(text.substr(0, comma), loc), ToInt16(text.substr(comma + 1), loc)};
}

std::string ShortestDecimal(double v) {
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : v < 0 ? "-inf" : "inf";
    std::string out = std::signbit(v) ? "-" : "";
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    // v = mantissa x 2^power exactly.
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (biased ? std::uint64_t{1} << 52 : 0);
    const long power = (biased ? biased : 1) - 1075;
    BigNumber n(mantissa);
    // Plain form, never an exponent: 100000 stays "100000". A whole number is
    // written exactly (1e23 as 99999999999999991611392: nearer, and no longer
    // than padding its shortest digits with zeros).
    if (v == std::trunc(v)) {
        if (power >= 0) n.ShiftLeft(power);
        else
            for (long k = 0; k < -power; ++k) n.ShiftRightOne();
        return out + n.Decimal();
    }
    // Otherwise the fewest significant digits that read back as v. A fraction
    // is exact in decimal: mantissa x 5^k / 10^k for k = -power. Rounded to
    // more and more digits (halves to even), the first that reads back is the
    // one. The floating-point std::to_chars does it in one step, but its
    // tables would be a third of the exe; this runs at start-up and on a click
    // only.
    n.MulPow5(-power);
    const std::string exact = n.Decimal();
    const long exp10 = static_cast<long>(exact.size()) - 1 + power;  // of the first digit
    std::string digits;
    const double target = std::fabs(v);
    for (std::size_t count = 1; count <= exact.size(); ++count) {
        digits.assign(exact, 0, count);
        long e = exp10;
        if (count < exact.size()) {
            const char next = exact[count];
            const bool beyond = exact.find_first_not_of('0', count + 1) != std::string::npos;
            if (next > '5' || (next == '5' && (beyond || (digits.back() - '0') % 2))) {
                std::size_t i = count;
                while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
                if (i == 0) {
                    digits.insert(digits.begin(), '1');
                    digits.pop_back();
                    ++e;
                } else {
                    ++digits[i - 1];
                }
            }
        }
        if (NearestOfDecimal(digits.data(), digits.size(), e - static_cast<long>(count) + 1) == target) {
            while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
            // A fraction: the point falls inside the digits or before them.
            if (e >= 0) {
                out.append(digits, 0, static_cast<std::size_t>(e + 1));
                out += '.';
                out.append(digits, static_cast<std::size_t>(e + 1), std::string::npos);
            } else {
                out += "0.";
                out.append(static_cast<std::size_t>(-e - 1), '0');
                out += digits;
            }
            return out;
        }
    }
    return out + exact;  // not reached: the exact digits always read back
}

std::string DecimalText(std::int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace tav
