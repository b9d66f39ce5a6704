// The program's settings under HKCU\Software\Tavorin\<section>, read and
// seeded from outside.
#include <algorithm>
#include <cstring>

#include "driver.h"

namespace e2e {
namespace {

const std::wstring kRoot = L"Software\\Tavorin";
const std::wstring kWineAppDefaults = L"Software\\Wine\\AppDefaults\\tavorin.exe";
// Where Windows 8 to 11 keep Task Manager's on/off switch of StartUp files.
const std::wstring kApproved = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\StartupFolder";

// A value as text: REG_SZ as it is, anything else tagged with its type so
// that a test never mistakes it for the text the program should have written.
std::string ValueText(DWORD type, const std::vector<BYTE>& data, DWORD size) {
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        std::wstring w(reinterpret_cast<const wchar_t*>(data.data()), size / sizeof(wchar_t));
        while (!w.empty() && w.back() == L'\0') w.pop_back();
        return Utf8(w);
    }
    if (type == REG_DWORD && size == 4) {
        DWORD v = 0;
        std::memcpy(&v, data.data(), 4);
        return "dword:" + std::to_string(v);
    }
    return "type" + std::to_string(type) + ":" + std::to_string(size) + "bytes";
}

}  // namespace

std::string RegistryValue(const std::string& section, const std::string& key) {
    HKEY k = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, (kRoot + L"\\" + Wide(section)).c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS)
        return "<absent>";
    std::vector<BYTE> data(4096);
    DWORD type = 0, size = static_cast<DWORD>(data.size());
    LONG rc = RegQueryValueExW(k, Wide(key).c_str(), nullptr, &type, data.data(), &size);
    RegCloseKey(k);
    if (rc != ERROR_SUCCESS) return "<absent>";
    return ValueText(type, data, size);
}

std::string RegistryAll() {
    HKEY root = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kRoot.c_str(), 0, KEY_READ, &root) != ERROR_SUCCESS) return "";
    std::vector<std::string> items;
    wchar_t section[256];
    for (DWORD i = 0;; ++i) {
        DWORD n = 256;
        if (RegEnumKeyExW(root, i, section, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        HKEY k = nullptr;
        if (RegOpenKeyExW(root, section, 0, KEY_READ, &k) != ERROR_SUCCESS) continue;
        for (DWORD j = 0;; ++j) {
            wchar_t name[256];
            DWORD nameLen = 256, type = 0;
            std::vector<BYTE> data(4096);
            DWORD size = static_cast<DWORD>(data.size());
            if (RegEnumValueW(k, j, name, &nameLen, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) break;
            items.push_back(Utf8(section) + "/" + Utf8(name) + "=" + ValueText(type, data, size));
        }
        RegCloseKey(k);
    }
    // Values stored directly under Software\Tavorin belong to no section: show them too.
    for (DWORD j = 0;; ++j) {
        wchar_t name[256];
        DWORD nameLen = 256;
        if (RegEnumValueW(root, j, name, &nameLen, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        items.push_back("<no section>/" + Utf8(name));
    }
    RegCloseKey(root);
    std::sort(items.begin(), items.end());
    std::string all;
    for (const auto& item : items) all += (all.empty() ? "" : " ") + item;
    return all;
}

void SetRegistryValue(const std::string& section, const std::string& key, const std::string& value) {
    HKEY k = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, (kRoot + L"\\" + Wide(section)).c_str(), 0, nullptr, 0, KEY_WRITE,
                        nullptr, &k, nullptr) != ERROR_SUCCESS)
        Fail("cannot create the registry key of section " + Quote(section));
    std::wstring w = Wide(value);
    LONG rc = RegSetValueExW(k, Wide(key).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(w.c_str()),
                             static_cast<DWORD>((w.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(k);
    if (rc != ERROR_SUCCESS) Fail("cannot store " + section + "/" + key);
}

void DeleteProgramSettings() {
    LONG rc = RegDeleteTreeW(HKEY_CURRENT_USER, kRoot.c_str());
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) Fail("cannot delete HKCU\\Software\\Tavorin");
    // The Windows version a scenario had Wine report to the program goes too.
    rc = RegDeleteTreeW(HKEY_CURRENT_USER, kWineAppDefaults.c_str());
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) Fail("cannot delete Wine's AppDefaults of tavorin.exe");
    // Task Manager's switch of the StartUp copy goes too: a fresh user has none.
    rc = RegDeleteTreeW(HKEY_CURRENT_USER, kApproved.c_str());
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) Fail("cannot delete the StartupApproved key");
}

void SetWineVersion(const std::string& exe, const std::string& version) {
    HKEY k = nullptr;
    const std::wstring path = L"Software\\Wine\\AppDefaults\\" + Wide(exe);
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) != ERROR_SUCCESS)
        Fail("cannot create Wine's AppDefaults key of " + exe);
    std::wstring w = Wide(version);
    LONG rc = RegSetValueExW(k, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(w.c_str()),
                             static_cast<DWORD>((w.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(k);
    if (rc != ERROR_SUCCESS) Fail("cannot store Wine's version of " + exe);
}

std::string StartupApprovedValue(const std::string& name) {
    HKEY k = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kApproved.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return "<absent>";
    std::vector<BYTE> data(256);
    DWORD type = 0, size = static_cast<DWORD>(data.size());
    LONG rc = RegQueryValueExW(k, Wide(name).c_str(), nullptr, &type, data.data(), &size);
    RegCloseKey(k);
    if (rc != ERROR_SUCCESS) return "<absent>";
    if (type != REG_BINARY) return "type" + std::to_string(type);
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (DWORD i = 0; i < size; ++i) hex += {digits[data[i] >> 4], digits[data[i] & 15]};
    return hex;
}

void SetStartupApproved(const std::string& name, const std::string& hex) {
    std::vector<BYTE> data;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) data.push_back(static_cast<BYTE>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    HKEY k = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kApproved.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) !=
        ERROR_SUCCESS)
        Fail("cannot create the StartupApproved key");
    LONG rc = RegSetValueExW(k, Wide(name).c_str(), 0, REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
    RegCloseKey(k);
    if (rc != ERROR_SUCCESS) Fail("cannot store the StartupApproved value " + name);
}

}  // namespace e2e
