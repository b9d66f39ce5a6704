// Parking on the pointer's own monitor: its bottom-right corner (200 pixels
// higher with the taskbar option) instead of the primary's, and the restore
// from there; with one monitor, or the option off, the spot of always.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "fixture.h"
#include "named_layouts.h"
#include "pointer_desk.h"

namespace tav::testing {
namespace {

class ParkDesk : public Desk {
public:
    ParkDesk(const std::vector<MonitorArea>& monitors, const char* option, bool autoHide) {
        sys.store.Set("disabled", "disabled", "1");
        sys.store.Set("startup", "idel", "1");
        sys.store.Set("startup", "idelautohide", autoHide ? "1" : "0");
        sys.store.Set("options", "ParkOnPointerMonitor", option);
        sys.desktop.SetMonitors(Primary(monitors));
        Start();
        Type(c().Text2, "1");  // parked on the 11th resting tick
    }
    // Rests at (x, y) until parked, and says where the pointer went.
    XYPair RestAt(int x, int y) {
        sys.desktop.MovePointer(x, y);
        Advance(1300);
        return XY(sys.desktop.Pointer());
    }
};

TEST(ParkOnPointerMonitor, ParksInTheCornerOfTheMonitorThePointerIsOnAndRestores) {
    struct {
        const char* layout;
        Point at;
        XYPair plain, lifted;  // the spot without and with the taskbar option
    } cases[] = {
        {"one 1024x768", {300, 200}, {1023, 767}, {1023, 568}},
        {"two side by side", {300, 200}, {1919, 1079}, {1919, 880}},
        {"two side by side", {2500, 200}, {3839, 1079}, {3839, 880}},
        {"stacked", {500, -500}, {1919, -1}, {1919, -200}},
        {"one left of the primary", {-700, 300}, {-1, 1023}, {-1, 824}},
        {"one left of the primary", {700, 300}, {1919, 1079}, {1919, 880}},
        {"mixed 96 and 144 DPI (real pixels)", {3000, 1500}, {5759, 2159}, {5759, 1960}},
        {"three in an L", {500, 1500}, {1919, 2159}, {1919, 1960}},
        {"three in an L", {3000, 500}, {3839, 1079}, {3839, 880}},
    };
    for (const auto& c : cases) {
        std::vector<MonitorArea> monitors;
        for (const NamedLayout& l : Layouts())
            if (std::string(l.name) == c.layout) monitors = l.monitors;
        for (bool autoHide : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.layout << " " << c.at.x << "," << c.at.y
                                              << (autoHide ? " lifted" : " plain"));
            ParkDesk desk(monitors, "1", autoHide);
            const XYPair spot = autoHide ? c.lifted : c.plain;
            EXPECT_EQ(desk.RestAt(c.at.x, c.at.y), spot);
            // The parked pointer counts as resting where it is.
            desk.sys.desktop.moves.clear();
            desk.Advance(1000);
            EXPECT_EQ(XY(desk.sys.desktop.Pointer()), spot);
            EXPECT_EQ(desk.w().idleParking.ParkedFrom, std::to_string(c.at.x) + "," +
                                                           (c.at.y >= 0 ? " " : "") + std::to_string(c.at.y));
            // The restore puts it back where it rested.
            desk.sys.desktop.MovePointer(spot.first - 5, spot.second - 5);
            desk.Advance(100);
            EXPECT_EQ(XY(desk.sys.desktop.Pointer()), XY(c.at));
            EXPECT_TRUE(desk.sys.shell.messages.empty());
        }
    }
}

TEST(ParkOnPointerMonitor, OffItParksInThePrimarysCornerFromEveryMonitor) {
    for (const char* option : {"0", ""}) {
        SCOPED_TRACE(option);
        ParkDesk desk({{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}}, option, false);
        EXPECT_EQ(desk.RestAt(2500, 200), XYPair(1919, 1079));
        EXPECT_EQ(desk.w().idleParking.ParkPosition, "1919, 1079");
    }
}

TEST(ParkOnPointerMonitor, WithOneMonitorTheSpotAndItsTextAreThoseOfAlways) {
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        std::string texts[2];
        XYPair spots[2];
        for (int on = 0; on < 2; ++on) {
            Desk desk;
            desk.sys.store.Set("disabled", "disabled", "1");
            desk.sys.store.Set("startup", "idel", "1");
            desk.sys.store.Set("options", "ParkOnPointerMonitor", on ? "1" : "0");
            desk.sys.desktop.SetScreen(1536, 864, dpi);
            desk.sys.desktop.MovePointer(300, 200);
            desk.Start();
            desk.Advance(6000);
            spots[on] = XY(desk.sys.desktop.Pointer());
            texts[on] = desk.w().idleParking.ParkPosition;
        }
        EXPECT_EQ(spots[1], spots[0]);
        EXPECT_EQ(spots[0], XYPair(1535, 863));
        EXPECT_EQ(texts[1], texts[0]);
    }
}

TEST(ParkOnPointerMonitor, AMonitorDockedMidRunIsParkedOnAfterTheDisplayChange) {
    ParkDesk desk({{0, 0, 1024, 768}}, "1", false);
    desk.sys.desktop.SetMonitors(Primary({{0, 0, 1024, 768}, {1024, 0, 2304, 1024}}));
    desk.Advance(600);
    EXPECT_EQ(desk.RestAt(1500, 500), XYPair(2303, 1023));
}

TEST(ParkOnPointerMonitor, ParkedRestingTicksTouchNoHeap) {
    ParkDesk desk({{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}}, "1", false);
    EXPECT_EQ(desk.RestAt(-700, 300), XYPair(-1, 1023));
    desk.sys.desktop.moves.reserve(4096);  // the fake's own log of moves is not the program's
    const long long before = HeapAllocations();
    desk.Advance(2000);
    EXPECT_EQ(HeapAllocations() - before, 0);
}

}  // namespace
}  // namespace tav::testing
