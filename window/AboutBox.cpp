#include "AboutBox.h"
#include "SystemColours.h"
#include "DialogUnits.h"
#include "ModuleImages.h"
#include "Placement.h"
#include "QtText.h"
#include "messages/ProgramVersion.h"
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace zarvo {

namespace {

constexpr int FiguresPeriodMs = 1000;
// The picture's rectangle in pixels, whatever the dialog font.
constexpr QRect PictureRect { 16, 10, 73, 75 };
constexpr int Margin = 6;

QString NoticeText()
{
    return "Zarvo\nVersion " + QtText(ZarvoVersion)
        + "\nDates and times for files.\nCopyright \u00a9 the Zarvo\ndevelopers.";
}

}

AboutBox::AboutBox(const ResourceModule& module, std::function<std::string()> summary, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_stamp(ModulePicture(module, "Stamp"))
    , m_summaryText(std::move(summary))
    , m_figuresTimer(new QTimer(this))
{
    setWindowTitle("About Zarvo");
    setAccessibleName("About Zarvo");
    setModal(true);
    // No caption: the modal frame is a raised border around the whole box.
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(border);

    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    m_notice = new QLabel(NoticeText(), border);
    m_picture = new QLabel(border);
    m_picture->setAccessibleName("Stamp picture");
    m_rule = new QWidget(border);
    m_rule->setAutoFillBackground(true);
    PaintBlack(*m_rule);
    m_summary = new QLabel("SysInfo", border);
    m_ok = new QPushButton("Ok", border);
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    for (QLabel* label : { m_notice, m_summary })
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    LayOut();
    m_figuresTimer->setInterval(FiguresPeriodMs);
    connect(m_figuresTimer, &QTimer::timeout, this, &AboutBox::RefreshSummary);
}

// The template's controls from their dialog units; the texts reach to the box's right edge, so
// that a machine's large figures are never cut.
void AboutBox::LayOut()
{
    const QFontMetrics metrics(font());
    const int right = 270 - Margin;
    const QRect notice = DialogUnitRect(metrics, 63, 6, 70, 44);
    m_notice->setGeometry(
        notice.x(), notice.y(), right - notice.x(), std::max(notice.height(), 5 * metrics.lineSpacing()));
    // The line stands right of the picture, which is measured in pixels and reaches past the
    // line's place in this font; a gap of one pixel keeps the picture's last column clear.
    const QRect rule = DialogUnitRect(metrics, 57, 6, 1, 102);
    const int ruleX = std::max(rule.x(), PictureRect.right() + 2);
    m_rule->setGeometry(ruleX, rule.y(), std::max(1, rule.width()), std::min(rule.height(), 196 - Margin - rule.y()));
    m_picture->setGeometry(PictureRect);
    const QRect summary = DialogUnitRect(metrics, 63, 59, 86, 50);
    const int summaryTop = std::max(summary.y(), m_notice->geometry().bottom() + 2);
    m_summary->setGeometry(summary.x(), summaryTop, right - summary.x(), 196 - Margin - summaryTop);
    m_ok->setGeometry(DialogUnitRect(metrics, 7, 90, 42, 17));
}

void AboutBox::PlaceOnScreen()
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    const QRect area = screen->geometry();
    const Placement place = AboutPlacement(area.width(), area.height());
    setFixedSize(place.width, place.height);
    move(area.x() + place.x, area.y() + place.y);
}

void AboutBox::RefreshSummary()
{
    const QString text = QString::fromStdString(m_summaryText());
    if (m_summary->text() != text)
        m_summary->setText(text);
}

// Entry 214 is the picture's background: it takes the button face of the moment.
void AboutBox::RefreshPicture()
{
    const QColor face = palette().color(QPalette::Button);
    m_picture->setPixmap(QPixmap::fromImage(WithColourEntry(m_stamp, StampBackgroundEntry, face)));
}

void AboutBox::showEvent(QShowEvent* event)
{
    PlaceOnScreen();
    RefreshPicture();
    RefreshSummary();
    m_figuresTimer->start();
    QDialog::showEvent(event);
}

void AboutBox::hideEvent(QHideEvent* event)
{
    m_figuresTimer->stop();
    QDialog::hideEvent(event);
}

void AboutBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        RefreshPicture();
    QDialog::changeEvent(event);
}

}
