/*
 * Shows an HTML document beside a list of its topics and a search field. The constructor loads the
 * document before it fills the index from the headings, and connects the signals after both.
 * Typing filters the index and makes the first match current, which scrolls the document through
 * ShowTopic; Enter searches the text itself. ShowIndex and ShowSearch both bring the window up
 * through Present.
 */
#include "HelpWindow.h"
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace zarvo {

namespace {

constexpr int AnchorRole = Qt::UserRole;

}

HelpWindow::HelpWindow(const QString& document, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_index(new QListWidget)
    , m_search(new QLineEdit)
    , m_result(new QLabel)
    , m_browser(new QTextBrowser)
{
    setWindowTitle("Zarvo Help");
    // Otherwise an open help window would keep the application running after its main window has
    // closed.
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
    m_result->setAccessibleName("Search result");
    m_result->setWordWrap(true);
    m_result->hide();

    auto* side = new QVBoxLayout;
    side->addWidget(searchLabel);
    side->addWidget(m_search);
    side->addWidget(m_result);
    side->addWidget(indexLabel);
    side->addWidget(m_index, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side, 1);
    layout->addWidget(m_browser, 3);

    LoadDocument(document);
    FillIndex();
    connect(m_search, &QLineEdit::textEdited, this, &HelpWindow::FilterIndex);
    connect(m_search, &QLineEdit::returnPressed, this, &HelpWindow::FindInDocument);
    // Activation is connected besides the change of item: choosing the topic that is already
    // current changes nothing, yet should scroll back to it.
    connect(m_index, &QListWidget::itemActivated, this, &HelpWindow::ShowTopic);
    connect(m_index, &QListWidget::currentItemChanged, this, &HelpWindow::ShowTopic);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &HelpWindow::close);
}

void HelpWindow::LoadDocument(const QString& document)
{
    QFile file(document);
    if (!file.open(QIODevice::ReadOnly)) {
        // The message takes the document's place. It has no headings, so FillIndex then leaves the
        // index empty.
        m_browser->setPlainText("The help document " + document + " cannot be read: " + file.errorString() + ".");
        return;
    }
    // Relative names in the HTML, such as those of pictures, are looked up in the document's own
    // directory.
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
        // The first anchor name among the heading's fragments is taken; a heading without one is
        // still listed, with an empty anchor.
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
    // A cleared field ends the search: its place in the text is no longer marked.
    if (keyword.isEmpty()) {
        QTextCursor cursor = m_browser->textCursor();
        cursor.clearSelection();
        m_browser->setTextCursor(cursor);
    }
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < m_index->count(); ++row) {
        QListWidgetItem* item = m_index->item(row);
        // Every text contains the empty string, so an empty keyword shows all topics again.
        const bool matches = item->text().contains(keyword, Qt::CaseInsensitive);
        item->setHidden(!matches);
        if (matches && !first)
            first = item;
    }
    // If this changes the current item, ShowTopic scrolls the document to it. Without a match the
    // current item stays as it was, though hidden.
    if (first)
        m_index->setCurrentItem(first);
    // The document's own find leaves the browser's cursor alone, so typing selects nothing. A
    // keyword that stands in the text but in no heading is not reported as missing.
    SayNothingFound(!first && !keyword.isEmpty() && !m_browser->document()->find(keyword).hasSelection());
}

void HelpWindow::SayNothingFound(bool nothingFound)
{
    m_result->setText(nothingFound ? "Nothing found for \"" + m_search->text() + "\"." : QString());
    m_result->setVisible(nothingFound);
}

// The next place of the keyword in the document, from the top again after the last one.
void HelpWindow::FindInDocument()
{
    const QString keyword = m_search->text();
    if (keyword.isEmpty())
        return;
    // The search starts at the browser's cursor and selects what it finds, so each further Enter
    // goes on from the last place.
    bool found = m_browser->find(keyword);
    if (!found) {
        // One more try from the top covers the text before the cursor; if that fails too, the
        // keyword is nowhere in the document.
        m_browser->moveCursor(QTextCursor::Start);
        found = m_browser->find(keyword);
    }
    SayNothingFound(!found);
}

void HelpWindow::ShowTopic()
{
    if (QListWidgetItem* item = m_index->currentItem())
        m_browser->scrollToAnchor(item->data(AnchorRole).toString());
}

// Centred over the window it belongs to, within the screen.
void HelpWindow::PlaceOverParent()
{
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    QRect place(QPoint(), frameGeometry().size());
    place.moveCenter(owner->frameGeometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        // QRect's right() is the last column inside, hence the + 1. On a screen of columns 0 to
        // 1919, a window 640 wide with its left at 1500 moves to 1920 - 640 = 1280. The outer max
        // comes last, so a window wider than the screen keeps its left edge visible.
        place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())));
        place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() + 1 - place.height())));
    }
    move(place.topLeft());
}

void HelpWindow::Present()
{
    // A window that is already open stays where the user has put it.
    if (!isVisible())
        PlaceOverParent();
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowIndex()
{
    m_search->clear();
    // clear does not send textEdited, so the filter has to be lifted by hand.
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
