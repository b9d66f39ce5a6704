// The mouse itself: relative moves as a mouse sends them (SendInput without
// MOUSEEVENTF_ABSOLUTE), which go on being reported where the pointer stops
// at an edge, and a look at what raw input reports for them.
#include "driver.h"

namespace e2e {
namespace {

void SendRelative(int dx, int dy) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = dx;
    in.mi.dy = dy;
    in.mi.dwFlags = MOUSEEVENTF_MOVE;
    if (SendInput(1, &in, sizeof in) != 1) Fail("SendInput refused a relative move");
}

struct RawSum {
    long long dx = 0, dy = 0;
    int reports = 0, absolute = 0;
};

LRESULT CALLBACK ProbeProc(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INPUT) {
        auto* sum = reinterpret_cast<RawSum*>(GetWindowLongPtrW(w, GWLP_USERDATA));
        RAWINPUT raw{};
        UINT size = sizeof raw;
        if (sum && GetRawInputData(reinterpret_cast<HRAWINPUT>(lParam), RID_INPUT, &raw, &size,
                                   sizeof(RAWINPUTHEADER)) != static_cast<UINT>(-1) &&
            raw.header.dwType == RIM_TYPEMOUSE) {
            ++sum->reports;
            if (raw.data.mouse.usFlags & MOUSE_MOVE_ABSOLUTE) ++sum->absolute;
            sum->dx += raw.data.mouse.lLastX;
            sum->dy += raw.data.mouse.lLastY;
        }
    }
    return DefWindowProcW(w, msg, wParam, lParam);
}

void Pump() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
}

}  // namespace

void Nudge(int n, int dx, int dy, int gapMs) {
    for (int i = 0; i < n; ++i) {
        SendRelative(dx, dy);
        Sleep(static_cast<DWORD>(gapMs));
    }
}

std::string ProbeRawMotion(int n, int dx, int dy) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TavorinE2eRawProbe";
    RegisterClassW(&wc);
    HWND w = CreateWindowExW(0, wc.lpszClassName, L"raw probe", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                             wc.hInstance, nullptr);
    if (!w) Fail("cannot create the raw input probe's window");
    RawSum sum;
    SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&sum));
    RAWINPUTDEVICE device{0x01, 0x02, RIDEV_INPUTSINK, w};
    if (!RegisterRawInputDevices(&device, 1, sizeof device)) Fail("RegisterRawInputDevices refused");
    POINT before{}, after{};
    GetCursorPos(&before);
    for (int i = 0; i < n; ++i) {
        SendRelative(dx, dy);
        Sleep(15);
        Pump();
    }
    for (long long start = NowMs(); NowMs() - start < 300; Sleep(10)) Pump();
    GetCursorPos(&after);
    device.dwFlags = RIDEV_REMOVE;
    device.hwndTarget = nullptr;
    RegisterRawInputDevices(&device, 1, sizeof device);
    DestroyWindow(w);
    return " reports=" + std::to_string(sum.reports) + " absolute=" + std::to_string(sum.absolute) +
           " raw=" + std::to_string(sum.dx) + "," + std::to_string(sum.dy) + " pointer=" + PointText(before) + "->" +
           PointText(after);
}

}  // namespace e2e
