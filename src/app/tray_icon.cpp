#include "app/tray_icon.h"

#include "app/main_window.h"

namespace tav {

namespace {
constexpr int kLeftButtonDown = 513;
constexpr int kRightButtonDown = 516;
}  // namespace

void TrayIcon::AddIconTray() {
    w_.Guard([&](int& step) {
        step = 1;
        w_.p.shell.TrayAdd(w_.Icon);
    });
}

void TrayIcon::RemoveIconTray() {
    w_.Guard([&](int& step) {
        step = 1;
        w_.p.shell.TrayRemove(w_.Icon);
    });
}

void TrayIcon::OnTrayMouse(int mouseMessage) {
    w_.Guard([&](int& step) {
        step = 1;
        if (mouseMessage == kRightButtonDown && w_.p.host.IsVisible()) w_.p.host.SetVisible(false);
        step = 2;
        if (mouseMessage == kLeftButtonDown || mouseMessage == kRightButtonDown) w_.p.host.SetVisible(true);
    });
}

}  // namespace tav
