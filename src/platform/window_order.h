// Changing a window's place in the z-order without waiting on its thread.
//
// A window of another program is moved by that program's thread: a plain
// request is sent to it and waits for the answer, so a target that hangs
// would freeze this program, its tray icon and its hotkeys with it (and a pin
// on the hung window could not even be released). Every request here is
// posted instead, and the target applies it when it next answers.
#pragma once

#include "platform/platform.h"

namespace tav {

enum class InsertAfter { Topmost, NoTopmost, Bottom, Top };

// Flags of a place request, named after what they keep.
inline constexpr unsigned kPosNoMove = 1;
inline constexpr unsigned kPosNoSize = 2;
inline constexpr unsigned kPosNoActivate = 4;
inline constexpr unsigned kPosAsync = 8;  // post it; never wait on the target's thread

class IWindowPosApi {
public:
    virtual ~IWindowPosApi() = default;
    virtual void SetWindowPos(WindowHandle w, InsertAfter after, unsigned flags) = 0;
    // Just behind the window above (SetWindowPos with it as hWndInsertAfter).
    virtual void SetWindowPosBehind(WindowHandle w, WindowHandle above, unsigned flags) = 0;
};

// Into the topmost band, at its top; neither moved nor sized.
void PlaceTopmost(IWindowPosApi& api, WindowHandle w);
// Out of the topmost band and behind every other window, not activated.
void PlaceAtBottom(IWindowPosApi& api, WindowHandle w);
// To the top of its band, not activated (a window the pointer rested on).
void PlaceOnTop(IWindowPosApi& api, WindowHandle w);
// Back just behind above, not activated: where an activation took it from.
void PlaceBehind(IWindowPosApi& api, WindowHandle w, WindowHandle above);

}  // namespace tav
