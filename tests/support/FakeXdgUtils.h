#pragma once
// xdg-mime and xdg-open as small scripts in a directory put first on PATH: each records its
// arguments, one call to a line of NUL-separated words; xdg-mime answers as told.
#include <string>
#include <vector>

namespace zarvo::test {

class FakeXdgUtils {
public:
    using Call = std::vector<std::string>; // the arguments after the program's name

    FakeXdgUtils();
    ~FakeXdgUtils(); // PATH as it was, the scripts removed
    FakeXdgUtils(const FakeXdgUtils&) = delete;
    FakeXdgUtils& operator=(const FakeXdgUtils&) = delete;

    // What `xdg-mime query filetype` and `xdg-mime query default` print (with a line end).
    void Answer(const std::string& filetype, const std::string& program);
    // `xdg-mime query filetype` fails, as it does for a file it cannot read, for every file.
    void FailFiletype();
    // Takes the program away, so that it cannot be started.
    void Remove(const std::string& program);

    std::vector<Call> Calls(const std::string& program) const;
    // Waits (at most 5 s) for xdg-open's first call, which comes from a detached process.
    std::vector<Call> WaitForOpen() const;
    // What /proc said of the process that ran xdg-open: its parent and its session.
    std::string OpenerStat() const;

private:
    void WriteScript(const std::string& program, const std::string& body) const;
    std::string m_bin;
    std::string m_oldPath;
};

}
