#include "app/hotkey_help.h"

#include "app/texts.h"
#include "focus/hotkey_text.h"

namespace tav {
namespace {

struct Part {
    HotkeyAction action;
    const char* on;   // {key}: the combination
    const char* off;
};
// Line 4 names two actions: the pin, and (its unfinished sentence) the release.
struct Line {
    Part parts[2];
    int count;
};
constexpr Line kLines[] = {
    {{{HotkeyAction::Focus, texts::kHelpFocus, texts::kHelpFocusOff}}, 1},
    {{{HotkeyAction::Top, texts::kHelpTop, texts::kHelpTopOff}}, 1},
    {{{HotkeyAction::Back, texts::kHelpBack, texts::kHelpBackOff}}, 1},
    {{{HotkeyAction::Pin, texts::kHelpPin, texts::kHelpPinOff}, {HotkeyAction::Unpin, texts::kHelpUnpin, texts::kHelpUnpinOff}}, 2},
};

// The lines always wrote the defaults "Ctrl-Shift-F"; any other combination
// is written as the Options window and the stored value write it.
std::string KeyText(const Hotkeys& hotkeys, HotkeyAction a) {
    const HotkeyCombo combo = hotkeys.InForce(a);
    std::string text = PrintHotkey(combo);
    if (ParseHotkey(EntryOf(OptionOf(a)).defaultText) == combo)
        for (char& ch : text)
            if (ch == '+') ch = '-';
    return text;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string HotkeyHelpLine(int line, const Hotkeys& hotkeys) {
    std::string out;
    const Line& l = kLines[line - 1];
    for (int i = 0; i < l.count; ++i) {
        const Part& p = l.parts[i];
        if (hotkeys.InForce(p.action).Off()) {
            out += p.off;
            continue;
        }
        std::string text = p.on;
        ReplaceAll(text, "{key}", KeyText(hotkeys, p.action));
        out += text;
    }
    return out;
}

void HotkeyHelp::Show() {
    Label* labels[] = {&u_.Label1_1, &u_.Label1_2, &u_.Label1_3, &u_.Label1_4};
    for (int line = 1; line <= 4; ++line) labels[line - 1]->SetCaption(HotkeyHelpLine(line, u_.hotkeys));
}

}  // namespace tav
