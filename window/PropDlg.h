#pragma once
// Dialog 2004, "File Properties": what is selected, the directory, the total size, and the four
// three-state boxes of the attributes, each click passed to the model and its state drawn.
#include "TemplateDialog.h"
#include "fileops/PropertiesModel.h"

namespace zarvo {

class ThreeStateBox;

class PropDlg final : public TemplateDialog {
    Q_OBJECT
public:
    // `model` has had ShowAttributes; the dialog changes its boxes' states.
    PropDlg(PropertiesModel& model, QWidget* parent);

    ThreeStateBox& Box(AttributeBox box) const;

    static constexpr int SelectedId = 401;
    static constexpr int DirectoryId = 402;
    static constexpr int SizeId = 403;

private:
    void AddBox(AttributeBox box);
    void ShowAttributes();

    PropertiesModel& m_model;
};

}
