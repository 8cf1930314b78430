#pragma once

// Runs a test under a locale that writes and reads numbers with a decimal comma, as a German
// desktop does, so a number form that follows the locale shows up as a failure. Header-only,
// shared by every suite.

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace testsupport {

class CommaDecimalLocale {
public:
    // Sets the C and the C++ global locale; Active() is false when the machine lacks the locale
    // (scripts/setup.sh generates it), and then nothing is changed.
    CommaDecimalLocale()
        : previousC_(std::setlocale(LC_ALL, nullptr))
    {
        if (std::setlocale(LC_ALL, kName) == nullptr) {
            return;
        }
        try {
            previousCpp_ = std::locale::global(std::locale(kName));
            active_ = true;
        } catch (const std::runtime_error&) {
            std::setlocale(LC_ALL, previousC_.c_str());
        }
    }
    ~CommaDecimalLocale()
    {
        if (active_) {
            std::locale::global(previousCpp_);
        }
        std::setlocale(LC_ALL, previousC_.c_str());
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale(CommaDecimalLocale&&) = delete;
    CommaDecimalLocale& operator=(CommaDecimalLocale&&) = delete;

    [[nodiscard]] bool Active() const { return active_; }

    static constexpr const char* kName = "de_DE.UTF-8";

private:
    std::string previousC_;
    std::locale previousCpp_;
    bool active_ = false;
};

} // namespace testsupport
