// The "Ext In" page of the processing screen: the source of a mix
// channel's external input, the preamp or digital input settings of the
// chosen socket, and the signal generator and talkback assignments.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cChannel;

class cMixChannelExternalInputForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cMixChannelExternalInputForm(const cControlData &controlData, QWidget *parent);

    cChannel *GetChannel() const { return mChannel; }

public slots:
    void ChangeChannel(cChannel *Channel);

private:
    cChannel *mChannel = nullptr;
};
