// The platform contract's desk on the real desktop: the program's own Win32
// layer (Win32Services on a window of this process), and "another program"
// played by a second thread with its own windows and message loop.
#pragma once

#include "platform/win32/win32_services.h"  // first: it is how <windows.h> comes in

#include <memory>
#include <vector>

#include "contract/contract_desk.h"

namespace tav::contract {

class Win32ContractDesk final : public IContractDesk {
public:
    Win32ContractDesk();
    ~Win32ContractDesk() override;
    Win32ContractDesk(const Win32ContractDesk&) = delete;
    Win32ContractDesk& operator=(const Win32ContractDesk&) = delete;

    IDesktop& Desktop() override { return services_->Desktop(); }
    ISettingsStore& Store() override { return services_->Store(); }
    IShell& Shell() override { return services_->Shell(); }
    IFiles& Files() override { return services_->Files(); }
    IHotkeys& Hotkeys() override { return services_->Hotkeys(); }
    IFollowInput& Follow() override { return services_->Follow(); }
    Reports& Reported() override { return reports_; }

    void EndCase() override;
    void Settle() override;
    WindowHandle Open(const WindowShape& shape) override;
    WindowHandle OpenModal(const std::string& title, WindowHandle owner) override;
    void Close(WindowHandle w) override;
    void UserActivates(WindowHandle w) override;
    void UserTypesKey() override;
    void UserPressesButton() override;
    void UserMovesMouse(int dx, int dy) override;

    WindowHandle Foreground() override;
    bool IsTopmost(WindowHandle w) override;
    bool Above(WindowHandle a, WindowHandle b) override;

    void Confine(std::optional<MonitorArea> area) override;
    bool OtherProgramTakes(HotkeyCombo combo) override;
    void OtherProgramReleases(HotkeyCombo combo) override;

    std::string ScratchSection() override { return "contract"; }
    void StoreRaw(const std::string& section, const std::string& key, StoredType type,
                  const std::vector<std::uint8_t>& bytes) override;
    std::string ScratchFolder() override;
    void WriteFile(const std::string& path, const std::string& content) override;
    std::optional<std::string> ReadFile(const std::string& path) override;
    std::string ShortcutTarget(const std::string& path) override;
    std::string ProgramPath() override;

    int TrayIconCount() override;
    std::optional<IconKind> TrayPicture() override { return std::nullopt; }

    // The program's own window is there (the case runner waits for nothing else).
    bool Ready() const { return main_ != nullptr && other_ != nullptr; }

private:
    static LRESULT CALLBACK MainProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK OtherProc(HWND, UINT, WPARAM, LPARAM);
    static DWORD WINAPI OtherThread(void*);
    LRESULT AskOther(UINT message, WPARAM w, LPARAM l);
    void Pump(DWORD ms);

    HWND main_ = nullptr;
    HWND other_ = nullptr;  // the other program's message window
    HANDLE otherThread_ = nullptr;
    HANDLE otherReady_ = nullptr;
    std::unique_ptr<win32::Win32Services> services_;
    std::unique_ptr<ReportsRecorder> recorder_;
    Reports reports_;
    std::vector<HWND> opened_;
    std::vector<int> otherHotkeys_;
    std::wstring scratch_;
    int folders_ = 0;
    bool createdAppKey_ = false;
};

}  // namespace tav::contract
