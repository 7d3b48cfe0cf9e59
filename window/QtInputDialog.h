#pragma once
// The input dialog of the file commands in the window: dialog 2005, made, run modally over the
// main window and destroyed for each question.
#include "fileops/InputDialog.h"

class QWidget;

namespace zarvo {

class QtInputDialog final : public InputDialog {
public:
    explicit QtInputDialog(QWidget* parent)
        : m_parent(parent)
    {
    }
    std::optional<std::string> Run(const InputRequest& request) override;

private:
    QWidget* m_parent;
};

}
