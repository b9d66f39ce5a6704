#pragma once

namespace tav {

class MainWindow;

// The notification-area icon shows the main window's current icon; the shell
// knows it by that picture, so it is removed before the picture changes and
// added after.
class TrayIcon {
public:
    explicit TrayIcon(MainWindow& w) : w_(w) {}
    void AddIconTray();
    void RemoveIconTray();
    // A mouse message (WM_LBUTTONDOWN = 513, WM_RBUTTONDOWN = 516, ...) that
    // happened over the icon, delivered through the private callback message.
    void OnTrayMouse(int mouseMessage);

private:
    MainWindow& w_;
};

}  // namespace tav
