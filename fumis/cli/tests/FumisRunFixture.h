#pragma once

// Runs the batch program as users run it: a separate process with arguments, output streams and
// an exit status, its private work folder kept under a folder of the test (TMPDIR).

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fumis::clitest {

namespace fs = std::filesystem;

struct Invocation {
    int status = -1;
    std::string out;
    std::string err;
};

inline fs::path Example(const std::string& name)
{
    return fs::path(FUMIS_SOURCE_DIR) / "examples" / name;
}

// The text as one shell word.
inline std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

inline bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class FumisRunFixture : public ::testing::Test {
protected:
    // Runs fumis-run with the arguments, TMPDIR pointing at tmp_.
    Invocation FumisRun(const std::vector<std::string>& arguments) const
    {
        std::string command = "TMPDIR=" + ShellQuoted(tmp_.path().string()) + " "
            + ShellQuoted((fs::path(FUMIS_PROGRAM_DIR) / "fumis-run").string());
        for (const std::string& argument : arguments) {
            command += " " + ShellQuoted(argument);
        }
        command += " >" + ShellQuoted((scratch_ / "out").string()) + " 2>"
            + ShellQuoted((scratch_ / "err").string());
        const int raw = std::system(command.c_str());
        Invocation result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = scratch_.Read("out");
        result.err = scratch_.Read("err");
        return result;
    }

    // The folder for the test's own files and the program's output files.
    testsupport::TempFolder scratch_;
    // The folder the program makes its private work folder in; empty again after every run.
    testsupport::TempFolder tmp_;
};

} // namespace fumis::clitest
