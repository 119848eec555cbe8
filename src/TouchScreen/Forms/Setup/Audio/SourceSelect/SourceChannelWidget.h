// One source entry of a source selector as a tile: the channel's type and
// number above, the entry's name on a panel of its colour below, and, on
// the page's slots, the entry's on level at the bottom. A disabled tile is
// covered. The stored key is the model's; the displayed key is the
// channel it resolves to (a right-hand member shows as its pair). GUI
// thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

class cColouredWidget;
class cSourceSelectorManager;
class cStyledPanel;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cSourceChannelWidget : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    cSourceChannelWidget(UBYTE entry, UBYTE selector, sChannelStripKey key, int width, int height, bool withLevel,
                         const cControlData &controlData, QWidget *parent);
    ~cSourceChannelWidget() override;

    // Stores the key (with force, or when it differs) and follows the
    // selector, refreshing the name and colour where the entry changed.
    void ResetSourceChannel(UBYTE selector, sChannelStripKey key, bool force);
    void SetDisplayedKey();

    QSize sizeHint() const override { return mSize; }
    QSize minimumSizeHint() const override { return mSize; }

    UBYTE GetEntry() const { return mEntry; }
    UBYTE GetSelector() const { return mSelector; }
    const sChannelStripKey &GetStoredKey() const { return mStoredKey; }
    const sChannelStripKey &GetDisplayedKey() const { return mDisplayedKey; }
    bool IsValid() const { return mValid; }
    QString GetTypeText() const;
    QString GetNameText() const;
    QColor GetNameForeground() const { return mForeground; }
    cValueWidget *GetLevel() const { return mLevel; }
    cColouredWidget *GetCover() const { return mCover; }

public slots:
    void SourcesChannelNameChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);
    void SourcesChannelColourChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);

protected:
    void changeEvent(QEvent *event) override;

private:
    void LinkLevel(UBYTE remove);

    cSourceSelectorManager *mManager;
    UBYTE mEntry;
    UBYTE mSelector;
    sChannelStripKey mStoredKey;
    sChannelStripKey mDisplayedKey = UNUSED_CHANNEL_KEY;
    bool mValid = false;
    QSize mSize;
    QColor mForeground;
    cStyledPanel *mBackground = nullptr;
    cTextDisplay *mTypeText = nullptr;
    cStyledPanel *mLowerPanel = nullptr;
    cTextDisplay *mNameText = nullptr;
    cColouredWidget *mCover = nullptr;
    cValueWidget *mLevel = nullptr;
    cUserControlDriverWrapper *mLevelDriver = nullptr;
};
