#pragma once
// The drive list: each drive's letter beside its picture, in the drop-down list and in the
// selection field. The list drops below the field, as a drop-down list does, rather than over it:
// a list shorter than the field would leave the field's lower part showing as a cut row.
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
