/*
 * Paints a percentage bar from the value and range of the progress bar beneath it. The inner
 * rectangle and the filled width derived from it split the bar in two, and the text is drawn
 * across both parts.
 */
#include "TGauge.h"
#include <QPainter>
#include <qdrawutil.h>

namespace zarvo {

TGauge::TGauge(QWidget* parent, int id)
    : QProgressBar(parent)
{
    setObjectName(QString("control%1").arg(id));
    setProperty("zarvoId", id);
    setOrientation(Qt::Horizontal);
    setRange(0, 100);
    setValue(0);
    // %v is the plain value, which reads as a percentage because the range is 0 to 100.
    setFormat("%v%");
    setTextVisible(true);
    setAccessibleName("Progress");
}

QRect TGauge::BarRect() const
{
    // 1 + 2 = 3 pixels a side, so a 100 by 20 widget has a 94 by 14 bar.
    const int inset = BorderWidth + Margin;
    return rect().adjusted(inset, inset, -inset, -inset);
}

int TGauge::FilledWidth() const
{
    const int span = maximum() - minimum();
    // Rounds down: 94 pixels at value 33 give 31. An empty range gives 0 instead of dividing by
    // zero.
    return span <= 0 ? 0 : BarRect().width() * (value() - minimum()) / span;
}

// The text is drawn twice, each time clipped to one side of the bar's end, so that it reads on
// both colours.
void TGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, BorderWidth);
    const QRect bar = BarRect();
    painter.fillRect(rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth), palette().base());
    const QRect filled(bar.left(), bar.top(), FilledWidth(), bar.height());
    // right() is the last filled pixel, so the rest starts one further on. At value 0 it starts at
    // the bar's left edge and covers it whole.
    const QRect rest(filled.right() + 1, bar.top(), bar.width() - filled.width(), bar.height());
    painter.fillRect(filled, palette().highlight());
    painter.setFont(font());
    const QString shown = text();
    painter.setClipRect(filled);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(bar, Qt::AlignCenter, shown);
    painter.setClipRect(rest);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawText(bar, Qt::AlignCenter, shown);
}

}
