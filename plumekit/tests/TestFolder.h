#pragma once

#include "TempFolder.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// A fresh temporary folder with the dispersion fixtures at hand.
class TempFolder : public testsupport::TempFolder {
public:
    // Copies every file of a fixture folder under FUMIS_TEST_DATA_DIR.
    void CopyFixture(const std::string& name) const
    {
        for (const auto& entry :
            std::filesystem::directory_iterator(std::filesystem::path(FUMIS_TEST_DATA_DIR) / name))
            std::filesystem::copy_file(entry.path(), path() / entry.path().filename(),
                std::filesystem::copy_options::overwrite_existing);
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
};
