// One strip of an IP controller layer: a strip dropped here is assigned
// to the controller strip through the IP-controller manager, with the
// controller's send mix where the strip type can send to it; a bar across
// the tile shows the mix's colour. Two of these dragged onto each other
// are swapped by the manager. GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/ChannelStrips/StripAssignChannelStripDropReceiverBase.h"

#include <QList>
#include <QMetaObject>

class cIPCtlrUIManager;

struct sIPCtlrStripAssignmentTask
{
    UBYTE mLayer;
    UBYTE mStrip;
    sChannelStripKey mChannelStripKey;
    sChannelStripKey mMixKey;
};

class cIPCtlrChannelStripDropReceiver : public cStripAssignChannelStripDropReceiverBase
{
    Q_OBJECT
public:
    cIPCtlrChannelStripDropReceiver(UBYTE layer, UBYTE strip, const sChannelStripKey &key,
                                    const sChannelStripKey &mixKey, cIPCtlrUIManager *manager, int stripWidth,
                                    QWidget *parent = nullptr);

    void AssignStrip(const sChannelStripKey &key) override { AssignStrips(key, CalculateTargetMixKeyFromSourceKey(key)); }
    void AssignStrips(const sChannelStripKey &key, const sChannelStripKey &mixKey);
    void UpdateChannelKeys(const sChannelStripKey &key, const sChannelStripKey &mixKey);
    void UpdateMixChannel(const sChannelStripKey &mixKey);
    void PerformAssignTasks(const QList<sIPCtlrStripAssignmentTask> &tasks);
    sChannelStripKey CalculateTargetMixKeyFromSourceKey(const sChannelStripKey &key) const;
    void ReciprocalDropAction(cChannelStripDropReceiverBase *other) override;

    void DropAction(cDragSource *source) override;
    void DropEvent(cDropReceiver *receiver) override;

    const sChannelStripKey &GetMixKey() const { return mMixKey; }
    cColouredWidget *GetMixBar() const { return mMixBar; }

public slots:
    void MixChannelColourChangedSlot(QColor Colour);

private:
    cIPCtlrUIManager *mManager;
    sChannelStripKey mMixKey = UNUSED_CHANNEL_KEY;
    cColouredWidget *mMixBar;
    QMetaObject::Connection mMixColourLink;
};
