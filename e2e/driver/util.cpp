#include <chrono>
#include <cstdio>

#include "driver.h"

namespace e2e {

void Fail(const std::string& message) { throw Failure{message}; }

std::wstring Wide(const std::string& s) {
    if (s.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::string Utf8(const std::wstring& w) {
    if (w.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char ch : s) {
        switch (ch) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            default:
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02x", ch);
                    out += buf;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    return out + "\"";
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        // Only these: any other backslash is kept, so Windows paths pass unchanged.
        switch (s[i + 1]) {
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            default: out += '\\'; continue;
        }
        ++i;
    }
    return out;
}

std::string ExpandEnv(const std::string& s) {
    std::wstring w = Wide(s);
    DWORD n = ExpandEnvironmentStringsW(w.c_str(), nullptr, 0);
    std::wstring out(n, L'\0');
    ExpandEnvironmentStringsW(w.c_str(), out.data(), n);
    if (!out.empty() && out.back() == L'\0') out.pop_back();
    return Utf8(out);
}

int ToInt(const std::string& s) {
    try {
        std::size_t used = 0;
        int v = std::stoi(s, &used);
        if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
    Fail("not a whole number: " + Quote(s));
}

POINT ToPoint(const std::string& s) {
    auto comma = s.find(',');
    if (comma == std::string::npos) Fail("not a point x,y: " + Quote(s));
    return POINT{ToInt(s.substr(0, comma)), ToInt(s.substr(comma + 1))};
}

std::string PointText(POINT p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // A driver whose lines go nowhere looks to its caller like one that
    // stopped early without a word: say so where it can still be read, and stop.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "FAIL the driver's output is gone (error %lu) at: %s\n", GetLastError(), line.c_str());
        std::fflush(stderr);
        ExitProcess(1);
    }
}

}  // namespace e2e
