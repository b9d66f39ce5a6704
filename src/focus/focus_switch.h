#pragma once

namespace tav {

class MainWindow;

class FocusSwitch {
public:
    explicit FocusSwitch(MainWindow& w) : w_(w) {}
    void EnableFocusing();   // Command1
    void DisableFocusing();  // Command9
    void ToggleFocusing();   // menu EnableDisable
    void CommitFocusDelay(); // Text1 lost focus

private:
    MainWindow& w_;
};

}  // namespace tav
