// Hotkey texts: every key name both ways, the forms that are refused, and off.
#include "focus/hotkey_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/window_events.h"

namespace tav {
namespace {

constexpr int kCtrlShift = kModCtrl | kModShift;

TEST(HotkeyText, EveryKeyNameRoundTripsWithEveryModifierSet) {
    std::set<int> keys;
    std::set<std::string> names;
    for (const KeyName& k : KeyNames()) {
        SCOPED_TRACE(k.name);
        EXPECT_TRUE(keys.insert(k.key).second) << "key listed twice";
        EXPECT_TRUE(names.insert(k.name).second) << "name listed twice";
        const bool functionKey = k.key >= 0x70 && k.key <= 0x87;
        for (int mods = 0; mods < 16; ++mods) {
            const HotkeyCombo combo{mods, k.key};
            // Without Ctrl, Alt or Win only a function key is a hotkey.
            if (!functionKey && (mods & (kModCtrl | kModAlt | kModWin)) == 0) {
                EXPECT_FALSE(HasHotkeyText(combo));
                EXPECT_EQ(PrintHotkey(combo), "");
                EXPECT_FALSE(ParseHotkey(k.name).has_value());
                EXPECT_FALSE(ParseHotkey(std::string("Shift+") + k.name).has_value());
                continue;
            }
            ASSERT_TRUE(HasHotkeyText(combo));
            const std::string text = PrintHotkey(combo);
            EXPECT_EQ(ParseHotkey(text), combo) << text;
        }
    }
}

TEST(HotkeyText, StoredFormsReadAsTheirCombination) {
    struct Case {
        const char* text;
        int modifiers, key;
    };
    const Case cases[] = {
        {"Ctrl+Shift+F", kCtrlShift, 'F'},
        {"Ctrl+Alt+T", kModCtrl | kModAlt, 'T'},
        {"Ctrl+Alt+Shift+Win+F12", kModCtrl | kModAlt | kModShift | kModWin, 0x7B},
        {"Win+Space", kModWin, 0x20},
        {"ctrl+shift+f", kCtrlShift, 'F'},  // typed by hand into the registry
        {"CTRL+ALT+pageup", kModCtrl | kModAlt, 0x21},
        {"Alt+\\", kModAlt, 0xDC},
        {"Ctrl+-", kModCtrl, 0xBD},
        {"F9", 0, 0x78},
        {"", 0, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.text);
        EXPECT_EQ(ParseHotkey(tc.text), (HotkeyCombo{tc.modifiers, tc.key}));
    }
    EXPECT_EQ(PrintHotkey({kCtrlShift, 'F'}), "Ctrl+Shift+F");
    EXPECT_EQ(PrintHotkey({kModWin | kModAlt, 'Q'}), "Alt+Win+Q");
    EXPECT_EQ(PrintHotkey({}), "");
}

TEST(HotkeyText, TextsOfAnyOtherFormAreRefused) {
    for (const char* text : {
             "Shift+Ctrl+F",   // out of order
             "Ctrl+Ctrl+F",    // twice
             "Ctrl+Shift+",    // no key
             "Ctrl+Shift",     // a modifier is no key
             "+F", "Ctrl++F", "Ctrl+Shift+F+", "+",
             " Ctrl+Shift+F", "Ctrl + Shift + F", "Ctrl+Shift+F ",  // blanks
             "Control+F", "Strg+F", "Ctrl+Shift+FF", "Ctrl+Shift+F25", "Ctrl+Shift+Num+",
             "Ctrl+F+G", "Ctrl-Shift-F", "Ctrl+Shift+\xC3\xA9",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseHotkey(text).has_value());
    }
    EXPECT_FALSE(ParseHotkey(std::string_view("Ctrl+F\0", 7)).has_value());
}

TEST(HotkeyText, CombinationsWithoutANameHaveNoText) {
    for (const HotkeyCombo combo : {HotkeyCombo{kModCtrl, 0xFF},      // no such key
                                    HotkeyCombo{kModCtrl, 0x10},      // Shift itself
                                    HotkeyCombo{16 | kModCtrl, 'F'},  // no such modifier
                                    HotkeyCombo{kModCtrl, 0}}) {      // modifiers alone
        EXPECT_FALSE(HasHotkeyText(combo));
        EXPECT_EQ(PrintHotkey(combo), "");
    }
    EXPECT_TRUE(HasHotkeyText({}));
    EXPECT_FALSE(IsHotkeyKey(0));
    EXPECT_TRUE(IsHotkeyKey('Q'));
}

}  // namespace
}  // namespace tav
