// One of the four alternative sources (A to D) of an input channel: the
// user picks a source type (a socket location, the rack's FX outputs, the
// signal generator, a mix output or a PAFL bus) and a number, the panel
// compares the choice with the patch, tells its host whether there is
// something to apply or to cancel, and patches the channel on Apply. Its
// latching source button makes its source the channel's active one.
// The same chooser serves a mix channel's external input: titled "Source
// Select", without a source button, read from and applied to the mix's
// external input; its host reads the patch again when the mix reports it.
// GUI thread only.
#pragma once

#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTQtGUIComponents/StyledPanel.h"

#include <QList>
#include <QMetaObject>
#include <vector>

class cAudioSendPoint;
class cChannel;
class cColouredWidget;
class cFormBase;
class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cSocketStatusWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;
struct sRepresentedData;

class cInputSourceAssignPanel : public cStyledPanel, public cNameChangeListener
{
    Q_OBJECT
public:
    // Positions of the source list; the mono and stereo lists differ only
    // at the main entry.
    static constexpr UBYTE UNASSIGN_SELECTION = 0;
    static constexpr UBYTE VODAZUV_INPUT_SOCKET_SELECTION = 1;
    static constexpr UBYTE SURFACE_INPUT_SOCKET_SELECTION = 2;
    static constexpr UBYTE SURFACE_STROND_SELECTION = 3;
    static constexpr UBYTE SURFACE_IO_PORT_A_SELECTION = 4;
    static constexpr UBYTE SURFACE_IO_PORT_B_SELECTION = 5;
    static constexpr UBYTE SURFACE_USB_SELECTION = 6;
    static constexpr UBYTE VODAZUV_STROND_A_SELECTION = 7;
    static constexpr UBYTE VODAZUV_STROND_B_SELECTION = 8;
    static constexpr UBYTE VODAZUV_IO_PORT_A_SELECTION = 9;
    static constexpr UBYTE VODAZUV_IO_PORT_B_SELECTION = 10;
    static constexpr UBYTE VODAZUV_IO_PORT_C_SELECTION = 11;
    static constexpr UBYTE RACK_FX_SELECTION = 12;
    static constexpr UBYTE SIG_GEN_SELECTION = 13;
    static constexpr UBYTE VODAZUV_MAIN_ZORVANE_SELECTION = 14;
    static constexpr UBYTE MC_MONO_GROUP_OUT_SELECTION = 15;
    static constexpr UBYTE MC_STEREO_GROUP_OUT_SELECTION = 16;
    static constexpr UBYTE MC_MONO_AUX_OUT_SELECTION = 17;
    static constexpr UBYTE MC_STEREO_AUX_OUT_SELECTION = 18;
    static constexpr UBYTE MC_MAIN_OUT_SELECTION = 19;
    static constexpr UBYTE MC_MONO_MATRIX_OUT_SELECTION = 20;
    static constexpr UBYTE MC_STEREO_MATRIX_OUT_SELECTION = 21;
    static constexpr UBYTE MC_PAFL_OUT_SELECTION = 22;
    static constexpr UBYTE SC_MONO_GROUP_OUT_SELECTION = 15;
    static constexpr UBYTE SC_STEREO_GROUP_OUT_SELECTION = 16;
    static constexpr UBYTE SC_MONO_AUX_OUT_SELECTION = 17;
    static constexpr UBYTE SC_STEREO_AUX_OUT_SELECTION = 18;
    static constexpr UBYTE SC_STEREO_MAIN_OUT_SELECTION = 19;
    static constexpr UBYTE SC_MONO_MATRIX_OUT_SELECTION = 20;
    static constexpr UBYTE SC_STEREO_MATRIX_OUT_SELECTION = 21;
    static constexpr UBYTE SC_STEREO_PAFL_OUT_SELECTION = 22;
    static constexpr int NUMBER_OF_SELECTIONS = 23;
    // A patched source the list cannot show.
    static constexpr UBYTE INVALID_SELECTION = 255;
    static constexpr int INPUT_PATCHBAY_PERMISSION = 30;

    struct sSourceSettings
    {
        UBYTE mSelection = INVALID_SELECTION;
        UWORD mNumber = 0;
    };

    cInputSourceAssignPanel(eActiveInputSource source, cFormBase *form, QWidget *parent);
    // The chooser of a mix channel's external input, or, with
    // `inputChannel`, the one of an input channel's preamp page: the same
    // face, reading the channel's active source and patching its source A.
    cInputSourceAssignPanel(cFormBase *form, QWidget *parent, bool inputChannel = false);
    ~cInputSourceAssignPanel() override;

    // Once, after construction.
    void ConnectSignals();
    // The host re-reads the patch afterwards with CancelPressed.
    void ChangeChannel(cChannel *channel);
    void ApplyPressed();
    void CancelPressed();
    // A host brackets a batch of changes with these two: Suspend answers
    // whether the test was running before, and Perform(true) runs it again.
    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool perform);
    void TestForDirtyStatus();
    void UpdateToReceivePoint();

    sSourceSettings CalculateCurrentSourceSettings() const;
    // The entry and number that show a send point on the shown channel.
    sSourceSettings CalculateSourceSettings(const cAudioSendPoint *point) const;
    bool CalculateDirtyStatus() const;
    // Left and right send points of the choice. An unresolved choice leaves
    // left null; only the "Unassigned" entry gives the unassigned point on
    // purpose.
    void CalculateSendPoints(cAudioSendPoint **left, cAudioSendPoint **right) const;
    sChannelStripKey GetNameKey() const;
    // The strip a mix output entry and number stand for; none for others.
    sChannelStripKey GetNameKey(int index, UWORD number) const;
    void SetChannelNameText(int index);
    int GetSourceSelectWidgetCurrentIndex() const;
    std::vector<cSocketProxy *> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    const sRepresentedData *GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;
    static QList<UBYTE> GetDisabledSelections(eZorvaneConnection connection);
    // The list text of an entry.
    static QString SelectionText(int index, bool stereo);

    void NameChanged(sChannelStripKey key, QString name) override;

    eActiveInputSource GetSource() const { return mSource; }
    bool IsMixExternalInput() const { return mMixExternalInput; }
    bool IsInputChannelPage() const { return mInputChannelPage; }
    cAudioSendPoint *GetPatchedSource() const { return mPatchedSource; }
    cChannel *GetChannel() const { return mChannel; }
    bool IsApplicable() const { return mApplicable; }
    bool IsDirty() const { return mDirty; }
    UWORD GetSelectedNumber() const { return mSelectedNumber; }
    cListSelectionWidget *GetSourceSelect() const;
    cListSelectionWidget *GetMonoSourceSelect() const { return mMonoSelect; }
    cListSelectionWidget *GetStereoSourceSelect() const { return mStereoSelect; }
    cSwitchWidget *GetSourceButton() const { return mSourceButton; }
    cTextDisplay *GetNumberLabel() const { return mNumberLabel; }
    cValueWidget *GetNumberControl() const { return mNumberControl; }
    cUserControlDataRepresenter *GetNumberDriver() const { return mNumberDriver; }
    cTextDisplay *GetChannelName() const { return mChannelName; }
    cTextDisplay *GetPAFLWarning() const { return mPAFLWarning; }
    cImageWidget *GetCross() const { return mCross; }
    cColouredWidget *GetShade() const { return mShade; }
    cSocketStatusWidget *GetSocketStatus() const { return mSocketStatus; }

signals:
    void ApplyCancelUpdated();

public slots:
    void ReceivePointUpdated(eActiveInputSource Source, cChannel *Channel);
    void SocketSelectChanged(int Index);
    void SocketViewChanged(QString Text);
    void TopologyChanged(eZorvaneConnection Connection);
    void SetActiveInputChannel(UBYTE State);
    void SetSelectedButtonIndex(UBYTE Active);

private:
    void CreateUI();
    void CreateInputSourceUI();
    void CreateMixExternalInputUI();
    cListSelectionWidget *CreateSourceList(const char *name, bool stereo);
    bool IsStereo() const;
    // The point is an output of the shown channel (or of its pair).
    bool IsOwnPoint(const cAudioSendPoint *point) const;
    // The socket status and the mix or bus name of the selected number.
    void ShowSelectedNumber();
    void SetButtonState(bool on);
    cPermissionBlockingWidget *Block(QWidget *target);

    eActiveInputSource mSource;
    bool mMixExternalInput = false;
    bool mInputChannelPage = false;
    cFormBase *mForm;
    cChannel *mChannel = nullptr;
    cAudioSendPoint *mPatchedSource = nullptr;
    std::vector<cSocketProxy *> mSocketList;
    cAudioSendPoint *mSignalGeneratorPoint = nullptr;

    cSwitchWidget *mSourceButton = nullptr;
    cListSelectionWidget *mMonoSelect = nullptr;
    cListSelectionWidget *mStereoSelect = nullptr;
    cTextDisplay *mPAFLWarning = nullptr;
    cTextDisplay *mNumberLabel = nullptr;
    cValueWidget *mNumberControl = nullptr;
    cSocketStatusWidget *mSocketStatus = nullptr;
    cTextDisplay *mChannelName = nullptr;
    cImageWidget *mCross = nullptr;
    cColouredWidget *mShade = nullptr;
    cListboxControlDriverWrapper *mMonoDriver = nullptr;
    cListboxControlDriverWrapper *mStereoDriver = nullptr;
    cUserControlDataRepresenter *mNumberDriver = nullptr;
    QMetaObject::Connection mButtonConnection;
    QMetaObject::Connection mReceivePointConnection;
    QMetaObject::Connection mActiveConnection;

    UWORD mSelectedNumber = 0;
    sChannelStripKey mNameKey = UNUSED_CHANNEL_KEY;
    bool mSuspended = false;
    bool mApplicable = false;
    bool mDirty = false;
};
