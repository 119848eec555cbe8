// The talkback settings page of the mix rack setup screen: the socket (or
// rack FX output) that feeds talkback, chosen on the page and committed
// with Apply; the preamp of the committed socket (gain, pad, 48 V, scene
// recall safe); the talkback trim and high-pass filter with its graph and
// the trim meter; whether the surface's talk button latches and whether
// talkback dims the PAFL. Everything but the source acts at once.
// GUI thread, all of it; the receive point's change arrives queued.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QMetaObject>

#include <memory>
#include <vector>

// Declared only, because this header uses these types through pointers, references and a
// unique_ptr; a source file that calls into one has to include its own header.
class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cPatchSourceChoice;
class cPermissionBlockingWidget;
class cSocketStatusWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;
struct sRepresentedData;

// Two choices live side by side: the one on the page, held by the list and the socket field, and
// the committed one, which CommittedSource and CommittedChoice report. They can differ until
// Apply, so code that deals with the preamp has to start from the committed one.
class cTalkbackSourceSelectForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 770;
    static constexpr int HEIGHT = 502;
    static constexpr UBYTE HPF_NUMBER_OF_BANDS = 1;
    static constexpr UBYTE HPF_HF_BAND_OFFSET = 0;
    // The selection values from here to VODAZUV_MAIN_ZORVANE_SELECTION are not consecutive: 3 to 5
    // and 7 to 11 have no name here, so a loop or table must not count on one constant following
    // the other.
    static constexpr UBYTE UNASSIGN_SELECTION = 0;
    static constexpr UBYTE VODAZUV_INPUT_SOCKET_SELECTION = 1;
    static constexpr UBYTE SURFACE_INPUT_SOCKET_SELECTION = 2;
    static constexpr UBYTE SURFACE_USB_SELECTION = 6;
    static constexpr UBYTE RACK_FX_SELECTION = 12;
    static constexpr UBYTE VODAZUV_MAIN_ZORVANE_SELECTION = 13;
    // The trim range is symmetric about 0x8000, with 0x1800 on either side: 0x8000 - 0x1800 =
    // 0x6800 and 0x8000 + 0x1800 = 0x9800. The upper end, 38912, is above 32767 and would turn
    // negative in a signed 16-bit variable.
    static constexpr UWORD TRIM_MINIMUM = 0x6800;
    static constexpr UWORD TRIM_MAXIMUM = 0x9800;
    static constexpr UWORD HPF_FREQUENCY_MINIMUM = 10699;
    static constexpr UWORD HPF_FREQUENCY_MAXIMUM = 41314;
    static constexpr SWORD METER_ATTACK = 32767;
    static constexpr SWORD METER_DECAY = -384;
    static constexpr SLONG TALKBACK_METER_TYPE = 22;

    cTalkbackSourceSelectForm(const cControlData &controlData, QWidget *parent);
    // Has to be defined where cPatchSourceChoice is complete: mPreamp is a unique_ptr to a type
    // that is only declared here, and deleting it needs the full definition.
    ~cTalkbackSourceSelectForm() override;

    void UpdateSource(cAudioSendPoint *source);
    void UpdatePreamp();
    void ShowPreamp(bool show);
    void Validate();
    cAudioSendPoint *GetSendPoint() const;
    // Returned by value, so a caller may sort or trim the vector without touching the page; the
    // proxies it points to are still shared.
    std::vector<cSocketProxy *> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    const sRepresentedData *GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;
    void CreateStaticAssignments();
    void CreateDynamicChannelAssignments(UBYTE remove);
    void CreateDynamicSocketAssignments(UBYTE remove);

    // What the page holds and shows, for the tests.
    cAudioReceivePoint *GetReceivePoint() const { return mReceivePoint; }
    cSocketProxy *GetSocketProxy() const { return mSocketProxy; }
    // A reference to the live member, not a copy: it shows later changes, and iterators taken from
    // it become invalid when the list is refilled.
    const std::vector<cSocketProxy *> &GetSocketList() const { return mSocketList; }
    cListSelectionWidget *GetSourceSelect() const { return mSourceSelect; }
    cUserControlDataRepresenter *GetSocketDriver() const { return mSocketDriver; }
    cValueWidget *GetSocketField() const { return mSocketField; }
    QWidget *GetSocketFrame() const { return mSocketFrame; }
    cTextDisplay *GetSocketLabel() const { return mSocketLabel; }
    cSocketStatusWidget *GetSocketStatus() const { return mSocketStatus; }
    cSwitchWidget *GetApplyButton() const { return mApply; }
    cSwitchWidget *GetCancelButton() const { return mCancel; }
    // Ownership stays with mPreamp, so the pointer must be neither deleted nor kept beyond the
    // life of that object.
    const cPatchSourceChoice *GetPreampLinks() const { return mPreamp.get(); }
    cParametricWidget *GetGraph() const { return mGraph; }
    cPermissionBlockingWidget *GetPermissionOverlay() const { return mPermission; }
    QList<cLabeledComponent *> GetPreampContainers() const;

public slots:
    // The index is an int while the lookups above take a UBYTE; a negative index has to be caught
    // before it is narrowed, since -1 would become 255.
    void SocketTypeComboChanged(int Index);
    void SocketTextfieldChanged();
    void ApplyPressed();
    void CancelPressed();
    // Carries no argument: with queued delivery the source may have changed again by the time this
    // runs, so the current one has to be read then.
    void SendPointHasChanged();
    void HasPreampHasChanged();
    void TopologyChanged(eZorvaneConnection Connection);

private:
    void CreateSourcePanel();
    void CreatePreampPanel();
    void CreateHPFPanel();
    void CreateGeneralPanel();
    // The committed source as a list row and field position; row -1 when
    // the list cannot show it.
    void CommittedChoice(cAudioSendPoint *source, int &row, int &position) const;
    int SelectedPosition() const;
    cAudioReceivePoint *ReceivePoint() const { return mReceivePoint; }
    cAudioSendPoint *CommittedSource() const;

    cAudioSendReceivePointManager *mPoints = nullptr;
    cAudioReceivePoint *mReceivePoint = nullptr;
    cSocketProxy *mSocketProxy = nullptr;
    std::vector<cSocketProxy *> mSocketList;
    // Handle of one connection. Qt does not break a connection when its handle is overwritten or
    // destroyed, so the old one has to be disconnected before another is stored here.
    QMetaObject::Connection mPreampConnection;

    cStyledPanel *mSourcePanel = nullptr;
    cStyledPanel *mPreampPanel = nullptr;
    cStyledPanel *mHPFPanel = nullptr;
    cStyledPanel *mGeneralPanel = nullptr;
    cListSelectionWidget *mSourceSelect = nullptr;
    cListboxControlDriverWrapper *mSourceDriver = nullptr;
    QWidget *mSocketFrame = nullptr;
    cTextDisplay *mSocketLabel = nullptr;
    cValueWidget *mSocketField = nullptr;
    cUserControlDataRepresenter *mSocketDriver = nullptr;
    cSocketStatusWidget *mSocketStatus = nullptr;
    cSwitchWidget *mApply = nullptr;
    cSwitchWidget *mCancel = nullptr;

    cLabeledComponent *mGain = nullptr;
    cLabeledComponent *mPad = nullptr;
    cLabeledComponent *m48V = nullptr;
    cLabeledComponent *mSafe = nullptr;
    cLabeledComponent *mTrim = nullptr;
    cUserControlDriverWrapper *mTrimDriver = nullptr;
    std::unique_ptr<cPatchSourceChoice> mPreamp;

    cSwitchWidget *mHPFIn = nullptr;
    cSwitchControlDriverWrapper *mHPFInDriver = nullptr;
    cUserControlDriverWrapper *mHPFFrequencyDriver = nullptr;
    cParametricWidget *mGraph = nullptr;
    cMeterWidget *mMeter = nullptr;
    cMeterWidgetDriverWrapper *mMeterDriver = nullptr;

    cSwitchControlDriverWrapper *mLatchingDriver = nullptr;
    cSwitchControlDriverWrapper *mDimDriver = nullptr;
    cPermissionBlockingWidget *mPermission = nullptr;
};
