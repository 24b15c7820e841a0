// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "BookEntries.h"
#include "BookTools.h"

#include "ColourConversion.h"
#include "ColourMime.h"
#include "ColourText.h"
#include "ColourWords.h"
#include "ModelEditor.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include <algorithm>

namespace tintara {
namespace {

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

BookEntries::BookEntries(ModelEditor& editor, QObject* parent) : QAbstractListModel(parent), m_editor(editor) {}

const std::vector<PaletteEntry>& BookEntries::entries() const
{
    // Between a palette going and the window choosing another, this shows none.
    static const std::vector<PaletteEntry> none;
    const ColourBook& book = m_editor.model().book();
    return m_palette < book.paletteCount() ? book.palette(m_palette).entries : none;
}

void BookEntries::setPalette(int palette)
{
    beginResetModel();
    m_palette = std::clamp(palette, 0, m_editor.model().book().paletteCount() - 1);
    endResetModel();
}

void BookEntries::bookChanged(const BookChange& change)
{
    // Palettes before this one may have gone: it is found again by the window.
    if (change.kind == BookChange::Palettes || change.palette == m_palette)
        setPalette(m_palette);
}

void BookEntries::setPreview(const VisionPreview& preview)
{
    m_seen = VisionFilter(preview);
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
}

bool BookEntries::editable() const
{
    return m_palette != ColourBook::History && !m_editor.model().book().isFixed(m_palette);
}

bool BookEntries::insert(int row, const std::vector<PaletteEntry>& added, const QString& text)
{
    const int at = row < 0 ? rowCount() : std::min(row, rowCount());
    return m_editor.spliceBook(text, m_palette, {at, 0, added});
}

bool BookEntries::remove(int row, int count)
{
    return m_editor.spliceBook(tr("Remove %n colour(s) from the book", nullptr, count), m_palette, {row, count, {}});
}

bool BookEntries::move(int from, int count, int to)
{
    if (!editable() || from < 0 || count <= 0 || from + count > rowCount() || to < 0 || to > rowCount() - count ||
        from == to)
        return false;
    return m_editor.spliceBook(tr("Move %n colour(s) in the book", nullptr, count), m_palette,
                               moveSplice(entries(), from, count, to));
}

int BookEntries::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries().size());
}

QVariant BookEntries::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PaletteEntry& entry = entries()[std::size_t(index.row())];
    const QString hex = qText(hexText(entry.colour));
    switch (role) {
    case Qt::DisplayRole:
        return entry.name.empty() ? hex : qText(entry.name);
    case Qt::EditRole:
        return qText(entry.name);
    case Qt::DecorationRole:
        return framedSwatch(m_seen(entry.colour), SwatchSide);
    case Qt::SizeHintRole:
        return m_itemSize.isValid() ? QVariant(m_itemSize) : QVariant();
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return entry.name.empty() ? spokenColour(entry.colour) : qText(entry.name) + QStringLiteral(", ") +
                                                                      spokenColour(entry.colour);
    default:
        return {};
    }
}

bool BookEntries::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !editable())
        return false;
    PaletteEntry entry = entries()[std::size_t(index.row())];
    // A name is one line of a palette file.
    const std::string name = asOneLine(value.toString().trimmed().toStdString());
    if (name == entry.name)
        return false;
    entry.name = name;
    return m_editor.spliceBook(tr("Rename a colour in the book"), m_palette, {index.row(), 1, {entry}});
}

Qt::ItemFlags BookEntries::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (index.isValid())
        flags |= Qt::ItemIsDragEnabled | (editable() ? Qt::ItemIsEditable : Qt::NoItemFlags);
    else if (editable())
        flags |= Qt::ItemIsDropEnabled;
    return flags;
}

Qt::DropActions BookEntries::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

QStringList BookEntries::mimeTypes() const
{
    return {QString::fromLatin1(RowsFormat), QStringLiteral("application/x-color"), QStringLiteral("text/plain")};
}

QMimeData* BookEntries::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    // A run of entries from the first selected to the last: what is moved.
    int first = rowCount(), last = -1;
    for (const QModelIndex& index : indexes) {
        first = std::min(first, index.row());
        last = std::max(last, index.row());
    }
    const PaletteEntry& entry = entries()[std::size_t(first)];
    QMimeData* data = colourMimeData(toQColor(entry.colour));
    setColourName(*data, qText(entry.name));
    QByteArray rows;
    QDataStream(&rows, QIODevice::WriteOnly) << m_palette << first << last - first + 1;
    data->setData(QString::fromLatin1(RowsFormat), rows);
    return data;
}

bool BookEntries::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex& parent) const
{
    return editable() && !parent.isValid() && data &&
           (data->hasFormat(QString::fromLatin1(RowsFormat)) || offeredColour(*data));
}

bool BookEntries::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                               const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    const int at = row < 0 ? rowCount() : row;
    if (data->hasFormat(QString::fromLatin1(RowsFormat))) {
        int palette = -1, first = 0, count = 0;
        QDataStream(data->data(QString::fromLatin1(RowsFormat))) >> palette >> first >> count;
        if (palette == m_palette) {
            // The view must not remove the source rows itself: the move is one step here.
            move(first, count, at > first ? std::max(first, at - count) : at);
            return false;
        }
        // From another palette: copies of its entries, names and all.
        const ColourBook& book = m_editor.model().book();
        if (palette >= 0 && palette < book.paletteCount() && first >= 0 && count > 0 &&
            std::size_t(first) + std::size_t(count) <= book.palette(palette).entries.size()) {
            const auto from = book.palette(palette).entries.begin() + first;
            insert(at, {from, from + count}, tr("Add %n colour(s) to the book", nullptr, count));
            return false;
        }
    }
    if (const std::optional<QColor> colour = offeredColour(*data))
        insert(at, {PaletteEntry{fromQColor(*colour), offeredColourName(*data).toStdString()}},
               tr("Add a colour to the book"));
    return false;
}

} // namespace tintara
