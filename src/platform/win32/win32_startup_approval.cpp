// The user's on/off switch for a StartUp-folder file, as Explorer (Windows 8
// and later) keeps it for Task Manager's Startup tab and Settings > Apps >
// Startup. Windows documents neither key nor format; both are as Task
// Manager writes them on Windows 8 to 11: a REG_BINARY value named after the
// file, its first byte the state.
#include "platform/win32/win32_services.h"
#include "platform/win32/win32_text.h"

namespace tav::win32 {
namespace {

constexpr const wchar_t* kApprovedKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\StartupFolder";

}  // namespace

StartupChoice Win32StartupApproval::ChoiceFor(const std::string& fileName) {
    HKEY key = nullptr;
    // Windows 7, or no switch flipped yet: no key.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kApprovedKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return StartupChoice::None;
    std::vector<std::uint8_t> data(64);
    DWORD size = static_cast<DWORD>(data.size());
    DWORD type = 0;
    const LONG rc = RegQueryValueExW(key, Widen(fileName).c_str(), nullptr, &type, data.data(), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || type != REG_BINARY) return StartupChoice::None;
    data.resize(size);
    return StartupChoiceOf(data);
}

bool Win32StartupApproval::Forget(const std::string& fileName) {
    HKEY key = nullptr;
    LONG rc = RegOpenKeyExW(HKEY_CURRENT_USER, kApprovedKey, 0, KEY_SET_VALUE, &key);
    if (rc == ERROR_FILE_NOT_FOUND) return true;
    if (rc != ERROR_SUCCESS) return false;
    rc = RegDeleteValueW(key, Widen(fileName).c_str());
    RegCloseKey(key);
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

}  // namespace tav::win32
