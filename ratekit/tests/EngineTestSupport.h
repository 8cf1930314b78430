#pragma once

#include "EngineState.h"
#include "ratekit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ratekit::testing {

// A folder of its own under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "ratekit-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

    [[nodiscard]] std::optional<std::string> read(const std::string& name) const
    {
        std::ifstream file(path_ / name, std::ios::binary);
        if (!file) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    [[nodiscard]] bool exists(const std::string& name) const
    {
        return std::filesystem::exists(path_ / name);
    }

    // Copies of the key tables as staged in the program folder.
    void stageKeyTables() const
    {
        for (const char* name : { "FMKey.mls", "EFKey.mls" }) {
            std::filesystem::copy_file(std::filesystem::path(FUMIS_PROGRAM_DIR) / name,
                path_ / name, std::filesystem::copy_options::overwrite_existing);
        }
    }

    // Calls the engine's entry as the program does: the calculation type and the folder text
    // with their lengths, neither terminated for the engine's sake.
    [[nodiscard]] int32_t runEngine(std::string calcType) const
    {
        std::string folder = path_.string();
        return calcer(calcType.data(), folder.data(), static_cast<int32_t>(calcType.size()),
            static_cast<int32_t>(folder.size()));
    }

    // The summary's lines without their CR LF ends; empty when there is no summary.
    [[nodiscard]] std::vector<std::string> summaryLines() const
    {
        std::vector<std::string> lines;
        const auto text = read("semis4.mls");
        if (!text) {
            return lines;
        }
        std::size_t start = 0;
        while (start < text->size()) {
            const std::size_t end = text->find("\r\n", start);
            EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
            if (end == std::string::npos) {
                break;
            }
            lines.push_back(text->substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

private:
    std::filesystem::path path_;
};

// The value of a summary line (after " =  "), or nothing without that key.
inline std::optional<std::string> summaryValue(
    const std::vector<std::string>& lines, const std::string& key)
{
    for (const std::string& line : lines) {
        if (line.compare(0, 5, " " + key) == 0) {
            return line.substr(9);
        }
    }
    return std::nullopt;
}

// The default classic broadcast brush burn, as the program writes it.
inline const char* const kDefaultClassicInput = "&Classic\r\n"
                                                "CT = 'ClassicFumis',\r\n"
                                                "FIRNAM = 'New Burn',\r\n"
                                                "DATE = '12/31/2000',\r\n"
                                                "BRNTYP = 'BROADCAST',\r\n"
                                                "FIRTYP = 'BRUSH',\r\n"
                                                "FLOAD = 2.75,\r\n"
                                                "FLINT = 200,\r\n"
                                                "FDUR = 4,\r\n"
                                                "FAREA = 20\r\n"
                                                "/\r\n";

// Each test starts from the state of a freshly loaded library.
class FreshEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        engineState() = EngineState {};
        folder.stageKeyTables();
    }
    TemporaryFolder folder;
};

} // namespace ratekit::testing
