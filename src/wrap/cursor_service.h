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
    // Both coordinates from one query: two queries could come from two
    // moments and make a position the pointer never had.
    Point Position() { return Query(); }
    // One move to (x, y); false when the platform refused it.
    bool MoveTo(std::int32_t x, std::int32_t y) { return d_.SetCursorPos(x, y); }
    // Whether the platform refused the latest query (its coordinate read 0).
    bool LastQueryRefused() const { return refused_; }

private:
    Point Query();
    IDesktop& d_;
    bool refused_ = false;
};

// MoveCursorTo and ReadCursorPosition over one shared CMouse made on first use.
// Neither ever reports an error.
class CursorService {
public:
    explicit CursorService(IDesktop& d) : d_(d) {}
    // One move straight to (x, y): a move in two steps would pass through a
    // point that may lie on no monitor (an L-shaped layout), where the system
    // clamps it. False when the platform refused the move; callers that must
    // know where the pointer went read it back.
    bool MoveCursorTo(std::int16_t x, std::int16_t y);
    std::string ReadCursorPosition();
    // Same text into a caller's buffer: the resting ticks allocate nothing.
    void ReadCursorPositionInto(std::string& out);
    // Whether the latest read got its text from a refused query ("0, 0" that
    // is no position: the desktop is locked or another desktop has the input).
    // The ticks that act on the position take such a read for no reading.
    bool LastReadRefused() const { return lastReadRefused_; }
    // The position the latest read made its text of.
    Point LastReadPoint() const { return lastRead_; }

private:
    CMouse& Mouse();
    IDesktop& d_;
    std::unique_ptr<CMouse> mouse_;
    bool lastReadRefused_ = false;
    Point lastRead_{};
};

}  // namespace tav
