/*
 * Keeps a warning flag and an enabled flag per option-card port and turns their changes into
 * pop-up signals. Links to the card objects are queued when a Zorvane card appears and removed
 * when it goes. A card's flag arrives in EntrypointMessage; a warning then goes through the
 * private signal to HandleGainShareWarnUpdate, while the enabled flag is stored at once. The
 * user's answers are not written into the flags directly: they are sent as messages to this same
 * object, so they take the same path and are passed on to the linked card.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIGainSharingNotificationManager.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include <array>
#include <cstdio>
#include <utility>

namespace UIGainSharingNotificationManagerDetail
{
namespace G = GainSharingNotificationProtocol;
namespace Cards = OptionCardProtocol;

// The Zorvane link cards; the Waves V3 card between them is not one.
bool IsZorvaneCard(const cOptionCard *card)
{
    // Both types count alike, so swapping one for the other leaves the port's links as they are.
    return card != nullptr && (card->GetType() == OPTION_CARD_ZORVANE || card->GetType() == OPTION_CARD_OSTRENA);
}
} // namespace UIGainSharingNotificationManagerDetail

int cUIGainSharingNotificationManager::PortsOfUnitType(int unitType)
{
    // Read against the table in UnitTypeStrings, 1 to 3 are HV20 to HV40 and 7 is HV0, with three
    // ports; 4 to 6 are the KHV models, with one.
    switch (unitType)
    {
    case 1:
    case 2:
    case 3:
    case 7: return 3;
    case 4:
    case 5:
    case 6: return 1;
    // With no ports the range tests against mNumberOfPorts fail for each port, so nothing is
    // linked and no warning is shown.
    default: return 0;
    }
}

cUIGainSharingNotificationManager::cUIGainSharingNotificationManager(const std::string &rackPrefix, int unitType,
                                                                     cUIOptionCardManager *cards, const char *name)
    : QObject(nullptr), cNetObject(name, GainSharingNotificationProtocol::NUMBER_OF_PARAMETERS),
      mRackPrefix(rackPrefix), mNumberOfPorts(PortsOfUnitType(unitType)), mCards(cards)
{
    // A queued connection copies its arguments by registered type name; without this the UBYTE
    // port could not cross from the dispatch thread.
    qRegisterMetaType<UBYTE>("UBYTE");
    mPleaseWait.setSingleShot(true);
    mPleaseWait.setInterval(PLEASE_WAIT_MS);
    connect(&mPleaseWait, &QTimer::timeout, this, &cUIGainSharingNotificationManager::HandlePleaseWaitTimeout);
    // Connected to itself on purpose: emitted from the dispatch thread, the signal is queued to
    // the thread this object lives in.
    connect(this, &cUIGainSharingNotificationManager::PrivateGainShareWarnUpdateSignal, this,
            &cUIGainSharingNotificationManager::HandleGainShareWarnUpdate);
    if (cards != nullptr)
        connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, this,
                &cUIGainSharingNotificationManager::HandleUpdatedPortBCard);
    // Picks up cards already present; the connection above covers those that are discovered later.
    CreateAssignments();
}

// The holder, and every test, deletes it through the net-object deleter,
// which takes it out of the router before this runs.
cUIGainSharingNotificationManager::~cUIGainSharingNotificationManager() = default;

void cUIGainSharingNotificationManager::CreateAssignments()
{
    // Runs over the protocol's maximum; ports this rack lacks are turned away in
    // UpdatePortAssignments.
    for (UBYTE port = 0; port < NUMBER_OF_PORTS; ++port)
        UpdatePortAssignments(port);
}

void cUIGainSharingNotificationManager::UpdatePortAssignments(UBYTE port)
{
    using namespace UIGainSharingNotificationManagerDetail;
    if (port >= mNumberOfPorts)
        return;
    // mCards is a QPointer and turns null when the card manager is deleted. The port then counts
    // as having no Zorvane card, and an existing link is removed.
    const cOptionCard *card = mCards != nullptr ? mCards->GetOptionCard(port) : nullptr;
    const bool zorvane = IsZorvaneCard(card);
    // Only a change queues commands: mLinked remembers the last state, so a second report of the
    // same card does nothing.
    if (zorvane && !mLinked[port])
    {
        mLinked[port] = true;
        QueueLinks(port, false);
    }
    else if (!zorvane && mLinked[port])
    {
        mLinked[port] = false;
        QueueLinks(port, true);
    }
}

void cUIGainSharingNotificationManager::QueueLinks(UBYTE port, bool remove)
{
    using namespace UIGainSharingNotificationManagerDetail;
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("%s - no system builder, port %d not linked", GetName(), port + 1);
        return;
    }
    char cardName[OBJECT_PATH_SIZE];
    char formatted[OBJECT_PATH_SIZE];
    // Card names count ports from 1. The prefix is added in a second step as an argument, so a
    // percent sign in it is never read as a format.
    std::snprintf(formatted, sizeof formatted, Cards::ZORVANE_CARD_NAME, port + 1);
    std::snprintf(cardName, sizeof cardName, "%s%s", mRackPrefix.c_str(), formatted);
    // Both ways: the card's flags reach this object, and the answers this
    // object sends itself reach the card.
    const std::array<std::pair<UWORD, UWORD>, 2> links{{
        {Cards::ZORVANE_CARD_P_FAR_END_SHARING, UWORD(G::P_WARNING + port)},
        {Cards::ZORVANE_CARD_P_GAIN_SHARING, UWORD(G::P_GAIN_SHARING_ENABLED + port)},
    }};
    for (const auto &link : links)
    {
        sParameterLinkingCommand command;
        // Both links use the same two names, so a refused path ends the whole call.
        if (!command.SetSourcePath(cardName) || !command.SetDestinationPath(GetName()))
            return;
        command.mSourceParam = link.first;
        command.mDestParam = link.second;
        command.mSync = 1;
        // Removal sends the same names and parameters as the linking did; only this flag differs.
        command.mRemove = remove ? 1 : 0;
        gSystemBuilder->AddLinkCommandToList(command, true);
    }
}

void cUIGainSharingNotificationManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace UIGainSharingNotificationManagerDetail;
    const UWORD method = message.mMethod;
    // The port is the offset from the first parameter of the group: P_WARNING + 2 is the third
    // port.
    const bool warning = method >= G::P_WARNING && method < G::P_WARNING + NUMBER_OF_PORTS;
    const bool enabled = method >= G::P_GAIN_SHARING_ENABLED && method < G::P_GAIN_SHARING_ENABLED + NUMBER_OF_PORTS;
    if (!warning && !enabled)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before byte 0 is read. A message without a payload changes no flag and is not passed
    // on.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - empty payload on 0x%04X, ignored", GetName(), method);
        return;
    }
    const bool value = message.GetDataBufferUBYTE(0) != 0;
    if (warning)
        emit PrivateGainShareWarnUpdateSignal(UBYTE(method - G::P_WARNING), value);
    else
        mEnabled[method - G::P_GAIN_SHARING_ENABLED] = value;
    // Hands the message to the linked objects; this is how an answer this object sent to itself
    // gets to the card.
    InformOtherObjects(message);
}

bool cUIGainSharingNotificationManager::GetShouldShowGainShareWarning(UBYTE port) const
{
    // True as soon as the warning is raised, not only once the delayed signal has gone out.
    return port < mNumberOfPorts && mWarning[port];
}

bool cUIGainSharingNotificationManager::IsGainSharingEnabled(UBYTE port) const
{
    return port < NUMBER_OF_PORTS && mEnabled[port];
}

void cUIGainSharingNotificationManager::HandleGainShareWarnUpdate(UBYTE port, bool warn)
{
    // A repeated value stops here, so it neither starts a second delay nor brings up the "please
    // wait" panel again.
    if (port >= mNumberOfPorts || mWarning[port] == warn)
        return;
    mWarning[port] = warn;
    // The delayed signal is not cancelled by a clear. Raised at 0 s and cleared at 2 s, the close
    // signal goes out at 2 s and the show signal still at 4.5 s, so receivers must check
    // GetShouldShowGainShareWarning.
    if (warn)
    {
        // The screens look again whether it is still due.
        QTimer::singleShot(WARNING_DELAY_MS, this, [this, port] { emit ShowGainShareWarningSignal(port); });
        return;
    }
    emit CloseGainShareWarningSignal(port);
    StartShowPleaseWaitPopup();
}

void cUIGainSharingNotificationManager::StartShowPleaseWaitPopup()
{
    // A second clear within the 4.5 s neither prolongs the panel nor announces it again.
    if (mPleaseWait.isActive())
        return;
    mPleaseWait.start();
    emit ShowPleaseWaitPopupSignal();
}

void cUIGainSharingNotificationManager::HandlePleaseWaitTimeout()
{
    emit ClosePleaseWaitPopupSignal();
}

void cUIGainSharingNotificationManager::HandleUpdatedPortBCard(UBYTE port)
{
    UpdatePortAssignments(port);
}

void cUIGainSharingNotificationManager::UserAcknowledgedWarning(UBYTE port)
{
    // The flag stays raised until the message has come round through EntrypointMessage.
    if (port < mNumberOfPorts)
        SendClearGainShareNotificationPrompt(port);
}

void cUIGainSharingNotificationManager::UserDisableGainSharing(UBYTE port)
{
    if (port >= mNumberOfPorts)
        return;
    SendClearGainShareNotificationPrompt(port);
    // Skipped when sharing is already off; the prompt has been cleared in either case.
    if (mEnabled[port])
        SendDisableGainShare(port);
}

void cUIGainSharingNotificationManager::SendClearGainShareNotificationPrompt(UBYTE port)
{
    SendToSelf(UWORD(GainSharingNotificationProtocol::P_WARNING + port), false);
}

void cUIGainSharingNotificationManager::SendDisableGainShare(UBYTE port)
{
    SendToSelf(UWORD(GainSharingNotificationProtocol::P_GAIN_SHARING_ENABLED + port), false);
}

void cUIGainSharingNotificationManager::SendToSelf(UWORD method, bool value)
{
    cJTNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    // Source and destination are both this object, so EntrypointMessage handles the answer like
    // one from a card.
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetLength(1);
    message.SetDataBufferUBYTE(value ? 1 : 0, 0);
    SyscallSendMessage(message);
}
