// One row of a strip layout: a fixed number of slots between two meter
// scales. Rows form a chain; a row that overflows passes its last strip to
// the start of the next one, adding a row when the chain ends.
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;
class cChannelStripWidget;
class cStripLayoutManager;
class cStripLayoutRowLabels;

class cStripLayoutRow : public QWidget
{
    Q_OBJECT
public:
    cStripLayoutRow(bool fixedSlots, UBYTE slotCount, bool showMeterLabels, cStripLayoutManager *manager);

    // Appends by the overflow rule.
    void AddStrip(cChannelStripWidget *strip);
    // Inserts at `index`; a strip pushed past the last slot moves on down
    // the chain if it is occupied and is deleted if it is blank.
    void InsertStrip(UBYTE index, cChannelStripWidget *strip);
    // Into list and layout, no overflow.
    void InstallStrip(UBYTE index, cChannelStripWidget *strip);
    // Layout only.
    void AddStripToLayoutAtIndex(UBYTE index, cChannelStripWidget *strip);
    void RemoveStripFromLayout(cChannelStripWidget *strip);
    // The caller owns what these return.
    cChannelStripWidget *TakeStripAt(UBYTE index, bool leaveBlank);
    // Null (and `strip` deleted) when `index` lies past the chain's end.
    cChannelStripWidget *ExchangeStrip(UBYTE index, cChannelStripWidget *strip);
    // Finds the strip here or further down the chain and deletes it.
    void DeleteStrip(cChannelStripWidget *strip);
    // Takes the strip out of this row or a later one; false when absent.
    bool TakeOut(cChannelStripWidget *strip);

    cStripLayoutRow *AddNextRow();
    // True when this row was the last and has gone: its owner then clears
    // its pointer to it.
    bool DeleteLastRow();

    cChannelStripWidget *GetStripAtIndex(UBYTE index) const;
    UBYTE GetIndexAtCoordinates(QPoint point) const;
    int GetIndexOfNextAvailableSlot() const;
    // This row or the first later one with room, appending one if none.
    cStripLayoutRow *GetNextAvailableRow();
    int GetIndexOfLastNonBlank() const;
    bool LastSlotIsOccupied() const;
    bool IsEmpty() const { return mStrips.isEmpty(); }
    int StripCount() const { return mStrips.size(); }
    int IndexOf(const cChannelStripWidget *strip) const;
    const QList<cChannelStripWidget *> &GetStrips() const { return mStrips; }
    UBYTE GetSlots() const { return mSlots; }
    bool HasFixedSlots() const { return mFixedSlots; }
    cStripLayoutRow *GetNext() const { return mNext; }
    void SetNext(cStripLayoutRow *next) { mNext = next; }
    cStripLayoutRowLabels *GetLeftMeterLabels() const { return mLeftMeterLabels; }
    cStripLayoutRowLabels *GetRightMeterLabels() const { return mRightMeterLabels; }
    QHBoxLayout *GetStripLayout() const { return mStripLayout; }

    // A strip that stands for something: a channel strip or a spacer.
    static bool IsOccupied(const cChannelStripWidget *strip);

private:
    void HideScalesWhenEmpty();

    cStripLayoutManager *mManager;
    cStripLayoutRow *mNext = nullptr;
    bool mFixedSlots;
    UBYTE mSlots;
    bool mShowMeterLabels;
    QList<cChannelStripWidget *> mStrips;
    QHBoxLayout *mHorizontalLayout;
    cStripLayoutRowLabels *mLeftMeterLabels;
    QVBoxLayout *mParentLayout;
    QHBoxLayout *mStripLayout;
    cStripLayoutRowLabels *mRightMeterLabels;
};
