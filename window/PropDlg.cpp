#include "PropDlg.h"
#include "QtText.h"
#include "ThreeStateBox.h"
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <array>

namespace zarvo {

namespace {

constexpr QSize TemplateUnits { 193, 106 };

struct BoxRow {
    AttributeBox box;
    int id;
    const char* text;
    Units at;
};

// In the template's order.
constexpr std::array<BoxRow, 4> BoxRows { {
    { AttributeBox::Archive, 405, "Archive", { 14, 67, 38, 12 } },
    { AttributeBox::ReadOnly, 406, "Read Only", { 14, 80, 47, 12 } },
    { AttributeBox::Hidden, 407, "Hidden", { 76, 67, 37, 12 } },
    { AttributeBox::System, 408, "System", { 76, 80, 37, 12 } },
} };

const BoxRow& RowOf(AttributeBox box)
{
    for (const BoxRow& row : BoxRows)
        if (row.box == box)
            return row;
    return BoxRows[0];
}

struct FieldRow {
    int id;
    const char* label;
    Units labelAt;
    Units at;
};

constexpr std::array<FieldRow, 3> FieldRows { {
    { PropDlg::SelectedId, "Selected:", { 8, 8, 37, 10 }, { 50, 8, 86, 10 } },
    { PropDlg::DirectoryId, "Directory:", { 8, 20, 37, 10 }, { 50, 20, 133, 10 } },
    { PropDlg::SizeId, "Total Size:", { 8, 33, 37, 10 }, { 50, 33, 86, 10 } },
} };

}

// The controls in the template's order, which is also their tab order.
PropDlg::PropDlg(PropertiesModel& model, QWidget* parent)
    : TemplateDialog("File Properties", TemplateUnits, PropertiesPlacement, parent)
    , m_model(model)
{
    for (const BoxRow& row : BoxRows)
        AddBox(row.box);
    AddButton(OkId, { 135, 64, 50, 14 });
    AddButton(CancelId, { 135, 83, 50, 14 });
    for (const FieldRow& row : FieldRows)
        AddLabel(-1, row.label, Qt::AlignRight, row.labelAt);
    const std::array<std::string, 3> texts { model.SelectedText(), model.DirText(), model.SizeText() };
    for (size_t i = 0; i < FieldRows.size(); ++i)
        AddLabel(FieldRows[i].id, QtText(texts[i]), Qt::AlignLeft, FieldRows[i].at)
            ->setAccessibleName(FieldRows[i].label);
    // The margin of the labels on the left.
    ReachRightEdge(*Control(DirectoryId), 8);
    auto* group = new QGroupBox("Attributes", this);
    Place(*group, -1, { 7, 55, 118, 42 });
    // The frame is drawn under the boxes it surrounds.
    group->lower();
    ShowAttributes();
}

void PropDlg::AddBox(AttributeBox box)
{
    const BoxRow& row = RowOf(box);
    auto* control = new ThreeStateBox(row.text, this);
    Place(*control, row.id, row.at);
    // The style's check mark and gap are wider than the old ones: the box reaches as far as its
    // text needs, which the next column and the group's frame leave room for.
    control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
    connect(control, &ThreeStateBox::pressedByUser, this, [this, box, control] {
        m_model.Toggle(box);
        control->Draw(m_model.State(box));
    });
}

ThreeStateBox& PropDlg::Box(AttributeBox box) const
{
    return *static_cast<ThreeStateBox*>(Control(RowOf(box).id));
}

void PropDlg::ShowAttributes()
{
    for (AttributeBox box :
        { AttributeBox::ReadOnly, AttributeBox::Hidden, AttributeBox::System, AttributeBox::Archive })
        Box(box).Draw(m_model.State(box));
}

}
