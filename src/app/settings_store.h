// Reading and writing the program's settings at the moment they are needed.
#pragma once

#include <string>

#include "platform/platform.h"

namespace tav {

// The stored text, or the default when the key was never written (an empty
// stored text is a value, not an absence).
std::string ReadSetting(ISettingsStore& store, const std::string& section, const std::string& key,
                        const std::string& defaultText);
void WriteSetting(ISettingsStore& store, const std::string& section, const std::string& key,
                  const std::string& text);

// Switches are stored as "1" when ticked and "0" otherwise (clear or greyed).
inline const char* SwitchText(int checkValue) { return checkValue == 1 ? "1" : "0"; }

}  // namespace tav
