#include "startup/startup_shortcut.h"

#include "app/conversions.h"
#include "app/texts.h"

namespace tav {

namespace {

constexpr const char* kProfileSource = "\\Start Menu\\Programs\\Tavorin\\Tavorin.LNK";
constexpr const char* kProfileStartUp = "\\Start Menu\\Programs\\StartUp\\Tavorin.LNK";
constexpr const char* kOlderSource = "C:\\WINDOWS\\Start Menu\\Programs\\Tavorin\\Tavorin.LNK";
constexpr const char* kOlderStartUp = "c:\\WINDOWS\\Start Menu\\Programs\\StartUp\\Tavorin.LNK";
// Below the known folders.
constexpr const char* kGroupShortcut = "\\Tavorin\\Tavorin.LNK";
constexpr const char* kStartUpCopy = "\\Tavorin.LNK";
// The name Windows records the user's on/off switch of the copy under.
constexpr const char* kCopyName = "Tavorin.LNK";

// Each step that fails is skipped; the switch never shows the error box.
template <class F>
void Quietly(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

}  // namespace

// The shortcut and its copy in the user's folders as the system names them
// (redirected ones too); on a default profile these are the profile's
// "Start Menu" paths. Only when the system cannot say are the paths formed
// from the environment as before.
void StartupShortcut::Places(std::string& source, std::string& destination) {
    IFiles& files = u_.files;
    const std::string programs = files.FolderPath(UserFolder::Programs);
    const std::string startUp = files.FolderPath(UserFolder::StartUp);
    if (!programs.empty() && !startUp.empty()) {
        source = programs + kGroupShortcut;
        destination = startUp + kStartUpCopy;
    } else if (files.GetEnv("os") == "Windows_NT") {
        const std::string profile = files.GetEnv("userprofile");
        source = profile + kProfileSource;
        destination = profile + kProfileStartUp;
    } else {
        source = kOlderSource;
        destination = kOlderStartUp;
    }
}

void StartupShortcut::SwitchClick() {
    CheckBox& box = u_.Check4;
    IFiles& files = u_.files;
    if (box.Value() == 1) {
        std::string source, destination;
        Quietly([&] { Places(source, destination); });
        // Started from the portable zip, the program has no Start Menu
        // shortcut until it makes one: a link to the exe that runs now.
        Quietly([&] {
            if (!source.empty() && !files.FileExists(source)) files.MakeShortcutToProgram(source);
        });
        bool copied = false;
        Quietly([&] { copied = files.CopyFile(source, destination); });
        if (!copied) {
            // A switch that shows "on" while nothing will start at logon
            // would mislead: say so, and turn it back off (stored "0").
            Quietly([&] {
                std::string text = texts::kShortcutCopyFailed;
                text.replace(text.find("{path}"), 6, source);
                u_.shell.MessageBox(text);
            });
            Quietly([&] { box.SetValue(0); });
            return;
        }
        // A copy that Task Manager's Startup tab switched off stays in the
        // folder but is not run: ticking the box means "run it", so the old
        // "off" goes (Windows 7 keeps none, which is fine).
        Quietly([&] { u_.approval.Forget(kCopyName); });
    } else {
        Quietly([&] { files.DeleteFile(kOlderStartUp); });
        Quietly([&] { files.DeleteFile(files.GetEnv("userprofile") + kProfileStartUp); });
        // A redirected StartUp folder is not under the profile.
        Quietly([&] {
            const std::string startUp = files.FolderPath(UserFolder::StartUp);
            const std::string copy = startUp + kStartUpCopy;
            if (!startUp.empty() && copy != files.GetEnv("userprofile") + kProfileStartUp) files.DeleteFile(copy);
        });
        // No "off" of ours left behind to greet a later copy.
        Quietly([&] { u_.approval.Forget(kCopyName); });
    }
    Quietly([&] { u_.settings.Write(Setting::LaunchAtLogon, DecimalText(box.Value())); });
}

void StartupShortcut::LoadStored(std::int16_t stored) {
    StartupChoice choice = StartupChoice::None;
    Quietly([&] { choice = u_.approval.ChoiceFor(kCopyName); });
    if (stored == 1 && choice == StartupChoice::Disabled && u_.Check4.Value() == 0) {
        // Switched off in Task Manager after we stored "1": the user's newer
        // choice. The box stays clear, and the switch runs as for unticking
        // (copy and record removed, "0" stored), without a word.
        SwitchClick();
        return;
    }
    u_.Check4.SetValue(stored);
}

}  // namespace tav
