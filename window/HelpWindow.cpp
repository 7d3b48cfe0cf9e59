#include "HelpWindow.h"
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zarvo {

namespace {

constexpr int AnchorRole = Qt::UserRole;

}

HelpWindow::HelpWindow(const QString& document, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_index(new QListWidget)
    , m_search(new QLineEdit)
    , m_browser(new QTextBrowser)
{
    setWindowTitle("Zarvo Help");
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 480);

    auto* searchLabel = new QLabel("&Search for:");
    searchLabel->setBuddy(m_search);
    auto* indexLabel = new QLabel("&Index:");
    indexLabel->setBuddy(m_index);
    m_search->setAccessibleName("Search for");
    m_search->setPlaceholderText("keyword");
    m_index->setAccessibleName("Index");
    m_browser->setAccessibleName("Help document");
    m_browser->setOpenExternalLinks(false);

    auto* side = new QVBoxLayout;
    side->addWidget(searchLabel);
    side->addWidget(m_search);
    side->addWidget(indexLabel);
    side->addWidget(m_index, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side, 1);
    layout->addWidget(m_browser, 3);

    LoadDocument(document);
    FillIndex();
    connect(m_search, &QLineEdit::textEdited, this, &HelpWindow::FilterIndex);
    connect(m_search, &QLineEdit::returnPressed, this, &HelpWindow::FindInDocument);
    connect(m_index, &QListWidget::itemActivated, this, &HelpWindow::ShowTopic);
    connect(m_index, &QListWidget::currentItemChanged, this, &HelpWindow::ShowTopic);
}

void HelpWindow::LoadDocument(const QString& document)
{
    QFile file(document);
    if (!file.open(QIODevice::ReadOnly)) {
        m_browser->setPlainText("The help document " + document + " cannot be read: " + file.errorString() + ".");
        return;
    }
    m_browser->setSearchPaths({ QFileInfo(document).absolutePath() });
    m_browser->setHtml(QString::fromUtf8(file.readAll()));
}

// The topics are the document's second-level headings, each with its anchor.
void HelpWindow::FillIndex()
{
    for (QTextBlock block = m_browser->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2)
            continue;
        QString anchor;
        for (auto fragment = block.begin(); !fragment.atEnd() && anchor.isEmpty(); ++fragment) {
            const QStringList names = fragment.fragment().charFormat().anchorNames();
            if (!names.isEmpty())
                anchor = names.first();
        }
        auto* item = new QListWidgetItem(block.text().trimmed(), m_index);
        item->setData(AnchorRole, anchor);
    }
}

void HelpWindow::FilterIndex(const QString& keyword)
{
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < m_index->count(); ++row) {
        QListWidgetItem* item = m_index->item(row);
        const bool matches = item->text().contains(keyword, Qt::CaseInsensitive);
        item->setHidden(!matches);
        if (matches && !first)
            first = item;
    }
    if (first)
        m_index->setCurrentItem(first);
}

// The next place of the keyword in the document, from the top again after the last one.
void HelpWindow::FindInDocument()
{
    const QString keyword = m_search->text();
    if (keyword.isEmpty())
        return;
    if (!m_browser->find(keyword)) {
        m_browser->moveCursor(QTextCursor::Start);
        m_browser->find(keyword);
    }
}

void HelpWindow::ShowTopic()
{
    if (QListWidgetItem* item = m_index->currentItem())
        m_browser->scrollToAnchor(item->data(AnchorRole).toString());
}

void HelpWindow::Present()
{
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowIndex()
{
    m_search->clear();
    FilterIndex({});
    if (m_index->count() > 0)
        m_index->setCurrentRow(0);
    Present();
    m_index->setFocus();
}

void HelpWindow::ShowSearch()
{
    Present();
    m_search->selectAll();
    m_search->setFocus();
}

void HelpWindow::Quit()
{
    close();
}

}
