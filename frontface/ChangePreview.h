#pragma once
// Shows the changes a command is about to make, one row a file, and asks whether to make them.
#include <string>
#include <vector>

namespace zarvo {

struct PreviewRow {
    std::string name; // the file, as the list shows it
    std::string before; // what it has now: a date and time, or attributes
    std::string after; // what it would have; an empty text: it is left as it is (the reason in `note`)
    std::string note; // why a file is left, or what else the user should know; may be empty
};

enum class PreviewAnswer { Apply, Cancel };

class ChangePreview {
public:
    virtual ~ChangePreview() = default;
    // `title` names the command ("Shift Dates"); Apply only when the user confirms.
    virtual PreviewAnswer Confirm(const std::string& title, const std::vector<PreviewRow>& rows) = 0;
};

}
