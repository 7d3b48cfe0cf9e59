#pragma once
// The main window as the stamping commands see it, with scripted fakes, and small helpers for
// the files of a test directory.
#include "catalogue/FileEntry.h"
#include "tests/support/DosHandles.h"
#include "messages/Messages.h"
#include "stamping/StampingContext.h"
#include "tests/support/DosWords.h"
#include "tests/support/Fakes.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zarvo::test {

struct StampingWindow {
    FakeFileList list;
    FakeStatusLine status;
    FakeCursor cursor;
    FakeRefresh refresh;
    FakeMessageBoxes boxes;
    FakeStrings strings;
    Messages messages { strings, boxes };
    FakeStampControls controls;
    FakeClock clock;
    EntryTable table {};
    DirectorySnapshot snapshot;
    ScanSummary scan;
    StampingContext context { table, snapshot, scan, list, status, cursor, refresh, messages };

    // Entry i named names[i] (lower case, as the table holds it once listed), line i shown; the
    // working directory read as a scan reads it.
    void List(const std::vector<std::string>& names)
    {
        auto read = DirectorySnapshot::Read(".");
        ASSERT_TRUE(read.ok());
        snapshot = std::move(read.value());
        list.ClearList();
        for (size_t i = 0; i < names.size(); ++i) {
            FileEntry entry;
            std::strncpy(entry.Name, names[i].c_str(), sizeof entry.Name - 1);
            table[i] = entry;
            list.InsertLine(static_cast<int>(i), names[i]);
        }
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
