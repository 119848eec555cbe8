/*
 * Builds the menu, then keeps its source list, its net object and the rack's direct outputs in
 * step. A row picked in the list is posted as a message to the menu's own handle.
 * EntrypointMessage forwards its byte by a queued signal to NewSourcePoint, which stores it and
 * moves the list, and passes the message on to the linked objects. A value from the rack takes the
 * same path from EntrypointMessage onwards. The follow switches bypass this path: their drivers
 * are linked directly to the rack, and the menu listens to the total switch only to show or hide
 * the two individual rows.
 */
#include "TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"

#include "Constants/MeterPoints.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DirectOutSourceMenuProtocol.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>

#include <string>

namespace DirectOutSourceSelectMenuDetail
{
// The parameter of each follow switch's driver that its rack link is attached to.
constexpr UWORD VALUE = PARAMETER_BASE;
constexpr int PERMISSION_AUDIO_SETTINGS = 0;
constexpr int LABEL_SPACING = 2;

// Takes the control data as an argument because the constructor also calls it while initialising
// the cNetObject base, before the menu's own members exist.
sNetObjectName Prefixed(const cControlData &data, const char *name)
{
    return cControlData::ApplyPrefix(data.GetTouchScreenType(), name);
}
} // namespace DirectOutSourceSelectMenuDetail

cDirectOutSourceSelectMenu::cDirectOutSourceSelectMenu(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent),
      cNetObject(DirectOutSourceSelectMenuDetail::Prefixed(controlData, DirectOutSourceMenuProtocol::MENU_NAME),
                 DirectOutSourceMenuProtocol::NUMBER_OF_PARAMETERS)
{
    using namespace DirectOutSourceSelectMenuDetail;
    namespace P = DirectOutSourceMenuProtocol;
    // The lock is a base listed between cFormBase and cNetObject, so it is constructed before
    // cNetObject and still there when that constructor has finished. By this point the
    // EntrypointMessage override is the one in effect.
    ReleaseRegistrationLock();
    SetupUi();
    setObjectName(QStringLiteral("DirectOutSourceSelectMenu"));

    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mSourceList = new cListSelectionWidget(*this, mSourcesCombo);
    mSourceList->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                      fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    AddListSelectionWidget(mSourceList);
    // Rows are added in table order, so a row number is also an index into
    // DIRECT_OUT_SOURCE_CHOICES. SourcePointComboChanged and NewSourcePoint both rely on this;
    // sorting or filtering the rows would select the wrong ids.
    for (const sPickOffPointName &point : DIRECT_OUT_SOURCE_CHOICES)
        mSourceList->AddItem(QCoreApplication::translate(AUDIO_SOURCE_POINTS_CONTEXT, point.mName.toLatin1().constData()),
                             false);
    mSourceList->UpdateList();
    // The first row is selected before CurrentIndexChanged is connected, so opening the menu posts
    // no choice to the rack. mSourcePoint takes the id of the same row, keeping the list and the
    // stored value in agreement.
    mSourceList->SetCurrentIndex(0);
    mSourcePoint = UBYTE(DIRECT_OUT_SOURCE_CHOICES[0].mId);
    connect(mSourceList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cDirectOutSourceSelectMenu::SourcePointComboChanged);
    // The signal is emitted on the dispatch thread, so the queued connection is what lets
    // NewSourcePoint touch the list. Several values arriving in a row are handled in order, and
    // the last one stays.
    connect(this, &cDirectOutSourceSelectMenu::PrivateUpdateSourcePoint, this,
            &cDirectOutSourceSelectMenu::NewSourcePoint, Qt::QueuedConnection);
    mSourcesCombo->Init(tr("Global Ip Direct Output Source"), fonts->mLabelStyle, mSourceList, LABEL_SPACING,
                        LABEL_ALIGNMENT_ABOVE);
    mSourcesCombo->setObjectName(QStringLiteral("mSourcesCombo"));
    mSourceListDriver = new cListboxControlDriverWrapper(mSourceList->GetUserControl(), Prefixed(*this, P::SOURCE_LIST),
                                                         GetExternalControllerManager(),
                                                         cListboxControlDriverWrapper::SWITCH);
    mSourceListDriver->setParent(this);

    for (cTextDisplay *label : {mGlobalLabel, mFollowTotalMainGainLabel, mFollowFaderLabel, mFollowMuteLabel})
        label->SetFontStyle(fonts->mSmallLabelStyle);
    mGlobalLabel->SetAlignment(Qt::AlignCenter);
    for (cTextDisplay *label : {mFollowTotalMainGainLabel, mFollowFaderLabel, mFollowMuteLabel})
        label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mGlobalLabel->SetText(QStringLiteral("Global Follow Options"));
    mFollowTotalMainGainLabel->SetText(QStringLiteral("Follow all (DCA/Mutes,\nCh Fader/Mute)"));
    mFollowFaderLabel->SetText(QStringLiteral("Follow Ch Fader"));
    mFollowMuteLabel->SetText(QStringLiteral("Follow Ch Mute"));
    for (cSwitchWidget *widget : {mFollowTotalMainGain, mFollowFader, mFollowMute})
    {
        SetSwitchStyleAndFonts(widget, QStringLiteral("LATCHING_GREY_GREEN"));
        widget->SetLabelText(tr("Off"), tr("On"));
    }
    mFollowFaderDriver = new cSwitchControlDriverWrapper(mFollowFader, Prefixed(*this, P::FOLLOW_FADER_SWITCH));
    mFollowMuteDriver = new cSwitchControlDriverWrapper(mFollowMute, Prefixed(*this, P::FOLLOW_MUTE_SWITCH));
    mFollowTotalMainGainDriver =
        new cSwitchControlDriverWrapper(mFollowTotalMainGain, Prefixed(*this, P::FOLLOW_TOTAL_MAIN_GAIN_SWITCH));
    // The drivers name their switches after themselves; the menu's go back.
    mFollowFader->setObjectName(QStringLiteral("mFollowFaderButton"));
    mFollowMute->setObjectName(QStringLiteral("mFollowMuteButton"));
    mFollowTotalMainGain->setObjectName(QStringLiteral("mFollowTotalMainGainButton"));
    // Connected before the links are queued, so the first value that comes from the rack can
    // already set the visibility of the individual rows.
    connect(mFollowTotalMainGain, &cSwitchWidget::StateChangedSignal, this,
            &cDirectOutSourceSelectMenu::FollowDCAsButtonChanged);

    // Has to follow the creation of the three switch drivers, since it asks each of them for its
    // audio object's name.
    CreateAssignments();
    mBlocker = new cPermissionBlockingWidget(this, eUserPermissions(PERMISSION_AUDIO_SETTINGS), true);
}

cDirectOutSourceSelectMenu::~cDirectOutSourceSelectMenu()
{
    // The form is its own net object and goes with its Qt parent, so no
    // tNetObjectPtr holds it: it leaves the router here, while it is whole
    // and before its widgets go.
    cSyscallPollLocker lock;
    // The lock is released at the end of this body. The base destructors, and the child widgets
    // that go with the form, run after that without it.
    Unregister();
}

void cDirectOutSourceSelectMenu::SetupUi()
{
    // Only a provisional name: the constructor replaces it right after this call.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cDirectOutSourceSelectMenu"));
    resize(WIDTH, HEIGHT);
    setWindowTitle(QString());
    mSourcesCombo = new cLabeledComponent(this);
    mSourcesCombo->setObjectName(QStringLiteral("mSourcesCombo"));
    mSourcesCombo->setGeometry(25, 53, 221, 50);
    const auto label = [this](const char *name, const QRect &rect) {
        auto *made = new cTextDisplay(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(rect);
        return made;
    };
    const auto button = [this](const char *name, const QRect &rect) {
        auto *made = new cSwitchWidget(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(rect);
        return made;
    };
    // The three switch rows are 31 high and start at 170, 215 and 260, so the last ends at 291
    // within the height of 300. Moving a row means moving its label with it.
    mGlobalLabel = label("mGlobalLabel", QRect(25, 125, 221, 31));
    mFollowTotalMainGainLabel = label("mFollowTotalMainGainLabel", QRect(30, 160, 171, 51));
    mFollowTotalMainGain = button("mFollowTotalMainGainButton", QRect(200, 170, 41, 31));
    mFollowFaderLabel = label("mFollowFaderLabel", QRect(30, 215, 121, 31));
    mFollowFader = button("mFollowFaderButton", QRect(200, 215, 41, 31));
    mFollowMuteLabel = label("mFollowMuteLabel", QRect(30, 260, 121, 31));
    mFollowMute = button("mFollowMuteButton", QRect(200, 260, 41, 31));
}

void cDirectOutSourceSelectMenu::CreateAssignments()
{
    using namespace DirectOutSourceSelectMenuDetail;
    namespace D = DirectOutputProtocol;
    using ProcessingLinks::NameOf;
    using ProcessingLinks::Queue;
    const std::string rack = ProcessingLinks::RackPrefix() + RackObjectNames::GLOBAL_DIRECT_OUTPUTS;
    // The source point is linked to the menu's own net object, so it arrives in EntrypointMessage,
    // while the three follow options below end at their drivers. The final true makes each link
    // run both ways.
    Queue(rack, D::GLOBAL_P_PICK_OFF_POINT, GetName(), DirectOutSourceMenuProtocol::P_SOURCE_POINT, true);
    Queue(rack, D::GLOBAL_P_FOLLOW_FADER, NameOf(mFollowFaderDriver->GetAudioObject()), VALUE, true);
    Queue(rack, D::GLOBAL_P_FOLLOW_MUTE, NameOf(mFollowMuteDriver->GetAudioObject()), VALUE, true);
    Queue(rack, D::GLOBAL_P_FOLLOW_TOTAL_GAIN, NameOf(mFollowTotalMainGainDriver->GetAudioObject()), VALUE, true);
}

QString cDirectOutSourceSelectMenu::GetCurrentSource() const
{
    // This is the translated text and changes with the language; code that compares sources should
    // use GetCurrentSourcePoint.
    return mSourceList->GetSelectedItemText();
}

void cDirectOutSourceSelectMenu::SourcePointComboChanged(int Row)
{
    // Keeps the table lookup below in range, for example when the list reports -1 for no
    // selection.
    if (Row < 0 || Row >= NUMBER_OF_DIRECT_OUT_SOURCE_CHOICES)
        return;
    cSyscallPollLocker lock;
    cJTNetMessage message(DirectOutSourceMenuProtocol::SOURCE_POINT_LENGTH);
    message.mConnectionId = 0;
    // Source and destination are both this menu, so a local choice goes through the same code as a
    // value from the rack. mSourcePoint is not changed here but when the message comes back.
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = DirectOutSourceMenuProtocol::P_SOURCE_POINT;
    message.SetDataBufferUBYTE(UBYTE(DIRECT_OUT_SOURCE_CHOICES[Row].mId), 0);
    SyscallSendMessage(message);
}

void cDirectOutSourceSelectMenu::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != DirectOutSourceMenuProtocol::P_SOURCE_POINT)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before the byte is read, so a short message neither changes the list nor reaches the
    // linked objects.
    if (message.GetLength() < DirectOutSourceMenuProtocol::SOURCE_POINT_LENGTH)
    {
        ERR_TRACE("%s: a source point without its byte is dropped", GetName());
        return;
    }
    emit PrivateUpdateSourcePoint(message.GetDataBufferUBYTE(0));
    // A local choice goes to the rack; the rack's value to the other
    // listeners. Neither goes back to where it came from.
    InformOtherObjects(message);
}

void cDirectOutSourceSelectMenu::NewSourcePoint(UBYTE Value)
{
    // A repeated value ends here without a signal, so SourcePointChanged means the stored point
    // really differs.
    if (Value == mSourcePoint)
        return;
    mSourcePoint = Value;
    for (int row = 0; row < NUMBER_OF_DIRECT_OUT_SOURCE_CHOICES; ++row)
    {
        if (DIRECT_OUT_SOURCE_CHOICES[row].mId != Value)
            continue;
        // Moving the list would otherwise call SourcePointComboChanged and post the value that has
        // just arrived as a new choice, sending it round again.
        disconnect(mSourceList, &cListSelectionWidget::CurrentIndexChanged, this,
                   &cDirectOutSourceSelectMenu::SourcePointComboChanged);
        mSourceList->SetCurrentIndex(row);
        connect(mSourceList, &cListSelectionWidget::CurrentIndexChanged, this,
                &cDirectOutSourceSelectMenu::SourcePointComboChanged);
        break;
    }
    // Also emitted for an id that matches no row; the value is then stored while the list keeps
    // its selection.
    emit SourcePointChanged();
}

void cDirectOutSourceSelectMenu::FollowDCAsButtonChanged(UBYTE State)
{
    // State 0 means the total switch is off, so the fader and mute rows appear; any other state
    // hides them. Only visibility changes, and the two switches keep their settings.
    const bool individual = State == 0;
    for (QWidget *widget : {static_cast<QWidget *>(mFollowFader), static_cast<QWidget *>(mFollowFaderLabel),
                            static_cast<QWidget *>(mFollowMute), static_cast<QWidget *>(mFollowMuteLabel)})
        widget->setVisible(individual);
}
