#include "QVTQtGUIComponents/ChannelStrips/StripLayoutManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

cStripLayoutManager::cStripLayoutManager(bool, unsigned char stripsPerRow, unsigned char maxRows, bool,
                                         bool acceptsDrops, bool, bool, QWidget *parent)
    : QWidget(parent), mStripsPerRow(stripsPerRow == 0 ? 1 : stripsPerRow), mMaxRows(maxRows),
      mAcceptsDrops(acceptsDrops), mBox(new QVBoxLayout(this))
{
    mBox->setContentsMargins(0, 0, 0, 0);
    mBox->setSpacing(0);
    mBox->addStretch(1);
    AddNextRow();
}

cStripLayoutManager::~cStripLayoutManager() = default;

const QList<cChannelStripWidget *> &cStripLayoutManager::StripsOfRow(int row) const
{
    static const QList<cChannelStripWidget *> none;
    return row >= 0 && row < mRows.size() ? mRows[row].mStrips : none;
}

bool cStripLayoutManager::Refuses(cChannelStripWidget *strip) const
{
    return !mAcceptsDrops && !strip->IsSpacer() && strip->GetChannel() == nullptr;
}

bool cStripLayoutManager::AddNextRow()
{
    if (mMaxRows != 0 && mRows.size() >= mMaxRows)
    {
        ERR_TRACE("cStripLayoutManager: no row beyond %d", int(mMaxRows));
        return false;
    }
    sRow row;
    row.mLayout = new QHBoxLayout;
    row.mLayout->setContentsMargins(0, 0, 0, 0);
    row.mLayout->setSpacing(0);
    row.mLayout->addStretch(1);
    // Rows stack from the top; the stretch at the end keeps them there.
    mBox->insertLayout(mRows.size(), row.mLayout);
    mRows.append(row);
    return true;
}

void cStripLayoutManager::Place(cChannelStripWidget *strip, int row, int position)
{
    sRow &target = mRows[row];
    position = qBound(0, position, target.mStrips.size());
    strip->setParent(this);
    target.mLayout->insertWidget(position, strip, 0, Qt::AlignTop);
    target.mStrips.insert(position, strip);
    strip->show();
}

void cStripLayoutManager::AddStrip(cChannelStripWidget *strip)
{
    if (strip == nullptr)
        return;
    if (Refuses(strip))
    {
        delete strip;
        return;
    }
    if (mRows.last().mStrips.size() >= mStripsPerRow && !AddNextRow())
    {
        delete strip;
        return;
    }
    Place(strip, mRows.size() - 1, mRows.last().mStrips.size());
}

void cStripLayoutManager::InsertStrip(cChannelStripWidget *strip, unsigned char row, unsigned char position)
{
    if (strip == nullptr)
        return;
    if (Refuses(strip) || row >= mRows.size() || mRows[row].mStrips.size() >= mStripsPerRow)
    {
        if (!Refuses(strip))
            ERR_TRACE("cStripLayoutManager: no slot at row %d, position %d", int(row), int(position));
        delete strip;
        return;
    }
    Place(strip, row, position);
}

void cStripLayoutManager::Clear()
{
    for (sRow &row : mRows)
    {
        qDeleteAll(row.mStrips);
        mBox->removeItem(row.mLayout);
        delete row.mLayout;
    }
    mRows.clear();
    AddNextRow();
}
