#pragma once
// A stream whose text stays in memory: what the command line's parts print, caught by a test.
#include "ProgramRun.h"
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace zarvo::test {

class CaughtStream {
public:
    CaughtStream() { m_stream = open_memstream(&m_text, &m_size); }
    ~CaughtStream()
    {
        std::fclose(m_stream);
        std::free(m_text);
    }
    CaughtStream(const CaughtStream&) = delete;
    CaughtStream& operator=(const CaughtStream&) = delete;

    std::FILE* Stream() const { return m_stream; }
    std::vector<std::string> Lines() const
    {
        std::fflush(m_stream);
        return SplitLines(std::string(m_text, m_size));
    }

private:
    char* m_text { nullptr };
    size_t m_size { 0 };
    std::FILE* m_stream { nullptr };
};

}
