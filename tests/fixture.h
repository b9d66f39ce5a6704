// A main window on a simulated desktop, with helpers that act as the user.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_window.h"
#include "platform/fake/fake_services.h"

namespace tav::testing {

class Desk {
public:
    Desk() { sys.loop.onTimer = [this](int id) { w().OnTimer(id); }; }
    // Builds the window (as the program does at launch) with the store as seeded.
    MainWindow& Start() {
        platform = std::make_unique<Platform>(sys.MakePlatform());
        window = std::make_unique<MainWindow>(*platform);
        window->StartUp();
        return *window;
    }
    MainWindow& w() { return *window; }
    Controls& c() { return window->c; }
    void Advance(long long ms) { sys.loop.Advance(ms); }
    void Type(TextBox& box, const std::string& text) {
        box.TextTypedByUser(text);
        box.LostFocus();
    }
    std::string Stored(const std::string& section, const std::string& key) {
        return sys.store.Get(section, key).value_or("<absent>");
    }
    // The message box text "number CR LF CR LF location CR LF description".
    static std::string ErrorBox(int number, int location, const std::string& description) {
        return std::to_string(number) + "\r\n\r\n" + std::to_string(location) + "\r\n" + description;
    }

    fake::FakeSystem sys;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<MainWindow> window;
};

}  // namespace tav::testing
