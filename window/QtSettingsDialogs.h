#pragma once
// The open and save dialogs for settings files: "Zarvo Files (*.zvs)", suffix zvs.
#include "settings/SettingsDialogs.h"

class QWidget;

namespace zarvo {

class QtSettingsDialogs final : public SettingsDialogs {
public:
    explicit QtSettingsDialogs(QWidget* owner = nullptr)
        : m_owner(owner)
    {
    }
    std::optional<std::string> RunFileDialog(const FileDialogRequest& request) override;

private:
    QWidget* m_owner;
};

}
