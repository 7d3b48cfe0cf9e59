#pragma once
// The main window as the file commands see it, with scripted fakes: the listed entries of the
// test directory, a scripted input dialog and a scripted properties dialog.
#include "fileops/FileOpsContext.h"
#include "fileops/PropertiesDialog.h"
#include "messages/Messages.h"
#include "platform/DosFileOps.h"
#include "tests/support/Fakes.h"
#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::test {

// Clicks the scripted boxes, then ends with the scripted button; keeps what it was shown.
class FakePropertiesDialog final : public PropertiesDialog {
public:
    std::vector<AttributeBox> clicks;
    DialogEnd end { DialogEnd::Ok };
    int runs { 0 };
    std::string selectedText, dirText, sizeText;
    std::vector<BoxState> shownStates; // read-only, hidden, system, archive as the dialog opened

    DialogEnd Run(PropertiesModel& model) override
    {
        ++runs;
        selectedText = model.SelectedText();
        dirText = model.DirText();
        sizeText = model.SizeText();
        shownStates.clear();
        for (auto box : { AttributeBox::ReadOnly, AttributeBox::Hidden, AttributeBox::System, AttributeBox::Archive })
            shownStates.push_back(model.State(box));
        for (AttributeBox box : clicks)
            model.Toggle(box);
        return end;
    }
};

struct FileOpsWindow {
    FakeFileList list;
    FakeStatusLine status;
    FakeCursor cursor;
    FakeRefresh refresh;
    FakeMessageBoxes boxes;
    FakeStrings strings;
    Messages messages { strings, boxes };
    FakeInputDialog input;
    EntryTable table {};
    DirectorySnapshot snapshot;
    FileOpsContext context { table, snapshot, "c:\\work", list, status, cursor, refresh, messages, input };

    // Entry i named names[i] with the file's attributes as they are now, line i shown, all selected.
    void ListAndSelect(const std::vector<std::string>& names)
    {
        auto read = DirectorySnapshot::Read(".");
        ASSERT_TRUE(read.ok());
        snapshot = std::move(read.value());
        list.ClearList();
        for (size_t i = 0; i < names.size(); ++i) {
            FileEntry entry;
            std::strncpy(entry.Name, names[i].c_str(), sizeof entry.Name - 1);
            auto attributes = GetFileAttributes(names[i]);
            entry.Attrib = attributes.ok() ? attributes.value() : 0;
            table[i] = entry;
            list.InsertLine(static_cast<int>(i), names[i]);
            list.selected.push_back(static_cast<int>(i));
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

inline int Attributes(const std::string& name)
{
    auto attributes = GetFileAttributes(name);
    return attributes.ok() ? attributes.value() : -1;
}

}
