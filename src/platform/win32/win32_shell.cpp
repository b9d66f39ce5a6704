// <windows.h> (through the services header) must come before <shellapi.h>.
#include "platform/win32/win32_services.h"

#include <shellapi.h>

#include "platform/platform_texts.h"
#include "platform/win32/win32_text.h"

namespace tav::win32 {
namespace {

bool IsSlash(wchar_t c) { return c == L'\\' || c == L'/'; }

// "C:\x", "\\server\share", "\x": already a full path, not one to resolve.
bool IsAbsolutePath(const std::wstring& p) {
    if (!p.empty() && IsSlash(p[0])) return true;
    return p.size() >= 3 && p[1] == L':' && IsSlash(p[2]);
}

}  // namespace

void Win32Shell::MessageBox(const std::string& text) {
    MessageBoxW(main_, Widen(text).c_str(), Widen(texts::kAppTitle).c_str(), MB_OK);
}

// The help page ships beside the program, so a bare file name is taken from
// the program's folder rather than from whatever the current folder is.
// The shell's verbs may be carried out by COM objects: COM is ready on this
// thread from the program's start (apartment-threaded, no OLE1 DDE), as
// ShellExecuteEx asks. A page that cannot be opened (deleted, no program
// for it) is said, with where it was looked for, instead of nothing at all.
void Win32Shell::OpenAddress(const std::string& address) {
    if (address.empty()) return;
    std::wstring target = Widen(address);
    if (address.find("://") == std::string::npos && !IsAbsolutePath(target)) {
        const std::wstring folder = FolderOf(ProgramPath());
        if (!folder.empty()) target = folder + L"\\" + target;
    }
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // Our own message instead of the shell's, and no wait for the browser.
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.lpFile = target.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&info)) return;
    // The user closed a prompt of the shell's (choose a program): their answer.
    if (GetLastError() == ERROR_CANCELLED) return;
    std::string text = texts::kHelpPageNotOpened;
    text.replace(text.find("{path}"), 6, Narrow(target));
    MessageBox(text);
}

}  // namespace tav::win32
