#include "platform/fake/fake_startup_approval.h"

#include <cctype>

namespace tav::fake {
namespace {

std::string Folded(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

StartupChoice FakeStartupApproval::ChoiceFor(const std::string& fileName) {
    const auto recorded = Recorded(fileName);
    return recorded ? StartupChoiceOf(*recorded) : StartupChoice::None;
}

bool FakeStartupApproval::Forget(const std::string& fileName) {
    log.push_back("forget " + fileName);
    // Deleting from a key that is not there, or a value that is not, finds
    // nothing to do: the registry answers "not found", which is no failure.
    if (!key_ || !key_->count(Folded(fileName))) return true;
    if (refuseWrites) return false;
    key_->erase(Folded(fileName));
    return true;
}

void FakeStartupApproval::UserSwitched(const std::string& fileName, std::vector<std::uint8_t> recorded) {
    if (release == WindowsRelease::Windows7) return;
    if (!key_) key_.emplace();
    (*key_)[Folded(fileName)] = std::move(recorded);
}

std::optional<std::vector<std::uint8_t>> FakeStartupApproval::Recorded(const std::string& fileName) const {
    if (!key_) return std::nullopt;
    const auto it = key_->find(Folded(fileName));
    if (it == key_->end()) return std::nullopt;
    return it->second;
}

}  // namespace tav::fake
