#include "ResourceModule.h"
#include "resources/Bmp.h"
#include "resources/MessageRules.h"
#include "resources/ModuleSeal.h"
#include "resources/PictureRules.h"
#include "resources/RccReader.h"
#include "resources/StringTable.h"
#include "platform/HostFiles.h"
#include <climits>
#include <cstdlib>
#include <span>
#include <string_view>
#include <unistd.h>

namespace zarvo {

namespace {

const char* const ModuleName = "zarvo1.rcc";

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// argv0 as the shell found it: a path, or a bare name looked up in PATH.
std::string ExecutableFromArgv0(const char* argv0)
{
    const std::string name = argv0 ? argv0 : "";
    if (name.empty() || name.find('/') != std::string::npos)
        return name;
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    for (;;) {
        const size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        const std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos)
            return name;
        rest.remove_prefix(colon + 1);
    }
}

std::string ExecutableDirectory(const char* argv0)
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length > 0)
        return DirectoryOf(std::string(buffer, static_cast<size_t>(length)));
    return DirectoryOf(ExecutableFromArgv0(argv0));
}

// The string table, with every text that the program shows.
std::string ReadTexts(const resources::RccReader& reader, std::map<MessageId, std::string>& texts)
{
    const resources::RccEntry entry = reader.Find("strings.txt");
    if (!entry.ok())
        return entry.problem;
    auto table = resources::ParseStringTable(
        std::string_view(reinterpret_cast<const char*>(entry.bytes.data()), entry.bytes.size()));
    if (!table.ok())
        return "its string table is malformed (" + table.problems.front() + ")";
    for (const auto& rule : resources::TextRules()) {
        if (!table.texts.contains(rule.id))
            return "it has no text " + std::to_string(rule.id);
    }
    texts = std::move(table.texts);
    return {};
}

// A picture that the drawing code could misread is refused here, not drawn wrong later.
std::string ReadPicture(const resources::RccReader& reader, const resources::PictureRule& rule,
    std::vector<uint8_t>& bytes)
{
    const resources::RccEntry entry = reader.Find("pictures/" + rule.name + ".bmp");
    if (!entry.ok())
        return entry.problem;
    bytes.assign(entry.bytes.begin(), entry.bytes.end());
    const resources::DecodedBmp decoded = resources::DecodeBmp(bytes);
    if (!decoded.ok())
        return "its picture \"" + rule.name + "\" is not an 8-bit BMP with a colour table (" + decoded.problem + ")";
    const auto problems = resources::CheckPicture(rule, decoded.bitmap);
    if (!problems.empty())
        return "its picture \"" + rule.name + "\" breaks its rule (" + problems.front() + ")";
    return {};
}

}

ResourceModule::LoadResult ResourceModule::Load(const char* argv0)
{
    return LoadFile(ExecutableDirectory(argv0) + "/" + ModuleName);
}

ResourceModule::LoadResult ResourceModule::LoadFile(const std::string& path)
{
    auto fail = [&path](const std::string& reason) {
        return LoadResult("cannot load the resource module " + path + ": " + reason);
    };
    const auto file = ReadWholeFile(path, resources::MaxModuleBytes);
    if (!file.ok())
        return fail(DosErrorText(file.error()));
    const std::span bytes(reinterpret_cast<const uint8_t*>(file.value().data()), file.value().size());
    const auto seal = resources::CheckSeal(bytes);
    if (!seal.ok())
        return fail(seal.problem);
    const auto opening = resources::RccReader::Open(bytes.first(seal.dataSize));
    if (!opening.ok())
        return fail(opening.problem);

    ResourceModule module;
    if (std::string problem = ReadTexts(opening.reader, module.m_texts); !problem.empty())
        return fail(problem);
    for (const auto& rule : resources::PictureRules()) {
        std::vector<uint8_t> bytes;
        if (std::string problem = ReadPicture(opening.reader, rule, bytes); !problem.empty())
            return fail(problem);
        module.m_pictures.emplace(rule.name, std::move(bytes));
    }
    return LoadResult(std::move(module));
}

std::string ResourceModule::LoadString(MessageId id) const
{
    auto found = m_texts.find(id);
    return found == m_texts.end() ? std::string() : found->second;
}

const std::vector<uint8_t>& ResourceModule::PictureBytes(std::string_view name) const
{
    static const std::vector<uint8_t> none;
    auto found = m_pictures.find(name);
    return found == m_pictures.end() ? none : found->second;
}

}
