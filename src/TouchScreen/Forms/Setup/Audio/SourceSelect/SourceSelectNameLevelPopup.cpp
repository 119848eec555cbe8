#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectNameLevelPopup.h"

#include "Constants/StyleKeys.h"
#include "QVTCommon/Protocol/SourceSelectPageProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/NameEditWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceChannelWidget.h"

#include <QCoreApplication>

namespace SourceSelectNameLevelPopupDetail
{
constexpr int POPUP_WIDTH = 744;
constexpr int POPUP_HEIGHT = 500;
constexpr int EDITOR_WIDTH = 740;
constexpr int EDITOR_HEIGHT = 325;
constexpr int PANEL_HEIGHT = POPUP_HEIGHT - EDITOR_HEIGHT;
constexpr int ENTRY_WIDTH = 100;
constexpr int ENTRY_HEIGHT = 65;
constexpr UWORD LEVEL_MIN = 0x6C00;
constexpr UWORD LEVEL_MAX = 0x8A00;

QString Common(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
} // namespace SourceSelectNameLevelPopupDetail

cSourceSelectNameLevelPopup::cSourceSelectNameLevelPopup(cSourceSelectorManager *manager, UBYTE selector,
                                                         const cControlData &controlData, QWidget *parent)
    : cNamePopup(parent, false), cControlData(controlData), mManager(manager), mSelector(selector)
{
    setObjectName(QStringLiteral("SourceSelectNameLevelPopup"));
    connect(this, &cNamePopup::NameApplied, this, &cSourceSelectNameLevelPopup::ApplyName);
    if (mManager != nullptr)
    {
        connect(mManager, &cSourceSelectorManager::SourcesChanged, this, &cSourceSelectNameLevelPopup::SourcesChanged);
        connect(mManager, &cSourceSelectorManager::SourcesChannelColourChanged, this,
                &cSourceSelectNameLevelPopup::SourcesChannelColourChanged);
    }
}

cSourceSelectNameLevelPopup::~cSourceSelectNameLevelPopup() = default;

void cSourceSelectNameLevelPopup::CreateUI()
{
    using namespace SourceSelectNameLevelPopupDetail;
    cNamePopup::CreateUI();
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    setFixedSize(Scaled(POPUP_WIDTH), Scaled(POPUP_HEIGHT));
    if (auto *basePanel = findChild<cStyledPanel *>(QString(), Qt::FindDirectChildrenOnly))
        basePanel->setFixedSize(size());
    if (cNameEditWidget *editor = GetNameEditWidget())
    {
        editor->setFixedSize(Scaled(EDITOR_WIDTH), Scaled(EDITOR_HEIGHT));
        editor->move(Scaled(2), Scaled(PANEL_HEIGHT - 2));
    }

    mSourcePanel = new cStyledPanel(this);
    mSourcePanel->setObjectName(QStringLiteral("SourcePanel"));
    mSourcePanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mSourcePanel->setGeometry(0, 0, Scaled(POPUP_WIDTH), Scaled(PANEL_HEIGHT));

    mLabel = new cTextDisplay(tr("Source Number"), fonts->mLabelStyle, mSourcePanel);
    mLabel->setObjectName(QStringLiteral("SourceNumberLabel"));
    mLabel->SetAlignment(Qt::AlignCenter);
    mLabel->setGeometry(Scaled(20), Scaled(20), Scaled(150), Scaled(30));
    mNumber = new cTextDisplay(QStringLiteral("%1").arg(int(mEntry) + 1), fonts->mLabelStyle, mSourcePanel);
    mNumber->setObjectName(QStringLiteral("SourceNumberDisplay"));
    mNumber->SetAlignment(Qt::AlignCenter);
    mNumber->setGeometry(Scaled(70), Scaled(55), Scaled(50), Scaled(30));

    mPrev = new cSwitchWidget(mSourcePanel);
    mPrev->setObjectName(QStringLiteral("PrevButton"));
    SetSwitchStyleAndFonts(mPrev, QStringLiteral("MOMENTARY_BLUE"));
    mPrev->SetLabelText(Common("<<"));
    mPrev->setGeometry(Scaled(20), Scaled(100), Scaled(70), Scaled(40));
    connect(mPrev, &cSwitchWidget::Released, this, &cSourceSelectNameLevelPopup::PrevSwitchPressed);
    mNext = new cSwitchWidget(mSourcePanel);
    mNext->setObjectName(QStringLiteral("NextButton"));
    SetSwitchStyleAndFonts(mNext, QStringLiteral("MOMENTARY_BLUE"));
    mNext->SetLabelText(Common(">>"));
    mNext->setGeometry(Scaled(100), Scaled(100), Scaled(70), Scaled(40));
    connect(mNext, &cSwitchWidget::Released, this, &cSourceSelectNameLevelPopup::NextSwitchPressed);

    for (int entry = 0; entry < NUMBER_OF_ENTRIES; ++entry)
    {
        const sChannelStripKey key = mManager != nullptr ? mManager->GetSourceChannelStripKey(mSelector, entry)
                                                         : UNUSED_CHANNEL_KEY;
        auto *widget = new cSourceChannelWidget(UBYTE(entry), mSelector, key, Scaled(ENTRY_WIDTH),
                                                Scaled(ENTRY_HEIGHT), false, *this, mSourcePanel);
        widget->move(Scaled(200), Scaled(50));
        widget->setVisible(entry == mEntry);
        mEntries[size_t(entry)] = widget;
    }

    mLevel = new cValueWidget(GetControlFlags(), mSourcePanel);
    mLevel->Init(fonts->mValueStyle, cValueWidget::eDisplayStyle(2));
    mLevel->setFixedSize(Scaled(80), Scaled(40));
    mLevelComponent = new cLabeledComponent(mSourcePanel);
    mLevelComponent->Init(tr("On Level"), fonts->mLabelStyle, mLevel, 2, LABEL_ALIGNMENT_ABOVE);
    mLevelComponent->setObjectName(QStringLiteral("SourceOnLabeledComponent"));
    mLevelComponent->setGeometry(Scaled(330), Scaled(40), Scaled(100), Scaled(80));
    mLevelDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mLevel,
                                                 ApplyPrefix(GetTouchScreenType(),
                                                             SourceSelectPageProtocol::POPUP_ON_LEVEL),
                                                 LEVEL_MIN, LEVEL_MAX, false, GetExternalControllerManager());
    mLevelDriver->setParent(this);
    mLevel->ConnectToValueInterpreter(mLevelDriver->GetValueInterpreter());
    LinkLevel(0);

    mBack = new cSwitchWidget(mSourcePanel);
    mBack->setObjectName(QStringLiteral("BackSwitch"));
    SetSwitchStyleAndFonts(mBack, MOMENTARY_RED);
    mBack->SetLabelText(Common("Close"));
    mBack->setGeometry(Scaled(640), Scaled(20), Scaled(80), Scaled(40));
    connect(mBack, &cSwitchWidget::Released, this, &cSourceSelectNameLevelPopup::Close);

    mColourSelect = new cChannelColourSelectWidget(mSourcePanel);
    mColourSelect->setObjectName(QStringLiteral("mColourSelect"));
    mColourSelect->SetButtonSize(Scaled(45));
    mColourSelect->move(Scaled(330), Scaled(115));
    connect(mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cSourceSelectNameLevelPopup::ColourSelectionChange);
    SetSourceToName(mEntry);
}

cSourceChannelWidget *cSourceSelectNameLevelPopup::GetEntryWidget(int entry) const
{
    return entry >= 0 && entry < NUMBER_OF_ENTRIES ? mEntries[size_t(entry)] : nullptr;
}

bool cSourceSelectNameLevelPopup::IsUsed(int entry) const
{
    return mManager != nullptr && entry >= 0 && entry < NUMBER_OF_ENTRIES &&
           mManager->GetSourceChannelStripKey(mSelector, entry).mChannelStripType != NO_CHANNEL_STRIP;
}

void cSourceSelectNameLevelPopup::LinkLevel(UBYTE remove)
{
    if (mLevelDriver == nullptr || mManager == nullptr)
        return;
    const std::string client = mManager->GetObjectName(mSelector);
    if (!client.empty())
        mLevelDriver->Link(client.c_str(), UWORD(SourceSelectorProtocol::P_LEVEL + mEntry), remove, true);
}

void cSourceSelectNameLevelPopup::SetSourceToName(UBYTE entry)
{
    if (entry >= NUMBER_OF_ENTRIES || mEntries[0] == nullptr)
        return;
    if (entry != mEntry)
    {
        LinkLevel(255);
        mEntries[mEntry]->hide();
        mEntry = entry;
        mEntries[mEntry]->show();
        LinkLevel(0);
        mNumber->SetText(QStringLiteral("%1").arg(int(mEntry) + 1));
    }
    if (mManager != nullptr)
    {
        SetText(mManager->GetSourceChannelName(mSelector, mEntry));
        mColourSelect->SetSelectedColour(eLCDBacklightColours(mManager->GetSourceChannelColour(mSelector, mEntry) & 7));
    }
    SetEnabledStates();
}

void cSourceSelectNameLevelPopup::ReloadEntries(bool force)
{
    if (mEntries[0] == nullptr || mManager == nullptr)
        return;
    for (int entry = 0; entry < NUMBER_OF_ENTRIES; ++entry)
        mEntries[size_t(entry)]->ResetSourceChannel(mSelector, mManager->GetSourceChannelStripKey(mSelector, entry),
                                                    force);
}

void cSourceSelectNameLevelPopup::SetCurrentSourceSelector(UBYTE selector)
{
    if (selector == mSelector)
        return;
    LinkLevel(255);
    mSelector = selector;
    LinkLevel(0);
    ReloadEntries(false);
    if (mManager != nullptr)
        SetText(mManager->GetSourceChannelName(mSelector, mEntry));
    SetEnabledStates();
}

void cSourceSelectNameLevelPopup::SetEnabledStates()
{
    if (mPrev == nullptr || mManager == nullptr)
        return;
    const bool used = IsUsed(mEntry);
    const bool off = mManager->GetSourceChannelStripKey(mSelector, mEntry) == cSourceSelectorClient::OFF_KEY;
    mPrev->setEnabled(mEntry > 0);
    mNext->setEnabled(mEntry <= NUMBER_OF_ENTRIES - 2 && IsUsed(mEntry + 1));
    mLevel->setEnabled(used && !off);
    mLevelComponent->setVisible(used && !off);
    if (cNameEditWidget *editor = GetNameEditWidget())
        editor->setEnabled(used);
}

void cSourceSelectNameLevelPopup::PrevSwitchPressed()
{
    if (mEntry > 0)
        SetSourceToName(UBYTE(mEntry - 1));
}

void cSourceSelectNameLevelPopup::NextSwitchPressed()
{
    if (mEntry <= NUMBER_OF_ENTRIES - 2)
        SetSourceToName(UBYTE(mEntry + 1));
}

void cSourceSelectNameLevelPopup::ApplyName(QString Name)
{
    if (mManager != nullptr && IsUsed(mEntry) && Name != mManager->GetSourceChannelName(mSelector, mEntry))
        mManager->SetSourceChannelName(mSelector, mEntry, Name);
}

void cSourceSelectNameLevelPopup::ColourSelectionChange(eLCDBacklightColours Colour)
{
    if (mManager != nullptr && IsUsed(mEntry) && UBYTE(Colour) != mManager->GetSourceChannelColour(mSelector, mEntry))
        mManager->SetSourceChannelColour(mSelector, mEntry, UBYTE(Colour));
}

void cSourceSelectNameLevelPopup::SourcesChannelColourChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber)
{
    if (SourceSelectorNumber == mSelector && SourceNumber == mEntry && mColourSelect != nullptr && mManager != nullptr)
        mColourSelect->SetSelectedColour(eLCDBacklightColours(mManager->GetSourceChannelColour(mSelector, mEntry) & 7));
}

void cSourceSelectNameLevelPopup::SourcesChanged(UBYTE SourceSelectorNumber)
{
    if (SourceSelectorNumber != mSelector)
        return;
    ReloadEntries(false);
    SetEnabledStates();
}

void cSourceSelectNameLevelPopup::Display()
{
    cNamePopup::Display();
    if (mLevel != nullptr)
        mLevel->PublicRequestConnection();
}

void cSourceSelectNameLevelPopup::Close()
{
    if (mLevel != nullptr)
        mLevel->PublicRequestDisconnection();
    cNamePopup::Close();
}
