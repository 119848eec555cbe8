#include "QVTQtGUIComponents/ProjectUIUtility.h"

#include "Constants/SoftKeyNames.h"
#include "Constants/UserPermissionTexts.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTQtGUIComponents/RackConfiguration.h"

#include <QColor>
#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <array>

namespace ProjectUIUtilityNames
{
QString Translate(const char *context, const QString &text)
{
    return QCoreApplication::translate(context, text.toLocal8Bit().constData());
}

const char *const CHANNEL_TYPES_CONTEXT = "Channel Types";

constexpr int NUMBER_OF_STRIP_TYPES = 19;

struct sStripTypeDetail
{
    const char *mFullName;
    const char *mFullPrefix; // null: the type takes no prefix
    const char *mShortName;
    bool mShortStereoPrefix;
    UBYTE mMaximumCount;
};

// Indexed by eChannelStripType; types 0, 9, 17 and 18 have no names.
const sStripTypeDetail STRIP_TYPE_DETAILS[NUMBER_OF_STRIP_TYPES] = {
    {nullptr, nullptr, nullptr, false, 0},
    {"Input", nullptr, "Ip", false, 128},
    {"Group", "Mono", "Grp", false, 64},
    {"Group", "Stereo", "Grp", true, 32},
    {"Aux", "Mono", "Aux", false, 64},
    {"Aux", "Stereo", "Aux", true, 32},
    {"FX Send", "Mono", "FX", false, 16},
    {"FX Send", "Stereo", "FX", true, 16},
    {"Main", nullptr, "Main", false, 6},
    {nullptr, nullptr, nullptr, false, 0},
    {"Matrix", "Mono", "Mtx", false, 64},
    {"Matrix", "Stereo", "Mtx", true, 32},
    {"FX Return", nullptr, "FXRet", false, 16},
    {"DCA", nullptr, "DCA", false, 24},
    {"Wedge", "Mono", "PAFL", false, 1},
    {"IEM", "Stereo", "PAFL", false, 1},
    {"MIDI", nullptr, "MIDI", false, 32},
    {nullptr, nullptr, nullptr, false, 0},
    {nullptr, nullptr, nullptr, false, 0},
};

const sStripTypeDetail *FindStripType(eChannelStripType type)
{
    if (type < 0 || type >= NUMBER_OF_STRIP_TYPES)
        return nullptr;
    return &STRIP_TYPE_DETAILS[type];
}

sChannelStripKey MakeKey(eChannelStripType type, int number)
{
    return {type, UBYTE(number & 0xFF)};
}

// Empty entries are the values that have no text at all.
bool HasPermissionText(int permission)
{
    return permission >= 0 && permission < NUMBER_OF_USER_PERMISSIONS && !USER_PERMISSION_NAMES[permission].isEmpty();
}
} // namespace ProjectUIUtilityNames

QString cProjectUIUtility::GetUserPermissionName(int permission)
{
    if (!ProjectUIUtilityNames::HasPermissionText(permission))
    {
        ERR_TRACE("Unknown user permission %d", permission);
        return QString();
    }
    return ProjectUIUtilityNames::Translate(USER_PERMISSION_NAMES_CONTEXT, USER_PERMISSION_NAMES[permission]);
}

QString cProjectUIUtility::GetUserPermissionDescription(int permission)
{
    if (!ProjectUIUtilityNames::HasPermissionText(permission))
    {
        ERR_TRACE("Unknown user permission %d", permission);
        return QString();
    }
    return ProjectUIUtilityNames::Translate(USER_PERMISSION_DESCRIPTIONS_CONTEXT, USER_PERMISSION_DESCRIPTIONS[permission]);
}

QString cProjectUIUtility::GetSoftkeyFunctionName(int function)
{
    if (function < 0 || function >= NUMBER_OF_SOFT_FUNCTIONS || SOFTKEY_FUNCTION_NAMES[function].isEmpty())
    {
        ERR_TRACE("Unknown Softkey Function %d", function);
        return QString();
    }
    return ProjectUIUtilityNames::Translate(SOFTKEY_FUNCTION_NAMES_CONTEXT, SOFTKEY_FUNCTION_NAMES[function]);
}

QString cProjectUIUtility::GetChannelTypeFullName(eChannelStripType type, bool withPrefix)
{
    const ProjectUIUtilityNames::sStripTypeDetail *detail = ProjectUIUtilityNames::FindStripType(type);
    if (!detail || !detail->mFullName)
        return QCoreApplication::translate(ProjectUIUtilityNames::CHANNEL_TYPES_CONTEXT, "Unused");
    const QString name = QCoreApplication::translate(ProjectUIUtilityNames::CHANNEL_TYPES_CONTEXT, detail->mFullName);
    if (!withPrefix || !detail->mFullPrefix)
        return name;
    return QCoreApplication::translate(ProjectUIUtilityNames::CHANNEL_TYPES_CONTEXT, "%1 %2", "%1:Stereo prefix, %2:Channel type")
        .arg(QCoreApplication::translate(ProjectUIUtilityNames::CHANNEL_TYPES_CONTEXT, detail->mFullPrefix), name);
}

QString cProjectUIUtility::GetChannelTypeFullMonoPrefix()
{
    return QCoreApplication::translate(ProjectUIUtilityNames::CHANNEL_TYPES_CONTEXT, "Mono");
}

QString cProjectUIUtility::GetChannelTypeFullStereoPrefix()
{
    return QCoreApplication::translate(ProjectUIUtilityNames::CHANNEL_TYPES_CONTEXT, "Stereo");
}

QString cProjectUIUtility::GetChannelTypeShortName(eChannelStripType type, bool withStereoPrefix)
{
    const ProjectUIUtilityNames::sStripTypeDetail *detail = ProjectUIUtilityNames::FindStripType(type);
    if (!detail || !detail->mShortName)
        return QCoreApplication::translate(ProjectUIUtilityNames::CHANNEL_TYPES_CONTEXT, "");
    const QString name = QCoreApplication::translate(ProjectUIUtilityNames::CHANNEL_TYPES_CONTEXT, detail->mShortName);
    if (!withStereoPrefix || !detail->mShortStereoPrefix)
        return name;
    return QCoreApplication::translate(ProjectUIUtilityNames::CHANNEL_TYPES_CONTEXT, "%1%2", "%1:Short stereo prefix, %2:Short channel type")
        .arg(GetChannelTypeShortStereoPrefix(), name);
}

QString cProjectUIUtility::GetChannelTypeShortStereoPrefix()
{
    return QCoreApplication::translate(ProjectUIUtilityNames::CHANNEL_TYPES_CONTEXT, "St");
}

QString cProjectUIUtility::GetStereoSideSuffix(bool isStereo, bool isLeft, bool withLeadingBlank)
{
    if (!isStereo)
        return QString();
    const QString side = isLeft ? QObject::tr("Left", "Channel name suffix") : QObject::tr("Right", "Channel name suffix");
    return withLeadingBlank ? QStringLiteral(" ") + side : side;
}

QString cProjectUIUtility::GetStereoSideShortSuffix(bool isStereo, bool isLeft)
{
    if (!isStereo)
        return QString();
    return isLeft ? QObject::tr("L", "Channel name suffix") : QObject::tr("R", "Channel name suffix");
}

eLCDBacklightColours cProjectUIUtility::GetChannelStripDefaultColour(eChannelStripType type)
{
    return ChannelStripDefaultColour(type);
}

const QColor &cProjectUIUtility::GetQColour(eLCDBacklightColours colour)
{
    // Index 0 is also the colour of every value outside 1-7.
    static const std::array<QColor, 8> COLOURS = [] {
        std::array<QColor, 8> colours;
        for (int code = 0; code < 8; ++code)
            colours[size_t(code)] = QColor(QRgb(LCDBacklightDisplayRGB(code)));
        return colours;
    }();
    const int index = int(colour);
    return COLOURS[index >= 1 && index <= 7 ? size_t(index) : 0];
}

UBYTE cProjectUIUtility::GetMaximumNumberOfChannelStripType(eChannelStripType type)
{
    const ProjectUIUtilityNames::sStripTypeDetail *detail = ProjectUIUtilityNames::FindStripType(type);
    if (type != NO_CHANNEL_STRIP && (!detail || detail->mMaximumCount == 0))
    {
        ERR_TRACE("Unhandled ChannelStripType:%d", int(type));
        return 0;
    }
    return detail->mMaximumCount;
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioSource(const sAudioSource &source)
{
    const int number = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_INPUT_DIRECT_OUT:
    case SOURCE_INPUT_INSERT_SEND_1:
    case SOURCE_INPUT_INSERT_SEND_2:
        return ProjectUIUtilityNames::MakeKey(INPUT_CHANNEL, number);
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return ProjectUIUtilityNames::MakeKey(MONO_GROUP_CHANNEL, number);
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return ProjectUIUtilityNames::MakeKey(STEREO_GROUP_CHANNEL, number / 2);
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return ProjectUIUtilityNames::MakeKey(MONO_AUX_CHANNEL, number);
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return ProjectUIUtilityNames::MakeKey(STEREO_AUX_CHANNEL, number / 2);
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
    {
        // The right half of a stereo main belongs to its left half's strip.
        const sMixerConfigurationSettings configuration = sRackConfiguration::Current().mMixerConfiguration;
        if (number < configuration.GetNumberOfMainMixChannels() && configuration.mMainLRStereo)
        {
            if (number == 1)
                return ProjectUIUtilityNames::MakeKey(MAIN_CHANNEL, 0);
            if (number == 5)
                return ProjectUIUtilityNames::MakeKey(MAIN_CHANNEL, 4);
        }
        return ProjectUIUtilityNames::MakeKey(MAIN_CHANNEL, number);
    }
    case SOURCE_MONO_MATRIX:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return ProjectUIUtilityNames::MakeKey(MONO_MATRIX_CHANNEL, number);
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return ProjectUIUtilityNames::MakeKey(STEREO_MATRIX_CHANNEL, number / 2);
    case SOURCE_FX_SEND:
    {
        const sMixerConfigurationSettings configuration = sRackConfiguration::Current().mMixerConfiguration;
        const int mono = configuration.mNumberOfMonoFXSends;
        const int stereo = configuration.mNumberOfStereoFXSends;
        if (number < mono)
            return ProjectUIUtilityNames::MakeKey(MONO_FX_SEND_CHANNEL, number);
        if (number < mono + stereo)
            return ProjectUIUtilityNames::MakeKey(STEREO_FX_SEND_CHANNEL, number - mono);
        return UNUSED_CHANNEL_KEY;
    }
    case SOURCE_WEDGE:
        return ProjectUIUtilityNames::MakeKey(MONO_WEDGE_CHANNEL, 0);
    case SOURCE_IEM:
        return ProjectUIUtilityNames::MakeKey(STEREO_IEM_CHANNEL, 0);
    default:
        return UNUSED_CHANNEL_KEY;
    }
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioTarget(const sAudioTarget &target)
{
    const int number = target.mTargetNumber;
    switch (target.mTargetType)
    {
    case TARGET_INPUT_SOURCE_A:
    case TARGET_INPUT_VIRTUAL_SOURCE:
    case TARGET_INPUT_INSERT_RETURN_1:
    case TARGET_INPUT_INSERT_RETURN_2:
    case TARGET_INPUT_SOURCE_B:
    case TARGET_INPUT_SOURCE_C:
    case TARGET_INPUT_SOURCE_D:
        return ProjectUIUtilityNames::MakeKey(INPUT_CHANNEL, number);
    case TARGET_FX_RETURN_INPUT:
        return ProjectUIUtilityNames::MakeKey(FX_RETURN_CHANNEL, number / 2);
    case TARGET_MONO_GROUP_INSERT_RETURN:
    case TARGET_MONO_GROUP_EXTERNAL_INPUT:
        return ProjectUIUtilityNames::MakeKey(MONO_GROUP_CHANNEL, number);
    case TARGET_STEREO_GROUP_INSERT_RETURN_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_GROUP_EXTERNAL_INPUT_RIGHT:
        return ProjectUIUtilityNames::MakeKey(STEREO_GROUP_CHANNEL, number);
    case TARGET_MONO_AUX_INSERT_RETURN:
    case TARGET_MONO_AUX_EXTERNAL_INPUT:
        return ProjectUIUtilityNames::MakeKey(MONO_AUX_CHANNEL, number);
    case TARGET_STEREO_AUX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT:
        return ProjectUIUtilityNames::MakeKey(STEREO_AUX_CHANNEL, number);
    case TARGET_MAIN_INSERT_RETURN:
    case TARGET_MAIN_EXTERNAL_INPUT:
    {
        const sMixerConfigurationSettings configuration = sRackConfiguration::Current().mMixerConfiguration;
        const UBYTE mix = configuration.GetNumberOfMixChannel(MAIN_CHANNEL, UBYTE(number & 0xFF));
        return ProjectUIUtilityNames::MakeKey(MAIN_CHANNEL, configuration.GetChannelStripTypeNumberFromMixNumber(mix));
    }
    case TARGET_MONO_MATRIX_INSERT_RETURN:
    case TARGET_MONO_MATRIX_EXTERNAL_INPUT:
        return ProjectUIUtilityNames::MakeKey(MONO_MATRIX_CHANNEL, number);
    case TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_MATRIX_EXTERNAL_INPUT_RIGHT:
        return ProjectUIUtilityNames::MakeKey(STEREO_MATRIX_CHANNEL, number);
    default:
        return UNUSED_CHANNEL_KEY;
    }
}

bool cProjectUIUtility::IsChannelStripKeyInCurrentConfig(const sChannelStripKey &key)
{
    if (sMixerConfigurationSettings::IsCountedMixType(key.mChannelStripType))
        return sRackConfiguration::Current().mMixerConfiguration.DoesMixChannelExist(key.mChannelStripType,
                                                                                     key.mChannelStripNumber);
    switch (key.mChannelStripType)
    {
    case NO_CHANNEL_STRIP:
        return false;
    case INPUT_CHANNEL:
        return key.mChannelStripNumber < 128;
    case MAIN_CHANNEL:
        return sRackConfiguration::Current().mMixerConfiguration.IsMainChannelStripNumberValid(key.mChannelStripNumber);
    case STEREO_PAFL_CHANNEL:
        return key.mChannelStripNumber < sRackConfiguration::Current().mMixerConfiguration.mNumberOfPAFLs;
    default:
        return true;
    }
}
