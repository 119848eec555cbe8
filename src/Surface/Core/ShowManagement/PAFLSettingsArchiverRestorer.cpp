/*
 * Mirrors the PAFL settings in one array of words, indexed by parameter number, and saves them as
 * a single separated line below a version line. Most links are made at construction, but those to
 * the bus delays exist just for a full Archive or Restore, which may therefore return before its
 * work is done. EntrypointMessage stores the arriving values and reports delays to
 * DynamicLinkComplete; the last one expected starts ShowArchive or ShowRestore, after which the
 * links go and the completion flag is set. Layout fixes the field order of each file version,
 * SendOrder the order in which recalled values go out.
 */
#include "Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace MAR = MirrorArchiverRestorer;

namespace PAFLSettingsArchiverRestorerDetail
{
// Where every PAFL bus listens until a show says otherwise: main 1.
constexpr UWORD DEFAULT_TARGET = UWORD(MAIN_CHANNEL) << 8;

// A rack object's name: the rack's prefix, then its numbered name.
std::string Format(const char *format, const std::string &prefix, int number)
{
    // Just the numbered part goes through the formatter; the prefix is put in front afterwards, so
    // its characters are not read as format codes.
    return prefix + QString::asprintf(format, number).toStdString();
}
} // namespace PAFLSettingsArchiverRestorerDetail

namespace PSD = PAFLSettingsArchiverRestorerDetail;

const QString &cPAFLSettingsArchiverRestorer::SUBDIRECTORY = ::SHOW_SUBFOLDER_PAFL_SETTINGS;
const QString &cPAFLSettingsArchiverRestorer::PAFL_SETTINGS_FILENAME = ::PAFL_SETTINGS_FILENAME;

cPAFLSettingsArchiverRestorer::cPAFLSettingsArchiverRestorer(const bool &partialRecall,
                                                             const std::string &rackPrefix,
                                                             tConfigurationSource configuration)
    : cMirrorArchiverRestorer("PAFL Settings Archiver Restorer", NUMBER_OF_PARAMETERS)
    , mPartialRecall(partialRecall)
    , mRackPrefix(rackPrefix)
    , mConfiguration(std::move(configuration))
{
    // The defaults go in before the links are made. In the other order they would overwrite
    // targets that the links had already brought.
    for (int b = 0; b < NUMBER_OF_PAFLS; ++b)
        mValues[size_t(M_TARGET - PARAMETER_BASE + b)] = PSD::DEFAULT_TARGET;
    CreateAssignments();
}

void cPAFLSettingsArchiverRestorer::CreateAssignments()
{
    const std::string dca = mRackPrefix + DCALevelsAndMutesProtocol::OBJECT_NAME;
    for (int b = 0; b < NUMBER_OF_PAFLS; ++b)
        Link(dca, DCALevelsAndMutesProtocol::AddMode(b), UWORD(M_PAFL_ADD_MODE + b));
    // The input AFL modes, then the output ones.
    for (int n = 0; n < 2 * NUMBER_OF_PAFLS; ++n)
        Link(dca, DCALevelsAndMutesProtocol::InputAFLMode(n), UWORD(M_INPUT_AFL_MODE + n));
    Link(dca, DCALevelsAndMutesProtocol::SIP_BUS, M_SOLO_IN_PLACE_PAFL_NUMBER);

    const std::string bank = BankSwitcherProtocol::OBJECT_NAME;
    Link(bank, BankSwitcherProtocol::PARAM_LINK_INPUT_PAFL_TO_MIX, M_LINK_INPUT_PAFL_TO_MIX);
    Link(bank, BankSwitcherProtocol::PARAM_LINK_PAFL_TO_SELECT, M_LINK_PAFL_TO_SEL);
    Link(bank, BankSwitcherProtocol::PARAM_LINK_MIX_PAFL_TO_MIX, M_LINK_MIX_PAFL_TO_MIX);
    Link(bank, BankSwitcherProtocol::PARAM_PAFL_NUMBER, M_PAFL_NUMBER);

    for (int n = 0; n < NUMBER_OF_TALK_TO_PAFLS; ++n)
    {
        // The attenuators are named from 1, their mirror parameters counted from 0: n = 0 links
        // the object numbered 1 to M_TALK_TO_PAFL_MUTE and M_TALK_TO_PAFL_ATTENUATION.
        const std::string attenuator = PSD::Format(DigitalAttenuatorProtocol::EXTERNAL_TALK_TO_PAFL_NAME, mRackPrefix, n + 1);
        Link(attenuator, DigitalAttenuatorProtocol::P_MUTE, UWORD(M_TALK_TO_PAFL_MUTE + n));
        Link(attenuator, DigitalAttenuatorProtocol::P_ATTENUATION, UWORD(M_TALK_TO_PAFL_ATTENUATION + n));
    }

    const std::string monitor = mRackPrefix + RackObjectNames::MONITOR_MIXER;
    for (int n = 0; n < NUMBER_OF_PFL_TRIMS; ++n)
        Link(monitor, MonitorMixerProtocol::PFLTrim(n), UWORD(M_PFL_TRIM + n));

    const std::string gains = mRackPrefix + MainPAFLGainsProtocol::OBJECT_NAME;
    for (int b = 0; b < NUMBER_OF_PAFLS; ++b)
        Link(gains, MainPAFLGainsProtocol::Target(b), UWORD(M_TARGET + b));
    for (int b = 0; b < NUMBER_OF_PAFLS; ++b)
        for (int m = 0; m < NUMBER_OF_MAINS; ++m)
        {
            // Each main has a block of 10 numbers and the bus is the offset within it: main 1, bus
            // 1 is M_LEFT_GAIN + 11. Layout and SendOrder repeat this sum, so the three must
            // change together.
            Link(gains, MainPAFLGainsProtocol::LeftGain(m, b), UWORD(M_LEFT_GAIN + 10 * m + b));
            Link(gains, MainPAFLGainsProtocol::RightGain(m, b), UWORD(M_RIGHT_GAIN + 10 * m + b));
        }

    // Solo in place is switched off at the end of a recall; it is no setting
    // of the show, so nothing comes back.
    RequestParameterLink(GetName(), M_SOLO_IN_PLACE_OFF, dca, DCALevelsAndMutesProtocol::SIP_STATE, false, false);
}

std::string cPAFLSettingsArchiverRestorer::DelayName(const std::string &rackPrefix,
                                                     const sMixerConfigurationSettings &configuration, int bus)
{
    // Finds the delay's number, counted from 1, by passing over the mixes in front of it: a mono
    // mix takes one place, a stereo mix or an earlier PAFL bus two. With 4 mono groups, 2 mono
    // auxes, 3 main channels, 2 stereo groups, 1 stereo aux and no FX sends, bus 0 gives 9 + 2 * 3
    // + 1 = 16 and bus 1 gives 18.
    const int mix = configuration.mNumberOfMonoGroups + configuration.mNumberOfMonoAuxes +
                    configuration.mNumberOfMonoFXSends + configuration.GetNumberOfMainMixChannels() +
                    2 * (configuration.mNumberOfStereoGroups + configuration.mNumberOfStereoAuxes +
                         configuration.mNumberOfStereoFXSends + bus) +
                    1;
    return PSD::Format(DelayProtocol::MIX_INTERMEDIATE_NAME, rackPrefix, UBYTE(mix));
}

void cPAFLSettingsArchiverRestorer::MakeDynamicLinks()
{
    // Links left by an operation that never completed go first, so that
    // every delay is linked once and answers once.
    RemoveDynamicLinks();
    // The count starts afresh, so answers to an abandoned operation do not count towards this one.
    mLinksMade = 0;
    // Asked for on every operation, because the delay names depend on how many mixes are
    // configured at that moment. Without a source, default settings are used.
    const sMixerConfigurationSettings configuration = mConfiguration ? mConfiguration() : sMixerConfigurationSettings();
    // Capped at the number of delays the mirror has parameters for.
    const int buses = std::min(int(configuration.mNumberOfPAFLs), NUMBER_OF_PAFLS);
    for (int b = 0; b < buses; ++b)
    {
        // The name is kept so that the link can be removed under the same name later, even if the
        // configuration has changed by then and would give another one.
        mLinkedDelays.push_back(DelayName(mRackPrefix, configuration, b));
        Link(mLinkedDelays.back(), DelayProtocol::P_DELAY, UWORD(M_PAFL_DELAY + b));
    }
}

void cPAFLSettingsArchiverRestorer::RemoveDynamicLinks()
{
    // The position in the list gives the bus and so the parameter; the names must stay in the
    // order in which they were linked.
    for (size_t b = 0; b < mLinkedDelays.size(); ++b)
        Link(mLinkedDelays[b], DelayProtocol::P_DELAY, UWORD(M_PAFL_DELAY + b), true);
    mLinkedDelays.clear();
}

void cPAFLSettingsArchiverRestorer::Archive(QDir showFolder)
{
    // Kept in a member because the file may be written after this call has returned, when the last
    // delay arrives.
    mShowFolder = showFolder;
    // A new request replaces one that is still waiting, whether archive or restore; at most one of
    // the two flags is set afterwards.
    mArchivePending = false;
    mRestorePending = false;
    if (!mPartialRecall)
    {
        mArchiveComplete = false;
        // Set before the links are requested, since DynamicLinkComplete looks at this flag to
        // learn what the answers are for.
        mArchivePending = true;
        MakeDynamicLinks();
        // The rest is done by DynamicLinkComplete. Until then mArchiveComplete stays false, which
        // is how a caller can see that the file is not written yet.
        if (!mLinkedDelays.empty())
            return;
        // No PAFL bus, so no delay to wait for.
        mArchivePending = false;
    }
    // Reached for a partial recall or without buses. The file still has every field; the delays
    // are written as the mirror last held them.
    ShowArchive();
    mArchiveComplete = true;
}

void cPAFLSettingsArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    mShowFolder = showFolder;
    // Both are cleared here too, so a delay that arrives late cannot start the work of an earlier
    // request.
    mArchivePending = false;
    mRestorePending = false;
    if (!mPartialRecall)
    {
        mRestoreComplete = false;
        mRestorePending = true;
        // A restore waits for the delays as well. The links must exist to carry the recalled
        // delays out, and a first answer arriving after the file was read would replace the
        // recalled value in the mirror.
        MakeDynamicLinks();
        if (!mLinkedDelays.empty())
            return;
        mRestorePending = false;
    }
    // A partial recall sends no delays, so it needs no links and finishes within the call.
    ShowRestore();
    mRestoreComplete = true;
}

void cPAFLSettingsArchiverRestorer::DynamicLinkComplete()
{
    ++mLinksMade;
    // With two buses the first answer makes the count 1 and returns, and the second makes it 2 and
    // goes on. Once the links are removed the list is empty, and further delay messages end here.
    if (mLinkedDelays.empty() || mLinksMade != int(mLinkedDelays.size()))
        return;
    if (mArchivePending)
    {
        // Cleared before the work, so that a delay message arriving meanwhile does not start it
        // again.
        mArchivePending = false;
        ShowArchive();
        RemoveDynamicLinks();
        // Set last: whoever sees the flag finds the file written and the links gone.
        mArchiveComplete = true;
    }
    else if (mRestorePending)
    {
        mRestorePending = false;
        // The links are still up at this point because the recalled delays travel over them;
        // removing them first would leave the delays at their old values.
        ShowRestore();
        RemoveDynamicLinks();
        mRestoreComplete = true;
    }
    else
    {
        ERR_TRACE("Link with nothing to complete!");
    }
}

cPAFLSettingsArchiverRestorer::eValueKind cPAFLSettingsArchiverRestorer::Kind(UWORD method)
{
    // The tests rely on the parameter blocks being numbered in rising order, each bound closing
    // the block before it. A new parameter must be placed in a block of its kind, or it is stored,
    // written and sent with the wrong width.
    if (method < PARAMETER_BASE)
        return KIND_NONE;
    if (method < M_TALK_TO_PAFL_ATTENUATION)
        return KIND_BOOL;
    if (method < M_PAFL_ADD_MODE)
        return KIND_WORD;
    if (method < M_PFL_TRIM)
        return KIND_BOOL;
    if (method < M_TARGET)
        return KIND_WORD;
    if (method < M_LEFT_GAIN)
        return KIND_TARGET;
    if (method < M_PAFL_NUMBER)
        return KIND_WORD;
    // Above the gains just these two numbers hold a value; others are left to the base class and
    // have no place in the array.
    if (method == M_PAFL_NUMBER || method == M_SOLO_IN_PLACE_PAFL_NUMBER)
        return KIND_BYTE;
    return KIND_NONE;
}

UWORD cPAFLSettingsArchiverRestorer::GetValue(UWORD method) const
{
    // The kind is checked before indexing, so a number without a value gives 0 instead of a read
    // outside the array.
    return Kind(method) == KIND_NONE ? 0 : mValues[size_t(method - PARAMETER_BASE)];
}

void cPAFLSettingsArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    const eValueKind kind = Kind(method);
    if (kind == KIND_NONE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Words and targets need two bytes, flags and bytes one. The length is checked before the
    // stored value is touched.
    const UWORD length = kind == KIND_WORD || kind == KIND_TARGET ? 2 : 1;
    if (!HasValue(message, length))
        return;
    UWORD &value = mValues[size_t(method - PARAMETER_BASE)];
    switch (kind)
    {
    // Any nonzero byte is stored as 1.
    case KIND_BOOL: value = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0; break;
    case KIND_BYTE: value = message.GetDataBufferUBYTE(0); break;
    default: value = message.GetDataBufferUWORD(0); break; // a target: type then number
    }
    // Done after storing, because the last delay may start ShowArchive at once and has to be in
    // the array by then.
    if (method >= M_PAFL_DELAY && method < M_PAFL_DELAY + NUMBER_OF_PAFLS)
        DynamicLinkComplete();
}

// --- the file ---------------------------------------------------------------

std::vector<UWORD> cPAFLSettingsArchiverRestorer::Layout(UBYTE version)
{
    // The list holds one entry per value, in file order, and ReadField walks it next to the
    // fields. The order for an existing version must not change, or its files would be read into
    // the wrong parameters.
    std::vector<UWORD> layout;
    auto range = [&layout](UWORD first, int count) {
        for (int n = 0; n < count; ++n)
            layout.push_back(UWORD(first + n));
    };
    auto modes = [&layout](int buses) {
        // Grouped by bus: add, input and output mode of bus 0, then the three of bus 1, though the
        // parameters are numbered by mode.
        for (int b = 0; b < buses; ++b)
            layout.insert(layout.end(), {UWORD(M_PAFL_ADD_MODE + b), UWORD(M_INPUT_AFL_MODE + b),
                                         UWORD(M_OUTPUT_AFL_MODE + b)});
    };
    auto gains = [&layout] {
        // The bus is the outer loop and the main the inner one, with left before right for each
        // pair.
        for (int b = 0; b < NUMBER_OF_PAFLS; ++b)
            for (int m = 0; m < NUMBER_OF_MAINS; ++m)
                layout.insert(layout.end(), {UWORD(M_LEFT_GAIN + 10 * m + b), UWORD(M_RIGHT_GAIN + 10 * m + b)});
    };
    if (version == VERSION6)
    {
        range(M_TALK_TO_PAFL_MUTE, NUMBER_OF_TALK_TO_PAFLS);
        modes(NUMBER_OF_PAFLS);
        layout.insert(layout.end(), {M_LINK_INPUT_PAFL_TO_MIX, M_LINK_MIX_PAFL_TO_MIX, M_LINK_PAFL_TO_SEL});
        range(M_TALK_TO_PAFL_ATTENUATION, NUMBER_OF_TALK_TO_PAFLS);
        range(M_PFL_TRIM, NUMBER_OF_PFL_TRIMS);
        range(M_PAFL_DELAY, NUMBER_OF_PAFLS);
        // A target is one entry here but takes two fields in the file, so the line has more fields
        // than this list has entries.
        range(M_TARGET, NUMBER_OF_PAFLS);
        gains();
        layout.insert(layout.end(), {M_PAFL_NUMBER, M_SOLO_IN_PLACE_PAFL_NUMBER});
    }
    else if (version == VERSION5 || version == VERSION4)
    {
        range(M_TALK_TO_PAFL_MUTE, 2);
        modes(NUMBER_OF_PAFLS);
        layout.insert(layout.end(), {M_LINK_INPUT_PAFL_TO_MIX, M_LINK_MIX_PAFL_TO_MIX, M_LINK_PAFL_TO_SEL});
        // Trim and delay alternate in these versions: trim 0, delay 0, trim 1, delay 1. Version 6
        // writes all trims and then all delays.
        layout.insert(layout.end(), {M_TALK_TO_PAFL_ATTENUATION, UWORD(M_TALK_TO_PAFL_ATTENUATION + 1), M_PFL_TRIM,
                                     M_PAFL_DELAY, UWORD(M_PFL_TRIM + 1), UWORD(M_PAFL_DELAY + 1)});
        gains();
        layout.push_back(M_PAFL_NUMBER);
        // The one difference between the two versions is this last field.
        if (version == VERSION5)
            layout.push_back(M_SOLO_IN_PLACE_PAFL_NUMBER);
    }
    else
    {
        layout.push_back(M_TALK_TO_PAFL_MUTE);
        // These versions describe a single bus; the modes of the others are neither read nor sent.
        modes(1);
        // Version 1 has one more field between the links. SKIP uses it up so that
        // M_LINK_PAFL_TO_SEL reads the field after it.
        if (version == VERSION1)
            layout.insert(layout.end(), {M_LINK_INPUT_PAFL_TO_MIX, M_LINK_MIX_PAFL_TO_MIX, SKIP, M_LINK_PAFL_TO_SEL});
        else
            layout.insert(layout.end(), {M_LINK_INPUT_PAFL_TO_MIX, M_LINK_MIX_PAFL_TO_MIX, M_LINK_PAFL_TO_SEL});
        layout.insert(layout.end(), {M_TALK_TO_PAFL_ATTENUATION, M_PFL_TRIM, M_PAFL_DELAY});
        // Version 3 has the gains where versions 1 and 2 have fields that are passed over: 13 in
        // version 1, 12 in version 2.
        if (version == VERSION3)
            gains();
        else
            layout.insert(layout.end(), version == VERSION1 ? 13 : 12, SKIP);
    }
    return layout;
}

std::vector<UWORD> cPAFLSettingsArchiverRestorer::SendOrder(UBYTE version, bool partial)
{
    std::vector<UWORD> order;
    auto range = [&order](UWORD first, int count) {
        for (int n = 0; n < count; ++n)
            order.push_back(UWORD(first + n));
    };
    const bool allBuses = version >= VERSION4;
    // The number of talk-to-PAFL mutes and attenuations the version carries: 8 in version 6, 2 in
    // versions 4 and 5, 1 before that.
    const int perVersion = version == VERSION6 ? 8 : allBuses ? 2 : 1;
    // A partial recall leaves out modes, levels, delays, targets and gains; the three links and
    // the bus numbers below still go out.
    if (!partial)
    {
        range(M_TALK_TO_PAFL_MUTE, perVersion);
        for (int b = 0; b < (allBuses ? NUMBER_OF_PAFLS : 1); ++b)
            order.insert(order.end(), {UWORD(M_PAFL_ADD_MODE + b), UWORD(M_INPUT_AFL_MODE + b),
                                       UWORD(M_OUTPUT_AFL_MODE + b)});
    }
    order.insert(order.end(), {M_LINK_INPUT_PAFL_TO_MIX, M_LINK_PAFL_TO_SEL, M_LINK_MIX_PAFL_TO_MIX});
    if (!partial)
    {
        range(M_TALK_TO_PAFL_ATTENUATION, perVersion);
        range(M_PFL_TRIM, allBuses ? NUMBER_OF_PFL_TRIMS : 1);
        range(M_PAFL_DELAY, allBuses ? NUMBER_OF_PAFLS : 1);
        // Sent for every version, although just version 6 stores targets: ShowRestore puts the
        // default in for the older ones.
        range(M_TARGET, NUMBER_OF_PAFLS);
        // Versions 1 and 2 carry no gains, so the present ones are left alone.
        if (version >= VERSION3)
            for (int b = 0; b < NUMBER_OF_PAFLS; ++b)
                for (int m = 0; m < NUMBER_OF_MAINS; ++m)
                    order.insert(order.end(), {UWORD(M_LEFT_GAIN + 10 * m + b), UWORD(M_RIGHT_GAIN + 10 * m + b)});
    }
    order.push_back(M_PAFL_NUMBER);
    if (version >= VERSION5)
        order.push_back(M_SOLO_IN_PLACE_PAFL_NUMBER);
    return order;
}

QString cPAFLSettingsArchiverRestorer::FormatValue(UWORD method) const
{
    const UWORD value = mValues[size_t(method - PARAMETER_BASE)];
    switch (Kind(method))
    {
    case KIND_BOOL: return value ? QStringLiteral("true") : QStringLiteral("false");
    case KIND_TARGET:
        // The high byte is the type, the low byte the number: 0x0203 is written as the two fields
        // 2 and 3.
        return QString::number(value >> 8) + QLatin1Char(DATA_SEPERATOR) + QString::number(value & 0xFF);
    default: return QString::number(value);
    }
}

bool cPAFLSettingsArchiverRestorer::ReadField(UWORD method, const QStringList &fields, int &next)
{
    // SKIP is tested first because it is a marker, not a parameter with a kind.
    const int width = method != SKIP && Kind(method) == KIND_TARGET ? 2 : 1;
    // Nothing is stored or used up when the value does not fit in what is left, so a target is
    // never taken from half its fields.
    if (next + width > fields.size())
        return false;
    const QString &field = fields.at(next);
    next += width;
    if (method == SKIP)
        return true;
    UWORD &value = mValues[size_t(method - PARAMETER_BASE)];
    switch (Kind(method))
    {
    case KIND_BOOL: value = field == QLatin1String("true") ? 1 : 0; break;
    case KIND_BYTE: value = UBYTE(MAR::LineValue(field)); break;
    // The position has already moved past both fields, so next - 1 is the second one. Fields 2 and
    // 3 give 0x0203, the reverse of FormatValue.
    case KIND_TARGET: value = UWORD((UBYTE(MAR::LineValue(field)) << 8) | UBYTE(MAR::LineValue(fields.at(next - 1))));
        break;
    default: value = UWORD(MAR::LineValue(field)); break;
    }
    return true;
}

void cPAFLSettingsArchiverRestorer::SendValue(UWORD method)
{
    const UWORD value = mValues[size_t(method - PARAMETER_BASE)];
    if (Kind(method) == KIND_BOOL || Kind(method) == KIND_BYTE)
        SendByte(method, UBYTE(value));
    else
        SendWord(method, value); // a target goes as type then number
}

void cPAFLSettingsArchiverRestorer::ShowArchive()
{
    QFile file;
    if (!MAR::OpenForWriting(file, mShowFolder, SUBDIRECTORY, PAFL_SETTINGS_FILENAME, "Could not create path %s",
                             "Could not write to file %s"))
        return;
    QTextStream stream(&file);
    stream << VERSION6 << '\n';
    // The newest layout is always written, whatever version was last read, and FormatValue
    // supplies the inner separator of a target.
    for (UWORD method : Layout(VERSION6))
        stream << FormatValue(method) << DATA_SEPERATOR;
    stream << '\n';
}

void cPAFLSettingsArchiverRestorer::ShowRestore()
{
    QFile file(MAR::FilePath(mShowFolder, SUBDIRECTORY, PAFL_SETTINGS_FILENAME));
    if (!file.exists())
    {
        // No early return here: with a missing file or one that is too new, solo in place is still
        // switched off at the end.
        ERR_TRACE("Error in reading file");
    }
    else if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(PAFL_SETTINGS_FILENAME));
        return;
    }
    else
    {
        QTextStream stream(&file);
        const UBYTE version = UBYTE(MAR::LineValue(MAR::ReadLine(stream)));
        if (version > VERSION6)
        {
            ERR_TRACE("Invalid Version");
        }
        else
        {
            const QStringList fields =
                MAR::ReadLine(stream).split(QLatin1Char(DATA_SEPERATOR), Qt::KeepEmptyParts);
            // What a short line leaves out is not sent; what a version does
            // not carry goes out as the mirror holds it.
            std::array<bool, NUMBER_OF_PARAMETERS> missing{};
            int next = 0;
            // The whole line is read into the mirror before anything is sent, and a missing field
            // is noted by parameter, since the sending order differs from the file order.
            for (UWORD method : Layout(version))
                if (!ReadField(method, fields, next) && method != SKIP)
                    missing[size_t(method - PARAMETER_BASE)] = true;
            if (version < VERSION6)
                for (int b = 0; b < NUMBER_OF_PAFLS; ++b)
                {
                    // Older files have no targets. Without this, buses would keep the ones from
                    // the show loaded before.
                    mValues[size_t(M_TARGET - PARAMETER_BASE + b)] = PSD::DEFAULT_TARGET;
                    missing[size_t(M_TARGET - PARAMETER_BASE + b)] = false;
                }
            if (version < VERSION4)
            {
                // Versions 1 to 3 do not store a bus number, so the first bus is chosen and sent.
                mValues[size_t(M_PAFL_NUMBER - PARAMETER_BASE)] = 0;
                missing[size_t(M_PAFL_NUMBER - PARAMETER_BASE)] = false;
            }
            // In a partial recall the mirror has taken every value of the file, but just the short
            // list goes out to the owners.
            for (UWORD method : SendOrder(version, mPartialRecall))
                if (!missing[size_t(method - PARAMETER_BASE)])
                    SendValue(method);
        }
    }
    SendByte(M_SOLO_IN_PLACE_OFF, 0);
}
