#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace tav {

// The pointer as two properties. A query that fails reads as 0.
class CMouse {
public:
    explicit CMouse(IDesktop& d) : d_(d) {}
    float X();
    float Y();
    void SetX(float v);
    void SetY(float v);

private:
    Point Query();
    IDesktop& d_;
};

// MoveCursorTo and ReadCursorPosition over one shared CMouse made on first use.
// Neither ever reports an error.
class CursorService {
public:
    explicit CursorService(IDesktop& d) : d_(d) {}
    void MoveCursorTo(std::int16_t x, std::int16_t y);
    std::string ReadCursorPosition();
    // Same text into a caller's buffer: the resting ticks allocate nothing.
    void ReadCursorPositionInto(std::string& out);

private:
    CMouse& Mouse();
    IDesktop& d_;
    std::unique_ptr<CMouse> mouse_;
};

}  // namespace tav
