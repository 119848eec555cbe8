/*
 * Builds ten rows, each with a label, a message editor and a cMIDIStripNetObject, and links those
 * objects to the parameters of the selected MIDI strip. The constructor creates widgets and
 * objects once; after that only the links move. ChangeChannel takes the links off the old strip,
 * stores the new one and links again, and since the strip's object name is derived from mChannel,
 * that order must hold. Edits and incoming values then pass through the row's net object without
 * involving this form.
 */
#include "TouchScreen/Forms/Processing/MIDIStripForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/MIDIStripNetObject.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include <QCoreApplication>

#include <cstdio>

namespace MIDIStripFormDetail
{
constexpr int MIDI_STRIP_PERMISSION = 36;
constexpr int LABEL_X = 20;
constexpr int EDITOR_X = 170;
constexpr int LOCAL_LABEL_X = 637;
constexpr int LOCAL_SWITCH_X = 694;
constexpr int ROW_HEIGHT = 30;

// One control's fixed data, looked up by eRow, so the table's entries must stand in the enum's
// order; the order of linking comes from LINK_ORDER, which puts PAFL before mix. A null mLabel
// marks a custom rotary, whose label and names CreateUI builds from its index.
struct sRowLayout
{
    const char *mLabel;   // translated in the form's context
    const char *mEditor;  // object name
    const char *mNetName; // UI object name
    int mY;
    UWORD mSetting;       // the strip's parameter
    UWORD mIsLocal;       // 0: no local flag
    const char *mLocalSwitch;
};

// In the order the links are made.
const sRowLayout ROWS[cMIDIStripForm::NUMBER_OF_ROWS] = {
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Fader"), "FaderMIDIEditForm", "Fader Midi Strip UI Object", 28,
     MIDIStripProtocol::P_FADER_MESSAGE, 0, nullptr},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Gain Rotary"), "RotaryGainMIDIEditForm", "Rotary Gain Midi Strip UI Object",
     90, MIDIStripProtocol::P_GAIN_ROTARY_MESSAGE, 0, nullptr},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Pan Rotary"), "RotaryPanMIDIEditForm", "Rotary Pan Midi Strip UI Object",
     137, MIDIStripProtocol::P_PAN_ROTARY_MESSAGE, 0, nullptr},
    {nullptr, nullptr, nullptr, 184, MIDIStripProtocol::P_CUSTOM_ROTARY_MESSAGE, 0, nullptr},
    {nullptr, nullptr, nullptr, 231, MIDIStripProtocol::P_CUSTOM_ROTARY_MESSAGE + 1, 0, nullptr},
    {nullptr, nullptr, nullptr, 278, MIDIStripProtocol::P_CUSTOM_ROTARY_MESSAGE + 2, 0, nullptr},
    {nullptr, nullptr, nullptr, 325, MIDIStripProtocol::P_CUSTOM_ROTARY_MESSAGE + 3, 0, nullptr},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Mute Switch"), "SwitchMuteMIDIEditForm", "Switch Mute Midi Strip UI Object",
     387, MIDIStripProtocol::P_MUTE_MESSAGE, MIDIStripProtocol::P_MUTE_IS_LOCAL, "MuteIsLocalSwitch"},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Mix Switch"), "SwitchMixMIDIEditForm", "Switch Mix Midi Strip UI Object", 434,
     MIDIStripProtocol::P_MIX_MESSAGE, MIDIStripProtocol::P_MIX_IS_LOCAL, "MixIsLocalSwitch"},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "PAFL Switch"), "SwitchPAFLMIDIEditForm", "Switch PAFL Midi Strip UI Object",
     481, MIDIStripProtocol::P_PAFL_MESSAGE, MIDIStripProtocol::P_PAFL_IS_LOCAL, "PAFLIsLocalSwitch"},
};

// The strip's rows in the order their links are made: the fader, the
// rotaries, then mute, PAFL and mix.
const cMIDIStripForm::eRow LINK_ORDER[cMIDIStripForm::NUMBER_OF_ROWS] = {
    cMIDIStripForm::ROW_FADER,           cMIDIStripForm::ROW_GAIN_ROTARY,     cMIDIStripForm::ROW_PAN_ROTARY,
    cMIDIStripForm::ROW_CUSTOM_ROTARY_1, cMIDIStripForm::ROW_CUSTOM_ROTARY_2, cMIDIStripForm::ROW_CUSTOM_ROTARY_3,
    cMIDIStripForm::ROW_CUSTOM_ROTARY_4, cMIDIStripForm::ROW_MUTE_SWITCH,     cMIDIStripForm::ROW_PAFL_SWITCH,
    cMIDIStripForm::ROW_MIX_SWITCH};
} // namespace MIDIStripFormDetail

cMIDIStripForm::cMIDIStripForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("MIDIStripForm"));
    SetHelpName(QStringLiteral("MIDIStrip"));
    resize(790, 510);
    setWindowTitle(QString());
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(10, 10, 770, 540);
    CreateUI();
    CreatePermissionsBlocks();
    // Scaling waits until the rows and the permission block exist, because the positions given so
    // far are unscaled.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr)
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cMIDIStripForm::ChangeChannel);
        // The signal reports only later changes, so the present selection is fetched once by hand.
        // This comes last because ChangeChannel uses the rows' net objects and the permission
        // block unchecked.
        ChangeChannel(holder->GetSelectedChannel());
    }
}

// mRows holds each UI object while Qt also lists it as a child of its editor, so it is released
// here while the editor still exists.
cMIDIStripForm::~cMIDIStripForm()
{
    // The UI objects leave the network before their editors go.
    for (sRow &row : mRows)
        row.mNetObject.reset();
}

void cMIDIStripForm::CreateUI()
{
    using namespace MIDIStripFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    for (int r = 0; r < NUMBER_OF_ROWS; ++r)
    {
        const sRowLayout &layout = ROWS[r];
        sRow &row = mRows[size_t(r)];
        // Counts from 0 for the four custom rotaries and is not used for other rows. Row 4 gives
        // 1: its label reads "Custom 2 Rotary", while its object names carry the 1, as in "Rotary
        // Custom 1 Midi Strip UI Object".
        const int custom = r - ROW_CUSTOM_ROTARY_1;
        const bool isCustom = layout.mLabel == nullptr;
        const QString label = isCustom ? tr("Custom %1 Rotary").arg(custom + 1) : tr(layout.mLabel);
        row.mLabel = new cTextDisplay(label, fonts->mLabelStyle, mMainPanel);
        row.mLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.mLabel->setGeometry(LABEL_X, layout.mY, 140, ROW_HEIGHT);

        row.mEditor = new cCustomMIDIForm(this, MIDIStripProtocol::MAXIMUM_MESSAGE_BYTES, mMainPanel);
        row.mEditor->AllowVarKey();
        row.mEditor->setObjectName(isCustom ? QStringLiteral("RotaryCustomMIDIEditForm%1").arg(custom)
                                            : QString::fromLatin1(layout.mEditor));
        row.mEditor->setGeometry(EDITOR_X, layout.mY, 450, ROW_HEIGHT);

        // Rows without a local flag leave mLocalSwitch null, which the net object accepts.
        if (layout.mLocalSwitch != nullptr)
        {
            row.mLocalLabel = new cTextDisplay(tr("Local"), fonts->mLabelStyle, mMainPanel);
            row.mLocalLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row.mLocalLabel->setGeometry(LOCAL_LABEL_X, layout.mY, 40, ROW_HEIGHT);
            row.mLocalSwitch = new cSwitchWidget(mMainPanel);
            row.mLocalSwitch->setObjectName(QString::fromLatin1(layout.mLocalSwitch));
            SetSwitchStyleAndFonts(row.mLocalSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
            row.mLocalSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "OFF", "Button label"),
                                           QCoreApplication::translate("cUICommonTr", "ON", "Button label"));
            row.mLocalSwitch->setGeometry(LOCAL_SWITCH_X, layout.mY, 45, ROW_HEIGHT);
        }

        char name[OBJECT_PATH_SIZE];
        if (isCustom)
            std::snprintf(name, sizeof name, "Rotary Custom %d Midi Strip UI Object", custom);
        else
            std::snprintf(name, sizeof name, "%s", layout.mNetName);
        // Taken only once the row's widgets are built and released at the end of each pass, so the
        // lock is not held while the next row's widgets are made.
        cSyscallPollLocker lock;
        row.mNetObject = MakeNetObject<cMIDIStripNetObject>(name, row.mEditor, row.mLocalSwitch);
    }
}

void cMIDIStripForm::CreatePermissionsBlocks()
{
    mPermissionBlock = new cPermissionBlockingWidget(
        mMainPanel, this, eUserPermissions(MIDIStripFormDetail::MIDI_STRIP_PERMISSION), false);
    mPermissionBlock->setObjectName(QStringLiteral("MIDIStripPermissionBlock"));
    UpdatePermissionsBlocks();
}

void cMIDIStripForm::UpdatePermissionsBlocks()
{
    // Off until a first MIDI strip has been chosen. This tests the strip type, whereas IsMIDIStrip
    // tests the channel kind, so the two answers come from different properties.
    mPermissionBlock->SetEnabled(mChannel != nullptr && mChannel->GetStripType() == MIDI_STRIP_CHANNEL);
}

bool cMIDIStripForm::IsMIDIStrip(const cChannel *channel)
{
    return channel != nullptr && channel->GetChannelKind() == cChannel::MIDI_STRIP_KIND;
}

std::string cMIDIStripForm::GetStripObjectName() const
{
    if (!IsMIDIStrip(mChannel))
        return std::string();
    char name[OBJECT_PATH_SIZE];
    // Strip numbers count from 0 but names count from 1, so strip number 0 is formatted as 1.
    std::snprintf(name, sizeof name, MIDIStripProtocol::STRIP_OBJECT_FORMAT,
                  int(mChannel->GetChannelStripKey().mChannelStripNumber) + 1);
    return cSurfaceDiscovery::NamePrefix() + name;
}

void cMIDIStripForm::ChangeChannel(cChannel *channel)
{
    if (!IsMIDIStrip(channel))
        return;
    // Removing has to come first, while mChannel still names the old strip; after the assignment
    // the old links could no longer be addressed. For the first strip mChannel is null, so the
    // removal finds an empty name and does nothing. Any other kind of channel has already returned
    // above, leaving links and permission block as they were.
    CreateDynamicChannelAssignments(1);
    mChannel = channel;
    CreateDynamicChannelAssignments(0);
    UpdatePermissionsBlocks();
}

// Making and removing run the same loop with the same names and parameters, so a removal request
// matches the link made earlier for that strip.
void cMIDIStripForm::CreateDynamicChannelAssignments(UBYTE remove)
{
    using namespace MIDIStripFormDetail;
    const std::string strip = GetStripObjectName();
    if (strip.empty())
        return;
    for (eRow r : LINK_ORDER)
    {
        const sRowLayout &layout = ROWS[r];
        cMIDIStripNetObject *object = mRows[size_t(r)].mNetObject.get();
        object->LinkSetting(strip.c_str(), layout.mSetting, remove);
        if (layout.mIsLocal != 0)
            object->LinkIsLocal(strip.c_str(), layout.mIsLocal, remove);
    }
}
