#pragma once
// The open and save dialogs for settings files.
#include <optional>
#include <string>

namespace zarvo {

enum class FileDialogKind {
    Open, // the chosen file must exist
    Save // asks before replacing an existing file
};

struct FileDialogRequest {
    FileDialogKind kind { FileDialogKind::Open };
    std::string title;
    std::string filter { "Zarvo Files (*.zvs)" };
    std::string defaultSuffix { "zvs" };
};

class SettingsDialogs {
public:
    virtual ~SettingsDialogs() = default;
    // Opens with an empty name field and never changes the working directory. The host path
    // chosen, or nothing on Cancel.
    virtual std::optional<std::string> RunFileDialog(const FileDialogRequest& request) = 0;
};

}
