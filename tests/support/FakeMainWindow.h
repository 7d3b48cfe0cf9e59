#pragma once
// The main window as the commands see it, with scripted fakes: a real catalogue over the fake
// file list, listed by a scan of the working directory or by hand, entry by entry.
#include "catalogue/Catalogue.h"
#include "catalogue/CommandContext.h"
#include "messages/Messages.h"
#include "platform/dos/DosFileOps.h"
#include "tests/support/Fakes.h"
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zarvo::test {

// The file's attributes as they are now; -1 when they cannot be read.
inline int Attributes(const std::string& name)
{
    auto attributes = GetFileAttributes(name);
    return attributes.ok() ? attributes.value() : -1;
}

struct FakeMainWindow {
    FakeFileList list;
    FakeStatusLine status;
    FakeCursor cursor;
    FakeRefresh refresh;
    FakeMessageBoxes boxes;
    FakeStrings strings;
    Messages messages { strings, boxes };
    FakeInputDialog input;
    FakeStampControls controls;
    FakeClock clock;
    Catalogue catalogue { list, status, cursor };
    // The listing the commands act on: the catalogue's.
    EntryTable& table { catalogue.Table };
    DirectorySnapshot& snapshot { catalogue.Snapshot };
    ScanSummary& scan { catalogue.LastScan };
    CommandContext context { table, snapshot, scan, "c:\\work", list, status, cursor, refresh, messages, input };

    FakeMainWindow() = default;
    FakeMainWindow(const FakeMainWindow&) = delete;
    FakeMainWindow& operator=(const FakeMainWindow&) = delete;

    // Entry i named names[i] (lower case, as the table holds it once listed), line i shown; the
    // working directory read as a scan reads it.
    void List(const std::vector<std::string>& names)
    {
        auto read = DirectorySnapshot::Read(".");
        ASSERT_TRUE(read.ok());
        snapshot = std::move(read.value());
        list.ClearList();
        table.Clear();
        for (size_t i = 0; i < names.size(); ++i) {
            FileEntry entry;
            std::strncpy(entry.Name, names[i].c_str(), sizeof entry.Name - 1);
            table.Add(entry);
            list.InsertLine(static_cast<int>(i), names[i]);
        }
    }

    // As List, each entry with the file's attributes as they are now, and all selected.
    void ListAndSelect(const std::vector<std::string>& names)
    {
        List(names);
        for (size_t i = 0; i < names.size(); ++i) {
            table[i].Attrib = static_cast<int16_t>(std::max(Attributes(names[i]), 0));
            list.selected.push_back(static_cast<int>(i));
        }
    }

    // Scans the working directory, hidden and system files too, and selects the named entries
    // (lower-case shown names).
    void Select(const std::vector<std::string>& names)
    {
        catalogue.ViewAllFiles = 1;
        ASSERT_TRUE(catalogue.ScanDirectory().ok());
        list.selected.clear();
        for (const auto& name : names)
            list.selected.push_back(PositionOf(name));
        std::sort(list.selected.begin(), list.selected.end());
    }

    int PositionOf(const std::string& name) const
    {
        for (int i = 0; i < static_cast<int>(list.lines.size()); ++i) {
            std::string entry = table[static_cast<size_t>(i)].Name;
            for (char& c : entry)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (entry == name)
                return i;
        }
        ADD_FAILURE() << name << " is not listed";
        return 0;
    }

    // Every message shown, in order ("<id>:<argument>" with FakeStrings).
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes.shown)
            texts.push_back(box.text);
        return texts;
    }
};

}
