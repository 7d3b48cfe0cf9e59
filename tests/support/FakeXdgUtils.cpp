/*
 * Puts shell scripts in place of xdg-mime and xdg-open, in a fresh directory that is the whole of
 * PATH until the object is destroyed. The scripts report only through files beside them, which the
 * object reads back, so calls made by detached processes are seen too.
 */
#include "FakeXdgUtils.h"
#include "HostFileText.h"
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zarvo::test {

namespace {

// Records "$@" NUL-separated, then a line end, in <program>.calls beside the script. Only the
// shell's own commands: PATH holds the fakes alone.
const char* const RecordCall = "here=${0%/*}\n"
                               "printf '%s\\0' \"$@\" >>\"$here/${0##*/}.calls\"\n"
                               "echo >>\"$here/${0##*/}.calls\"\n";

// Each NUL ends a word, so empty arguments are kept and text after the last NUL is dropped. A call
// without arguments reads as one empty word, since printf still prints its format once.
std::vector<std::string> SplitNul(const std::string& line)
{
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t end; (end = line.find('\0', start)) != std::string::npos; start = end + 1)
        words.push_back(line.substr(start, end - start));
    return words;
}

}

FakeXdgUtils::FakeXdgUtils()
{
    char pattern[] = "/tmp/zarvo-xdg-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made)
        throw std::runtime_error("mkdtemp failed");
    m_bin = made;
    const char* path = std::getenv("PATH");
    m_oldPath = path ? path : "";
    // The fakes alone, so that a program taken away cannot be found elsewhere.
    setenv("PATH", m_bin.c_str(), 1);
    Answer("text/plain", "viewer.desktop");
    // Its process as /proc shows it, in one line.
    WriteScript("xdg-open",
        std::string(RecordCall) + "read -r stat </proc/$$/stat\nprintf '%s\\n' \"$stat\" >\"$here/xdg-open.stat\"\n");
}

FakeXdgUtils::~FakeXdgUtils()
{
    setenv("PATH", m_oldPath.c_str(), 1);
    // Removal reports through an error code, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(m_bin, ignored);
}

void FakeXdgUtils::WriteScript(const std::string& program, const std::string& body) const
{
    const std::string file = m_bin + "/" + program;
    WriteHostFile(file, "#!/bin/sh\n" + body);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// Both answers are pasted between single quotes in the script, so neither may contain one. The
// call is recorded before the file is tested, so a failed query is listed as well.
void FakeXdgUtils::Answer(const std::string& filetype, const std::string& program)
{
    // As the real one, it fails for a file it cannot read.
    WriteScript("xdg-mime",
        std::string(RecordCall) + "case \"$2\" in\n  filetype) [ -r \"$3\" ] || exit 2; echo '" + filetype
            + "' ;;\n  default) echo '" + program + "' ;;\nesac\n");
}

void FakeXdgUtils::FailFiletype()
{
    // Only the filetype query stops here; the default query still gets an answer.
    WriteScript("xdg-mime", std::string(RecordCall) + "[ \"$2\" = filetype ] && exit 2\necho viewer.desktop\n");
}

void FakeXdgUtils::Remove(const std::string& program)
{
    std::filesystem::remove(m_bin + "/" + program);
}

std::vector<FakeXdgUtils::Call> FakeXdgUtils::Calls(const std::string& program) const
{
    std::vector<Call> calls;
    // Calls are split at line ends, so a recorded argument must not contain one.
    std::istringstream in(ReadHostFile(m_bin + "/" + program + ".calls"));
    for (std::string line; std::getline(in, line);)
        calls.push_back(SplitNul(line));
    return calls;
}

std::vector<FakeXdgUtils::Call> FakeXdgUtils::WaitForOpen() const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string stat = OpenerStat();
        // The script writes its stat line after recording the call, and the shell creates that
        // file empty before filling it. A closing line end therefore means that both are complete.
        if (!stat.empty() && stat.back() == '\n')
            return Calls("xdg-open");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // After the timeout the caller gets whatever was recorded so far, and no failure is raised
    // here.
    return Calls("xdg-open");
}

std::string FakeXdgUtils::OpenerStat() const
{
    return ReadHostFile(m_bin + "/xdg-open.stat");
}

}
