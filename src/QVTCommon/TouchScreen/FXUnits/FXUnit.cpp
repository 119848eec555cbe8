/*
 * Keeps one FX unit's program, short flags and inserted flag in step between the network and the
 * screens. Incoming messages reach EntrypointMessage: program changes are stored under a mutex and
 * announced at once, while short flags pass through queued signals and are stored by the slots.
 * UpdateNewObject answers a new listener from the atomics, and Publish sends out local changes.
 * CreateAssignments has to run before a control asks what to link to, because it sets the prefix
 * and decides whether intermediates are used.
 */
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/FXTypes.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"

#include <QByteArray>
#include <QMutexLocker>

#include <cstdio>
#include <cstring>

namespace FXUnitDetail
{
// The first program (0 to 39) that runs as unit type `type`.
int FirstProgramOfUnitType(int type)
{
    // Scanned upwards, so the lowest program number wins when several programs run as the same
    // unit type; -1 lets SetFXUnitType refuse a type that no program runs as.
    for (ULONG program = 0; program < cFXProgramDefine::NUMBER_OF_PROGRAMS; ++program)
        if (GetFXUnitTypeOfProgram(program) == type)
            return int(program);
    return -1;
}
} // namespace FXUnitDetail

const char *const cFXUnit::START_PROGRAM_NAME = "NoProgLoaded";

cFXUnit::cFXCCIntermediate::cFXCCIntermediate(const char *name) : cContinuousControllerDriver(name, 0, 0, false, true)
{
}

cFXUnit::cFXUnit(UBYTE number, const char *name, cAudioSendReceivePointManager *points)
    : QObject(nullptr), cNetObject(name, FXUnitProtocol::NUMBER_OF_PARAMETERS, false, false),
      cAudioReceivePointParent(AUDIO_POINT_PARENT_FX_UNIT), cAudioSendPointParent(AUDIO_POINT_PARENT_FX_UNIT),
      mNumber(number), mManager(points), mProgramName(QString::fromLatin1(START_PROGRAM_NAME))
{
    setObjectName(QString::fromLatin1(name));
    if (mManager != nullptr)
    {
        // Number 3 gets FX return inputs 6 and 7. Without a manager both stay null, and
        // CalculatePrimaryReceivePoint then has no fallback to offer.
        mDefaultReturnLeft = mManager->GetReceivePoint(TARGET_FX_RETURN_INPUT, UWORD(NUMBER_OF_POINTS * number));
        mDefaultReturnRight = mManager->GetReceivePoint(TARGET_FX_RETURN_INPUT, UWORD(NUMBER_OF_POINTS * number + 1));
    }
    // Queued although sender and receiver are the same object: ReadShortFlag emits on the dispatch
    // thread, and a direct call would run the slot, with its routing update and its signals to the
    // screens, on that thread.
    connect(this, &cFXUnit::PrivateFXReturnIsShort, this, &cFXUnit::NetworkFXReturnIsShort, Qt::QueuedConnection);
    connect(this, &cFXUnit::PrivateFXSendIsShort, this, &cFXUnit::NetworkFXSendIsShort, Qt::QueuedConnection);
    // The points come first, because the checks and names below read them through Input and
    // FeedOf. The states are stored without a signal, as nothing can be connected to the unit yet.
    ClaimPoints();
    mInserted = CheckIfFXIsInserted();
    mDualMonoInsert = CheckIfFXIsDualMonoInsert();
    if (cAudioReceivePoint *first = Input(0))
        connect(first, &cAudioReceivePoint::SendPointsParentBasedNameChanged, this,
                &cFXUnit::FirstReceivePointsSendPointsParentBasedNameChanged);
    if (cAudioReceivePoint *second = Input(1))
        connect(second, &cAudioReceivePoint::SendPointsParentBasedNameChanged, this,
                &cFXUnit::SecondReceivePointsSendPointsParentBasedNameChanged);
    if (const cAudioSendPoint *feed = FeedOf(0))
        mFirstSourceName = feed->GetParentBasedName();
    if (const cAudioSendPoint *feed = FeedOf(1))
        mSecondSourceName = feed->GetParentBasedName();
    // Needs the default returns and claimed outputs from above. The return is not yet reported
    // short, so an active target of output 0 is preferred to the default left return.
    CalculatePrimaryReceivePoint();
}

cFXUnit::~cFXUnit()
{
    {
        // Nothing may reach a half-destroyed unit; its owner's deleter has
        // normally done this already.
        cSyscallPollLocker lock;
        // The intermediates go under the same lock that CreateCCIntermediate and GetCCIntermediate
        // take, so neither can meet a half-cleared array.
        Unregister();
        for (auto &intermediate : mIntermediates)
            intermediate.reset();
    }
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
}

void cFXUnit::ClaimPoints()
{
    // Number 5 claims inputs 10 and 11 and then outputs 10 and 11. The even one is claimed first
    // because the rest of the class takes position 0 in the claimed list as the first input or
    // output.
    for (UWORD n = 0; n < NUMBER_OF_POINTS; ++n)
        ClaimChildTarget(TARGET_FX_UNIT_INPUT, UWORD(NUMBER_OF_POINTS * mNumber + n), mManager, true);
    for (UWORD n = 0; n < NUMBER_OF_POINTS; ++n)
        ClaimChildSource(SOURCE_FX_RETURN, UWORD(NUMBER_OF_POINTS * mNumber + n), mManager, true);
    if (mManager != nullptr)
        mManager->PerformInitialSendPointValidation(this);
}

void cFXUnit::ClaimParentage() { ClaimPoints(); }

// ------------------------------------------------------------- links

std::string cFXUnit::FXManagerName() const
{
    char name[OBJECT_PATH_SIZE];
    // The prefix goes in through "%s" so that a percent sign in it is not read as a format; only
    // UNIT_NAME is one. Names count from 1, so number 0 gives "FX Manager 01" after the prefix.
    std::snprintf(name, sizeof name, "%s", mNamePrefix);
    const size_t used = std::strlen(name);
    std::snprintf(name + used, sizeof name - used, FXManagerProtocol::UNIT_NAME, int(mNumber) + 1);
    return name;
}

void cFXUnit::CreateAssignments(const char *prefix)
{
    namespace P = FXUnitProtocol;
    namespace M = ChannelMapperProtocol;
    const char *given = prefix != nullptr ? prefix : "";
    const size_t length = std::strlen(given);
    if (length > size_t(P::NAME_PREFIX_CHARACTERS))
    {
        // A cut prefix would name objects that do not exist.
        ERR_TRACE("%s: object-name prefix of %d characters refused: \"%s\"", GetName(), int(length), given);
        return;
    }
    // An empty or null prefix leaves the stored prefix and mode as they are. The copy takes the
    // closing NUL along, and the buffer has one byte for it beyond the longest accepted prefix.
    if (length > 0)
    {
        std::memcpy(mNamePrefix, given, length + 1);
        mUsesIntermediates = true;
    }
    const std::string manager = FXManagerName();
    const std::string mapper = std::string(mNamePrefix) + M::OBJECT_NAME;
    RequestParameterLink(manager, FXManagerProtocol::P_PROGRAM_TYPE, GetName(), P::P_PROGRAM_TYPE, true, false);
    RequestParameterLink(manager, FXManagerProtocol::P_PROGRAM_NAME, GetName(), P::P_PROGRAM_NAME, true, true);
    // The mapper keeps a run of return flags and a run of send flags with one parameter per unit,
    // so number 4 links to the first of each run plus 4.
    RequestParameterLink(mapper, UWORD(M::P_FIRST_FX_SHORT_RETURN + mNumber), GetName(), P::P_RETURN_IS_SHORT, true,
                         false);
    RequestParameterLink(mapper, UWORD(M::P_FIRST_FX_SHORT_SEND + mNumber), GetName(), P::P_SEND_IS_SHORT, true,
                         true);
}

// ------------------------------------------------------------- control targets

std::string cFXUnit::GetFXCCNameToLinkTo(UWORD index)
{
    if (index >= NUMBER_OF_CC_INTERMEDIATES)
    {
        ERR_TRACE("%s: no FX parameter %d", GetName(), int(index));
        return std::string();
    }
    if (!mUsesIntermediates)
        return FXManagerName();
    // Made before its name is handed out, so that the control's link has an object to find. Later
    // calls for the same index keep the existing one.
    CreateCCIntermediate(index);
    return FXUnitProtocol::IntermediateName(mNumber, index);
}

UWORD cFXUnit::GetFXCCValueParamToLinkTo(UWORD index) const
{
    if (index >= NUMBER_OF_CC_INTERMEDIATES)
        return 0;
    // Has to agree with GetFXCCNameToLinkTo: the manager holds all values side by side, so index 5
    // is P_FIRST_VALUE + 5, while an intermediate carries one parameter and uses the same value
    // number for every index.
    return mUsesIntermediates ? FXUnitProtocol::P_INTERMEDIATE_VALUE : UWORD(FXManagerProtocol::P_FIRST_VALUE + index);
}

UWORD cFXUnit::GetFXCCRangeParamToLinkTo(UWORD index) const
{
    if (index >= NUMBER_OF_CC_INTERMEDIATES)
        return 0;
    return mUsesIntermediates ? FXUnitProtocol::P_INTERMEDIATE_RANGE : UWORD(FXManagerProtocol::P_FIRST_RANGE + index);
}

void cFXUnit::SetFXCCName(char *destination, size_t size) const
{
    if (destination == nullptr || size == 0)
        return;
    std::snprintf(destination, size, "%s", FXManagerName().c_str());
}

void cFXUnit::CreateCCIntermediate(UWORD index)
{
    if (index >= NUMBER_OF_CC_INTERMEDIATES)
    {
        ERR_TRACE("%s: no FX parameter %d", GetName(), int(index));
        return;
    }
    const std::string name = FXUnitProtocol::IntermediateName(mNumber, index);
    {
        // The test and the creation share one lock, so two callers cannot both make an object of
        // this name. The early return also keeps the two links from being requested twice.
        cSyscallPollLocker lock;
        if (mIntermediates[index] != nullptr)
            return;
        mIntermediates[index] = std::make_unique<cFXCCIntermediate>(name.c_str());
    }
    const std::string manager = FXManagerName();
    cSyscallPollLocker lock;
    RequestParameterLink(manager, UWORD(FXManagerProtocol::P_FIRST_RANGE + index), name,
                         FXUnitProtocol::P_INTERMEDIATE_RANGE, true, false);
    RequestParameterLink(manager, UWORD(FXManagerProtocol::P_FIRST_VALUE + index), name,
                         FXUnitProtocol::P_INTERMEDIATE_VALUE, true, true);
}

cFXUnit::cFXCCIntermediate *cFXUnit::GetCCIntermediate(UWORD index) const
{
    // The pointer stays good after the lock is released, because an intermediate, once made, is
    // dropped only by the unit's destructor.
    cSyscallPollLocker lock;
    return index < NUMBER_OF_CC_INTERMEDIATES ? mIntermediates[index].get() : nullptr;
}

// ------------------------------------------------------------- messages

void cFXUnit::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = FXUnitProtocol;
    switch (message.mMethod)
    {
    case P::P_PROGRAM_TYPE:
        if (message.GetLength() < P::PROGRAM_TYPE_LENGTH)
        {
            ERR_TRACE("%s: program type of %d bytes dropped", GetName(), int(message.GetLength()));
            return;
        }
        UpdateProgramType(eIFXDSPProgType(message.GetDataBufferUWORD(0)));
        return;
    case P::P_PROGRAM_NAME:
    {
        // At most 19 characters within the payload, with or without a NUL.
        const int length = std::min<int>(message.GetLength(), P::PROGRAM_NAME_CHARACTERS);
        const char *text = reinterpret_cast<const char *>(message.GetDataBuffer());
        // strnlen stops at the first NUL or at the limit, so 25 bytes without a NUL give 19
        // characters. An empty payload gives an empty name, and QByteArray supplies the NUL that
        // UpdateProgramName relies on.
        const QByteArray name = length > 0 ? QByteArray(text, int(strnlen(text, size_t(length)))) : QByteArray();
        UpdateProgramName(name.constData());
        return;
    }
    case P::P_RETURN_IS_SHORT:
        ReadShortFlag(message, true);
        return;
    case P::P_SEND_IS_SHORT:
        ReadShortFlag(message, false);
        return;
    case P::P_INSERTED:
        // Passed on without being stored: mInserted follows from the unit's own patching alone.
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cFXUnit::ReadShortFlag(cJTNetMessage &message, bool returnFlag)
{
    if (message.GetLength() < FXUnitProtocol::FLAG_LENGTH)
    {
        ERR_TRACE("%s: empty short %s flag dropped", GetName(), returnFlag ? "return" : "send");
        return;
    }
    // The member flag is not set here but in the queued slot on the GUI thread; the other linked
    // objects get the message straight away.
    const bool flag = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (returnFlag)
        emit PrivateFXReturnIsShort(flag);
    else
        emit PrivateFXSendIsShort(flag);
    InformOtherObjects(message);
}

void cFXUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    namespace P = FXUnitProtocol;
    bool flag = false;
    switch (sourceMethod)
    {
    case P::P_RETURN_IS_SHORT: flag = mReturnShort; break;
    case P::P_SEND_IS_SHORT: flag = mSendShort; break;
    case P::P_INSERTED: flag = mInserted; break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(P::FLAG_LENGTH);
    mMessage.SetDataBufferUBYTE(flag ? 1 : 0, 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cFXUnit::PublishInserted()
{
    // Called from the GUI thread's routing update, hence the dispatch lock. mInserted must already
    // hold the new state, since it is read here.
    cSyscallPollLocker lock;
    cJTNetMessage message(FXUnitProtocol::FLAG_LENGTH);
    message.SetLength(FXUnitProtocol::FLAG_LENGTH);
    message.SetDataBufferUBYTE(mInserted ? 1 : 0, 0);
    Publish(FXUnitProtocol::P_INSERTED, message);
}

// ------------------------------------------------------------- program

eIFXDSPProgType cFXUnit::GetIFXDSPProgType() const
{
    QMutexLocker lock(&mProgramMutex);
    return mProgramType;
}

QString cFXUnit::GetProgramName() const
{
    QMutexLocker lock(&mProgramMutex);
    return mProgramName;
}

const sFXUnitType &cFXUnit::GetSFXUnitType() const { return ::GetFXUnitType(GetFXUnitType()); }

int cFXUnit::GetFXUnitType() const { return GetFXUnitTypeOfProgram(ULONG(GetIFXDSPProgType())); }

void cFXUnit::SetFXUnitType(int type)
{
    const int program = FXUnitDetail::FirstProgramOfUnitType(type);
    if (type < 0 || type >= NUMBER_OF_FX_UNIT_TYPES || program < 0)
    {
        ERR_TRACE("FX unit %d: no type %d", int(mNumber) + 1, type);
        return;
    }
    // A loaded program that already runs as this type is kept, even when it is not the type's
    // first one.
    if (type == GetFXUnitType())
        return;
    UpdateProgramType(eIFXDSPProgType(program));
}

void cFXUnit::SendProgramName(const QString &name)
{
    namespace P = FXUnitProtocol;
    const QByteArray text = name.toLocal8Bit();
    {
        cSyscallPollLocker lock;
        cJTNetMessage message(P::PROGRAM_NAME_FIELD);
        message.SetLength(P::PROGRAM_NAME_FIELD);
        // Zeroing the whole field first leaves NULs behind a short name, so no old bytes are sent.
        // The limit counts encoded bytes, not QString characters.
        std::memset(message.GetDataBuffer(), 0, P::PROGRAM_NAME_FIELD);
        std::memcpy(message.GetDataBuffer(), text.constData(),
                    size_t(std::min<int>(text.size(), P::PROGRAM_NAME_CHARACTERS)));
        Publish(P::P_PROGRAM_NAME, message);
    }
    // Cut to the same length as the message, so the unit shows no more than was sent, and done
    // after the dispatch lock is released because it emits a signal.
    UpdateProgramName(text.left(P::PROGRAM_NAME_CHARACTERS).constData());
}

void cFXUnit::UpdateProgramName(const char *text)
{
    const QString name = QString::fromLocal8Bit(text != nullptr ? text : "").trimmed();
    {
        // The mutex is released before the signal: a directly connected slot that calls
        // GetProgramName would otherwise lock it twice and hang.
        QMutexLocker lock(&mProgramMutex);
        if (name == mProgramName)
            return;
        mProgramName = name;
    }
    emit ProgramNameChanged(name);
}

void cFXUnit::UpdateProgramType(eIFXDSPProgType type)
{
    eIFXDSPProgType old;
    {
        QMutexLocker lock(&mProgramMutex);
        if (type == mProgramType)
            return;
        old = mProgramType;
        mProgramType = type;
    }
    // Programs can share a unit type. Moving between two such programs emits only the program
    // signal; a move to another type emits the unit type signal first.
    if (GetFXUnitTypeOfProgram(ULONG(old)) != GetFXUnitTypeOfProgram(ULONG(type)))
        emit EFXUnitTypeChanged(this);
    emit IFXDSPProgTypeChanged(this);
}

// ------------------------------------------------------------- short flags

void cFXUnit::NetworkFXReturnIsShort(bool Short)
{
    if (Short == mReturnShort)
        return;
    mReturnShort = Short;
    // Runs after the flag is stored, which it reads, and before the signal, so that listeners
    // already find the new primary destination.
    CalculatePrimaryReceivePoint();
    emit FXReturnIsShort(Short);
}

void cFXUnit::NetworkFXSendIsShort(bool Short)
{
    if (Short == mSendShort)
        return;
    // The send flag plays no part in choosing the primary receive point, so nothing is
    // recalculated.
    mSendShort = Short;
    emit FXSendIsShort(Short);
}

void cFXUnit::PrintSendReceivePoints() const
{
    ERR_TRACE("FXUnit: %d,   IFXDSPProgType: %d,   \"%s\"", int(mNumber), int(GetIFXDSPProgType()),
              GetProgramName().toLocal8Bit().constData());
    PrintReceivePoints();
    PrintSendPoints();
}
