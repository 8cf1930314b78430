// Folders a user's machine may hand the component: one that cannot be written, work files that
// are folders or links to an endless device, names with blanks and accented letters. Each call
// must leave a report that says what is wrong (where the folder can take one), never hang, crash
// or fill memory.
#include "TestFolder.h"
#include "plumekit.h"

#include "WithoutRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

void CallTsp(const std::filesystem::path& folder)
{
    int32_t selector = plumekit::kSelectorTsp;
    float standard = 150.0f;
    int32_t kind = plumekit::kStandardKindFixed;
    std::string path = folder.string();
    std::string calcType = "ClassicFumis";
    calc(&selector, &standard, &kind, path.data(), calcType.data(),
        static_cast<int32_t>(path.size()), static_cast<int32_t>(calcType.size()));
}

std::string ReadReport(const std::filesystem::path& folder)
{
    std::ifstream file(folder / plumekit::kReportTsp, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(HostileFolders, WorkFilesLinkedToAnEndlessDeviceOrThatAreFoldersAreReported)
{
    for (const char* name : { "fumismet4.mls", "fumisrec4.mls", "semis4.mls" }) {
        for (const bool linkToDevice : { true, false }) {
            SCOPED_TRACE(std::string(name) + (linkToDevice ? " to /dev/zero" : " a folder"));
            TempFolder folder;
            folder.CopyFixture("broadcast");
            std::filesystem::remove(folder.path() / name);
            if (linkToDevice) {
                std::filesystem::create_symlink("/dev/zero", folder.path() / name);
            } else {
                std::filesystem::create_directory(folder.path() / name);
            }
            CallTsp(folder.path());
            const std::string report = ReadReport(folder.path());
            EXPECT_NE(report.find("No dispersion estimate could be made"), std::string::npos)
                << report;
            EXPECT_NE(report.find(name), std::string::npos) << report;
            EXPECT_FALSE(std::filesystem::exists(folder.path() / plumekit::kTableTsp));
        }
    }
}

TEST(HostileFolders, AFolderUnderAPlainFileIsLeftAlone)
{
    TempFolder folder;
    folder.Write("plain", "not a folder");
    CallTsp(folder.path() / "plain" / "bin"); // nowhere to write a report: returns quietly
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "plain"));
}

TEST(HostileFolders, AReadOnlyFolderGetsNoReport)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    testsupport::MakeReadOnlyForEveryone(folder.path());
    const int called = testsupport::RunWithoutRootPrivileges([&] {
        CallTsp(folder.path());
        return 0;
    });
    testsupport::MakeWritableAgain(folder.path());
    EXPECT_EQ(called, 0) << "the call itself must not crash";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / plumekit::kReportTsp));
}

TEST(HostileFolders, AFolderNameWithBlanksAndAccentedLettersWorks)
{
    TempFolder folder;
    const std::filesystem::path program = folder.path() / "Brûlage d'été 2024" / "Fumis ü";
    std::filesystem::create_directories(program);
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(FUMIS_TEST_DATA_DIR) / "broadcast"))
        std::filesystem::copy_file(entry.path(), program / entry.path().filename());
    CallTsp(program);
    const std::string report = ReadReport(program);
    EXPECT_NE(report.find("TSP 24-HOUR CONCENTRATION AT RECEPTORS"), std::string::npos);
    EXPECT_EQ(report.find("No dispersion estimate"), std::string::npos) << report;
    EXPECT_TRUE(std::filesystem::exists(program / plumekit::kTableTsp));
}

} // namespace
