#include "platform/fake/fake_services.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/window_events.h"
#include "platform/window_layout.h"

namespace tav::fake {

std::optional<std::string> FakeStore::Read(const std::string& section, const std::string& key) {
    auto it = values_.find({section, key});
    if (it == values_.end()) return std::nullopt;
    if (!it->second.isText) throw TypeMismatch();
    return it->second.text;
}

void FakeStore::Write(const std::string& section, const std::string& key, const std::string& text) {
    if (refuseWrites) throw StoreRefused();
    values_[{section, key}] = Value{text, true};
    writes.push_back(section + "/" + key + "=" + text);
}

void FakeStore::Set(const std::string& section, const std::string& key, const std::string& text) {
    values_[{section, key}] = Value{text, true};
}

void FakeStore::SetNonText(const std::string& section, const std::string& key) {
    values_[{section, key}] = Value{{}, false};
}

void FakeStore::SetRegistryValue(const std::string& section, const std::string& key, RegType type,
                                 const std::vector<std::uint8_t>& bytes) {
    auto number = [&](std::size_t size) {
        unsigned long long v = 0;
        for (std::size_t i = size; i-- > 0;) v = v << 8 | bytes[i];
        Set(section, key, std::to_string(v));
    };
    switch (type) {
        case RegType::Sz:
        case RegType::ExpandSz: {
            std::string text;
            for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
                const unsigned unit = bytes[i] | bytes[i + 1] << 8;
                // A terminator stored with the text ends it.
                if (unit == 0 && i + 2 >= bytes.size()) break;
                if (unit < 0x80) {
                    text += static_cast<char>(unit);
                } else if (unit < 0x800) {
                    text += static_cast<char>(0xC0 | unit >> 6);
                    text += static_cast<char>(0x80 | (unit & 0x3F));
                } else {
                    text += static_cast<char>(0xE0 | unit >> 12);
                    text += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
                    text += static_cast<char>(0x80 | (unit & 0x3F));
                }
            }
            Set(section, key, text);
            return;
        }
        case RegType::Dword:
            if (bytes.size() == 4) return number(4);
            break;
        case RegType::Qword:
            if (bytes.size() == 8) return number(8);
            break;
        case RegType::MultiSz:
        case RegType::Binary:
            break;
    }
    SetNonText(section, key);
}

std::optional<std::string> FakeStore::Get(const std::string& section, const std::string& key) const {
    auto it = values_.find({section, key});
    if (it == values_.end()) return std::nullopt;
    return it->second.text;
}

void FakeShell::MessageBox(const std::string& text) {
    messages.push_back(text);
    if (onMessageBox) onMessageBox(text);
}

void FakeShell::OpenAddress(const std::string& address) { opened.push_back(address); }

void FakeShell::TrayAdd(IconKind icon) {
    trayLog.push_back("add " + std::to_string(static_cast<int>(icon)));
    // The shell knows the program's icon by window and id, whatever picture
    // it shows: a second add changes the picture of the one icon.
    trayIcons.assign(1, icon);
}

void FakeShell::TrayRemove(IconKind icon) {
    trayLog.push_back("remove " + std::to_string(static_cast<int>(icon)));
    trayIcons.clear();
}

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

std::string FakeFiles::GetEnv(const std::string& name) {
    for (const auto& [k, v] : env)
        if (Lower(k) == Lower(name)) return v;
    return {};
}

bool FakeFiles::CopyFile(const std::string& from, const std::string& to) {
    log.push_back("copy " + from + " -> " + to);
    auto src = files.find(from);
    if (src == files.end()) return false;
    for (const auto& folder : unwritableFolders)
        if (to.rfind(folder, 0) == 0) return false;
    files[to] = src->second;
    return true;
}

bool FakeFiles::DeleteFile(const std::string& path) {
    log.push_back("delete " + path);
    return files.erase(path) > 0;
}

std::string FakeFiles::FolderPath(UserFolder folder) {
    auto it = folders.find(folder);
    return it == folders.end() ? std::string() : it->second;
}

bool FakeFiles::FileExists(const std::string& path) { return files.count(path) > 0; }

bool FakeFiles::WriteFile(const std::string& path, const std::string& text, bool append) {
    for (const auto& folder : unwritableFolders)
        if (path.rfind(folder, 0) == 0) return false;
    if (append) files[path] += text;
    else files[path] = text;
    return true;
}

bool FakeFiles::MakeShortcutToProgram(const std::string& linkPath) {
    log.push_back("link " + linkPath);
    for (const auto& folder : unwritableFolders)
        if (linkPath.rfind(folder, 0) == 0) return false;
    files[linkPath] = "shortcut to " + program;
    return true;
}

void FakeEventLoop::StartTimer(int id, int intervalMs) {
    timers_[id] = TimerState{intervalMs, now_ + intervalMs, true};
}

void FakeEventLoop::StopTimer(int id) { timers_[id].running = false; }

bool FakeEventLoop::IsRunning(int id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.running;
}

int FakeEventLoop::IntervalOf(int id) const {
    auto it = timers_.find(id);
    return it == timers_.end() ? 0 : it->second.interval;
}

void FakeEventLoop::PostAt(long long atMs, std::function<void()> fn) {
    posted_.push_back(Posted{std::max(atMs, now_), seq_++, std::move(fn)});
}

long long FakeEventLoop::NextDue() const {
    long long best = -1;
    for (const auto& [id, t] : timers_)
        if (t.running && (best < 0 || t.due < best)) best = t.due;
    for (const auto& p : posted_)
        if (best < 0 || p.at < best) best = p.at;
    return best;
}

// Runs the earliest event that is due now; posted events before timers of
// the same moment, timers by id, like a message queue.
bool FakeEventLoop::RunOneDue() {
    if (ended) return false;
    auto post = std::min_element(posted_.begin(), posted_.end(), [](const Posted& a, const Posted& b) {
        return a.at != b.at ? a.at < b.at : a.seq < b.seq;
    });
    int timerId = -1;
    long long timerDue = 0;
    for (const auto& [id, t] : timers_)
        if (t.running && t.due <= now_ && (timerId < 0 || t.due < timerDue)) {
            timerId = id;
            timerDue = t.due;
        }
    if (post != posted_.end() && post->at <= now_ && (timerId < 0 || post->at <= timerDue)) {
        auto fn = std::move(post->fn);
        posted_.erase(post);
        fn();
        return true;
    }
    if (timerId >= 0) {
        timers_[timerId].due = now_ + timers_[timerId].interval;
        if (onTimer) onTimer(timerId);
        return true;
    }
    return false;
}

void FakeEventLoop::Yield() {
    ++yields;
    while (RunOneDue()) {
    }
}

void FakeEventLoop::WaitForEvent() {
    ++waits;
    if (ended) throw ProgramEnded{};
    long long due = NextDue();
    if (due < 0) throw std::logic_error("a wait that no event can end");
    now_ = std::max(now_, due);
}

void FakeEventLoop::Advance(long long ms) {
    long long target = now_ + ms;
    try {
        while (!ended) {
            long long due = NextDue();
            if (due < 0 || due > target) break;
            now_ = std::max(now_, due);
            Yield();
        }
    } catch (const ProgramEnded&) {
    }
    now_ = std::max(now_, target);
}

bool FakeHotkeys::Register(int id, HotkeyCombo combo) {
    if (combo.Off()) return false;  // RegisterHotKey needs a key
    if (std::find(heldElsewhere.begin(), heldElsewhere.end(), combo) != heldElsewhere.end()) return false;
    if (Holds(combo)) return false;
    registered.emplace(id, combo);
    return true;
}

void FakeHotkeys::Unregister(int id) { registered.erase(id); }

bool FakeHotkeys::Holds(HotkeyCombo combo) const {
    for (const auto& [id, held] : registered)
        if (held == combo) return true;
    return false;
}

HotkeyCombo FakeHotkeys::CtrlShift(char letter) { return {kModCtrl | kModShift, letter}; }

void FakeHost::OpenWindow(const WindowDescription& window, IControlSet& controls, IViewEvents& events) {
    OpenedWindow& w = windows[window.windowName ? window.windowName : ""];
    if (w.open) {
        ++w.fronted;
        return;
    }
    w.title = window.title ? window.title : "";
    w.controls = &controls;
    w.events = &events;
    w.open = true;
    ++w.opened;
}

void FakeHost::CloseWindow(const WindowDescription& window) { UserCloses(window.windowName ? window.windowName : ""); }

void FakeHost::UserCloses(const std::string& windowName) {
    auto it = windows.find(windowName);
    if (it == windows.end() || !it->second.open) return;
    if (!it->second.events->CanClose()) return;
    it->second.open = false;
    it->second.events->OnClose();
}

}  // namespace tav::fake
