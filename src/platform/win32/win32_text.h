// The program keeps text as UTF-8; Windows speaks UTF-16. Conversions happen
// here, at the edge, so titles and paths in any script survive the trip.
#pragma once

#include <string>
#include <string_view>

namespace tav::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace tav::win32
