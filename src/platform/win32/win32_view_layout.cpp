// Twips to pixels at the monitor's real DPI, fonts at that DPI, and the menu
// bar: everything the view derives from the layout table before it binds
// anything to the model.
#include <cmath>
#include <cstring>

#include "platform/win32/win32_view.h"
#include "platform/win32/win32_text.h"

namespace tav::win32 {
namespace {

constexpr int kTwipsPerInch = 1440;

// Functions that only newer Windows versions have: looked up at run time so
// the same exe still starts on Windows 7.
template <class Fn>
Fn User32Function(const char* name) {
    FARPROC proc = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(proc));
}

UINT SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96u;
}

bool SameFont(const FontStyle& a, const FontStyle& b) {
    if (!a.face || !b.face) return a.face == b.face;
    return std::strcmp(a.face, b.face) == 0 && a.points == b.points && a.bold == b.bold;
}

HFONT NamedFont(const FontStyle& style, UINT dpi) {
    // Points to pixels, in hundredths so that 14.25 points stays exact.
    const int hundredths = static_cast<int>(std::lround(style.points * 100));
    const int height = -MulDiv(hundredths, static_cast<int>(dpi), 7200);
    return CreateFontW(height, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       Widen(style.face).c_str());
}

// The default dialog font, the one the layout's places were made for. The
// newer message font (Segoe UI 9) is wider and would clip captions.
HFONT DialogFont(UINT dpi) { return NamedFont(FontStyle{"MS Shell Dlg", 8, false}, dpi); }

}  // namespace

HFONT Win32View::FontAt(const FontStyle& style, double points) const {
    return NamedFont(FontStyle{style.face ? style.face : "MS Shell Dlg", points, style.bold}, dpi_);
}

UINT Win32View::CurrentDpi() const {
    using ForWindow = UINT(WINAPI*)(HWND);
    if (auto forWindow = User32Function<ForWindow>("GetDpiForWindow")) {
        if (UINT dpi = forWindow(hwnd_)) return dpi;
    }
    return SystemDpi();
}

const LayoutEntry* Win32View::FindEntry(const char* name) const {
    for (const LayoutEntry& e : description_.layout)
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

int Win32View::Px(int twips) const { return MulDiv(twips, static_cast<int>(dpi_), kTwipsPerInch); }

// A control inside a frame is a child of the main window (so its WM_COMMAND
// comes here), placed at the frame's offset plus its own. Edges are converted,
// not sizes, so neighbours meet exactly as they do in twips.
RECT Win32View::PlaceOf(const LayoutEntry& e) const {
    int left = e.left, top = e.top;
    if (e.container) {
        if (const LayoutEntry* frame = FindEntry(e.container)) {
            left += frame->left;
            top += frame->top;
        }
    }
    return RECT{Px(left), Px(top), Px(left + e.width), Px(top + e.height)};
}

// The table's window size is the client area the controls were laid out in;
// title bar, menu bar and borders come on top of it.
void Win32View::FitClientArea() {
    const int width = Px(description_.widthTwips), height = Px(description_.heightTwips);
    // Twice: the menu bar's height can change with the window's width.
    for (int pass = 0; pass < 2; ++pass) {
        RECT client, frame;
        GetClientRect(hwnd_, &client);
        GetWindowRect(hwnd_, &frame);
        if (client.right == width && client.bottom == height) return;
        const int extraW = (frame.right - frame.left) - client.right;
        const int extraH = (frame.bottom - frame.top) - client.bottom;
        SetWindowPos(hwnd_, nullptr, 0, 0, width + extraW, height + extraH,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int Win32View::FontIndexFor(const FontStyle& style) {
    if (!style.face) return 0;
    for (std::size_t i = 1; i < fonts_.size(); ++i)
        if (SameFont(*fonts_[i].style, style)) return static_cast<int>(i);
    fonts_.push_back(ViewFont{&style, NamedFont(style, dpi_)});
    return static_cast<int>(fonts_.size() - 1);
}

// Slot 0 is always the message font; the others follow the table's faces.
void Win32View::RebuildFonts() {
    if (fonts_.empty()) fonts_.push_back(ViewFont{});
    for (ViewFont& f : fonts_) {
        HFONT old = f.font;
        f.font = f.style ? NamedFont(*f.style, dpi_) : DialogFont(dpi_);
        if (old) DeleteObject(old);
    }
}

HMENU Win32View::BuildMenuBar() const {
    HMENU bar = CreateMenu();
    const auto items = description_.menuItems;
    for (const MenuHeader& header : description_.menus) {
        HMENU popup = CreatePopupMenu();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (std::strcmp(items[i].menu, header.name) != 0) continue;
            AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(kMenuIdBase) + i, Widen(items[i].caption).c_str());
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Widen(header.caption).c_str());
    }
    return bar;
}

}  // namespace tav::win32
