#pragma once
// The resource module zarvo1.rcc of the running program: the message texts by number and the
// pictures by name, read once at start. Nothing of the program runs without it.
#include "messages/ResourceStrings.h"
#include "base/Result.h"
#include "platform/host/ProgramFiles.h"
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

class ResourceModule final : public ResourceStrings {
public:
    // The module, or one line naming the file and the reason it cannot be loaded.
    using LoadResult = Result<ResourceModule, std::string>;

    // zarvo1.rcc where the running program finds its files (ProgramFiles).
    static LoadResult Load(const ProgramFiles& files);
    static LoadResult LoadFile(const std::string& path);

    std::string LoadString(MessageId id) const override;
    // The BMP file of "GMTime", "CommDlg", "Page" or "Stamp" as the module holds it; empty for any
    // other name. Loading only makes sure that all four are there: whatever draws them checks
    // them first with CheckModulePictures.
    const std::vector<uint8_t>& PictureBytes(std::string_view name) const;
    // The file it was loaded from, as --version names it.
    const std::string& Path() const { return m_path; }

private:
    friend LoadResult;
    ResourceModule() = default;
    // The module from the bytes of its file: the reason alone when they are not one.
    static LoadResult FromBytes(std::span<const uint8_t> file);

    std::string m_path;
    std::map<MessageId, std::string> m_texts;
    std::map<std::string, std::vector<uint8_t>, std::less<>> m_pictures;
};

}
