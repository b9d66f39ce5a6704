// The texts a platform shows by itself: the window and box titles, the tray
// tip, the store's name, and the descriptions its errors carry. The core's
// own texts stand in app/texts.h, which takes these in.
#pragma once

#define TAVORIN_WEB_SITE "https://tavorin.example.org/"

namespace tav::texts {

inline constexpr const char* kAppTitle = "Tavorin 2.1";
inline constexpr const char* kTrayTip = "Tavorin 2.1";
inline constexpr const char* kAppName = "Tavorin";
inline constexpr const char* kWindowTitle = "Tavorin 2.1 - " TAVORIN_WEB_SITE;

// When the desktop cannot open the help page ({path}: the page's full path):
// the file is missing, or no program is set to open it.
inline constexpr const char* kHelpPageNotOpened = "The help page could not be opened:\r\n\r\n{path}";

inline constexpr const char* kErrTypeMismatch = "Type mismatch";
inline constexpr const char* kErrOverflow = "Overflow";
inline constexpr const char* kErrInvalidProperty = "Invalid property value";
inline constexpr const char* kErrInvalidCall = "Invalid procedure call or argument";

}  // namespace tav::texts
