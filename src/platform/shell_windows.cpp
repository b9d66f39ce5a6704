#include "platform/shell_windows.h"

namespace tav {

// Sources: "Learn" is Microsoft Learn. "Magpie" is Magpie's
// WindowHelper::IsStartMenu and "ClunkyBorders" its list of excluded
// classes, two open programs that must tell these windows apart too. Rows
// marked "unchecked" come from our own notes of a window inspector on those
// versions and have not been seen again on a machine here.
const std::array<ShellWindowRow, 17> kShellWindows{{
    {"Progman", nullptr, ShellRole::Desktop, "95 to 11", "Learn, GetShellWindow; ClunkyBorders"},
    {"WorkerW", nullptr, ShellRole::Desktop, "Vista to 11", "ClunkyBorders"},
    {"Shell_TrayWnd", nullptr, ShellRole::Taskbar, "95 to 11", "Learn, Taskbar; ClunkyBorders"},
    {"Shell_SecondaryTrayWnd", nullptr, ShellRole::Taskbar, "8 to 11", "taskbars of other monitors; unchecked"},
    {"Windows.UI.Core.CoreWindow", "startmenuexperiencehost.exe", ShellRole::Surface, "10 1903 to 11",
     "Start; Magpie"},
    {"Windows.UI.Core.CoreWindow", "searchapp.exe", ShellRole::Surface, "10 2004 to 10 22H2", "Search; Magpie"},
    {"Windows.UI.Core.CoreWindow", "searchhost.exe", ShellRole::Surface, "11", "Search; Magpie"},
    {"Windows.UI.Core.CoreWindow", "shellexperiencehost.exe", ShellRole::Surface, "10 to 11",
     "Start before 10 1903, action and notification centre, clock and network flyouts; unchecked"},
    {"Windows.UI.Core.CoreWindow", "searchui.exe", ShellRole::Surface, "10 1507 to 10 1909",
     "Cortana and Search; unchecked"},
    {"Windows.UI.Core.CoreWindow", "explorer.exe", ShellRole::Surface, "10", "Task View; unchecked"},
    {"ControlCenterWindow", nullptr, ShellRole::Surface, "11", "quick settings; unchecked"},
    {"NotifyIconOverflowWindow", nullptr, ShellRole::Surface, "7 to 10", "tray overflow; unchecked"},
    {"TopLevelWindowForOverflowXamlIsland", nullptr, ShellRole::Surface, "11", "tray overflow; ClunkyBorders"},
    {"XamlExplorerHostIslandWindow", nullptr, ShellRole::Surface, "11", "Alt+Tab and Task View; ClunkyBorders"},
    {"ForegroundStaging", nullptr, ShellRole::Surface, "10 to 11", "Alt+Tab, a passing window; ClunkyBorders"},
    {"MultitaskingViewFrame", nullptr, ShellRole::Surface, "10", "Alt+Tab switcher; unchecked"},
    {"TaskSwitcherWnd", nullptr, ShellRole::Surface, "7 to 8.1", "Alt+Tab switcher; unchecked"},
}};

bool SameProgram(std::string_view exe, std::string_view lowerName) {
    if (exe.size() != lowerName.size()) return false;
    for (std::size_t i = 0; i < exe.size(); ++i) {
        char c = exe[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerName[i]) return false;
    }
    return true;
}

}  // namespace tav
