// The staged library as the program loads it: by file name, through its one exported entry.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>

namespace ratekit::testing {
namespace {

struct LibraryCloser {
    void operator()(void* handle) const { dlclose(handle); }
};

TEST(LoadedLibrary, CalcerWritesTheSummaryThroughTheExportedEntry)
{
    const std::unique_ptr<void, LibraryCloser> library(
        dlopen(FUMIS_PROGRAM_DIR "/libratekit.so", RTLD_NOW | RTLD_LOCAL));
    ASSERT_NE(library, nullptr) << dlerror();
    using Entry = int32_t (*)(char*, char*, int32_t, int32_t);
    const auto entry = reinterpret_cast<Entry>(dlsym(library.get(), "calcer"));
    ASSERT_NE(entry, nullptr) << dlerror();
    EXPECT_EQ(dlsym(library.get(), "fc_classic"), nullptr) << "only the entry is exported";

    TemporaryFolder folder;
    folder.stageKeyTables();
    folder.Write("fumis4.mls", kDefaultClassicInput);
    std::string calcType = "ClassicFumis";
    // The folder text is followed by other characters: only appPathLength of them count.
    std::string folderText = folder.path().string() + "/ignored";
    const std::string calcTypeBefore = calcType;
    ASSERT_EQ(entry(calcType.data(), folderText.data(), static_cast<int32_t>(calcType.size()),
                  static_cast<int32_t>(folder.path().string().size())),
        RATEKIT_SUCCESS);
    EXPECT_EQ(calcType, calcTypeBefore) << "the calculation type buffer is never modified";
    const auto lines = folder.summaryLines();
    ASSERT_EQ(lines.size(), 19U);
    EXPECT_EQ(lines.front(), " BTFC =  4315.27246");

    folder.Write("fumis4.mls", "&Classic\r\nFDUR = x\r\n/\r\n");
    EXPECT_EQ(entry(calcType.data(), folderText.data(), 12,
                  static_cast<int32_t>(folder.path().string().size())),
        RATEKIT_INPUT_MALFORMED);
    EXPECT_FALSE(folder.Exists("semis4.mls"));
}

} // namespace
} // namespace ratekit::testing
