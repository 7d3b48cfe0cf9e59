#pragma once
// A scratch directory of the fuzz run, made current as d:\work with the drive map pointing d: at
// its parent, as the tests of the logic lay out theirs. Made once per process.
#include <string>

namespace zarvo::fuzz {

class ScratchDrive {
public:
    static const ScratchDrive& Get();
    const std::string& Work() const { return m_work; } // host path of d:\work

private:
    ScratchDrive();
    std::string m_work;
};

}
