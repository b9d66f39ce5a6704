// The start-up sequence: what an empty, a good and a bad store lead to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixture.h"

namespace tav::testing {
namespace {

using Writes = std::vector<std::string>;

TEST(StartUp, EmptyStoreWritesOnlyTheFocusSwitchAndTheFourEdges) {
    Desk desk;
    desk.Start();
    const auto& sys = desk.sys;

    EXPECT_EQ(sys.store.writes, (Writes{"disabled/disabled=0", "startup/leftwrap=1", "startup/rightwrap=1",
                                        "startup/topwrap=1", "startup/bottomwrap=1"}));
    EXPECT_EQ(sys.store.Size(), 5u);
    EXPECT_TRUE(sys.shell.messages.empty());
    EXPECT_TRUE(sys.host.visible);

    // The tray shows the focus-on picture, added exactly once.
    EXPECT_EQ(sys.shell.trayIcons, std::vector<IconKind>{IconKind::FocusOn});
    EXPECT_EQ(std::count(sys.shell.trayLog.begin(), sys.shell.trayLog.end(), "add 1"), 1);

    Controls& c = desk.c();
    for (CheckBox* box : {&c.Check1, &c.Check2, &c.Check4, &c.Check5, &c.Check7}) EXPECT_EQ(box->Value(), 0);
    for (CheckBox* box : {&c.Check8, &c.Check10, &c.Check11, &c.Check12}) EXPECT_EQ(box->Value(), 1);
    EXPECT_EQ(c.LabelFocus.Caption(), "Auto Focusing is Enabled");
    EXPECT_EQ(c.Text1.Text(), "250");
    EXPECT_TRUE(sys.loop.IsRunning(kTimerFocus));
    EXPECT_EQ(sys.loop.IntervalOf(kTimerFocus), 250);
    EXPECT_FALSE(sys.loop.IsRunning(kTimerWrap));
    EXPECT_FALSE(sys.loop.IsRunning(kTimerHide));
    EXPECT_EQ(desk.w().idleParking.ParkPosition, "1023, 767");
}

TEST(StartUp, StoredValuesThatWork) {
    struct Case {
        const char* section;
        const char* key;
        const char* text;
        bool visible;
        int check1;
        const char* minimizeAfter;  // what the store holds for startup/minimize afterwards
        const char* focusCaption;
        const char* text1;
        int delayInForce;  // Timer2's interval after start-up
    };
    const char* on = "Auto Focusing is Enabled";
    const char* off = "Auto Focusing is Disabled";
    const Case cases[] = {
        {"startup", "minimize", "1", false, 1, "1", on, "250", 250},
        {"startup", "minimize", " 1 ", false, 1, "1", on, "250", 250},
        // Greyed is not ticked: no minimize, and the click stores "0".
        {"startup", "minimize", "1.5", true, 2, "0", on, "250", 250},
        {"startup", "minimize", "0", true, 0, "0", on, "250", 250},
        {"disabled", "disabled", "1", true, 0, "<absent>", off, "250", 250},
        {"disabled", "disabled", "1.4", true, 0, "<absent>", off, "250", 250},
        {"disabled", "disabled", "2", true, 0, "<absent>", on, "250", 250},
        {"disabled", "disabled", "-1", true, 0, "<absent>", on, "250", 250},
        {"Delay", "Interval", "300.5", true, 0, "<absent>", on, "300", 300},
        {"Delay", "Interval", " 400 ", true, 0, "<absent>", on, "400", 400},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string(tc.key) + "=\"" + tc.text + "\"");
        Desk desk;
        desk.sys.store.Set(tc.section, tc.key, tc.text);
        desk.Start();
        const bool focusOn = std::string(tc.focusCaption) == on;
        EXPECT_TRUE(desk.sys.shell.messages.empty());
        EXPECT_EQ(desk.sys.host.visible, tc.visible);
        EXPECT_EQ(desk.c().Check1.Value(), tc.check1);
        EXPECT_EQ(desk.Stored("startup", "minimize"), tc.minimizeAfter);
        EXPECT_EQ(desk.c().LabelFocus.Caption(), tc.focusCaption);
        EXPECT_EQ(desk.Stored("disabled", "disabled"), focusOn ? "0" : "1");
        EXPECT_EQ(desk.sys.loop.IsRunning(kTimerFocus), focusOn);
        EXPECT_EQ(desk.sys.shell.trayIcons,
                  std::vector<IconKind>{focusOn ? IconKind::FocusOn : IconKind::FocusOff});
        EXPECT_EQ(desk.c().Text1.Text(), tc.text1);
        // The delay the box shows is in force from the start, the default
        // included.
        EXPECT_EQ(desk.c().Timer2.Interval(), tc.delayInForce);
    }
}

TEST(StartUp, StoredOneInTheParkingSwitchesIsAppliedAndWrittenBack) {
    Desk desk;
    desk.sys.store.Set("startup", "idel", "1");
    desk.sys.store.Set("startup", "idelautohide", "1");
    desk.Start();
    EXPECT_TRUE(desk.sys.loop.IsRunning(kTimerHide));
    EXPECT_EQ(desk.Stored("startup", "idel"), "1");
    EXPECT_EQ(desk.Stored("startup", "idelautohide"), "1");
    EXPECT_EQ(desk.w().idleParking.ParkPosition, "1023, 568");
}

TEST(StartUp, BadStoredValueReportsOnceAndSkipsTheRest) {
    struct Case {
        const char* section;
        const char* key;
        const char* text;  // nullptr: a value that is not text at all
        int number;
        int step;
        const char* description;
    };
    const Case cases[] = {
        {"startup", "minimize", "abc", 13, 1, "Type mismatch"},
        {"startup", "minimize", "", 13, 1, "Type mismatch"},  // empty is a value, not an absence
        {"startup", "minimize", nullptr, 13, 1, "Type mismatch"},
        {"startup", "minimize", "3", 380, 1, "Invalid property value"},
        {"startup", "minimize", "70000", 6, 1, "Overflow"},
        {"disabled", "disabled", "70000", 6, 3, "Overflow"},
        {"disabled", "disabled", "", 13, 3, "Type mismatch"},
        {"Delay", "Interval", "abc", 13, 4, "Type mismatch"},
        {"Delay", "Interval", "3000000000", 6, 4, "Overflow"},
        {"Delay", "Interval", nullptr, 13, 4, "Type mismatch"},
        {"startup", "idel", "3", 380, 6, "Invalid property value"},
        {"startup", "windows", "3", 380, 7, "Invalid property value"},
        {"startup", "windows", "x", 13, 7, "Type mismatch"},
        {"startup", "idelautohide", "3", 380, 9, "Invalid property value"},
        {"startup", "idelautohide", "-1", 380, 9, "Invalid property value"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string(tc.key) + "=" + (tc.text ? std::string("\"") + tc.text + "\"" : "<not text>"));
        Desk desk;
        if (tc.text)
            desk.sys.store.Set(tc.section, tc.key, tc.text);
        else
            desk.sys.store.SetNonText(tc.section, tc.key);
        bool shownDuringBox = true;
        desk.sys.shell.onMessageBox = [&](const std::string&) { shownDuringBox = desk.sys.host.visible; };
        desk.Start();

        EXPECT_EQ(desk.sys.shell.messages, std::vector<std::string>{Desk::ErrorBox(tc.number, tc.step, tc.description)});
        EXPECT_FALSE(shownDuringBox) << "the box belongs to the start-up, before the window is shown";
        EXPECT_TRUE(desk.sys.host.visible);

        Controls& c = desk.c();
        const bool focusStepRan = tc.step > 3, wrapStepRan = tc.step > 5, parkStepRan = tc.step > 8;
        EXPECT_EQ(!c.LabelFocus.Caption().empty(), focusStepRan);
        EXPECT_EQ(desk.sys.loop.IsRunning(kTimerFocus), focusStepRan);
        EXPECT_EQ(desk.sys.shell.trayIcons.size(), focusStepRan ? 1u : 0u);
        EXPECT_EQ(!c.LabelWrap.Caption().empty(), wrapStepRan);
        EXPECT_EQ(c.ShapeWrap.Fill() == kBlack, !wrapStepRan);
        EXPECT_EQ(c.Check8.Value(), wrapStepRan ? 1 : 0);
        EXPECT_EQ(!desk.w().idleParking.ParkPosition.empty(), parkStepRan);
        EXPECT_EQ(c.Check5.Value(), 0);
    }
}

TEST(StartUp, TypeMismatchBoxReadsNumberLocationDescription) {
    Desk desk;
    desk.sys.store.Set("Delay", "Interval", "fast");
    desk.Start();
    ASSERT_EQ(desk.sys.shell.messages.size(), 1u);
    EXPECT_EQ(desk.sys.shell.messages[0], "13\r\n\r\n4\r\nType mismatch");
    EXPECT_EQ(desk.c().Text1.Text(), "250");
}

TEST(StartUp, RefusedWritesAreReportedByEachWriterAndTheSequenceGoesOn) {
    Desk desk;
    desk.sys.store.Set("startup", "minimize", "1");
    desk.sys.store.Set("Delay", "Interval", "400");
    desk.sys.store.refuseWrites = true;
    desk.Start();

    const std::string refused = Desk::ErrorBox(5, 1, "Invalid procedure call or argument");
    // Check1's click, the focus switch's store step, then the four edge boxes.
    EXPECT_EQ(desk.sys.shell.messages,
              (std::vector<std::string>{refused, Desk::ErrorBox(5, 2, "Invalid procedure call or argument"),
                                        refused, refused, refused, refused}));
    Controls& c = desk.c();
    EXPECT_FALSE(desk.sys.host.visible);  // the minimize step still ran
    EXPECT_EQ(c.Text1.Text(), "400");
    EXPECT_EQ(c.LabelWrap.Caption(), "Mouse Wrap is Off");
    EXPECT_EQ(c.Check12.Value(), 1);
    EXPECT_EQ(desk.w().idleParking.ParkPosition, "1023, 767");
    EXPECT_EQ(desk.Stored("startup", "minimize"), "1");
    EXPECT_EQ(desk.Stored("disabled", "disabled"), "<absent>");
}

}  // namespace
}  // namespace tav::testing
