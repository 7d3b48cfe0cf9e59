#pragma once
// Scripted stand-ins for the window parts that settings are shown in and chosen through.
#include "settings/DocumentTitle.h"
#include "settings/PatternField.h"
#include "settings/SettingsDialogs.h"
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::test {

class FakePatternField final : public PatternField {
public:
    std::string text;
    void SetPatternText(std::string_view value) override { text = std::string(value); }
};

class FakeCaption final : public DocumentTitle {
public:
    std::vector<std::pair<std::string, int>> titles; // every SetDocTitle, in order
    void SetDocTitle(std::string_view docTitle, int index) override { titles.emplace_back(docTitle, index); }
};

// Answers each dialog with the next scripted path; Cancel when none is left.
class FakeDialogs final : public SettingsDialogs {
public:
    std::vector<FileDialogRequest> requests;
    std::deque<std::optional<std::string>> answers;
    std::optional<std::string> RunFileDialog(const FileDialogRequest& request) override
    {
        requests.push_back(request);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}
