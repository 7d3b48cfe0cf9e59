#pragma once
// The resource module zarvo1.rcc beside the executable: the message texts by number and the
// pictures by name, read once at start. Nothing of the program runs without it.
#include "messages/ResourceStrings.h"
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

class ResourceModuleLoad;

class ResourceModule final : public ResourceStrings {
public:
    using LoadResult = ResourceModuleLoad;

    // zarvo1.rcc from the directory of the running executable (argv0 when /proc cannot tell).
    static LoadResult Load(const char* argv0);
    static LoadResult LoadFile(const std::string& path);

    std::string LoadString(MessageId id) const override;
    // The BMP file of "GMTime", "CommDlg", "Page" or "Stamp" as the module holds it; empty for any
    // other name. Loading only makes sure that all four are there: whatever draws them checks
    // them first with CheckModulePictures.
    const std::vector<uint8_t>& PictureBytes(std::string_view name) const;

private:
    ResourceModule() = default;

    std::map<MessageId, std::string> m_texts;
    std::map<std::string, std::vector<uint8_t>, std::less<>> m_pictures;
};

class ResourceModuleLoad {
public:
    explicit ResourceModuleLoad(ResourceModule module)
        : m_module(std::move(module))
    {
    }
    explicit ResourceModuleLoad(std::string failure)
        : m_failure(std::move(failure))
    {
    }
    bool ok() const { return m_module.has_value(); }
    const std::string& failure() const { return m_failure; } // names the file and the reason
    ResourceModule& value() { return *m_module; }
    const ResourceModule& value() const { return *m_module; }

private:
    std::optional<ResourceModule> m_module;
    std::string m_failure;
};

}
