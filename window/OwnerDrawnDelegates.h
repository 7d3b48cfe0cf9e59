#pragma once
// The delegates of the owner-drawn lists: each turns a row into its item value and paints it.
#include "ItemPainter.h"
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

namespace zarvo {

// The indentation level of a directory-list row.
constexpr int DirectoryLevelRole = Qt::UserRole + 1;

class OwnerDrawnDelegate : public QStyledItemDelegate {
public:
    OwnerDrawnDelegate(const ItemPictures& pictures, const SystemColours& colours, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    virtual OwnerDrawnItem Describe(
        const QModelIndex& index, ItemSelection selection, ItemSize size, const QFontMetrics& metrics) const = 0;
    static std::string TextOf(const QModelIndex& index);

private:
    const ItemPictures& m_pictures;
    const SystemColours& m_colours;
};

class FileItemDelegate final : public OwnerDrawnDelegate {
public:
    // `longNames` answers, when a row is drawn, the widest name and size of a list that shows
    // host names, and nothing for a list of short names.
    FileItemDelegate(const ItemPictures& pictures, const SystemColours& colours,
        std::function<std::optional<WideColumns>()> longNames, QObject* parent);

protected:
    OwnerDrawnItem Describe(
        const QModelIndex& index, ItemSelection selection, ItemSize size, const QFontMetrics& metrics) const override;

private:
    std::function<std::optional<WideColumns>()> m_longNames;
};

class DriveItemDelegate final : public OwnerDrawnDelegate {
public:
    using OwnerDrawnDelegate::OwnerDrawnDelegate;

protected:
    OwnerDrawnItem Describe(
        const QModelIndex& index, ItemSelection selection, ItemSize size, const QFontMetrics& metrics) const override;
};

class DirectoryItemDelegate final : public OwnerDrawnDelegate {
public:
    // `currentItem` answers the row of the current directory when a row is drawn.
    DirectoryItemDelegate(
        const ItemPictures& pictures, const SystemColours& colours, std::function<int()> currentItem, QObject* parent);

protected:
    OwnerDrawnItem Describe(
        const QModelIndex& index, ItemSelection selection, ItemSize size, const QFontMetrics& metrics) const override;

private:
    std::function<int()> m_currentItem;
};

}
