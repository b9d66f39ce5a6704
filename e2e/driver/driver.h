// tavorin-e2e: plays the user and other applications against the real
// tavorin.exe. Every command prints one machine-readable line; a command that
// cannot do what it was asked throws Failure, which ends the run with exit 1.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace e2e {

using Args = std::vector<std::string>;

struct Failure {
    std::string message;
};
[[noreturn]] void Fail(const std::string& message);
// The virtual key of a name: ctrl, alt, shift, win, enter, esc, tab, a letter or digit.
WORD KeyNamed(std::string name);

// --- text (util.cpp)
std::wstring Wide(const std::string& s);
std::string Utf8(const std::wstring& s);
// C-style escapes (\r \n \t \\ \") so that any text fits on one output line.
std::string Quote(const std::string& s);
// \r \n \t \\ in texts given on the command line; other backslashes stay,
// so Windows paths pass unchanged.
std::string Unescape(const std::string& s);
// %VAR% expanded in this process's environment, which the program shares.
std::string ExpandEnv(const std::string& s);
int ToInt(const std::string& s);
POINT ToPoint(const std::string& s);  // "x,y"
std::string PointText(POINT p);       // "x,y"
long long NowMs();
void Print(const std::string& line);

// --- windows of the desktop (windows.cpp)
std::string WindowText(HWND w);  // WM_GETTEXT, answered by the window's own thread
std::string ClassOf(HWND w);
std::string TitleOf(HWND w);     // the stored title: never waits for a busy window
std::string Describe(HWND w);    // handle, class and title, for diagnostics
HWND MainWindow();               // the top-level "TavorinMainWindow", or nullptr
HWND RequireMainWindow();
// A control of the main window by its name in the layout table ("Check4"),
// or "#1234" for a raw id. Fails when it is not there.
// A layout name (Check4), "opt:Name" for the Options window's, or "#id".
HWND FindControl(const std::string& ref);
// The keys of "ctrl+alt+t", and RegisterHotKey of them (false: held already).
std::vector<WORD> ChordKeys(const std::string& combo);
bool RegisterChord(HWND owner, int id, const std::string& combo);
int MenuId(const std::string& name);  // a menu item by its name in the menu table ("About")
// A visible-or-not top-level window by exact title; "@main" is the main window.
HWND FindTopLevel(const std::string& title);
HWND FindMessageBox();  // "#32770" captioned "Tavorin 2.1", or nullptr
std::string MessageBoxText(HWND box);
POINT CentreOf(HWND w);
int ZIndex(HWND w);  // place among the top-level windows, 0 = top; -1 when not one
bool ProcessRunning(const std::string& exeName);
void DumpDesktop();  // everything above, for the report of a failed scenario

// --- the program's settings (registry.cpp)
std::string RegistryValue(const std::string& section, const std::string& key);  // "<absent>" when absent
std::string RegistryAll();  // every stored value as sorted "section/key=value" items
void SetRegistryValue(const std::string& section, const std::string& key, const std::string& value);
// Task Manager's switch of a StartUp file, as hex bytes ("<absent>" when none).
std::string StartupApprovedValue(const std::string& name);
void SetStartupApproved(const std::string& name, const std::string& hex);
// The Windows version Wine reports to an exe (HKCU\Software\Wine\AppDefaults).
void SetWineVersion(const std::string& exe, const std::string& version);
void DeleteProgramSettings();  // HKCU\Software\Tavorin and everything under it

// --- the mouse itself (motion.cpp)
// n relative moves of dx, dy, gapMs apart, as a mouse sends them.
void Nudge(int n, int dx, int dy, int gapMs);
// The same seen through raw input by a window of the driver's own: what the
// reports add up to, how many said absolute, and where the pointer went.
std::string ProbeRawMotion(int n, int dx, int dy);

// --- commands
void RunAction(const Args& cmd);      // actions.cpp; fails on an unknown command
// wine_programs.cpp: commands for programs nobody here wrote; false when cmd is none of them.
bool RunWineProgramAction(const Args& cmd, std::string& done);
void TypeKeys(const std::string& text);  // actions.cpp, for them
void MovePointerTo(POINT p);
void PressButton(DWORD mouseFlags);
bool IsWaitCommand(const std::string& name);
// conditions.cpp: wait, hold, show. Times count from clockStart (the start of
// the action just before, such as the move that should cause the change).
void RunWait(const Args& cmd, long long clockStart);
int RunWindowsServer(const Args& plans);  // server.cpp; returns at WM_QUIT
// The left button's presses and releases that reached a window of the windows
// server (properties of the window, which any process reads).
inline constexpr const wchar_t* kClickProps[2] = {L"TavorinE2EDowns", L"TavorinE2EUps"};
// mouse_watch.cpp: a window that counts the pointer moves it is sent.
int RunMouseWatch(const Args& plans);  // returns at WM_QUIT
long MouseMovesOf(const std::string& title);
void ResetMouseMoves(const std::string& title);

}  // namespace e2e
