#pragma once

// What every fuzz target shares: one private folder per process (created at the first input,
// removed at exit) into which inputs are written as the work files a reader expects, and the
// split of one fuzz input into several files.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

class FuzzFolder {
public:
    static const FuzzFolder& Get()
    {
        static const FuzzFolder folder;
        return folder;
    }

    const std::string& path() const { return path_; }

    // Replaces the file with exactly these bytes.
    void Write(std::string_view name, std::string_view bytes) const
    {
        std::FILE* file = std::fopen((path_ + "/" + std::string(name)).c_str(), "wb");
        if (file == nullptr) {
            std::abort(); // the harness itself is broken, not the code under test
        }
        if (!bytes.empty()) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        }
        std::fclose(file);
    }

    // A copy of a file shipped in the program folder (the key tables).
    void CopyFromProgramFolder(std::string_view name) const
    {
        std::filesystem::copy_file(std::filesystem::path(FUMIS_PROGRAM_DIR) / name,
            std::filesystem::path(path_) / name, std::filesystem::copy_options::overwrite_existing);
    }

    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

private:
    FuzzFolder()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "fumis-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::string path_;
};

// The line that separates the files of one fuzz input in the seed corpora.
inline constexpr std::string_view kFileSeparator = "\n====\n";

// Splits the input at the separator into exactly `count` parts; missing parts are empty and
// the last part keeps any further separators.
inline std::vector<std::string_view> SplitInput(std::string_view input, std::size_t count)
{
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t at = input.find(kFileSeparator);
        if (at == std::string_view::npos) {
            break;
        }
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + kFileSeparator.size());
    }
    parts.push_back(input);
    parts.resize(count);
    return parts;
}

inline std::string_view AsText(const uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

} // namespace fuzzing
