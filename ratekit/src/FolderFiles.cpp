#include "FolderFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace ratekit {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string joinPath(const std::string& folder, std::string_view name)
{
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

char lowerCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return lowerCase(x) == lowerCase(y);
    });
}

// The path of the folder's entry whose name equals this one without regard to case.
std::optional<std::string> findIgnoringCase(const std::string& folder, std::string_view name)
{
    std::error_code error;
    const std::filesystem::path folderPath
        = folder.empty() ? std::filesystem::path("/") : std::filesystem::path(folder);
    for (std::filesystem::directory_iterator entry(folderPath, error), end; !error && entry != end;
         entry.increment(error)) {
        if (sameNameIgnoringCase(entry->path().filename().native(), name)) {
            return entry->path().native();
        }
    }
    return std::nullopt;
}

std::optional<std::string> readWholeFile(const std::string& path)
{
    const FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, count);
        // A link to an endless device must not be read until memory runs out.
        if (text.size() > kFolderFileByteLimit) {
            return std::nullopt;
        }
    }
    if (std::ferror(file.get()) != 0) {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<std::string> readFolderFile(const std::string& folder, std::string_view name)
{
    if (auto text = readWholeFile(joinPath(folder, name))) {
        return text;
    }
    if (const auto path = findIgnoringCase(folder, name)) {
        return readWholeFile(*path);
    }
    return std::nullopt;
}

bool writeFolderFile(const std::string& folder, std::string_view name, const std::string& text)
{
    const std::string path = joinPath(folder, name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(path.c_str());
        return false;
    }
    return true;
}

bool removeFolderFile(const std::string& folder, std::string_view name)
{
    const std::string path = joinPath(folder, name);
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace ratekit
