// The column header of one safes area, over the area's column types. A
// column group takes its child headers as QObject children, so dropping a
// group drops the columns that only it held. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeAreaHeader.h"

template <typename ColumnType>
class cSceneSafeColumnHeaderImpl : public cSceneSafeAreaHeader<cSceneSafeColumnHeader, ColumnType>
{
    typedef cSceneSafeAreaHeader<cSceneSafeColumnHeader, ColumnType> tBase;

public:
    cSceneSafeColumnHeaderImpl(QString &&displayName, QString &&name, QObject *parent)
        : tBase(std::move(displayName), std::move(name), parent)
    {
    }
    cSceneSafeColumnHeaderImpl(QString &&displayName, QString &&name, NodeList &children, QObject *parent)
        : tBase(std::move(displayName), std::move(name), children, cSceneSafeNode::Column, parent)
    {
    }

    cSceneSafeHeader *parentHeader() const override { return qobject_cast<cSceneSafeHeader *>(columnParentNode()); }
    // Null once the group above has gone.
    cSceneSafeNode *columnParentNode() const override { return this->columnParent(); }
};

// A column group's key over the headers it is to span.
template <typename ColumnType>
QString HashColumnHeaders(const NodeList &children)
{
    return cSceneSafeColumnHeaderImpl<ColumnType>::HashOf(children.constData(), children.size());
}
template <typename ColumnType>
QString HashColumnHeaders(cSceneSafeHeader *const *children, int count)
{
    return cSceneSafeColumnHeaderImpl<ColumnType>::HashOf(children, count);
}
