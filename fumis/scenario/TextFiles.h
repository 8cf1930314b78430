#pragma once

// Text files as the program writes and reads them: single-byte text, lines ended by CR LF when
// written, CR LF or LF accepted when read. Every failure comes back to the caller with a message
// a user can act on; nothing here shows anything or ends the program.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fumis {

// Whether a file step (or reading a file's contents) worked, and if not, why.
struct [[nodiscard]] FileStatus {
    bool ok = true;
    std::string message; // for the user; empty when ok

    static FileStatus Success() { return {}; }
    static FileStatus Failure(std::string message) { return { false, std::move(message) }; }
    explicit operator bool() const { return ok; }
};

inline constexpr std::string_view kLineEnd = "\r\n";

// Appends one line and its CR LF to a text being built.
void AppendLine(std::string& text, std::string_view line);

// Writes all of `content` to the open file descriptor, going on after interrupted writes;
// false (errno set) when a write fails.
bool WriteAll(int fd, std::string_view content);

// Replaces the file with exactly `content` (bytes as given; build lines with AppendLine). The
// new text is written beside the file and then takes its place, so a failure part-way (a full
// disk) leaves any earlier file of that name whole rather than deleted.
FileStatus WriteTextFile(const std::filesystem::path& path, std::string_view content);

// The same for a list of lines, each written followed by CR LF.
FileStatus WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

struct TextFileContent {
    FileStatus status;
    std::string text; // the file's bytes, line ends as they are
    bool complete = true; // false when the file holds more than was read
};

// No file the program reads comes near this size; a larger one (or an endless one, such as a
// link to a device) is refused rather than read into memory.
inline constexpr std::size_t kTextFileByteLimit = std::size_t { 16 } << 20;

// Reads a whole file; a missing, unreadable or larger than kTextFileByteLimit file is a failure
// naming the path and the cause.
TextFileContent ReadTextFile(const std::filesystem::path& path);

// Reads at most `byteLimit` bytes from the start of the file; `complete` tells whether that was
// all of it. A missing or unreadable file is a failure as for ReadTextFile.
TextFileContent ReadTextFileStart(const std::filesystem::path& path, std::size_t byteLimit);

// Reads a text line by line. A line ends at LF, a CR just before the LF is dropped; a last line
// without its line end still counts, a line end at the very end of the text starts no further
// line. The reader views the text: keep it alive while reading.
class TextLineReader {
public:
    explicit TextLineReader(std::string_view text)
        : text_(text)
    {
    }

    // The next line in `line`; false (and `line` empty) when the text has no more lines.
    bool Next(std::string_view& line);
    bool AtEnd() const { return position_ >= text_.size(); }
    // Number (1-based) of the line Next gave last; 0 before the first.
    std::size_t LineNumber() const { return lineNumber_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t lineNumber_ = 0;
};

// All lines of a text, by the rules of TextLineReader.
std::vector<std::string> SplitLines(std::string_view text);

// Reads the named file line by line and appends each line followed by CR LF to the buffer. The
// file must exist; on failure the buffer is left as it was.
FileStatus AppendFileText(const std::filesystem::path& path, std::string& buffer);

} // namespace fumis
