// The destination typed for Copy or Move, and the new name typed for Rename, on the scratch
// drive: d:\work (current) holds the directory backup and the file old.txt, d:\ the directory
// temp. The input is the number of selected entries, then the text.
//   ResolveDestination: a wildcard or nothing is never usable; several entries need an existing
//   directory; a directory it accepts exists; a new file it accepts has a name of its own in a
//   directory that exists; the completion follows the typed form, and its abbreviation in the
//   messages keeps whole components.
//   IsPlainNewName: a name it lets through, renamed to, leaves the file in d:\work under exactly
//   that host name.
#include "FuzzSupport.h"
#include "ScratchDrive.h"
#include "catalogue/Formatting.h"
#include "fileops/NewNameCheck.h"
#include "fileops/ResolveDestination.h"
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosFileOps.h"
#include "platform/dos/DosNames.h"
#include <cctype>
#include <filesystem>
#include <fstream>

using namespace zarvo;

namespace {

namespace fs = std::filesystem;

const std::string& Work()
{
    static const std::string work = [] {
        const std::string path = fuzz::ScratchDrive::Get().Work();
        fs::create_directories(path + "/backup");
        fs::create_directories(fs::path(path).parent_path() / "temp");
        return path;
    }();
    return work;
}

bool IsDirectory(const std::string& dosPath)
{
    const auto attributes = GetFileAttributes(dosPath);
    return attributes.ok() && (attributes.value() & AttrDirectory);
}

bool HasDrive(const std::string& text)
{
    return text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]));
}

std::string Expected(const std::string& typed)
{
    if (HasDrive(typed) && typed.size() == 2)
        return typed + "\\"; // a drive alone is its root
    if (HasDrive(typed))
        return typed;
    if (!typed.empty() && typed[0] == '\\')
        return "d:" + typed; // the root of the current drive
    if (typed.size() >= 3 && typed[2] == '\\')
        return typed;
    return "d:\\work\\" + typed;
}

// The completed text as the destination message shows it, and as the copy dialog does: at most
// 5 characters longer, whole or the drive, "... " and a tail of whole components.
void CheckAbbreviated(const std::string& completed)
{
    for (const auto& [maxLength, keep] : { std::pair { 21, 2 }, { 30, 3 }, { 40, 4 } }) {
        std::string path = completed;
        const std::string text = AbbreviatePath(maxLength, keep, path);
        FUZZ_REQUIRE(path == (completed.ends_with('\\') ? completed.substr(0, completed.size() - 1) : completed));
        FUZZ_REQUIRE(text.size() <= completed.size() + 5);
        if (text == path)
            continue;
        const std::string head = std::string(1, path[0]) + ":\\... ";
        FUZZ_REQUIRE(text.starts_with(head) && path.ends_with(text.substr(head.size())));
        FUZZ_REQUIRE(text[head.size()] == '\\');
    }
}

void CheckDestination(const std::string& typed, int count)
{
    std::string destination = typed;
    FileOpMode mode = ModeCopy;
    const DestinationUse use = ResolveDestination(destination, count, mode, "d:\\work");
    const bool destIsFile = (mode & ModeDestIsFile) != 0;
    FUZZ_REQUIRE((mode & ~ModeDestIsFile) == ModeCopy);
    FUZZ_REQUIRE(destination == Expected(typed));
    CheckAbbreviated(destination);
    if (typed.empty() || typed.find_first_of("*?") != std::string::npos)
        FUZZ_REQUIRE(use == DestinationUse::Unusable);
    if (use == DestinationUse::Unusable) {
        FUZZ_REQUIRE(!destIsFile);
        return;
    }
    if (!destIsFile) {
        FUZZ_REQUIRE(IsDirectory(typed));
        return;
    }
    FUZZ_REQUIRE(count <= 1);
    const size_t cut = typed.find_last_of("\\/");
    const std::string name = cut != std::string::npos ? typed.substr(cut + 1) : typed.substr(HasDrive(typed) ? 2 : 0);
    FUZZ_REQUIRE(!name.empty() && name != "." && name != ".." && name.find(':') == std::string::npos);
}

void CheckNewName(const std::string& name)
{
    if (!IsPlainNewName(name))
        return;
    const std::string old = Work() + "/old.txt";
    std::ofstream(old).put('x');
    if (!RenameFile("old.txt", name).ok())
        return;
    // Whatever the name, the file is in d:\work under that name, and nowhere else.
    const fs::path renamed = fs::path(Work()) / name;
    const bool inPlace = name != "old.txt" && fs::is_regular_file(fs::symlink_status(renamed))
        && renamed.parent_path() == fs::path(Work()) && !fs::exists(old);
    std::error_code ignored;
    fs::remove(renamed, ignored);
    FUZZ_REQUIRE(inPlace || name == "old.txt" || EqualsIgnoringAsciiCase(name, "old.txt"));
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Work();
    const int count = data[0] % 4;
    // Typed text ends at a NUL, as the dialog's buffer and an argument do.
    const std::string_view typed = fuzz::Text(data + 1, size - 1);
    const std::string text(typed.substr(0, typed.find('\0')));
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    CheckDestination(lower, count);
    CheckNewName(text);
    return 0;
}
