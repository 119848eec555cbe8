/*
 * Mirrors on/off values that arrive as link messages, one method number per channel, and writes
 * them to a show or sends them back from one. A small state machine decides when a restore may
 * run: it waits until the input side and the mix side have both reported complete, and a restore
 * asked for earlier is remembered and run by EnterReady. A changed mixer configuration replaces
 * the mix links and can bring the wait back, while the input links and their completion stay as
 * they are. File lines, array indexes and method numbers all follow the same order, inputs first
 * and then mixes.
 */
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"

#include <QFile>
#include <QTextStream>

namespace MAR = MirrorArchiverRestorer;

const QString &cGainTrackingArchiverRestorer::SUBDIRECTORY = ::SHOW_SUBFOLDER_GAIN_TRACKING;
// The leading :: is needed: inside this initialiser the plain name would find the class member
// itself and bind the reference to itself.
const QString &cGainTrackingArchiverRestorer::GAIN_TRACKING_FILE_NAME = ::GAIN_TRACKING_FILE_NAME;

cGainTrackingArchiverRestorer::cGainTrackingArchiverRestorer(const std::string &rackPrefix,
                                                             tConfigurationSource configuration)
    : cMirrorArchiverRestorer("Gain Tracking Archiver Restorer", NUMBER_OF_PARAMETERS)
    , mRackPrefix(rackPrefix)
    , mConfiguration(std::move(configuration))
{
    CreateInputChannelAssignments();
    mMixerConfiguration = mConfiguration ? mConfiguration() : sMixerConfigurationSettings();
    CreateMixChannelAssignments(mMixerConfiguration);
    // With no mix linked, no mix message will ever complete that side, so it counts as complete
    // from the start. The inputs alone then end the wait.
    mMixComplete = mMixesWithoutLink == NUMBER_OF_MIXES;
}

void cGainTrackingArchiverRestorer::CreateInputChannelAssignments()
{
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        // Object names count from 1 and methods from 0: the first input uses method 0x1000 and the
        // last, number 128, uses 0x107F, just below M_FIRST_MIX.
        const QString name = QString::asprintf(DigitalAttenuatorProtocol::INPUT_NAME, i + 1);
        Link(mRackPrefix + name.toStdString(), DigitalAttenuatorProtocol::P_FOLLOW_COMPENSATION,
             UWORD(M_FIRST_INPUT + i));
        mInputLinked[size_t(i)] = true;
    }
}

// Returns an empty name for a mix that gets no link, either because its strip type has no mix
// processor or because it is the odd half of a stereo pair. With mixes 4 and 5 as a stereo pair, 4
// gets a name and 5 does not.
std::string cGainTrackingArchiverRestorer::MixAttenuatorName(const std::string &rackPrefix,
                                                             const sMixerConfigurationSettings &configuration,
                                                             int mix)
{
    const UBYTE m = UBYTE(mix);
    if (!IsMixProcessorStripType(configuration.GetChannelStripTypeFromMixNumber(m)))
        return std::string();
    // A stereo mix is switched through its left half only.
    if (m % 2 != 0 && configuration.IsMixChannelStereo(m))
        return std::string();
    const char *type = configuration.GetChannelStripTypeNameFromMixNumber(m);
    const char *side = configuration.GetChannelStripStereoSideNameFromMixNumber(m);
    // The type and side names may be null, and a null pointer must not reach a %s, so an empty
    // string takes its place.
    return rackPrefix + QString::asprintf(DigitalAttenuatorProtocol::MIX_NAME, type ? type : "",
                                          configuration.GetChannelStripTypeNumberFromMixNumber(m) + 1,
                                          side ? side : "")
                            .toStdString();
}

// Expects the mix counters and flags to be cleared beforehand, since it only adds to
// mMixesWithoutLink and only sets mMixLinked to true.
void cGainTrackingArchiverRestorer::CreateMixChannelAssignments(const sMixerConfigurationSettings &configuration)
{
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        const std::string name = MixAttenuatorName(mRackPrefix, configuration, m);
        if (name.empty())
        {
            ++mMixesWithoutLink;
            mMixValues[size_t(m)] = false;
            continue;
        }
        mMixLinked[size_t(m)] = true;
        // The name is kept because it depends on the configuration; after a change it could no
        // longer be worked out from the new one when the link has to be removed.
        mMixLinks.emplace_back(name, UWORD(M_FIRST_MIX + m));
        Link(name, DigitalAttenuatorProtocol::P_FOLLOW_COMPENSATION, UWORD(M_FIRST_MIX + m));
    }
}

// The attenuators of the previous configuration must neither feed the mix
// values nor receive values restored for other mixes.
void cGainTrackingArchiverRestorer::RemoveMixChannelAssignments()
{
    // The final true asks for removal; the other arguments must match those the link was made
    // with.
    for (const auto &link : mMixLinks)
        Link(link.first, DigitalAttenuatorProtocol::P_FOLLOW_COMPENSATION, link.second, true);
    mMixLinks.clear();
}

bool cGainTrackingArchiverRestorer::NewMixerConfiguration()
{
    const sMixerConfigurationSettings configuration =
        mConfiguration ? mConfiguration() : sMixerConfigurationSettings();
    if (!(configuration != mMixerConfiguration))
        return false;
    // The order matters: the old links go first, while their names are still held, and the
    // counters and flags are cleared before the new assignments add to them.
    RemoveMixChannelAssignments();
    ResetMixChannelCounters();
    ResetMixChannelValues();
    CreateMixChannelAssignments(configuration);
    mMixerConfiguration = configuration;
    mMixComplete = mMixesWithoutLink == NUMBER_OF_MIXES;
    // New links mean new values to wait for, even if the object was ready before. If no mix is
    // linked now, a wait that only the mixes were holding up ends here, and a pending restore
    // runs.
    if (!mMixComplete)
        SetCurrentState(RCS_WAITING_FOR_VALUES);
    else if (mCurrentState == RCS_WAITING_FOR_VALUES && mInputComplete)
        EnterReady();
    return true;
}

void cGainTrackingArchiverRestorer::ResetInputChannelCounters()
{
    mInputCount = 0;
    mInputComplete = false;
}

void cGainTrackingArchiverRestorer::ResetMixChannelCounters()
{
    mMixesWithoutLink = 0;
    mMixCount = 0;
    mMixComplete = false;
}

void cGainTrackingArchiverRestorer::ResetMixChannelValues()
{
    mMixValues.fill(false);
    mMixLinked.fill(false);
}

void cGainTrackingArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // The accepted methods form one block from 0x1000 to 0x10BF, 128 inputs followed by 64 mixes.
    if (method < M_FIRST_INPUT || method >= M_FIRST_MIX + NUMBER_OF_MIXES)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasValue(message, 1))
        return;
    const bool value = message.GetDataBufferUBYTE(0) != 0;
    if (method < M_FIRST_MIX)
    {
        mInputValues[size_t(method - M_FIRST_INPUT)] = value;
        // The value is stored in every state, but counting happens only during the wait and stops
        // once this side is complete.
        if (mCurrentState == RCS_WAITING_FOR_VALUES && !mInputComplete && ++mInputCount >= NUMBER_OF_INPUTS)
            CheckState(RCS_INPUT_CHANNEL_COMPLETE);
        return;
    }
    mMixValues[size_t(method - M_FIRST_MIX)] = value;
    // Mixes without a link are counted as already in: with 20 of them, the 44th mix message
    // completes the side.
    if (mCurrentState == RCS_WAITING_FOR_VALUES && !mMixComplete &&
        ++mMixCount + mMixesWithoutLink >= NUMBER_OF_MIXES)
        CheckState(RCS_MIX_CHANNEL_COMPLETE);
}

// Marks one side complete and enters the ready state only if the other side is complete too. If
// the mixes finish first this is traced, and the later input event makes the object ready.
void cGainTrackingArchiverRestorer::CheckState(RestorerCurrentState event)
{
    if (event == RCS_INPUT_CHANNEL_COMPLETE)
    {
        mInputComplete = true;
        if (mMixComplete)
            EnterReady();
        return;
    }
    mMixComplete = true;
    if (mInputComplete)
        EnterReady();
    else
        ERR_TRACE("MixChannelComplete was received before InputChannelComplete");
}

// Every linked value is in: a restore asked for meanwhile runs now, whichever
// values came last.
void cGainTrackingArchiverRestorer::EnterReady()
{
    SetCurrentState(RCS_READY);
    if (!mRestorePending)
        return;
    SetCurrentState(RCS_RESTORING);
    // Clears mRestorePending, so the same request does not run again at the next change to ready.
    PerformRestore();
    SetCurrentState(RCS_READY);
}

void cGainTrackingArchiverRestorer::Archive(QDir showFolder)
{
    // A store while the links are being made leaves the wait in place, so
    // that a later restore still waits for its links.
    const RestorerCurrentState before = mCurrentState;
    SetCurrentState(RCS_ARCHIVING);
    QFile file;
    if (MAR::OpenForWriting(file, showFolder, SUBDIRECTORY, GAIN_TRACKING_FILE_NAME, "Could not create path %s",
                            "Could not write to file %s"))
    {
        QTextStream stream(&file);
        // The file has a version line, 128 input lines and 64 mix lines. Mixes without a link get
        // a line too, because only the position tells which channel a line belongs to.
        stream << CURRENT_VERSION_GAIN_TRACKING_ARCHIVER_RESTORER << '\n';
        for (bool value : mInputValues)
            stream << (value ? "true" : "false") << '\n';
        for (bool value : mMixValues)
            stream << (value ? "true" : "false") << '\n';
    }
    SetCurrentState(before == RCS_WAITING_FOR_VALUES ? RCS_WAITING_FOR_VALUES : RCS_READY);
}

void cGainTrackingArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    // Kept in a member because the restore may run later, from EnterReady. A second request during
    // the wait replaces the folder, so the last one asked for is restored.
    mShowFolder = showFolder;
    if (mCurrentState != RCS_READY)
    {
        mRestorePending = true;
        return;
    }
    SetCurrentState(RCS_RESTORING);
    PerformRestore();
    SetCurrentState(RCS_READY);
}

// A missing file or another version switches gain tracking off everywhere, while a file that
// exists but cannot be opened leaves the values as they are. In each case the pending request is
// used up.
void cGainTrackingArchiverRestorer::PerformRestore()
{
    QFile file(MAR::FilePath(mShowFolder, SUBDIRECTORY, GAIN_TRACKING_FILE_NAME));
    if (!file.exists())
    {
        InitialiseGainTracking();
    }
    else if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not read from file %s", qPrintable(GAIN_TRACKING_FILE_NAME));
    }
    else
    {
        QTextStream stream(&file);
        const UBYTE version = UBYTE(MAR::LineValue(MAR::ReadLine(stream)));
        if (version != GAIN_TRACKING_ARCHIVER_RESTORER_VERSION_1)
        {
            InitialiseGainTracking();
        }
        else
        {
            // A short file restores what it carries and leaves the rest.
            for (int n = 0; n < NUMBER_OF_INPUTS + NUMBER_OF_MIXES; ++n)
            {
                const QString line = MAR::ReadLine(stream);
                if (line.isNull())
                    break;
                // Any text other than exactly "true" counts as off.
                const bool value = line == QLatin1String("true");
                const bool input = n < NUMBER_OF_INPUTS;
                const size_t index = size_t(input ? n : n - NUMBER_OF_INPUTS);
                (input ? mInputValues[index] : mMixValues[index]) = value;
                // Since the mix methods follow directly on the input methods, one sum serves both:
                // n = 130 is mix index 2 and gives 0x1082, which is M_FIRST_MIX + 2. A channel
                // without a link keeps the value here but sends nothing.
                if (input ? mInputLinked[index] : mMixLinked[index])
                    InformOtherObjectsOfNewSetting(value ? 1 : 0, UWORD(M_FIRST_INPUT + n));
            }
        }
    }
    mRestorePending = false;
}

// Clears every value, but sends the off setting only for channels that have a link.
void cGainTrackingArchiverRestorer::InitialiseGainTracking()
{
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        mInputValues[size_t(i)] = false;
        if (mInputLinked[size_t(i)])
            InformOtherObjectsOfNewSetting(0, UWORD(M_FIRST_INPUT + i));
    }
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        mMixValues[size_t(m)] = false;
        if (mMixLinked[size_t(m)])
            InformOtherObjectsOfNewSetting(0, UWORD(M_FIRST_MIX + m));
    }
}
