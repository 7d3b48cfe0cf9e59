/*
 * Supplies Qt with accessible interfaces for line edits, labels, the clock button and the status
 * bar widget. InstallZarvoAccessibility registers one factory, ZarvoInterface, which chooses the
 * interface by class name or, for the status bar, by C++ type. The interfaces keep no copy of what
 * they report but ask their widget when called. Requests for a field's text before, at or after an
 * offset go through Piece, which has TextSpans find the span and cuts it out of the shown text.
 * ShowValue pairs with LabelAccessible: one changes a label's text and announces a changed name,
 * the other builds that name from the text.
 */
#include "ZarvoAccessibility.h"
#include "TVxButton.h"
#include "TextSpans.h"
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace zarvo {

namespace {

// Has no Q_OBJECT, so its meta-object still says QWidget; the type is there for the dynamic_cast
// in ZarvoInterface to recognise.
class StatusBarWidget final : public QWidget {
public:
    using QWidget::QWidget;
};

class StatusBarAccessible final : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StatusBar)
    {
    }
};

// The clock button: a check box "PM", checked while the stamp time is PM, so that a screen
// reader says which half is set and says it again when it changes.
class ClockButtonAccessible final : public QAccessibleWidget {
public:
    explicit ClockButtonAccessible(TVxButton* button)
        : QAccessibleWidget(button, QAccessible::CheckBox)
    {
        addControllingSignal(QLatin1String("clicked(bool)"));
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return QStringLiteral("PM");
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // The cast holds because ZarvoInterface makes this class only for a TVxButton.
        state.checked = static_cast<TVxButton*>(widget())->IsPM();
        return state;
    }
};

// A label. One that shows a value under a fixed name (a status field, a dialog's value) reads
// as both, "Totals: Total 3 Files"; any other as its text, as the toolkit's own does. The name
// is looked at when read: labels are made with their text before they are named.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }
    QAccessible::Role role() const override
    {
        // Looked at on each call, so a label given a picture after it was made turns into a
        // graphic.
        return Label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }
    QString text(QAccessible::Text kind) const override
    {
        const QString name = widget()->accessibleName();
        const QString shown = Label()->text();
        // Only a named label has a value apart from its name; without one, the text itself is the
        // name.
        if (kind == QAccessible::Value && !name.isEmpty())
            return shown;
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        if (name.isEmpty())
            return shown;
        if (shown.isEmpty())
            return name;
        // The colon is not doubled: "Size:" and "Size" both give "Size: 12" for the text "12".
        return name.endsWith(':') ? name + ' ' + shown : name + ": " + shown;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        // `match` is a set of flags, so the buddy is added only when that relation is asked for.
        if ((match & QAccessible::Labelled) && Label()->buddy())
            found.append({ QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled });
        return found;
    }

private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

std::u16string Utf16(const QString& text)
{
    // With the size given, a null character inside the text does not end the copy. Both strings
    // count UTF-16 units, so a span found in the copy fits the QString too.
    return { reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()) };
}

std::optional<TextUnit> UnitOf(QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary:
        return TextUnit::Character;
    case QAccessible::WordBoundary:
        return TextUnit::Word;
    // The field has a single line, so each of these means the whole text.
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        return TextUnit::Line;
    }
    // Reached only by a value outside the enumerators above; Piece then falls back to the line.
    return std::nullopt;
}

// A one-line field, its text read whole and its pieces found by TextSpans.
class FieldAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    // Each text interface is a separate base at its own address, so the pointer must be cast to
    // that base before it becomes void*. A read-only field gives out no editing interface, in step
    // with state().
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !Field()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Shown();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Field()->isReadOnly();
        state.readOnly = Field()->isReadOnly();
        state.selectableText = true;
        // Every echo mode but Normal counts as a password, the same test by which Shown picks the
        // display text.
        state.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
        return state;
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // A line edit has at most one selection, index 0; for another index, or with nothing
        // selected, both ends stay 0.
        if (index == 0 && Field()->hasSelectedText()) {
            *start = Field()->selectionStart();
            *end = *start + Field()->selectedText().size();
        }
    }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    // With room for one selection only, adding one replaces the current one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Field()->deselect(); }
    // QLineEdit takes a start and a length: 2 to 5 becomes start 2, length 3.
    void setSelection(int, int start, int end) override { Field()->setSelection(start, end - start); }
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return Piece(boundary, start, end,
            [&](std::u16string_view text, TextUnit unit) { return SpanBefore(text, offset, unit); });
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return Piece(boundary, start, end,
            [&](std::u16string_view text, TextUnit unit) { return SpanAfter(text, offset, unit); });
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return Piece(
            boundary, start, end, [&](std::u16string_view text, TextUnit unit) { return SpanAt(text, offset, unit); });
    }

    // One run of no attributes over the whole text: the field has one face.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QRect characterRect(int offset) const override
    {
        const QString shown = Shown();
        const QFontMetrics metrics = Field()->fontMetrics();
        const QRect contents = Contents();
        const int width = metrics.horizontalAdvance(shown);
        // Right-aligned text starts its own width short of the right edge: with the edge at 100
        // and a width of 30, at 70.
        const int left = (Field()->alignment() & Qt::AlignRight) ? contents.right() - width : contents.left();
        const int x = left + metrics.horizontalAdvance(shown.left(offset));
        // The offset at the end of the text has no character to measure, and at() must not be
        // called there; its rectangle has no width.
        const int charWidth = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
        const QRect local(x, contents.top(), charWidth, contents.height());
        // Callers work in screen coordinates; only the corner needs mapping, as the size stays the
        // same.
        return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        // Tries the characters in order, in the screen coordinates that characterRect gives; a
        // point on none of them gives -1.
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

    // The field scrolls to keep its cursor in view, so moving the cursor there brings the start of
    // the substring into sight.
    void scrollToSubstring(int start, int) override { Field()->setCursorPosition(start); }

    // Deleting and inserting are both replacements: one puts in an empty text, the other replaces
    // an empty range.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        // Works on the real text, not on the mask characters Shown may give. In "abcd", start 1,
        // end 3 and "X" give "aXd".
        QString changed = Field()->text();
        changed.replace(start, end - start, text);
        Field()->setText(changed);
    }

private:
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }

    // What the field shows: a hidden text is read as its mask characters.
    QString Shown() const
    {
        return Field()->echoMode() == QLineEdit::Normal ? Field()->text() : Field()->displayText();
    }

    QRect Contents() const
    {
        QStyleOptionFrame option;
        option.initFrom(Field());
        // initFrom sets only the options common to all widgets; the style needs the frame's width
        // to leave room for it.
        option.lineWidth
            = Field()->hasFrame() ? Field()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Field()) : 0;
        const QRect contents = Field()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Field());
        return contents.marginsRemoved(Field()->textMargins());
    }

    template <typename Finder>
    QString Piece(QAccessible::TextBoundaryType boundary, int* start, int* end, Finder find) const
    {
        const QString shown = Shown();
        const std::u16string text = Utf16(shown);
        // `find` sees a view of the local copy and returns only offsets, so nothing refers to the
        // copy after the return. The reported ends and the returned piece come from the same span
        // and so agree.
        const TextSpan span = find(text, UnitOf(boundary).value_or(TextUnit::Line));
        *start = span.start;
        *end = span.end;
        return shown.mid(span.start, span.end - span.start);
    }
};

// Qt offers an object under its own class name and then under those of its base classes, so
// classes derived from QLineEdit or QLabel are reached too. Null leaves the object to Qt's other
// factories.
QAccessibleInterface* ZarvoInterface(const QString& className, QObject* object)
{
    // The casts below need a widget.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("QLineEdit"))
        return new FieldAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QLabel"))
        return new LabelAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("zarvo::TVxButton"))
        return new ClockButtonAccessible(static_cast<TVxButton*>(object));
    if (dynamic_cast<StatusBarWidget*>(object))
        return new StatusBarAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}

void InstallZarvoAccessibility()
{
    // The initializer of a local static runs once, so further calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(ZarvoInterface);
        return true;
    }();
    (void)installed;
}

void ShowValue(QLabel& field, const QString& text)
{
    // An unchanged text sends no event, so a screen reader has no cause to repeat it.
    if (field.text() == text)
        return;
    field.setText(text);
    // Sent after the text is set, since a listener may read the label at once. The event says
    // name, not value, because LabelAccessible makes the text part of the name.
    QAccessibleEvent changed(&field, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// Must be a StatusBarWidget, the type ZarvoInterface looks for; a parent, if given, owns it.
QWidget* NewStatusBar(QWidget* parent)
{
    auto* bar = new StatusBarWidget(parent);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bar;
}

}
