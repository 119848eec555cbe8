// The user interface's mirror of the surface's bank switchers: for every
// fader bank and each of its six layers which strip each physical strip is
// assigned, which it really shows (with freeze) and which it shows while
// the bank is spilt; each bank's layer, the layer links, the no-sends-on-
// faders mode, the spilt banks and the graphic EQ on the faders. The strip
// screens change assignments through it, and it sends the changed banks to
// their bank switchers, at most once per bank per tick.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QWaitCondition>

#include <atomic>
#include <string>

// One bank's strip table: six layers of one key per strip.
class cChannelStripAssignments
{
public:
    static constexpr UBYTE NUMBER_OF_LAYERS = 6;

    cChannelStripAssignments(eBank bank, UBYTE numberOfStrips);
    virtual ~cChannelStripAssignments();
    cChannelStripAssignments(const cChannelStripAssignments &) = delete;
    cChannelStripAssignments &operator=(const cChannelStripAssignments &) = delete;

    // The spare key, traced, for a layer or strip out of range.
    sChannelStripKey &GetChannelStripKey(UBYTE layer, UBYTE strip);
    void SetChannelStripKey(UBYTE layer, UBYTE strip, const sChannelStripKey &key);
    eBank GetBank() const { return mBank; }
    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }

private:
    bool Check(UBYTE layer, UBYTE strip) const;

    sChannelStripKey mSpare = UNUSED_CHANNEL_KEY;
    eBank mBank;
    UBYTE mNumberOfStrips;
    sChannelStripKey *mLayers[NUMBER_OF_LAYERS];
};

class cBankConfigurationChangeListener;
class QThread;

class cUIBankSwitcherManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char OBJECT_NAME[] = "UI Bank Switcher Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 24;

    struct sUIStripAssignmentEvent
    {
        eBank mBank;
        UBYTE mLayer;
        UBYTE mStrip;
        sChannelStripKey mChannelStripKey;
    };

    // Under the dispatch lock. The banks and their strip counts come from
    // the surface's hardware description (the discovered surface's when
    // none is given), fixed for the object's life; the links to the bank
    // switchers are queued here.
    explicit cUIBankSwitcherManager(const char *name = OBJECT_NAME, const std::string &surfacePrefix = std::string(),
                                    const cSurfaceHardwareDiscoveryBase *hardware = nullptr);
    ~cUIBankSwitcherManager() override;

    // Per-bank parameters: the base plus the bank.
    static UWORD GetBankStripSettingsParameter(eBank bank) { return UWORD(0x1000 + bank); }
    static UWORD GetBankStripSettingsWithFreezeParameter(eBank bank) { return UWORD(0x1005 + bank); }
    static UWORD GetBankLayerParameter(eBank bank) { return UWORD(0x1008 + bank); }
    static UWORD GetBankLayerPressedParameter(eBank bank) { return UWORD(0x100B + bank); }
    static UWORD GetBankLayerDeselectedParameter(eBank bank) { return UWORD(0x100F + bank); }
    static UWORD GetBankSpiltParameter(eBank bank) { return UWORD(0x1012 + bank); }
    static UWORD GetBankStripSpillSettingsParameter(eBank bank) { return UWORD(0x1015 + bank); }
    static constexpr UWORD PARAM_LAYER_LINKS = 0x1003;
    static constexpr UWORD PARAM_NO_SENDS_ON_FADERS = 0x1004;
    static constexpr UWORD PARAM_HOME_SWITCH = 0x100E;

    // GUI thread. The no-strip key, traced, for a layer or strip out of
    // range.
    sChannelStripKey GetAssignedChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const;
    QList<sChannelStripKey> GetAssignedChannelStripKeys(eBank bank, UBYTE layer) const;
    QList<QList<sChannelStripKey>> GetAssignedChannelStripKeys(eBank bank) const;
    sChannelStripKey GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const;
    QList<sChannelStripKey> GetVisibleChannelStripKeys(eBank bank, UBYTE layer) const;
    QList<sChannelStripKey> GetSpillChannelStripKeys(eBank bank, UBYTE layer) const;
    bool GetBankSpilt(eBank bank) const;
    bool GetBankLayerLinked(UBYTE bank) const;
    // Sends all three links on the next tick, changed or not.
    void SetBankLayerLinked(UBYTE bank, bool linked);
    int GetBankIndexForBank(eBank bank) const;
    bool GetNoSendsOnFaders() const { return mNoSendsOnFaders; }
    bool GetGEQFlipActive() const { return mGEQFlipActive; }
    // Any thread: whether the bank's layer keys are deselected (its faders
    // show the graphic EQ); false for a bank the surface has not reported.
    bool GetBankLayerDeselected(eBank bank) const;

    // GUI thread. Applies the events (skipping invalid ones and keys a
    // strip has already), marks the changed banks for the next tick, tells
    // every listener but the sender, and returns the events that undo it,
    // newest first.
    QList<sUIStripAssignmentEvent> PerformStripAssignTasks(const QList<sUIStripAssignmentEvent> &events,
                                                           cBankConfigurationChangeListener *sender);
    QList<sUIStripAssignmentEvent> PerformStripAssignTask(const sUIStripAssignmentEvent &event,
                                                          cBankConfigurationChangeListener *sender);
    void ListenToBankConfigurationChanges(cBankConfigurationChangeListener *listener);
    // Any thread. Does not return while another thread is inside a call to
    // the listener, so that its owner may be deleted right afterwards.
    void StopListeningToBankConfigurationChanges(cBankConfigurationChangeListener *listener);

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

signals:
    void LayerLinkChanged(UBYTE BankIndex, bool LayerLink);
    void VisibleChannelStripsAssignmentsChanged();
    void BankSwitcherLayerChange(eBank Bank, UBYTE Layer);
    void BankSwitcherLayerPressed(eBank Bank, UBYTE Layer, bool BankIsSpilt);
    void HomePressed(UBYTE Pressed);
    void NewNoSendsOnFaders(bool NoSendsOnFaders);
    void NoSendsOnFadersChanged();
    // Whether the bank is spilt as it became, for a receiver that hears of
    // it later than the bank changed again.
    void BankSpiltChanged(eBank Bank, bool Spilt);
    void BankSpillConfigurationChanged(eBank Bank);
    void GEQFlipActiveChangedSignal(bool Active);

public slots:
    // Asks the bank's switcher to change layer, unless the bank is spilt.
    void ChangeBankSwitcherLayerIfNotSpilt(eBank Bank, UBYTE Layer);
    void NewNoSendsOnFadersSlot(bool NoSendsOnFaders);

private:
    using tTables = QList<cChannelStripAssignments *>;

    void CreateStaticAssignments(const std::string &surfacePrefix);
    cChannelStripAssignments *Table(const tTables &tables, eBank bank) const;
    QList<sChannelStripKey> Keys(const tTables &tables, eBank bank, UBYTE layer) const;
    sChannelStripKey Key(const tTables &tables, eBank bank, UBYTE layer, UBYTE strip) const;
    // Holding the table lock.
    void SendStripSettingsMessage(eBank bank);
    void NotifyListeners(const QList<sUIStripAssignmentEvent> &events, cBankConfigurationChangeListener *leaveOut);
    // Reads a full strip-settings message into the table; the changed
    // entries go to `changes` when given. False when nothing changed.
    bool ReadStripSettings(const cJTNetMessage &message, cChannelStripAssignments *table,
                           QList<sUIStripAssignmentEvent> *changes);
    void NewBankChannelStripSettings(cJTNetMessage &message, eBank bank);
    void NewBankChannelStripSettingsWithFreeze(cJTNetMessage &message, eBank bank);
    void NewBankChannelStripSpillSettings(cJTNetMessage &message, eBank bank);
    void NewLayerLinkMessage(const cJTNetMessage &message);

    QMutex mNetworkMutex;
    bool mPending = false;
    mutable QMutex mAssignmentsMutex;
    mutable QMutex mLayerLinkMutex;
    QMutex mListenerMutex;
    QHash<int, int> mBankIndex; // eBank: index in the bank list
    QList<bool> mChanged;       // by bank index: the assigned strips must go out
    bool mLayerLinksChanged = false;
    tTables mAssigned;
    tTables mVisible;
    tTables mSpill;
    QList<cBankConfigurationChangeListener *> mListeners;
    // The calls to listeners under way, with the thread making each.
    QList<QPair<cBankConfigurationChangeListener *, QThread *>> mCalls;
    QWaitCondition mCallEnded;
    const cSurfaceHardwareDiscoveryBase *mHardware = nullptr;
    bool mLayerLinked[cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS] = {false, false, false};
    bool mNoSendsOnFaders = false;
    bool mBankSpilt[cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS] = {false, false, false};
    std::atomic<bool> mGEQFlipActive{false}; // written on the dispatch thread
    std::atomic<bool> mLayerDeselected[cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS] = {{false}, {false},
                                                                                               {false}};
};

// An object that hears of strip assignment changes.
class cBankConfigurationChangeListener
{
public:
    virtual ~cBankConfigurationChangeListener() = default;
    virtual void BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events) = 0;
};
