#include "WorkFolder.h"
#include "tovaklib.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace tovaklib {
namespace {

// The program binds the library by file name from its folder and calls the one entry.
TEST(LoadedLibrary, RunsThroughTheExportedEntry)
{
    void* library = dlopen(FUMIS_PROGRAM_DIR "/libtovaklib.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using Entry = int32_t (*)(const char*, int32_t);
    const auto entry = reinterpret_cast<Entry>(dlsym(library, "tovakrun"));
    ASSERT_NE(entry, nullptr) << dlerror();

    testing::WorkFolder folder;
    folder.WriteStandardWorkFiles();
    const std::string path = folder.path().string();
    EXPECT_EQ(entry(path.data(), static_cast<int32_t>(path.size())), TOVAK_OK);
    EXPECT_EQ(testing::SplitLines(folder.Read("semis4.mls")).size(), 15u);
    EXPECT_GT(testing::SplitLines(folder.Read("driftbox_tovak.mls")).size(), 6u);

    std::filesystem::remove(folder / "driftbox_run.mls");
    EXPECT_EQ(entry(path.data(), static_cast<int32_t>(path.size())), TOVAK_STOP_RUN_FILE_OPEN);
    EXPECT_FALSE(folder.Exists("semis4.mls"));

    dlclose(library);
}

} // namespace
} // namespace tovaklib
