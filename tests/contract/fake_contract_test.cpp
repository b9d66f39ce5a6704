// The platform contract against the simulated desktop: every case of the
// table, each on a fresh simulated machine of one 1024 x 768 monitor.
#include <gtest/gtest.h>

#include <algorithm>

#include "contract/contract_cases.h"
#include "platform/fake/fake_services.h"

namespace tav::contract {
namespace {

class FakeContractDesk final : public IContractDesk {
public:
    FakeContractDesk() {
        sys.follow.Attach(recorder_);
        sys.desktop.onMouseMotion = [this](int dx, int dy, bool relative) {
            recorder_.OnMouseMotion(dx, dy, relative);
        };
        // What every Windows user's environment holds.
        sys.files.env = {{"USERPROFILE", "C:\\Users\\user"}, {"OS", "Windows_NT"}};
    }

    IDesktop& Desktop() override { return sys.desktop; }
    ISettingsStore& Store() override { return sys.store; }
    IShell& Shell() override { return sys.shell; }
    IFiles& Files() override { return sys.files; }
    IHotkeys& Hotkeys() override { return sys.hotkeys; }
    IFollowInput& Follow() override { return sys.follow; }
    Reports& Reported() override { return reports_; }
    void EndCase() override {}
    void Settle() override { sys.loop.Yield(); }

    WindowHandle Open(const WindowShape& s) override {
        fake::FakeDesktop& d = sys.desktop;
        const WindowHandle w = s.owner ? d.AddOwnedWindow(s.title, s.left, s.top, s.right, s.bottom, s.owner, s.popup)
                                       : d.AddWindow(s.title, s.left, s.top, s.right, s.bottom, s.parent);
        fake::FakeWindow& fw = d.Window(w);
        fw.visible = !s.hidden;
        fw.minimized = s.minimized;
        fw.clickThrough = s.clickThrough;
        fw.enabled = !s.disabled;
        fw.noActivate = s.noActivate;
        if (s.topmost) d.MakeTopmost(w);
        return w;
    }
    WindowHandle OpenModal(const std::string& title, WindowHandle owner) override {
        const WindowHandle dialog = sys.desktop.AddModalDialog(title, 150, 150, 350, 300, owner);
        sys.desktop.SetForeground(dialog);
        return dialog;
    }
    void Close(WindowHandle w) override { sys.desktop.CloseWindow(w); }
    void UserActivates(WindowHandle w) override { sys.desktop.SetForeground(w); }
    void UserTypesKey() override { sys.desktop.TypeKey(); }
    void UserPressesButton() override {
        sys.desktop.PressButton(fake::FakeDesktop::Button::Primary, true);
        sys.desktop.PressButton(fake::FakeDesktop::Button::Primary, false);
    }
    void UserMovesMouse(int dx, int dy) override { sys.desktop.NudgeMouse(dx, dy); }

    WindowHandle Foreground() override { return sys.desktop.Foreground(); }
    bool IsTopmost(WindowHandle w) override { return sys.desktop.Window(w).topmost; }
    bool Above(WindowHandle a, WindowHandle b) override { return sys.desktop.Above(a, b); }

    void Confine(std::optional<MonitorArea> area) override { sys.desktop.clipCursor = area; }
    bool OtherProgramTakes(HotkeyCombo combo) override {
        auto& elsewhere = sys.hotkeys.heldElsewhere;
        if (sys.hotkeys.Holds(combo) || std::find(elsewhere.begin(), elsewhere.end(), combo) != elsewhere.end())
            return false;
        elsewhere.push_back(combo);
        return true;
    }
    void OtherProgramReleases(HotkeyCombo combo) override { std::erase(sys.hotkeys.heldElsewhere, combo); }

    std::string ScratchSection() override { return "contract"; }
    void StoreRaw(const std::string& section, const std::string& key, StoredType type,
                  const std::vector<std::uint8_t>& bytes) override {
        using T = fake::FakeStore::RegType;
        static constexpr T kTypes[] = {T::Sz, T::ExpandSz, T::MultiSz, T::Dword, T::Qword, T::Binary};
        sys.store.SetRegistryValue(section, key, kTypes[static_cast<int>(type)], bytes);
    }
    std::string ScratchFolder() override { return "C:\\Scratch"; }
    void WriteFile(const std::string& path, const std::string& content) override { sys.files.files[path] = content; }
    std::optional<std::string> ReadFile(const std::string& path) override {
        auto it = sys.files.files.find(path);
        if (it == sys.files.files.end()) return std::nullopt;
        return it->second;
    }
    std::string ShortcutTarget(const std::string& path) override {
        const std::string prefix = "shortcut to ";
        const std::string content = ReadFile(path).value_or("");
        return content.rfind(prefix, 0) == 0 ? content.substr(prefix.size()) : "";
    }
    std::string ProgramPath() override { return sys.files.program; }

    int TrayIconCount() override { return static_cast<int>(sys.shell.trayIcons.size()); }
    std::optional<IconKind> TrayPicture() override {
        if (sys.shell.trayIcons.empty()) return std::nullopt;
        return sys.shell.trayIcons.front();
    }

    fake::FakeSystem sys;

private:
    Reports reports_;
    ReportsRecorder recorder_{reports_};
};

}  // namespace

// Named in test output, not dumped as bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

namespace {

class SimulatedDesk : public ::testing::TestWithParam<Case> {};

TEST_P(SimulatedDesk, KeepsTheContract) {
    const Case& c = GetParam();
    FakeContractDesk desk;
    const std::string observed = c.run(desk);
    EXPECT_PRED2(Matches, observed, ExpectedOn(c, DeskKind::Simulated)) << c.says << "\n(" << c.page << ")";
}

INSTANTIATE_TEST_SUITE_P(Contract, SimulatedDesk, ::testing::ValuesIn(Cases().begin(), Cases().end()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The matcher is what lets one expectation serve both desks; it must not let
// a wrong observation through.
TEST(ContractMatch, UnseenValuesOnlyStandInForTheirOwnName) {
    EXPECT_TRUE(Matches("icons=1 picture=unseen", "icons=1 picture=off"));
    EXPECT_FALSE(Matches("icons=2 picture=unseen", "icons=1 picture=off"));
    EXPECT_FALSE(Matches("icons=1 colour=unseen", "icons=1 picture=off"));
    EXPECT_FALSE(Matches("icons=1", "icons=1 picture=off"));
    EXPECT_FALSE(Matches("icons=1 picture=on", "icons=1 picture=off"));
}

}  // namespace
}  // namespace tav::contract
