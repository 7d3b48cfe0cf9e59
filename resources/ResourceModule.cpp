#include "ResourceModule.h"
#include "MessageRules.h"
#include "platform/HostFiles.h"
#include "ModuleSeal.h"
#include "PictureNames.h"
#include "RccReader.h"
#include "StringTable.h"
#include "platform/HostProcess.h"
#include <span>
#include <string_view>

namespace zarvo {

namespace {

const char* const ModuleName = "zarvo1.rcc";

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
    // The pictures are kept as stored: only what draws them decodes them (CheckModulePictures).
    for (std::string_view name : resources::PictureNames) {
        const resources::RccEntry entry = opening.reader.Find("pictures/" + std::string(name) + ".bmp");
        if (!entry.ok())
            return fail(entry.problem);
        module.m_pictures.emplace(std::string(name), std::vector<uint8_t>(entry.bytes.begin(), entry.bytes.end()));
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
