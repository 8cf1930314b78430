#pragma once

#include "EngineState.h"
#include "ratekit.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ratekit::testing {

// A folder of its own for one test, with the engine's files and entry at hand.
class TemporaryFolder : public testsupport::TempFolder {
public:
    // Copies of the key tables as staged in the program folder.
    void stageKeyTables() const
    {
        for (const char* name : { "FMKey.mls", "EFKey.mls" }) {
            std::filesystem::copy_file(std::filesystem::path(FUMIS_PROGRAM_DIR) / name,
                *this / name, std::filesystem::copy_options::overwrite_existing);
        }
    }

    // Calls the engine's entry as the program does: the calculation type and the folder text
    // with their lengths, neither terminated for the engine's sake.
    [[nodiscard]] int32_t runEngine(std::string calcType) const
    {
        std::string folder = path().string();
        return calcer(calcType.data(), folder.data(), static_cast<int32_t>(calcType.size()),
            static_cast<int32_t>(folder.size()));
    }

    // The summary's lines without their CR LF ends; empty when there is no summary.
    [[nodiscard]] std::vector<std::string> summaryLines() const
    {
        std::vector<std::string> lines;
        const std::string text = Read("semis4.mls");
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
            if (end == std::string::npos) {
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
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
