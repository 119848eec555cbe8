/*
 * Keeps a point's cached texts in step with its strip, its owner and the names of both. A trigger
 * such as a new key, a name change or a socket owner only requests texts; MakeTexts later rebuilds
 * them through the derived class's virtual methods and signals those that differ. The name
 * listening is always tied to mStripKey, so the key is replaced only between stopping and starting
 * it. The rack port methods are helpers from which derived classes build their descriptions.
 */
#include "QVTCommon/TouchScreen/UIManagers/AudioPoint.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointTextQueue.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <QCoreApplication>
#include <QMetaObject>

cAudioPoint::cAudioPoint(cAudioSendReceivePointManager *manager) : QObject(nullptr), mManager(manager) {}

cAudioPoint::~cAudioPoint()
{
    // The queue holds a plain pointer to this point, so a pending request must be dropped before
    // the point goes.
    if (mManager != nullptr)
        mManager->GetTextQueue().Drop(this);
    cUINameColourManager *names = mManager != nullptr ? mManager->GetNameColourManager() : nullptr;
    if (names != nullptr && mStripKey.mChannelStripType != NO_CHANNEL_STRIP)
        names->StopListeningToNameChanges(this, mStripKey);
}

// Runs from the derived constructor because the Create and LookUp calls are virtual and would not
// reach the derived class from this one. The texts are stored directly, so the request
// SetChannelStripKey has queued finds them equal and stays silent unless something changed
// meanwhile.
void cAudioPoint::Initialise()
{
    SetChannelStripKey();
    mDescription = CreateDescription();
    mShortDescription = CreateShortDescription();
    mParentBasedName = CreateParentBasedName();
}

void cAudioPoint::SetChannelStripKey()
{
    const sChannelStripKey key = LookUpChannelStripKey();
    // An unchanged key ends here, except a main key, which goes on to listen afresh and request
    // its texts even when it is the same.
    if (key == mStripKey && key.mChannelStripType != MAIN_CHANNEL)
        return;
    cUINameColourManager *names = mManager != nullptr ? mManager->GetNameColourManager() : nullptr;
    // Uses the old key, so it must come before mStripKey is overwritten; otherwise the listener
    // would stay registered under the old strip.
    if (names != nullptr && mStripKey.mChannelStripType != NO_CHANNEL_STRIP)
        names->StopListeningToNameChanges(this, mStripKey);
    mStripKey = key;
    if (names != nullptr && mStripKey.mChannelStripType != NO_CHANNEL_STRIP)
        names->ListenToNameChanges(this, mStripKey);
    UpdateAllDescriptions();
}

void cAudioPoint::UpdateDescription()
{
    RequestTexts(cAudioPointTextQueue::TEXTS_DESCRIPTIONS);
}

void cAudioPoint::UpdateParentBasedName()
{
    RequestTexts(cAudioPointTextQueue::TEXTS_PARENT_BASED_NAME);
}

void cAudioPoint::UpdateAllDescriptions()
{
    RequestTexts(cAudioPointTextQueue::TEXTS_DESCRIPTIONS | cAudioPointTextQueue::TEXTS_PARENT_BASED_NAME);
}

void cAudioPoint::RequestTexts(unsigned texts)
{
    if (mManager != nullptr)
    {
        mManager->GetTextQueue().Add(this, texts);
        return;
    }
    // The point is the call's context object, so Qt discards the call if the point is destroyed
    // first.
    QMetaObject::invokeMethod(this, [this, texts] { MakeTexts(texts); }, Qt::QueuedConnection);
}

void cAudioPoint::MakeTexts(unsigned texts)
{
    if (texts & cAudioPointTextQueue::TEXTS_DESCRIPTIONS)
        PrivateUpdateDescription();
    if (texts & cAudioPointTextQueue::TEXTS_PARENT_BASED_NAME)
        PrivateUpdateParentBasedName();
}

// The arguments are not used: the texts are rebuilt and read the name again through StripName, so
// several changes before the rebuild end in the latest name.
void cAudioPoint::NameChanged(sChannelStripKey, QString)
{
    UpdateAllDescriptions();
}

void cAudioPoint::PrivateUpdateDescription()
{
    const QString description = CreateDescription();
    if (description != mDescription)
    {
        // Stored before the signal, so that a listener calling GetDescription gets the new text.
        // The short form is compared on its own below, since one can change without the other.
        mDescription = description;
        emit DescriptionChanged(mDescription);
        TellDescriptionChanged();
    }
    const QString shortDescription = CreateShortDescription();
    if (shortDescription != mShortDescription)
    {
        mShortDescription = shortDescription;
        emit ShortDescriptionChanged(mShortDescription);
    }
}

void cAudioPoint::PrivateUpdateParentBasedName()
{
    const QString name = CreateParentBasedName();
    if (name != mParentBasedName)
    {
        mParentBasedName = name;
        EmitParentBasedNameChanged();
    }
}

QString cAudioPoint::StripName() const
{
    cUINameColourManager *names = mManager != nullptr ? mManager->GetNameColourManager() : nullptr;
    return names != nullptr ? names->GetName(mStripKey) : QString();
}

bool cAudioPoint::IsPairStereo() const
{
    // Two neighbouring strips share a pair: strip numbers 6 and 7 both ask for pair 3.
    return cAudioPointEnvironment::Get().IsInputPairStereo(mStripKey.mChannelStripNumber / 2);
}

QString cAudioPoint::Translated(const char *text, const char *comment) const
{
    // metaObject() is virtual, so the context is the class of the actual point and not
    // cAudioPoint.
    return QCoreApplication::translate(metaObject()->className(), text, comment);
}

QString cAudioPoint::UnassignedText()
{
    // A fixed context, as a static method has no object to take a class name from.
    return QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination");
}

// Numbers count from 0 and are shown from 1. For an I/O port the first argument is the port less
// 1: port 3 with number 7 reads as I/O port 2, number 8. Ports above 5 read like PX 3/4.
QString cAudioPoint::DescribeRackPort(const sRackPortTexts &texts, int port, UWORD number, bool shortForm) const
{
    const int n = number;
    auto text = [this, shortForm](const sKindTexts &kind) {
        return Translated(shortForm ? kind.mShortText : kind.mText, kind.mComment);
    };
    // The surface's Zorvane unit may sit behind main Zorvane (port 1) or
    // one of the I/O ports (2 to 4); the connection mode counts the same way.
    const bool zorvane = port >= 1 && port <= 4 && mManager != nullptr &&
                         mManager->GetSocketProxyManager() != nullptr &&
                         int(mManager->GetSocketProxyManager()->GetZorvaneConnection()) == port;
    switch (port)
    {
    case 0:
        return text(texts.mLocal).arg(n + 1);
    case 1:
        if (zorvane)
            return DescribeZorvaneUnit(texts, number, Translated(texts.mZorvanePrefix), false, shortForm);
        return text(texts.mZorvane).arg(n + 1);
    case 2:
    case 3:
    case 4:
        if (zorvane)
            return DescribeZorvaneUnit(texts, number, Translated(texts.mIOPortPrefix).arg(port - 1), true, shortForm);
        return text(texts.mIOPort).arg(port - 1).arg(n + 1);
    case 5:
        return text(texts.mPX12).arg(n + 1);
    default:
        return text(texts.mPX34).arg(n + 1);
    }
}

// Tries the number ranges in turn, and the first match wins, so a table must list its blocks with
// rising mLast. A block with mBase 15 and mLast 31 shows number 16 as 1 and number 31 as 16.
QString cAudioPoint::DescribeZorvaneUnit(const sRackPortTexts &texts, UWORD number, const QString &prefix,
                                         bool isIOPort, bool shortForm) const
{
    const int n = number;
    auto text = [this, shortForm, n](const sZorvaneBlock &block) {
        return Translated(shortForm ? block.mShortText : block.mText, block.mComment).arg(n - block.mBase);
    };
    // Unused blocks are recognised by their null text and skipped, whatever their mLast holds.
    for (const sZorvaneBlock &block : texts.mSurface)
        if (block.mText != nullptr && n <= block.mLast)
            return text(block);
    // Must come before the surface's port blocks: a unit on an I/O port has none of those and no
    // USB pair, so its remaining numbers get the prefix. With mUsbLeft 40, numbers 40 and 41 are
    // the pair and 42 onwards get the prefix too.
    if (isIOPort || n >= texts.mUsbLeft + 2)
        return Translated("%1 %2", texts.mPrefixComment).arg(prefix).arg(n + 1);
    for (const sZorvaneBlock &block : texts.mSurfacePorts)
        if (n <= block.mLast)
            return text(block);
    return Translated(texts.mUsb)
        .arg(cAudioPointEnvironment::Get().GetStereoSideSuffix(true, n == texts.mUsbLeft, false));
}

// The slot is the derived class's own member, passed by reference. A null parent releases the
// point without a trace.
template <class tParent> void cAudioPoint::AdoptParent(tParent *&slot, tParent *parent, bool validate)
{
    if (parent != nullptr && slot != nullptr)
        ERR_TRACE("Parent already set");
    slot = parent;
    mValidateOnChange = validate;
    if (parent != nullptr && parent->GetParentKind() == AUDIO_POINT_PARENT_SOCKET)
        UpdateParentBasedName();
}

// The change is reported before validation is requested, and nothing happens for a point without
// manager or owner.
template <class tParent> void cAudioPoint::TellManagerOfParent(tParent *parent)
{
    if (mManager == nullptr || parent == nullptr)
        return;
    mManager->ChangedParent(parent);
    if (mValidateOnChange)
        mManager->ParentWantsToValidate(parent);
}

// The template bodies are visible only in this source file, so both parent types are instantiated
// here for the derived classes to link against. A further parent type needs its own pair of lines.
template void cAudioPoint::AdoptParent(cAudioReceivePointParent *&, cAudioReceivePointParent *, bool);
template void cAudioPoint::AdoptParent(cAudioSendPointParent *&, cAudioSendPointParent *, bool);
template void cAudioPoint::TellManagerOfParent(cAudioReceivePointParent *);
template void cAudioPoint::TellManagerOfParent(cAudioSendPointParent *);
