// Hotkeys as the Options window sets them: stored combinations at start-up,
// changes while running, and every way a change can be refused.
#include <gtest/gtest.h>

#include <string>

#include "focus_desk.h"
#include "focus/hotkey_text.h"
#include "platform/window_events.h"

namespace tav::testing {
namespace {

constexpr HotkeyCombo Combo(int mods, int key) { return {mods, key}; }
constexpr int kCtrlShift = kModCtrl | kModShift;
constexpr int kCtrlAlt = kModCtrl | kModAlt;

class HotkeyOptions : public ::testing::Test {
protected:
    void Store(const char* key, const char* text) { desk.sys.store.Set("options", key, text); }
    void Start() {
        editor = desk.Add("Editor", 100, 100, 400, 300);
        desk.Start();
        desk.PointAt(editor);
        desk.Advance(260);
        ASSERT_EQ(desk.Target(), editor);
    }
    void Press(HotkeyCombo c) { desk.w().OnHotkey(c.key, c.modifiers); }
    bool Holds(HotkeyCombo c) { return desk.sys.hotkeys.Holds(c); }
    std::optional<std::string> StoredOption(const char* key) { return desk.sys.store.Get("options", key); }
    Hotkeys& hk() { return desk.w().hotkeys; }

    FocusDesk desk;
    WindowHandle editor = 0;
};

TEST_F(HotkeyOptions, StoredCombinationsReplaceTheDefaultsAndFreeThem) {
    Store("HotkeyTop", "Ctrl+Alt+T");
    Store("HotkeyBack", "");
    Start();
    EXPECT_TRUE(Holds(Combo(kCtrlAlt, 'T')));
    EXPECT_FALSE(Holds(Combo(kCtrlShift, 'T')));
    EXPECT_FALSE(Holds(Combo(kCtrlShift, 'R')));
    EXPECT_EQ(desk.sys.hotkeys.registered.size(), 4u);  // F, Ctrl+Alt+T, A, Q

    Press(Combo(kCtrlShift, 'T'));  // no longer ours
    EXPECT_FALSE(desk.d().Window(editor).topmost);
    Press(Combo(kCtrlAlt, 'T'));
    EXPECT_TRUE(desk.d().Window(editor).topmost);
    EXPECT_TRUE(desk.sys.shell.messages.empty());
}

TEST_F(HotkeyOptions, UnreadableOrSharedStoredTextsLeaveTheDefaultsAndAreNotRewritten) {
    Store("HotkeyFocus", "Shift+Ctrl+F");  // out of order: the default holds
    Store("HotkeyWrap", "Ctrl+Shift+A");   // the pin's: the pin keeps it
    Start();
    EXPECT_EQ(hk().InForce(HotkeyAction::Focus), Combo(kCtrlShift, 'F'));
    EXPECT_EQ(hk().InForce(HotkeyAction::Pin), Combo(kCtrlShift, 'A'));
    EXPECT_TRUE(hk().InForce(HotkeyAction::Wrap).Off());
    EXPECT_EQ(hk().StateOf(HotkeyAction::Wrap), HotkeyState::Shared);
    EXPECT_EQ(StoredOption("HotkeyFocus"), "Shift+Ctrl+F");
    Press(Combo(kCtrlShift, 'A'));
    EXPECT_EQ(desk.w().PinnedWindow, std::to_string(editor));
    EXPECT_FALSE(desk.c().TimerWrap.Enabled());
}

// A key typed in every program is never taken from them: a digit stored by
// hand (or a REG_DWORD read as its digits), a letter with Shift alone.
TEST_F(HotkeyOptions, StoredKeysWithoutCtrlAltOrWinAreUnreadableAndMeanTheDefault) {
    Store("HotkeyFocus", "0");
    Store("HotkeyTop", "7");
    Store("HotkeyBack", "Shift+R");
    Store("HotkeyWrap", "F13");       // a function key no program answers may stand alone
    Store("HotkeyPark", "Shift+F10");
    Start();
    EXPECT_EQ(hk().InForce(HotkeyAction::Focus), Combo(kCtrlShift, 'F'));
    EXPECT_EQ(hk().InForce(HotkeyAction::Top), Combo(kCtrlShift, 'T'));
    EXPECT_EQ(hk().InForce(HotkeyAction::Back), Combo(kCtrlShift, 'R'));
    EXPECT_EQ(hk().InForce(HotkeyAction::Wrap), Combo(0, 0x7C));
    EXPECT_EQ(hk().InForce(HotkeyAction::Park), Combo(kModShift, 0x79));
    for (int key : {'0', '7', 'R'}) {
        EXPECT_FALSE(Holds(Combo(0, key)));
        EXPECT_FALSE(Holds(Combo(kModShift, key)));
    }
    // Nor can a change while running make one.
    EXPECT_EQ(hk().Change(HotkeyAction::Unpin, Combo(0, 'Q')), HotkeyState::Reserved);
    EXPECT_EQ(hk().Change(HotkeyAction::Unpin, Combo(kModShift, 'Q')), HotkeyState::Reserved);
    EXPECT_EQ(hk().InForce(HotkeyAction::Unpin), Combo(kCtrlShift, 'Q'));
}

TEST_F(HotkeyOptions, AChangeIsRegisteredFirstThenStoredAndTheOldOneFreed) {
    Start();
    EXPECT_EQ(hk().Change(HotkeyAction::Top, Combo(kCtrlAlt, 'T')), HotkeyState::Ok);
    EXPECT_FALSE(Holds(Combo(kCtrlShift, 'T')));
    EXPECT_EQ(StoredOption("HotkeyTop"), "Ctrl+Alt+T");
    // And again: the ids take turns, so each change leaves exactly one held.
    EXPECT_EQ(hk().Change(HotkeyAction::Top, Combo(kCtrlAlt | kModShift, 'T')), HotkeyState::Ok);
    EXPECT_EQ(hk().Change(HotkeyAction::Top, Combo(kModWin, 0x70)), HotkeyState::Ok);
    EXPECT_FALSE(Holds(Combo(kCtrlAlt, 'T')));
    EXPECT_FALSE(Holds(Combo(kCtrlAlt | kModShift, 'T')));
    EXPECT_EQ(desk.sys.hotkeys.registered.size(), 5u);
    Press(Combo(kModWin, 0x70));
    EXPECT_TRUE(desk.d().Window(editor).topmost);

    EXPECT_EQ(hk().Change(HotkeyAction::Back, {}), HotkeyState::Ok);
    EXPECT_FALSE(Holds(Combo(kCtrlShift, 'R')));
    EXPECT_EQ(StoredOption("HotkeyBack"), "");
}

TEST_F(HotkeyOptions, RefusedChangesKeepThePreviousCombinationWorking) {
    desk.sys.hotkeys.heldElsewhere = {Combo(kCtrlAlt, 'X')};
    Start();
    const auto writes = desk.sys.store.writes.size();
    struct Case {
        const char* what;
        HotkeyCombo combo;
        HotkeyState want;
    };
    const Case cases[] = {
        {"held by another program", Combo(kCtrlAlt, 'X'), HotkeyState::Taken},
        {"another action's", Combo(kCtrlShift, 'Q'), HotkeyState::Shared},
        {"a key without a name", Combo(kModCtrl, 0xFF), HotkeyState::Unusable},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        EXPECT_EQ(hk().Change(HotkeyAction::Top, tc.combo), tc.want);
        EXPECT_EQ(hk().InForce(HotkeyAction::Top), Combo(kCtrlShift, 'T'));
        EXPECT_TRUE(Holds(Combo(kCtrlShift, 'T')));
    }
    EXPECT_EQ(desk.sys.store.writes.size(), writes);
    desk.sys.store.refuseWrites = true;
    EXPECT_EQ(hk().Change(HotkeyAction::Top, Combo(kCtrlAlt, 'T')), HotkeyState::NotStored);
    EXPECT_FALSE(Holds(Combo(kCtrlAlt, 'T')));
    EXPECT_EQ(hk().Change(HotkeyAction::Top, {}), HotkeyState::NotStored);
    EXPECT_TRUE(Holds(Combo(kCtrlShift, 'T')));
    Press(Combo(kCtrlShift, 'T'));
    EXPECT_TRUE(desk.d().Window(editor).topmost);
}

TEST_F(HotkeyOptions, ACombinationTakenAtStartUpCanBeMovedElsewhere) {
    desk.sys.hotkeys.heldElsewhere = {Combo(kCtrlShift, 'T')};
    Start();
    EXPECT_EQ(hk().StateOf(HotkeyAction::Top), HotkeyState::Taken);
    EXPECT_EQ(hk().Change(HotkeyAction::Top, Combo(kCtrlAlt, 'T')), HotkeyState::Ok);
    EXPECT_EQ(hk().StateOf(HotkeyAction::Top), HotkeyState::Ok);
    Press(Combo(kCtrlAlt, 'T'));
    EXPECT_TRUE(desk.d().Window(editor).topmost);
}

TEST_F(HotkeyOptions, WrapAndParkingHotkeysWorkTheirSwitches) {
    Store("HotkeyWrap", "Ctrl+Alt+W");
    Store("HotkeyPark", "Ctrl+Alt+P");
    Start();
    Press(Combo(kCtrlAlt, 'W'));
    EXPECT_TRUE(desk.c().TimerWrap.Enabled());
    EXPECT_EQ(desk.c().LabelWrap.Caption(), "Mouse Wrap is On");
    Press(Combo(kCtrlAlt, 'W'));
    EXPECT_FALSE(desk.c().TimerWrap.Enabled());
    Press(Combo(kCtrlAlt, 'P'));
    EXPECT_EQ(desk.c().Check2.Value(), 1);
    EXPECT_EQ(desk.Stored("startup", "idel"), "1");
    Press(Combo(kCtrlAlt, 'P'));
    EXPECT_EQ(desk.c().Check2.Value(), 0);
}

// The instruction lines of the main window: as they always read at the
// defaults, and naming the combination in force once one is moved or off.
TEST_F(HotkeyOptions, TheInstructionLinesNameTheHotkeysInForce) {
    Start();
    Controls& c = desk.c();
    EXPECT_EQ(c.Label1_1.Caption(), "*To disable Tavorin, just hit Ctrl-Shift-F and hit Ctrl-Shift-F again to enable it. ");
    EXPECT_EQ(c.Label1_2.Caption(),
              "*To make application to Stay on Top then just hit Ctrl-Shift-T while your mouse is over the application. ");
    EXPECT_EQ(c.Label1_3.Caption(),
              "*To stop it from Staying on Top just Ctrl-Shift-R again while your mouse is over the application.");
    EXPECT_EQ(c.Label1_4.Caption(),
              "*To Force a Window to Stay Active hit Ctrl-Shift-A while your mouse is over the Application. Hit Ctrl-Shift-Q");

    // Moved and switched off in the Options window.
    c.OptionsItem.Click();
    OptionsControls& o = desk.w().optionsWindow.c;
    o.hotkeys[static_cast<int>(HotkeyAction::Unpin)].Clear.Click();
    HotkeyBox& focus = o.hotkeys[static_cast<int>(HotkeyAction::Focus)].Key;
    focus.ComboTypedByUser(Combo(kCtrlShift | kModAlt, 0x74));
    EXPECT_NE(c.Label1_1.Caption().find("Ctrl-Shift-F"), std::string::npos) << "typed, not yet taken";
    focus.EnterByUser();
    EXPECT_EQ(c.Label1_1.Caption(), "*To disable Tavorin, just hit Ctrl+Alt+Shift+F5 and hit Ctrl+Alt+Shift+F5 again to enable it. ");
    EXPECT_EQ(c.Label1_4.Caption(),
              "*To Force a Window to Stay Active hit Ctrl-Shift-A while your mouse is over the Application. Releasing it has no hotkey.");
    // A refused change leaves the line as it was.
    HotkeyBox& top = o.hotkeys[static_cast<int>(HotkeyAction::Top)].Key;
    top.ComboTypedByUser(Combo(kCtrlShift, 'A'));
    top.EnterByUser();
    EXPECT_NE(c.Label1_2.Caption().find("Ctrl-Shift-T"), std::string::npos);
}

TEST_F(HotkeyOptions, StoredCombinationsAreNamedFromTheStart) {
    Store("HotkeyTop", "Ctrl+Alt+T");
    Store("HotkeyBack", "");
    Start();
    EXPECT_EQ(desk.c().Label1_2.Caption(),
              "*To make application to Stay on Top then just hit Ctrl+Alt+T while your mouse is over the application. ");
    EXPECT_EQ(desk.c().Label1_3.Caption(), "*Ending stay on top has no hotkey.");
}

// What Windows or every program answers is never taken, typed or stored;
// the neighbours of each are free.
TEST_F(HotkeyOptions, CombinationsOfWindowsAndEveryProgramAreRefused) {
    Store("HotkeyWrap", "Alt+F4");  // as an older version took it from the box
    Store("HotkeyPark", "F9");
    Start();
    EXPECT_EQ(hk().StateOf(HotkeyAction::Wrap), HotkeyState::Reserved);
    EXPECT_EQ(hk().StateOf(HotkeyAction::Park), HotkeyState::Reserved);
    EXPECT_FALSE(Holds(Combo(kModAlt, 0x73)));
    EXPECT_FALSE(Holds(Combo(0, 0x78)));
    const auto writes = desk.sys.store.writes.size();
    constexpr int kAlt = kModAlt, kShift = kModShift;
    const HotkeyCombo refused[] = {
        Combo(kAlt, 'A'),          Combo(kAlt, 'L'),         Combo(kAlt, '4'),     Combo(kAlt, 0x73),
        Combo(kAlt, 0x09),         Combo(kAlt | kShift, 0x09), Combo(kAlt, 0x1B),  Combo(kAlt, 0x20),
        Combo(kModCtrl, 0x1B),     Combo(kCtrlShift, 0x1B),  Combo(kModWin, 'L'),  Combo(kCtrlAlt, 0x2E),
        Combo(0, 'E'),             Combo(0, 0x70),           Combo(0, 0x2E),       Combo(kShift, 'E'),
        Combo(kShift, '1'),
    };
    for (HotkeyCombo c : refused) {
        SCOPED_TRACE(PrintHotkey(c) + " " + std::to_string(c.modifiers) + "/" + std::to_string(c.key));
        EXPECT_EQ(hk().Check(HotkeyAction::Top, c), HotkeyState::Reserved);
        EXPECT_EQ(hk().Change(HotkeyAction::Top, c), HotkeyState::Reserved);
        EXPECT_FALSE(Holds(c));
        EXPECT_EQ(hk().InForce(HotkeyAction::Top), Combo(kCtrlShift, 'T'));
    }
    EXPECT_EQ(desk.sys.store.writes.size(), writes);
    const HotkeyCombo free[] = {Combo(kAlt | kShift, 'A'), Combo(kCtrlAlt, 0x73), Combo(kAlt, 0x74),
                                Combo(kModWin, 'K'),       Combo(0, 0x7C),         Combo(kShift, 0x74)};
    for (HotkeyCombo c : free) {
        SCOPED_TRACE(PrintHotkey(c));
        EXPECT_EQ(hk().Check(HotkeyAction::Top, c), HotkeyState::Ok);
        EXPECT_EQ(hk().Change(HotkeyAction::Top, c), HotkeyState::Ok);
        EXPECT_TRUE(Holds(c));
    }
}


}  // namespace
}  // namespace tav::testing
