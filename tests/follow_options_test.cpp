// The Options window's say in following: the suspend key, following only
// across monitors, the ignore list and its pick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "focus/follow_options.h"
#include "follow_desk.h"

namespace tav::testing {
namespace {

TEST(ProgramList, NamesCompareWithoutCaseAndBlanksAndEmptyEntriesAreNoNames) {
    const std::string list = " Notepad.EXE ;;mstsc.exe; ;VMConnect.exe";
    EXPECT_EQ(ProgramNames(list), (std::vector<std::string_view>{"Notepad.EXE", "mstsc.exe", "VMConnect.exe"}));
    struct Case {
        const char* program;
        bool listed;
    } cases[] = {{"notepad.exe", true}, {"NOTEPAD.EXE", true}, {"MSTSC.exe", true}, {"vmconnect.EXE", true},
                 {"notepad", false},    {"pad.exe", false},    {"", false},          {" ", false}};
    for (const Case& c : cases) EXPECT_EQ(ListNames(list, c.program), c.listed) << c.program;
    EXPECT_TRUE(ProgramNames("").empty());
    EXPECT_FALSE(ListNames("", ""));

    EXPECT_EQ(ListWith("", "a.exe"), "a.exe");
    EXPECT_EQ(ListWith("a.exe", "B.exe"), "a.exe;B.exe");
    EXPECT_EQ(ListWith("a.exe;B.exe", "b.EXE"), "a.exe;B.exe");  // already there, in another case
    EXPECT_EQ(ListWith("a.exe", "x;y.exe"), "a.exe");            // not a file name
    EXPECT_EQ(ListWithout("a.exe;B.exe;c.exe", "b.exe"), "a.exe;c.exe");
    EXPECT_EQ(ListWithout("a.exe", "a.EXE"), "");
    EXPECT_EQ(ListWithout("a.exe;b.exe", "z.exe"), "a.exe;b.exe");
}

// The pointer goes from one program's window onto another's while keys are held.
TEST(SuspendKey, HeldAloneItHoldsTheMoveBackAndTheMoveIsFollowedOnceReleased) {
    struct Case {
        const char* chosen;
        std::vector<HeldKey> held;
        bool suspended;
    } cases[] = {
        {"Ctrl", {HeldKey::Ctrl}, true},
        {"Alt", {HeldKey::Alt}, true},
        {"Win", {HeldKey::Win}, true},
        {"", {HeldKey::Ctrl}, false},                   // no suspend key chosen
        {"Ctrl", {HeldKey::Alt}, false},                // another key
        {"Ctrl", {HeldKey::Ctrl, HeldKey::Shift}, false},  // a shortcut being typed
        {"Win", {HeldKey::Win, HeldKey::Alt}, false},
        {"Alt", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " with " + std::to_string(c.held.size()) + " held");
        FollowDesk desk;
        desk.Store("SuspendKey", c.chosen);
        WindowHandle editor = desk.Program("editor.exe", "Editor", 0, 0, 400, 300);
        WindowHandle mail = desk.Program("mail.exe", "Mail", 500, 0, 900, 300);
        desk.Start();
        desk.PointAt(editor);
        desk.Tick();
        ASSERT_EQ(desk.d().Foreground(), editor);

        for (HeldKey k : c.held) desk.d().PressKey(k, true);
        desk.PointAt(mail);
        desk.Advance(4 * 250);
        EXPECT_EQ(desk.d().Foreground(), c.suspended ? editor : mail);
        EXPECT_EQ(desk.Target(), c.suspended ? editor : mail);

        // Let go, the pointer resting on the window it moved onto meanwhile.
        for (HeldKey k : c.held) desk.d().PressKey(k, false);
        desk.Advance(250);
        EXPECT_EQ(desk.d().Foreground(), mail);
        EXPECT_EQ(desk.Target(), mail);
    }
}

// Alt or Win let go alone opens the menu bar or Start: not after it was held
// to stop following while the pointer moved onto another window, but a
// plain tap still does.
TEST(SuspendKey, LetGoAfterAMoveItOpensNeitherTheMenuBarNorStartButATapStillDoes) {
    struct Case {
        const char* chosen;
        HeldKey key;
        bool moved;
        int menuBars, startMenus, masks;
    } cases[] = {
        {"Alt", HeldKey::Alt, true, 0, 0, 1},
        {"Win", HeldKey::Win, true, 0, 0, 1},
        {"Ctrl", HeldKey::Ctrl, true, 0, 0, 0},  // Ctrl alone opens nothing
        {"Alt", HeldKey::Alt, false, 1, 0, 0},   // a tap
        {"Win", HeldKey::Win, false, 0, 1, 0},
        {"", HeldKey::Alt, false, 1, 0, 0},      // no suspend key: Windows' own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + (c.moved ? ", moved" : ", a tap"));
        FollowDesk desk;
        desk.Store("SuspendKey", c.chosen);
        WindowHandle editor = desk.Program("editor.exe", "Editor", 0, 0, 400, 300);
        WindowHandle mail = desk.Program("mail.exe", "Mail", 500, 0, 900, 300);
        WindowHandle notes = desk.Program("notes.exe", "Notes", 0, 400, 400, 700);
        desk.Start();
        desk.PointAt(editor);
        desk.Tick();
        desk.d().PressKey(c.key, true);
        if (c.moved) {
            // Across two windows, resting on each for several ticks: masked once for each.
            desk.PointAt(mail);
            desk.Advance(1000);
            desk.PointAt(notes);
            desk.Advance(1000);
        } else {
            desk.Advance(1000);
        }
        desk.d().PressKey(c.key, false);
        desk.Tick();
        EXPECT_EQ(desk.d().menuBarsOpened, c.menuBars);
        EXPECT_EQ(desk.d().startMenusOpened, c.startMenus);
        EXPECT_EQ(desk.d().unassignedKeys, c.masks * (c.moved ? 2 : 1));
        EXPECT_EQ(desk.d().Foreground(), c.moved ? notes : editor);
    }
}

// Monitors side by side, 1000 px wide: the foreground window lies on one of
// them, and the pointer moves onto a window at x.
TEST(AcrossMonitorsOnly, FollowsOnlyWhenThePointerCrossedOntoAnotherMonitorThanTheForegrounds) {
    struct Case {
        const char* name;
        int monitors;
        bool on;
        int frontLeft;  // the foreground window, 300 px wide
        int nextLeft;   // the window the pointer moves onto
        bool followed;
    } cases[] = {
        {"one monitor, off", 1, false, 0, 500, true},
        {"one monitor: there is no other", 1, true, 0, 500, false},
        {"two, off, the same monitor", 2, false, 0, 500, true},
        {"two, the same monitor", 2, true, 0, 500, false},
        {"two, crossed right", 2, true, 0, 1200, true},
        {"two, crossed left", 2, true, 1200, 100, true},
        {"two, front mostly on the second", 2, true, 900, 1500, false},
        {"three, crossed two over", 3, true, 100, 2200, true},
        {"three, within the middle", 3, true, 1100, 1600, false},
        {"three, middle to last", 3, true, 1100, 2600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowDesk desk;
        desk.Monitors(c.monitors);
        desk.Store("FollowAcrossMonitorsOnly", c.on ? "1" : "0");
        WindowHandle front = desk.Program("front.exe", "Front", c.frontLeft, 100, c.frontLeft + 300, 400);
        WindowHandle next = desk.Program("next.exe", "Next", c.nextLeft, 500, c.nextLeft + 300, 700);
        desk.Start();
        desk.d().SetForeground(front);
        desk.PointAt(next);
        desk.Tick();
        EXPECT_EQ(desk.d().Foreground(), c.followed ? next : front);
        // Followed or not, the hotkeys act on the window under the pointer.
        EXPECT_EQ(desk.Target(), next);
        // Used up: resting there activates nothing later.
        desk.d().SetForeground(front);
        desk.Advance(3 * 250);
        EXPECT_EQ(desk.d().Foreground(), front);
    }
}

TEST(AcrossMonitorsOnly, WithNothingInFrontAnyMonitorIsAnother) {
    FollowDesk desk;
    desk.Monitors(2);
    desk.Store("FollowAcrossMonitorsOnly", "1");
    WindowHandle editor = desk.Program("editor.exe", "Editor", 100, 100, 400, 400);
    desk.Start();
    desk.PointAt(editor);
    desk.Tick();
    EXPECT_EQ(desk.d().Foreground(), editor);
}

TEST(IgnorePrograms, WindowsOfListedProgramsAreNeverFollowedIntoWhateverTheCase) {
    FollowDesk desk;
    desk.Store("IgnorePrograms", "MSTSC.exe;Notepad.EXE");
    WindowHandle remote = desk.Program("mstsc.exe", "Remote Desktop", 0, 0, 300, 300);
    WindowHandle notes = desk.Program("NOTEPAD.exe", "Notes", 400, 0, 700, 300);
    WindowHandle dialog = desk.Add("", 450, 50, 600, 200, notes);  // a child of the ignored one
    WindowHandle mail = desk.Program("mail.exe", "Mail", 800, 0, 1000, 300);
    desk.Start();
    desk.PointAt(mail);
    desk.Tick();
    ASSERT_EQ(desk.d().Foreground(), mail);
    for (WindowHandle w : {remote, dialog, notes}) {
        desk.PointAt(w);
        desk.Advance(2 * 250);
        EXPECT_EQ(desk.d().Foreground(), mail);
    }
    // Skipped like a window without a title: the hotkeys still reach it.
    EXPECT_EQ(desk.Target(), notes);
    desk.PointAt(mail);
    desk.d().SetForeground(remote);
    desk.Tick();
    EXPECT_EQ(desk.d().Foreground(), mail);
}

TEST(IgnorePrograms, APinIsUnaffectedAndWithoutAListNoProcessIsLookedInto) {
    FollowDesk desk;
    WindowHandle notes = desk.Program("notepad.exe", "Notes", 400, 0, 700, 300);
    WindowHandle mail = desk.Program("mail.exe", "Mail", 800, 0, 1000, 300);
    desk.Start();
    desk.PointAt(notes);
    desk.Tick();
    desk.PointAt(mail);
    desk.Tick();
    EXPECT_EQ(desk.d().Foreground(), mail);
    EXPECT_EQ(desk.input().imageQueries, 0);

    // Pin the ignored program's window: it keeps the foreground all the same.
    ASSERT_TRUE(desk.w().options.Set(Option::IgnorePrograms, "notepad.exe"));
    desk.w().PinnedWindow = std::to_string(notes);
    desk.Tick();
    EXPECT_EQ(desk.d().Foreground(), notes);
    desk.PointAt(notes);
    desk.Tick();
    desk.d().SetForeground(mail);
    desk.Tick();
    EXPECT_EQ(desk.d().Foreground(), notes);
}

TEST(ProgramPick, TheNextClickNamesTheProgramUnderThePointerAndEscGivesUp) {
    FollowDesk desk;
    desk.Store("IgnorePrograms", "mstsc.exe");
    WindowHandle mail = desk.Program("Mail.exe", "Mail", 0, 0, 400, 300);
    WindowHandle field = desk.Add("", 50, 50, 200, 100, mail);
    WindowHandle notes = desk.Program("notepad.exe", "Notes", 500, 0, 900, 300);
    desk.Start();
    desk.d().SetForeground(notes);
    ProgramPicker& pick = desk.w().programPicker;
    int changes = 0;
    pick.onChanged = [&] { ++changes; };

    pick.Arm();
    EXPECT_TRUE(desk.input().picking);
    EXPECT_EQ(changes, 1);  // the window shows it armed
    EXPECT_EQ(pick.StatusText(), "Click a window to add its program (Esc cancels).");
    desk.input().Click(100, 70);  // on a child window of Mail
    EXPECT_FALSE(pick.Armed());
    EXPECT_FALSE(desk.input().picking);
    EXPECT_EQ(pick.LastPicked(), "Mail.exe");
    EXPECT_EQ(pick.StatusText(), "Added Mail.exe.");
    EXPECT_EQ(desk.Stored("options", "IgnorePrograms"), "mstsc.exe;Mail.exe");
    // The click was the pick's: Mail never got it.
    EXPECT_EQ(desk.d().Foreground(), notes);
    (void)field;

    // Armed again, Esc gives up; the click after it is the user's again.
    pick.Arm();
    desk.input().PressEscape();
    EXPECT_FALSE(pick.Armed());
    EXPECT_EQ(pick.StatusText(), "");
    EXPECT_FALSE(desk.input().picking);
    desk.input().Click(600, 100);
    EXPECT_EQ(desk.d().Foreground(), notes);
    EXPECT_EQ(desk.Stored("options", "IgnorePrograms"), "mstsc.exe;Mail.exe");

    // Picking a program already listed adds nothing.
    pick.Arm();
    desk.input().Click(700, 100);
    pick.Arm();
    desk.input().Click(300, 250);
    EXPECT_EQ(pick.StatusText(), "Mail.exe is in the list already.");
    EXPECT_EQ(desk.Stored("options", "IgnorePrograms"), "mstsc.exe;Mail.exe;notepad.exe");

    EXPECT_TRUE(pick.Remove("MAIL.EXE"));
    EXPECT_FALSE(pick.Remove("mail.exe"));
    EXPECT_EQ(desk.Stored("options", "IgnorePrograms"), "mstsc.exe;notepad.exe");
}

TEST(ProgramPick, AWindowWhoseProgramCannotBeReadAddsNothing) {
    FollowDesk desk;
    WindowHandle guarded = desk.Program("secure.exe", "Guarded", 0, 0, 400, 300);
    desk.Start();
    desk.sys.desktop.rules.Process(desk.sys.desktop.rules.ProcessOfWindow(guarded)).closedToQueries = true;
    ProgramPicker& pick = desk.w().programPicker;
    pick.Arm();
    desk.input().Click(100, 100);
    EXPECT_EQ(pick.LastPicked(), "");
    EXPECT_EQ(pick.StatusText(), "The program of that window could not be read.");
    // A store that refuses keeps the list as it was, and says so.
    desk.sys.desktop.rules.Process(desk.sys.desktop.rules.ProcessOfWindow(guarded)).closedToQueries = false;
    desk.sys.store.refuseWrites = true;
    pick.Arm();
    desk.input().Click(100, 100);
    EXPECT_EQ(pick.StatusText(), "Could not be stored");
    EXPECT_EQ(desk.w().options.Text(Option::IgnorePrograms), "");
    desk.sys.store.refuseWrites = false;
    desk.sys.desktop.rules.Process(desk.sys.desktop.rules.ProcessOfWindow(guarded)).closedToQueries = true;
    pick.Arm();
    desk.input().Click(2000, 2000);  // kept on the screen, where no window is: nobody's click
    EXPECT_TRUE(pick.Armed());
    desk.input().Click(100, 100);
    EXPECT_EQ(desk.Stored("options", "IgnorePrograms"), "<absent>");
    EXPECT_FALSE(pick.Armed());
}

// The pick takes a click on another program's window only: one on the
// desktop, a taskbar or a window of ours goes on as usual, and the pick
// waits for the next. A Store app's frame names the app inside it.
TEST(ProgramPick, OnlyAnotherProgramsWindowIsPickedAndAStoreAppIsNamedByItsOwnProgram) {
    FollowDesk desk;
    WindowHandle desktop = desk.d().AddDesktop();
    WindowHandle taskbar = desk.d().AddTaskbar();
    WindowHandle own = desk.Add("Tavorin Options", 600, 100, 900, 400);
    desk.d().rules.Assign(own, fake::kOurThread);
    // Calculator and Settings: frames of ApplicationFrameHost.exe, each with
    // the app's own window inside.
    WindowHandle calc = desk.Program("ApplicationFrameHost.exe", "Calculator", 0, 0, 300, 400);
    WindowHandle settings = desk.Program("ApplicationFrameHost.exe", "Settings", 300, 0, 600, 400);
    for (auto [frame, app] : {std::pair{calc, "CalculatorApp.exe"}, std::pair{settings, "SystemSettings.exe"}}) {
        const fake::FakeWindow& f = desk.d().Window(frame);
        WindowHandle inside = desk.d().AddWindow("", f.left + 5, f.top + 30, f.right - 5, f.bottom - 5, frame);
        desk.d().rules.Assign(inside, desk.d().rules.AddProgram());
        desk.d().rules.Process(desk.d().rules.ProcessOfWindow(inside)).exe = app;
    }
    desk.Start();
    ProgramPicker& pick = desk.w().programPicker;
    pick.Arm();
    for (WindowHandle w : {desktop, taskbar, own}) {
        const fake::FakeWindow& fw = desk.d().Window(w);
        desk.input().Click(fw.right - 3, fw.bottom - 3);
        EXPECT_TRUE(pick.Armed()) << fw.windowClass << " " << fw.title;
    }
    EXPECT_EQ(desk.Stored("options", "IgnorePrograms"), "<absent>");
    desk.input().Click(150, 10);  // Calculator's title bar, the frame's own
    EXPECT_EQ(pick.LastPicked(), "CalculatorApp.exe");
    EXPECT_EQ(desk.Stored("options", "IgnorePrograms"), "CalculatorApp.exe");

    // Calculator ignored, Settings (another Store app) is still followed.
    desk.PointAt(calc);
    desk.Tick();
    EXPECT_NE(desk.d().Foreground(), calc);
    desk.PointAt(settings);
    desk.Tick();
    EXPECT_EQ(desk.d().Foreground(), settings);
}

TEST(ProgramPick, TheOptionsWindowsButtonsListAndStatusLine) {
    FollowDesk desk;
    desk.Store("IgnorePrograms", "mstsc.exe");
    desk.Program("notepad.exe", "Notes", 500, 0, 900, 300);
    desk.Start();
    OptionsWindow& window = desk.w().optionsWindow;
    OptionsControls& oc = window.c;
    window.Open();
    oc.AddProgram.Click();
    EXPECT_TRUE(desk.input().picking);
    EXPECT_EQ(oc.IgnoreStatus.Caption(), "Click a window to add its program (Esc cancels).");
    desk.input().Click(600, 100);
    EXPECT_EQ(oc.IgnoreList.Items(), (std::vector<std::string>{"mstsc.exe", "notepad.exe"}));
    EXPECT_EQ(oc.IgnoreStatus.Caption(), "Added notepad.exe.");

    oc.IgnoreList.SelectedByUser(0);
    oc.RemoveProgram.Click();
    EXPECT_EQ(oc.IgnoreList.Items(), std::vector<std::string>{"notepad.exe"});
    EXPECT_EQ(desk.Stored("options", "IgnorePrograms"), "notepad.exe");
    oc.IgnoreList.SelectedByUser(-1);
    oc.RemoveProgram.Click();  // nothing selected: nothing goes
    EXPECT_EQ(desk.Stored("options", "IgnorePrograms"), "notepad.exe");

    // Closed while armed: the next click is the user's again.
    oc.AddProgram.Click();
    window.OnClose();
    EXPECT_FALSE(desk.input().picking);
    EXPECT_FALSE(desk.w().programPicker.Armed());
}

}  // namespace
}  // namespace tav::testing
