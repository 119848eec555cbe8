// Strips in rows of a fixed number of slots, one row under the other.
// Strips flow from row to row: a full row passes its last strip to the start
// of the next, adding rows as needed. Metering screens show meter strips
// this way with a meter scale at both ends of each row; as an editor the
// layout takes drags, shows where the dragged strips would land, tells
// whether a drop would wrap into later rows or be cut off at the end, and
// inserts or replaces strips on the drop. The manager always has a row.
// GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ChannelStrips/DragObjectDirection.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragProducer.h"
#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QList>

class QVBoxLayout;
class cChannelStripWidget;
class cStripLayoutRow;
class cStripLayoutTargetSlot;

class cStripLayoutManager : public cStripDragProducer
{
    Q_OBJECT
public:
    // A row limit of 0 means no limit. The manager owns every strip given to it.
    cStripLayoutManager(bool fixedSlots, UBYTE stripsPerRow, UBYTE maxRows, bool showMeterLabels,
                        bool acceptBlankStrips, bool editable, bool keepDropTarget, QWidget *parent);
    ~cStripLayoutManager() override;

    void AddStrip(cChannelStripWidget *strip);
    void InsertStrip(cChannelStripWidget *strip, UBYTE row, UBYTE position);
    void InsertStrip(const sChannelStripKey &key, UBYTE row, UBYTE position);
    void ReplaceStrip(cChannelStripWidget *strip, UBYTE row, UBYTE position);
    void ReplaceStrip(const sChannelStripKey &key, UBYTE row, UBYTE position);

    void Clear();
    void AddRow(cStripLayoutRow *row);
    void DeleteRow(cStripLayoutRow *row);
    void ValidateNumberOfRows();

    bool IsEmpty() const;
    QList<QList<sChannelStripKey>> GetAllRepresentedChannels() const;
    int GetFocussedRowIndex() const { return -1; }
    int RowCount() const { return mRows.size(); }
    cStripLayoutRow *GetRow(int row) const { return row >= 0 && row < mRows.size() ? mRows[row] : nullptr; }
    const QList<cChannelStripWidget *> &StripsOfRow(int row) const;
    cStripLayoutTargetSlot *GetTargetSlot() const { return mTargetSlot; }
    bool IsEditable() const { return mEditable; }
    bool HasFixedSlots() const { return mFixedSlots; }
    bool KeepsDropTarget() const { return mKeepDropTarget; }
    bool ShowsHint() const;
    const sFontStyle &GetHintFont() const { return mHintFont; }

    void SetFontStyle(const sFontStyle &style);

    // Drag and drop, called by the framework with a row of this manager,
    // the pointer in that row's coordinates, where the strips come from and
    // how many there are.
    virtual void ExternalSelectionChanged(UBYTE) {}
    virtual void ExternalObjectsPickedUp(UBYTE) {}
    virtual void InternalObjectPickedUp(cChannelStripWidget *strip);
    virtual void DragEnter(QObject *row, QPoint point, eDragObjectDirection direction, UBYTE count);
    virtual void DragMove(QObject *row, QPoint point, eDragObjectDirection direction, UBYTE count);
    virtual void DragLeave(QObject *row);
    virtual void DropEventReceived(const QList<sChannelStripKey> &keys);
    virtual void InternalObjectDroppedOutside();
    void SetDragDestination(eDragObjectDirection destination);
    void ValidateTargetPosition(cStripLayoutRow *row, UBYTE index, UBYTE count);
    void TargetNextAvailableSlot(eDragObjectDirection, UBYTE) {}
    void FocusOnRow(SBYTE) {}
    void ValidateSelectionSize(UBYTE) {}

    // For the rows and the placeholder.
    cChannelStripWidget *MakeBlankStrip(bool framed, bool parented = true);
    cChannelStripWidget *MakeKeyStrip(const sChannelStripKey &key, bool framed);
    void AppendRow(cStripLayoutRow *row);
    void ForgetAndDeleteRow(cStripLayoutRow *row);
    bool AllRowsEmpty() const;

public slots:
    void AddNextRow();
    void DeleteLastRow();
    void UpdateLabel();

signals:
    void DropOperationChangedInternalState();
    void AtMaxNumberOfRows(bool AtMaximum);
    void ReportDropWillWrap(bool WillWrap);
    void ReportDropWillCrop(bool WillCrop);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    cStripLayoutRow *NewRow();
    void EmitRowLimit();
    bool Accepts(const cChannelStripWidget *strip) const;
    // The row of that number, or null once the unplaced strip is traced
    // and deleted.
    cStripLayoutRow *RowForStrip(cChannelStripWidget *strip, UBYTE row, const char *what);
    // A drag has ended: a fixed-slot row a drag left short gets its blanks back.
    void RefillFixedSlots();

    bool mFixedSlots;
    UBYTE mStripsPerRow;
    UBYTE mMaxRows;
    bool mLimitRows;
    bool mShowMeterLabels;
    bool mAcceptBlankStrips;
    bool mKeepDropTarget;
    QList<cStripLayoutRow *> mRows;
    QVBoxLayout *mLayout;
    cStripLayoutTargetSlot *mTargetSlot;
    sFontStyle mHintFont;
};
