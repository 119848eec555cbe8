// The preamp page of an input channel, as far as its source setup goes:
// a "Source Select" button that opens the input source window of the
// shown channel. The page moves the window to every channel it shows.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cChannel;
class cInputSourceAssignPopup;
class cSwitchWidget;

class cInputChannelPreampForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. Follows the selected input channel.
    cInputChannelPreampForm(const cControlData &controlData, QWidget *parent);

    cInputSourceAssignPopup *GetInputSourcePopup() const { return mSourcePopup; }
    cSwitchWidget *GetSourceSelectButton() const { return mSourceSelectButton; }
    cChannel *GetChannel() const { return mChannel; }

public slots:
    void ChangeChannel(cChannel *Channel);
    void ConfigurationChanged();
    void SourceSelectPressed();

private:
    cChannel *mChannel = nullptr;
    cSwitchWidget *mSourceSelectButton = nullptr;
    cInputSourceAssignPopup *mSourcePopup = nullptr;
};
