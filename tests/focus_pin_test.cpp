// A pin that behaves, and a wait that looks again: the pin ends with its
// window, leaves a minimized window, the screen saver and a refusing system
// alone; a window only crossed during the wait is never brought forward.
#include <gtest/gtest.h>

#include <vector>

#include "app/conversions.h"
#include "focus_desk.h"

namespace tav::testing {
namespace {

class PinDesk : public ::testing::Test {
protected:
    void SetUp() override {
        notes = desk.Add("Notes", 0, 0, 300, 200);
        mail = desk.Add("Mail", 400, 0, 700, 200);
        desk.d().rules.Assign(mail, desk.d().rules.AddProgram());
        desk.Start();
        desk.PointAt(notes);
        desk.Advance(260);
        desk.w().OnHotkey('A', 3);
        ASSERT_EQ(desk.w().PinnedWindow, DecimalText(notes));
    }
    FocusDesk desk;
    WindowHandle notes = 0, mail = 0;
};

TEST_F(PinDesk, APinEndsWithItsWindowAndTheWindowUnderThePointerIsFollowed) {
    desk.PointAt(mail);
    desk.Advance(250);
    ASSERT_EQ(desk.d().Foreground(), notes);
    // The pointer rests on Mail while the pinned window closes.
    desk.d().CloseWindow(notes);
    desk.Advance(260);
    EXPECT_EQ(desk.w().PinnedWindow, "");
    EXPECT_EQ(desk.d().Foreground(), mail);
    EXPECT_EQ(desk.Target(), mail);
}

TEST_F(PinDesk, AMinimizedPinIsNotPushedAndHoldsAgainOnceRestored) {
    desk.d().Window(notes).minimized = true;
    desk.d().SetForeground(mail);
    desk.Advance(1000);
    EXPECT_EQ(desk.d().Foreground(), mail);
    EXPECT_EQ(desk.w().PinnedWindow, DecimalText(notes)) << "still pinned";
    desk.d().Window(notes).minimized = false;
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), notes);
}

TEST_F(PinDesk, TheScreenSaverRunsOnOverAPin) {
    desk.d().StartScreenSaver();
    const int inputs = desk.d().rules.emptyInputs;
    desk.Advance(5000);
    EXPECT_TRUE(desk.d().ScreenSaverRunning());
    EXPECT_EQ(desk.d().screenSaversEnded, 0);
    EXPECT_EQ(desk.d().rules.emptyInputs, inputs) << "the idle timer runs on";
}

// A program in front that locks the foreground (LockSetForegroundWindow):
// one request, one flash, then quiet until the user takes another window.
TEST_F(PinDesk, ARefusedPinIsAskedOnceUntilTheForegroundChanges) {
    desk.d().SetForeground(mail);
    desk.d().rules.foregroundLockedByForeground = true;
    const int inputs = desk.d().rules.emptyInputs;
    desk.Advance(5000);
    EXPECT_EQ(desk.d().rules.Flashes(notes), 1);
    EXPECT_EQ(desk.d().rules.emptyInputs, inputs + 1);
    desk.d().SetForeground(desk.d().AddWindow("Other", 800, 0, 1000, 200));
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), notes);
}

// A glide from one window across a second onto a third, during a 100 ms
// wait: the crossed window is not brought forward, not even for a moment.
TEST(FocusWait, AWindowOnlyCrossedDuringTheWaitNeverComesForward) {
    FocusDesk desk;
    WindowHandle left = desk.Add("Left", 0, 0, 300, 300);
    WindowHandle middle = desk.Add("Middle", 300, 0, 600, 300);
    WindowHandle right = desk.Add("Right", 600, 0, 900, 300);
    desk.Start();
    desk.Advance(10);
    desk.Type(desk.c().Text1, "100");
    desk.PointAt(left);
    desk.Advance(240);  // the tick at 250 sees Left, its wait ends at 350
    desk.Advance(200);
    ASSERT_EQ(desk.d().Foreground(), left);
    desk.PointAt(middle);  // seen by the tick at 500, which waits until 600
    desk.At(550, [&] { desk.PointAt(right); });
    std::vector<WindowHandle> seen;
    for (long long t = 500; t <= 1000; t += 10) desk.At(t, [&] { seen.push_back(desk.d().Foreground()); });
    desk.Advance(600);
    EXPECT_EQ(desk.d().Foreground(), right);
    for (WindowHandle w : seen) EXPECT_NE(w, middle);
    EXPECT_EQ(desk.Target(), right);
}

// Once after each wait, never on a resting tick.
TEST(FocusWait, TheWindowIsReadAgainOnceAfterTheWait) {
    FocusDesk desk;
    WindowHandle editor = desk.Add("Editor", 0, 0, 300, 300);
    desk.Start();
    desk.PointAt(editor);
    const int lookups = desk.d().windowLookups;
    desk.Advance(260);
    EXPECT_EQ(desk.d().windowLookups - lookups, 2);
    desk.Advance(1000);
    EXPECT_EQ(desk.d().windowLookups - lookups, 6);
}

}  // namespace
}  // namespace tav::testing
