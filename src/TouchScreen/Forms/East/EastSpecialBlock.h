// The processor picture of an east gate or compressor block. For now an
// empty widget of its size that keeps what the block tells it; the
// pictures come later, in place.
#pragma once

#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QWidget>

class cChannel;

class cEastSpecialBlock : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // GUI thread, all of it. 101 x 100 design pixels.
    cEastSpecialBlock(UBYTE pageIndex, bool top, const sSoftControlBlock &block, const cControlData &controlData,
                      QWidget *parent);

    void SetSelectedChannel(cChannel *channel) { mChannel = channel; }
    void GateStateChanged(int type, bool in);
    void CompressorStateChanged(int type, bool in);
    cChannel *GetSelectedChannel() const { return mChannel; }
    int GetType() const { return mType; }
    bool GetIn() const { return mIn; }

private:
    cChannel *mChannel = nullptr;
    int mType = 0;
    bool mIn = false;
};
