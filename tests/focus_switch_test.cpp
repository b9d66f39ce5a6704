// The focus switch's seven steps, the toggle, and the calibration box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "recording_platform.h"

namespace tav::testing {
namespace {

// What one switch does, in order, coming from the tray picture iconBefore.
Log Steps(bool on, int iconBefore) {
    const std::string icon = on ? "1" : "2";
    return {on ? "caption Auto Focusing is Enabled" : "caption Auto Focusing is Disabled",
            on ? "write disabled/disabled=0" : "write disabled/disabled=1",
            "tray remove " + std::to_string(iconBefore),
            "icon " + icon,
            "tray add " + icon,
            on ? "lamp 0,255,0" : "lamp 255,0,0",
            on ? "start timer 1 250" : "stop timer 1"};
}

TEST(FocusSwitch, SevenStepsInOrderAndEveryPressRepeatsThem) {
    RecordingDesk desk;
    desk.StartRecorded();
    Controls& c = desk.c();
    struct Press {
        Button& button;
        bool on;
        int iconBefore;
    };
    const Press presses[] = {{c.Command9, false, 1}, {c.Command9, false, 2}, {c.Command1, true, 2}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.button.Name());
        desk.log.clear();
        press.button.Click();
        EXPECT_EQ(desk.log, Steps(press.on, press.iconBefore));
        EXPECT_EQ(desk.sys.shell.trayIcons.size(), 1u);
    }
}

TEST(FocusSwitch, StartUpRunsTheStepsFromTheProgramIcon) {
    RecordingDesk desk;
    desk.StartRecorded();
    const Log expected = Steps(true, 0);
    auto from = std::find(desk.log.begin(), desk.log.end(), expected[0]);
    ASSERT_GE(desk.log.end() - from, 7);
    EXPECT_EQ(Log(from, from + 7), expected);
}

TEST(FocusSwitch, ToggleDecidesFromTheCaptionAlone) {
    struct Case {
        const char* caption;
        const char* after;
    };
    const Case cases[] = {
        {"Auto Focusing is Enabled", "Auto Focusing is Disabled"},
        {"Auto Focusing is Disabled", "Auto Focusing is Enabled"},
        {"", "Auto Focusing is Enabled"},
        {"auto focusing is enabled", "Auto Focusing is Enabled"},
        {"Auto Focusing is Enabled ", "Auto Focusing is Enabled"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.caption);
        Desk desk;
        desk.Start();
        desk.c().LabelFocus.SetCaption(tc.caption);
        desk.c().EnableDisable.Click();
        EXPECT_EQ(desk.c().LabelFocus.Caption(), tc.after);
        const bool on = std::string(tc.after) == "Auto Focusing is Enabled";
        EXPECT_EQ(desk.sys.loop.IsRunning(kTimerFocus), on);
        EXPECT_EQ(desk.Stored("disabled", "disabled"), on ? "0" : "1");
    }
}

TEST(Calibration, EntriesAndWhatTheyLeadTo) {
    const char* notNumeric = "The vaule must be numberic between 1 and 59999";
    const char* outOfRange = "The value must be numeric between 1 and 59999";
    struct Case {
        const char* entry;
        const char* message;  // nullptr: accepted
        int interval;         // Timer2's interval afterwards (250: unchanged)
    };
    const Case cases[] = {
        {"", notNumeric, 250},     {"abc", notNumeric, 250},  {"0", outOfRange, 250},
        {"0.5", outOfRange, 250},  {"-5", outOfRange, 250},   {"59999", outOfRange, 250},
        {"1", nullptr, 1},         {"59998", nullptr, 59998}, {"2.5", nullptr, 2},
        {"1e3", nullptr, 1000},    {" 400 ", nullptr, 400},   {"59998.6", nullptr, 59999},
        {"1.5", nullptr, 2},       {"0.9999", outOfRange, 250}, {"12ms", notNumeric, 250},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string("\"") + tc.entry + "\"");
        Desk desk;
        desk.Start();
        desk.Advance(10);
        std::string boxWhileOpen;
        desk.sys.shell.onMessageBox = [&](const std::string&) { boxWhileOpen = desk.c().Text1.Text(); };
        desk.Type(desk.c().Text1, tc.entry);
        EXPECT_EQ(desk.c().Timer2.Interval(), tc.interval);
        if (tc.message) {
            EXPECT_EQ(desk.sys.shell.messages, std::vector<std::string>{tc.message});
            EXPECT_EQ(boxWhileOpen, tc.entry) << "reset only after the box is closed";
            EXPECT_EQ(desk.c().Text1.Text(), "250");
            EXPECT_EQ(desk.Stored("Delay", "Interval"), "<absent>");
        } else {
            EXPECT_TRUE(desk.sys.shell.messages.empty());
            EXPECT_EQ(desk.c().Text1.Text(), tc.entry);
            EXPECT_EQ(desk.Stored("Delay", "Interval"), tc.entry);
        }
    }
}

TEST(Calibration, RejectedEntryKeepsTheDelayAndValueInForce) {
    Desk desk;
    desk.Start();
    desk.Advance(10);
    desk.Type(desk.c().Text1, "700");
    desk.Type(desk.c().Text1, "59999");
    EXPECT_EQ(desk.c().Timer2.Interval(), 700);
    EXPECT_EQ(desk.Stored("Delay", "Interval"), "700");
    // The "250" put back is accepted like any entry when the box is left again.
    desk.c().Text1.LostFocus();
    EXPECT_EQ(desk.c().Timer2.Interval(), 250);
    EXPECT_EQ(desk.Stored("Delay", "Interval"), "250");
}

// The box and the delay in force agree from the start: a stored delay the box
// would accept is applied quietly; with none stored, or one the box would not
// take, the delay is the default the box starts with.
TEST(Calibration, StoredDelayIsInForceFromTheStart) {
    const struct {
        const char* stored;  // nullptr: never written
        const char* shown;
        int inForce;
        bool reported;  // a stored text that is no number at all is reported
    } cases[] = {
        {"400", "400", 400},     {"1", "1", 1},           {"59998", "59998", 59998},
        {"0", "0", 250},         {"59999", "59999", 250}, {"-5", "-5", 250},
        {"0.5", "0", 250},       {"1.5", "2", 2},         {nullptr, "250", 250},
        {"abc", "250", 250, true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.stored ? tc.stored : "(absent)");
        Desk desk;
        if (tc.stored) desk.sys.store.Set("Delay", "Interval", tc.stored);
        desk.Start();
        EXPECT_EQ(desk.c().Text1.Text(), tc.shown);
        EXPECT_EQ(desk.c().Timer2.Interval(), tc.inForce);
        EXPECT_EQ(desk.sys.shell.messages.size(), tc.reported ? 1u : 0u);
        for (const std::string& write : desk.sys.store.writes) EXPECT_EQ(write.rfind("Delay/", 0), std::string::npos) << write;
        // The first wait already lasts the delay in force.
        desk.Advance(1);
        EXPECT_EQ(desk.sys.loop.IsRunning(kTimer2), tc.inForce > 1);
    }
    // Leaving the box afterwards stores what it shows, as before.
    Desk desk;
    desk.sys.store.Set("Delay", "Interval", "400");
    desk.Start();
    desk.c().Text1.LostFocus();
    EXPECT_EQ(desk.c().Timer2.Interval(), 400);
    EXPECT_EQ(desk.sys.store.writes.back(), "Delay/Interval=400");
}

}  // namespace
}  // namespace tav::testing
