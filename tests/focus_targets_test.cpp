// What following brings forward for each kind of window under the pointer,
// against each kind of window in front: whether anything is asked for
// (an injected input), and whether a later tick follows once whatever held
// it back has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/conversions.h"
#include "focus_desk.h"

namespace tav::testing {
namespace {

enum class Under { Notes, FindBox, DropDown, Owner, NoActivate, Desktop, Taskbar, DisabledOwner, kCount };
enum class Front { Another, Owner, FindBox, StartMenu, Menu, Drag, Capture };

const char* kUnderNames[] = {"another program", "owned titled pop-up (Find box)", "owned blank pop-up (drop-down)",
                             "owner of the Find box", "non-activating", "desktop", "taskbar", "disabled owner"};
const char* kFrontNames[] = {"another program", "the owner", "the Find box", "Start menu",
                             "menu",            "window drag", "text selection dragged out"};

// A desktop with one window of every kind, each program on its own thread.
struct Scene {
    FocusDesk desk;
    WindowHandle mail, notes, editor, find, dropDown, keyboard, writer, ask, desktop, taskbar, start = 0;
    fake::ThreadId mailThread;

    Scene() {
        fake::FakeDesktop& d = desk.d();
        fake::FakeRules& r = d.rules;
        desktop = d.AddDesktop();
        mail = desk.Add("Mail", 0, 0, 300, 200);
        mailThread = r.AddProgram();
        r.Assign(mail, mailThread);
        notes = desk.Add("Notes", 320, 0, 500, 200);
        r.Assign(notes, r.AddProgram());
        editor = desk.Add("Untitled - Editor", 0, 250, 400, 500);
        r.Assign(editor, r.AddProgram());
        find = d.AddOwnedWindow("Find", 420, 250, 600, 350, editor);
        dropDown = d.AddOwnedWindow("", 420, 400, 600, 480, editor);
        keyboard = desk.Add("On-Screen Keyboard", 620, 250, 800, 350);
        d.Window(keyboard).noActivate = true;
        r.Assign(keyboard, r.AddProgram());
        writer = desk.Add("Report - Writer", 620, 400, 800, 500);
        r.Assign(writer, r.AddProgram());
        ask = d.AddModalDialog("Save changes?", 820, 400, 1000, 500, writer);
        taskbar = d.AddTaskbar();
        d.Window(taskbar).title = "Taskbar";  // a title makes no window of it
        desk.Start();
    }
    Point Spot(Under u) {
        switch (u) {
            case Under::Notes: return {400, 100};
            case Under::FindBox: return {500, 300};
            case Under::DropDown: return {500, 440};
            case Under::Owner: return {200, 375};
            case Under::NoActivate: return {700, 300};
            case Under::Desktop: return {1000, 100};
            case Under::Taskbar: return {500, 748};
            case Under::DisabledOwner: return {700, 450};
            default: return {};
        }
    }
    // The window that takes the keyboard for the one under the pointer.
    WindowHandle Forward(Under u) {
        switch (u) {
            case Under::Notes: return notes;
            case Under::FindBox: return find;
            case Under::DropDown: case Under::Owner: return editor;
            case Under::DisabledOwner: return ask;
            default: return 0;
        }
    }
    void Put(Front f) {
        fake::FakeDesktop& d = desk.d();
        switch (f) {
            case Front::Another: d.SetForeground(mail); break;
            case Front::Owner: d.SetForeground(editor); break;
            case Front::FindBox: d.SetForeground(find); break;
            case Front::StartMenu:
                start = d.AddShellWindow("Windows.UI.Core.CoreWindow", "StartMenuExperienceHost.exe", 0, 520, 300, 720);
                d.SetForeground(start);
                break;
            case Front::Menu: d.SetForeground(mail); d.rules.Thread(mailThread).modes.popupMenu = true; break;
            case Front::Drag: d.SetForeground(mail); d.rules.Thread(mailThread).modes.moveSize = true; break;
            case Front::Capture: d.SetForeground(mail); d.rules.Thread(mailThread).modes.capture = true; break;
        }
    }
    // The menu closes, the drag ends, Start goes away: Mail is in front.
    void End(Front f) {
        if (f == Front::StartMenu) desk.d().CloseWindow(start);
        desk.d().rules.Thread(mailThread).modes = GuiModes{};
        desk.d().SetForeground(mail);
    }
};

// One letter per Under, in order: F the window of Forward() comes forward;
// = in front already, nothing asked; X never, nothing asked now or later;
// D nothing asked now, and the first tick after the front is gone follows;
// U nothing asked now, nor once Start has gone (its going put another window
// in front, which keeps the keyboard).
struct Row {
    Front front;
    const char* outcomes;
};
const Row kRows[] = {
    {Front::Another, "FFFFXXXF"},   {Front::Owner, "FF==XXXF"},   {Front::FindBox, "F=FFXXXF"},
    {Front::StartMenu, "UUUUXXXU"}, {Front::Menu, "DDDDXXXD"},    {Front::Drag, "DDDDXXXD"},
    {Front::Capture, "DDDDXXXD"},
};

TEST(FocusTargets, EveryWindowUnderThePointerAgainstEveryWindowInFront) {
    for (const Row& row : kRows) {
        for (int u = 0; u < static_cast<int>(Under::kCount); ++u) {
            const Under under = static_cast<Under>(u);
            SCOPED_TRACE(std::string("in front: ") + kFrontNames[static_cast<int>(row.front)] + "; under: " +
                         kUnderNames[u]);
            Scene s;
            fake::FakeDesktop& d = s.desk.d();
            s.Put(row.front);
            const WindowHandle front = d.Foreground();
            const Point at = s.Spot(under);
            d.MovePointer(at.x, at.y);
            s.desk.Advance(260);
            const char expected = row.outcomes[u];
            if (expected == 'F') {
                EXPECT_EQ(d.Foreground(), s.Forward(under));
                EXPECT_EQ(d.rules.emptyInputs, 1);
                continue;
            }
            EXPECT_EQ(d.Foreground(), front);
            EXPECT_EQ(d.rules.emptyInputs, 0);
            EXPECT_EQ(d.rules.flashes, 0);
            EXPECT_EQ(d.rules.brokenGestures, 0);
            if (expected == '=') continue;
            s.End(row.front);
            s.desk.Advance(250);
            EXPECT_EQ(d.Foreground(), expected == 'D' ? s.Forward(under) : s.mail) << "the tick after";
            if (expected == 'U') EXPECT_EQ(d.rules.emptyInputs, 0);
        }
    }
}

TEST(FocusTargets, HotkeysStillActOnTheTopOfTheWalk) {
    Scene s;
    s.Put(Front::Owner);
    const Point at = s.Spot(Under::FindBox);
    s.desk.d().MovePointer(at.x, at.y);
    s.desk.Advance(260);
    EXPECT_EQ(s.desk.d().Foreground(), s.find);
    EXPECT_EQ(s.desk.Target(), s.editor);
}

// Our own Options window is clicked, never followed into: keys typed while
// the pointer rests on it go on to the window typed in, and its owner (the
// main window, maybe hidden in the tray) is not brought forward for it.
TEST(FocusTargets, AClickOnlyWindowIsNeverFollowedIntoNorIsItsOwner) {
    FocusDesk desk;
    fake::FakeDesktop& d = desk.d();
    const WindowHandle mail = desk.Add("Mail", 0, 0, 300, 200);
    const WindowHandle main = desk.Add("Tavorin 2.1", 320, 0, 900, 400);
    const WindowHandle options = d.AddOwnedWindow("Tavorin Options", 400, 100, 800, 380, main);
    d.Window(options).clickOnly = true;
    desk.Start();
    d.SetForeground(mail);
    desk.PointAt(options);
    desk.Advance(1000);
    EXPECT_EQ(d.Foreground(), mail);
    EXPECT_EQ(d.rules.emptyInputs, 0);
    d.MovePointer(350, 380);  // the main window beside it is followed as ever
    desk.Advance(600);
    EXPECT_EQ(d.Foreground(), main);
    desk.PointAt(options);
    desk.Advance(1000);
    EXPECT_EQ(d.Foreground(), main);
}

// The desktop under every name it goes by, each showing "Program Manager"
// or (Wine's virtual desktop) "Desktop" as its title.
TEST(FocusTargets, TheDesktopIsNeverActivated) {
    for (const char* kind : {"Progman", "WorkerW", "GetDesktopWindow"}) {
        SCOPED_TRACE(kind);
        FocusDesk desk;
        WindowHandle mail = desk.Add("Mail", 0, 0, 300, 200);
        WindowHandle bare = std::string(kind) == "GetDesktopWindow" ? desk.d().DesktopWindow()
                                                                     : desk.d().AddDesktop(kind);
        desk.Start();
        desk.PointAt(mail);
        desk.Advance(500);
        const int inputs = desk.d().rules.emptyInputs;
        desk.d().MovePointer(800, 500);
        desk.Advance(500);
        EXPECT_EQ(desk.d().Foreground(), mail);
        EXPECT_EQ(desk.d().rules.emptyInputs, inputs);
        EXPECT_EQ(desk.Target(), mail) << "the hotkeys' target stays the window pointed at before";
        // Nor by a pin.
        desk.w().PinnedWindow = DecimalText(bare);
        desk.Advance(1000);
        EXPECT_EQ(desk.d().Foreground(), mail);
        EXPECT_EQ(desk.d().rules.emptyInputs, inputs);
    }
}

// Each row of the shell's table, open in front: nothing is taken from it.
TEST(FocusTargets, NothingIsTakenFromAnyShellSurfaceInFront) {
    for (const ShellWindowRow& row : kShellWindows) {
        if (row.role != ShellRole::Surface) continue;
        SCOPED_TRACE(std::string(row.windowClass) + " of " + (row.program ? row.program : "any program"));
        FocusDesk desk;
        WindowHandle mail = desk.Add("Mail", 0, 0, 300, 200);
        WindowHandle surface =
            desk.d().AddShellWindow(row.windowClass, row.program ? row.program : "explorer.exe", 400, 0, 800, 400);
        desk.Start();
        desk.d().SetForeground(surface);
        desk.PointAt(mail);
        desk.Advance(1000);
        EXPECT_EQ(desk.d().Foreground(), surface);
        EXPECT_EQ(desk.d().rules.emptyInputs, 0);
        desk.w().PinnedWindow = DecimalText(mail);
        desk.Advance(1000);
        EXPECT_EQ(desk.d().Foreground(), surface) << "nor by a pin";
    }
    // Windows 7's Start menu and jump lists, and its taskbar previews, by name:
    // the README promises Windows 7.
    for (const char* windowClass : {"DV2ControlHost", "TaskListThumbnailWnd"}) {
        SCOPED_TRACE(windowClass);
        FocusDesk desk;
        WindowHandle mail = desk.Add("Mail", 0, 0, 300, 200);
        WindowHandle start = desk.d().AddShellWindow(windowClass, "explorer.exe", 0, 300, 400, 760);
        desk.Start();
        desk.d().SetForeground(start);
        desk.PointAt(mail);
        desk.Advance(1000);
        EXPECT_EQ(desk.d().Foreground(), start);
    }
    // A window of that class from any other program is an ordinary window.
    FocusDesk desk;
    WindowHandle mail = desk.Add("Mail", 0, 0, 300, 200);
    WindowHandle app = desk.d().AddShellWindow("Windows.UI.Core.CoreWindow", "calculator.exe", 400, 0, 800, 400);
    desk.Start();
    desk.d().SetForeground(app);
    desk.PointAt(mail);
    desk.Advance(260);
    EXPECT_EQ(desk.d().Foreground(), mail);
}

}  // namespace
}  // namespace tav::testing

namespace tav::testing {
namespace {

// The pointer leaves Mail (the hotkeys' target) for a window of each kind;
// then Ctrl+Shift+T and Ctrl+Shift+A. The desktop, a taskbar, a shell surface
// and a non-activating window never become the target: T and A act on Mail.
TEST(FocusTargets, TheHotkeysNeverActOnTheShellOrANonActivatingWindow) {
    enum Kind { Progman, WorkerW, RootDesktop, Taskbar, SecondTaskbar, StartMenu, Win7Start, NoActivate,
                NoActivateChild, BlankTitled, Titled };
    const struct {
        Kind kind;
        const char* name;
        bool target;  // it becomes the target itself
    } cases[] = {
        {Progman, "desktop (Progman)", false},
        {WorkerW, "desktop (WorkerW)", false},
        {RootDesktop, "desktop (GetDesktopWindow, titled under Wine)", false},
        {Taskbar, "taskbar", false},
        {SecondTaskbar, "taskbar of another monitor", false},
        {StartMenu, "Start menu", false},
        {Win7Start, "Windows 7 Start menu", false},
        {NoActivate, "non-activating window", false},
        {NoActivateChild, "a button of a non-activating window", false},
        {BlankTitled, "an ordinary window without a title", true},
        {Titled, "an ordinary titled window", true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        FocusDesk desk;
        fake::FakeDesktop& d = desk.d();
        const WindowHandle mail = desk.Add("Mail", 0, 0, 300, 200);
        WindowHandle other = 0, spot = 0;
        switch (tc.kind) {
            case Progman: other = d.AddDesktop(); break;
            case WorkerW: other = d.AddDesktop("WorkerW"); break;
            case RootDesktop: other = d.DesktopWindow(); break;
            case Taskbar: other = d.AddTaskbar(); break;
            case SecondTaskbar: other = d.AddTaskbar("Shell_SecondaryTrayWnd"); break;
            case StartMenu:
                other = d.AddShellWindow("Windows.UI.Core.CoreWindow", "StartMenuExperienceHost.exe", 400, 300, 700,
                                         600);
                break;
            case Win7Start: other = d.AddShellWindow("DV2ControlHost", "explorer.exe", 400, 300, 700, 600); break;
            case NoActivate:
            case NoActivateChild:
                other = desk.Add("On-Screen Keyboard", 400, 300, 700, 600);
                d.Window(other).noActivate = true;
                if (tc.kind == NoActivateChild) spot = desk.Add("", 450, 350, 500, 400, other);
                break;
            case BlankTitled: other = desk.Add("", 400, 300, 700, 600); break;
            case Titled: other = desk.Add("Notes", 400, 300, 700, 600); break;
        }
        desk.Start();
        desk.PointAt(mail);
        desk.Advance(500);
        ASSERT_EQ(desk.Target(), mail);
        if (spot == 0) spot = other;
        const fake::FakeWindow& s = d.Window(spot);
        // Inside the window and off Mail (the desktop and a taskbar reach
        // across the screen).
        d.MovePointer(s.right - 5, s.bottom - 5);
        ASSERT_EQ(d.RootOf(d.WindowFromPoint(d.Pointer().x, d.Pointer().y)), d.RootOf(spot));
        desk.Advance(1000);
        const WindowHandle expected = tc.target ? other : mail;
        EXPECT_EQ(desk.Target(), expected);
        const bool wasTopmost = d.Window(other).topmost;
        desk.w().OnHotkey('T', 3);
        EXPECT_TRUE(d.Window(expected).topmost);
        if (!tc.target) EXPECT_EQ(d.Window(other).topmost, wasTopmost);
        desk.w().OnHotkey('A', 3);
        EXPECT_EQ(desk.w().PinnedWindow, DecimalText(expected));
    }
}

}  // namespace
}  // namespace tav::testing
