/*
 * Describes an option card from its type number, with a fixed table supplying the base name and
 * the channel counts each way. The static lookups need no card object, and the members in the
 * header pass their own type and id to them. Apart from that, a card holds a version text that
 * UpdateVersionString replaces and announces.
 */
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <QCoreApplication>

namespace OptionCardDetail
{
// Has to equal the context literal in the QT_TRANSLATE_NOOP entries. Translations are filed under
// that literal, and a different context here would leave the names untranslated.
constexpr const char *CONTEXT = "I/O Port Card Status";

// The enum value is the index, so rows must stay in enum order: type 11 reads the row with 2
// inputs and 8 outputs.
struct sCardType
{
    const char *mName;
    int mInputs;
    int mOutputs;
};
// By type; the names of 16 and 17 depend on the card id.
constexpr sCardType TYPES[OPTION_CARD_LAST + 1] = {
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "No I/O Port Card Fitted"), 0, 0},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "Ethersound"), 64, 64},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "ZEL"), 64, 64},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "MADI"), 64, 64},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "MMO"), 64, 64},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "Dante"), 64, 64},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "Waves"), 64, 64},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "Zorvane"), 128, 128},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "Waves V3"), 128, 128},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "Ostrena"), 128, 128},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "AES XLR 10 Out"), 0, 10},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "AES XLR 2 In 8 Out"), 2, 8},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "AES XLR 4 In 6 Out"), 4, 6},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "AES XLR 6 In 4 Out"), 6, 4},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "Orvalis"), 128, 128},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "PX Link"), 128, 128},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "Dante 128x128"), 128, 128},
    {QT_TRANSLATE_NOOP("I/O Port Card Status", "Dante 64x64"), 64, 64}};
constexpr const char *DANTE_128_V3 = QT_TRANSLATE_NOOP("I/O Port Card Status", "Dante 128x128 V3");
constexpr const char *DANTE_64_V3 = QT_TRANSLATE_NOOP("I/O Port Card Status", "Dante 64x64 V3");
// A type the table does not know carries the widest card's channels.
constexpr int UNKNOWN_TYPE_CHANNELS = 128;

// Guards each table access, since the enum's int base lets it hold values outside the table.
bool Known(eOptionCardType type) { return type >= OPTION_CARD_NONE && type <= OPTION_CARD_LAST; }
} // namespace OptionCardDetail

cOptionCard::cOptionCard(eOptionCardType type, UBYTE cardId, const char *name, UWORD numberOfParameters,
                         bool receivesTicks)
    : QObject(nullptr), cNetObject(name, numberOfParameters, receivesTicks, false), mType(type), mCardID(cardId)
{
    setObjectName(QString::fromLatin1(name));
}

cOptionCard::~cOptionCard() = default;

QString cOptionCard::GetOptionCardName(eOptionCardType type, UBYTE cardId)
{
    using namespace OptionCardDetail;
    if (!Known(type))
    {
        ERR_TRACE("Invalid Option Card Type = %d", int(type));
        return QString();
    }
    const char *name = TYPES[type].mName;
    // The card id counts only together with its type: type 17 with id 38 is "Dante 64x64 V3", but
    // with id 36 it stays "Dante 64x64".
    if (type == OPTION_CARD_DANTE_128 && (cardId == 36 || cardId == 44))
        name = DANTE_128_V3;
    else if (type == OPTION_CARD_DANTE_64 && (cardId == 38 || cardId == 45))
        name = DANTE_64_V3;
    // Translated on each call, so the result follows the translators installed at that moment.
    return QCoreApplication::translate(CONTEXT, name);
}

int cOptionCard::MaximumInputs(eOptionCardType type)
{
    return OptionCardDetail::Known(type) ? OptionCardDetail::TYPES[type].mInputs
                                         : OptionCardDetail::UNKNOWN_TYPE_CHANNELS;
}

int cOptionCard::MaximumOutputs(eOptionCardType type)
{
    return OptionCardDetail::Known(type) ? OptionCardDetail::TYPES[type].mOutputs
                                         : OptionCardDetail::UNKNOWN_TYPE_CHANNELS;
}

void cOptionCard::UpdateVersionString(QString version)
{
    // Stored before the signal, so a directly connected slot reads the new text. The signal is
    // sent even when the text is unchanged.
    mVersion = version;
    emit VersionChanged();
}
