// The bench program's count of heap allocations (global operator new).
#pragma once

namespace tav::bench {

extern long long allocations;

}  // namespace tav::bench
