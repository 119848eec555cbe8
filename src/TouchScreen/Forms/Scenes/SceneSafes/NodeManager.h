// The pool of one safes area's headers, by key text. An area builds its
// trees by asking for every header again on each rebuild; a key it knows
// hands back the same header, with the flags and fold state the user left
// on it, so a rebuild only makes what is new. The pool owns nothing: each
// header's QObject parent is the pool's parent (the area's model), and the
// model takes out of the pool the headers it drops. GUI thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeColumnHeaderImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeRowHeaderImpl.h"

#include <QHash>
#include <QObject>
#include <QString>

template <typename ColumnType, typename RowType>
class cNodeManager
{
public:
    typedef cSceneSafeColumnHeaderImpl<ColumnType> tColumnHeader;
    typedef cSceneSafeRowHeaderImpl<RowType> tRowHeader;

    explicit cNodeManager(QObject *parent) : mParent(parent) {}
    cNodeManager(const cNodeManager &) = delete;
    cNodeManager &operator=(const cNodeManager &) = delete;

    // Never null. A header found again keeps its name, address and
    // children; only the display name follows the request.
    tColumnHeader *GetColumnHeader(QString displayName, QString name, ColumnType type, UBYTE number)
    {
        return GetLeaf<tColumnHeader>(mColumnHeaders, std::move(displayName), std::move(name), type, number);
    }
    // The children go by value, as the models build them in place.
    tColumnHeader *GetColumnGroupHeader(QString displayName, QString name, NodeList children)
    {
        return GetGroup<tColumnHeader>(mColumnHeaders, std::move(displayName), std::move(name), children);
    }
    tRowHeader *GetRowHeader(QString displayName, QString name, RowType type, UBYTE number)
    {
        return GetLeaf<tRowHeader>(mRowHeaders, std::move(displayName), std::move(name), type, number);
    }
    tRowHeader *GetRowGroupHeader(QString displayName, QString name, NodeList children)
    {
        return GetGroup<tRowHeader>(mRowHeaders, std::move(displayName), std::move(name), children);
    }

    // For the model, which drops the orphans it deletes.
    QHash<QString, cSceneSafeColumnHeader *> &ColumnHeaders() { return mColumnHeaders; }
    QHash<QString, cSceneSafeRowHeader *> &RowHeaders() { return mRowHeaders; }

private:
    template <typename Header, typename Base, typename Type>
    Header *GetLeaf(QHash<QString, Base *> &pool, QString &&displayName, QString &&name, Type type, UBYTE number)
    {
        const QString key = HashHeaderData(UBYTE(type), number);
        if (Header *found = Found<Header>(pool, key, displayName))
            return found;
        auto *header = new Header(std::move(displayName), std::move(name), mParent);
        header->SetAddress(type, number);
        pool.insert(key, header);
        return header;
    }
    template <typename Header, typename Base>
    Header *GetGroup(QHash<QString, Base *> &pool, QString &&displayName, QString &&name, const NodeList &children)
    {
        // A hole in the list would stand for nothing in the key and be
        // dereferenced by the tree.
        NodeList headers;
        headers.reserve(children.size());
        for (cSceneSafeNode *child : children)
        {
            if (child != nullptr)
                headers.append(child);
            else
                ERR_TRACE("A group header over no header");
        }
        const QString key = Header::HashOf(headers.constData(), headers.size());
        if (Header *found = Found<Header>(pool, key, displayName))
            return found;
        auto *header = new Header(std::move(displayName), std::move(name), headers, mParent);
        pool.insert(key, header);
        return header;
    }
    template <typename Header, typename Base>
    static Header *Found(const QHash<QString, Base *> &pool, const QString &key, const QString &displayName)
    {
        // Only this pool fills the table, and only with its own headers.
        auto *found = static_cast<Header *>(pool.value(key));
        if (found == nullptr)
            return nullptr;
        if (found->isOrphaned())
            found->adopt();
        found->setDisplayName(displayName);
        return found;
    }

    QHash<QString, cSceneSafeColumnHeader *> mColumnHeaders;
    QHash<QString, cSceneSafeRowHeader *> mRowHeaders;
    QObject *mParent;
};
