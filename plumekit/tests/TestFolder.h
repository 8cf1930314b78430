#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh temporary folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "plumekit-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Copies every file of a fixture folder under FUMIS_TEST_DATA_DIR.
    void CopyFixture(const std::string& name) const
    {
        for (const auto& entry :
            std::filesystem::directory_iterator(std::filesystem::path(FUMIS_TEST_DATA_DIR) / name))
            std::filesystem::copy_file(entry.path(), path_ / entry.path().filename(),
                std::filesystem::copy_options::overwrite_existing);
    }

    void Write(const std::string& fileName, const std::string& text) const
    {
        std::ofstream(path_ / fileName, std::ios::binary) << text;
    }

    std::string Read(const std::string& fileName) const
    {
        std::ifstream file(path_ / fileName, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The file's lines without their CR LF ends.
    std::vector<std::string> Lines(const std::string& fileName) const
    {
        std::vector<std::string> lines;
        std::istringstream text(Read(fileName));
        std::string line;
        while (std::getline(text, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    bool Exists(const std::string& fileName) const
    {
        return std::filesystem::exists(path_ / fileName);
    }

private:
    std::filesystem::path path_;
};
