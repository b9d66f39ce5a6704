#include "wrap/wrap_options.h"

#include "app/conversions.h"
#include "app/texts.h"

namespace tav {

namespace {

// The calibration is the wrap tick's interval in milliseconds.
std::optional<int> AcceptedWrapInterval(const std::string& text, const NumberLocale& loc) {
    auto v = ParseNumber(text, loc);
    if (!v || *v < 10 || *v > 1000) return std::nullopt;
    return ToInt32(*v);
}

std::int16_t LastPixel(double twips, double twipsPerPixel) {
    return ToInt16(twips / twipsPerPixel - 1);
}

}  // namespace

void WrapOptions::MouseWrapOptions() {
    const NumberLocale& loc = u_.locale;
    u_.errors.Guard([&](int& step) {
        // Steps 1 to 4: the edges' switches, in table order.
        const auto edges = WrapEdges();
        for (std::size_t i = 0; i < kEdgeCount; ++i) {
            step = static_cast<int>(i) + 1;
            u_.edges[i]->SetValue(ToInt16(u_.settings.Read(edges[i].setting), loc));
        }
        step = 5;
        u_.Check7.SetValue(ToInt16(u_.settings.Read(Setting::WrapOnLaunch), loc));
        step = 6;
        if (u_.Check7.Value() == 1)
            u_.Command20.Click();
        else
            u_.Command10.Click();
        step = 7;
        // Shown as stored, letters too; only an accepted number is applied.
        u_.Text7777.SetText(u_.settings.Read(Setting::WrapCalibration));
        if (auto ms = AcceptedWrapInterval(u_.Text7777.Text(), loc)) u_.TimerWrap.SetInterval(*ms);
        MeasureSteps(step, 8);
    });
}

void WrapOptions::MeasureScreen() {
    u_.errors.Guard([&](int& step) { MeasureSteps(step, 1); });
}

void WrapOptions::MeasureSteps(int& step, int first) {
    step = first;
    const ScreenTwips screen = InTwips(u_.desktop.PrimaryScreen());
    u_.wrapEngine.ScreenMaxX = LastPixel(screen.width, screen.perPixelX);
    step = first + 1;
    u_.wrapEngine.ScreenMaxY = LastPixel(screen.height, screen.perPixelY);
    step = first + 2;
    // A push awaited on an edge of the old desktop would land by its old far edge.
    u_.wrapEngine.StopPush();
    u_.wrapEngine.Monitors =
        MonitorLayout::Of(u_.desktop.Monitors(), u_.wrapEngine.ScreenMaxX, u_.wrapEngine.ScreenMaxY);
}

void WrapOptions::Enable() {
    u_.errors.Guard([&](int& step) {
        step = 1;
        u_.TimerWrap.SetEnabled(true);
        step = 2;
        u_.LabelWrap.SetCaption(texts::kWrapOn);
        step = 3;
        u_.ShapeWrap.SetFill(kGreen);
    });
}

void WrapOptions::Disable() {
    u_.errors.Guard([&](int& step) {
        step = 1;
        u_.LabelWrap.SetCaption(texts::kWrapOff);
        step = 2;
        u_.TimerWrap.SetEnabled(false);
        u_.wrapEngine.StopPush();
        step = 3;
        u_.ShapeWrap.SetFill(kRed);
    });
}

void WrapOptions::EdgeOrLaunchClick(Setting setting, int checkValue) {
    u_.errors.Guard([&](int& step) {
        step = 1;
        u_.settings.Write(setting, SwitchText(checkValue));
    });
}

void WrapOptions::CalibrationLostFocus() {
    TextBox& box = u_.Text7777;
    u_.errors.Guard([&](int& step) {
        step = 1;
        const std::string t = box.Text();
        if (!IsNumeric(t, u_.locale)) {
            u_.shell.MessageBox(texts::kWrapCalibrationNotNumeric);
            box.SetText(texts::kWrapCalibrationReset);
            return;
        }
        step = 2;
        auto ms = AcceptedWrapInterval(t, u_.locale);
        if (!ms) {
            u_.shell.MessageBox(texts::kWrapCalibrationOutOfRange);
            box.SetText(texts::kWrapCalibrationReset);
            return;
        }
        step = 3;
        u_.TimerWrap.SetInterval(*ms);
        step = 4;
        u_.settings.Write(Setting::WrapCalibration, t);
    });
}

}  // namespace tav
