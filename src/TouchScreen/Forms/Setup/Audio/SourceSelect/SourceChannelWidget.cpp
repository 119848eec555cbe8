/*
 * Shows one entry of a source selector: the channel's type and number above, its name below, both
 * in the channel's colour, with an optional level. The key that was asked for is stored as given;
 * SetDisplayedKey resolves it to a real channel and sets the displayed key and mValid. The name
 * and colour slots read that state, so they run after it, both in the constructor and in
 * ResetSourceChannel. The same slots answer the manager's change signals, which carry a selector
 * and entry number, and ignore those meant for other entries.
 */
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceChannelWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SourceSelectPageProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QEvent>

#include <cstdio>

namespace SourceChannelWidgetDetail
{
// The highest strip type a stored key may hold; a higher one is no channel.
constexpr int LAST_STRIP_TYPE = 18;
// Gain words with 256 steps to the dB around 0 dB at 0x8000: 32768 - 20 x 256 = 27648 = 0x6C00 and
// 32768 + 10 x 256 = 35328 = 0x8A00.
constexpr UWORD LEVEL_MIN = 0x6C00; // -20 dB
constexpr UWORD LEVEL_MAX = 0x8A00; // +10 dB
constexpr int LEVEL_HEIGHT = 22;

// Null when the holder or its manager does not exist; SetDisplayedKey then treats the channel as
// not found.
cChannelManager *Channels()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

// Read once, when the widget is constructed, and kept in mManager. If it is null then, the widget
// gets no change signals and no level link.
cSourceSelectorManager *Manager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSourceSelectorManager() : nullptr;
}

bool IsOff(const sChannelStripKey &key)
{
    return key == cSourceSelectorClient::OFF_KEY;
}

bool IsFXSend(eChannelStripType type)
{
    return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL;
}
} // namespace SourceChannelWidgetDetail

cSourceChannelWidget::cSourceChannelWidget(UBYTE entry, UBYTE selector, sChannelStripKey key, int width, int height,
                                           bool withLevel, const cControlData &controlData, QWidget *parent)
    : cSquishableWidget(parent), cControlData(controlData), mManager(SourceChannelWidgetDetail::Manager()),
      mEntry(entry), mSelector(selector), mStoredKey(key), mSize(width, height)
{
    using namespace SourceChannelWidgetDetail;
    // Object names count from 1, so entry 0 is "SourceChannelWidget: 1".
    setObjectName(QStringLiteral("SourceChannelWidget: %1").arg(int(entry) + 1));
    setFixedSize(mSize);
    // Traces and goes on: the widget is still built, and SetDisplayedKey marks such a key as not
    // valid.
    if (int(key.mChannelStripType) > LAST_STRIP_TYPE)
        ERR_TRACE("Creating channel strip with invalid type %d", int(key.mChannelStripType));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const int levelRoom = withLevel ? LEVEL_HEIGHT : 0;
    const int upper = height / 2 - (withLevel ? 4 : 0);
    // Written as height - height / 2 so that an odd pixel goes to the lower part: without a level,
    // 61 splits into 30 and 31.
    const int lower = height - height / 2 - (withLevel ? 8 : 0);

    mBackground = new cStyledPanel(this);
    mBackground->setObjectName(QStringLiteral("SourceChannelBackground"));
    mBackground->SetStyle(QStringLiteral("DEFAULT"));
    mBackground->setGeometry(0, 0, width, height);
    mTypeText = new cTextDisplay(QString(), fonts->mSmallLabelStyle, this);
    mTypeText->setObjectName(QStringLiteral("SourceChannelType"));
    mTypeText->SetAlignment(Qt::AlignCenter);
    mTypeText->setGeometry(2, 1, width - 4, upper - 1);
    mLowerPanel = new cStyledPanel(this);
    mLowerPanel->setObjectName(QStringLiteral("SourceChannelNamePanel"));
    mLowerPanel->SetStyle(QStringLiteral("DEFAULT"));
    mLowerPanel->setGeometry(2, upper, width - 4, lower - 2);
    // A child of the lower panel, so its position is relative to that panel and it is drawn over
    // the panel's colour.
    mNameText = new cTextDisplay(QString(), fonts->mSmallLabelStyle, mLowerPanel);
    mNameText->setObjectName(QStringLiteral("SourceChannelName"));
    mNameText->SetAlignment(Qt::AlignCenter);
    mNameText->setGeometry(0, 0, width - 4, lower - 2);
    if (withLevel)
    {
        mLevel = new cValueWidget(GetControlFlags(), this);
        mLevel->setObjectName(QStringLiteral("SourceChannelOnLevel"));
        mLevel->Init(fonts->mSmallLabelStyle, cValueWidget::eDisplayStyle(2));
        mLevel->setGeometry(2, height - levelRoom, width - 4, levelRoom - 2);
        // It shows the level and follows external controllers only.
        mLevel->SetMouseControlSuspended(true);
        // Presses on the level pass to what lies beneath it, so this strip of the widget reacts
        // like the rest.
        mLevel->setAttribute(Qt::WA_TransparentForMouseEvents);
        char name[64];
        // The driver's name depends on the entry alone. It therefore stays the same when
        // ResetSourceChannel moves the widget to another selector; just the link changes.
        std::snprintf(name, sizeof name, SourceSelectPageProtocol::SLOT_ON_LEVEL_FORMAT, int(entry));
        mLevelDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mLevel,
                                                     ApplyPrefix(GetTouchScreenType(), name), LEVEL_MIN, LEVEL_MAX,
                                                     false, GetExternalControllerManager());
        // Gives the driver to the widget, which deletes it along with its other children.
        mLevelDriver->setParent(this);
        mLevel->ConnectToValueInterpreter(mLevelDriver->GetValueInterpreter());
        LinkLevel(0);
    }
    // White at an alpha of 80 out of 255, about a third. It is made last and so lies above the
    // other children; changeEvent shows it while the widget is disabled.
    mCover = new cColouredWidget(this, QColor(255, 255, 255, 80));
    mCover->setObjectName(QStringLiteral("SourceChannelCover"));
    mCover->setGeometry(0, 0, width, height);
    mCover->hide();

    if (mManager != nullptr)
    {
        connect(mManager, &cSourceSelectorManager::SourcesChannelNameChanged, this,
                &cSourceChannelWidget::SourcesChannelNameChanged);
        connect(mManager, &cSourceSelectorManager::SourcesChannelColourChanged, this,
                &cSourceChannelWidget::SourcesChannelColourChanged);
    }
    // Resolves the key first, because the two calls after it read mValid. Calling the slots
    // directly fills in name and colour without waiting for a signal.
    SetDisplayedKey();
    SourcesChannelNameChanged(mSelector, mEntry);
    SourcesChannelColourChanged(mSelector, mEntry);
}

cSourceChannelWidget::~cSourceChannelWidget() = default;

// Makes the level's link with 0 and takes it away with 255. It uses the current mSelector, so a
// link must be removed before that changes.
void cSourceChannelWidget::LinkLevel(UBYTE remove)
{
    if (mLevelDriver == nullptr || mManager == nullptr)
        return;
    const std::string client = mManager->GetObjectName(mSelector);
    // An empty name means there is no client to link to. The levels are consecutive parameters:
    // entry 3 uses P_LEVEL + 3.
    if (!client.empty())
        mLevelDriver->Link(client.c_str(), UWORD(SourceSelectorProtocol::P_LEVEL + mEntry), remove, true);
}

QString cSourceChannelWidget::GetTypeText() const
{
    return mTypeText->GetText();
}

QString cSourceChannelWidget::GetNameText() const
{
    return mNameText->GetText();
}

// Turns the stored key into what is shown. Three outcomes matter to the slots: a found channel or
// the off key is valid, an empty key is not valid and has no text, and any other key is not valid
// and reads as "Invalid". The stored key is left untouched, so ResetSourceChannel can still
// compare against what was asked for.
void cSourceChannelWidget::SetDisplayedKey()
{
    using namespace SourceChannelWidgetDetail;
    const sChannelStripKey key = mStoredKey;
    mDisplayedKey = key;
    cChannel *channel = nullptr;
    if (key.mChannelStripType == NO_CHANNEL_STRIP)
        mValid = false;
    else if (int(key.mChannelStripType) > LAST_STRIP_TYPE)
        mValid = false; // never looked up: no type table is indexed by it
    else
    {
        cChannelManager *channels = Channels();
        // An FX send is looked up only if the mixer configuration has that mix; without a channel
        // manager it counts as missing.
        const bool missingSend = IsFXSend(key.mChannelStripType) &&
                                 (channels == nullptr || !channels->GetMixerConfiguration().DoesMixChannelExist(key));
        channel = missingSend || channels == nullptr ? nullptr : channels->GetChannel(key);
        // The right side of a stereo pair is shown as its left partner, so the displayed key can
        // differ from the stored one. A right side with no partner stays itself.
        if (channel != nullptr && channel->IsStereo() && !channel->IsLeftHandSide() &&
            channel->GetPairedChannel() != nullptr)
            channel = channel->GetPairedChannel();
        if (channel != nullptr && !IsOff(key))
        {
            mValid = true;
            mDisplayedKey = channel->GetChannelStripKey();
        }
        else
        {
            channel = nullptr;
            // Off is a proper choice without a channel, so it is valid while its type text stays
            // empty.
            mValid = IsOff(key);
        }
    }

    QString top;
    if (channel != nullptr)
    {
        // Mains are described by their strip number. Other types get a short name and a channel
        // number, with a stereo prefix for stereo inputs alone.
        const eChannelStripType type = channel->GetStripType();
        if (type == MAIN_CHANNEL)
            top = cProjectUIUtility::GetMainChannelTypeDescription(channel->GetChannelStripKey().mChannelStripNumber);
        else
        {
            QString shortName = cProjectUIUtility::GetChannelTypeShortName(type, false);
            if (type == INPUT_CHANNEL && channel->IsStereo())
                shortName = cProjectUIUtility::GetChannelTypeShortStereoPrefix() + shortName;
            top = QStringLiteral("%1 %2").arg(shortName, channel->GetChannelNumberString());
        }
    }
    mTypeText->SetText(top);
    if (mLevel != nullptr)
        mLevel->setEnabled(mDisplayedKey.mChannelStripType != NO_CHANNEL_STRIP && !IsOff(mDisplayedKey));
}

void cSourceChannelWidget::SourcesChannelNameChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber)
{
    if (SourceSelectorNumber != mSelector || SourceNumber != mEntry)
        return;
    // The off key is valid too, so its name also comes from the manager.
    if (mValid && mManager != nullptr)
        mNameText->SetText(mManager->GetSourceChannelName(mSelector, mEntry));
    else if (mStoredKey.mChannelStripType != NO_CHANNEL_STRIP)
        mNameText->SetText(tr("Invalid"));
    else
        mNameText->SetText(QString());
}

void cSourceChannelWidget::SourcesChannelColourChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber)
{
    if (SourceSelectorNumber != mSelector || SourceNumber != mEntry)
        return;
    // Colour 0 is used for an empty entry or when there is no manager. An entry that reads
    // "Invalid" still asks the manager for its colour.
    UBYTE colour = 0;
    if ((mValid || mStoredKey.mChannelStripType != NO_CHANNEL_STRIP) && mManager != nullptr)
        colour = mManager->GetSourceChannelColour(mSelector, mEntry);
    const QColor display = cProjectUIUtility::GetQColour(eLCDBacklightColours(colour));
    mForeground = cUIUtility::GetPastel(display, 60);
    mForeground.setAlpha(200);
    mLowerPanel->SetForeground(mForeground);
    // A factor of 200 halves the brightness; the lower alpha of 100 against 200 keeps the surround
    // fainter than the name panel.
    QColor background = display.darker(200);
    background.setAlpha(100);
    mBackground->SetBackground(background);
}

void cSourceChannelWidget::ResetSourceChannel(UBYTE selector, sChannelStripKey key, bool force)
{
    // Taken before SetDisplayedKey overwrites both, so the test further down can tell whether the
    // entry changed state.
    const bool wasValid = mValid;
    const bool wasEmpty = mDisplayedKey.mChannelStripType == NO_CHANNEL_STRIP;
    // `force` resolves an unchanged key again, for instance after its channel's stereo pairing has
    // changed.
    if (force || key != mStoredKey)
    {
        mStoredKey = key;
        SetDisplayedKey();
    }
    if (selector != mSelector)
    {
        // Unlinks while mSelector still holds the old number. Going from selector 2 to 5 removes
        // the link to client 2, then makes the one to client 5; setting the number first would aim
        // the removal at client 5.
        LinkLevel(255);
        mSelector = selector;
        LinkLevel(0);
    }
    else if (!force && wasValid == mValid && wasEmpty == (mDisplayedKey.mChannelStripType == NO_CHANNEL_STRIP))
        return;
    // Reached on a new selector, on force, or when the entry became valid, not valid, empty or
    // filled. A change from one valid channel to another on the same selector returns above with
    // the type text updated, leaving name and colour to the manager's signals.
    SourcesChannelNameChanged(mSelector, mEntry);
    SourcesChannelColourChanged(mSelector, mEntry);
}

void cSourceChannelWidget::changeEvent(QEvent *event)
{
    cSquishableWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // Qt also sends this event when a parent is enabled or disabled, so the cover follows the
    // effective state.
    if (!isEnabled())
    {
        mCover->show();
        mCover->raise();
        // Keeps mouse events on the cover from passing up to this widget.
        mCover->setAttribute(Qt::WA_NoMousePropagation, true);
    }
    else
    {
        mCover->hide();
        mCover->lower();
    }
}
