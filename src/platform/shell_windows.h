// The shell's own top-level windows, known by their window class (and, where
// a class is shared with other programs, by the program that owns it).
//
// On Windows 7 the Start menu and the jump lists are one such window too. On
// Windows 10 and 11, Start, Search, the notification and quick-settings
// flyouts, the tray overflow, Task View and the Alt+Tab switcher are ordinary
// windows, not menus: nothing tells a program that one of them is open, and
// taking the foreground from one closes it. The desktop and the taskbars are
// windows too, with titles a focus follower would otherwise take for a
// program's. Read only when the window under the pointer changes, or once per
// new foreground window: never on a resting tick.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tav {

// A short name read from the system (a window class, an exe's file name)
// into a buffer of fixed size, so that reading one never touches the heap.
struct ShortName {
    static constexpr std::size_t kCapacity = 64;
    std::array<char, kCapacity> chars{};
    std::size_t size = 0;
    std::string_view View() const { return {chars.data(), size}; }
    void Assign(std::string_view s) {
        size = s.size() < kCapacity ? s.size() : kCapacity;
        for (std::size_t i = 0; i < size; ++i) chars[i] = s[i];
    }
};

enum class ShellRole {
    None,     // an ordinary window
    Desktop,  // the icons and wallpaper behind every window
    Taskbar,  // a taskbar, on the primary monitor or another
    Surface,  // Start, Search, a flyout, a switcher: open only while in front
};

struct ShellWindowRow {
    const char* windowClass;
    const char* program;  // exe file name in lower case; nullptr: any program
    ShellRole role;
    const char* windows;  // the versions that show it
    const char* source;   // where the class (and program) was read
};

extern const std::array<ShellWindowRow, 19> kShellWindows;

// The role of a window with this class. The owning program is asked for only
// when the class is one that other programs use too (readProgram fills it).
template <typename ReadProgram>
ShellRole ShellRoleOf(std::string_view windowClass, ReadProgram&& readProgram);

// Exe names compare without regard to case, as the file system does.
bool SameProgram(std::string_view exe, std::string_view lowerName);

template <typename ReadProgram>
ShellRole ShellRoleOf(std::string_view windowClass, ReadProgram&& readProgram) {
    bool programRead = false;
    ShortName program;
    for (const ShellWindowRow& row : kShellWindows) {
        if (windowClass != row.windowClass) continue;
        if (!row.program) return row.role;
        if (!programRead) {
            readProgram(program);
            programRead = true;
        }
        if (SameProgram(program.View(), row.program)) return row.role;
    }
    return ShellRole::None;
}

}  // namespace tav
