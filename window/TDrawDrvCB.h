#pragma once
// The drive list: each drive's letter beside its picture, in the drop-down list and in the
// selection field.
#include "ItemPainter.h"
#include "TVxComboBox.h"

namespace zarvo {

class TDrawDrvCB final : public TVxComboBox {
    Q_OBJECT
public:
    TDrawDrvCB(QWidget* parent, int id, const ResourceModule& module, const SystemColours& colours);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ItemPictures m_pictures;
    const SystemColours& m_colours;
};

}
