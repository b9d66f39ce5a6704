#include "wrap/wrap_engine.h"

#include "app/conversions.h"
#include "app/main_window.h"

namespace tav {

void WrapEngine::Tick() {
    w_.Guard([&](int& step) {
        step = 1;
        w_.cursor.ReadCursorPositionInto(p_);
        step = 2;
        // A resting pointer costs one read and one compare.
        if (p_ == LastWrapPosition) return;
        step = 3;
        Point pt = SplitPosition(p_, w_.p.locale);
        auto x = static_cast<std::int16_t>(pt.x);
        auto y = static_cast<std::int16_t>(pt.y);
        step = 4;
        const Controls& c = w_.c;
        bool move = true;
        // Landing one pixel inside the opposite edge (two from the top) keeps
        // the next tick from bouncing the pointer back.
        if (c.Check8.Value() == 1 && x == 0)
            x = static_cast<std::int16_t>(ScreenMaxX - 1);
        else if (x == ScreenMaxX && c.Check10.Value() == 1)
            x = 1;
        else if (c.Check11.Value() == 1 && y == 0)
            y = static_cast<std::int16_t>(ScreenMaxY - 2);
        else if (y == ScreenMaxY && c.Check12.Value() == 1)
            y = 1;
        else
            move = false;
        step = 5;
        if (move) w_.cursor.MoveCursorTo(x, y);
        step = 6;
        LastWrapPosition = p_;
    });
}

}  // namespace tav
