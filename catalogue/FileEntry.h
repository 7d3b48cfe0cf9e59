#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace zarvo {

struct FileEntry {
    char Name[13] {}; // 8.3 name as the search returns it; lower-cased when its line is built
    char Ext[5] {}; // Name from its first '.', or ".!!!"; keeps the upper case of the search
    int64_t Size { 0 };
    uint16_t Date { 0 };
    uint16_t Time { 0 };
    int16_t Attrib { 0 };
};

// What the window's file list holds; the command line lists every match.
inline constexpr int WindowTableCapacity = 1024;
inline constexpr int UnboundedTableCapacity = std::numeric_limits<int>::max();

// The listed entries in list order: entry i is shown on line i. It holds only the entries
// listed, up to the capacity its front end chose.
class EntryTable {
public:
    explicit EntryTable(int capacity = WindowTableCapacity)
        : m_capacity(capacity)
    {
    }

    int Capacity() const { return m_capacity; }
    int Count() const { return static_cast<int>(m_entries.size()); }
    bool Full() const { return Count() >= m_capacity; }

    FileEntry& operator[](size_t index) { return m_entries[index]; }
    const FileEntry& operator[](size_t index) const { return m_entries[index]; }
    std::span<FileEntry> Entries() { return m_entries; }
    std::span<const FileEntry> Entries() const { return m_entries; }

    // Callers check Full() first: a full table takes no more.
    void Add(const FileEntry& entry) { m_entries.push_back(entry); }
    void Clear() { m_entries.clear(); }
    void Reserve(size_t count) { m_entries.reserve(count); }

private:
    std::vector<FileEntry> m_entries;
    int m_capacity;
};

}
