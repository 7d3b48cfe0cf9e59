// zarvo_module_check STRINGS DIR: checks the string table and the pictures in DIR against their
// rules; prints every problem and fails when there is one, so that no broken module is built.
#include "resources/Bmp.h"
#include "resources/MessageRules.h"
#include "resources/ModuleSeal.h"
#include "platform/host/HostFiles.h"
#include "resources/PictureRules.h"
#include "resources/StringTable.h"
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace zarvo::resources;

// A table that cannot be read becomes a problem in the list like any other, so main still goes on
// to the pictures. Malformed and repeated lines come through the parsed table, together with what
// the rules find.
std::vector<std::string> CheckStrings(const std::string& path)
{
    const auto bytes = zarvo::ReadWholeFile(path, MaxModuleBytes);
    if (!bytes.ok())
        return { path + ": cannot be read (" + zarvo::DosErrorText(bytes.error()) + ")" };
    std::vector<std::string> problems;
    for (const std::string& problem : CheckStringTable(ParseStringTable(bytes.value())))
        problems.push_back(path + ": " + problem);
    return problems;
}

std::vector<std::string> CheckPictures(const std::string& dir)
{
    std::vector<std::string> problems;
    // The rules decide which files are looked for: each name gives DIR/name.bmp, and other files
    // in DIR are not noticed.
    for (const PictureRule& rule : PictureRules()) {
        const std::string path = dir + "/" + rule.name + ".bmp";
        const auto bytes = zarvo::ReadWholeFile(path, MaxModuleBytes);
        if (!bytes.ok()) {
            problems.push_back(path + ": cannot be read (" + zarvo::DosErrorText(bytes.error()) + ")");
            // Each stage needs the result of the one before, so a failed picture gets one line
            // here and the loop moves to the next.
            continue;
        }
        const auto decoded = DecodeBmp({ bytes.value().begin(), bytes.value().end() });
        if (!decoded.ok()) {
            problems.push_back(path + ": " + decoded.error());
            continue;
        }
        for (const std::string& problem : CheckPicture(rule, decoded.value()))
            problems.push_back(path + ": " + problem);
    }
    return problems;
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: zarvo_module_check STRINGS DIR\n", stderr);
        return 2;
    }
    // Both checks run to their end before anything is printed, so one run shows the problems of
    // strings and pictures together, strings first.
    auto problems = CheckStrings(argv[1]);
    auto pictureProblems = CheckPictures(argv[2]);
    problems.insert(problems.end(), pictureProblems.begin(), pictureProblems.end());
    for (const std::string& problem : problems)
        std::fprintf(stderr, "zarvo_module_check: %s\n", problem.c_str());
    // 1 means that problems were found; 2 is kept for a wrong call.
    return problems.empty() ? 0 : 1;
}
