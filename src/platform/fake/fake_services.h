// The rest of the simulated platform: settings, shell, files, a virtual clock
// with timers, hotkeys and the window host. Everything is inspectable.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_startup_approval.h"
#include "platform/fake/fake_follow.h"
#include "platform/platform.h"

namespace tav::fake {

class FakeStore : public ISettingsStore {
public:
    std::optional<std::string> Read(const std::string& section, const std::string& key) override;
    void Write(const std::string& section, const std::string& key, const std::string& text) override;
    // Test side: seed values, or a value that is not text (read: type mismatch).
    void Set(const std::string& section, const std::string& key, const std::string& text);
    void SetNonText(const std::string& section, const std::string& key);
    // A value put there from outside under a registry type, as its bytes
    // (texts in UTF-16): REG_SZ and REG_EXPAND_SZ read as their text
    // (unexpanded), a REG_DWORD or REG_QWORD of its size as its decimal
    // text, anything else as no text.
    enum class RegType { Sz, ExpandSz, MultiSz, Dword, Qword, Binary };
    void SetRegistryValue(const std::string& section, const std::string& key, RegType type,
                          const std::vector<std::uint8_t>& bytes);
    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    bool refuseWrites = false;
    std::vector<std::string> writes;  // "section/key=text", in order
    size_t Size() const { return values_.size(); }

private:
    struct Value {
        std::string text;
        bool isText = true;
    };
    std::map<std::pair<std::string, std::string>, Value> values_;
};

class FakeShell : public IShell {
public:
    void MessageBox(const std::string& text) override;
    void OpenAddress(const std::string& address) override;
    void TrayAdd(IconKind icon) override;
    void TrayRemove(IconKind icon) override;
    std::vector<std::string> messages;
    std::vector<std::string> opened;
    std::vector<IconKind> trayIcons;       // what the tray shows now
    std::vector<std::string> trayLog;      // "add 1", "remove 2", ...
    // Runs while a message box is open, as the user would act before OK.
    std::function<void(const std::string&)> onMessageBox;
};

class FakeFiles : public IFiles {
public:
    std::string GetEnv(const std::string& name) override;
    bool CopyFile(const std::string& from, const std::string& to) override;
    bool DeleteFile(const std::string& path) override;
    std::string FolderPath(UserFolder folder) override;
    bool FileExists(const std::string& path) override;
    bool MakeShortcutToProgram(const std::string& linkPath) override;
    std::string ReadFile(const std::string& path) override {
        auto it = files.find(path);
        return it == files.end() ? std::string() : it->second;
    }
    bool WriteFile(const std::string& path, const std::string& text, bool append) override;
    CivilTime LocalTime() override { return clock; }
    CivilTime clock{2026, 12, 18, 9, 5, 3};
    std::map<std::string, std::string> env;    // looked up case-insensitively
    std::map<std::string, std::string> files;  // path -> content
    std::vector<std::string> log;              // "copy A -> B", "delete P", "link P"
    std::vector<std::string> unwritableFolders;
    // The system's answers for the user's folders; none: it cannot say.
    std::map<UserFolder, std::string> folders;
    // The running exe; a shortcut made to it holds "shortcut to <program>".
    std::string program = "D:\\Tools\\Tavorin\\tavorin.exe";
};

// Unwinds a handler that is waiting when the program ends, as the real
// process simply stops. Deliberately not a std::exception: no handler's guard
// may catch it.
struct ProgramEnded {};

// Virtual time. Advance(ms) runs exactly the timers and posted events that
// fall due, in order; a wait that nothing else can end moves the clock to the
// next due timer.
class FakeEventLoop : public IEventLoop {
public:
    void Yield() override;
    void WaitForEvent() override;
    void StartTimer(int id, int intervalMs) override;
    void StopTimer(int id) override;
    long long NowMs() override { return now_; }

    void Advance(long long ms);
    long long Now() const { return now_; }
    // Runs fn on the UI thread at the given virtual time (>= now).
    void PostAt(long long atMs, std::function<void()> fn);
    bool IsRunning(int id) const;
    int IntervalOf(int id) const;
    std::function<void(int)> onTimer;
    bool ended = false;
    int yields = 0;
    int waits = 0;

private:
    struct TimerState {
        int interval = 0;
        long long due = 0;
        bool running = false;
    };
    struct Posted {
        long long at;
        long long seq;
        std::function<void()> fn;
    };
    long long NextDue() const;  // -1 when nothing is scheduled
    bool RunOneDue();
    std::map<int, TimerState> timers_;
    std::vector<Posted> posted_;
    long long now_ = 0;
    long long seq_ = 0;
};

// Windows' rules: a combination held by anyone (another program, or another
// id of ours) is refused; a second combination under one id is kept beside
// the first; unregistering an id frees all it holds.
class FakeHotkeys : public IHotkeys {
public:
    bool Register(int id, HotkeyCombo combo) override;
    void Unregister(int id) override;
    // Whether we hold the combination, under any id.
    bool Holds(HotkeyCombo combo) const;
    // Ctrl+Shift+letter, as the defaults are.
    static HotkeyCombo CtrlShift(char letter);
    std::vector<HotkeyCombo> heldElsewhere;  // combinations another program owns
    std::multimap<int, HotkeyCombo> registered;
};

class FakeHost : public IWindowHost {
public:
    explicit FakeHost(FakeEventLoop& loop) : loop_(loop) {}
    void SetIcon(IconKind i) override { icon = i; }
    void SetVisible(bool v) override { visible = v; }
    bool IsVisible() override { return visible; }
    void EndProgram() override {
        ended = true;
        loop_.ended = true;
    }
    // One window of each kind, as a real view keeps them.
    void OpenWindow(const WindowDescription& window, IControlSet& controls, IViewEvents& events) override;
    void CloseWindow(const WindowDescription& window) override;
    // Test side: the user closes it (close box, Esc).
    void UserCloses(const std::string& windowName);
    struct OpenedWindow {
        std::string title;
        IControlSet* controls = nullptr;
        IViewEvents* events = nullptr;
        bool open = false;
        int opened = 0;   // times it was made
        int fronted = 0;  // times an open one was brought to the front
    };
    std::map<std::string, OpenedWindow> windows;  // by window name
    IconKind icon = IconKind::Program;
    bool visible = false;
    bool ended = false;

private:
    FakeEventLoop& loop_;
};

// One simulated machine.
struct FakeSystem {
    FakeDesktop desktop;
    FakeStore store;
    FakeShell shell;
    FakeFiles files;
    FakeEventLoop loop;
    FakeHotkeys hotkeys;
    FakeHost host{loop};
    NumberLocale locale{};
    FakeStartupApproval startupApproval;
    FakeFollowInput follow{desktop};
    Platform MakePlatform() {
        return Platform{desktop, store, shell, files, loop, hotkeys, host, locale, startupApproval, follow};
    }
};

}  // namespace tav::fake
