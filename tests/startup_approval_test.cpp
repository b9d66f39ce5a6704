// Launch at logon against the on/off switch Windows 8 to 11 keep for the
// StartUp copy (Task Manager's Startup tab), and Windows 7, which has none.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fixture.h"

namespace tav::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using fake::WindowsRelease;

const std::string kSource = "C:\\Users\\ann\\Start Menu\\Programs\\Tavorin\\Tavorin.LNK";
const std::string kCopy = "C:\\Users\\ann\\Start Menu\\Programs\\StartUp\\Tavorin.LNK";
// Task Manager writes the state, three zero bytes and, for "off", when.
const Bytes kOn = {0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const Bytes kOnToo = {0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const Bytes kOff = {0x03, 0, 0, 0, 0x10, 0x5e, 0x2b, 0x8d, 0x61, 0x2a, 0xdb, 0x01};
const Bytes kOffToo = {0x07, 0, 0, 0, 0x10, 0x5e, 0x2b, 0x8d, 0x61, 0x2a, 0xdb, 0x01};

struct Recorded {
    const char* name;
    WindowsRelease release;
    std::optional<Bytes> value;  // none: the user never flipped the switch
    bool userSwitchedOff;
};

const Recorded kStates[] = {
    {"Windows 7: no key", WindowsRelease::Windows7, std::nullopt, false},
    {"Windows 7: Task Manager has no such switch", WindowsRelease::Windows7, kOff, false},
    {"Windows 11: no key yet", WindowsRelease::Windows11, std::nullopt, false},
    {"Windows 10: 02, on", WindowsRelease::Windows10, kOn, false},
    {"Windows 10: 06, on", WindowsRelease::Windows10, kOnToo, false},
    {"Windows 8: 03, off", WindowsRelease::Windows8, kOff, true},
    {"Windows 11: 07, off", WindowsRelease::Windows11, kOffToo, true},
};

void Prepare(Desk& desk, const Recorded& state, const char* stored) {
    desk.sys.files.env["OS"] = "Windows_NT";
    desk.sys.files.env["USERPROFILE"] = "C:\\Users\\ann";
    desk.sys.files.files = {{kSource, "shortcut"}, {kCopy, "shortcut"}};
    desk.sys.startupApproval.release = state.release;
    if (state.value) desk.sys.startupApproval.UserSwitched("tavorin.lnk", *state.value);
    if (stored) desk.sys.store.Set("startup", "windows", stored);
}

TEST(StartupApproval, TickingMakesWindowsRunTheCopyWhateverTheSwitchSaid) {
    for (const Recorded& state : kStates) {
        SCOPED_TRACE(state.name);
        Desk desk;
        Prepare(desk, state, nullptr);
        desk.sys.files.files.erase(kCopy);
        desk.Start();
        desk.c().Check4.UserClick();
        EXPECT_EQ(desk.c().Check4.Value(), 1);
        EXPECT_EQ(desk.sys.files.files.count(kCopy), 1u);
        EXPECT_FALSE(desk.sys.startupApproval.Recorded("Tavorin.LNK"));
        EXPECT_EQ(desk.Stored("startup", "windows"), "1");
        EXPECT_TRUE(desk.sys.shell.messages.empty());
    }
}

TEST(StartupApproval, UntickingRemovesTheSwitchWithTheCopy) {
    for (const Recorded& state : kStates) {
        SCOPED_TRACE(state.name);
        Desk desk;
        Prepare(desk, {state.name, state.release, std::nullopt, false}, "1");
        desk.Start();
        ASSERT_EQ(desk.c().Check4.Value(), 1);
        // Switched in Task Manager while the program runs.
        if (state.value) desk.sys.startupApproval.UserSwitched("Tavorin.LNK", *state.value);
        desk.c().Check4.UserClick();
        EXPECT_EQ(desk.c().Check4.Value(), 0);
        EXPECT_EQ(desk.sys.files.files.count(kCopy), 0u);
        EXPECT_FALSE(desk.sys.startupApproval.Recorded("Tavorin.LNK"));
        EXPECT_EQ(desk.Stored("startup", "windows"), "0");
    }
}

TEST(StartupApproval, SwitchedOffInTaskManagerAtStartIsTheUsersNewerChoice) {
    for (const Recorded& state : kStates) {
        SCOPED_TRACE(state.name);
        Desk desk;
        Prepare(desk, state, "1");
        desk.Start();
        const bool off = state.userSwitchedOff;
        EXPECT_EQ(desk.c().Check4.Value(), off ? 0 : 1);
        EXPECT_EQ(desk.sys.files.files.count(kCopy), off ? 0u : 1u);
        EXPECT_EQ(desk.Stored("startup", "windows"), off ? "0" : "1");
        // Either way nothing of Task Manager's is left that says "off".
        EXPECT_FALSE(desk.sys.startupApproval.Recorded("Tavorin.LNK"));
        EXPECT_TRUE(desk.sys.shell.messages.empty());
    }
}

TEST(StartupApproval, StoredOffOrGreyedLeavesTaskManagersSwitchAlone) {
    // Only a stored "1" is weighed against Task Manager; "0" and a greyed "2"
    // run the unticked switch as before.
    for (const char* stored : {"0", "2"}) {
        SCOPED_TRACE(stored);
        Desk desk;
        Prepare(desk, kStates[5], stored);
        desk.Start();
        EXPECT_EQ(desk.c().Check4.Value(), stored[0] - '0');
        EXPECT_EQ(desk.Stored("startup", "windows"), stored);
    }
}

}  // namespace
}  // namespace tav::testing
