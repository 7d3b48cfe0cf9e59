#include "PictureDate.h"
#include "PictureDateText.h"
#include "platform/host/HostCalls.h"
#include "platform/host/HostFiles.h"
#include "platform/host/HostModule.h"
#include "platform/host/ProgramFiles.h"
#include <sys/stat.h>
#include <utility>

namespace zarvo {

namespace {

struct ReaderState {
    std::string chosenPath; // empty: with the program's files
    ZarvoReadPictureRecord read { nullptr };
};

ReaderState& Reader()
{
    static ReaderState state;
    return state;
}

// The descriptor closed whatever the read gives.
class ClosedAfter {
public:
    explicit ClosedAfter(int fd)
        : m_fd(fd)
    {
    }
    ~ClosedAfter() { host::Close(m_fd); }
    ClosedAfter(const ClosedAfter&) = delete;
    ClosedAfter& operator=(const ClosedAfter&) = delete;

private:
    int m_fd;
};

}

MessageId PictureDateFaultMessage(PictureDateFault fault)
{
    switch (fault) {
    case PictureDateFault::NoDate:
        return msg::PictureWithoutDate;
    case PictureDateFault::Damaged:
        return msg::PictureDamaged;
    case PictureDateFault::Unreadable:
        return msg::PictureUnreadable;
    case PictureDateFault::TooLarge:
        return msg::PictureTooLarge;
    case PictureDateFault::ReaderMissing:
        break;
    }
    return msg::PictureReaderMissing;
}

std::string PictureReaderPath()
{
    const std::string& chosen = Reader().chosenPath;
    if (!chosen.empty())
        return chosen;
    // Found at start by every program that gets this far; without the module, nothing is found.
    const auto files = ProgramFiles::Find("");
    return files.ok() ? files.value().PictureReader() : files.error();
}

void UsePictureReaderAt(std::string path)
{
    Reader() = ReaderState { std::move(path), nullptr };
}

// A failed load is tried again at the next call: only a loaded module is kept.
Result<void, PictureDateFault> LoadPictureReader()
{
    ReaderState& reader = Reader();
    if (reader.read != nullptr)
        return {};
    auto entry = LoadModuleSymbol(PictureReaderPath(), ZARVO_PICTURE_READER_ENTRY);
    if (!entry.ok())
        return PictureDateFault::ReaderMissing;
    reader.read = reinterpret_cast<ZarvoReadPictureRecord>(entry.value());
    return {};
}

Result<PictureDate, PictureDateFault> ReadPictureDate(std::span<const std::byte> bytes)
{
    if (auto loaded = LoadPictureReader(); !loaded.ok())
        return loaded.error();
    ZarvoPictureRecord record {};
    Reader().read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &record);
    return PictureDateFromRecord(record);
}

Result<PictureDate, PictureDateFault> ReadPictureDateOf(const DirectorySnapshot& snapshot, const SnapshotEntry& entry)
{
    const auto opened = snapshot.OpenForReading(entry);
    if (!opened.ok())
        return PictureDateFault::Unreadable;
    const ClosedAfter closed(opened.value());
    struct stat status {};
    if (host::Fstat(opened.value(), &status) != 0)
        return PictureDateFault::Unreadable;
    const auto bytes = ReadOpenFile(opened.value(), status, static_cast<size_t>(MaxPictureBytes));
    if (!bytes.ok())
        return bytes.error() == DosError::InvalidData ? PictureDateFault::TooLarge : PictureDateFault::Unreadable;
    return ReadPictureDate(std::as_bytes(std::span(bytes.value())));
}

}
