// Windows' record of the user's on/off switch for files in the StartUp
// folder, as Explorer keeps it under the user's registry key
// ...\Explorer\StartupApproved\StartupFolder: one binary value per file name
// (names in any case). Windows 7 has no such key and never makes one;
// Windows 8 to 11 make it when the user first flips a switch.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/fake_release.h"
#include "platform/platform.h"

namespace tav::fake {

class FakeStartupApproval : public IStartupApproval {
public:
    StartupChoice ChoiceFor(const std::string& fileName) override;
    bool Forget(const std::string& fileName) override;

    // Test side. What Task Manager's Startup tab writes when the user
    // switches the file off (03 and the time) or on again (02); on Windows 7
    // there is no tab, and this does nothing.
    void UserSwitched(const std::string& fileName, std::vector<std::uint8_t> recorded);
    // The recorded bytes, none when there is no value (or no key).
    std::optional<std::vector<std::uint8_t>> Recorded(const std::string& fileName) const;
    bool KeyExists() const { return key_.has_value(); }

    WindowsRelease release = WindowsRelease::Windows11;
    bool refuseWrites = false;  // the key is there but may not be changed
    std::vector<std::string> log;  // "forget NAME"

private:
    // Value names compare without regard to case, as the registry's do.
    std::optional<std::map<std::string, std::vector<std::uint8_t>>> key_;
};

}  // namespace tav::fake
