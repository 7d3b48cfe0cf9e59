#pragma once
// The change preview in the window: the preview dialog, made, run modally and destroyed for each
// command that asks.
#include "frontface/ChangePreview.h"

class QWidget;

namespace zarvo {

class QtChangePreview final : public ChangePreview {
public:
    // Modal over `parent`, or over the window the user works in when null.
    explicit QtChangePreview(QWidget* parent)
        : m_parent(parent)
    {
    }
    PreviewAnswer Confirm(const std::string& title, const std::vector<PreviewRow>& rows) override;

private:
    QWidget* m_parent;
};

}
