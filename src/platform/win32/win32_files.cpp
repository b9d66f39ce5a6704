#include "platform/win32/win32_services.h"
#include "platform/win32/win32_text.h"

namespace tav::win32 {

std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);  // cut short: a longer path
    }
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::string Win32Files::GetEnv(const std::string& name) {
    const std::wstring wideName = Widen(name);
    std::wstring value;
    // The size can change between asking and reading; ask until it fits.
    DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    while (size > 0) {
        value.assign(size, L'\0');
        const DWORD n = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
        if (n < size) {
            value.resize(n);
            return Narrow(value);
        }
        size = n;
    }
    return {};
}

bool Win32Files::CopyFile(const std::string& from, const std::string& to) {
    return CopyFileW(Widen(from).c_str(), Widen(to).c_str(), FALSE) != FALSE;
}

bool Win32Files::DeleteFile(const std::string& path) { return DeleteFileW(Widen(path).c_str()) != FALSE; }

std::string Win32Files::ReadFile(const std::string& path) {
    HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string text;
    LARGE_INTEGER size{};
    DWORD read = 0;
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < (1 << 26)) {
        text.resize(static_cast<std::size_t>(size.QuadPart));
        if (!::ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr)) read = 0;
        text.resize(read);
    }
    CloseHandle(file);
    return text;
}

bool Win32Files::WriteFile(const std::string& path, const std::string& text, bool append) {
    const std::wstring wide = Widen(path);
    // Only the last folder may be missing (the program's own under LOCALAPPDATA).
    CreateDirectoryW(FolderOf(wide).c_str(), nullptr);
    HANDLE file = CreateFileW(wide.c_str(), append ? FILE_APPEND_DATA : GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                    written == text.size();
    CloseHandle(file);
    return ok;
}

CivilTime Win32Files::LocalTime() {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

}  // namespace tav::win32
