// Run-time errors carry the classic error numbers users and support know.
#pragma once

#include <exception>
#include <string>

namespace tav {

// The descriptions are the fixed texts of platform_texts.h, so the error
// holds a pointer to one: std::runtime_error would bring the library's
// copy-on-write string and its exception family into the exe (some 40 KB)
// for a text that never changes.
class RuntimeError : public std::exception {
public:
    RuntimeError(int number, const char* description) : number_(number), description_(description) {}
    int Number() const { return number_; }
    std::string Description() const { return description_; }
    const char* what() const noexcept override { return description_; }

private:
    int number_;
    const char* description_;
};

inline constexpr int kErrInvalidCall = 5;
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrInvalidProperty = 380;

RuntimeError TypeMismatch();
RuntimeError Overflow();
RuntimeError InvalidPropertyValue();
RuntimeError StoreRefused();

}  // namespace tav
