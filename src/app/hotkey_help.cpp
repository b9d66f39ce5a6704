#include "app/hotkey_help.h"

#include <cstring>

#include "app/texts.h"
#include "focus/hotkey_text.h"

namespace tav {
namespace {

struct Part {
    HotkeyAction action;
    const char* on;  // {key}: the combination
    const char* off;
};
// In the order of the lines; the last two share line 4 (the pin's sentence
// and, unfinished, the release's).
constexpr Part kParts[] = {
    {HotkeyAction::Focus, texts::kHelpFocus, texts::kHelpFocusOff},
    {HotkeyAction::Top, texts::kHelpTop, texts::kHelpTopOff},
    {HotkeyAction::Back, texts::kHelpBack, texts::kHelpBackOff},
    {HotkeyAction::Pin, texts::kHelpPin, texts::kHelpPinOff},
    {HotkeyAction::Unpin, texts::kHelpUnpin, texts::kHelpUnpinOff},
};

// The lines always wrote the defaults "Ctrl-Shift-F"; any other combination
// is written as the Options window and the stored value write it.
void AppendPart(std::string& line, const Hotkeys& hotkeys, const Part& p) {
    const HotkeyCombo combo = hotkeys.InForce(p.action);
    if (combo.Off()) {
        line += p.off;
        return;
    }
    std::string key = PrintHotkey(combo);
    if (key == EntryOf(OptionOf(p.action)).defaultText)
        for (char& ch : key)
            if (ch == '+') ch = '-';
    for (const char* at = p.on; *at;) {
        const char* mark = std::strstr(at, "{key}");
        if (!mark) {
            line += at;
            break;
        }
        line.append(at, mark);
        line += key;
        at = mark + 5;
    }
}

}  // namespace

void HotkeyHelp::Show() {
    Label* labels[] = {&u_.Label1_1, &u_.Label1_2, &u_.Label1_3, &u_.Label1_4, &u_.Label1_4};
    std::string line;
    for (int i = 0; i < 5; ++i) {
        AppendPart(line, u_.hotkeys, kParts[i]);
        if (i == 3) continue;  // the release's sentence ends the pin's line
        labels[i]->SetCaption(line);
        line.clear();
    }
}

}  // namespace tav
