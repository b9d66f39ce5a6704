// The Windows releases the simulated desktop tells apart where they differ.
#pragma once

namespace tav::fake {

enum class WindowsRelease { Windows7, Windows8, Windows10, Windows11 };

}  // namespace tav::fake
