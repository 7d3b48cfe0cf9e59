#pragma once
// A three-state check box that does not change by itself: a click, the space bar or assistive
// technology's toggle only reports the press, and the box shows what its owner then draws.
// Qt's own three-state cycle (clear, mixed, checked) is not the one the boxes follow.
#include "fileops/PropertiesModel.h"
#include <QCheckBox>

namespace zarvo {

class ThreeStateBox final : public QCheckBox {
    Q_OBJECT
public:
    ThreeStateBox(const QString& text, QWidget* parent);

    // The program's setting, which reports nothing.
    void Draw(BoxState state);

signals:
    // The user pressed the box; its state is as it was until the owner draws another.
    void pressedByUser();

protected:
    void nextCheckState() override;
    void checkStateSet() override;

private:
    bool m_drawing { false };
};

}
