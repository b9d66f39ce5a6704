#include "platform/win32/win32_services.h"

namespace tav::win32 {

namespace {

UINT ModBits(int modifiers) {
    UINT bits = 0;
    if (modifiers & kModShift) bits |= MOD_SHIFT;
    if (modifiers & kModCtrl) bits |= MOD_CONTROL;
    if (modifiers & kModAlt) bits |= MOD_ALT;
    if (modifiers & kModWin) bits |= MOD_WIN;
    return bits;
}

}  // namespace

// RegisterHotKey refuses a combination that any hotkey of the session holds
// already, ours included (ERROR_HOTKEY_ALREADY_REGISTERED), and keeps a new
// combination under an id beside the old one, so the caller frees ids itself.
bool Win32Hotkeys::Register(int id, HotkeyCombo combo) {
    const UINT mods = ModBits(combo.modifiers);
    const UINT key = static_cast<UINT>(combo.key);
    // No repeats while the keys are held: one press, one command.
    if (RegisterHotKey(main_, id, mods | MOD_NOREPEAT, key)) return true;
    // Systems before Windows 7 do not know MOD_NOREPEAT and reject the call;
    // any other failure means the combination is held.
    if (GetLastError() != ERROR_INVALID_PARAMETER) return false;
    return RegisterHotKey(main_, id, mods, key) != FALSE;
}

void Win32Hotkeys::Unregister(int id) { UnregisterHotKey(main_, id); }

int Win32Hotkeys::ModifierState(UINT modBits) {
    int state = 0;
    if (modBits & MOD_SHIFT) state |= kModShift;
    if (modBits & MOD_CONTROL) state |= kModCtrl;
    if (modBits & MOD_ALT) state |= kModAlt;
    if (modBits & MOD_WIN) state |= kModWin;
    return state;
}

}  // namespace tav::win32
