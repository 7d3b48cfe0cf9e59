/*
 * Reads and writes whole files through binary streams, so line ends and zero bytes pass through
 * unchanged.
 */
#include "HostFileText.h"
#include <fstream>
#include <iterator>

namespace zarvo::test {

std::string ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteHostFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}
