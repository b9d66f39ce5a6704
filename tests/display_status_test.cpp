// Which display pauses the program: its session's own, by Windows release
// and session kind (console or Remote Desktop), never the machine's monitor
// while the user works remotely.
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/display_status.h"
#include "platform/fake/fake_power.h"

namespace tav::testing {
namespace {

using fake::WindowsRelease;

// The program's window as the Win32 layer wires it: one registration, each
// notice through DisplayStatus into the window's events.
struct Session {
    Session(WindowsRelease release, SessionKind kind)
        : power(release, kind), status(release != WindowsRelease::Windows7, kind) {
        desk.sys.store.Set("startup", "mousewrap", "1");
        desk.Start();
        power.deliver = [this](DisplayNotice n, std::uint32_t state) {
            const DisplayStatus::Change change = status.OnNotice(n, state);
            if (change == DisplayStatus::Change::Off) desk.w().OnDisplayOff();
            if (change == DisplayStatus::Change::On) desk.w().OnDisplayOn();
        };
        if (auto wanted = status.Wanted()) registered = power.Register(*wanted);
    }
    bool Paused() { return !desk.sys.loop.IsRunning(kTimerWrap); }
    Desk desk;
    fake::FakePowerNotices power;
    DisplayStatus status;
    bool registered = false;
};

TEST(DisplayStatus, OnlyTheSessionsOwnDisplayPausesIt) {
    struct {
        const char* name;
        WindowsRelease release;
        SessionKind kind;
        bool consoleOffPauses;  // the machine's monitor goes dark
        bool remoteOffPauses;   // the remote client's display goes dark
    } cases[] = {
        {"Windows 7 at the console", WindowsRelease::Windows7, SessionKind::Console, true, false},
        {"Windows 7 remote", WindowsRelease::Windows7, SessionKind::Remote, false, false},
        {"Windows 8 at the console", WindowsRelease::Windows8, SessionKind::Console, true, false},
        {"Windows 10 remote", WindowsRelease::Windows10, SessionKind::Remote, false, true},
        {"Windows 11 at the console", WindowsRelease::Windows11, SessionKind::Console, true, false},
        {"Windows 11 remote", WindowsRelease::Windows11, SessionKind::Remote, false, true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        {
            Session s(tc.release, tc.kind);
            // Windows 7 has none of the newer notices: a registration for one
            // would be refused and leave the display unheard.
            EXPECT_EQ(s.registered, !(tc.release == WindowsRelease::Windows7 && tc.kind == SessionKind::Remote));
            EXPECT_FALSE(s.Paused()) << "the present state, sent on registering, is on";
            s.power.ConsoleDisplay(0);
            EXPECT_EQ(s.Paused(), tc.consoleOffPauses);
            s.power.ConsoleDisplay(2);  // dimmed is on
            EXPECT_FALSE(s.Paused());
        }
        {
            Session s(tc.release, tc.kind);
            s.power.RemoteDisplay(0);
            EXPECT_EQ(s.Paused(), tc.remoteOffPauses);
            s.power.RemoteDisplay(1);
            EXPECT_FALSE(s.Paused());
        }
    }
}

TEST(DisplayStatus, AWindows7SessionTakenRemoteEndsTheConsolesPause) {
    Session s(WindowsRelease::Windows7, SessionKind::Console);
    s.power.ConsoleDisplay(0);
    ASSERT_TRUE(s.Paused());
    // The user connects from elsewhere: the console's monitor is no longer theirs.
    if (s.status.OnSessionKind(SessionKind::Remote) == DisplayStatus::Change::On) s.desk.w().OnDisplayOn();
    EXPECT_FALSE(s.Paused());
    EXPECT_FALSE(s.status.Wanted());
    // Back at the console: its monitor counts again.
    EXPECT_EQ(s.status.OnSessionKind(SessionKind::Console), DisplayStatus::Change::None);
    EXPECT_EQ(s.status.Wanted(), DisplayNotice::MonitorPower);
}

}  // namespace
}  // namespace tav::testing
