#pragma once
// The one input dialog of the file commands, as the logic asks it: the window draws it, the
// command line answers it from its operands, tests script it.
#include "FileOpMode.h"
#include <optional>
#include <string>

namespace zarvo {

struct InputRequest {
    std::string caption; // "Copy", "Move", "Delete", "Rename"
    std::string prompt; // the current directory as shown after "Current Directory:  "
    std::string oldText; // the selected names, or the old name
    std::string newText; // the edit field's text when the dialog opens
    int maxLength { 66 }; // MaxLen: the field takes maxLength - 1 characters
    FileOpMode mode { ModeCopy };
};

class InputDialog {
public:
    virtual ~InputDialog() = default;
    // The edit field's text when the dialog ends with OK: at most maxLength - 1 characters, or
    // the longer newText it opened with, which the field shows whole;
    // nothing on Cancel.
    virtual std::optional<std::string> Run(const InputRequest& request) = 0;
};

}
