// One numbered message of a CSV file (note, warning or error), and the list
// model through which the import screen shows a file's messages.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

class cCSVParserError
{
public:
    enum type_e : int
    {
        NOTE = 0,
        WARNING = 1,
        ERROR = 2
    };

    // line 0: the message concerns no line of the file.
    cCSVParserError(type_e type, ULONG lineNo, const QString &text) : mType(type), mLineNo(lineNo), mText(text) {}

    type_e type() const { return mType; }
    ULONG lineNo() const { return mLineNo; }
    const QString &text() const { return mText; }

private:
    type_e mType;
    ULONG mLineNo;
    QString mText;
};

using tCSVParserErrors = QList<cCSVParserError *>;

// A view of a message list it does not own: whoever owns the list replaces
// or clears the view before freeing it. GUI thread.
class cCSVParserErrorList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum eRoles
    {
        LINE_NO_ROLE = Qt::UserRole + 1,
        TYPE_ROLE,
        TEXT_ROLE
    };

    explicit cCSVParserErrorList(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    // Stores the pointer only; no reset is signalled.
    void set(const tCSVParserErrors *list) { mList = list; }
    // The same with a model reset, for a view that is showing the model.
    void reset(const tCSVParserErrors *list)
    {
        beginResetModel();
        mList = list;
        endResetModel();
    }
    const tCSVParserErrors *list() const { return mList; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const tCSVParserErrors *mList = nullptr;
};
