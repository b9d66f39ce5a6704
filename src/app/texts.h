// Every text the user can see, once. Misspellings and trailing blanks are the
// program's own and stay exactly as they are: users and their documentation
// know them. Captions of controls stand in the layout table; the texts a
// platform shows by itself (titles, error descriptions) stand beside the
// platform interfaces and belong to tav::texts all the same.
#pragma once

#include "platform/platform_texts.h"

namespace tav::texts {

// Fixed at build time; the help page ships next to the program.
inline constexpr const char* kAboutAuthor = "The Tavorin developers";
inline constexpr const char* kAboutEmail = "tavorin@example.org";
inline constexpr const char* kAboutWebSite = TAVORIN_WEB_SITE;
// A bare file name: the host opens tavorin.htm from the program's folder, so Help works
// offline. A build may set an on-line address instead.
inline constexpr const char* kHelpPageAddress = "tavorin.htm";

inline constexpr const char* kAboutLine3 = "Written By: ";
inline constexpr const char* kAboutLine4 = "Email: ";
inline constexpr const char* kAboutLine5 = "Web Site: ";

inline constexpr const char* kFocusEnabled = "Auto Focusing is Enabled";
inline constexpr const char* kFocusDisabled = "Auto Focusing is Disabled";
inline constexpr const char* kDelayNotNumeric = "The vaule must be numberic between 1 and 59999";
inline constexpr const char* kDelayOutOfRange = "The value must be numeric between 1 and 59999";
inline constexpr const char* kDelayReset = "250";

inline constexpr const char* kWrapOn = "Mouse Wrap is On";
inline constexpr const char* kWrapOff = "Mouse Wrap is Off";
inline constexpr const char* kWrapCalibrationNotNumeric = "The Value should be Numeric";
inline constexpr const char* kWrapCalibrationOutOfRange = "The value must be numeric between 10 and 1000";
inline constexpr const char* kWrapCalibrationReset = "100";

inline constexpr const char* kIdleDelayNotNumeric = "The Idle Delay must be a number of seconds";
inline constexpr const char* kIdleDelayReset = "5";

// {path} is replaced by the shortcut the program looked for.
inline constexpr const char* kShortcutCopyFailed =
    "Tavorin could not be set to start with Windows: its Start Menu shortcut was not found or could not be copied.\r\n\r\nLooked for: {path}";

// The main window's instruction lines; {key} is the combination in force
// (the defaults as the lines always wrote them, "Ctrl-Shift-F"). The fourth
// line is the pin's sentence and the release's.
inline constexpr const char* kHelpFocus = "*To disable Tavorin, just hit {key} and hit {key} again to enable it. ";
inline constexpr const char* kHelpTop =
    "*To make application to Stay on Top then just hit {key} while your mouse is over the application. ";
inline constexpr const char* kHelpBack =
    "*To stop it from Staying on Top just {key} again while your mouse is over the application.";
inline constexpr const char* kHelpPin = "*To Force a Window to Stay Active hit {key} while your mouse is over the Application. ";
inline constexpr const char* kHelpUnpin = "Hit {key}";
// The same lines while the action has no hotkey.
// (File > Options... gives each one.)
inline constexpr const char* kHelpFocusOff = "*Switching Tavorin off and on has no hotkey. ";
inline constexpr const char* kHelpTopOff = "*Making a window stay on top has no hotkey. ";
inline constexpr const char* kHelpBackOff = "*Ending stay on top has no hotkey.";
inline constexpr const char* kHelpPinOff = "*Keeping a window active has no hotkey. ";
inline constexpr const char* kHelpUnpinOff = "Releasing it has no hotkey.";

// {keys} is replaced by the combinations, e.g. "Ctrl+Shift+T, Ctrl+Shift+Q".
inline constexpr const char* kHotkeysTaken =
    "These hotkeys are already used by another program and will not work in Tavorin: {keys}";

// The Options window's own texts (its captions stand in its layout table).
inline constexpr const char* kOptionsTitle = "Tavorin Options";
inline constexpr const char* kHotkeyTaken = "Taken by another program";
inline constexpr const char* kHotkeyShared = "Already used for another action";
inline constexpr const char* kHotkeyUnusable = "This key cannot be a hotkey";
inline constexpr const char* kHotkeyReserved = "Windows and other programs use it";
inline constexpr const char* kHotkeyPressEnter = "Press Enter to use it";
// After a range, when closing found a number out of it, before the value in force and ".".
inline constexpr const char* kValueInForce = " In force: ";
inline constexpr const char* kOptionNotStored = "Could not be stored";
inline constexpr const char* kSuspendKeyNone = "None";
inline constexpr const char* kWrapCornerRange = "The corner zone takes a number of pixels from 0 to 200.";
inline constexpr const char* kWrapPushRange = "The push takes a number of pixels from 0 to 400.";
inline constexpr const char* kOnTopOpacityRange = "The opacity takes a percentage from 20 to 100.";
// The status line of a list of programs (never followed, kept on top); {program} is the program's file name.
inline constexpr const char* kPickArmed = "Click a window to add its program (Esc cancels).";
inline constexpr const char* kPickAdded = "Added {program}.";
inline constexpr const char* kPickListed = "{program} is in the list already.";
inline constexpr const char* kPickUnreadable = "The program of that window could not be read.";
// The focus follower's last decision, in the order of DecisionReport::Why;
// {program} is a program's file name, {ms} a number.
inline constexpr const char* kWhyNone = "Nothing yet: move the pointer onto a window.";
inline constexpr const char* kWhyUnknown = "a closed window";
inline constexpr const char* kWhy[] = {
    "Followed {program} after {ms} ms",
    "Not followed: the window of {program} has no title",
    "Not followed: {program} is on the ignore list",
    "Not followed: the pointer is on the monitor of the window in front",
    "Held back: the pause key is held",
    "Kept {program} in front: it is pinned",
    "Not followed: the pointer only crossed {program}",
    "Paused: a full-screen program is in front",
    "Held back: a menu is open",
    "Held back: a drag, move or resize is under way",
    "Held back: Start or a shell flyout is open",
    "Not followed: {program} runs elevated",
    "Held back: {program} is not responding",
    "Not followed: {program} is minimized",
    "Held back: the screen saver is running",
    "Held back: the lock screen or a consent prompt has the input",
    "Not followed: Windows refused to bring {program} forward",
    "Not followed: {program} never takes the keyboard",
};
inline constexpr const char* kRaiseAfterRange = "Raise after takes milliseconds from 0 to 10000.";

}  // namespace tav::texts
