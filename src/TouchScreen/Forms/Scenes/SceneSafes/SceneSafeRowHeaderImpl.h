// The row header of one safes area, over the area's row types. A row group
// links its child headers up to itself but leaves their QObject parent
// alone. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeAreaHeader.h"

template <typename RowType>
class cSceneSafeRowHeaderImpl : public cSceneSafeAreaHeader<cSceneSafeRowHeader, RowType>
{
    typedef cSceneSafeAreaHeader<cSceneSafeRowHeader, RowType> tBase;

public:
    cSceneSafeRowHeaderImpl(QString &&displayName, QString &&name, QObject *parent)
        : tBase(std::move(displayName), std::move(name), parent)
    {
    }
    cSceneSafeRowHeaderImpl(QString &&displayName, QString &&name, NodeList &children, QObject *parent)
        : tBase(std::move(displayName), std::move(name), children, cSceneSafeNode::Row, parent)
    {
    }

    cSceneSafeHeader *parentHeader() const override { return qobject_cast<cSceneSafeHeader *>(rowParentNode()); }
    // Null once the group above has gone.
    cSceneSafeNode *rowParentNode() const override { return this->rowParent(); }
};

// A row group's key over the headers it is to span.
template <typename RowType>
QString HashRowHeaders(const NodeList &children)
{
    return cSceneSafeRowHeaderImpl<RowType>::HashOf(children.constData(), children.size());
}
template <typename RowType>
QString HashRowHeaders(cSceneSafeHeader *const *children, int count)
{
    return cSceneSafeRowHeaderImpl<RowType>::HashOf(children, count);
}
