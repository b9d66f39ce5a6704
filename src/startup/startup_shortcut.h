#pragma once

namespace tav {

class MainWindow;

class StartupShortcut {
public:
    explicit StartupShortcut(MainWindow& w) : w_(w) {}
    void SwitchClick();  // Check4

private:
    MainWindow& w_;
};

}  // namespace tav
