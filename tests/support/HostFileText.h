#pragma once
// Whole host files as text, for setting up a test and checking what the program wrote.
#include <string>

namespace zarvo::test {

// The whole content of a host file; empty when it cannot be read.
std::string ReadHostFile(const std::string& path);
// Replaces the content of a host file (creating it) with `text`, bytes as they stand.
void WriteHostFile(const std::string& path, const std::string& text);

}
