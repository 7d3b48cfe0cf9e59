#include "QtCopyDialog.h"
#include "SystemColours.h"
#include "DialogUnits.h"
#include "QtText.h"
#include "TGauge.h"
#include "ZarvoAccessibility.h"
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace zarvo {

namespace {

// Template 2006, in dialog units.
constexpr int TemplateX = 65;
constexpr int TemplateY = 79;
constexpr int TemplateWidth = 214;
constexpr int TemplateHeight = 107;

constexpr std::array<NamedControl, 3> FieldRows { {
    { 309, { 14, 19, 40, 11 }, "State" },
    { 310, { 57, 19, 143, 11 }, "Source" },
    { 311, { 57, 35, 143, 11 }, "Destination" },
} };

constexpr Units TextFrame { 7, 11, 200, 64 };
constexpr Units CancelAt { 82, 85, 50, 14 };

// The gauge was drawn 82 pixels down and 28 high for fonts 13 pixels high; across, its 324
// pixels were the texts' column, from field 309's left edge to the right edge of 310 and 311.
// Taken so, it stays inside the frame below the texts in any font.
constexpr int GaugeId = 312;
constexpr int GaugeTop = 82;
constexpr int GaugeHeight = 28;
constexpr int GaugeDrawnFontHeight = 13;

QRect GaugeRect(const QFontMetrics& metrics)
{
    const int left = DialogUnitRect(metrics, FieldRows[0].at).left();
    const int right = DialogUnitRect(metrics, FieldRows[1].at).right();
    const int down = metrics.height();
    return { left, GaugeTop * down / GaugeDrawnFontHeight, right - left + 1,
        GaugeHeight * down / GaugeDrawnFontHeight };
}

}

QtCopyDialog::QtCopyDialog(const ResourceStrings& strings, QWidget* parent)
    : QDialog(parent)
    , m_boxes(this)
    , m_replacementBoxes(this, "Confirm File Replacement")
    , m_messages(strings, m_boxes)
    , m_questions(m_messages, m_replacementBoxes)
{
    setWindowTitle("CopyMove");
    setModal(true);
    // One step per tick: the timer is started again after each step, so that a question asked
    // inside a step, with its own loop, never lets a second step begin.
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setInterval(0);
    connect(&m_stepTimer, &QTimer::timeout, this, &QtCopyDialog::Step);
    LayOut();
}

void QtCopyDialog::LayOut()
{
    const QFont unitsFont = DialogFont(font());
    setFont(DialogTextFont(unitsFont));
    const QFontMetrics metrics(unitsFont);
    setFixedSize(DialogUnitRect(metrics, 0, 0, TemplateWidth, TemplateHeight).size());
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    PaintBlack(*frame);
    frame->setGeometry(DialogUnitRect(metrics, TextFrame));
    for (size_t i = 0; i < FieldRows.size(); ++i) {
        auto* field = new QLabel(this);
        NameControl(*field, FieldRows[i].id);
        field->setAccessibleName(FieldRows[i].name);
        field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        field->setGeometry(DialogUnitRect(metrics, FieldRows[i].at));
        m_fields[i] = field;
    }
    m_gauge = new TGauge(this, GaugeId);
    m_gauge->setGeometry(GaugeRect(metrics));
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("control2");
    m_cancel->setDefault(true);
    m_cancel->setGeometry(DialogUnitRect(metrics, CancelAt));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_offset = DialogUnitRect(metrics, TemplateX, TemplateY, 0, 0).topLeft();
}

// Where the parent stands when the run begins.
void QtCopyDialog::PlaceOverParent()
{
    move(parentWidget() ? parentWidget()->mapToGlobal(m_offset) : m_offset);
}

CopyState QtCopyDialog::Run(CopyEngine& engine)
{
    if (engine.State() != CopyState::Running)
        return engine.State();
    m_engine = &engine;
    setWindowTitle(QString::fromStdString(engine.Caption()));
    PlaceOverParent();
    m_stepTimer.start();
    exec();
    m_stepTimer.stop();
    m_engine = nullptr;
    // Ended between two steps by Cancel, Escape or the close box: the file at hand is abandoned.
    if (engine.State() == CopyState::Running)
        engine.Cancel();
    return engine.State();
}

void QtCopyDialog::Step()
{
    if (!m_engine)
        return;
    if (m_engine->Step() == CopyState::Running) {
        m_stepTimer.start();
        return;
    }
    done(m_engine->State() == CopyState::Done ? Accepted : Rejected);
}

void QtCopyDialog::SetField(CopyField field, std::string_view text)
{
    ShowValue(Field(field), QtText(text));
}

void QtCopyDialog::SetGauge(int percent)
{
    m_gauge->setValue(percent);
}

}
