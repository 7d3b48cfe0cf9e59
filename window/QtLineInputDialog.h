#pragma once
// The file commands' question as a plain one-line input box: caption, the current directory and
// the selected names above the field, the field's limit.
#include "fileops/InputDialog.h"

class QWidget;

namespace zarvo {

class QtLineInputDialog final : public InputDialog {
public:
    explicit QtLineInputDialog(QWidget* owner = nullptr)
        : m_owner(owner)
    {
    }
    std::optional<std::string> Run(const InputRequest& request) override;

private:
    QWidget* m_owner;
};

}
