#pragma once
// Status fields 150-153 of the main window: four labels in the status font.
#include "frontface/StatusLine.h"
#include <QLabel>
#include <array>
#include <string>

namespace zarvo {

class StatusFields final : public StatusLine {
public:
    // The labels for 150, 151, 152 and 153, in that order, and the status bar that assistive
    // technology reads the first three through.
    StatusFields(std::array<QLabel*, 4> labels, QWidget& statusBar);

    void SetFieldText(StatusField field, std::string_view text) override;
    std::string FieldText(StatusField field) const;
    QLabel& Label(StatusField field) const;

private:
    std::array<QLabel*, 4> m_labels;
    QWidget& m_statusBar;
};

}
