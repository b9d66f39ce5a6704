// Windows kept on top: drawn at OnTopOpacity and solid again when sent back
// or when the program ends, solid under the pointer, and the programs of
// OnTopPrograms put on top as their windows appear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "follow_desk.h"

namespace tav::testing {
namespace {

constexpr int kCtrlShift = 3;

struct Look {
    bool topmost, layered;
    int alpha;
};

Look LookOf(FollowDesk& desk, WindowHandle w) {
    const fake::FakeWindow& fw = desk.d().Window(w);
    return {fw.topmost, fw.layered, fw.alpha};
}

void ExpectLook(FollowDesk& desk, WindowHandle w, Look want, const char* when) {
    SCOPED_TRACE(when);
    const Look got = LookOf(desk, w);
    EXPECT_EQ(got.topmost, want.topmost);
    EXPECT_EQ(got.layered, want.layered);
    EXPECT_EQ(got.alpha, want.alpha);
}

// T on the window under the pointer, then R, or T and the end of the program.
TEST(OnTopOpacity, TheHotkeyDrawsTheWindowAtItAndRAndExitTakeItBack) {
    struct Case {
        const char* stored;  // nullptr: never stored
        int ownAlpha;        // its own program's layered alpha, 0: not layered
        bool exitInstead;    // the program ends instead of R
        Look afterT, afterEnd;
    };
    const Case cases[] = {
        {nullptr, 0, false, {true, false, 255}, {false, false, 255}},
        {"100", 0, true, {true, false, 255}, {true, false, 255}},
        {"60", 0, false, {true, true, 153}, {false, false, 255}},
        {"60", 0, true, {true, true, 153}, {true, false, 255}},
        {"20", 0, false, {true, true, 51}, {false, false, 255}},
        {"99", 0, false, {true, true, 252}, {false, false, 255}},
        // Layered by its own program: left as it draws itself.
        {"60", 200, false, {true, true, 200}, {false, true, 200}},
        {"60", 200, true, {true, true, 200}, {true, true, 200}},
        // Not the program's to take: the default, and nothing written back.
        {"19", 0, false, {true, false, 255}, {false, false, 255}},
        {"abc", 0, false, {true, false, 255}, {false, false, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + (c.ownAlpha ? " layered" : "") +
                     (c.exitInstead ? " exit" : " R"));
        FollowDesk desk;
        if (c.stored) desk.Store("OnTopOpacity", c.stored);
        WindowHandle editor = desk.Program("editor.exe", "Editor", 100, 100, 400, 300);
        if (c.ownAlpha) {
            desk.d().Window(editor).layered = true;
            desk.d().Window(editor).alpha = c.ownAlpha;
        }
        desk.Start();
        desk.PointAt(editor);
        desk.Tick();
        ASSERT_EQ(desk.Target(), editor);
        desk.w().OnHotkey('T', kCtrlShift);
        ExpectLook(desk, editor, c.afterT, "after T");
        if (c.exitInstead)
            desk.c().Exit.Click();
        else
            desk.w().OnHotkey('R', kCtrlShift);
        ExpectLook(desk, editor, c.afterEnd, "after the end");
        EXPECT_EQ(desk.Stored("options", "OnTopOpacity"), c.stored ? c.stored : "<absent>");
        for (const std::string& write : desk.sys.store.writes) EXPECT_NE(write.rfind("options/", 0), 0u) << write;
    }
}

// A second T keeps one alpha, R on a window that was never faded changes
// nothing, a change of the option reaches the faded windows, and a window
// whose program does not answer at once is left alone instead of waited on.
TEST(OnTopOpacity, FollowsTheOptionAndLeavesUnansweringWindowsAlone) {
    FollowDesk desk;
    desk.Store("OnTopOpacity", "60");
    WindowHandle editor = desk.Program("editor.exe", "Editor", 100, 100, 400, 300);
    WindowHandle mail = desk.Program("mail.exe", "Mail", 500, 100, 900, 300);
    desk.Start();
    desk.PointAt(editor);
    desk.Tick();
    desk.w().OnHotkey('T', kCtrlShift);
    desk.w().OnHotkey('T', kCtrlShift);
    EXPECT_EQ(desk.d().alphaChanges, 1);
    desk.PointAt(mail);
    desk.Tick();
    desk.w().OnHotkey('R', kCtrlShift);
    ExpectLook(desk, editor, {true, true, 153}, "R on another window");

    ASSERT_TRUE(desk.w().options.Set(Option::OnTopOpacity, "40"));
    ExpectLook(desk, editor, {true, true, 102}, "at 40");
    ASSERT_TRUE(desk.w().options.Set(Option::OnTopOpacity, "100"));
    ExpectLook(desk, editor, {true, false, 255}, "at 100");

    ASSERT_TRUE(desk.w().options.Set(Option::OnTopOpacity, "60"));
    // Busy for a second (a program still starting): not hung, but a style
    // change would wait on it. It is faded once it answers, unless sent back
    // before that.
    const fake::ThreadId busy = desk.d().rules.ThreadOfWindow(mail);
    desk.d().rules.StopAnswering(busy, 1000);
    desk.w().OnHotkey('T', kCtrlShift);
    EXPECT_FALSE(desk.d().Window(mail).layered);
    desk.d().rules.Answer(busy);
    ExpectLook(desk, mail, {true, true, 153}, "answered");
    desk.d().rules.StopAnswering(busy, 1000);
    desk.w().OnHotkey('R', kCtrlShift);
    desk.w().OnHotkey('T', kCtrlShift);
    desk.w().OnHotkey('R', kCtrlShift);
    EXPECT_TRUE(desk.d().Window(mail).layered) << "nothing changes while it is busy";
    desk.d().rules.Answer(busy);
    ExpectLook(desk, mail, {false, false, 255}, "answered the last R");
    EXPECT_TRUE(desk.d().rules.hangs.empty());
}

TEST(OnTopSolidUnderPointer, AFadedWindowIsSolidWhileThePointerIsOnIt) {
    struct Case {
        const char* solid;
        int onIt, onChild, away;
    };
    const Case cases[] = {{"1", 255, 255, 153}, {"0", 153, 153, 153}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("OnTopSolidUnderPointer=") + c.solid);
        FollowDesk desk;
        desk.Store("OnTopOpacity", "60");
        desk.Store("OnTopSolidUnderPointer", c.solid);
        WindowHandle editor = desk.Program("editor.exe", "Editor", 100, 100, 400, 300);
        WindowHandle field = desk.Add("", 150, 150, 250, 200, editor);
        WindowHandle mail = desk.Program("mail.exe", "Mail", 500, 100, 900, 300);
        desk.Start();
        desk.PointAt(editor);
        desk.Tick();
        desk.w().OnHotkey('T', kCtrlShift);
        EXPECT_EQ(desk.d().Window(editor).alpha, c.onIt) << "T with the pointer on it";
        desk.PointAt(field);
        desk.Tick();
        EXPECT_EQ(desk.d().Window(editor).alpha, c.onChild) << "on a window inside it";
        desk.PointAt(mail);
        desk.Tick();
        EXPECT_EQ(desk.d().Window(editor).alpha, c.away) << "on another window";
        desk.PointAt(editor);
        desk.Tick();
        EXPECT_EQ(desk.d().Window(editor).alpha, c.onIt) << "back on it";
        desk.w().OnHotkey('R', kCtrlShift);
        EXPECT_FALSE(desk.d().Window(editor).layered);
        desk.PointAt(mail);
        desk.Tick();
        EXPECT_FALSE(desk.d().Window(editor).layered) << "sent back, it stays solid";
    }
}

// Nothing is faded at the defaults, so the ticks never touch a window's look.
TEST(OnTopSolidUnderPointer, AtTheDefaultsNoTickChangesAnyLook) {
    FollowDesk desk;
    desk.Store("OnTopSolidUnderPointer", "1");
    WindowHandle editor = desk.Program("editor.exe", "Editor", 100, 100, 400, 300);
    WindowHandle mail = desk.Program("mail.exe", "Mail", 500, 100, 900, 300);
    desk.Start();
    desk.PointAt(editor);
    desk.Tick();
    desk.w().OnHotkey('T', kCtrlShift);
    desk.PointAt(mail);
    desk.Tick();
    desk.PointAt(editor);
    desk.Tick();
    EXPECT_EQ(desk.d().alphaChanges, 0);
}

TEST(OnTopPrograms, AListedProgramsWindowIsPutOnTopOnceWhenItFirstAppears) {
    FollowDesk desk;
    desk.Store("OnTopPrograms", "calc.exe; NOTEPAD.EXE");
    desk.Store("OnTopOpacity", "60");
    WindowHandle before = desk.Program("notepad.exe", "Open before", 0, 400, 300, 600);
    desk.Start();
    EXPECT_TRUE(desk.input().watchingShown);
    EXPECT_FALSE(desk.d().Window(before).topmost) << "not shown while we watched";

    struct Case {
        const char* image;
        const char* title;
        bool owned;
        bool onTop;
    };
    const Case cases[] = {
        {"notepad.exe", "Notes", false, true},
        {"Calc.exe", "Calculator", false, true},
        {"mail.exe", "Mail", false, false},
        {"notepad.exe", "  ", false, false},        // untitled
        {"notepad.exe", "Find", true, false},       // owned: rides on its owner
    };
    WindowHandle owner = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.image) + " '" + c.title + "'");
        WindowHandle w = 0;
        if (c.owned) {
            w = desk.d().AddOwnedWindow(c.title, 100, 100, 200, 200, owner);
            desk.input().Show(w);
        } else {
            w = desk.Program(c.image, c.title, 100, 100, 400, 300);
        }
        if (owner == 0) owner = w;
        EXPECT_EQ(desk.d().Window(w).topmost, c.onTop);
        EXPECT_EQ(desk.d().Window(w).alpha, c.onTop ? 153 : 255);
        EXPECT_EQ(desk.Requests(), std::vector<WindowHandle>{}) << "nothing is activated";
    }

    // Sent back, it stays back when shown again.
    WindowHandle notes = desk.Program("notepad.exe", "Notes 2", 600, 400, 900, 600);
    ExpectLook(desk, notes, {true, true, 153}, "shown");
    desk.PointAt(notes);
    desk.Tick();
    ASSERT_EQ(desk.Target(), notes);
    desk.w().OnHotkey('R', kCtrlShift);
    ExpectLook(desk, notes, {false, false, 255}, "after R");
    desk.input().Show(notes);
    ExpectLook(desk, notes, {false, false, 255}, "shown again");

    // An empty list stops the watch.
    ASSERT_TRUE(desk.w().options.Set(Option::OnTopPrograms, " ; "));
    EXPECT_FALSE(desk.input().watchingShown);
}

TEST(OnTopPrograms, WithoutAListNothingIsWatchedOrLookedInto) {
    FollowDesk desk;
    desk.Start();
    EXPECT_FALSE(desk.input().watchingShown);
    desk.input().watchingShown = true;  // a report that comes all the same
    WindowHandle w = desk.Program("notepad.exe", "Notes", 100, 100, 400, 300);
    EXPECT_FALSE(desk.d().Window(w).topmost);
    EXPECT_EQ(desk.input().imageQueries, 0);
}

TEST(OnTopOptions, TheOptionsWindowsRowsStoreAtOnceAndRefuseWhatTheyCannotTake) {
    FollowDesk desk;
    desk.Program("notepad.exe", "Notes", 500, 0, 900, 300);
    desk.Start();
    OptionsWindow& window = desk.w().optionsWindow;
    OptionsControls& oc = window.c;
    window.Open();
    EXPECT_EQ(oc.OnTopOpacity.Text(), "100");

    struct Case {
        const char* typed;
        const char* kept;
        const char* status;
    };
    const Case cases[] = {
        {"60", "60", ""},
        {"15", "60", "The opacity takes a percentage from 20 to 100."},
        {"sixty", "60", "The opacity takes a percentage from 20 to 100."},
        {"100", "100", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        oc.OnTopOpacity.SetText(c.typed);
        window.OnTextBoxLeft(oc.OnTopOpacity);
        EXPECT_EQ(oc.OnTopOpacity.Text(), c.kept);
        EXPECT_EQ(desk.w().options.Text(Option::OnTopOpacity), c.kept);
        EXPECT_EQ(oc.OpacityStatus.Caption(), c.status);
        EXPECT_EQ(oc.WrapStatus.Caption(), "") << "the wrap's line is the wrap's";
    }
    EXPECT_EQ(desk.Stored("options", "OnTopOpacity"), "100");

    oc.OnTopSolidUnderPointer.UserClick();
    EXPECT_EQ(desk.Stored("options", "OnTopSolidUnderPointer"), "1");

    // The add button picks as the ignore list's does, into its own list.
    oc.AddProgram.Click();
    oc.AddOnTopProgram.Click();
    EXPECT_FALSE(desk.w().programPicker.Armed()) << "one pick at a time";
    EXPECT_EQ(oc.OnTopStatus.Caption(), "Click a window to add its program (Esc cancels).");
    desk.input().Click(600, 100);
    EXPECT_EQ(oc.OnTopList.Items(), std::vector<std::string>{"notepad.exe"});
    EXPECT_EQ(oc.OnTopStatus.Caption(), "Added notepad.exe.");
    EXPECT_EQ(oc.IgnoreStatus.Caption(), "");
    EXPECT_EQ(desk.Stored("options", "OnTopPrograms"), "notepad.exe");
    EXPECT_EQ(desk.Stored("options", "IgnorePrograms"), "<absent>");
    EXPECT_TRUE(desk.input().watchingShown);
    oc.OnTopList.SelectedByUser(0);
    oc.RemoveOnTopProgram.Click();
    EXPECT_EQ(desk.Stored("options", "OnTopPrograms"), "");
    EXPECT_FALSE(desk.input().watchingShown);
}

}  // namespace
}  // namespace tav::testing
