#include "app/settings_store.h"

namespace tav {

std::string ReadSetting(ISettingsStore& store, const std::string& section, const std::string& key,
                        const std::string& defaultText) {
    auto v = store.Read(section, key);
    return v ? *v : defaultText;
}

void WriteSetting(ISettingsStore& store, const std::string& section, const std::string& key,
                  const std::string& text) {
    store.Write(section, key, text);
}

}  // namespace tav
