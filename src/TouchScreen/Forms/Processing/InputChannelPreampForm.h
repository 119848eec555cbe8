// The preamp page of an input channel, as far as its source setup goes:
// a "Source Select" button that opens the input source window of the
// shown channel. The page moves the window to every channel it shows,
// follows the selected input's preamp model through its watcher, and its
// setup menu holds the global preamp options.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PreampModelTypeWatcher.h"

class cChannel;
class cFormContextMenu;
class cGlobalPreAmpOptions;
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
    cPreampModelTypeWatcher *GetPreampModelWatcher() const { return mPreampModelWatcher.get(); }
    cFormContextMenu *GetSetupMenu() const { return mSetupMenu; }
    cGlobalPreAmpOptions *GetGlobalOptions() const { return mGlobalOptions; }

public slots:
    void ChangeChannel(cChannel *Channel);
    void ConfigurationChanged();
    void SourceSelectPressed();

private:
    void CreateSetupMenuPopup();

    cChannel *mChannel = nullptr;
    tNetObjectPtr<cPreampModelTypeWatcher> mPreampModelWatcher;
    cFormContextMenu *mSetupMenu = nullptr;
    cGlobalPreAmpOptions *mGlobalOptions = nullptr;
    cSwitchWidget *mSourceSelectButton = nullptr;
    cInputSourceAssignPopup *mSourcePopup = nullptr;
};
