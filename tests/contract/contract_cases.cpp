#include "contract/contract_cases.h"

#include <initializer_list>
#include <sstream>
#include <utility>

#include "platform/errors.h"

namespace tav::contract {
namespace {

using Named = std::initializer_list<std::pair<const char*, WindowHandle>>;

// A window as the observation names it.
std::string Who(WindowHandle w, Named names) {
    if (w == 0) return "none";
    for (const auto& [name, h] : names)
        if (h == w) return name;
    return "other";
}

std::string YesNo(bool b) { return b ? "yes" : "no"; }

std::string ActivationName(Activation a) {
    switch (a) {
        case Activation::Done: return "done";
        case Activation::InFront: return "in-front";
        case Activation::Deferred: return "deferred";
        case Activation::Never: return "never";
        case Activation::Closed: return "closed";
    }
    return "?";
}

WindowShape At(const char* title, int left, int top, int right, int bottom) {
    WindowShape s;
    s.title = title;
    s.left = left, s.top = top, s.right = right, s.bottom = bottom;
    return s;
}

// Two overlapping windows of another program, B made last (so on top).
struct Pair {
    WindowHandle a, b;
};
Pair OverlappingPair(IContractDesk& d) {
    return {d.Open(At("Contract A", 100, 100, 500, 400)), d.Open(At("Contract B", 300, 200, 700, 500))};
}

// ---- windows and owners ----

std::string ChildParent(IContractDesk& d) {
    const WindowHandle top = d.Open(At("Contract top", 100, 100, 500, 400));
    WindowShape child = At("", 150, 150, 300, 300);
    child.parent = top;
    const WindowHandle c = d.Open(child);
    return "parent=" + Who(d.Desktop().GetParent(c), {{"top", top}, {"self", c}});
}

std::string PopupOwner(IContractDesk& d) {
    const WindowHandle owner = d.Open(At("Contract owner", 100, 100, 500, 400));
    WindowShape popup = At("Contract popup", 200, 200, 400, 350);
    popup.owner = owner;
    const WindowHandle p = d.Open(popup);
    return "parent=" + Who(d.Desktop().GetParent(p), {{"owner", owner}});
}

std::string OverlappedOwned(IContractDesk& d) {
    const WindowHandle owner = d.Open(At("Contract owner", 100, 100, 500, 400));
    WindowShape owned = At("Contract owned", 200, 200, 400, 350);
    owned.owner = owner;
    owned.popup = false;
    const WindowHandle o = d.Open(owned);
    return "parent=" + Who(d.Desktop().GetParent(o), {{"owner", owner}});
}

std::string ClosedWindow(IContractDesk& d) {
    const WindowHandle top = d.Open(At("Contract top", 100, 100, 500, 400));
    WindowShape child = At("Contract child", 150, 150, 300, 300);
    child.parent = top;
    const WindowHandle c = d.Open(child);
    d.Close(c);
    d.Settle();
    return "parent=" + Who(d.Desktop().GetParent(c), {{"top", top}}) + " title='" +
           d.Desktop().GetWindowTitle(c, 100) + "'";
}

// "Ärger über Öl": characters of two bytes each in UTF-8 among ones of one.
std::string TitleLimit(IContractDesk& d) {
    const WindowHandle w = d.Open(At("\xC3\x84rger \xC3\xBC" "ber \xC3\x96l", 100, 100, 500, 400));
    return "title='" + d.Desktop().GetWindowTitle(w, 4) + "' whole='" + d.Desktop().GetWindowTitle(w, 100) + "'";
}

// ---- WindowFromPoint ----

std::string ChildUnderPoint(IContractDesk& d) {
    const WindowHandle top = d.Open(At("Contract top", 100, 100, 500, 400));
    WindowShape child = At("", 200, 200, 300, 300);
    child.parent = top;
    const WindowHandle c = d.Open(child);
    return "at=" + Who(d.Desktop().WindowFromPoint(250, 250), {{"child", c}, {"top", top}});
}

// A window over A's middle, made in the given way; which window the point finds.
std::string OverA(IContractDesk& d, void (*make)(WindowShape&)) {
    const WindowHandle a = d.Open(At("Contract A", 100, 100, 500, 400));
    WindowShape over = At("Contract over", 200, 150, 400, 350);
    make(over);
    const WindowHandle o = d.Open(over);
    d.Settle();
    return "at=" + Who(d.Desktop().WindowFromPoint(300, 250), {{"A", a}, {"over", o}});
}

std::string HiddenWindow(IContractDesk& d) {
    return OverA(d, [](WindowShape& s) { s.hidden = true; });
}

std::string MinimizedWindow(IContractDesk& d) {
    return OverA(d, [](WindowShape& s) { s.minimized = true; });
}

std::string ClickThroughWindow(IContractDesk& d) {
    return OverA(d, [](WindowShape& s) { s.clickThrough = true; });
}

std::string DisabledWindow(IContractDesk& d) {
    return OverA(d, [](WindowShape& s) { s.disabled = true; });
}

std::string DisabledChild(IContractDesk& d) {
    const WindowHandle top = d.Open(At("Contract top", 100, 100, 500, 400));
    WindowShape child = At("", 200, 200, 300, 300);
    child.parent = top;
    child.disabled = true;
    const WindowHandle c = d.Open(child);
    return "at=" + Who(d.Desktop().WindowFromPoint(250, 250), {{"child", c}, {"top", top}});
}

std::string TopmostMadeEarlier(IContractDesk& d) {
    WindowShape t = At("Contract topmost", 200, 150, 400, 350);
    t.topmost = true;
    const WindowHandle top = d.Open(t);
    const WindowHandle later = d.Open(At("Contract later", 100, 100, 500, 400));
    d.Settle();
    return "at=" + Who(d.Desktop().WindowFromPoint(300, 250), {{"topmost", top}, {"later", later}});
}

// ---- foreground changes and what they raise ----

std::string ForegroundRaises(IContractDesk& d) {
    const auto [a, b] = OverlappingPair(d);
    d.UserActivates(b);
    d.Settle();
    const Activation r = d.Desktop().BringToForeground(a);
    d.Settle();
    return "result=" + ActivationName(r) + " fg=" + Who(d.Foreground(), {{"A", a}, {"B", b}}) +
           " raised=" + YesNo(d.Above(a, b)) + " at=" + Who(d.Desktop().WindowFromPoint(400, 300), {{"A", a}, {"B", b}});
}

std::string OwnedStaysAbove(IContractDesk& d) {
    const WindowHandle owner = d.Open(At("Contract owner", 100, 100, 500, 400));
    WindowShape p = At("Contract palette", 150, 150, 300, 300);
    p.owner = owner;
    const WindowHandle palette = d.Open(p);
    const WindowHandle other = d.Open(At("Contract other", 120, 120, 600, 450));
    d.UserActivates(other);
    d.Settle();
    d.Desktop().BringToForeground(owner);
    d.Settle();
    return "fg=" + Who(d.Foreground(), {{"owner", owner}, {"palette", palette}, {"other", other}}) +
           " owner-over-other=" + YesNo(d.Above(owner, other)) + " palette-over-owner=" + YesNo(d.Above(palette, owner));
}

std::string MinimizedNotRestored(IContractDesk& d) {
    const WindowHandle a = d.Open(At("Contract A", 100, 100, 500, 400));
    WindowShape m = At("Contract minimized", 200, 150, 400, 350);
    m.minimized = true;
    const WindowHandle min = d.Open(m);
    d.UserActivates(a);
    d.Settle();
    const Activation r = d.Desktop().BringToForeground(min);
    d.Settle();
    return "result=" + ActivationName(r) + " fg=" + Who(d.Foreground(), {{"A", a}, {"minimized", min}});
}

std::string ClosedNotActivated(IContractDesk& d) {
    const WindowHandle a = d.Open(At("Contract A", 100, 100, 500, 400));
    const WindowHandle gone = d.Open(At("Contract gone", 200, 150, 400, 350));
    d.UserActivates(a);
    d.Close(gone);
    d.Settle();
    const Activation r = d.Desktop().BringToForeground(gone);
    d.Settle();
    return "result=" + ActivationName(r) + " fg=" + Who(d.Foreground(), {{"A", a}});
}

std::string DisabledOwnerGivesDialog(IContractDesk& d) {
    const WindowHandle owner = d.Open(At("Contract owner", 100, 100, 500, 400));
    const WindowHandle dialog = d.OpenModal("Contract dialog", owner);
    const WindowHandle other = d.Open(At("Contract other", 450, 150, 800, 450));
    d.UserActivates(other);
    d.Settle();
    const Activation r = d.Desktop().BringToForeground(owner);
    d.Settle();
    return "result=" + ActivationName(r) +
           " fg=" + Who(d.Foreground(), {{"owner", owner}, {"dialog", dialog}, {"other", other}});
}

std::string NoActivateNeverTaken(IContractDesk& d) {
    const WindowHandle a = d.Open(At("Contract A", 100, 100, 500, 400));
    WindowShape n = At("Contract palette", 200, 150, 400, 350);
    n.noActivate = true;
    const WindowHandle na = d.Open(n);
    d.UserActivates(a);
    d.Settle();
    const Activation r = d.Desktop().BringForwardFrom(na, na, false);
    d.Settle();
    return "result=" + ActivationName(r) + " fg=" + Who(d.Foreground(), {{"A", a}, {"palette", na}});
}

std::string ForegroundReported(IContractDesk& d) {
    const auto [a, b] = OverlappingPair(d);
    d.UserActivates(b);
    d.Settle();
    d.Follow().WatchInput(true);
    d.Reported() = Reports{};
    d.Desktop().BringToForeground(a);
    d.Settle();
    d.UserActivates(b);
    d.Settle();
    d.Follow().WatchInput(false);
    std::string seen;
    const Reports& r = d.Reported();
    for (std::size_t i = 0; i < r.foregrounds.size(); ++i)
        seen += (i ? "," : "") + Who(r.foregrounds[i], {{"A", a}, {"B", b}}) + (r.ours[i] ? "(ours)" : "");
    return "reports=" + (seen.empty() ? std::string("none") : seen);
}

// ---- layered windows ----

// Another program's window drawn see-through and solid again, and an
// overlay that its own program layers.
std::string LookOfAnotherProgramsWindow(IContractDesk& d) {
    IDesktop& desk = d.Desktop();
    const WindowHandle w = d.Open({});
    const WindowHandle overlay = d.Open(WindowShape{.title = "Overlay", .left = 500, .right = 700, .clickThrough = true});
    const std::string before = "before=" + YesNo(desk.IsLayered(w)) + " own=" + YesNo(desk.IsLayered(overlay));
    desk.SetAlpha(w, 153);
    d.Settle();
    const std::string faded = YesNo(desk.IsLayered(w));
    desk.ClearAlpha(w);
    d.Settle();
    return before + " faded=" + faded + " cleared=" + YesNo(desk.IsLayered(w));
}

// ---- topmost and SWP_NOACTIVATE ----

std::string MakeTopmostQuietly(IContractDesk& d) {
    const auto [a, b] = OverlappingPair(d);
    d.UserActivates(b);
    d.Settle();
    d.Desktop().MakeTopmost(a);
    d.Settle();
    const std::string first = "topmost=" + YesNo(d.IsTopmost(a)) + " over=" + YesNo(d.Above(a, b)) +
                              " fg=" + Who(d.Foreground(), {{"A", a}, {"B", b}});
    // Topmost "even when it is deactivated": B, brought forward, stays below.
    d.UserActivates(b);
    d.Settle();
    return first + " after-b=" + YesNo(d.Above(a, b));
}

std::string SendToBackQuietly(IContractDesk& d) {
    const auto [a, b] = OverlappingPair(d);
    WindowShape t = At("Contract topmost", 200, 150, 600, 450);
    t.topmost = true;
    const WindowHandle top = d.Open(t);
    d.UserActivates(b);
    d.Settle();
    d.Desktop().SendToBack(top);
    d.Settle();
    return "topmost=" + YesNo(d.IsTopmost(top)) + " under-a=" + YesNo(d.Above(a, top)) +
           " under-b=" + YesNo(d.Above(b, top)) + " fg=" + Who(d.Foreground(), {{"A", a}, {"B", b}, {"T", top}});
}

// As the hotkey does it: the topmost window is the one in front.
std::string SendForegroundToBack(IContractDesk& d) {
    const auto [a, b] = OverlappingPair(d);
    WindowShape t = At("Contract topmost", 200, 150, 600, 450);
    t.topmost = true;
    const WindowHandle top = d.Open(t);
    d.UserActivates(top);
    d.Settle();
    d.Desktop().SendToBack(top);
    d.Settle();
    return "topmost=" + YesNo(d.IsTopmost(top)) + " under-a=" + YesNo(d.Above(a, top)) +
           " under-b=" + YesNo(d.Above(b, top)) + " fg=" + Who(d.Foreground(), {{"A", a}, {"B", b}, {"T", top}});
}

// ---- RegisterHotKey ----

constexpr HotkeyCombo kComboX{kModCtrl | kModAlt | kModShift, 0x78};  // F9
constexpr HotkeyCombo kComboY{kModCtrl | kModAlt | kModShift, 0x79};  // F10
constexpr int kIdOne = 0x7001, kIdTwo = 0x7002;

std::string HeldByOther(IContractDesk& d) {
    const bool taken = d.OtherProgramTakes(kComboX);
    const bool ours = d.Hotkeys().Register(kIdOne, kComboX);
    d.Hotkeys().Unregister(kIdOne);
    d.OtherProgramReleases(kComboX);
    return "other=" + YesNo(taken) + " ours=" + YesNo(ours);
}

std::string HeldUnderOtherId(IContractDesk& d) {
    const bool first = d.Hotkeys().Register(kIdOne, kComboX);
    const bool second = d.Hotkeys().Register(kIdTwo, kComboX);
    d.Hotkeys().Unregister(kIdOne);
    d.Hotkeys().Unregister(kIdTwo);
    return "first=" + YesNo(first) + " second=" + YesNo(second);
}

std::string SecondUnderSameId(IContractDesk& d) {
    d.Hotkeys().Register(kIdOne, kComboX);
    const bool second = d.Hotkeys().Register(kIdOne, kComboY);
    // Whether each is still ours: another program cannot have a held one.
    const bool xFree = d.OtherProgramTakes(kComboX);
    const bool yFree = d.OtherProgramTakes(kComboY);
    d.OtherProgramReleases(kComboX);
    d.OtherProgramReleases(kComboY);
    d.Hotkeys().Unregister(kIdOne);
    // One unregister gives every combination of the id back.
    const bool xAfter = d.OtherProgramTakes(kComboX);
    const bool yAfter = d.OtherProgramTakes(kComboY);
    d.OtherProgramReleases(kComboX);
    d.OtherProgramReleases(kComboY);
    return "second=" + YesNo(second) + " x-held=" + YesNo(!xFree) + " y-held=" + YesNo(!yFree) +
           " freed=" + YesNo(xAfter && yAfter);
}

// ---- SetCursorPos ----

std::string MoveUnderClip(IContractDesk& d) {
    // A change of the foreground window frees the pointer again (Windows and
    // Wine alike): the one the last case's closing windows caused lands first.
    d.Settle();
    d.Confine(MonitorArea{200, 150, 400, 350});
    const bool took = d.Desktop().SetCursorPos(900, 700);
    Point p;
    d.Desktop().GetCursorPos(p);
    d.Confine(std::nullopt);
    d.Settle();
    const bool again = d.Desktop().SetCursorPos(600, 500);
    Point q;
    d.Desktop().GetCursorPos(q);
    std::ostringstream out;
    out << "took=" << YesNo(took) << " at=" << p.x << "," << p.y << " freed=" << YesNo(again) << " at=" << q.x << ","
        << q.y;
    return out.str();
}

std::string MoveOffScreen(IContractDesk& d) {
    MonitorArea primary{0, 0, 1024, 768, true};
    for (const MonitorArea& m : d.Desktop().Monitors())
        if (m.primary) primary = m;
    d.Desktop().SetCursorPos(primary.left + 10, primary.bottom + 50);
    Point p;
    d.Desktop().GetCursorPos(p);
    std::ostringstream out;
    out << "dx=" << p.x - primary.left << " dy=" << p.y - primary.bottom;
    return out.str();
}

// ---- settings of another registry type ----

std::string ReadBack(IContractDesk& d, StoredType type, const std::vector<std::uint8_t>& bytes) {
    const std::string section = d.ScratchSection();
    d.StoreRaw(section, "value", type, bytes);
    try {
        const auto text = d.Store().Read(section, "value");
        return text ? "text='" + *text + "'" : "absent";
    } catch (const RuntimeError& e) {
        return "error=" + std::to_string(e.Number());
    }
}

std::vector<std::uint8_t> Utf16(const char* ascii, bool twoTerminators = false) {
    std::vector<std::uint8_t> b;
    for (const char* c = ascii; *c; ++c) b.insert(b.end(), {static_cast<std::uint8_t>(*c), 0});
    b.insert(b.end(), {0, 0});
    if (twoTerminators) b.insert(b.end(), {0, 0});
    return b;
}

std::string StoredDword(IContractDesk& d) { return ReadBack(d, StoredType::Dword, {1, 0, 0, 0}); }
std::string StoredDwordMax(IContractDesk& d) { return ReadBack(d, StoredType::Dword, {0xFF, 0xFF, 0xFF, 0xFF}); }
std::string StoredShortDword(IContractDesk& d) { return ReadBack(d, StoredType::Dword, {1, 0}); }
std::string StoredQword(IContractDesk& d) { return ReadBack(d, StoredType::Qword, {5, 0, 0, 0, 0, 0, 0, 0}); }
std::string StoredBinary(IContractDesk& d) { return ReadBack(d, StoredType::Binary, {'1', 0}); }
std::string StoredMultiText(IContractDesk& d) { return ReadBack(d, StoredType::MultiText, Utf16("1", true)); }
std::string StoredExpandText(IContractDesk& d) { return ReadBack(d, StoredType::ExpandText, Utf16("%TEMP%")); }
std::string StoredEmptyText(IContractDesk& d) { return ReadBack(d, StoredType::Text, Utf16("")); }
std::string StoredUnterminated(IContractDesk& d) { return ReadBack(d, StoredType::Text, {'2', 0, '5', 0}); }

std::string AbsentThenWritten(IContractDesk& d) {
    const std::string section = d.ScratchSection();
    const auto before = d.Store().Read(section, "never");
    d.Store().Write(section, "never", "250");
    const auto after = d.Store().Read(section, "never");
    return std::string("before=") + (before ? "'" + *before + "'" : "absent") + " after=" +
           (after ? "'" + *after + "'" : "absent");
}

// ---- the start-up shortcut's files ----

std::string CopyOver(IContractDesk& d) {
    const std::string dir = d.ScratchFolder();
    d.WriteFile(dir + "\\source.lnk", "new");
    d.WriteFile(dir + "\\copy.lnk", "old");
    const bool ok = d.Files().CopyFile(dir + "\\source.lnk", dir + "\\copy.lnk");
    return "copied=" + YesNo(ok) + " content=" + d.ReadFile(dir + "\\copy.lnk").value_or("<none>");
}

std::string CopyMissing(IContractDesk& d) {
    const std::string dir = d.ScratchFolder();
    d.WriteFile(dir + "\\copy.lnk", "old");
    const bool ok = d.Files().CopyFile(dir + "\\missing.lnk", dir + "\\copy.lnk");
    return "copied=" + YesNo(ok) + " content=" + d.ReadFile(dir + "\\copy.lnk").value_or("<none>");
}

std::string DeleteTwice(IContractDesk& d) {
    const std::string path = d.ScratchFolder() + "\\Tavorin.LNK";
    d.WriteFile(path, "link");
    const bool first = d.Files().DeleteFile(path);
    const bool second = d.Files().DeleteFile(path);
    return "first=" + YesNo(first) + " second=" + YesNo(second) + " exists=" + YesNo(d.Files().FileExists(path));
}

std::string EnvironmentNames(IContractDesk& d) {
    const std::string lower = d.Files().GetEnv("userprofile");
    const std::string upper = d.Files().GetEnv("USERPROFILE");
    return "same=" + YesNo(!lower.empty() && lower == upper) + " os='" + d.Files().GetEnv("os") + "' missing='" +
           d.Files().GetEnv("TAVORIN_CONTRACT_NO_SUCH_VARIABLE") + "'";
}

std::string ShortcutMade(IContractDesk& d) {
    const std::string link = d.ScratchFolder() + "\\Group\\Tavorin.LNK";
    const bool made = d.Files().MakeShortcutToProgram(link);
    const std::string target = d.ShortcutTarget(link);
    const std::string program = d.ProgramPath();
    bool same = target.size() == program.size();
    for (std::size_t i = 0; same && i < target.size(); ++i)
        same = std::tolower(static_cast<unsigned char>(target[i])) == std::tolower(static_cast<unsigned char>(program[i]));
    return "made=" + YesNo(made) + " exists=" + YesNo(d.Files().FileExists(link)) + " starts-this=" + YesNo(same);
}

// ---- the tray icon ----

std::string PictureName(std::optional<IconKind> k) {
    if (!k) return "unseen";
    switch (*k) {
        case IconKind::Program: return "program";
        case IconKind::FocusOn: return "on";
        case IconKind::FocusOff: return "off";
    }
    return "?";
}

std::string Tray(IContractDesk& d) {
    d.Settle();
    const int n = d.TrayIconCount();
    return "icons=" + std::to_string(n) + (n == 1 ? " picture=" + PictureName(d.TrayPicture()) : "");
}

std::string TrayAdded(IContractDesk& d) {
    d.Shell().TrayAdd(IconKind::FocusOn);
    const std::string once = Tray(d);
    d.Shell().TrayAdd(IconKind::FocusOn);
    const std::string twice = Tray(d);
    d.Shell().TrayRemove(IconKind::FocusOn);
    return once + " again: " + twice;
}

std::string TrayNewPicture(IContractDesk& d) {
    d.Shell().TrayAdd(IconKind::FocusOn);
    d.Settle();
    d.Shell().TrayAdd(IconKind::FocusOff);
    const std::string after = Tray(d);
    d.Shell().TrayRemove(IconKind::FocusOff);
    return after;
}

// The focus switch's change of picture: taken down, then up with the new one.
std::string TraySwitch(IContractDesk& d) {
    d.Shell().TrayAdd(IconKind::FocusOn);
    d.Settle();
    d.Shell().TrayRemove(IconKind::FocusOn);
    d.Shell().TrayAdd(IconKind::FocusOff);
    const std::string after = Tray(d);
    d.Shell().TrayRemove(IconKind::FocusOff);
    return after;
}

std::string TrayDeleted(IContractDesk& d) {
    d.Shell().TrayAdd(IconKind::FocusOn);
    d.Settle();
    d.Shell().TrayRemove(IconKind::FocusOn);
    const std::string once = Tray(d);
    d.Shell().TrayRemove(IconKind::FocusOn);
    return once + " again: " + Tray(d);
}

// ---- raw input registrations ----

std::string Heard(IContractDesk& d) {
    d.Reported() = Reports{};
    d.UserTypesKey();
    d.UserPressesButton();
    d.UserMovesMouse(5, 0);
    d.Settle();
    const Reports& r = d.Reported();
    return "keys=" + YesNo(r.keys > 0) + " buttons=" + YesNo(r.buttons > 0) + " motion=" + YesNo(r.motions > 0);
}

std::string RawWatchAlone(IContractDesk& d) {
    d.Follow().WatchInput(true);
    const std::string on = Heard(d);
    d.Follow().WatchInput(false);
    return on + " | off: " + Heard(d);
}

std::string RawMotionOutlivesWatch(IContractDesk& d) {
    d.Follow().WatchInput(true);
    const bool listening = d.Desktop().ListenToMouseMotion(true);
    d.Follow().WatchInput(false);
    const std::string after = Heard(d);
    d.Desktop().ListenToMouseMotion(false);
    return "listening=" + YesNo(listening) + " " + after;
}

std::string RawWatchOutlivesMotion(IContractDesk& d) {
    d.Desktop().ListenToMouseMotion(true);
    d.Follow().WatchInput(true);
    d.Desktop().ListenToMouseMotion(false);
    const std::string after = Heard(d);
    d.Follow().WatchInput(false);
    return after;
}

constexpr const char* kWindowFeatures = "https://learn.microsoft.com/en-us/windows/win32/winmsg/window-features";
constexpr const char* kLayeredWindows =
    "https://learn.microsoft.com/en-us/windows/win32/winmsg/using-windows#using-layered-windows";
constexpr const char* kGetParent = "https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-getparent";
constexpr const char* kWindowFromPoint =
    "https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-windowfrompoint";
constexpr const char* kSetForeground =
    "https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-setforegroundwindow";
constexpr const char* kSetWindowPos =
    "https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-setwindowpos";
constexpr const char* kRegisterHotKey =
    "https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-registerhotkey";
constexpr const char* kSetCursorPos =
    "https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-setcursorpos";
constexpr const char* kRegValueTypes = "https://learn.microsoft.com/en-us/windows/win32/sysinfo/registry-value-types";
constexpr const char* kRegQueryValueEx =
    "https://learn.microsoft.com/en-us/windows/win32/api/winreg/nf-winreg-regqueryvalueexw";
constexpr const char* kCopyFile = "https://learn.microsoft.com/en-us/windows/win32/api/winbase/nf-winbase-copyfile";
constexpr const char* kDeleteFile = "https://learn.microsoft.com/en-us/windows/win32/api/fileapi/nf-fileapi-deletefilew";
constexpr const char* kGetEnv =
    "https://learn.microsoft.com/en-us/windows/win32/api/processenv/nf-processenv-getenvironmentvariablew";
constexpr const char* kShellLink = "https://learn.microsoft.com/en-us/windows/win32/shell/links";
constexpr const char* kNotifyIcon =
    "https://learn.microsoft.com/en-us/windows/win32/api/shellapi/nf-shellapi-shell_notifyiconw";
constexpr const char* kRawInput =
    "https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-registerrawinputdevices";
constexpr const char* kWinEvents = "https://learn.microsoft.com/en-us/windows/win32/winauto/event-constants";
constexpr const char* kGetWindowText =
    "https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-getwindowtextw";

const Case kCases[] = {
    // windows and owners
    {"owner.child", kGetParent, "If the window is a child window, the return value is a handle to the parent window.",
     "parent=top", nullptr, nullptr, Follows::Documentation, ChildParent},
    {"owner.popup", kGetParent,
     "If the window is a top-level window with the WS_POPUP style, the return value is a handle to the owner window.",
     "parent=owner", nullptr, nullptr, Follows::Documentation, PopupOwner},
    {"owner.overlapped", kGetParent,
     "Fails (NULL) when the window is a top-level window that is unowned or does not have the WS_POPUP style; "
     "GetWindow(GW_OWNER) finds the owner.",
     "parent=none", nullptr, nullptr, Follows::Documentation, OverlappedOwned},
    {"owner.closed", kGetWindowText,
     "A window that is gone has no parent and no text (NULL, 0 characters copied).", "parent=none title=''", nullptr,
     nullptr, Follows::Documentation, ClosedWindow},
    {"title.limit", kGetWindowText,
     "nMaxCount: the maximum number of characters to copy to the buffer, including the null character; "
     "longer text is truncated (characters of UTF-16, whatever their length in UTF-8).",
     "title='\xC3\x84rg' whole='\xC3\x84rger \xC3\xBC" "ber \xC3\x96l'", nullptr, nullptr, Follows::Documentation,
     TitleLimit},
    // WindowFromPoint
    {"point.child", kWindowFromPoint, "Retrieves a handle to the window that contains the specified point.",
     "at=child", nullptr, nullptr, Follows::Documentation, ChildUnderPoint},
    {"point.hidden", kWindowFromPoint,
     "Does not retrieve a handle to a hidden or disabled window, even if the point is within the window.", "at=A",
     nullptr, nullptr, Follows::Documentation, HiddenWindow},
    {"point.minimized", kWindowFeatures,
     "A minimized window is reduced to its taskbar button: the point where it stood finds the window behind.",
     "at=A", nullptr, nullptr, Follows::Documentation, MinimizedWindow},
    {"point.click-through",
     "https://learn.microsoft.com/en-us/windows/win32/winmsg/extended-window-styles",
     "A layered window with WS_EX_TRANSPARENT: hit testing passes through it to the windows underneath.", "at=A",
     nullptr, nullptr, Follows::Documentation, ClickThroughWindow},
    {"point.disabled", kWindowFromPoint,
     "Does not retrieve a handle to a hidden or disabled window, even if the point is within the window.", "at=A",
     "at=over",
     "Wine finds a disabled top-level window (only disabled child windows are passed over), and so does Windows "
     "in practice for an owner behind its modal dialog; the disabled-owner rule of following depends on it.",
     Follows::Wine, DisabledWindow},
    {"point.disabled-child", kWindowFromPoint,
     "Does not retrieve a handle to a hidden or disabled window: the point finds what lies under the disabled child, "
     "its parent.",
     "at=top", nullptr, nullptr, Follows::Documentation, DisabledChild},
    {"point.topmost", kWindowFeatures,
     "A topmost window overlaps all other non-topmost windows, regardless of whether it is the active or "
     "foreground window.",
     "at=topmost", nullptr, nullptr, Follows::Documentation, TopmostMadeEarlier},
    // foreground changes and what they raise
    {"foreground.raises", kWindowFeatures,
     "The system positions the active window at the top of the z-order for windows of the same type.",
     "result=done fg=A raised=yes at=A", nullptr, nullptr, Follows::Documentation, ForegroundRaises},
    {"foreground.owned-above", kWindowFeatures,
     "An owned window is always above its owner in the z-order; the owner brought forward keeps it above.",
     "fg=owner owner-over-other=yes palette-over-owner=yes", "fg=owner owner-over-other=yes palette-over-owner=no",
     "Wine raises the owner alone, over the window it owns, when another program's request brings it forward.",
     Follows::Documentation, OwnedStaysAbove},
    {"foreground.minimized", kSetForeground,
     "SetForegroundWindow activates a window but does not restore it; the program leaves a minimized window alone.",
     "result=deferred fg=A", nullptr, nullptr, Follows::Documentation, MinimizedNotRestored},
    {"foreground.closed", kSetForeground, "A window that no longer exists cannot be brought forward.",
     "result=closed fg=A", nullptr, nullptr, Follows::Documentation, ClosedNotActivated},
    {"foreground.disabled-owner", "https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-getlastactivepopup",
     "A disabled owner (a modal dialog up) stands for its last active pop-up, the dialog.",
     "result=done fg=dialog", nullptr, nullptr, Follows::Documentation, DisabledOwnerGivesDialog},
    {"foreground.no-activate", "https://learn.microsoft.com/en-us/windows/win32/winmsg/extended-window-styles",
     "WS_EX_NOACTIVATE: a top-level window that does not become the foreground window when the user clicks it.",
     "result=never fg=A", nullptr, nullptr, Follows::Documentation, NoActivateNeverTaken},
    // Wine 8 never sends EVENT_SYSTEM_FOREGROUND to out-of-context hooks; the
    // Win32 layer hears the change from the focus event there too.
    {"foreground.reported", kWinEvents,
     "EVENT_SYSTEM_FOREGROUND: the foreground window has changed; sent even if the foreground window has changed "
     "to another window in the same thread.",
     "reports=A(ours),B", nullptr, nullptr, Follows::Documentation, ForegroundReported},
    {"look.layered", kLayeredWindows,
     "To make this window completely opaque again, remove the WS_EX_LAYERED bit by calling SetWindowLong and then "
     "ask the window to repaint.",
     "before=no own=yes faded=yes cleared=no", nullptr, nullptr, Follows::Documentation, LookOfAnotherProgramsWindow},
    // topmost and SWP_NOACTIVATE
    {"topmost.make", kSetWindowPos,
     "HWND_TOPMOST: places the window above all non-topmost windows; it maintains its topmost position even when "
     "it is deactivated. SWP_NOACTIVATE: does not activate the window.",
     "topmost=yes over=yes fg=B after-b=yes", nullptr, nullptr, Follows::Documentation, MakeTopmostQuietly},
    {"topmost.back", kSetWindowPos,
     "HWND_BOTTOM: if the window is a topmost window, it loses its topmost status and is placed at the bottom of "
     "all other windows. SWP_NOACTIVATE: does not activate the window.",
     "topmost=no under-a=yes under-b=yes fg=B", "topmost=no under-a=no under-b=no fg=B",
     "Wine takes the window out of the topmost band but leaves it above the others when it is not the foreground "
     "window (the foreground one goes to the bottom; a second request lowers it).",
     Follows::Documentation, SendToBackQuietly},
    {"topmost.back-foreground", kSetWindowPos,
     "HWND_BOTTOM: the window loses its topmost status and is placed at the bottom of all other windows, the "
     "foreground window too; SWP_NOACTIVATE leaves the keyboard where it is.",
     "topmost=no under-a=yes under-b=yes fg=T", nullptr, nullptr, Follows::Documentation, SendForegroundToBack},
    // RegisterHotKey
    {"hotkey.other-program", kRegisterHotKey,
     "Fails if the keystrokes specified for the hot key have already been registered by another hot key.",
     "other=yes ours=no", nullptr, nullptr, Follows::Documentation, HeldByOther},
    {"hotkey.other-id", kRegisterHotKey,
     "Fails if the keystrokes have already been registered by another hot key, one of the same program included.",
     "first=yes second=no", nullptr, nullptr, Follows::Documentation, HeldUnderOtherId},
    {"hotkey.same-id", kRegisterHotKey,
     "If a hot key already exists with the same hWnd and id parameters, it is maintained along with the new hot "
     "key. The application must explicitly call UnregisterHotKey to unregister the old hot key.",
     "second=yes x-held=yes y-held=yes freed=yes", "second=yes x-held=no y-held=yes freed=yes",
     "Wine replaces the old combination of the id with the new one instead of keeping both.",
     Follows::Documentation, SecondUnderSameId},
    // SetCursorPos
    {"cursor.clip", kSetCursorPos,
     "If the new coordinates are not within the screen rectangle set by the most recent ClipCursor call, the "
     "system automatically adjusts the coordinates so that the cursor stays within the rectangle.",
     "took=yes at=399,349 freed=yes at=600,500", nullptr, nullptr, Follows::Documentation, MoveUnderClip,
     "took=yes at=900,700 freed=yes at=600,500",
     "Wine's 32-bit user32 answers ClipCursor with success and confines nothing (GetClipCursor reads the whole "
     "screen), in the foreground or not; the 64-bit one confines."},
    {"cursor.off-screen", kSetCursorPos,
     "The cursor stays on the screen: a position below it lands on its last row.", "dx=10 dy=-1", nullptr, nullptr,
     Follows::Documentation, MoveOffScreen},
    // settings of another registry type
    {"settings.dword", kRegValueTypes, "REG_DWORD: a 32-bit number, read as its decimal text.", "text='1'", nullptr,
     nullptr, Follows::Documentation, StoredDword},
    {"settings.dword-max", kRegValueTypes, "REG_DWORD: a 32-bit (unsigned) number.", "text='4294967295'", nullptr,
     nullptr, Follows::Documentation, StoredDwordMax},
    {"settings.dword-short", kRegQueryValueEx,
     "The registry keeps the bytes it was given under any type: a REG_DWORD of two bytes is no number.", "error=13",
     nullptr, nullptr, Follows::Documentation, StoredShortDword},
    {"settings.qword", kRegValueTypes, "REG_QWORD: a 64-bit number, read as its decimal text.", "text='5'", nullptr,
     nullptr, Follows::Documentation, StoredQword},
    {"settings.binary", kRegValueTypes, "REG_BINARY: binary data in any form; no text.", "error=13", nullptr, nullptr,
     Follows::Documentation, StoredBinary},
    {"settings.multi-text", kRegValueTypes, "REG_MULTI_SZ: a sequence of strings; not one text.", "error=13",
     nullptr, nullptr, Follows::Documentation, StoredMultiText},
    {"settings.expand-text", kRegQueryValueEx,
     "REG_EXPAND_SZ: a string with unexpanded references to environment variables, returned as stored.",
     "text='%TEMP%'", nullptr, nullptr, Follows::Documentation, StoredExpandText},
    {"settings.empty-text", kRegQueryValueEx, "A REG_SZ value of no characters is there, and empty.", "text=''",
     nullptr, nullptr, Follows::Documentation, StoredEmptyText},
    {"settings.unterminated", kRegQueryValueEx,
     "If the data has the REG_SZ type, the string may not have been stored with the proper terminating null "
     "character.",
     "text='25'", nullptr, nullptr, Follows::Documentation, StoredUnterminated},
    {"settings.absent", kRegQueryValueEx,
     "A value that was never written is not found (ERROR_FILE_NOT_FOUND); once written it reads back.",
     "before=absent after='250'", nullptr, nullptr, Follows::Documentation, AbsentThenWritten},
    // the start-up shortcut's files
    {"files.copy-over", kCopyFile,
     "bFailIfExists FALSE: if the new file already exists, the function overwrites the existing file.",
     "copied=yes content=new", nullptr, nullptr, Follows::Documentation, CopyOver},
    {"files.copy-missing", kCopyFile, "Fails (zero) when the existing file is not there; nothing is written.",
     "copied=no content=old", nullptr, nullptr, Follows::Documentation, CopyMissing},
    {"files.delete", kDeleteFile,
     "Deletes an existing file; fails (zero, ERROR_FILE_NOT_FOUND) when it does not exist.",
     "first=yes second=no exists=no", nullptr, nullptr, Follows::Documentation, DeleteTwice},
    {"files.environment", kGetEnv,
     "Environment variable names are not case-sensitive; a variable that is not there gives nothing. "
     "The NT family sets OS=Windows_NT.",
     "same=yes os='Windows_NT' missing=''", nullptr, nullptr, Follows::Documentation, EnvironmentNames},
    {"files.shortcut", kShellLink,
     "A shell link (IShellLink saved through IPersistFile) names the program it starts.",
     "made=yes exists=yes starts-this=yes", nullptr, nullptr, Follows::Documentation, ShortcutMade},
    // the tray icon
    {"tray.add", kNotifyIcon,
     "NIM_ADD adds an icon to the status area; one that is there already is not added twice.",
     "icons=1 picture=on again: icons=1 picture=on", nullptr, nullptr, Follows::Documentation, TrayAdded},
    {"tray.modify", kNotifyIcon,
     "The shell knows an icon by hWnd and uID; NIM_MODIFY changes its picture, and it stays one icon.",
     "icons=1 picture=off", nullptr, nullptr, Follows::Documentation, TrayNewPicture},
    {"tray.switch", kNotifyIcon,
     "Deleted and added again at once (a change of picture), it is one icon with the new picture.",
     "icons=1 picture=off", nullptr, nullptr, Follows::Documentation, TraySwitch},
    {"tray.delete", kNotifyIcon,
     "NIM_DELETE deletes the icon; deleting one that is not there changes nothing.", "icons=0 again: icons=0",
     nullptr, nullptr, Follows::Documentation, TrayDeleted},
    // raw input registrations
    {"raw.watch", kRawInput,
     "RIDEV_INPUTSINK: the caller receives the input even when it is not in the foreground; RIDEV_REMOVE: the "
     "device is no longer reported.",
     "keys=yes buttons=yes motion=no | off: keys=no buttons=no motion=no", nullptr, nullptr, Follows::Documentation,
     RawWatchAlone},
    {"raw.motion-outlives-watch", kRawInput,
     "A process has one registration per device class: the mouse stays registered while one user still needs it.",
     "listening=yes keys=no buttons=no motion=yes", nullptr, nullptr, Follows::Documentation, RawMotionOutlivesWatch},
    {"raw.watch-outlives-motion", kRawInput,
     "A process has one registration per device class: the mouse stays registered while one user still needs it.",
     "keys=yes buttons=yes motion=no", nullptr, nullptr, Follows::Documentation, RawWatchOutlivesMotion},
};

}  // namespace

std::span<const Case> Cases() { return kCases; }

bool Matches(const std::string& observed, const std::string& expected) {
    std::istringstream o(observed), e(expected);
    std::string ow, ew;
    for (;;) {
        const bool moreO = static_cast<bool>(o >> ow);
        const bool moreE = static_cast<bool>(e >> ew);
        if (moreO != moreE) return false;
        if (!moreO) return true;
        if (ow == ew) continue;
        const auto eq = ow.find('=');
        if (eq == std::string::npos || ow.substr(eq + 1) != "unseen" || ew.compare(0, eq + 1, ow, 0, eq + 1) != 0)
            return false;
    }
}

const char* ExpectedOn(const Case& c, DeskKind desk) {
    if (desk == DeskKind::Wine32 && c.wine32) return c.wine32;
    const bool wine = desk == DeskKind::Wine || desk == DeskKind::Wine32 ||
                      (desk == DeskKind::Simulated && c.fake == Follows::Wine);
    return wine && c.wine ? c.wine : c.expect;
}

}  // namespace tav::contract
