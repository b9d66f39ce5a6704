// The focus tick and the hotkeys on a desktop that keeps Windows' rules:
// modal dialogs, the program's own About box, a refused pointer read, a menu
// or drag in front, and windows whose program has stopped answering.
#include <gtest/gtest.h>

#include <vector>

#include "app/conversions.h"
#include "focus_desk.h"

namespace tav::testing {
namespace {

using Handles = std::vector<WindowHandle>;
constexpr int kCtrlShift = 3;

TEST(FocusRules, AModalDialogKeepsTheKeyboardFromItsDisabledOwner) {
    FocusDesk desk;
    WindowHandle mail = desk.Add("Mail", 600, 0, 1000, 400);
    WindowHandle writer = desk.Add("Report - Writer", 0, 0, 500, 400);
    WindowHandle ask = desk.d().AddModalDialog("Save changes?", 100, 100, 400, 250, writer);
    WindowHandle yes = desk.Add("Yes", 150, 200, 220, 230, ask);
    desk.Start();
    desk.d().SetForeground(mail);

    // On the dialog's button, then on the owner's own client area: each time
    // the dialog comes forward, as a click on the owner would bring it.
    for (WindowHandle under : {yes, writer}) {
        SCOPED_TRACE(under == yes ? "on the dialog" : "on the owner");
        desk.d().SetForeground(mail);
        if (under == yes) desk.PointAt(yes);
        else desk.d().MovePointer(450, 350);
        desk.Advance(250);
        EXPECT_EQ(desk.d().Foreground(), ask);
        EXPECT_EQ(desk.Target(), writer) << "the hotkeys still act on the top of the walk";
    }
    // Once the dialog is gone the owner is enabled and activated itself.
    desk.d().CloseWindow(ask);
    desk.d().Window(writer).enabled = true;
    desk.d().SetForeground(mail);
    desk.PointAt(mail);
    desk.Advance(250);
    desk.d().MovePointer(450, 350);
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), writer);
}

TEST(FocusRules, TheProgramsOwnAboutBoxStaysInFront) {
    FocusDesk desk;
    WindowHandle main = desk.Add("Tavorin", 0, 0, 600, 500);
    desk.d().rules.Assign(main, fake::kOurThread);
    WindowHandle about = desk.d().AddModalDialog("About Tavorin", 150, 150, 450, 350, main);
    WindowHandle ok = desk.Add("OK", 250, 300, 350, 330, about);
    desk.Start();
    desk.d().SetForeground(about);
    desk.PointAt(ok);
    desk.Advance(1000);
    desk.d().MovePointer(200, 200);  // the box's text, then the main window
    desk.Advance(250);
    desk.d().MovePointer(50, 450);
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), about);
    EXPECT_EQ(desk.d().rules.flashes, 0);

    // Should the disabled main window get in front all the same, the next
    // change under the pointer brings the box back over it.
    desk.d().SetForeground(main);
    desk.PointAt(ok);
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), about);
}

TEST(FocusRules, ARefusedPointerReadEndsTheTickAfterThePinPush) {
    FocusDesk desk;
    WindowHandle corner = desk.Add("Corner", 0, 0, 200, 200);
    WindowHandle notes = desk.Add("Notes", 400, 0, 600, 200);
    desk.Start();
    desk.PointAt(notes);
    desk.Advance(260);
    ASSERT_EQ(desk.Target(), notes);
    desk.w().PinnedWindow = DecimalText(notes);

    // Locked: the read fails, and the window at (0, 0) must not count.
    desk.d().rules.otherDesktopHasInput = true;
    const int lookups = desk.d().windowLookups;
    const size_t requests = desk.Requests().size();
    desk.Advance(1000);
    EXPECT_EQ(desk.d().windowLookups, lookups);
    EXPECT_EQ(desk.Requests().size(), requests + 4) << "the pin is still asked for on every tick";
    EXPECT_EQ(desk.Target(), notes);
    EXPECT_EQ(desk.w().focusTracker.LastWindowUnderCursor, notes);

    desk.d().rules.otherDesktopHasInput = false;
    desk.w().PinnedWindow.clear();
    desk.Advance(250);
    EXPECT_EQ(desk.Target(), notes) << "back on the same window: no change";
    EXPECT_NE(desk.d().Foreground(), corner);
}

TEST(FocusRules, AMenuOrADragInFrontIsLeftAlone) {
    struct Case {
        const char* name;
        GuiModes modes;
    };
    const Case cases[] = {{"menu bar", {true, false, false, false}},
                          {"pop-up menu", {false, true, false, false}},
                          {"window drag", {false, false, true, false}},
                          {"drag inside a window", {false, false, false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FocusDesk desk;
        WindowHandle editor = desk.Add("Editor", 0, 0, 400, 300);
        WindowHandle mail = desk.Add("Mail", 500, 0, 900, 300);
        desk.d().rules.Assign(mail, desk.d().rules.AddProgram());
        desk.Start();
        desk.d().SetForeground(editor);
        desk.PointAt(editor);
        desk.Advance(260);
        desk.d().rules.Thread(fake::kOtherThread).modes = c.modes;
        desk.PointAt(mail);
        desk.Advance(250);
        EXPECT_EQ(desk.d().Foreground(), editor);
        EXPECT_EQ(desk.d().rules.flashes, 0);
        EXPECT_EQ(desk.d().rules.brokenGestures, 0);
        EXPECT_EQ(desk.d().rules.emptyInputs, 0);
    }
}

class HungDesk : public ::testing::Test {
protected:
    void SetUp() override {
        stuck = desk.Add("Stuck", 0, 0, 400, 300);
        stuckThread = desk.d().rules.AddProgram();
        desk.d().rules.Assign(stuck, stuckThread);
        mail = desk.Add("Mail", 500, 0, 900, 300);
        desk.Start();
        desk.PointAt(stuck);
        desk.Advance(260);
        ASSERT_EQ(desk.d().Foreground(), stuck);
    }
    void Press(char key) { desk.w().OnHotkey(key, kCtrlShift); }

    FocusDesk desk;
    WindowHandle stuck = 0, mail = 0;
    fake::ThreadId stuckThread = 0;
};

TEST_F(HungDesk, TAndRNeverWaitOnTheTargetAndLandOnceItAnswers) {
    // Busy for a second only: not yet reported hung, but a wait would block.
    desk.d().rules.StopAnswering(stuckThread, 1000);
    Press('T');
    EXPECT_TRUE(desk.d().rules.hangs.empty());
    EXPECT_FALSE(desk.d().Window(stuck).topmost);
    desk.d().rules.Answer(stuckThread);
    EXPECT_TRUE(desk.d().Window(stuck).topmost);

    desk.d().rules.StopAnswering(stuckThread, 10000);
    Press('R');
    EXPECT_TRUE(desk.d().rules.hangs.empty());
    desk.d().rules.Answer(stuckThread);
    EXPECT_FALSE(desk.d().Window(stuck).topmost);
    EXPECT_EQ(desk.d().ZOrder().front(), stuck);
}

TEST_F(HungDesk, ABusyTargetMadeTopmostLateDoesNotTakeTheKeyboardBack) {
    desk.d().rules.StopAnswering(stuckThread, 1000);
    Press('T');
    // The user works in another window before the busy one gets to the request.
    desk.d().SetForeground(mail);
    desk.d().rules.Answer(stuckThread);
    EXPECT_TRUE(desk.d().Window(stuck).topmost);
    EXPECT_EQ(desk.d().Foreground(), mail);
}

TEST_F(HungDesk, AHungPinIsNotPushedAndQReleasesIt) {
    Press('A');
    desk.d().rules.StopAnswering(stuckThread, 6000);
    desk.d().SetForeground(mail);
    desk.Advance(1000);
    EXPECT_EQ(desk.d().Foreground(), mail) << "a window that does not answer is not pushed";
    EXPECT_EQ(desk.d().rules.emptyInputs, 1) << "only the first activation";

    Press('Q');
    EXPECT_TRUE(desk.w().PinnedWindow.empty());
    desk.d().rules.Answer(stuckThread);
    desk.d().MovePointer(450, 150);
    desk.Advance(250);
    desk.PointAt(stuck);
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), stuck);
    EXPECT_TRUE(desk.d().rules.hangs.empty());
}

}  // namespace
}  // namespace tav::testing
