// The one description of the Options window: every control, its caption,
// place (twips, relative to its container) and font, as for the main window.
#pragma once

#include "platform/window_layout.h"

namespace tav {

inline constexpr const char* kOptionsWindowName = "Options";

WindowDescription OptionsWindowDescription();

}  // namespace tav
