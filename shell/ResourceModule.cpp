#include "ResourceModule.h"
#include "resources/MessageRules.h"
#include "resources/ModuleSeal.h"
#include "resources/PictureRules.h"
#include "resources/StringTable.h"
#include <QByteArray>
#include <QFile>
#include <QResource>
#include <climits>
#include <cstdlib>
#include <span>
#include <string_view>
#include <unistd.h>

namespace zarvo {

namespace {

const char* const ModuleName = "zarvo1.rcc";
const char* const MountPoint = "/zarvo1";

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

QString ModulePath(const char* inside)
{
    return QStringLiteral(":") + MountPoint + "/" + inside;
}

// Registered only while its content is read: the module keeps what it read, and the
// toolkit's resource tree holds nothing of it afterwards.
class Registration {
public:
    explicit Registration(const QByteArray& data)
        : m_data(reinterpret_cast<const uchar*>(data.constData()))
        , m_registered(QResource::registerResource(m_data, MountPoint))
    {
    }
    ~Registration()
    {
        if (m_registered)
            QResource::unregisterResource(m_data, MountPoint);
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    bool ok() const { return m_registered; }

private:
    const uchar* m_data;
    bool m_registered;
};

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
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString().toStdString());

    const auto seal = resources::CheckSeal(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
        static_cast<size_t>(bytes.size())));
    if (!seal.ok())
        return fail(seal.problem);
    Registration registration(bytes);
    if (!registration.ok())
        return fail("it is not a Qt resource file");

    ResourceModule module;
    QFile strings(ModulePath("strings.txt"));
    if (!strings.open(QIODevice::ReadOnly))
        return fail("it holds no string table");
    const QByteArray source = strings.readAll();
    auto table = resources::ParseStringTable(std::string_view(source.constData(), static_cast<size_t>(source.size())));
    if (!table.ok())
        return fail("its string table is malformed (" + table.problems.front() + ")");
    for (const auto& rule : resources::TextRules()) {
        if (!table.texts.contains(rule.id))
            return fail("it has no text " + std::to_string(rule.id));
    }
    module.m_texts = std::move(table.texts);

    for (const auto& rule : resources::PictureRules()) {
        const QString name = QString::fromStdString(rule.name);
        QImage picture(ModulePath(("pictures/" + rule.name + ".bmp").c_str()), "BMP");
        if (picture.isNull() || picture.format() != QImage::Format_Indexed8)
            return fail("it has no 8-bit picture \"" + rule.name + "\"");
        if (picture.width() != rule.width || picture.height() != rule.height)
            return fail("its picture \"" + rule.name + "\" is not " + std::to_string(rule.width) + " x "
                + std::to_string(rule.height) + " pixels");
        module.m_pictures.emplace(name, picture);
    }
    return LoadResult(std::move(module));
}

std::string ResourceModule::LoadString(MessageId id) const
{
    auto found = m_texts.find(id);
    return found == m_texts.end() ? std::string() : found->second;
}

QImage ResourceModule::Picture(const QString& name) const
{
    auto found = m_pictures.find(name);
    return found == m_pictures.end() ? QImage() : found->second;
}

QRect DibSourceRect(const QImage& picture, int xSrc, int ySrc, QSize size)
{
    return QRect(xSrc, picture.height() - ySrc - size.height(), size.width(), size.height());
}

}
