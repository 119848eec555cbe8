// Edits one entry of the selector shown on the source selector page: its
// name (the name popup's editor), its colour and its on level, with "<<"
// and ">>" stepping through the used entries. GUI thread, all of it.
#pragma once

#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Core/NamePopup.h"

#include <array>

class cChannelColourSelectWidget;
class cLabeledComponent;
class cSourceChannelWidget;
class cSourceSelectorManager;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cSourceSelectNameLevelPopup : public cNamePopup, public cControlData
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_ENTRIES = SourceSelectorProtocol::NUMBER_OF_SOURCES;

    cSourceSelectNameLevelPopup(cSourceSelectorManager *manager, UBYTE selector, const cControlData &controlData,
                                QWidget *parent);
    ~cSourceSelectNameLevelPopup() override;

    void CreateUI() override;
    void SetCurrentSourceSelector(UBYTE selector);
    void SetSourceToName(UBYTE entry);
    void SetEnabledStates();
    void Display();
    // The entry widgets from the model; with force also those whose key stayed.
    void ReloadEntries(bool force);

    UBYTE GetSelector() const { return mSelector; }
    UBYTE GetEntry() const { return mEntry; }
    cSwitchWidget *GetPrevButton() const { return mPrev; }
    cSwitchWidget *GetNextButton() const { return mNext; }
    cValueWidget *GetLevel() const { return mLevel; }
    cLabeledComponent *GetLevelComponent() const { return mLevelComponent; }
    cChannelColourSelectWidget *GetColourSelect() const { return mColourSelect; }
    cTextDisplay *GetNumberDisplay() const { return mNumber; }
    cSourceChannelWidget *GetEntryWidget(int entry) const;

public slots:
    void ApplyName(QString Name);
    void ColourSelectionChange(eLCDBacklightColours Colour);
    void SourcesChannelColourChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);
    void SourcesChanged(UBYTE SourceSelectorNumber);
    void PrevSwitchPressed();
    void NextSwitchPressed();
    void Close() override;

private:
    bool IsUsed(int entry) const;
    void LinkLevel(UBYTE remove);

    cSourceSelectorManager *mManager;
    UBYTE mSelector;
    UBYTE mEntry = 0;
    std::array<cSourceChannelWidget *, NUMBER_OF_ENTRIES> mEntries{};
    cStyledPanel *mSourcePanel = nullptr;
    cTextDisplay *mLabel = nullptr;
    cTextDisplay *mNumber = nullptr;
    cSwitchWidget *mPrev = nullptr;
    cSwitchWidget *mNext = nullptr;
    cValueWidget *mLevel = nullptr;
    cLabeledComponent *mLevelComponent = nullptr;
    cUserControlDriverWrapper *mLevelDriver = nullptr;
    cSwitchWidget *mBack = nullptr;
    cChannelColourSelectWidget *mColourSelect = nullptr;
};
