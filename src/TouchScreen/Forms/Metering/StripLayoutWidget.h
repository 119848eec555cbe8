// The drop area of the custom metering editor: at most two rows of meter
// strip slots into which the user drops channel strips. Each row alternates
// empty slots and strip slots (empty, strip, empty, ..., strip, empty), so
// there is always a place to drop between two strips and at both ends of a
// row; a row is full at 49 slots (24 strips). The layout is read back as
// rows of strip keys. Removed slots are deleted through the event loop, so a
// slot may still signal while it is being taken out. GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;
class cDragAndDropFramework;
class cMeterStripDropReceiver;

class cStripLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MAX_ROWS = 2;
    // 24 strips and the 25 gaps around them.
    static constexpr int MAX_SLOTS_PER_ROW = 49;
    static constexpr int MAX_STRIPS_PER_ROW = (MAX_SLOTS_PER_ROW - 1) / 2;

    // The framework is the form's and is not owned. Starts with one empty row.
    cStripLayoutWidget(cDragAndDropFramework *framework, QWidget *parent = nullptr);
    ~cStripLayoutWidget() override;

    cStripLayoutWidget(const cStripLayoutWidget &) = delete;
    cStripLayoutWidget &operator=(const cStripLayoutWidget &) = delete;

    // Replaces the whole layout; rows beyond the second are traced and left
    // out, keys beyond a row's 24 strips are not placed.
    void SetStrips(const QList<QList<sChannelStripKey>> &rows);
    // The strip keys of each row that holds a strip, left to right: zero,
    // one or two rows. Type-0 keys stand for a gap in the meter bank.
    QList<QList<sChannelStripKey>> GetAllRepresentedChannels() const;
    // The empty slot a tapped source strip goes to, or null.
    cMeterStripDropReceiver *GetLastEmptyReceiver() const;

    bool CanAddRow() const;
    void AddEmptyRow();
    // No strips anywhere.
    bool IsEmpty() const;
    void Clear();

    int GetNumberOfRows() const { return mRowLayouts.size(); }
    // Slots of a row, left to right; empty for a row that does not exist.
    const QList<cMeterStripDropReceiver *> &GetRowSlots(int row) const;
    int GetNumberOfSlots(int row) const { return GetRowSlots(row).size(); }
    bool GetCanRemoveRow() const { return mCanRemoveRow; }

signals:
    void StateChanged();
    void AtMaxNumberOfRows(bool atMax);
    void CanRemoveRowChanged(bool canRemove);

public slots:
    void AddRow(QList<sChannelStripKey> Strips = QList<sChannelStripKey>());
    void DeleteLastRow(bool LeaveFirstRow = true);
    void EmptySlotFilled();
    void RemoveStrip();
    void UpdateStripStates();

private:
    struct sSlotPlace
    {
        cMeterStripDropReceiver *mSlot;
        QList<cMeterStripDropReceiver *> *mSlots;
        QHBoxLayout *mLayout;
        int mRow;
        int mIndex;
    };

    QList<cMeterStripDropReceiver *> *SlotsOfRow(int row);
    // Where a slot of the grid sits; false for anything else.
    bool FindSlot(QObject *object, sSlotPlace &place);
    // In the last row; false when that row is full.
    bool PlaceSlot(cMeterStripDropReceiver *slot);
    void PlaceEmptySlot();
    void ConnectAsEmptySlot(cMeterStripDropReceiver *slot);
    void ConnectAsStripSlot(cMeterStripDropReceiver *slot);
    void TakeOutSlot(QHBoxLayout *rowLayout, cMeterStripDropReceiver *slot);
    void UpdateCanRemoveRow();

    QPointer<cDragAndDropFramework> mFramework;
    QVBoxLayout *mColumnLayout;
    QList<QHBoxLayout *> mRowLayouts;
    QList<cMeterStripDropReceiver *> mRow0Slots;
    QList<cMeterStripDropReceiver *> mRow1Slots;
    bool mCanRemoveRow = false;
};
