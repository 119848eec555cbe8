/*
 * Presents a borrowed message list as a flat, read-only Qt model with one row per message and one
 * role per message field.
 */
#include "CSVShowImport/CSVParserError.h"

int cCSVParserErrorList::rowCount(const QModelIndex &parent) const
{
    // A valid parent asks for children of a message, and a flat list has none; without a list the
    // model is empty.
    if (parent.isValid() || !mList)
        return 0;
    return mList->size();
}

QVariant cCSVParserErrorList::data(const QModelIndex &index, int role) const
{
    if (!mList || !index.isValid() || index.row() < 0 || index.row() >= mList->size())
        return QVariant();
    const cCSVParserError *message = mList->at(index.row());
    switch (role)
    {
    case LINE_NO_ROLE:
        return QVariant(uint(message->lineNo()));
    case TYPE_ROLE:
        return QVariant(int(message->type()));
    case TEXT_ROLE:
        return QVariant(message->text());
    default:
        return QVariant();
    }
}

QVariant cCSVParserErrorList::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

QHash<int, QByteArray> cCSVParserErrorList::roleNames() const
{
    // Views address the fields by these names.
    return {{LINE_NO_ROLE, "lineNo"}, {TYPE_ROLE, "type"}, {TEXT_ROLE, "text"}};
}
