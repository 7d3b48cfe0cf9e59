#pragma once
// The copy dialog's percentage bar: a horizontal bar inside a sunken border, the value written
// across its middle as a number and a percent sign, light on the filled part and dark beyond it.
// A progress bar underneath, so assistive technology reads it as one, with its value.
#include <QProgressBar>

namespace zarvo {

class TGauge final : public QProgressBar {
    Q_OBJECT
public:
    // Range 0 to 100, starting at 0.
    TGauge(QWidget* parent, int id);

    // The bar's rectangle inside the border and the margin.
    QRect BarRect() const;
    // How much of the bar is filled at the current value, in pixels.
    int FilledWidth() const;

    // The bar stands this far inside the border: twice the border's width.
    static constexpr int BorderWidth = 1;
    static constexpr int Margin = 2 * BorderWidth;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}
