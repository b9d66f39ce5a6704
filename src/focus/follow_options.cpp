#include "focus/follow_options.h"

#include "focus/monitor_of.h"

namespace tav {

namespace {

// Windows compares file names without case; ASCII folding covers the names of
// programs in practice, and leaves other letters as they are (never wrongly equal).
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

void Append(std::string& list, std::string_view name) {
    if (!list.empty()) list += ';';
    list += name;
}

struct KeyName {
    const char* text;
    HeldKey key;
};
constexpr KeyName kSuspendKeys[] = {{"Ctrl", HeldKey::Ctrl}, {"Alt", HeldKey::Alt}, {"Win", HeldKey::Win}};
constexpr HeldKey kModifiers[] = {HeldKey::Ctrl, HeldKey::Alt, HeldKey::Shift, HeldKey::Win};

}  // namespace

// Views into list, which must outlive them. (Views, not copies: a vector of
// strings here once took the MinGW-w64 12 link-time optimiser down.)
std::vector<std::string_view> ProgramNames(std::string_view list) {
    std::vector<std::string_view> names;
    while (true) {
        const std::size_t end = list.find(';');
        const std::string_view name = Trimmed(list.substr(0, end));
        if (!name.empty()) names.push_back(name);
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return names;
}

bool ListNames(std::string_view list, std::string_view program) {
    const std::string_view wanted = Trimmed(program);
    if (wanted.empty()) return false;
    for (std::string_view n : ProgramNames(list))
        if (SameName(n, wanted)) return true;
    return false;
}

std::string ListWith(std::string_view list, std::string_view program) {
    const std::string_view name = Trimmed(program);
    std::string out;
    for (std::string_view n : ProgramNames(list)) Append(out, n);
    if (!name.empty() && name.find(';') == std::string_view::npos && !ListNames(list, name)) Append(out, name);
    return out;
}

std::string ListWithout(std::string_view list, std::string_view program) {
    const std::string_view name = Trimmed(program);
    std::string out;
    for (std::string_view n : ProgramNames(list))
        if (!SameName(n, name)) Append(out, n);
    return out;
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

// Alt let go alone puts the window in front into its menu bar (where it
// keeps the keyboard, so the window under the pointer could not have it
// either), Win let go alone opens Start: a key held to stop following while
// the pointer moved onto another window is masked once for that window. A
// plain tap, with no move meanwhile, does what Windows does.
bool FollowFilter::SuspendHeldMasked(WindowHandle top) {
    if (!SuspendHeld()) {
        maskedFor_ = 0;
        return false;
    }
    const std::string& chosen = u_.options.Text(Option::SuspendKey);
    if (chosen != "Ctrl" && maskedFor_ != top) {
        u_.input.MaskHeldKey();
        maskedFor_ = top;
    }
    return true;
}

FollowFilter::Verdict FollowFilter::Judge(WindowHandle top) {
    if (SuspendHeldMasked(top)) return Say(Verdict::Later, Cause::SuspendKey);
    if (Ignored(top)) return Say(Verdict::Skip, Cause::Ignored);
    if (u_.options.Flag(Option::FollowAcrossMonitorsOnly)) {
        Point pointer{};
        // The tick has just read it; a refusal now says nothing about where
        // it is, so the window is judged again on the next tick.
        if (!u_.desktop.GetCursorPos(pointer)) return Say(Verdict::Later, Cause::None);
        if (SameMonitorAsForeground(pointer)) return Say(Verdict::Skip, Cause::SameMonitor);
    }
    return Say(Verdict::Follow, Cause::None);
}

}  // namespace tav
