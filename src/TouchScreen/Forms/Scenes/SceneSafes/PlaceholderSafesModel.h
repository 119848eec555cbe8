// The model of an area whose own trees are not built yet: stand-in trees,
// a root over one line per type and each line number 0. They give the area
// its tab, its all cell and a cell filed at number 0 of every pair of
// types, so the screens and the filters have the whole lattice to work on.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

#include <QString>

template <typename ColumnType, typename RowType>
class cPlaceholderSafesModel : public cSafesModelImpl<ColumnType, RowType>
{
    typedef cSafesModelImpl<ColumnType, RowType> tBase;

public:
    using tBase::tBase;

protected:
    typename tBase::tColumnHeader *CreateColumns(const cChannelProxyManager &,
                                                 const cSurfaceHardwareDiscoveryBase &) override
    {
        NodeList leaves;
        for (int type = 0; type < cSafeTypes<ColumnType>::GetNumberOfTypes(); ++type)
        {
            const QString name = QString::number(type + 1);
            leaves.append(this->Nodes().GetColumnHeader(name, name, ColumnType(type), 0));
        }
        return this->Nodes().GetColumnGroupHeader(QStringLiteral("All"), QStringLiteral("All Columns"), leaves);
    }
    typename tBase::tRowHeader *CreateRows(const cChannelProxyManager &, const cSurfaceHardwareDiscoveryBase &) override
    {
        NodeList leaves;
        for (int type = 0; type < cSafeTypes<RowType>::GetNumberOfTypes(); ++type)
        {
            const QString name = QString::number(type + 1);
            leaves.append(this->Nodes().GetRowHeader(name, name, RowType(type), 0));
        }
        return this->Nodes().GetRowGroupHeader(QStringLiteral("All"), QStringLiteral("All Rows"), leaves);
    }
};
