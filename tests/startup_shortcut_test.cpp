#include "startup/startup_shortcut.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fixture.h"

namespace tav::testing {
namespace {

using Strings = std::vector<std::string>;
using Files = std::map<std::string, std::string>;

const std::string kNtSource = "C:\\Users\\ann\\Start Menu\\Programs\\Tavorin\\Tavorin.LNK";
const std::string kNtCopy = "C:\\Users\\ann\\Start Menu\\Programs\\StartUp\\Tavorin.LNK";
const std::string kOldSource = "C:\\WINDOWS\\Start Menu\\Programs\\Tavorin\\Tavorin.LNK";
const std::string kOldCopy = "c:\\WINDOWS\\Start Menu\\Programs\\StartUp\\Tavorin.LNK";

void NtFamily(Desk& desk) {
    desk.sys.files.env["OS"] = "Windows_NT";
    desk.sys.files.env["USERPROFILE"] = "C:\\Users\\ann";
}

std::string CopyFailedText(const std::string& source) {
    return "Tavorin could not be set to start with Windows: its Start Menu shortcut was not found or could not "
           "be copied.\r\n\r\nLooked for: " +
           source;
}

TEST(StartupShortcut, TurningOnCopiesTheShortcutOfTheFamily) {
    struct {
        const char* name;
        std::string os;  // as the environment holds it (case matters)
        std::string source, copy;
    } cases[] = {{"NT", "Windows_NT", kNtSource, kNtCopy},
                 {"older, no os", "", kOldSource, kOldCopy},
                 {"os in other case", "WINDOWS_NT", kOldSource, kOldCopy}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Desk desk;
        desk.sys.files.env["USERPROFILE"] = "C:\\Users\\ann";
        if (!tc.os.empty()) desk.sys.files.env["OS"] = tc.os;
        desk.sys.files.files = {{tc.source, "new shortcut"}, {tc.copy, "older copy"}};
        desk.Start();
        desk.c().Check4.UserClick();
        EXPECT_EQ(desk.sys.files.files, (Files{{tc.source, "new shortcut"}, {tc.copy, "new shortcut"}}));
        EXPECT_EQ(desk.sys.files.log, Strings{"copy " + tc.source + " -> " + tc.copy});
        EXPECT_EQ(desk.c().Check4.Value(), 1);
        EXPECT_EQ(desk.Stored("startup", "windows"), "1");
        EXPECT_TRUE(desk.sys.shell.messages.empty());
    }
}

TEST(StartupShortcut, TurningOffDeletesExactlyTheTwoCopies) {
    struct {
        const char* name;
        bool nt;
        Strings deleted;
    } cases[] = {{"NT", true, {kOldCopy, kNtCopy}},
                 {"older, no profile", false, {kOldCopy, "\\Start Menu\\Programs\\StartUp\\Tavorin.LNK"}}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        for (bool present : {true, false}) {
            SCOPED_TRACE(present ? "copies present" : "no copies");
            Desk desk;
            if (tc.nt) NtFamily(desk);
            const Files others = {{kNtSource, "s"}, {kOldSource, "s"}, {"C:\\Users\\ann\\Start Menu\\Programs\\StartUp\\Other.LNK", "o"}};
            desk.sys.files.files = others;
            if (present)
                for (const std::string& p : tc.deleted) desk.sys.files.files[p] = "copy";
            desk.sys.store.Set("startup", "windows", "0");
            desk.Start();
            desk.c().Check4.SetValue(2);  // not ticked: removal as well
            desk.c().Check4.SetValue(0);
            Strings expected;
            for (int round = 0; round < 2; ++round)
                for (const std::string& p : tc.deleted) expected.push_back("delete " + p);
            EXPECT_EQ(desk.sys.files.log, expected);
            EXPECT_EQ(desk.sys.files.files, others);
            EXPECT_EQ(desk.Stored("startup", "windows"), "0");
            EXPECT_TRUE(desk.sys.shell.messages.empty());
        }
    }
}

TEST(StartupShortcut, FailedCopyIsReportedAndTheSwitchGoesOff) {
    struct {
        const char* name;
        bool nt;
        bool sourcePresent;
        std::string unwritable;
        std::string source;
    } cases[] = {{"NT, source missing", true, false, "", kNtSource},
                 {"older, source missing", false, false, "", kOldSource},
                 {"NT, StartUp not writable", true, true, "C:\\Users\\ann\\Start Menu\\Programs\\StartUp", kNtSource}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        for (bool atStartUp : {false, true}) {
            SCOPED_TRACE(atStartUp ? "at start-up" : "clicked");
            Desk desk;
            if (tc.nt) NtFamily(desk);
            if (tc.sourcePresent) desk.sys.files.files[tc.source] = "s";
            if (!tc.unwritable.empty()) desk.sys.files.unwritableFolders.push_back(tc.unwritable);
            const Files before = desk.sys.files.files;
            if (atStartUp) desk.sys.store.Set("startup", "windows", "1");
            desk.sys.store.Set("startup", "idel", "1");  // the start-up goes on after the box
            desk.Start();
            if (!atStartUp) desk.c().Check4.UserClick();
            EXPECT_EQ(desk.sys.shell.messages, Strings{CopyFailedText(tc.source)});
            EXPECT_EQ(desk.c().Check4.Value(), 0);
            EXPECT_EQ(desk.Stored("startup", "windows"), "0");
            EXPECT_EQ(desk.sys.files.files, before);
            EXPECT_EQ(desk.w().idleParking.ParkPosition, "1023, 767");
            EXPECT_TRUE(desk.sys.loop.IsRunning(kTimerHide));
        }
    }
}

TEST(StartupShortcut, FailedCopyLeavesNoStaleCopyBehindTheClearedBox) {
    // Clearing the box runs its removal, so an old copy cannot start the
    // program at logon while the box says it will not.
    Desk desk;
    NtFamily(desk);
    desk.sys.files.files = {{kNtCopy, "older copy"}};
    desk.Start();
    desk.c().Check4.UserClick();
    EXPECT_EQ(desk.sys.files.log,
              (Strings{"copy " + kNtSource + " -> " + kNtCopy, "delete " + kOldCopy, "delete " + kNtCopy}));
    EXPECT_TRUE(desk.sys.files.files.empty());
    EXPECT_EQ(desk.sys.shell.messages, Strings{CopyFailedText(kNtSource)});
    EXPECT_EQ(desk.Stored("startup", "windows"), "0");
}

TEST(StartupShortcut, StoredSwitchCopiesAgainAtEveryStart) {
    for (const char* stored : {"1", "0", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(stored ? stored : "absent");
        Desk desk;
        NtFamily(desk);
        desk.sys.files.files = {{kNtSource, "new shortcut"}, {kNtCopy, "older copy"}};
        if (stored) desk.sys.store.Set("startup", "windows", stored);
        desk.Start();
        const bool on = stored && *stored == '1';
        EXPECT_EQ(desk.c().Check4.Value(), on ? 1 : 0);
        EXPECT_EQ(desk.sys.files.files.at(kNtCopy), on ? "new shortcut" : "older copy");
        EXPECT_EQ(desk.sys.files.log.size(), on ? 1u : 0u);
        EXPECT_EQ(desk.Stored("startup", "windows"), stored ? stored : "<absent>");
    }
}

TEST(StartupShortcut, RefusedStoreIsSilent) {
    Desk desk;
    NtFamily(desk);
    desk.sys.files.files = {{kNtSource, "s"}};
    desk.Start();
    desk.sys.store.refuseWrites = true;
    desk.c().Check4.UserClick();
    EXPECT_EQ(desk.sys.files.files.count(kNtCopy), 1u);
    desk.c().Check4.UserClick();
    EXPECT_EQ(desk.sys.files.files.count(kNtCopy), 0u);
    EXPECT_TRUE(desk.sys.shell.messages.empty());
}

}  // namespace
}  // namespace tav::testing
