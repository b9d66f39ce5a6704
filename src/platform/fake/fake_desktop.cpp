#include "platform/fake/fake_desktop.h"

#include <algorithm>

#include "platform/fake/fake_monitors.h"

namespace tav::fake {

void FakeDesktop::SetScreen(int widthPx, int heightPx, int dpi) {
    SetMonitors({{0, 0, widthPx, heightPx, true}}, dpi);
}

void FakeDesktop::SetMonitors(std::vector<MonitorArea> monitors, int dpi) {
    monitors_ = std::move(monitors);
    for (const MonitorArea& m : monitors_)
        if (m.primary) {
            width_ = m.right - m.left;
            height_ = m.bottom - m.top;
        }
    dpi_ = dpi;
    if (onDisplayChange) onDisplayChange();
}

void FakeDesktop::PressButton(Button b, bool down) {
    const bool left = (b == Button::Primary) != swapButtons;
    (left ? physicalLeft_ : physicalRight_) = down;
    if (down && onButtonPress) onButtonPress(pointer_);
}

void FakeDesktop::PressKey(HeldKey k, bool down) {
    rules.UserInput();
    if (!down) {
        if (lone_ == k) {
            if (k == HeldKey::Alt) ++menuBarsOpened;
            if (k == HeldKey::Win) ++startMenusOpened;
        }
        lone_.reset();
        // A key let go is input too (Alt+Tab's choice is made on Alt's release).
        if (keysHeld_.erase(k) && onKeyPress) onKeyPress();
        return;
    }
    // Held keys repeat, but only the first press is a press.
    if (!keysHeld_.insert(k).second) return;
    lone_ = k;
    if (onKeyPress) onKeyPress();
}

void FakeDesktop::TypeKey() {
    rules.UserInput();
    lone_.reset();
    if (onKeyPress) onKeyPress();
}

void FakeDesktop::TypeUnassignedKey() {
    ++unassignedKeys;
    lone_.reset();
}

WindowHandle FakeDesktop::AddWindow(const std::string& title, int left, int top, int right, int bottom,
                                    WindowHandle parent) {
    WindowHandle h = next_;
    next_ += 0x10;
    windows_[h] = FakeWindow{h, parent, title, left, top, right, bottom, false, true};
    stacking_.push_back(h);
    if (parent == 0) zorder_.push_back(h);
    return h;
}

WindowHandle FakeDesktop::AddOwnedWindow(const std::string& title, int left, int top, int right, int bottom,
                                         WindowHandle owner, bool popup) {
    WindowHandle h = AddWindow(title, left, top, right, bottom, owner);
    windows_.at(h).owned = true;
    windows_.at(h).popup = popup;
    windows_.at(h).thread = rules.ThreadOfWindow(owner);
    return h;
}

WindowHandle FakeDesktop::AddModalDialog(const std::string& title, int left, int top, int right, int bottom,
                                         WindowHandle owner) {
    WindowHandle h = AddWindow(title, left, top, right, bottom, owner);
    windows_.at(h).owned = true;
    windows_.at(h).popup = true;
    windows_.at(owner).enabled = false;
    WindowHandle root = owner;
    while (windows_.at(root).owned) root = windows_.at(root).parent;
    windows_.at(root).lastActivePopup = h;
    return h;
}

FakeWindow* FakeDesktop::Find(WindowHandle w) {
    auto it = windows_.find(w);
    return it == windows_.end() ? nullptr : &it->second;
}

void FakeDesktop::CloseWindow(WindowHandle w) {
    auto it = windows_.find(w);
    if (it == windows_.end()) return;
    it->second.alive = false;
    std::erase(stacking_, w);
    std::erase(zorder_, w);
    if (foreground_ == w) foreground_ = 0;
}

bool FakeDesktop::GetCursorPos(Point& p) {
    ++cursorQueries;
    if (refuseCursorQuery || rules.otherDesktopHasInput) return false;
    p = pointer_;
    return true;
}

void FakeDesktop::MovePointer(int x, int y) {
    pointer_ = NearestOnMonitors(monitors_, Point{x, y});
    rules.UserInput();
}

// Placing the pointer is no input event: it leaves the foreground lock as it is.
// Only the input desktop's programs may move it; a confining rectangle keeps it.
bool FakeDesktop::SetCursorPos(std::int32_t x, std::int32_t y) {
    if (refuseCursorMove || rules.otherDesktopHasInput) return false;
    if (clipCursor) {
        x = std::clamp(x, clipCursor->left, clipCursor->right - 1);
        y = std::clamp(y, clipCursor->top, clipCursor->bottom - 1);
    }
    pointer_ = NearestOnMonitors(monitors_, Point{x, y});
    moves.push_back(pointer_);
    return true;
}

// LockSetForegroundWindow: "The system automatically enables calls to
// SetForegroundWindow if the user ... takes some action that causes the
// system itself to change the foreground window".
void FakeDesktop::SetForeground(WindowHandle w) {
    rules.UserInput();
    rules.foregroundLockedByForeground = false;
    Grant(w, false);
}

void FakeDesktop::Grant(WindowHandle w, bool ours) {
    if (screenSaver_ != 0 && w != screenSaver_) {
        const WindowHandle saver = screenSaver_;
        screenSaver_ = 0;
        ++screenSaversEnded;
        CloseWindow(saver);
    }
    const bool changed = foreground_ != w;
    foreground_ = w;
    FakeWindow* fw = Find(w);
    if (!fw) return;
    if (changed && fw->alive) RaiseGroup(w);
    // The root owner remembers which of its pop-ups was active last.
    WindowHandle root = w;
    while (windows_.at(root).owned) root = windows_.at(root).parent;
    windows_.at(root).lastActivePopup = w;
    // Windows reports only a change, and only of a window that is there.
    if (changed && onForeground) onForeground(w, ours);
}

WindowHandle FakeDesktop::WindowFromPoint(std::int32_t x, std::int32_t y) {
    ++windowLookups;
    // Topmost windows first, then the rest from the top; the last window in
    // stacking order that contains the point wins within each band.
    for (int band = 0; band < 2; ++band) {
        for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
            const FakeWindow& w = windows_.at(*it);
            WindowHandle top = *it;
            while (windows_.at(top).parent != 0) top = windows_.at(top).parent;
            const FakeWindow& t = windows_.at(top);
            if (t.topmost != (band == 0) || t.minimized || !HitTestable(w)) continue;
            if (x >= w.left && x < w.right && y >= w.top && y < w.bottom) return w.handle;
        }
    }
    return 0;
}

// WindowFromPoint "does not retrieve a handle to a hidden or disabled window":
// a window shows only while it and its parents do, and the pointer passes
// through a layered transparent window to the one below. A disabled child
// leaves the point to its parent; a disabled top-level window (an owner
// behind its modal dialog) is still found, as Wine and Windows find it.
bool FakeDesktop::HitTestable(const FakeWindow& w) const {
    if (w.clickThrough) return false;
    if (!w.owned && w.parent != 0 && !w.enabled) return false;
    for (const FakeWindow* up = &w;;) {
        if (!up->visible) return false;
        if (up->owned || up->parent == 0) return true;
        up = &windows_.at(up->parent);
    }
}

// GetParent: "If the window is a child window, the return value is a handle
// to the parent window. If the window is a top-level window with the WS_POPUP
// style, the return value is a handle to the owner window." Any other owned
// window answers 0: its owner is found with GetWindow(GW_OWNER) only.
WindowHandle FakeDesktop::GetParent(WindowHandle w) {
    auto it = windows_.find(w);
    if (it == windows_.end() || !it->second.alive) return 0;
    const FakeWindow& fw = it->second;
    return !fw.owned || fw.popup ? fw.parent : 0;
}

// GetAncestor(GA_ROOT): up the parents only, never to an owner.
WindowHandle FakeDesktop::RootOf(WindowHandle w) {
    for (int i = 0; i < 64; ++i) {
        const FakeWindow* fw = Find(w);
        if (!fw || !fw->alive) return 0;
        if (fw->owned || fw->parent == 0) return w;
        w = fw->parent;
    }
    return 0;
}

std::vector<WindowHandle> FakeDesktop::ChildrenOf(WindowHandle w) {
    std::vector<WindowHandle> children;
    for (WindowHandle h : stacking_) {
        const FakeWindow& fw = windows_.at(h);
        if (fw.alive && !fw.owned && fw.parent != 0 && RootOf(h) == w && h != w) children.push_back(h);
    }
    return children;
}

std::string FakeDesktop::GetWindowTitle(WindowHandle w, int limit) {
    auto it = windows_.find(w);
    if (it == windows_.end() || !it->second.alive || limit <= 0) return {};
    // GetWindowTextW counts UTF-16 units: a character outside the basic plane
    // (four bytes in UTF-8) takes two of them.
    const std::string& title = it->second.title;
    std::size_t end = 0;
    for (int units = 0; end < title.size();) {
        const auto lead = static_cast<unsigned char>(title[end]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += bytes == 4 ? 2 : 1;
        if (units > limit - 1) break;
        end += bytes;
    }
    return title.substr(0, end);
}

Activation FakeDesktop::BringToForeground(WindowHandle w) {
    foregroundRequests.push_back(w);
    return activator.Activate(w);
}

Activation FakeDesktop::BringForwardFrom(WindowHandle under, WindowHandle top, bool keepPlace) {
    foregroundRequests.push_back(activator.Choose(under, top));
    return activator.ActivateFrom(under, top, keepPlace);
}

WindowHandle FakeDesktop::RootOwner(WindowHandle w) const {
    for (int i = 0; i < 16 && windows_.at(w).owned; ++i) w = windows_.at(w).parent;
    return w;
}

std::vector<WindowHandle> FakeDesktop::TakeGroup(WindowHandle root) {
    std::vector<WindowHandle> group;
    for (WindowHandle z : zorder_)
        if (RootOwner(z) == root) group.push_back(z);
    std::erase_if(zorder_, [&](WindowHandle z) { return RootOwner(z) == root; });
    return group;
}

void FakeDesktop::PlaceGroupBehind(WindowHandle w, WindowHandle above) {
    if (!Find(w) || !Find(above) || !windows_.at(above).alive) return;
    const WindowHandle root = RootOwner(w);
    if (RootOwner(above) == root) return;
    std::vector<WindowHandle> group = TakeGroup(root);
    zorder_.insert(std::find(zorder_.begin(), zorder_.end(), above), group.begin(), group.end());
    Restack();
}

void FakeDesktop::MakeTopmost(WindowHandle w) { PlaceTopmost(rules, w); }

void FakeDesktop::SendToBack(WindowHandle w) { PlaceAtBottom(rules, w); }

bool FakeDesktop::IsLayered(WindowHandle w) {
    const FakeWindow* fw = Find(w);
    // An overlay's pass-through needs the layered style too.
    return fw && fw->alive && (fw->layered || fw->clickThrough);
}

namespace {
constexpr int kNoAlpha = -1;
}

void FakeDesktop::Look(FakeWindow& fw, int alpha) {
    const bool layered = alpha != kNoAlpha;
    const int shown = layered ? alpha : 255;
    if (fw.layered != layered || fw.alpha != shown) ++alphaChanges;
    fw.layered = layered;
    fw.alpha = shown;
}

void FakeDesktop::SetAlpha(WindowHandle w, int alpha) {
    FakeWindow* fw = Find(w);
    if (!fw || !fw->alive) return;
    if (rules.Answering(w))
        Look(*fw, alpha);
    else
        pendingLooks_[w] = alpha;
}

void FakeDesktop::ClearAlpha(WindowHandle w) {
    FakeWindow* fw = Find(w);
    if (!fw || !fw->alive) return;
    if (rules.Answering(w)) {
        pendingLooks_.erase(w);
        Look(*fw, kNoAlpha);
    } else if (fw->layered || pendingLooks_.contains(w)) {
        pendingLooks_[w] = kNoAlpha;
    }
}

void FakeDesktop::Answered(ThreadId t) {
    for (auto it = pendingLooks_.begin(); it != pendingLooks_.end();) {
        FakeWindow* fw = Find(it->first);
        if (rules.ThreadOfWindow(it->first) != t) {
            ++it;
            continue;
        }
        if (fw && fw->alive) Look(*fw, it->second);
        it = pendingLooks_.erase(it);
    }
}

void FakeDesktop::RaiseTopmost(WindowHandle w) {
    windows_.at(w).topmost = true;
    std::erase(zorder_, w);
    zorder_.push_back(w);
    Restack();
}

// "The system positions the active window at the top of the z-order for
// windows of the same type"; the windows it owns, and its children, come
// along (they stack with their root owner). The desktop stays at the bottom.
void FakeDesktop::RaiseGroup(WindowHandle w) {
    if (w == desktopWindow_ || windows_.at(w).windowClass == "Progman") return;
    WindowHandle root = w;
    while (windows_.at(root).parent != 0) root = windows_.at(root).parent;
    if (std::find(zorder_.begin(), zorder_.end(), root) == zorder_.end()) return;
    // The band is the window's own: last in the order is the top of it.
    std::erase(zorder_, root);
    zorder_.push_back(root);
    Restack();
}

bool FakeDesktop::Above(WindowHandle a, WindowHandle b) const {
    auto rank = [this](WindowHandle w) {
        WindowHandle top = w;
        while (windows_.at(top).parent != 0) top = windows_.at(top).parent;
        const auto at = std::find(stacking_.begin(), stacking_.end(), w) - stacking_.begin();
        return std::pair<int, long>{windows_.at(top).topmost ? 1 : 0, static_cast<long>(at)};
    };
    return rank(a) > rank(b);
}

// Behind every topmost window, in front of the rest.
void FakeDesktop::LeaveTopmost(WindowHandle w) {
    if (!windows_.at(w).topmost) return;
    windows_.at(w).topmost = false;
    std::erase(zorder_, w);
    auto firstTopmost = std::find_if(zorder_.begin(), zorder_.end(),
                                     [this](WindowHandle z) { return windows_.at(z).topmost; });
    zorder_.insert(firstTopmost, w);
    Restack();
}

void FakeDesktop::LowerToBottom(WindowHandle w) {
    windows_.at(w).topmost = false;
    std::erase(zorder_, w);
    zorder_.insert(zorder_.begin(), w);
    Restack();
}

// Keeps hit-testing in step: children follow their top-level window.
void FakeDesktop::Restack() {
    std::vector<WindowHandle> order;
    for (WindowHandle top : zorder_)
        for (WindowHandle s : stacking_) {
            WindowHandle t = s;
            while (windows_.at(t).parent != 0) t = windows_.at(t).parent;
            if (t == top) order.push_back(s);
        }
    stacking_ = order;
}

ScreenMetrics FakeDesktop::PrimaryScreen() { return {width_, height_, dpi_, dpi_}; }

}  // namespace tav::fake
