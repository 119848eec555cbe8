/*
 * Chooses between two exponents for a value interpreter by the state of a linked switch. Link
 * queues a parameter link from the switch to this net object; each state then arrives in
 * EntrypointMessage, which passes on the matching exponent when the state has changed.
 */
#include "QtGUIComponents/JTNetDrivers/JTCCExponentSwitcher.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"

cJTCCExponentSwitcher::cJTCCExponentSwitcher(const char *name, cJTCCValueInterpreterQObject *interpreter,
                                             double offExponent, double onExponent, QObject *parent)
    : QObject(parent), cNetObject(name, NUMBER_OF_PARAMETERS, false, false), mInterpreter(interpreter),
      mOffExponent(offExponent), mOnExponent(onExponent)
{
    // Matches the initial mState of 0, so a first message with state 0 can be dropped as a repeat.
    if (mInterpreter != nullptr)
        mInterpreter->SetExponent(mOffExponent);
}

cJTCCExponentSwitcher::~cJTCCExponentSwitcher() = default;

void cJTCCExponentSwitcher::Link(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    if (!gSystemBuilder || GetName() == nullptr)
    {
        ERR_TRACE("No system builder to link the exponent switcher");
        return;
    }
    sParameterLinkingCommand command;
    // A path that is refused ends the call before anything is queued.
    if (!command.SetSourcePath(sourceName != nullptr ? sourceName : "") || !command.SetDestinationPath(GetName()))
        return;
    command.mSourceParam = sourceParameter;
    command.mDestParam = M_SWITCH_STATE;
    command.mSync = 255;
    command.mDataGram = 0;
    command.mRemove = remove;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

void cJTCCExponentSwitcher::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != M_SWITCH_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const UBYTE state = message.GetDataBufferUBYTE(0);
    // Only an exact repeat is dropped: a change from 1 to 2 sends the on exponent again, as any
    // nonzero state counts as on.
    if (state == mState)
        return;
    mState = state;
    if (mInterpreter != nullptr)
        mInterpreter->SetExponent(state != 0 ? mOnExponent : mOffExponent);
}
