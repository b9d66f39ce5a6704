// The options' stored texts: what a start-up keeps of each, and what a change
// stores. A value that cannot be taken must never be rewritten or shown.
#include <gtest/gtest.h>

#include "app/options.h"
#include "platform/fake/fake_services.h"

namespace tav::testing {
namespace {

TEST(Options, NothingStoredMeansTheDefaultsAndNothingIsWritten) {
    fake::FakeStore store;
    Options options(store);
    options.Load();
    for (const OptionEntry& e : OptionsTable()) {
        EXPECT_EQ(&EntryOf(e.id), &e) << e.key << " out of the order of Option";
        EXPECT_EQ(options.Text(e.id), e.defaultText) << e.key;
    }
    EXPECT_EQ(options.Text(Option::HotkeyTop), "Ctrl+Shift+T");
    EXPECT_EQ(options.Number(Option::WrapCorner), 0);
    EXPECT_TRUE(store.writes.empty());
}

TEST(Options, AStoredTextIsKeptOnlyInItsForm) {
    struct Case {
        Option option;
        const char* stored;
        const char* kept;
        int number;
    };
    const Case cases[] = {
        {Option::WrapCorner, "40", "40", 40},
        {Option::WrapCorner, "200", "200", 200},
        {Option::WrapCorner, "201", "0", 0},
        {Option::WrapCorner, "-5", "0", 0},
        {Option::WrapCorner, " 40", "0", 0},
        {Option::WrapCorner, "", "0", 0},
        {Option::WrapPush, "400", "400", 400},
        {Option::WrapPush, "4000", "0", 0},
        {Option::WrapPush, "1e2", "0", 0},
        {Option::FollowAcrossMonitorsOnly, "1", "1", 0},
        {Option::FollowAcrossMonitorsOnly, "yes", "0", 0},
        {Option::MouseFollowsFocus, "2", "0", 0},
        {Option::SuspendKey, "Alt", "Alt", 0},
        {Option::SuspendKey, "Shift", "", 0},
        {Option::SuspendKey, "alt", "", 0},
        {Option::HotkeyBack, "", "", 0},
        {Option::HotkeyTop, "Ctrl+Alt+T", "Ctrl+Alt+T", 0},
        {Option::IgnorePrograms, "mstsc.exe;VMConnect.exe", "mstsc.exe;VMConnect.exe", 0},
        {Option::OnTopOpacity, "60", "60", 60},
        {Option::OnTopOpacity, "20", "20", 20},
        {Option::OnTopOpacity, "19", "100", 100},
        {Option::OnTopOpacity, "101", "100", 100},
        {Option::OnTopOpacity, "60%", "100", 100},
        {Option::OnTopOpacity, "0.6", "100", 100},
        {Option::OnTopOpacity, "", "100", 100},
        {Option::OnTopSolidUnderPointer, "1", "1", 0},
        {Option::OnTopSolidUnderPointer, "true", "0", 0},
        {Option::OnTopPrograms, "calc.exe; vlc.exe", "calc.exe; vlc.exe", 0},
        {Option::RaiseOnFollow, "0", "0", 0},
        {Option::RaiseOnFollow, "no", "1", 0},
        {Option::RaiseOnFollow, "", "1", 0},
        {Option::RaiseAfter, "10000", "10000", 10000},
        {Option::RaiseAfter, "10001", "0", 0},
        {Option::RaiseAfter, "99999", "0", 0},
        {Option::RaiseAfter, "100000", "0", 0},
        {Option::RaiseAfter, "1.5", "0", 0},
        {Option::RaiseAfter, "-1", "0", 0},
        {Option::LogDecisions, "1", "1", 0},
        {Option::LogDecisions, "true", "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EntryOf(c.option).key) + "=" + c.stored);
        fake::FakeStore store;
        store.Set(kOptionsSection, EntryOf(c.option).key, c.stored);
        Options options(store);
        options.Load();
        EXPECT_EQ(options.Text(c.option), c.kept);
        EXPECT_EQ(options.Number(c.option), c.number);
        EXPECT_TRUE(store.writes.empty());
        EXPECT_EQ(store.Get(kOptionsSection, EntryOf(c.option).key), c.stored) << "rewritten";
    }
}

TEST(Options, AValueThatIsNotTextIsTheDefault) {
    fake::FakeStore store;
    store.SetNonText(kOptionsSection, "HotkeyPin");
    store.SetNonText(kOptionsSection, "OnTopOpacity");
    store.SetNonText(kOptionsSection, "RaiseOnFollow");
    store.SetNonText(kOptionsSection, "RaiseAfter");
    store.Set(kOptionsSection, "WrapPush", "120");
    Options options(store);
    options.Load();
    EXPECT_EQ(options.Text(Option::HotkeyPin), "Ctrl+Shift+A");
    EXPECT_EQ(options.Number(Option::OnTopOpacity), 100);
    EXPECT_EQ(options.Text(Option::RaiseOnFollow), "1");
    EXPECT_EQ(options.Number(Option::RaiseAfter), 0);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(options.Number(Option::WrapPush), 120);
}

TEST(Options, AChangeIsStoredKeptAndAnnouncedOrRefusedWhole) {
    fake::FakeStore store;
    Options options(store);
    options.Load();
    std::vector<Option> announced;
    options.OnChange([&](Option o) { announced.push_back(o); });

    EXPECT_TRUE(options.Set(Option::WrapCorner, "40"));
    EXPECT_EQ(options.Number(Option::WrapCorner), 40);
    EXPECT_EQ(store.Get(kOptionsSection, "WrapCorner"), "40");

    EXPECT_FALSE(options.Set(Option::WrapCorner, "250"));
    EXPECT_FALSE(options.Set(Option::WrapSkipTaskbar, "true"));
    EXPECT_EQ(options.Number(Option::WrapCorner), 40);
    EXPECT_EQ(store.writes.size(), 1u);

    store.refuseWrites = true;
    EXPECT_FALSE(options.Set(Option::ParkOnPointerMonitor, "1"));
    EXPECT_FALSE(options.Flag(Option::ParkOnPointerMonitor));

    store.refuseWrites = false;
    EXPECT_TRUE(options.Set(Option::ParkOnPointerMonitor, "1"));
    EXPECT_TRUE(options.Flag(Option::ParkOnPointerMonitor));
    EXPECT_EQ(announced, (std::vector<Option>{Option::WrapCorner, Option::ParkOnPointerMonitor}));
}

}  // namespace
}  // namespace tav::testing
