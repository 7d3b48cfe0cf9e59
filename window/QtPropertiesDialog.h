#pragma once
// The properties dialog in the window: dialog 2004, made, run modally over the main window and
// destroyed for each command.
#include "fileops/PropertiesDialog.h"

class QWidget;

namespace zarvo {

class QtPropertiesDialog final : public PropertiesDialog {
public:
    explicit QtPropertiesDialog(QWidget* parent)
        : m_parent(parent)
    {
    }
    DialogEnd Run(PropertiesModel& model) override;

private:
    QWidget* m_parent;
};

}
