#pragma once
// The clock button: the "GMTime" picture of the AM/PM flag, pressed while held. A click (press
// and release on the button, or the space bar) toggles the flag; drawing never changes it.
#include "ItemPainter.h"
#include <QAbstractButton>
#include <cstdint>

namespace zarvo {

class TVxButton final : public QAbstractButton {
    Q_OBJECT
public:
    // `stampPM` is the stamp time's flag, which the button shows and toggles.
    TVxButton(QWidget* parent, int id, const ResourceModule& module, const SystemColours& colours, int16_t& stampPM);
    int Id() const { return m_id; }
    bool IsPM() const { return m_stampPM != 0; }
    QSize sizeHint() const override;

public slots:
    // The flag was changed elsewhere (settings applied, system time taken).
    void StampPMChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Toggle();
    void DescribeState();

    int m_id;
    ItemPictures m_pictures;
    const SystemColours& m_colours;
    int16_t& m_stampPM;
};

}
