#pragma once
// The resource module zarvo1.rcc beside the executable: the message texts by number and the
// pictures by name, read once at start. Nothing of the program runs without it.
#include "platform/ResourceStrings.h"
#include <QImage>
#include <QRect>
#include <QString>
#include <map>
#include <optional>
#include <string>

namespace zarvo {

class ResourceModuleLoad;

class ResourceModule final : public ResourceStrings {
public:
    using LoadResult = ResourceModuleLoad;

    // zarvo1.rcc from the directory of the running executable (argv0 when /proc cannot tell).
    static LoadResult Load(const char* argv0);
    static LoadResult LoadFile(const std::string& path);

    std::string LoadString(MessageId id) const override;
    // "GMTime", "CommDlg", "Page" or "Stamp" as QImage::Format_Indexed8 with its colour table;
    // a null image for any other name.
    QImage Picture(const QString& name) const;

private:
    ResourceModule() = default;

    std::map<MessageId, std::string> m_texts;
    std::map<QString, QImage> m_pictures;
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

// The rectangle of `picture` (rows top-down, as QImage has them) that a device-independent-bitmap
// copy with source origin (xSrc, ySrc), measured from the lower-left corner, and `size` takes.
// A cell taller than the picture reaches above its top; that part has nothing to draw.
QRect DibSourceRect(const QImage& picture, int xSrc, int ySrc, QSize size);

}
