#include "ReportText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace plumekit {

std::string FormatFixed(double value, int significant, int width)
{
    char buffer[64];
    const double magnitude = std::fabs(value);
    if (magnitude != 0 && magnitude < 1e-4) {
        std::snprintf(buffer, sizeof buffer, "%*.*e", width, significant - 1, value);
    } else {
        const int leadingDigitPower
            = magnitude == 0 ? 0 : static_cast<int>(std::floor(std::log10(magnitude)));
        const int decimals = std::max(significant - 1 - leadingDigitPower, 0);
        std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
    }
    return buffer;
}

std::string FormatTableNumber(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

std::string FormatEntered(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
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
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    for (const std::string& line : lines)
        file << line << "\r\n";
    file.close();
    return !file.fail();
}

} // namespace plumekit
