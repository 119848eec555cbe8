// A grid of assignment tiles, one per channel of the chosen strip types, on
// a styled panel: each tile's switch is bound both ways to parameter
// offset + the channel's mix number of one net object (the talkback and
// spill assignments of the channel mapper). The grid is rebuilt, tiles and
// drivers with it, when the mixer configuration changes; a rebuilt tile
// takes its state from its parameter. Main-mix tiles ask the owner through
// MainsChannelSelectedSignal, answered by MainsChannelSelectConfirmSignal.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <string>

class cChannel;
class cChannelStripAssignWidget;
class cStyledPanel;
class QGridLayout;
class QVBoxLayout;

class cChannelStripAssignContainerWidget : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // Strip sizes are unscaled; with followMixerConfiguration the grid
    // follows the holder's mixer configuration changes.
    cChannelStripAssignContainerWidget(QRect geometry, const char *switchNamePrefix, const char *linkObjectName,
                                       UWORD parameterOffset, const cControlData &controlData, QWidget *parent,
                                       QList<eChannelStripType> types, UBYTE stripsPerRow, int stripWidth,
                                       int stripHeight, bool layOutNow, bool followMixerConfiguration);
    ~cChannelStripAssignContainerWidget() override;

    void SetChannelStripTypes(QList<eChannelStripType> types);
    // Scaled pixels; the owner rebuilds with MixerConfigurationChanged().
    void SetNumberOfStripsPerRow(UBYTE strips) { mStripsPerRow = strips; }
    void SetStripWidth(int width) { mStripWidth = width; }
    void SetStripHeight(int height) { mStripHeight = height; }
    void SetHorizontalSpacing(UBYTE spacing);
    void SetVerticalSpacing(UBYTE spacing);
    void UseAutomaticSpacing(bool horizontal, bool vertical);
    void UpdateChannelList();
    void UpdateLayout();

    const QList<cChannel *> &GetChannels() const { return mChannels; }
    cStyledPanel *GetPanel() const { return mPanel; }
    QGridLayout *GetGrid() const { return mGrid; }

signals:
    void MainsChannelSelectedSignal();
    void MainsChannelSelectConfirmSignal(UBYTE State);

public slots:
    void MixerConfigurationChanged();
    void ExternalCloseRequest(QPoint Point);

protected:
    virtual void SetLayoutAreaParent(cStyledPanel *panel, QWidget *content);
    virtual void AddChannelStripWidget(cChannel *channel, QGridLayout *grid, int row, int column, QSize size);
    cChannelStripAssignWidget *CreateChannelStripWidget(cChannel *channel, QSize size);
    // "<prefix> <type short name> <0-based number>".
    QByteArray SwitchName(const cChannel *channel) const;
    // Relays a main-mix tile's question and the owner's answer.
    template <class tTile> void RelayMainsQuestion(tTile *tile);
    // A DCA's own number, else as a tile's.
    static UBYTE MixNumberOf(const cChannel *channel);

    std::string mSwitchNamePrefix;
    std::string mLinkObjectName;
    UWORD mParameterOffset = 0;
    UWORD mMargin = 6;

private:
    QList<eChannelStripType> mStripTypes;
    QList<cChannel *> mChannels;
    UBYTE mStripsPerRow = 1;
    int mStripWidth = 0;
    int mStripHeight = 0;
    QVBoxLayout *mLayout = nullptr;
    cStyledPanel *mPanel = nullptr;
    QGridLayout *mGrid = nullptr;
    bool mAutomaticHorizontalSpacing = false;
    bool mAutomaticVerticalSpacing = false;
    UBYTE mHorizontalSpacing = 0;
    UBYTE mVerticalSpacing = 0;
};

template <class tTile> void cChannelStripAssignContainerWidget::RelayMainsQuestion(tTile *tile)
{
    connect(tile, &tTile::MainsChannelSelectedSignal, this,
            &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal);
    connect(this, &cChannelStripAssignContainerWidget::MainsChannelSelectConfirmSignal, tile,
            &tTile::MainsChannelSelectedConfirmSlot);
}
