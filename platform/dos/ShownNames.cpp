#include "ShownNames.h"
#include <cstdint>
#include <vector>

namespace zarvo {

namespace {

// The shown names held so far in one directory: open addressing over entry positions, sized
// once, so that naming 1024 entries needs no allocation per name.
class HeldNames {
public:
    explicit HeldNames(std::span<const HostEntry> entries)
        : m_entries(entries)
    {
        size_t size = 16;
        while (size < entries.size() * 2)
            size *= 2;
        m_slots.assign(size, Empty);
    }

    // Holds the entry's shown name from now on; false (and nothing held) when another entry holds it.
    bool Hold(uint32_t position)
    {
        std::string_view name = m_entries[position].ShownName();
        size_t mask = m_slots.size() - 1;
        for (size_t slot = Hash(name) & mask;; slot = (slot + 1) & mask) {
            if (m_slots[slot] == Empty) {
                m_slots[slot] = position;
                return true;
            }
            if (m_entries[m_slots[slot]].ShownName() == name)
                return false;
        }
    }

private:
    static constexpr uint32_t Empty = UINT32_MAX;
    static size_t Hash(std::string_view name)
    {
        uint32_t hash = 2166136261u;
        for (char c : name)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }
    std::span<const HostEntry> m_entries;
    std::vector<uint32_t> m_slots;
};

constexpr uint32_t HashMask = 0x7fffffff;

// A legal name with no upper-case letter: the list shows it as it is on the host.
bool IsShownAsItself(const HostEntry& entry)
{
    if (entry.shown.length == 0)
        return false;
    for (char c : entry.hostName)
        if (c >= 'A' && c <= 'Z')
            return false;
    return true;
}

// An alias differs from every other with the same first character and extension for each of the
// 2^31 hashes, so the search ends while the directory has fewer entries than that.
void GiveFreeAlias(HeldNames& held, std::span<HostEntry> entries, uint32_t position)
{
    HostEntry& entry = entries[position];
    for (uint32_t hash = DosAliasHash(entry.hostName);; hash = (hash + 1) & HashMask) {
        entry.shown = DosAliasWithHash(entry.hostName, hash);
        if (held.Hold(position))
            return;
    }
}

}

void GiveShownNames(std::span<HostEntry> entries)
{
    HeldNames held(entries);
    // An empty shown name marks an entry left for the second pass. A name that is already its
    // shown form, lower case as the list shows it, claims that form before its case twins, so
    // that the name the list shows, typed, reaches the same file.
    for (uint32_t i = 0; i < entries.size(); ++i) {
        HostEntry& entry = entries[i];
        entry.shown = IsLegalDosName(entry.hostName) ? LegalDosName(entry.hostName) : ShortName {};
        if (IsShownAsItself(entry) && !held.Hold(i))
            entry.shown = ShortName {};
    }
    for (uint32_t i = 0; i < entries.size(); ++i) {
        HostEntry& entry = entries[i];
        if (entry.shown.length != 0 && !IsShownAsItself(entry) && !held.Hold(i))
            entry.shown = ShortName {};
    }
    for (uint32_t i = 0; i < entries.size(); ++i)
        if (entries[i].shown.length == 0)
            GiveFreeAlias(held, entries, i);
}

}
