/*
 * Asks xdg-mime for the file's type, then for that type's default program, and only when both
 * answers are usable starts xdg-open detached. Started therefore means that the launch succeeded,
 * not that the file was shown.
 */
#include "HostOpener.h"
#include "HostSpawn.h"
#include <string_view>

namespace zarvo {

namespace {

// The first word of the first line: "text/plain" of "text/plain; charset=us-ascii\n".
std::string FirstWord(const std::string& output)
{
    // Without a delimiter the whole output is kept; output that is empty or begins with one gives
    // an empty word, which the callers' checks reject.
    const size_t end = output.find_first_of(" \t\r\n;");
    return output.substr(0, end);
}

// type/subtype, and nothing xdg-mime could read as an option.
bool IsMimeType(std::string_view type)
{
    const size_t slash = type.find('/');
    // Both sides of the slash must be non-empty: "/plain" and "text/" fail.
    return !type.empty() && type.front() != '-' && slash != std::string_view::npos && slash > 0
        && slash + 1 < type.size();
}

}

OpenOutcome OpenWithAssociatedProgram(const std::string& hostPath)
{
    if (hostPath.empty() || hostPath.front() != '/')
        return OpenOutcome::NotStarted;
    const auto filetype = RunForOutput("xdg-mime", { "xdg-mime", "query", "filetype", hostPath });
    if (!filetype.ok())
        return OpenOutcome::NotStarted;
    const std::string type = FirstWord(filetype.value());
    if (!IsMimeType(type))
        return OpenOutcome::NoAssociatedProgram;
    const auto program = RunForOutput("xdg-mime", { "xdg-mime", "query", "default", type });
    if (!program.ok() || FirstWord(program.value()).empty())
        return OpenOutcome::NoAssociatedProgram;
    if (!StartDetached("xdg-open", { "xdg-open", hostPath }).ok())
        return OpenOutcome::NotStarted;
    return OpenOutcome::Started;
}

}
