#pragma once

namespace tav {

class MainWindow;

class WrapOptions {
public:
    explicit WrapOptions(MainWindow& w) : w_(w) {}
    void MouseWrapOptions();
    void Enable();   // Command20
    void Disable();  // Command10
    // Clicks of Check7, Check8, Check10, Check11, Check12.
    void EdgeOrLaunchClick(const char* key, int checkValue);
    void CalibrationLostFocus();  // Text7777

private:
    MainWindow& w_;
};

}  // namespace tav
