#include "focus/decision_report.h"

#include "app/conversions.h"
#include "app/texts.h"

namespace tav {

static_assert(std::size(texts::kWhy) == static_cast<int>(DecisionReport::Why::FirstHold) + static_cast<int>(Hold::Never));

void DecisionReport::ShowOn(Label* line) {
    line_ = line;
    if (line_) line_->SetCaption(texts::kWhyNone);
}

void DecisionReport::Tell(Why why, WindowHandle w, long long ms) {
    if (!Listening() || (why == Why::Paused && paused_)) return;
    paused_ = why == Why::Paused;
    std::string line;
    for (const char* t = texts::kWhy[static_cast<int>(why)]; *t; ++t) {
        if (*t != '{') {
            line += *t;
            continue;
        }
        if (t[1] == 'm') {
            line += DecimalText(ms);
        } else {
            const std::string name = u_.input.ProgramOfWindow(w);
            line += name.empty() ? texts::kWhyUnknown : name;
        }
        while (*t != '}') ++t;
    }
    if (line_) line_->SetCaption(line);
    if (u_.options.Flag(Option::LogDecisions)) Log(line);
}

// The log is for reading after the fact, so it is kept short enough to open:
// past the limit the older half goes, cut at a line's end.
void DecisionReport::Log(const std::string& line) {
    const std::string folder = u_.files.GetEnv("LOCALAPPDATA");
    if (folder.empty()) return;
    const std::string path = folder + "\\Tavorin\\decisions.log";
    if (logSize_ < 0) logSize_ = static_cast<long long>(u_.files.ReadFile(path).size());
    const CivilTime t = u_.files.LocalTime();
    char stamp[] = "0000-00-00 00:00:00 ";
    const int fields[] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
    // Each field's last digit; the year has four, the others two.
    for (int i = 0, end = 3; i < 6; ++i, end += 3)
        for (int n = fields[i], k = end; k > end - (i == 0 ? 4 : 2); --k, n /= 10)
            stamp[k] = static_cast<char>('0' + n % 10);
    const std::string entry = stamp + line + "\r\n";
    bool ok = true;
    if (logSize_ + static_cast<long long>(entry.size()) <= kLogLimit) {
        ok = u_.files.WriteFile(path, entry, true);
        logSize_ += static_cast<long long>(entry.size());
    } else {
        std::string kept = u_.files.ReadFile(path);
        const std::size_t cut = kept.find('\n', kept.size() / 2);
        kept = (cut == std::string::npos ? std::string() : kept.substr(cut + 1)) + entry;
        ok = u_.files.WriteFile(path, kept, false);
        logSize_ = static_cast<long long>(kept.size());
    }
    if (!ok) logSize_ = -1;
}

}  // namespace tav
