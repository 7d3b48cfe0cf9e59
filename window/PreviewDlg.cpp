#include "PreviewDlg.h"
#include "QtText.h"
#include <QApplication>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace zarvo {

namespace {

constexpr std::array<const char*, 4> ColumnTitles { "Name", "Before", "After", "Note" };
// Rows shown without scrolling; more scroll.
constexpr int VisibleRows = 16;

QTableWidgetItem* Cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(QtText(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QString SummaryText(const std::vector<PreviewRow>& rows)
{
    const auto changing
        = std::count_if(rows.begin(), rows.end(), [](const PreviewRow& row) { return !row.after.empty(); });
    const auto files = [](qsizetype n) { return QString::number(n) + (n == 1 ? " file" : " files"); };
    if (changing == static_cast<qsizetype>(rows.size()))
        return files(changing) + " to change:";
    return QString::number(changing) + " of " + files(static_cast<qsizetype>(rows.size())) + " to change:";
}

}

PreviewDlg::PreviewDlg(const QString& title, const std::vector<PreviewRow>& rows, QWidget* parent)
    : LaidOutDialog(title, parent)
    , m_summary(new QLabel(SummaryText(rows), this))
    , m_table(new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(ColumnTitles.size()), this))
{
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setBuddy(m_table);
    FillTable(rows);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    layout->addLayout(ButtonRow());
    // The table first, then OK and Cancel; Enter in the table presses OK, Escape cancels.
    setTabOrder(m_table, &OkButton());
    setTabOrder(&OkButton(), &CancelButton());
    m_table->setFocus();
    FitToScreen();
}

void PreviewDlg::FillTable(const std::vector<PreviewRow>& rows)
{
    m_table->setAccessibleName("Changes");
    QStringList titles;
    for (const char* column : ColumnTitles)
        titles << column;
    m_table->setHorizontalHeaderLabels(titles);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move a whole row, which a screen reader reads together; Tab leaves the table.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    // A name too long for the screen keeps its beginning and its extension.
    m_table->setTextElideMode(Qt::ElideMiddle);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const PreviewRow& row = rows[static_cast<size_t>(r)];
        QTableWidgetItem* name = Cell(row.name);
        name->setToolTip(name->text());
        m_table->setItem(r, 0, name);
        m_table->setItem(r, 1, Cell(row.before));
        m_table->setItem(r, 2, Cell(row.after.empty() ? UnchangedText : row.after));
        m_table->setItem(r, 3, Cell(row.note));
    }
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    if (!rows.empty())
        m_table->setCurrentCell(0, 0);
}

// Every column whole and up to VisibleRows rows without scrolling, within the screen. Where the
// screen is too narrow for the notes, they wrap in the room left; what still does not fit
// scrolls.
void PreviewDlg::FitToScreen()
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    const QSize free = screen->availableGeometry().size();
    // Room for the window's frame, the dialog's margins, the summary and the buttons.
    constexpr int WindowFrame = 16;
    const QMargins margins = layout()->contentsMargins();
    const int roomAcross = free.width() - WindowFrame - margins.left() - margins.right();
    const int roomDown = free.height() - 2 * WindowFrame - margins.top() - margins.bottom()
        - m_summary->sizeHint().height() - OkButton().sizeHint().height() - 2 * layout()->spacing();

    const int around = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    int width = around;
    for (int column = 0; column < m_table->columnCount(); ++column)
        width += m_table->columnWidth(column);
    const int noteColumn = m_table->columnCount() - 1;
    if (width > roomAcross) {
        const int least = m_table->fontMetrics().averageCharWidth() * 20;
        m_table->setColumnWidth(noteColumn, std::max(least, m_table->columnWidth(noteColumn) - (width - roomAcross)));
        m_table->setWordWrap(true);
        m_table->resizeRowsToContents();
        width = around;
        for (int column = 0; column < m_table->columnCount(); ++column)
            width += m_table->columnWidth(column);
    }
    int rowsHeight = 0;
    for (int row = 0; row < std::min(m_table->rowCount(), VisibleRows); ++row)
        rowsHeight += m_table->rowHeight(row);
    const int height = 2 * m_table->frameWidth() + m_table->horizontalHeader()->sizeHint().height()
        + std::max(rowsHeight, m_table->verticalHeader()->defaultSectionSize());
    m_table->setMinimumSize(std::min(width, roomAcross), std::min(height, roomDown));
    // As small as that; the user may make it larger.
    resize(layout()->totalMinimumSize());
}

}
