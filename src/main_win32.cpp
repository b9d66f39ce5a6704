// tavorin.exe: builds the real platform around the main window model, runs
// the start-up sequence and then the message loop until the program ends.
#include "platform/win32/win32_services.h"  // first: it is how the platform layer includes <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "app/layout.h"
#include "app/main_window.h"
#include "platform/win32/win32_single_instance.h"
#include "platform/win32/win32_view.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // A second start brings the running copy forward and ends here, before it
    // has a window, a tray icon or a hotkey that would compete with the first.
    tav::win32::Win32SingleInstance single;
    if (single.AnotherIsRunning()) {
        single.ShowRunningCopy();
        return 0;
    }

    // Once, for the whole run: the shell's verbs (Help) and the shortcut calls
    // use COM on this thread. Apartment-threaded, OLE1 DDE off, as the shell
    // asks; never uninitialised, since the process simply ends.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

    INITCOMMONCONTROLSEX icc{};
    icc.dwSize = sizeof icc;
    icc.dwICC = ICC_STANDARD_CLASSES | ICC_HOTKEY_CLASS;
    InitCommonControlsEx(&icc);

    // The window exists (hidden) before the services, which need its handle
    // for timers, hotkeys and the tray; until Bind, their messages do nothing.
    tav::win32::Win32View view(instance, tav::MainWindowDescription());
    tav::win32::Win32SingleInstance::AcceptShowRequests(view.Hwnd());
    tav::win32::Win32Services services(view.Hwnd(), instance);
    view.AttachServices(services);

    tav::Platform platform{services.Desktop(), services.Store(), services.Shell(), services.Files(),
                           services.Loop(),    services.Hotkeys(), view,          services.Locale(),
                           services.StartupApproval(), services.Follow()};
    tav::MainWindow mainWindow(platform);
    services.Bind(mainWindow);
    view.CreateControls(mainWindow.c, mainWindow);

    // Shows the window at its end, unless it is to start in the tray.
    mainWindow.StartUp();
    return view.RunMessageLoop();
}
