// Mouse follows focus: when a window on another monitor comes to the
// foreground by the keyboard (Alt+Tab, Win+number, a launcher), the pointer
// goes onto it, to where it last was on that monitor when that point lies on
// the window, else to a point of the window that no other window covers.
// "By the keyboard" means that a key went down or up less than a second
// before, no mouse button went down and the pointer did not move since, and
// the window the key went to has not just closed (Windows then picks the next
// window itself). Never while a button is held, never for a foreground change
// the program made itself (following, a pin), never onto the shell's own
// windows.
#pragma once

#include <vector>

#include "app/options.h"
#include "idle/parked_pointer.h"
#include "platform/follow_input.h"
#include "platform/platform.h"

namespace tav {

class MouseFollowsFocus {
public:
    struct Uses {
        const Options& options;
        IDesktop& desktop;
        IFollowInput& input;
        ParkedPointer& parked;
        IEventLoop& loop;
    };
    explicit MouseFollowsFocus(Uses u) : u_(u) {}

    // At start-up and whenever the option changes: input is watched only
    // while it is on.
    void Apply();
    void KeyPressed();
    void ButtonPressed() { buttonSinceKey_ = true; }
    void ForegroundChanged(WindowHandle w, bool ours);

private:
    struct Remembered {
        MonitorArea monitor;
        Point point;
    };
    void Remember(const std::vector<MonitorArea>& monitors, Point p);
    const Point* RememberedOn(const MonitorArea& m) const;
    bool LiesOn(Point p, WindowHandle w);
    void SeeInFront(WindowHandle w);
    bool FromTheKeyboard(WindowHandle w, Point p);
    bool TargetOn(WindowHandle w, const WindowArea& area, const MonitorArea& m, Point& target);

    Uses u_;
    bool watching_ = false;
    bool keySeen_ = false;
    bool buttonSinceKey_ = false;
    long long keyAt_ = 0;
    Point keyPoint_{};
    // The window in front before the change, as last seen (at a key press or
    // a change): once it has closed, the next foreground change is Windows'
    // choice, not the user's.
    WindowHandle front_ = 0;
    bool frontIsShell_ = false;
    // Each monitor's last pointer point, known by its rectangle, so that a
    // changed layout forgets on its own. In memory only.
    std::vector<Remembered> points_;
};

}  // namespace tav
