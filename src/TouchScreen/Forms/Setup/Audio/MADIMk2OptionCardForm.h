// The settings and status page of the MADI Mk2 ("Orvalis") card of one
// option-card port: a QML view (qrc:/Setup/Audio/MADIMk2OptionCardForm.qml)
// whose "_parent" is this page. It owns the card's status client, which
// holds the card's state and applies its routing rules, and mirrors the
// client for QML: eight link objects, the sample-rate and redundancy
// selectors of the four link pairs and the routing radios. The sync-source
// selector is linked to the card's status object itself.
//
// Links 0 to 7, pairs 0 to 3 and blocks 0 to 3 are numbered as in the
// client. GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include <string>

class cFormBase;
class cMADIMk2OptionCardLinkInfo;
class cPortBPlusMADIMk2UIStatus;
class cQMLListBoxBackend;
class QSignalMapper;
template <class T> class QQmlObjectListModel;

class cMADIMk2OptionCardForm : public cQQuickWidgetWithOwnContext, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QObject *syncSourceListSlection READ GetSyncSourceObject CONSTANT)
    Q_PROPERTY(QObject *linkInfo READ GetLinkInfoModel CONSTANT)
    Q_PROPERTY(QObject *sampleRateListBoxesBackend READ GetRateModel CONSTANT)
    Q_PROPERTY(QObject *redundancyListBoxesBackend READ GetRedundancyModel CONSTANT)
public:
    static constexpr int WIDTH = 734;
    static constexpr int HEIGHT = 402;
    static constexpr int LINKS = 8;
    static constexpr int LINK_PAIRS = 4;
    static constexpr int BLOCKS = 4;

    // `port` is the system-wide slot (0 to 4); `form` (the slot page) gives
    // the control data. A port above 4 names no card: the page then makes
    // no link and shows its initial state.
    cMADIMk2OptionCardForm(UBYTE port, cFormBase *form, QWidget *parent);
    ~cMADIMk2OptionCardForm() override;

    void SetupQML();

    Q_INVOKABLE void inputRoutingRadioPressed(int LinkIndex, int InputBlockIndex);
    Q_INVOKABLE void outputRoutingRadioPressed(int LinkIndex, int OutputBlockIndex);

    // The input radios of blocks 0 to 3, the output radios of links 0 to 7.
    void RefreshInputRouting();
    void RefreshOutputRouting();

    UBYTE GetPort() const { return mPort; }
    // The card's status object, with the unit's prefix; empty without one.
    const std::string &GetCardObjectName() const { return mCardName; }
    cPortBPlusMADIMk2UIStatus *GetStatusClient() const { return mClient.get(); }
    cQMLListBoxBackend *GetSyncSourceBackend() const { return mSyncSource; }
    // Null out of range.
    cMADIMk2OptionCardLinkInfo *GetLinkInfo(int link) const;
    cQMLListBoxBackend *GetRateBackend(int pair) const;
    cQMLListBoxBackend *GetRedundancyBackend(int pair) const;

    QObject *GetSyncSourceObject() const;
    QObject *GetLinkInfoModel() const;
    QObject *GetRateModel() const;
    QObject *GetRedundancyModel() const;

signals:
    void inputBlockSourceLinkChangedSignal(int inputBlockIndex, int linkIndex, bool radioOn);
    void outputStartBlockChangedSignal(int linkIndex, int outputChannelBlockIndex, bool radioOn);

public slots:
    // From the client.
    void StatusChannelCountChanged(UBYTE LinkIndex);
    void StatusSymbolErrorChanged(UBYTE LinkIndex);
    void StatusSignalOKChanged(UBYTE LinkIndex);
    void StatusClockOKChanged(UBYTE LinkIndex);
    void StatusStreamLockChanged(UBYTE LinkIndex);
    void StatusStreamOKChanged(UBYTE LinkIndex);
    void StatusParityErrorChanged(UBYTE LinkIndex);
    void StatusParityInvertedChanged(UBYTE LinkIndex);
    void StatusParityStuckLowChanged(UBYTE LinkIndex);
    void StatusParityStuckHighChanged(UBYTE LinkIndex);
    void StatusValidInvertedChanged(UBYTE LinkIndex);
    void StatusActiveInvertedChanged(UBYTE LinkIndex);
    void IgnoreParityChanged(UBYTE LinkIndex);
    void IgnoreValidChanged(UBYTE LinkIndex);
    void IgnoreActiveChanged(UBYTE LinkIndex);
    void IgnoreSymbolErrorsChanged(UBYTE LinkIndex);
    void RateModeChanged(UBYTE LinkIndex);
    void EnableRedundantChanged(UBYTE LinkPairIndex);
    void InputBlockSourceLinkChanged(UBYTE InputBlockIndex);
    void OutputStartBlockChanged(UBYTE LinkIndex);
    // From the selectors and the ignore buttons, through the mappers.
    void SetRateMode(int LinkPairIndex);
    void SetEnableRedundant(int LinkPairIndex);
    void SetIgnoreParity(int LinkIndex);
    void SetIgnoreValid(int LinkIndex);
    void SetIgnoreActive(int LinkIndex);
    void SetIgnoreSymbolErrors(int LinkIndex);

private:
    void BuildBackends();
    void BuildClient();
    void ConnectClient();
    // Copies the client's status and ignore options of a link.
    void CopyLink(UBYTE link);
    // Hands a link object's ignore option to the client's setter.
    void PassIgnore(int link, bool (cMADIMk2OptionCardLinkInfo::*get)() const,
                    void (cPortBPlusMADIMk2UIStatus::*set)(UBYTE, bool));
    void SendInputRadios(UBYTE block);
    void SendOutputRadios(UBYTE link);
    static bool InRange(int index, int count);

    const UBYTE mPort;
    std::string mCardName;
    tNetObjectPtr<cPortBPlusMADIMk2UIStatus> mClient;
    cQMLListBoxBackend *mSyncSource = nullptr;
    QQmlObjectListModel<cMADIMk2OptionCardLinkInfo> *mLinkInfo = nullptr;
    QQmlObjectListModel<cQMLListBoxBackend> *mRates = nullptr;
    QQmlObjectListModel<cQMLListBoxBackend> *mRedundancy = nullptr;
    QSignalMapper *mRateMapper = nullptr;
    QSignalMapper *mRedundancyMapper = nullptr;
    QSignalMapper *mIgnoreParityMapper = nullptr;
    QSignalMapper *mIgnoreValidMapper = nullptr;
    QSignalMapper *mIgnoreActiveMapper = nullptr;
    QSignalMapper *mIgnoreSymbolErrorsMapper = nullptr;
};
