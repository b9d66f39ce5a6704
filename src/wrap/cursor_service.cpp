#include "wrap/cursor_service.h"

#include <cmath>

#include "app/conversions.h"

namespace tav {

Point CMouse::Query() {
    Point pt{0, 0};  // a refused query reads as 0
    refused_ = !d_.GetCursorPos(pt);
    return pt;
}

float CMouse::X() { return static_cast<float>(Query().x); }
float CMouse::Y() { return static_cast<float>(Query().y); }

void CMouse::SetX(float v) {
    Point pt = Query();
    d_.SetCursorPos(ToInt32(static_cast<double>(v)), pt.y);
}

void CMouse::SetY(float v) {
    Point pt = Query();
    d_.SetCursorPos(pt.x, ToInt32(static_cast<double>(v)));
}

CMouse& CursorService::Mouse() {
    if (!mouse_) mouse_ = std::make_unique<CMouse>(d_);
    return *mouse_;
}

bool CursorService::MoveCursorTo(std::int16_t x, std::int16_t y) {
    try {
        return Mouse().MoveTo(x, y);
    } catch (const std::exception&) {
        return false;
    }
}

void CursorService::ReadCursorPositionInto(std::string& out) {
    Point pt{0, 0};
    bool refused = true;  // a read that never reached the platform is no reading either
    try {
        CMouse& mouse = Mouse();
        pt = mouse.Position();
        refused = mouse.LastQueryRefused();
    } catch (const std::exception&) {
    }
    lastReadRefused_ = refused;
    lastRead_ = pt;
    FormatPositionInto(out, pt.x, pt.y);
}

std::string CursorService::ReadCursorPosition() {
    std::string s;
    ReadCursorPositionInto(s);
    return s;
}

}  // namespace tav
