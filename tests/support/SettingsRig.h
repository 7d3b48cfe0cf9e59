#pragma once
// A SettingsFiles over a test directory of its own and scripted window parts, with the few
// helpers the settings tests share.
#include "tests/support/ExampleSettings.h"
#include "tests/support/SettingsWindowFakes.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsFormat.h"
#include "tests/support/Fakes.h"
#include "tests/support/TempDirectory.h"
#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zarvo::test {

// The parts of the main window a SettingsFiles shows its state in and asks through.
struct FakeSettingsWindow {
    FakeStampControls controls;
    FakePatternField patternField;
    FakeCaption caption;
    FakeDialogs dialogs;
    FakeCursor cursor;
    FakeRefresh refresh;
    SettingsWindow Parts() { return { controls, patternField, caption, dialogs, cursor, refresh }; }
};

// The list and status line the catalogue draws in; the settings tests never look at them.
struct FakeCatalogueWindow {
    FakeFileList list;
    FakeStatusLine status;
    FakeCursor cursor;
};

inline void Put(const std::string& hostPath, const std::string& bytes)
{
    std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << hostPath;
}

// A settings file of the example: 15 March 1996, 2:30:00 PM, "Use settings", *.exe;*.com,
// sorted by type and date, all files shown.
inline std::string ExampleFile(const std::string& lastLine)
{
    StoredSettings s = ExampleSettings();
    s.sort = { 0, 1, 0, 1 };
    s.ViewAllFiles = 1;
    return FormatSettingsFile(s, lastLine);
}

// What a settings file stores, as one line to compare with a literal.
inline std::string StateText(const Catalogue& catalogue, const StampTime& t)
{
    const SortMode& s = catalogue.Sort;
    char text[200];
    std::snprintf(text, sizeof text, "sort %d%d%d%d all %d | %d-%d-%d %d:%d:%d pm %d | settings %d clock %d | %s",
        s.SortByName, s.SortByType, s.SortBySize, s.SortByDate, catalogue.ViewAllFiles, t.StampMonth, t.StampDay,
        t.StampYear, t.StampHour, t.StampMinute, t.StampSecond, t.StampPM, t.UseSettings, t.UseSystemTime,
        catalogue.PatternList.c_str());
    return text;
}

// The example file's state in StateText's form.
inline constexpr const char* ExampleState
    = "sort 0101 all 1 | 3-15-1996 2:30:0 pm 1 | settings 1 clock 0 | *.exe;*.com";

class SettingsRig : public testing::Test {
protected:
    TempDirectory dir;
    FakeCatalogueWindow listed;
    Catalogue catalogue { listed.list, listed.status, listed.cursor };
    StampTime stamp;
    FakeClock clock;
    FakeStrings strings;
    FakeMessageBoxes boxes;
    Messages messages { strings, boxes };
    FakeSettingsWindow window;
    SettingsFiles settings { catalogue, stamp, clock, messages, window.Parts() };

    std::string DefaultsPath() const { return dir.ConfigPath() + "/zarvo/ZARVO.DAT"; }

    // Month, day, year, hour, minute, second as a user typed them.
    void TypeFields(const std::array<const char*, 6>& texts)
    {
        const StampField fields[] = { StampField::Month, StampField::Day, StampField::Year, StampField::Hour,
            StampField::Minute, StampField::Second };
        for (size_t i = 0; i < 6; ++i)
            window.controls.text[fields[i]] = texts[i];
    }

    std::string MakeExample(const std::string& name)
    {
        auto path = dir.HostPath(name);
        Put(path, ExampleFile(path));
        return path;
    }

    // Loads `path` through File > Load.
    void Load(const std::string& path)
    {
        window.dialogs.answers.push_back(path);
        settings.LoadSettings();
    }

    std::string State() const { return StateText(catalogue, stamp); }

    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : boxes.shown)
            texts.push_back(shown.text);
        return texts;
    }
};

}
