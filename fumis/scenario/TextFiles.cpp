#include "scenario/TextFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fumis {
namespace {

std::string Describe(int errorNumber)
{
    return std::generic_category().message(errorNumber);
}

FileStatus WriteFailure(const std::filesystem::path& path, const std::string& cause)
{
    return FileStatus::Failure(
        "The file " + path.string() + " could not be written: " + cause + ".");
}

// Creates a file that did not exist before (never follows a link planted under its name),
// readable as an ordinary new file is under the user's file-creation mask.
int CreateFreshFile(const std::filesystem::path& folder, const std::string& baseName,
    std::filesystem::path& created)
{
    static std::atomic<unsigned> counter { 0 };
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = folder
            / ("." + baseName + ".new-" + std::to_string(::getpid()) + "-"
                + std::to_string(counter++));
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void AppendLine(std::string& text, std::string_view line)
{
    text += line;
    text += kLineEnd;
}

FileStatus WriteTextFile(const std::filesystem::path& path, std::string_view content)
{
    const std::filesystem::path folder
        = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::filesystem::path fresh;
    const int fd = CreateFreshFile(folder, path.filename().string(), fresh);
    if (fd < 0) {
        return WriteFailure(path, Describe(errno));
    }
    bool written = WriteAll(fd, content);
    int cause = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        cause = errno;
    }
    if (written && std::rename(fresh.c_str(), path.c_str()) != 0) {
        written = false;
        cause = errno;
    }
    if (!written) {
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
        return WriteFailure(path, Describe(cause));
    }
    return FileStatus::Success();
}

FileStatus WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const std::string& line : lines) {
        AppendLine(content, line);
    }
    return WriteTextFile(path, content);
}

TextFileContent ReadTextFileStart(const std::filesystem::path& path, std::size_t byteLimit)
{
    TextFileContent result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        result.status = FileStatus::Failure(
            "The file " + path.string() + " could not be opened: " + Describe(errno) + ".");
        return result;
    }
    char buffer[1 << 14];
    // One byte past the limit tells a file of exactly the limit from a longer one.
    std::size_t wanted = byteLimit + 1;
    std::size_t count = 0;
    while (
        wanted > 0 && (count = std::fread(buffer, 1, std::min(wanted, sizeof buffer), file)) > 0) {
        result.text.append(buffer, count);
        wanted -= count;
    }
    const bool failed = std::ferror(file) != 0;
    const int cause = errno;
    std::fclose(file);
    if (failed) {
        result.text.clear();
        result.status = FileStatus::Failure(
            "The file " + path.string() + " could not be read: " + Describe(cause) + ".");
    } else if (result.text.size() > byteLimit) {
        result.text.resize(byteLimit);
        result.complete = false;
    }
    return result;
}

TextFileContent ReadTextFile(const std::filesystem::path& path)
{
    TextFileContent result = ReadTextFileStart(path, kTextFileByteLimit);
    if (result.status && !result.complete) {
        result.text.clear();
        result.status = FileStatus::Failure("The file " + path.string()
            + " could not be read: it is larger than " + std::to_string(kTextFileByteLimit >> 20)
            + " MB.");
    }
    return result;
}

bool TextLineReader::Next(std::string_view& line)
{
    if (AtEnd()) {
        line = {};
        return false;
    }
    const std::size_t end = text_.find('\n', position_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    line = text_.substr(position_, stop - position_);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    position_ = end == std::string_view::npos ? text_.size() : end + 1;
    ++lineNumber_;
    return true;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    TextLineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        lines.emplace_back(line);
    }
    return lines;
}

FileStatus AppendFileText(const std::filesystem::path& path, std::string& buffer)
{
    const TextFileContent file = ReadTextFile(path);
    if (!file.status) {
        return file.status;
    }
    TextLineReader reader(file.text);
    std::string_view line;
    while (reader.Next(line)) {
        AppendLine(buffer, line);
    }
    return FileStatus::Success();
}

} // namespace fumis
