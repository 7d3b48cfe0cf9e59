#pragma once
// The help window over the program's HTML help document: the document, an index of its topics
// and a search field that narrows the index by keyword and finds the text in the document.
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace zarvo {

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    // `document`: the host path of the help document; a document that cannot be read is said so
    // in the window.
    explicit HelpWindow(const QString& document, QWidget* parent = nullptr);

    void ShowIndex(); // the index, its first topic current
    void ShowSearch(); // the search field, ready for a keyword
    void Quit(); // closes the window, if open

    QListWidget* Index() const { return m_index; }
    QLineEdit* SearchField() const { return m_search; }
    QTextBrowser* Browser() const { return m_browser; }
    // Under the search field: what a search found nothing for; empty otherwise.
    QLabel* SearchResult() const { return m_result; }

private:
    void LoadDocument(const QString& document);
    void FillIndex();
    void FilterIndex(const QString& keyword);
    void FindInDocument();
    void ShowTopic();
    void Present();
    void PlaceOverParent();
    void SayNothingFound(bool nothingFound);

    QListWidget* m_index;
    QLineEdit* m_search;
    QLabel* m_result;
    QTextBrowser* m_browser;
};

}
