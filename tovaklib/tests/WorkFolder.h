#pragma once

// A temporary program folder for one test, filled from the work-file fixtures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tovaklib::testing {

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << text;
}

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
    return ReadFile(std::filesystem::path(FUMIS_TEST_DATA_DIR) / name);
}

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class WorkFolder {
public:
    WorkFolder()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "tovaklib-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a temporary folder";
        }
        path_ = pattern;
    }
    ~WorkFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }

    void Write(const std::string& name, const std::string& text) const
    {
        WriteFile(File(name), text);
    }
    std::string Read(const std::string& name) const { return ReadFile(File(name)); }
    bool Has(const std::string& name) const { return std::filesystem::exists(File(name)); }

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

private:
    std::filesystem::path path_;
};

} // namespace tovaklib::testing
