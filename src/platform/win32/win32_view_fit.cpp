// Captions that fit their boxes. The places and sizes come from the layout
// table, drawn for Windows' usual dialog font (MS Sans Serif 8); where the
// real font is wider (Tahoma under Wine, the wider faces East Asian Windows
// maps the dialog font to) a caption would be cut off. So each caption is
// measured in its own font, in the room its kind of control leaves for text,
// and one that does not fit gets a font a point smaller, for that control
// only, down to 7 points; failing that, a check box or button with room for
// two lines wraps. A caption that fits is left exactly as it was.
#include <algorithm>

#include "platform/win32/win32_view.h"
#include "platform/win32/win32_text.h"

namespace tav::win32 {
namespace {

constexpr double kSmallestPoints = 7;
constexpr const wchar_t* kFittedHeightProp = L"TavorinCaptionPx";

// Pixels of the control's own drawing that are not text, at 96 DPI: a check
// box's glyph (13) and the gap after it; a push button's edges and padding;
// the room a group box leaves at each end of its caption.
constexpr int kCheckGlyphAndGap = 13 + 4;
constexpr int kButtonPadding = 8;
constexpr int kFrameIndent = 16;

struct TextRoom {
    int width = 0, height = 0;
    UINT format = 0;  // DrawText's: single line or word breaks, prefix or not
};

int Scaled(int px96, UINT dpi) { return MulDiv(px96, static_cast<int>(dpi), 96); }

TextRoom RoomFor(HWND control, ControlKind kind, UINT dpi) {
    RECT client{};
    GetClientRect(control, &client);
    TextRoom room{client.right, client.bottom, DT_SINGLELINE};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    switch (kind) {
        case ControlKind::Label:
            room.format = DT_WORDBREAK | DT_NOPREFIX;
            break;
        case ControlKind::FieldLabel:  // its & marks the mnemonic
            room.format = DT_WORDBREAK;
            break;
        case ControlKind::CheckBox:
            room.width -= Scaled(kCheckGlyphAndGap, dpi);
            if (style & BS_MULTILINE) room.format = DT_WORDBREAK;
            break;
        case ControlKind::Button:
            room.width -= Scaled(kButtonPadding, dpi);
            if (style & BS_MULTILINE) room.format = DT_WORDBREAK;
            break;
        case ControlKind::Frame:
            room.width -= Scaled(kFrameIndent, dpi);
            break;
        default:  // text boxes, lists, hotkey boxes and lamps: no caption of the table's
            break;
    }
    return room;
}

bool Fits(HWND control, HFONT font, const std::wstring& text, const TextRoom& room, int* lineHeight = nullptr) {
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, font);
    RECT need{0, 0, room.width, 0};
    DrawTextW(dc, text.c_str(), -1, &need, DT_CALCRECT | DT_LEFT | room.format);
    if (lineHeight) {
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        *lineHeight = tm.tmHeight;
    }
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return need.right <= room.width && need.bottom <= room.height;
}

bool HasCaption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::FieldLabel || kind == ControlKind::CheckBox ||
           kind == ControlKind::Button || kind == ControlKind::Frame;
}

}  // namespace

void Win32View::FitCaptions() {
    for (ViewControl& vc : controls_) FitCaption(vc);
}

void Win32View::FitCaption(ViewControl& vc) {
    if (!vc.hwnd || !HasCaption(vc.entry->kind)) return;
    // Start from the table's font and style: a caption may have changed
    // (the status labels), or the DPI.
    HFONT shared = fonts_[static_cast<std::size_t>(vc.fontIndex)].font;
    const bool wrapWas = vc.wrapAdded;
    if (vc.wrapAdded) {
        SetWindowLongPtrW(vc.hwnd, GWL_STYLE, GetWindowLongPtrW(vc.hwnd, GWL_STYLE) & ~static_cast<LONG_PTR>(BS_MULTILINE));
        vc.wrapAdded = false;
    }
    HFONT font = shared;
    const std::wstring text = WindowTextOf(vc.hwnd);
    TextRoom room = RoomFor(vc.hwnd, vc.entry->kind, dpi_);
    if (!text.empty() && !Fits(vc.hwnd, shared, text, room)) {
        const FontStyle& style = vc.entry->font;
        const double base = style.face ? style.points : kDialogPoints;
        font = nullptr;
        for (double points = base - 1; points >= kSmallestPoints && !font; points -= 1) {
            HFONT smaller = FontAt(style, points);
            if (Fits(vc.hwnd, smaller, text, room)) font = smaller;
            else DeleteObject(smaller);
        }
        if (!font) {
            font = FontAt(style, kSmallestPoints);
            int line = 0;
            Fits(vc.hwnd, font, text, room, &line);
            const bool canWrap = vc.entry->kind == ControlKind::CheckBox || vc.entry->kind == ControlKind::Button;
            if (canWrap && room.format == DT_SINGLELINE && room.height >= 2 * line) {
                SetWindowLongPtrW(vc.hwnd, GWL_STYLE, GetWindowLongPtrW(vc.hwnd, GWL_STYLE) | BS_MULTILINE);
                vc.wrapAdded = true;
            }
        }
    }
    // A caption that fits as it is (all of them, with the usual dialog
    // font) costs the start-up no message to the control.
    if (font != vc.applied || vc.wrapAdded != wrapWas) SendMessageW(vc.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    vc.applied = font;
    const HFONT before = vc.fitted;
    if (vc.fitted && vc.fitted != font) DeleteObject(vc.fitted);
    vc.fitted = font == shared ? nullptr : font;
    // Font handles mean nothing in another process: the height a caption was
    // given is kept beside it, for tools (our tests) that check it fits.
    LOGFONTW lf{};
    if (vc.fitted && GetObjectW(vc.fitted, sizeof lf, &lf) == sizeof lf)
        SetPropW(vc.hwnd, kFittedHeightProp, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-lf.lfHeight)));
    else if (before)
        RemovePropW(vc.hwnd, kFittedHeightProp);
}

}  // namespace tav::win32
