#include "platform/win32/win32_view.h"

#include "platform/platform_texts.h"
#include "platform/win32/win32_resources.h"
#include "platform/win32/win32_single_instance.h"
#include "platform/win32/win32_text.h"

namespace tav::win32 {
namespace {

// Caption, system menu, sizable border and a minimize box; no maximize box:
// the layout is fixed and would only look lost in a larger window.
constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
// The program's other windows are dialogs in all but name: a fixed size, and
// no minimize box (an owned window has no taskbar button to come back from).
constexpr DWORD kSecondaryStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

std::wstring ClassNameFor(const WindowDescription& d) {
    if (!d.windowName) return Win32View::kClassName;
    return L"Tavorin" + Widen(d.windowName) + L"Window";
}

// The program's main window: every loop serves our windows' keys through it.
Win32View* mainView = nullptr;

}  // namespace

Win32View::Win32View(HINSTANCE instance, const WindowDescription& description, HWND owner)
    : instance_(instance), description_(description), owner_(owner) {
    const std::wstring className = ClassNameFor(description);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &Win32View::WndProc;
    wc.hInstance = instance;
    // The class's pictures, for the system DPI; SetIcon gives the window its own.
    wc.hIcon = IconForDpi(instance, IDI_PROGRAM, SM_CXICON, 0);
    wc.hIconSm = IconForDpi(instance, IDI_PROGRAM, SM_CXSMICON, 0);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = className.c_str();
    RegisterClassExW(&wc);  // fails harmlessly when a window of the kind was made before

    // The system's default place and size for now; FitClientArea sets the size
    // once the window knows its monitor's DPI and its menu bar's height.
    const std::wstring title = Widen(description.title ? description.title : texts::kWindowTitle);
    CreateWindowExW(WS_EX_CONTROLPARENT, className.c_str(), title.c_str(), owner ? kSecondaryStyle : kMainStyle,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner,
                    description.menus.empty() ? nullptr : BuildMenuBar(), instance, this);
    if (owner) SetPropW(hwnd_, kClickOnlyProp, reinterpret_cast<HANDLE>(1));
    else mainView = this;
    dpi_ = CurrentDpi();
    RebuildFonts();
    FitClientArea();
}

LRESULT CALLBACK Win32View::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* view = static_cast<Win32View*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        view->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    auto* view = reinterpret_cast<Win32View*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!view) return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (view->services_) {
        LRESULT result = 0;
        if (view->services_->HandleMessage(hwnd, msg, wParam, lParam, result)) return result;
    }
    return view->Handle(msg, wParam, lParam);
}

LRESULT Win32View::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Another start of the program: the user wants this window, in front.
    if (!IsSecondary() && msg != 0 && msg == Win32SingleInstance::ShowRequestMessage()) {
        SetVisible(true);
        if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
        SetForegroundWindow(hwnd_);
        return 0;
    }
    switch (msg) {
        case WM_COMMAND:
            // Esc, as IsDialogMessage reports it, closes the program's other windows.
            if (IsSecondary() && LOWORD(wParam) == IDCANCEL && lParam == 0) {
                Close();
                return 0;
            }
            OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_NEXTDLGCTL:
            // What the dialog manager asks of a window whose keyboard it runs
            // (a field label's mnemonic moves on to its control); a plain
            // window has no dialog procedure to do it.
            MoveFocus(wParam, lParam);
            return 0;
        case kMsgTextLostFocus:
            OnTextLostFocus(static_cast<std::size_t>(wParam));
            return 0;
        case WM_DRAWITEM:
            DrawLamp(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_MOUSEACTIVATE:
            // Clicked while another window has the keyboard: that one gets it
            // back when this closes.
            if (IsSecondary()) NoteWindowBefore(GetForegroundWindow());
            break;
        case WM_ACTIVATE:
            OnActivate(wParam);
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_SETTINGCHANGE:
            if (wParam == SPI_SETNONCLIENTMETRICS) {
                RebuildFonts();
                PlaceControls();
            }
            break;
        case WM_CLOSE:
            Close();
            return 0;
        case WM_ENDSESSION:
            if (wParam) Close();
            return 0;
        case WM_DESTROY:
            if (!IsSecondary()) PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

// A plain window does not remember its focused control the way a dialog
// does; without this, coming back to the window would leave the keyboard
// nowhere and Tab and the mnemonics would not work.
void Win32View::OnActivate(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
        return;
    }
    if (HIWORD(wParam)) return;  // activated while minimized
    if (!lastFocus_ || !IsWindow(lastFocus_)) lastFocus_ = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
    if (lastFocus_) SetFocus(lastFocus_);
}

void Win32View::OnDpiChanged(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RebuildFonts();
    PlaceControls();
    FitClientArea();
    SetIcon(icon_);
}

// Closing is never refused: the core takes the tray icon down and ends the
// process; if it returns for any reason, the program ends all the same.
void Win32View::Close() {
    if (IsSecondary()) {
        // Hidden, not destroyed: its controls stay bound to the model, and the
        // next open shows it as the model is then.
        if (!IsWindowVisible(hwnd_)) return;
        if (events_ && !events_->CanClose()) return;
        const bool active = GetForegroundWindow() == hwnd_;
        ShowWindow(hwnd_, SW_HIDE);
        // Never to a hidden window (the main window in the tray): the keys
        // typed next would go nowhere.
        if (HWND back = active ? WindowToGoBackTo() : nullptr) SetForegroundWindow(back);
        before_ = nullptr;
        if (events_) events_->OnClose();
        return;
    }
    if (events_) events_->OnClose();
    EndProgram();
}

void Win32View::MoveFocus(WPARAM wParam, LPARAM lParam) {
    HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                 : GetNextDlgTabItem(hwnd_, GetFocus(), wParam != 0 ? TRUE : FALSE);
    if (!target || !IsChild(hwnd_, target)) return;
    SetFocus(target);
    // As in a dialog: a text box entered from the keyboard has its text selected.
    if (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(target, EM_SETSEL, 0, -1);
}

Win32View* Win32View::FindSecondary(const WindowDescription& window) const {
    for (const auto& view : secondaries_)
        if (ClassNameFor(view->description_) == ClassNameFor(window)) return view.get();
    return nullptr;
}

void Win32View::BringToFront() {
    const bool opening = !IsWindowVisible(hwnd_);
    NoteWindowBefore(GetForegroundWindow());
    if (opening && description_.firstFocus)
        if (const LayoutEntry* e = FindEntry(description_.firstFocus))
            lastFocus_ = GetDlgItem(hwnd_, kControlIdBase + static_cast<int>(e - description_.layout.data()));
    ShowWindow(hwnd_, IsIconic(hwnd_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(hwnd_);
    if (opening && lastFocus_) SetFocus(lastFocus_);
}

void Win32View::NoteWindowBefore(HWND w) {
    if (w && w != hwnd_ && GetAncestor(w, GA_ROOT) != hwnd_) before_ = GetAncestor(w, GA_ROOT);
}

// The window the user typed in before, while it is still there to type in;
// else the one under the pointer. The desktop, an untitled taskbar or a
// window that takes no keyboard is no place for keys.
HWND Win32View::WindowToGoBackTo() const {
    const auto usable = [this](HWND w) {
        return w && w != hwnd_ && IsWindowVisible(w) && !IsIconic(w) && w != GetShellWindow() &&
               GetWindowTextLengthW(w) > 0 && !(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_NOACTIVATE);
    };
    if (usable(before_)) return before_;
    POINT pt{};
    HWND under = GetCursorPos(&pt) ? GetAncestor(WindowFromPoint(pt), GA_ROOT) : nullptr;
    return usable(under) ? under : nullptr;
}

HotkeyBox* Win32View::HotkeyBoxOf(HWND w) const {
    for (const ViewControl& vc : controls_)
        if (w && vc.hwnd == w) return vc.entry->kind == ControlKind::HotkeyBox ? static_cast<HotkeyBox*>(vc.model) : nullptr;
    return nullptr;
}

// Looked at around every message: a focus change happens while one is handled.
void Win32View::TrackKeyboard() {
    HWND now = GetFocus();
    if (now == keyboard_) return;
    HotkeyBox* was = HotkeyBoxOf(keyboard_);
    keyboard_ = now;
    if (was) {
        was->KeyboardByUser(false);
        if (now && IsChild(hwnd_, now)) was->LeftByUser();
    }
    if (HotkeyBox* box = HotkeyBoxOf(now)) box->KeyboardByUser(true);
}

void Win32View::OpenWindow(const WindowDescription& window, IControlSet& controls, IViewEvents& events) {
    Win32View* view = FindSecondary(window);
    if (!view) {
        secondaries_.push_back(std::make_unique<Win32View>(instance_, window, hwnd_));
        view = secondaries_.back().get();
        view->SetIcon(IconKind::Program);
        view->CreateControls(controls, events);
    }
    view->BringToFront();
}

void Win32View::CloseWindow(const WindowDescription& window) {
    if (Win32View* view = FindSecondary(window)) view->Close();
}

void Win32View::SetIcon(IconKind icon) {
    icon_ = icon;
    const int id = IconResourceId(icon);
    // The taskbar button shows the big one, the title bar the small one.
    HICON big = IconForDpi(instance_, id, SM_CXICON, dpi_);
    HICON little = IconForDpi(instance_, id, SM_CXSMICON, dpi_);
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(little));
}

void Win32View::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); }

bool Win32View::IsVisible() { return IsWindowVisible(hwnd_) != FALSE; }

void Win32View::EndProgram() {
    if (services_) services_->EndOfProgram();
    ExitProcess(0);
}

// Tab, mnemonics and Esc in whichever of our windows has the message, for
// the main loop and for every yield of a handler alike (keys typed while the
// focus tick waits are keys all the same). True: served, nothing else to do.
bool Win32View::ServeKeys(MSG& msg) {
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    Win32View* view = root == hwnd_ ? this : nullptr;
    for (const auto& other : secondaries_) {
        other->TrackKeyboard();
        if (root == other->hwnd_) view = other.get();
    }
    // A message box of ours keeps its keys as its own loop would.
    if (!view) return root && IsDialogMessageW(root, &msg);
    // A hotkey box's keys are its own: Enter takes what it shows, Esc
    // puts back what is in force (or closes the window), and a letter
    // typed with or without Alt is part of a combination, not a mnemonic
    // of the window (the dialog manager presses mnemonics without asking
    // the control, whatever WM_GETDLGCODE says).
    HotkeyBox* box = view ? view->HotkeyBoxOf(msg.hwnd) : nullptr;
    if (box && msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) return true;
        if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) {
            if (msg.wParam == VK_RETURN) box->EnterByUser();
            else box->EscapeByUser();
            return true;
        }
        // Only Tab moves on; every other key press is the box's own.
        if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            return true;
        }
    }
    // Nor a letter typed without Alt anywhere in our windows: the dialog
    // manager would take it for a mnemonic (an "x" would press E&xit).
    return view && msg.message != WM_CHAR && IsDialogMessageW(root, &msg);
}

bool ServeDialogKeys(MSG& msg) { return mainView != nullptr && mainView->ServeKeys(msg); }

int Win32View::RunMessageLoop() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // A timer is no key for a dialog: ten or more ticks a second go
        // straight to their handler, without the lookups below.
        if (msg.message == WM_TIMER) {
            DispatchMessageW(&msg);
            continue;
        }
        if (ServeKeys(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace tav::win32
