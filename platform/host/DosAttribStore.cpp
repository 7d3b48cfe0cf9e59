#include "DosAttribStore.h"
#include "HostCalls.h"
#include "base/ByteOrder.h"
#include "HeldEntry.h"
#include "HostErrors.h"
#include <cerrno>
#include <cstdio>
#include <sys/xattr.h>

namespace zarvo {

namespace {

constexpr const char* AttributeName = "user.DOSATTRIB";

std::optional<uint32_t> ParseHex(std::string_view text)
{
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return std::nullopt;
    uint32_t value = 0;
    size_t i = 2;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9' ? c - '0'
            : c >= 'a' && c <= 'f'       ? c - 'a' + 10
            : c >= 'A' && c <= 'F'       ? c - 'A' + 10
                                         : -1;
        if (digit < 0)
            break;
        if (value > 0x0FFFFFFF)
            return std::nullopt;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    if (i == 2)
        return std::nullopt;
    return value;
}

size_t AlignUp(size_t offset, size_t alignment)
{
    return (offset + alignment - 1) / alignment * alignment;
}

// The NDR record after the text part: version, its copy, then the version's info record.
std::optional<uint32_t> ParseBinaryRecord(std::string_view stored, size_t textEnd)
{
    size_t versionAt = AlignUp(textEnd + 1, 2);
    if (versionAt + 4 > stored.size())
        return std::nullopt;
    uint16_t version = bytes::ReadLe16(stored, versionAt);
    if (bytes::ReadLe16(stored, versionAt + 2) != version)
        return std::nullopt;
    size_t recordAt = AlignUp(versionAt + 4, 4);
    switch (version) {
    case 1:
    case 2: // attrib first
        if (recordAt + 4 > stored.size())
            return std::nullopt;
        return bytes::ReadLe32(stored, recordAt);
    case 3:
    case 4:
    case 5: { // valid_flags, then attrib, valid when flag 0x1 says so
        if (recordAt + 8 > stored.size())
            return std::nullopt;
        uint32_t validFlags = bytes::ReadLe32(stored, recordAt);
        return validFlags & 0x1 ? bytes::ReadLe32(stored, recordAt + 4) : 0;
    }
    default:
        return std::nullopt;
    }
}

}

std::optional<uint8_t> ParseDosAttrib(std::string_view stored)
{
    size_t textEnd = stored.find('\0');
    std::string_view text = stored.substr(0, textEnd);
    std::optional<uint32_t> value;
    if (textEnd != std::string_view::npos)
        value = ParseBinaryRecord(stored, textEnd);
    if (!value)
        value = ParseHex(text); // the text form, alone or as an old record's text part
    if (!value)
        return std::nullopt;
    return static_cast<uint8_t>(*value & StoredAttributeBits);
}

std::string FormatDosAttrib(uint8_t attributes)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(attributes & StoredAttributeBits));
    return text;
}

DosResult<std::optional<uint8_t>> ReadStoredAttributes(const char* hostPath, PathLinks links)
{
    char buffer[256];
    ssize_t length = links == PathLinks::Followed ? host::GetXattr(hostPath, AttributeName, buffer, sizeof buffer)
                                                  : host::LgetXattr(hostPath, AttributeName, buffer, sizeof buffer);
    if (length >= 0)
        return ParseDosAttrib(std::string_view(buffer, static_cast<size_t>(length)));
    // Nothing stored, no store on this file system, or too large to be Samba's.
    if (errno == ENODATA || errno == ENOTSUP || errno == ERANGE)
        return std::optional<uint8_t>();
    return LastHostError();
}

DosResult<std::optional<std::string>> ReadStoredBytes(int fd)
{
    char buffer[256];
    ssize_t length = host::GetXattr(DescriptorPath(fd).c_str(), AttributeName, buffer, sizeof buffer);
    if (length >= 0)
        return std::optional<std::string>(std::string(buffer, static_cast<size_t>(length)));
    if (errno == ENODATA || errno == ENOTSUP)
        return std::optional<std::string>();
    return LastHostError(); // ERANGE too: what cannot be read whole cannot be put back
}

DosStatus PutBackStoredBytes(int fd, const std::optional<std::string>& bytes)
{
    const DescriptorPath path(fd);
    int result = bytes ? host::SetXattr(path.c_str(), AttributeName, bytes->data(), bytes->size(), 0)
                       : host::RemoveXattr(path.c_str(), AttributeName);
    if (result == 0 || (!bytes && (errno == ENODATA || errno == ENOTSUP)))
        return {};
    return LastHostError();
}

DosStatus WriteStoredAttributes(int fd, uint8_t attributes)
{
    std::string text = FormatDosAttrib(attributes);
    if (host::SetXattr(DescriptorPath(fd).c_str(), AttributeName, text.data(), text.size(), 0) == 0)
        return {};
    if (errno == ENOTSUP)
        return DosError::NotSupported;
    return LastHostError();
}

}
