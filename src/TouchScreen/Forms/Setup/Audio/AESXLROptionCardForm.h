// The settings page of the AES cards on XLR connectors (card types 10 to
// 13): the sample rate of the card's AES outputs and, per AES input of the
// card (none, one, two or three), whether its sample-rate converter is
// bypassed. The controls follow the card's object on the unit that holds
// the slot, "Port B Plus AES Option Card, %02d" numbered slot + 1, while
// the page's drivers are numbered from the slot itself.
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include <QWidget>

#include <array>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cQtSignalSlotSwitchDriver;
class cSwitchWidget;
class cTextDisplay;

class cAESXLROptionCardForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int INPUTS = 3;
    static constexpr int SLOTS = 5;

    // The card gives the type; without one the page is traced as invalid.
    cAESXLROptionCardForm(int slot, cOptionCard *card, cFormBase *slotPage, QWidget *parent);
    ~cAESXLROptionCardForm() override;

    void CreateAssignments(int slot, eOptionCardType type);

    cListSelectionWidget *GetSampleRateList() const { return mSampleRateList; }
    cSwitchWidget *GetBypassSwitch(int input) const { return mBypass[size_t(input)]; }
    cTextDisplay *GetBypassCaption() const { return mBypassCaption; }
    cQtSignalSlotSwitchDriver *GetSampleRateDriver() const { return mSampleRateDriver.get(); }
    cQtSignalSlotSwitchDriver *GetBypassDriver(int input) const { return mBypassDrivers[size_t(input)].get(); }

private slots:
    void SampleRateChangedFromUI(int Index);
    void SampleRateChangedFromNet(int Value);
    void Src1BypassChangedFromUI(UBYTE State);
    void Src1BypassChangedFromNet(bool On);
    void Src2BypassChangedFromUI(UBYTE State);
    void Src2BypassChangedFromNet(bool On);
    void Src3BypassChangedFromUI(UBYTE State);
    void Src3BypassChangedFromNet(bool On);

private:
    void BypassFromUI(int input, UBYTE state);
    void BypassFromNet(int input, bool on);
    void CreateBypassAssignment(int slot, int input, const std::string &card);

    cLabeledComponent *mSampleRateComponent = nullptr;
    cListSelectionWidget *mSampleRateList = nullptr;
    cTextDisplay *mBypassCaption = nullptr;
    std::array<cSwitchWidget *, INPUTS> mBypass{};
    AudioSyncParts::tLockedPtr<cQtSignalSlotSwitchDriver> mSampleRateDriver;
    std::array<AudioSyncParts::tLockedPtr<cQtSignalSlotSwitchDriver>, INPUTS> mBypassDrivers;
};
