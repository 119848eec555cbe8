// The "Bank" page of the processing screen: the multi-channel overview of
// the surface's current bank, and the answers to its DCA strips' requests
// (force a DCA fader to 0 dB, allow it again, switch an MCA), each guarded
// by the current user's permissions and the fader ones confirmed first.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

#include <QPointer>

class cChannel;
class cMultiChannelWidget;
class cPopupMessage;

class cMultiChannelOverviewForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 790;
    static constexpr int HEIGHT = 557;

    // GUI thread, all of it, after the UI managers exist.
    cMultiChannelOverviewForm(const cControlData &controlData, QWidget *parent);
    ~cMultiChannelOverviewForm() override;

    cMultiChannelWidget *GetWidget() const { return mWidget; }
    // Null while none of the kind has been made since the last request.
    cPopupMessage *GetForcePopup() const { return mForcePopup; }
    cPopupMessage *GetAllowPopup() const { return mAllowPopup; }
    cPopupMessage *GetPermissionPopup() const { return mPermissionPopup; }

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

private slots:
    void ShowForceDCAFadertoZeroDBPopup(cChannel *Channel);
    void ShowAllowDCAFaderPopup(cChannel *Channel);
    void MCAToggleMousePressed(cChannel *Channel, bool Activate);

private:
    void SetUpUi();
    void ShowFaderPopup(cChannel *channel, bool force);
    void ShowPermissionPopup();
    void Display(cPopupMessage *popup);
    static bool Allowed(int permission);
    static void DeletePopup(cPopupMessage *&popup);

    cMultiChannelWidget *mWidget = nullptr; // a child
    cPopupMessage *mForcePopup = nullptr;
    cPopupMessage *mAllowPopup = nullptr;
    cPopupMessage *mPermissionPopup = nullptr;
    // The DCA of the last request; a configuration change may take it.
    QPointer<cChannel> mPopupChannel;
};
