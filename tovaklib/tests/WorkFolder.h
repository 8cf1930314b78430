#pragma once

// A temporary program folder for one test, filled from the work-file fixtures.

#include "TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tovaklib::testing {

// The lines of a CR LF text, without their line ends.
inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find("\r\n", begin);
        if (end == std::string::npos) {
            lines.push_back(text.substr(begin));
            break;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 2;
    }
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

inline std::string Fixture(const std::string& name)
{
    return testsupport::ReadBytes(std::filesystem::path(FUMIS_TEST_DATA_DIR) / name);
}

// A fresh temporary folder filled from the work-file fixtures.
class WorkFolder : public testsupport::TempFolder {
public:
    // Copies the standard site and run fixtures (one period, 100 acres, 24 hours).
    void WriteStandardWorkFiles(const std::string& runFixture = "driftbox_run.mls") const
    {
        Write("driftbox_set.mls", Fixture("driftbox_set.mls"));
        Write("driftbox_run.mls", Fixture(runFixture));
    }

    // Replaces line number (1-based) of a work file already in the folder.
    void ReplaceLine(const std::string& name, std::size_t number, const std::string& text) const
    {
        std::vector<std::string> lines = SplitLines(Read(name));
        lines.at(number - 1) = text;
        Write(name, JoinLines(lines));
    }

    // Cuts a work file after its first count lines.
    void KeepLines(const std::string& name, std::size_t count) const
    {
        std::vector<std::string> lines = SplitLines(Read(name));
        lines.resize(count);
        Write(name, JoinLines(lines));
    }
};

} // namespace tovaklib::testing
