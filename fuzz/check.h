// What the fuzz targets share: the two locales and the report of an input on
// which the program and the reference model disagree.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "reference.h"

namespace fuzzcheck {

struct LocalePair {
    const char* name;
    tav::NumberLocale program;
    ref::Locale model;
};

// Where '.' is the decimal separator, and where ',' is.
inline constexpr LocalePair kLocales[] = {
    {"'.' decimal, ',' groups", {'.', ','}, {'.', ','}},
    {"',' decimal, '.' groups", {',', '.'}, {',', '.'}},
};

inline std::string Escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}

// Aborts, so that libFuzzer keeps the input as a crash artifact and stops.
[[noreturn]] inline void Disagree(const char* what, std::string_view input, const char* locale,
                                  const std::string& program, const std::string& model) {
    std::fprintf(stderr,
                 "\nDISAGREEMENT in %s\n  input:   \"%s\" (%zu bytes)\n  locale:  %s\n  program: %s\n  model:   %s\n",
                 what, Escaped(input.substr(0, 200)).c_str(), input.size(), locale, program.c_str(), model.c_str());
    std::abort();
}

inline std::string Describe(int error, long long value) {
    return error != 0 ? "error " + std::to_string(error) : std::to_string(value);
}

}  // namespace fuzzcheck
