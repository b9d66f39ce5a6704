#include "platform/window_order.h"

namespace tav {

// Not activated: the request is posted, and a busy window's thread would
// otherwise activate it whenever it gets to it, perhaps long after the user
// has moved on to another window.
void PlaceTopmost(IWindowPosApi& api, WindowHandle w) {
    api.SetWindowPos(w, InsertAfter::Topmost, kPosNoMove | kPosNoSize | kPosNoActivate | kPosAsync);
}

// "Send back" must leave the window behind all others. A move to the bottom
// that also activates it raises it again (to the top of its band, and under
// Wine it even stays topmost), so the window first leaves the topmost band
// and then goes down without activation. Both are posted, so they arrive in
// this order.
void PlaceAtBottom(IWindowPosApi& api, WindowHandle w) {
    constexpr unsigned quiet = kPosNoMove | kPosNoSize | kPosNoActivate | kPosAsync;
    api.SetWindowPos(w, InsertAfter::NoTopmost, quiet);
    api.SetWindowPos(w, InsertAfter::Bottom, quiet);
}

void PlaceOnTop(IWindowPosApi& api, WindowHandle w) {
    api.SetWindowPos(w, InsertAfter::Top, kPosNoMove | kPosNoSize | kPosNoActivate | kPosAsync);
}

// Posted like the activation before it, so the window's thread takes the
// two in that order and draws neither in between: the window is never seen
// on top. Its owner and the windows it owns move with it (no
// SWP_NOOWNERZORDER), as they came up with it.
void PlaceBehind(IWindowPosApi& api, WindowHandle w, WindowHandle above) {
    api.SetWindowPosBehind(w, above, kPosNoMove | kPosNoSize | kPosNoActivate | kPosAsync);
}

}  // namespace tav
