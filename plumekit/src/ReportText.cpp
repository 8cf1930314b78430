#include "ReportText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plumekit {

namespace {

constexpr double kSmallestPlain = 1e-4;
constexpr double kLargestPlain = 1e7;
constexpr double kLargestPlainDecimal = 1e15;

std::string Pad(std::string text, int width)
{
    if (width > 0 && text.size() < static_cast<size_t>(width))
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

// The power of ten of the leading digit; only called for finite, non-zero values, whose power
// lies within -324..308.
int LeadingDigitPower(double magnitude)
{
    return static_cast<int>(std::floor(std::log10(magnitude)));
}

bool WriteAll(int descriptor, const std::string& text)
{
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<size_t>(count);
    }
    return true;
}

} // namespace

std::string FormatFixed(double value, int significant, int width)
{
    significant = std::clamp(significant, 1, 6);
    if (!std::isfinite(value))
        return Pad("-", width);
    const double magnitude = std::fabs(value);
    if (magnitude == 0)
        return Pad("0", width);
    if (magnitude < kSmallestPlain || magnitude >= kLargestPlain)
        return Pad(fmt::format("{:.{}e}", value, significant - 1), width);
    const int decimals = std::max(significant - 1 - LeadingDigitPower(magnitude), 0);
    return Pad(fmt::format("{:.{}f}", value, decimals), width);
}

std::string FormatTableNumber(double value)
{
    if (!std::isfinite(value))
        return "";
    return fmt::format("{:.6g}", value);
}

std::string FormatPlainDecimal(double value)
{
    if (!std::isfinite(value))
        return "";
    const double magnitude = std::fabs(value);
    if (magnitude >= kLargestPlainDecimal)
        return fmt::format("{:.6g}", value);
    if (magnitude == 0)
        return "0";
    // Six significant digits, at most 12 decimals (values below 1e-12 read as 0).
    const int decimals = std::clamp(5 - LeadingDigitPower(magnitude), 0, 12);
    std::string text = fmt::format("{:.{}f}", value, decimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string FormatEntered(double value)
{
    if (!std::isfinite(value))
        return "-";
    return fmt::format("{:.7g}", value);
}

std::string Left(const std::string& text, size_t width)
{
    std::string cut = text.substr(0, width);
    cut.append(width - cut.size(), ' ');
    return cut;
}

std::string Right(const std::string& text, size_t width)
{
    if (text.size() >= width)
        return text;
    return std::string(width - text.size(), ' ') + text;
}

std::vector<std::string> WrapWords(const std::string& text, size_t width)
{
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    while (words >> word) {
        while (word.size() > width) {
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            lines.push_back(word.substr(0, width));
            word.erase(0, width);
        }
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

bool WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    std::string temporary
        = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    // mkstemp creates 0600; a report is an ordinary file that the user's other tools read.
    ::fchmod(descriptor, 0644);
    const bool written = WriteAll(descriptor, text);
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace plumekit
