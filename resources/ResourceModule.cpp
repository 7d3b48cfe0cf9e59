/*
 * Turns a sealed module file into texts and pictures held in memory. Loading runs in a fixed
 * order: the seal is checked, the resource reader opens the data in front of it, then the texts
 * and the named pictures are taken out. Any step that fails ends the load with a reason, so a
 * module is returned only when complete. The lookups afterwards work on the module's own copies.
 */
#include "ResourceModule.h"
#include "MessageRules.h"
#include "platform/host/HostFiles.h"
#include "ModuleSeal.h"
#include "PictureNames.h"
#include "RccReader.h"
#include "StringTable.h"
#include <span>
#include <string_view>

namespace zarvo {

namespace {

// The string table, with every text that the program shows.
Result<std::map<MessageId, std::string>, std::string> ReadTexts(const resources::RccReader& reader)
{
    const auto entry = TRY(reader.Find("strings.txt"));
    auto texts
        = resources::ReadStringTexts(std::string_view(reinterpret_cast<const char*>(entry.data()), entry.size()));
    if (!texts.ok())
        return Failure { "its string table is malformed (" + texts.error() + ")" };
    for (const auto& rule : resources::TextRules()) {
        // Checking here lets a missing text fail the load, instead of showing up later as an empty
        // string from LoadString.
        if (!texts.value().contains(rule.id))
            return Failure { "it has no text " + std::to_string(rule.id) };
    }
    return texts;
}

}

ResourceModule::LoadResult ResourceModule::Load(const ProgramFiles& files)
{
    return LoadFile(files.ResourceModule());
}

ResourceModule::LoadResult ResourceModule::LoadFile(const std::string& path)
{
    const std::string failed = "cannot load the resource module " + path;
    const std::string file = TRY(Described(ReadWholeFile(path, resources::MaxModuleBytes), failed));
    // The bytes are only viewed, and file ends with this function; that works because FromBytes
    // copies what it keeps.
    auto module = FromBytes({ reinterpret_cast<const uint8_t*>(file.data()), file.size() });
    if (!module.ok())
        return Failure { failed + ": " + module.error() };
    module.value().m_path = path;
    return module;
}

ResourceModule::LoadResult ResourceModule::FromBytes(std::span<const uint8_t> file)
{
    const size_t dataSize = TRY(resources::CheckSeal(file));
    // The reader gets the data without the 16 bytes of the seal, so no offset can reach into them.
    const auto reader = TRY(resources::RccReader::Open(file.first(dataSize)));
    ResourceModule module;
    module.m_texts = TRY(ReadTexts(reader));
    // The pictures are kept as stored: only what draws them decodes them (CheckModulePictures).
    for (std::string_view name : resources::PictureNames) {
        const auto bytes = TRY(reader.Find("pictures/" + std::string(name) + ".bmp"));
        // Copied because the reader's span points into the caller's bytes.
        module.m_pictures.emplace(std::string(name), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    return module;
}
std::string ResourceModule::LoadString(MessageId id) const
{
    auto found = m_texts.find(id);
    // An unknown id gives an empty string, not an error.
    return found == m_texts.end() ? std::string() : found->second;
}

const std::vector<uint8_t>& ResourceModule::PictureBytes(std::string_view name) const
{
    // Returning a reference needs an object that outlives the call, so an unknown name shares this
    // one empty vector.
    static const std::vector<uint8_t> none;
    auto found = m_pictures.find(name);
    return found == m_pictures.end() ? none : found->second;
}

}
