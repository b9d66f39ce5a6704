#include "idle/idle_parking.h"

#include "app/conversions.h"
#include "app/texts.h"

namespace tav {

namespace {

constexpr std::int32_t kTickWrap = 1000000000;
constexpr int kAutoHideLift = 200;

// The screen in real pixels, so the park spot is the real corner at any DPI.
Point ScreenPixels(IDesktop& d) {
    const ScreenTwips screen = InTwips(d.PrimaryScreen());
    return {ToInt32(screen.width / screen.perPixelX), ToInt32(screen.height / screen.perPixelY)};
}

Point ParkSpot(IDesktop& d, bool autoHide) {
    Point s = ScreenPixels(d);
    return {s.x - 1, autoHide ? s.y - kAutoHideLift : s.y - 1};
}

}  // namespace

// A pointer already at the spot is left alone: every move wakes the window
// under the spot, and a parked pointer would be moved ten times a second all
// night. A move counts only when the pointer reads back at the spot (the
// system may refuse it, or a confining rectangle may keep the pointer away).
bool IdleParking::Park(Point spot) {
    const Point at = u_.cursor.LastReadPoint();
    if (at.x == spot.x && at.y == spot.y) return true;
    if (!u_.cursor.MoveCursorTo(ToInt16(spot.x), ToInt16(spot.y))) return false;
    u_.cursor.ReadCursorPositionInto(back_);
    const Point now = u_.cursor.LastReadPoint();
    return !u_.cursor.LastReadRefused() && now.x == spot.x && now.y == spot.y;
}

void IdleParking::BuildParkPosition(bool autoHide) {
    Point spot = ParkSpot(u_.desktop, autoHide);
    ParkPosition = ShortestDecimal(spot.x) + ", " + ShortestDecimal(spot.y);
    // Measured with the spot, so the pointer's own monitor is the one of now.
    monitors_ = u_.desktop.Monitors();
}

Point IdleParking::SpotFor(Point p, bool autoHide) {
    if (u_.options.Flag(Option::ParkOnPointerMonitor)) {
        for (const MonitorArea& m : monitors_) {
            if (p.x < m.left || p.x >= m.right || p.y < m.top || p.y >= m.bottom) continue;
            // The primary's spot is the one it always was, by the same formula.
            if (m.primary) break;
            const Point spot{m.right - 1, autoHide ? m.bottom - kAutoHideLift : m.bottom - 1};
            // Named in the form the pointer reads back in, negative numbers
            // too, so the parked pointer counts as resting there.
            FormatPositionInto(ParkPosition, spot.x, spot.y);
            return spot;
        }
    }
    const Point spot = ParkSpot(u_.desktop, autoHide);
    if (u_.options.Flag(Option::ParkOnPointerMonitor)) FormatPositionInto(ParkPosition, spot.x, spot.y);
    return spot;
}

void IdleParking::Tick() {
    u_.errors.Guard([&](int& step) {
        step = 1;
        u_.cursor.ReadCursorPositionInto(p_);
        // A refused read ("0, 0" while the desktop is locked) is neither rest
        // nor movement: counting it would park, and taking it for movement
        // would restore the pointer to the top-left corner after the unlock.
        if (u_.cursor.LastReadRefused()) return;
        // A delay being retyped is no reason for a box every 100 ms: the tick
        // waits quietly until the box holds a number again.
        auto delay = [&]() { return ParseNumber(u_.Text2.Text(), u_.locale); };
        step = 2;
        if (p_ == IdleLastPosition || p_ == ParkPosition) {
            if (++IdleTicks > kTickWrap) IdleTicks = 0;
            auto d = delay();
            if (!d) return;
            if (IdleTicks > *d * 10) {
                // A pointer that reads as the spot is left alone: no screen
                // query and no move while parked, however long the user is away.
                if (p_ == ParkPosition || Park(SpotFor(u_.cursor.LastReadPoint(), u_.Check5.Value() == 1))) {
                    u_.parked.ParkedAt(u_.cursor.LastReadPoint());
                    if (ParkedFrom.empty()) ParkedFrom = p_;
                } else {
                    // Refused, or confined elsewhere: nothing is recorded, so
                    // a later movement has nothing to put back, and the count
                    // starts anew: the next try waits a whole delay.
                    IdleTicks = 0;
                }
            }
        } else {
            step = 3;
            u_.parked.Moved();
            auto d = delay();
            if (!d) return;
            if (IdleTicks > *d * 10) {
                // Nothing remembered (the delay was lowered under a running
                // count): there is nothing to put back, so start counting anew.
                // A refused restore leaves the pointer where the user has it;
                // nothing is kept to put back later, when it would be a jump.
                if (!ParkedFrom.empty()) {
                    Point from = SplitPosition(ParkedFrom, u_.locale);
                    u_.cursor.MoveCursorTo(static_cast<std::int16_t>(from.x), static_cast<std::int16_t>(from.y));
                    ParkedFrom.clear();
                }
            }
            IdleTicks = 0;
        }
        step = 4;
        IdleLastPosition = p_;
    });
}

void IdleParking::SwitchClick() {
    u_.errors.Guard([&](int& step) {
        step = 1;
        u_.TimerHide.SetEnabled(u_.Check2.Value() == 1);
        step = 2;
        u_.settings.Write(Setting::IdleParking, DecimalText(u_.Check2.Value()));
    });
}

void IdleParking::OptionClick() {
    u_.errors.Guard([&](int& step) {
        step = 1;
        u_.settings.Write(Setting::IdleAutoHide, DecimalText(u_.Check5.Value()));
        step = 2;
        BuildParkPosition(u_.Check5.Value() == 1);
    });
}

void IdleParking::DelayLostFocus() {
    TextBox& box = u_.Text2;
    u_.errors.Guard([&](int& step) {
        step = 1;
        const std::string t = box.Text();
        if (!IsNumeric(t, u_.locale)) {
            u_.shell.MessageBox(texts::kIdleDelayNotNumeric);
            box.SetText(texts::kIdleDelayReset);
            return;
        }
        // Kept, so the delay the user chose is the one in force after a restart.
        step = 2;
        u_.settings.Write(Setting::IdleDelay, t);
    });
}

void IdleParking::ShowStoredDelay() {
    // Part of no numbered step: a stored delay that cannot be used is simply
    // not used, and the parking tick never sees anything but a number here.
    try {
        const std::string stored = u_.settings.Read(Setting::IdleDelay);
        if (IsNumeric(stored, u_.locale)) u_.Text2.SetText(stored);
    } catch (const std::exception&) {
    }
}

}  // namespace tav
