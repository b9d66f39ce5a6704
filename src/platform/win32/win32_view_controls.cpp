// The child controls: created from the layout table, bound to the model in
// both directions (onChanged -> control, user input -> model), and the lamps'
// painting.
#include "platform/control_binding.h"
#include "platform/win32/win32_view.h"

#include <commctrl.h>

#include "platform/win32/win32_text.h"

namespace tav::win32 {
namespace {

struct ChildClass {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

ChildClass ClassFor(ControlKind kind) {
    switch (kind) {
        case ControlKind::Frame: return {L"BUTTON", BS_GROUPBOX | WS_CLIPSIBLINGS, 0};
        case ControlKind::Label: return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
        case ControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
        // Not an auto box: the model decides the value, and 2 shows greyed.
        case ControlKind::CheckBox: return {L"BUTTON", BS_3STATE | WS_TABSTOP, 0};
        case ControlKind::TextBox: return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
        case ControlKind::Lamp: return {L"STATIC", SS_OWNERDRAW, 0};
        // Not SS_NOPREFIX: its mnemonic takes the keyboard to the next control.
        case ControlKind::FieldLabel: return {L"STATIC", SS_LEFT, 0};
        case ControlKind::HotkeyBox: return {HOTKEY_CLASSW, WS_TABSTOP, WS_EX_CLIENTEDGE};
        case ControlKind::DropDown: return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
        case ControlKind::ListBox:
            return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    }
    return {L"STATIC", 0, 0};
}

int LineHeight(HWND window, HFONT font) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return tm.tmHeight;
}

// The hotkey box reads the navigation keys as the number pad's unless they
// carry the extended flag.
bool IsExtendedKey(int vk) {
    return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE || vk == VK_DIVIDE ||
           vk == VK_NUMLOCK || vk == VK_APPS;
}

WPARAM HotkeyBoxValue(HotkeyCombo c) {
    BYTE flags = 0;
    if (c.modifiers & kModShift) flags |= HOTKEYF_SHIFT;
    if (c.modifiers & kModCtrl) flags |= HOTKEYF_CONTROL;
    if (c.modifiers & kModAlt) flags |= HOTKEYF_ALT;
    if (IsExtendedKey(c.key)) flags |= HOTKEYF_EXT;
    return MAKEWORD(static_cast<BYTE>(c.key), flags);
}

// The box has no Win modifier; what it reports is all the user pressed.
HotkeyCombo HotkeyBoxCombo(LRESULT value) {
    const int vk = LOBYTE(LOWORD(value));
    const int flags = HIBYTE(LOWORD(value));
    HotkeyCombo c{0, vk};
    if (flags & HOTKEYF_SHIFT) c.modifiers |= kModShift;
    if (flags & HOTKEYF_CONTROL) c.modifiers |= kModCtrl;
    if (flags & HOTKEYF_ALT) c.modifiers |= kModAlt;
    return c;
}

void FillList(HWND list, const ListChoice& model, bool dropDown) {
    const UINT reset = dropDown ? CB_RESETCONTENT : LB_RESETCONTENT;
    const UINT add = dropDown ? CB_ADDSTRING : LB_ADDSTRING;
    const UINT select = dropDown ? CB_SETCURSEL : LB_SETCURSEL;
    SendMessageW(list, reset, 0, 0);
    for (const std::string& item : model.Items())
        SendMessageW(list, add, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    SendMessageW(list, select, static_cast<WPARAM>(model.Selected()), 0);
}

}  // namespace

std::wstring WindowTextOf(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    const int n = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return text;
}

void Win32View::CreateControls(IControlSet& controls, IViewEvents& events) {
    model_ = &controls;
    events_ = &events;
    const auto layout = description_.layout;
    controls_.assign(layout.size(), ViewControl{});
    for (std::size_t i = 0; i < layout.size(); ++i) {
        ViewControl& vc = controls_[i];
        vc.entry = &layout[i];
        vc.model = BoundControl(controls, layout[i]);
        vc.fontIndex = FontIndexFor(layout[i].font);
        vc.hwnd = CreateChild(layout[i], kControlIdBase + static_cast<int>(i), fonts_[static_cast<std::size_t>(vc.fontIndex)].font);
        vc.applied = fonts_[static_cast<std::size_t>(vc.fontIndex)].font;
        Bind(vc);
        // Every caption is fitted once below, when all are in place.
        creating_ = true;
        ShowModelState(vc);
        creating_ = false;
    }
    FitCaptions();
}

HWND Win32View::CreateChild(const LayoutEntry& e, int id, HFONT font) {
    ChildClass cls = ClassFor(e.kind);
    const RECT r = PlaceOf(e);
    // A check box tall enough for two lines wraps its caption, as such boxes
    // always did; a one-line box keeps its caption on one line even when the
    // font is wider than the one the layout was drawn with.
    if (e.kind == ControlKind::CheckBox && 2 * (r.bottom - r.top) >= 3 * LineHeight(hwnd_, font)) cls.style |= BS_MULTILINE;
    HWND child = CreateWindowExW(cls.exStyle, cls.className, Widen(e.caption).c_str(), WS_CHILD | WS_VISIBLE | cls.style,
                                 r.left, r.top, r.right - r.left, r.bottom - r.top, hwnd_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The box shows what was pressed as it was pressed (a key alone too), so
    // the row can say why it cannot be taken; its keys are its own.
    if (e.kind == ControlKind::HotkeyBox) SendMessageW(child, HKM_SETRULES, 0, 0);
    // A frame goes below everything it holds, so it can never paint over its
    // contents; frames take no focus, so the Tab order stays the table's.
    if (e.kind == ControlKind::Frame)
        SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return child;
}

void Win32View::Bind(ViewControl& vc) {
    if (!vc.model) return;
    const std::size_t index = static_cast<std::size_t>(&vc - controls_.data());
    vc.model->onChanged = [this, index](Control&) { ShowModelState(controls_[index]); };
}

void Win32View::ShowModelState(ViewControl& vc) {
    if (!vc.model || !vc.hwnd) return;
    switch (vc.entry->kind) {
        case ControlKind::Label:
            SetWindowTextW(vc.hwnd, Widen(static_cast<Label*>(vc.model)->Caption()).c_str());
            if (!creating_) FitCaption(vc);
            break;
        case ControlKind::Lamp:
            InvalidateRect(vc.hwnd, nullptr, FALSE);
            break;
        case ControlKind::CheckBox:
            // 0, 1, 2 are BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE.
            SendMessageW(vc.hwnd, BM_SETCHECK, static_cast<WPARAM>(static_cast<CheckBox*>(vc.model)->Value()), 0);
            break;
        case ControlKind::TextBox: {
            const std::wstring text = Widen(static_cast<TextBox*>(vc.model)->Text());
            if (WindowTextOf(vc.hwnd) == text) break;  // keeps the caret where the user left it
            settingText_ = true;
            SetWindowTextW(vc.hwnd, text.c_str());
            settingText_ = false;
            break;
        }
        case ControlKind::HotkeyBox:
            settingText_ = true;
            SendMessageW(vc.hwnd, HKM_SETHOTKEY, HotkeyBoxValue(static_cast<HotkeyBox*>(vc.model)->Combo()), 0);
            settingText_ = false;
            break;
        case ControlKind::DropDown:
        case ControlKind::ListBox:
            FillList(vc.hwnd, *static_cast<ListChoice*>(vc.model), vc.entry->kind == ControlKind::DropDown);
            break;
        case ControlKind::Frame:
        case ControlKind::FieldLabel:
        case ControlKind::Button:
            break;
    }
}

void Win32View::PlaceControls() {
    for (ViewControl& vc : controls_) {
        if (!vc.hwnd) continue;
        const RECT r = PlaceOf(*vc.entry);
        MoveWindow(vc.hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        vc.applied = fonts_[static_cast<std::size_t>(vc.fontIndex)].font;
        SendMessageW(vc.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(vc.applied), TRUE);
    }
    FitCaptions();
}

void Win32View::OnCommand(int id, int code, HWND from) {
    if (!model_) return;
    if (!from) {  // a menu item
        const auto items = description_.menuItems;
        const int index = id - kMenuIdBase;
        if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
        if (MenuItem* item = BoundMenuItem(*model_, items[static_cast<std::size_t>(index)])) item->Click();
        return;
    }
    const int index = id - kControlIdBase;
    if (index < 0 || static_cast<std::size_t>(index) >= controls_.size()) return;
    ViewControl& vc = controls_[static_cast<std::size_t>(index)];
    if (!vc.model || vc.hwnd != from) return;
    ReportUserInput(vc, code);
}

void Win32View::ReportUserInput(ViewControl& vc, int code) {
    const int index = static_cast<int>(&vc - controls_.data());
    switch (vc.entry->kind) {
        case ControlKind::Button:
            if (code == BN_CLICKED) static_cast<Button*>(vc.model)->Click();
            break;
        case ControlKind::CheckBox:
            if (code == BN_CLICKED) static_cast<CheckBox*>(vc.model)->UserClick();
            break;
        case ControlKind::TextBox:
            if (code == EN_CHANGE && !settingText_)
                static_cast<TextBox*>(vc.model)->TextTypedByUser(Narrow(WindowTextOf(vc.hwnd)));
            else if (code == EN_KILLFOCUS)
                PostMessageW(hwnd_, kMsgTextLostFocus, static_cast<WPARAM>(index), 0);
            break;
        case ControlKind::HotkeyBox:
            if (code == EN_CHANGE && !settingText_)
                static_cast<HotkeyBox*>(vc.model)->ComboTypedByUser(HotkeyBoxCombo(SendMessageW(vc.hwnd, HKM_GETHOTKEY, 0, 0)));
            break;
        case ControlKind::DropDown:
            if (code == CBN_SELCHANGE)
                static_cast<ListChoice*>(vc.model)->SelectedByUser(static_cast<int>(SendMessageW(vc.hwnd, CB_GETCURSEL, 0, 0)));
            break;
        case ControlKind::ListBox:
            if (code == LBN_SELCHANGE)
                static_cast<ListChoice*>(vc.model)->SelectedByUser(static_cast<int>(SendMessageW(vc.hwnd, LB_GETCURSEL, 0, 0)));
            break;
        default:
            break;
    }
}

// A box loses its focus for the program only when the focus moves on to
// another control of this window. Switching to another application (which
// the focus follower itself does all the time) or a message box of ours is
// no reason to check and reset what the user is typing.
void Win32View::OnTextLostFocus(std::size_t index) {
    if (!events_ || index >= controls_.size()) return;
    ViewControl& vc = controls_[index];
    HWND focus = GetFocus();
    auto* box = ControlAs<TextBox>(vc.model);
    if (!box || !focus || focus == vc.hwnd || !IsChild(hwnd_, focus)) return;
    events_->OnTextBoxLeft(*box);
}

void Win32View::DrawLamp(const DRAWITEMSTRUCT& dis) {
    if (dis.CtlType != ODT_STATIC) return;
    const int index = static_cast<int>(dis.CtlID) - kControlIdBase;
    if (index < 0 || static_cast<std::size_t>(index) >= controls_.size()) return;
    const auto* lamp = ControlAs<Lamp>(controls_[static_cast<std::size_t>(index)].model);
    const Colour c = lamp ? lamp->Fill() : Colour{};
    const COLORREF colour = RGB(c.r, c.g, c.b);

    const RECT& r = dis.rcItem;
    FillRect(dis.hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
    // A circle, centred in the lamp's box: the box is wider than it is tall.
    const int width = r.right - r.left, height = r.bottom - r.top;
    const int d = width < height ? width : height;
    const int left = r.left + (width - d) / 2, top = r.top + (height - d) / 2;
    HBRUSH brush = CreateSolidBrush(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldBrush = SelectObject(dis.hDC, brush);
    HGDIOBJ oldPen = SelectObject(dis.hDC, pen);
    Ellipse(dis.hDC, left, top, left + d, top + d);
    SelectObject(dis.hDC, oldPen);
    SelectObject(dis.hDC, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

}  // namespace tav::win32
