#pragma once

#include <cstdint>
#include <string>

#include "app/settings_store.h"
#include "platform/controls.h"
#include "platform/platform.h"

namespace tav {

class StartupShortcut {
public:
    // No error box: every step of the switch that fails is skipped.
    struct Uses {
        Settings& settings;
        IShell& shell;
        IFiles& files;
        IStartupApproval& approval;
        CheckBox& Check4;
    };
    explicit StartupShortcut(Uses u) : u_(u) {}
    void SwitchClick();  // Check4
    // The start-up sequence's step for Check4: the stored switch goes into the
    // box, unless the user has switched the copy off in Task Manager since.
    void LoadStored(std::int16_t stored);

private:
    void Places(std::string& source, std::string& destination);
    Uses u_;
};

}  // namespace tav
