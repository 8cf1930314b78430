// Folders and files a user's machine may hand the program: a folder that cannot be written,
// files that are folders or links to an endless device, names with blanks and accented letters,
// and a scenario file of 100 MB of garbage. Each must come back as a clear message, quickly and
// without filling memory.
#include "scenario/EngineInputFile.h"
#include "scenario/FuelModelTable.h"
#include "scenario/ScenarioFile.h"
#include "scenario/Standards.h"
#include "scenario/TextFiles.h"
#include "scenario/WorkFiles.h"

#include "TempFolder.h"

#include "WithoutRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace fumis {
namespace {

using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

const std::filesystem::path kShippedFuelModels
    = std::filesystem::path(FUMIS_SOURCE_DIR) / "data" / "FMKey.mls";
const std::filesystem::path kExampleScenario
    = std::filesystem::path(FUMIS_SOURCE_DIR) / "examples" / "new-broadcast.fu4";

ScenarioRecord DefaultRecord()
{
    ScenarioRecord record;
    PrepareRecordAtStartup(record);
    return record;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(HostileFoldersTest, AFolderUnderAPlainFileCannotBeWrittenAndSaysWhy)
{
    TempFolder temp;
    WriteBytes(temp / "plain", "not a folder");
    const std::filesystem::path folder = temp / "plain" / "bin";
    const ScenarioRecord record = DefaultRecord();

    const FileStatus scenario = WriteScenarioFile(record, folder / "burn.fu4");
    EXPECT_FALSE(scenario);
    EXPECT_TRUE(Contains(scenario.message, "could not be written: Not a directory"))
        << scenario.message;
    const FileStatus input = WriteClassicEngineInput(record, folder);
    EXPECT_FALSE(input);
    EXPECT_TRUE(Contains(input.message, (folder / "fumis4.mls").string())) << input.message;

    ScenarioRecord startup = DefaultRecord();
    const FuelModelTableLoad table = LoadFuelModelTable(startup, folder);
    EXPECT_EQ(table.status, FuelModelTableStatus::Missing);
    EXPECT_EQ(table.message,
        "The file " + (folder / "FMKey.mls").string() + " is missing, please reinstall.");
    EXPECT_TRUE(ReadBytes(temp / "plain") == "not a folder");
}

TEST(HostileFoldersTest, AReadOnlyFolderCannotBeWrittenAndSaysWhy)
{
    TempFolder temp;
    testsupport::MakeReadOnlyForEveryone(temp.path());
    // The child reports: 0 refused with the reason, 1 written anyway, 2 refused without reason.
    const int outcome = testsupport::RunWithoutRootPrivileges([&] {
        const FileStatus status = WriteClassicEngineInput(DefaultRecord(), temp.path());
        return status ? 1 : (Contains(status.message, "Permission denied") ? 0 : 2);
    });
    testsupport::MakeWritableAgain(temp.path());
    EXPECT_EQ(outcome, 0);
}

TEST(HostileFoldersTest, FilesThatAreFoldersAreReportedNotTakenForFiles)
{
    TempFolder temp;
    std::filesystem::create_directories(temp / "fumis4.mls" / "inside");
    const FileStatus input = WriteClassicEngineInput(DefaultRecord(), temp.path());
    EXPECT_FALSE(input);
    EXPECT_TRUE(Contains(input.message, "Is a directory")) << input.message;
    EXPECT_TRUE(std::filesystem::is_directory(temp / "fumis4.mls" / "inside"));

    std::filesystem::create_directory(temp / "burn.fu4");
    ScenarioRecord record = DefaultRecord();
    const FileStatus scenario = ReadScenarioFile(temp / "burn.fu4", record);
    EXPECT_FALSE(scenario);
    EXPECT_TRUE(Contains(scenario.message, "could not be read: Is a directory"))
        << scenario.message;

    std::filesystem::create_directory(temp / "FMKey.mls");
    const FuelModelTableLoad table = LoadFuelModelTable(record, temp.path());
    EXPECT_EQ(table.status, FuelModelTableStatus::Damaged);
    EXPECT_TRUE(Contains(table.message, "is damaged, please reinstall.")) << table.message;
}

TEST(HostileFoldersTest, FilesLinkedToAnEndlessDeviceAreRefusedWithTheirMessage)
{
    TempFolder temp;
    for (const char* name : { "FMKey.mls", "standards.mls", "burn.fu4", "VISRPT.MLS" }) {
        std::filesystem::create_symlink("/dev/zero", temp / name);
    }
    ScenarioRecord record = DefaultRecord();
    const FuelModelTableLoad table = LoadFuelModelTable(record, temp.path());
    EXPECT_EQ(table.status, FuelModelTableStatus::Damaged);
    EXPECT_EQ(table.message,
        "The file " + (temp / "FMKey.mls").string() + " is damaged, please reinstall.");

    const StandardsReading standards = ReadFixedStandards(temp.path());
    ASSERT_EQ(standards.problems.size(), 1U);
    EXPECT_TRUE(Contains(standards.problems[0], "larger than")) << standards.problems[0];
    EXPECT_EQ(standards.standards, FixedStandards {});

    const FileStatus scenario = ReadScenarioFile(temp / "burn.fu4", record);
    EXPECT_EQ(scenario.message, "Error reading file at Calc Type");

    std::string report = "kept";
    EXPECT_FALSE(AppendFileText(temp / "VISRPT.MLS", report));
    EXPECT_EQ(report, "kept");
}

TEST(HostileFoldersTest, NamesWithBlanksAndAccentedLettersWork)
{
    TempFolder temp;
    const std::filesystem::path folder = temp / "Brûlage d'été 2024" / "Fumis ü";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(kShippedFuelModels, folder / "FMKey.mls");
    ScenarioRecord record = DefaultRecord();
    EXPECT_EQ(LoadFuelModelTable(record, folder).status, FuelModelTableStatus::Loaded);

    ScenarioRecord saved = DefaultRecord();
    ASSERT_TRUE(ReadScenarioFile(kExampleScenario, saved));
    const std::filesystem::path file = folder / "Parcelle n°3, été.fu4";
    ASSERT_TRUE(WriteScenarioFile(saved, file));
    ScenarioRecord opened = DefaultRecord();
    ASSERT_TRUE(ReadScenarioFile(file, opened));
    EXPECT_EQ(FormatScenarioFile(opened).text, FormatScenarioFile(saved).text);
    EXPECT_TRUE(WriteNewEngineInput(opened, folder));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "fumis4.mls"));
}

// 100 MB of random bytes, generated the same way every time.
void WriteGarbage(const std::filesystem::path& path, std::string_view start)
{
    std::ofstream out(path, std::ios::binary);
    out << start;
    std::mt19937 random(8);
    std::string block(1 << 20, '\0');
    for (int megabyte = 0; megabyte < 100; ++megabyte) {
        for (char& c : block) {
            c = static_cast<char>(random());
        }
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    ASSERT_TRUE(out.good());
}

TEST(HostileFoldersTest, AHundredMegabytesOfGarbageFailAtTheFirstKey)
{
    TempFolder temp;
    WriteGarbage(temp / "garbage.fu4", "");
    ScenarioRecord record = DefaultRecord();
    const FileStatus status = ReadScenarioFile(temp / "garbage.fu4", record);
    EXPECT_EQ(status.message, "Error reading file at Calc Type");
    EXPECT_TRUE(IsSet(record.LoadFailed));

    // A whole scenario before the garbage reads, the rest being past its last section.
    WriteGarbage(temp / "scenario-then-garbage.fu4", ReadBytes(kExampleScenario));
    ScenarioRecord opened = DefaultRecord();
    ScenarioRecord expected = DefaultRecord();
    ASSERT_TRUE(ReadScenarioFile(kExampleScenario, expected));
    EXPECT_TRUE(ReadScenarioFile(temp / "scenario-then-garbage.fu4", opened));
    EXPECT_EQ(FormatScenarioFile(opened).text, FormatScenarioFile(expected).text);
}

TEST(HostileFoldersTest, AScenarioCutShortByItsSizeFailsAtTheLineItLacks)
{
    // A general section, then one line longer than any scenario file: nothing after the
    // general section is complete within what is read.
    TempFolder temp;
    std::string text = "CT = ClassicFumis\r\nS1 = False\r\nS2 = False\r\nS3 = False\r\n"
                       "S4 = False\r\nFN = ";
    text.append(std::size_t { 2 } << 20, 'x');
    text += "\r\nBD = 11/15/2024\r\n";
    WriteBytes(temp / "long.fu4", text);
    ScenarioRecord record = DefaultRecord();
    EXPECT_EQ(
        ReadScenarioFile(temp / "long.fu4", record).message, "Error reading file at Fire Name");
    EXPECT_EQ(record.CalcType, "ClassicFumis");
}

} // namespace
} // namespace fumis
