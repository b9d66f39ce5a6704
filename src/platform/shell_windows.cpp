#include "platform/shell_windows.h"

namespace tav {

// Sources: "Learn" is Microsoft Learn. "Chromium" is its app list
// controller for Windows 7 and 8, which finds the taskbar's jump list by
// this class; "GoToWindow" is that window switcher's list of classes that
// are no programs' windows. "Magpie" is Magpie's
// WindowHelper::IsStartMenu and "ClunkyBorders" its list of excluded
// classes, two open programs that must tell these windows apart too.
// "Exclusion lists" means the class appears in the shell-window lists of
// several other open window tools (tilers, pinners, overlay tools) found by
// a code search; "wintenApps" is that screen-reader add-on's app module for
// the 24H2 shell host. Microsoft documents none of these class names, so no
// row is more than what the shells of those versions are known to use.
const std::array<ShellWindowRow, 19> kShellWindows{{
    {"Progman", nullptr, ShellRole::Desktop, "95 to 11", "Learn, GetShellWindow; ClunkyBorders"},
    {"WorkerW", nullptr, ShellRole::Desktop, "Vista to 11", "ClunkyBorders"},
    {"Shell_TrayWnd", nullptr, ShellRole::Taskbar, "95 to 11", "Learn, Taskbar; ClunkyBorders"},
    {"Shell_SecondaryTrayWnd", nullptr, ShellRole::Taskbar, "8 to 11", "taskbars of other monitors; exclusion lists"},
    {"Windows.UI.Core.CoreWindow", "startmenuexperiencehost.exe", ShellRole::Surface, "10 1903 to 11",
     "Start; Magpie"},
    {"Windows.UI.Core.CoreWindow", "searchapp.exe", ShellRole::Surface, "10 2004 to 10 22H2", "Search; Magpie"},
    {"Windows.UI.Core.CoreWindow", "searchhost.exe", ShellRole::Surface, "11", "Search; Magpie"},
    {"Windows.UI.Core.CoreWindow", "shellexperiencehost.exe", ShellRole::Surface, "10 to 11",
     "Start before 10 1903, action and notification centre, clock and network flyouts; exclusion lists (by process)"},
    {"Windows.UI.Core.CoreWindow", "searchui.exe", ShellRole::Surface, "10 1507 to 10 1909",
     "Cortana and Search; not confirmed by a source here"},
    {"Windows.UI.Core.CoreWindow", "explorer.exe", ShellRole::Surface, "10", "Task View; not confirmed by a source here"},
    {"ControlCenterWindow", nullptr, ShellRole::Surface, "11", "quick settings and notification centre of 24H2; wintenApps"},
    {"NotifyIconOverflowWindow", nullptr, ShellRole::Surface, "7 to 10", "tray overflow; exclusion lists"},
    {"TopLevelWindowForOverflowXamlIsland", nullptr, ShellRole::Surface, "11", "tray overflow; ClunkyBorders"},
    {"XamlExplorerHostIslandWindow", nullptr, ShellRole::Surface, "11", "Alt+Tab and Task View; ClunkyBorders"},
    {"ForegroundStaging", nullptr, ShellRole::Surface, "10 to 11", "Alt+Tab, a passing window; ClunkyBorders"},
    {"MultitaskingViewFrame", nullptr, ShellRole::Surface, "10", "Task View and the Alt+Tab switcher; exclusion lists"},
    {"TaskSwitcherWnd", nullptr, ShellRole::Surface, "7 to 8.1", "Alt+Tab switcher; exclusion lists"},
    {"DV2ControlHost", nullptr, ShellRole::Surface, "Vista to 7",
     "Start menu and the taskbar's jump lists; Chromium, GoToWindow, exclusion lists"},
    {"TaskListThumbnailWnd", nullptr, ShellRole::Surface, "7 to 11", "taskbar button previews; exclusion lists"},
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
