#include "focus/follow_options.h"

#include "focus/monitor_of.h"

namespace tav {

namespace {

// Windows compares file names without case; ASCII folding covers the names of
// programs in practice, and leaves other letters as they are (never wrongly equal).
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ';';
        out += n;
    }
    return out;
}

struct KeyName {
    const char* text;
    HeldKey key;
};
constexpr KeyName kSuspendKeys[] = {{"Ctrl", HeldKey::Ctrl}, {"Alt", HeldKey::Alt}, {"Win", HeldKey::Win}};
constexpr HeldKey kModifiers[] = {HeldKey::Ctrl, HeldKey::Alt, HeldKey::Shift, HeldKey::Win};

}  // namespace

std::vector<std::string> ProgramNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        std::string name = Trimmed(list.substr(start, end - start));
        if (!name.empty()) names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

bool ListNames(const std::string& list, const std::string& program) {
    const std::string wanted = Trimmed(program);
    if (wanted.empty()) return false;
    for (const std::string& n : ProgramNames(list))
        if (SameName(n, wanted)) return true;
    return false;
}

std::string ListWith(const std::string& list, const std::string& program) {
    const std::string name = Trimmed(program);
    if (name.empty() || name.find(';') != std::string::npos || ListNames(list, name)) return list;
    std::vector<std::string> names = ProgramNames(list);
    names.push_back(name);
    return Joined(names);
}

std::string ListWithout(const std::string& list, const std::string& program) {
    const std::string name = Trimmed(program);
    std::vector<std::string> names;
    for (std::string& n : ProgramNames(list))
        if (!SameName(n, name)) names.push_back(std::move(n));
    return Joined(names);
}

bool FollowFilter::SuspendHeld() {
    const std::string& chosen = u_.options.Text(Option::SuspendKey);
    if (chosen.empty()) return false;
    for (const KeyName& k : kSuspendKeys) {
        if (chosen != k.text) continue;
        if (!u_.input.KeyDown(k.key)) return false;
        // With another modifier it is a shortcut being typed, not a pause.
        for (HeldKey other : kModifiers)
            if (other != k.key && u_.input.KeyDown(other)) return false;
        return true;
    }
    return false;
}

bool FollowFilter::Ignored(WindowHandle top) {
    const std::string& list = u_.options.Text(Option::IgnorePrograms);
    // Looking into another process costs a system call or two: only with a list.
    if (ProgramNames(list).empty()) return false;
    return ListNames(list, u_.input.ProgramOfWindow(top));
}

bool FollowFilter::SameMonitorAsForeground(Point pointer) {
    const WindowHandle front = u_.input.ForegroundWindow();
    WindowArea area;
    // Nothing in front (the desktop was clicked, the window just closed):
    // any monitor is another one.
    if (front == 0 || !u_.input.AreaOf(front, area)) return false;
    const std::vector<MonitorArea> monitors = u_.desktop.Monitors();
    const int at = MonitorAt(monitors, pointer);
    return at >= 0 && at == MonitorOfArea(monitors, area);
}

FollowFilter::Verdict FollowFilter::Judge(WindowHandle top) {
    if (SuspendHeld()) return Verdict::Later;
    if (Ignored(top)) return Verdict::Skip;
    if (u_.options.Flag(Option::FollowAcrossMonitorsOnly)) {
        Point pointer{};
        // The tick has just read it; a refusal now says nothing about where
        // it is, so the window is judged again on the next tick.
        if (!u_.desktop.GetCursorPos(pointer)) return Verdict::Later;
        if (SameMonitorAsForeground(pointer)) return Verdict::Skip;
    }
    return Verdict::Follow;
}

}  // namespace tav
