#include "wrap/wrap_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace tav::testing {
namespace {

using Strings = std::vector<std::string>;
const char* const kEdgeKeys[] = {"leftwrap", "rightwrap", "topwrap", "bottomwrap"};

Strings WrapWrites(const Desk& desk) {
    Strings out;
    for (const std::string& w : desk.sys.store.writes)
        if (w.find("wrap") != std::string::npos || w.find("calibration") != std::string::npos) out.push_back(w);
    return out;
}

TEST(WrapOptions, EmptyStoreTicksTheEdgesAndLeavesWrapOff) {
    Desk desk;
    desk.Start();
    Controls& c = desk.c();
    for (CheckBox* b : {&c.Check8, &c.Check10, &c.Check11, &c.Check12}) EXPECT_EQ(b->Value(), 1) << b->Name();
    EXPECT_EQ(c.Check7.Value(), 0);
    EXPECT_EQ(WrapWrites(desk), (Strings{"startup/leftwrap=1", "startup/rightwrap=1", "startup/topwrap=1",
                                         "startup/bottomwrap=1"}));
    EXPECT_EQ(desk.Stored("startup", "mousewrap"), "<absent>");
    EXPECT_EQ(desk.Stored("startup", "calibration"), "<absent>");
    EXPECT_FALSE(desk.sys.loop.IsRunning(kTimerWrap));
    EXPECT_EQ(c.LabelWrap.Caption(), "Mouse Wrap is Off");
    EXPECT_EQ(c.ShapeWrap.Fill(), kRed);
    EXPECT_EQ(c.Text7777.Text(), "100");
    EXPECT_EQ(c.TimerWrap.Interval(), 100);
    EXPECT_TRUE(desk.sys.shell.messages.empty());
}

TEST(WrapOptions, StoredLaunchSwitchStartsWrap) {
    Desk desk;
    desk.sys.store.Set("startup", "mousewrap", "1");
    desk.Start();
    EXPECT_EQ(desk.c().Check7.Value(), 1);
    EXPECT_EQ(desk.Stored("startup", "mousewrap"), "1");
    EXPECT_TRUE(desk.sys.loop.IsRunning(kTimerWrap));
    EXPECT_EQ(desk.sys.loop.IntervalOf(kTimerWrap), 100);
    EXPECT_EQ(desk.c().LabelWrap.Caption(), "Mouse Wrap is On");
    EXPECT_EQ(desk.c().ShapeWrap.Fill(), kGreen);
}

TEST(WrapOptions, StoredTwoGreysTheEdgeAndStoresZero) {
    for (const char* key : kEdgeKeys) {
        SCOPED_TRACE(key);
        Desk desk;
        desk.sys.store.Set("startup", key, "2");
        desk.Start();
        Controls& c = desk.c();
        CheckBox* boxes[] = {&c.Check8, &c.Check10, &c.Check11, &c.Check12};
        for (size_t i = 0; i < 4; ++i) {
            const bool greyed = std::string(kEdgeKeys[i]) == key;
            EXPECT_EQ(boxes[i]->Value(), greyed ? 2 : 1) << kEdgeKeys[i];
            EXPECT_EQ(desk.Stored("startup", kEdgeKeys[i]), greyed ? "0" : "1");
        }
    }
}

TEST(WrapOptions, BadStoredValueStopsTheLoaderAtItsStep) {
    struct {
        const char* key;
        const char* value;
        int number, step;
        const char* description;
    } cases[] = {{"leftwrap", "3", 380, 1, "Invalid property value"},
                 {"rightwrap", "-1", 380, 2, "Invalid property value"},
                 {"topwrap", "abc", 13, 3, "Type mismatch"},
                 {"bottomwrap", "", 13, 4, "Type mismatch"},
                 {"mousewrap", "70000", 6, 5, "Overflow"}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.key);
        Desk desk;
        desk.sys.store.Set("startup", tc.key, tc.value);
        desk.sys.store.Set("startup", "mousewrap", "1");
        if (std::string(tc.key) == "mousewrap") desk.sys.store.Set("startup", "mousewrap", tc.value);
        desk.sys.store.Set("startup", "calibration", "250");
        desk.sys.store.Set("startup", "idel", "1");  // the window's own loading goes on
        desk.Start();
        Controls& c = desk.c();
        EXPECT_EQ(desk.sys.shell.messages, Strings{Desk::ErrorBox(tc.number, tc.step, tc.description)});
        CheckBox* boxes[] = {&c.Check8, &c.Check10, &c.Check11, &c.Check12};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(boxes[i]->Value(), i + 1 < tc.step ? 1 : 0) << kEdgeKeys[i];
        // Wrap neither on nor off, the box and the bounds not loaded.
        EXPECT_FALSE(desk.sys.loop.IsRunning(kTimerWrap));
        EXPECT_EQ(c.LabelWrap.Caption(), "");
        EXPECT_EQ(c.ShapeWrap.Fill(), kBlack);
        EXPECT_EQ(c.Text7777.Text(), "100");
        EXPECT_EQ(desk.w().wrapEngine.ScreenMaxX, 0);
        EXPECT_EQ(desk.w().wrapEngine.ScreenMaxY, 0);
        EXPECT_EQ(c.Check2.Value(), 1);
        EXPECT_TRUE(desk.sys.loop.IsRunning(kTimerHide));
        EXPECT_EQ(desk.w().idleParking.ParkPosition, "1023, 767");
    }
}

TEST(WrapOptions, EnableAndDisableInTheirStepOrder) {
    Desk desk;
    desk.Start();
    Controls& c = desk.c();
    // What the timer was doing at each visible change tells the step order.
    Strings seen;
    auto running = [&] { return desk.sys.loop.IsRunning(kTimerWrap) ? " running" : " stopped"; };
    c.LabelWrap.onChanged = [&](Control&) { seen.push_back(c.LabelWrap.Caption() + running()); };
    c.ShapeWrap.onChanged = [&](Control&) {
        seen.push_back(std::string(c.ShapeWrap.Fill() == kGreen ? "green" : "red") + running());
    };
    c.Command20.Click();
    c.Command20.Click();
    c.Command10.Click();
    c.Command10.Click();
    EXPECT_EQ(seen, (Strings{"Mouse Wrap is On running", "green running", "Mouse Wrap is On running",
                             "green running", "Mouse Wrap is Off running", "red stopped",
                             "Mouse Wrap is Off stopped", "red stopped"}));
    EXPECT_FALSE(desk.sys.loop.IsRunning(kTimerWrap));
    EXPECT_EQ(c.ShapeWrap.Fill(), kRed);
    EXPECT_EQ(WrapWrites(desk).size(), 4u);  // the buttons store nothing
}

TEST(WrapOptions, CheckBoxClicksStoreTheirKeys) {
    Desk desk;
    desk.Start();
    Controls& c = desk.c();
    struct {
        CheckBox* box;
        const char* key;
    } cases[] = {{&c.Check7, "mousewrap"}, {&c.Check8, "leftwrap"}, {&c.Check10, "rightwrap"},
                 {&c.Check11, "topwrap"},  {&c.Check12, "bottomwrap"}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.key);
        tc.box->UserClick();
        const std::string first = desk.Stored("startup", tc.key);
        tc.box->UserClick();
        const std::string second = desk.Stored("startup", tc.key);
        EXPECT_EQ(first + second, tc.box == &c.Check7 ? "10" : "01");
        tc.box->SetValue(2);
        EXPECT_EQ(desk.Stored("startup", tc.key), "0");
    }
    // Only the next start follows the launch switch.
    EXPECT_FALSE(desk.sys.loop.IsRunning(kTimerWrap));
    EXPECT_TRUE(desk.sys.shell.messages.empty());
}

TEST(WrapOptions, RefusedStoreReportsAndTheBoxKeepsItsState) {
    Desk desk;
    desk.Start();
    desk.sys.store.refuseWrites = true;
    desk.c().Check8.UserClick();
    EXPECT_EQ(desk.c().Check8.Value(), 0);
    EXPECT_EQ(desk.sys.shell.messages, Strings{Desk::ErrorBox(5, 1, "Invalid procedure call or argument")});
    EXPECT_EQ(desk.Stored("startup", "leftwrap"), "1");
}

TEST(WrapOptions, RefusedStoreAtStartUpDoesNotStopTheLoader) {
    Desk desk;
    desk.sys.store.refuseWrites = true;
    desk.sys.store.Set("startup", "mousewrap", "1");
    desk.Start();
    Controls& c = desk.c();
    const std::string refused = Desk::ErrorBox(5, 1, "Invalid procedure call or argument");
    size_t boxes = 0;
    for (const std::string& m : desk.sys.shell.messages) boxes += m == refused;
    EXPECT_EQ(boxes, 5u);  // four edges and the launch switch, each reported by its own click
    for (CheckBox* b : {&c.Check7, &c.Check8, &c.Check10, &c.Check11, &c.Check12}) EXPECT_EQ(b->Value(), 1) << b->Name();
    EXPECT_TRUE(desk.sys.loop.IsRunning(kTimerWrap));
    EXPECT_EQ(desk.w().wrapEngine.ScreenMaxX, 1023);
    EXPECT_EQ(desk.w().wrapEngine.ScreenMaxY, 767);
}

TEST(WrapOptions, CalibrationBoxIsTheWrapInterval) {
    struct {
        const char* typed;
        const char* message;  // empty: accepted
    } cases[] = {{"abc", "The Value should be Numeric"},
                 {"", "The Value should be Numeric"},
                 {"5", "The value must be numeric between 10 and 1000"},
                 {"1001", "The value must be numeric between 10 and 1000"},
                 {"-250", "The value must be numeric between 10 and 1000"},
                 {"9.9", "The value must be numeric between 10 and 1000"},
                 {"250", ""},
                 {"10", ""},
                 {"1000", ""}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.typed);
        Desk desk;
        desk.sys.store.Set("startup", "mousewrap", "1");
        desk.Start();
        desk.Type(desk.c().Text7777, tc.typed);
        const bool accepted = *tc.message == '\0';
        EXPECT_EQ(desk.sys.shell.messages, accepted ? Strings{} : Strings{tc.message});
        EXPECT_EQ(desk.c().Text7777.Text(), accepted ? tc.typed : "100");
        EXPECT_EQ(desk.sys.loop.IntervalOf(kTimerWrap), accepted ? std::stoi(tc.typed) : 100);
        EXPECT_TRUE(desk.sys.loop.IsRunning(kTimerWrap));
        EXPECT_EQ(desk.Stored("startup", "calibration"), accepted ? tc.typed : "<absent>");
    }
}

TEST(WrapOptions, AcceptedCalibrationTimesTheWrapTicks) {
    Desk desk;
    desk.sys.store.Set("startup", "mousewrap", "1");
    desk.sys.store.Set("disabled", "disabled", "1");
    desk.Start();
    desk.Type(desk.c().Text7777, "250");
    desk.sys.desktop.MovePointer(1023, 300);
    desk.Advance(249);
    EXPECT_EQ(desk.sys.desktop.Pointer().x, 1023);
    desk.Advance(1);
    EXPECT_EQ(desk.sys.desktop.Pointer().x, 1);
}

TEST(WrapOptions, StoredCalibrationAtStartUp) {
    struct {
        const char* stored;
        int interval;
    } cases[] = {{"50", 50}, {"abc", 100}, {"5", 100}, {"2000", 100}, {"", 100}, {"1000", 1000}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.stored);
        for (const char* wrap : {"0", "1"}) {
            Desk desk;
            desk.sys.store.Set("startup", "calibration", tc.stored);
            desk.sys.store.Set("startup", "mousewrap", wrap);
            desk.Start();
            EXPECT_EQ(desk.c().Text7777.Text(), tc.stored);  // shown unchanged, letters too
            EXPECT_EQ(desk.c().TimerWrap.Interval(), tc.interval);
            EXPECT_EQ(desk.sys.loop.IsRunning(kTimerWrap), *wrap == '1');
            if (*wrap == '1') {
                EXPECT_EQ(desk.sys.loop.IntervalOf(kTimerWrap), tc.interval);
            }
            EXPECT_TRUE(desk.sys.shell.messages.empty());
            EXPECT_EQ(desk.w().wrapEngine.ScreenMaxX, 1023);
        }
    }
}

TEST(WrapOptions, ScreenBoundsInRealPixels) {
    struct {
        int w, h, dpi, maxX, maxY;
    } cases[] = {{1024, 768, 96, 1023, 767}, {800, 600, 96, 799, 599},   {1536, 1152, 144, 1535, 1151},
                 {2560, 1440, 144, 2559, 1439}, {1280, 960, 120, 1279, 959}, {3840, 2160, 192, 3839, 2159}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::Message() << tc.w << "x" << tc.h << "@" << tc.dpi);
        Desk desk;
        desk.sys.desktop.SetScreen(tc.w, tc.h, tc.dpi);
        desk.Start();
        EXPECT_EQ(desk.w().wrapEngine.ScreenMaxX, tc.maxX);
        EXPECT_EQ(desk.w().wrapEngine.ScreenMaxY, tc.maxY);
    }
}

}  // namespace
}  // namespace tav::testing
