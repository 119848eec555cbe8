// A grid of strips to drag onto strip places, with a block of them that
// is dragged as one. While the block select switch is on, the strips do not
// drag singly: a first press chooses a strip, a second press the block
// from the first strip to this one (in frame order), and a third press
// clears the block. GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include "QVTQtGUIComponents/TabController.h"

#include <QList>
#include <QPointer>

class cChannelBlockDragSource;
class cChannelStripDragSource;
class cDragAndDropFramework;
class cSwitchWidget;
class QGridLayout;

class cStripDragSourcesFrame : public cTabLinkedWidget
{
    Q_OBJECT
public:
    // The block source is registered with the framework here.
    cStripDragSourcesFrame(cDragAndDropFramework *framework, int topMargin, int columnSpacing,
                           QWidget *parent = nullptr);
    // No margins and no spacing; the block source is made but left out of
    // any framework.
    explicit cStripDragSourcesFrame(QWidget *parent);
    ~cStripDragSourcesFrame() override;

    // The frame takes the strip into its grid; the index orders the block.
    void AddStrip(int index, cChannelStripDragSource *strip, int row, int column);
    // Expanding spacers beyond the last column and below the last row take
    // up the room the strips leave.
    void FillRemainingSpace(int rows, int columns);
    // Deletes every strip later, so that one under the pointer's handler
    // outlives it.
    void Clear();
    void InstallBlockSelectSwitch(cSwitchWidget *blockSelectSwitch);
    // From a to b, both included, in frame order whichever comes first.
    virtual QList<cChannelStripDragSource *> GetBlock(cChannelStripDragSource *a, cChannelStripDragSource *b) const;

    bool IsBlockSelectOn() const { return mBlockSelectMode; }
    cChannelBlockDragSource *GetBlockSource() const { return mBlockSource; }
    const QList<cChannelStripDragSource *> &GetSources() const { return mSources; }
    QGridLayout *GetGrid() const { return mGrid; }

public slots:
    // Any change of tab ends a block selection.
    void TabChanged();
    void BlockSelectModeChanged(UBYTE state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StripPressed(cChannelStripDragSource *source);
    void ClearBlock();

    // The page may delete its framework before its frames.
    QPointer<cDragAndDropFramework> mFramework;
    QList<cChannelStripDragSource *> mSources;
    // The first strip of a block being chosen, until the block is chosen.
    cChannelStripDragSource *mBlockAnchor = nullptr;
    bool mBlockChosen = false;
    bool mBlockSelectMode = false;
    QGridLayout *mGrid;
    cChannelBlockDragSource *mBlockSource;
};
