/*
 * Turns stored settings into positions in the choice lists and writes new choices back as unit
 * types and card idents. Build() fills the lists first, because the Load methods search them for
 * the stored values and note the position found, or -1. The basic and the full set-up write the
 * settings and then load the unit types again. The full set-up, which includes the option cards,
 * also ends the event loop for a new pass, while an expander change is handed to the installed
 * loader at once.
 */
#include "QVTEditor/Application/OfflineSystemManager.h"

#include "Constants/SettingsKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "QVTEditor/Application/CardIdentHandler.h"
#include "QVTEditor/Application/IOPortCardType.h"
#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"
#include "QVTEditor/FileLocations/FileLocations.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace
{
struct sCardRow
{
    UBYTE mIdent;
    const char *mName;
    // Further idents registered together with the row's own: "Dante 128x128" goes in under 0x20
    // and brings 0x24, 0x28 and 0x2C with it.
    std::vector<UBYTE> mExtraIdents;
};

// The "None" row carries the same ident as NO_CARD_IDENT, so a port stored as empty still matches
// a card type of its own.
const sCardRow CARD_ROWS[] = {
    {0x3F, "None", {}},
    {0x03, "ZEL", {}},
    {0x04, "MADI", {}},
    {0x02, "Ethersound", {}},
    {0x08, "Ethersound V1", {}},
    {0x0B, "Dante", {}},
    {0x0E, "Waves 2", {}},
    {0x0F, "Waves", {}},
    {0x11, "Zorvane", {}},
    {0x12, "Waves 3", {}},
    {0x19, "Ostrena", {}},
    {0x1C, "AES XLR 10 Out", {}},
    {0x1D, "AES XLR 2 In 8 Out", {}},
    {0x1E, "AES XLR 4 In 6 Out", {}},
    {0x1F, "AES XLR 6 In 4 Out", {}},
    {0x1A, "Orvalis", {}},
    {0x1B, "PX Link", {}},
    {0x20, "Dante 128x128", {0x24, 0x28, 0x2C}},
    {0x22, "Dante 64x64", {0x26, 0x2A, 0x2D}},
};
// An additional row that Build() registers after the table, and only when the marker file exists.
const sCardRow NEW_CARD_ROW = {0x1B, "PXLink", {}};

struct sPX40Row
{
    UBYTE mIdent;
    const char *mName;
};
// The order here gives the positions QML works with. They differ from the idents: ident 3 sits at
// position 1 and ident 1 at position 3.
const sPX40Row PX40_ROWS[] = {
    {0, "Empty"}, {3, "Digital In"}, {4, "Digital Out"}, {1, "Analogue In"}, {2, "Analogue Out"},
};

const eUnitType RACK_TYPES[] = {UNIT_TYPE_HV0,   UNIT_TYPE_HV20,  UNIT_TYPE_HV30, UNIT_TYPE_HV40,
                                UNIT_TYPE_KHV20, UNIT_TYPE_KHV30, UNIT_TYPE_KHV40};
const eUnitType SURFACE_TYPES[] = {UNIT_TYPE_V4200, UNIT_TYPE_V6200, UNIT_TYPE_V8200,
                                   UNIT_TYPE_L1800, UNIT_TYPE_L2800, UNIT_TYPE_L3800};

// Searches from the end, so of two entries with the same type the later one wins; null entries are
// passed over. In the rack list UNIT_TYPE_HV30 gives 2, and a type that is not listed gives -1.
int LastIndexOfType(const QQmlObjectListModel<cUnitType> *model, int type)
{
    for (int i = model->count() - 1; i >= 0; --i)
    {
        const cUnitType *entry = model->at(i);
        if (entry != nullptr && entry->mType == type)
            return i;
    }
    return -1;
}

// Hexadecimal without prefix or padding: 0x3F becomes "3f" and 0x0B becomes "b". LoadOptionCards()
// parses with base 16, so the two must stay in step.
QString IdentText(UBYTE ident)
{
    return QString::number(ident, 16);
}

// Lists written by hand or by an older program may be short: a missing
// entry counts as "0", which is no known card.
QStringList PaddedList(const QStringList &list, int count)
{
    // mid() also cuts off surplus entries, so the result has exactly `count` of them: {"3"} with a
    // count of 3 becomes {"3", "0", "0"}.
    QStringList padded = list.mid(0, count);
    while (padded.size() < count)
        padded.append(QStringLiteral("0"));
    return padded;
}

// One loader shared by the whole process, created on first use and so independent of the order of
// static initialisation. It is empty until one is installed, which setPX40Setup() tests before
// calling it.
cOfflineSystemManager::tVirtualDeviceLoader &VirtualDeviceLoader()
{
    static cOfflineSystemManager::tVirtualDeviceLoader loader;
    return loader;
}
} // namespace

const char *const cOfflineSystemManager::NEW_OPTION_CARDS_MARKER = "AllowNewOptionCards";

void cOfflineSystemManager::SetVirtualStrondDeviceLoader(tVirtualDeviceLoader loader)
{
    VirtualDeviceLoader() = std::move(loader);
}

cOfflineSystemManager::cOfflineSystemManager(QObject *parent)
    : cOfflineSystemManager(parent, cFileLocations::DataDirectory())
{
}

cOfflineSystemManager::cOfflineSystemManager(QObject *parent, const QString &dataDirectory)
    : QObject(parent)
    , mCardIdentHandler(new cCardIdentHandler(this))
    , mVodAzuvTypes(new QQmlObjectListModel<cUnitType>(this))
    , mSurfaceTypes(new QQmlObjectListModel<cUnitType>(this))
    , mPX40CardTypes(new QQmlObjectListModel<cPX40Card>(this))
{
    Build(dataDirectory);
}

cOfflineSystemManager::~cOfflineSystemManager() = default;

void cOfflineSystemManager::Build(const QString &dataDirectory)
{
    for (eUnitType type : SURFACE_TYPES)
        mSurfaceTypes->append(new cUnitType(type, this));
    for (eUnitType type : RACK_TYPES)
        mVodAzuvTypes->append(new cUnitType(type, this));

    for (const sCardRow &row : CARD_ROWS)
        mCardIdentHandler->AddPortCardType(
            new cIOPortCardType(row.mIdent, QString::fromLatin1(row.mName), mCardIdentHandler), row.mExtraIdents);
    if (QFileInfo::exists(dataDirectory + QLatin1String(NEW_OPTION_CARDS_MARKER)))
        mCardIdentHandler->AddPortCardType(
            new cIOPortCardType(NEW_CARD_ROW.mIdent, QString::fromLatin1(NEW_CARD_ROW.mName), mCardIdentHandler),
            NEW_CARD_ROW.mExtraIdents);

    // The Load methods assign by position and need the entries to exist already. The zeros are
    // placeholders that the calls below overwrite.
    for (int i = 0; i < IO_PORT_COUNT; ++i)
        mOptionCardIndexes.append(0);
    for (const sPX40Row &row : PX40_ROWS)
        mPX40CardTypes->append(new cPX40Card(row.mIdent, QString::fromLatin1(row.mName), this));
    for (int port = 0; port < PX40_PORT_COUNT; ++port)
    {
        mPX40Connected.append(false);
        mPX40CardIndexes[port] = QList<int>{0, 0, 0, 0};
    }

    // These run during construction, before anyone can connect to this object, so their signals
    // reach nobody and the first values must be read through the getters.
    LoadCurrentVodAzuvType();
    LoadCurrentSurfaceType();
    LoadOptionCards();
    LoadPX40Details();
}

QObject *cOfflineSystemManager::vodAzuvTypes() const { return mVodAzuvTypes; }
QObject *cOfflineSystemManager::surfaceTypes() const { return mSurfaceTypes; }
QObject *cOfflineSystemManager::ioPortCardTypes() const { return mCardIdentHandler->mPortCardTypes; }
QObject *cOfflineSystemManager::px40CardTypes() const { return mPX40CardTypes; }

bool cOfflineSystemManager::showInitialSetup() const
{
    return cApplicationSettings::ShowInitialSetup();
}

// The stored type is kept even when the list does not contain it; only the position then becomes
// -1. The signal goes out on each load, whether or not the position moved.
void cOfflineSystemManager::LoadCurrentVodAzuvType()
{
    mVodAzuvUnitType = cApplicationSettings::MixRackId();
    mCurrentVodAzuvType = LastIndexOfType(mVodAzuvTypes, mVodAzuvUnitType);
    emit currentVodAzuvTypeChanged(mCurrentVodAzuvType);
}

void cOfflineSystemManager::LoadCurrentSurfaceType()
{
    mSurfaceUnitType = cApplicationSettings::ConsoleId();
    mCurrentSurfaceType = LastIndexOfType(mSurfaceTypes, mSurfaceUnitType);
    emit currentSurfaceTypeChanged(mCurrentSurfaceType);
}

void cOfflineSystemManager::LoadOptionCards()
{
    // Never stored, both lists are empty: every port then reads "0", which
    // is no known card.
    const QStringList rack = cApplicationSettings::MixRackOptionCards();
    const QStringList surface = cApplicationSettings::SurfaceOptionCards();
    const bool stored = !rack.isEmpty() || !surface.isEmpty();
    // Two empty lists pass silently. A rack list of two entries beside a full surface list is
    // reported, as is an empty list beside a filled one.
    if (stored && (rack.size() < RACK_IO_PORT_COUNT || surface.size() < IO_PORT_COUNT - RACK_IO_PORT_COUNT))
        TRACE("Short option-card lists in the settings (%d rack, %d surface): missing ports have no card",
              static_cast<int>(rack.size()), static_cast<int>(surface.size()));
    // Each list is padded on its own so that the surface ports stay at positions 3 and 4. Joining
    // first would let a short rack list pull surface idents into rack ports.
    const QStringList joined =
        PaddedList(rack, RACK_IO_PORT_COUNT) + PaddedList(surface, IO_PORT_COUNT - RACK_IO_PORT_COUNT);
    for (int position = 0; position < IO_PORT_COUNT; ++position)
    {
        // Text that is not hexadecimal parses as 0, and the mask keeps the low byte: "1b" gives
        // 0x1B.
        const UBYTE ident = static_cast<UBYTE>(joined.at(position).toUInt(nullptr, 16) & 0xFF);
        int index = -1;
        mCardIdentHandler->GetPortCardTypeIndexForIdent(ident, index);
        mOptionCardIndexes[position] = index;
    }
}

// Reads all link ports again, not just a changed one, and emits no signal: a caller has to ask the
// slots again to see new values.
void cOfflineSystemManager::LoadPX40Details()
{
    for (int port = 0; port < PX40_PORT_COUNT; ++port)
    {
        mPX40Connected[port] = cApplicationSettings::ExpanderConnected(port);
        QList<int> &slotIndexes = mPX40CardIndexes[port];
        for (int slot = 0; slot < PX40_SLOT_COUNT; ++slot)
        {
            const UBYTE id = static_cast<UBYTE>(cApplicationSettings::ExpanderSlotCardId(port, slot) & 0xFF);
            int index = -1;
            // The last match wins, as in LastIndexOfType(). Id 4 gives position 2, and an id
            // without a row, such as 9, leaves -1.
            for (int i = mPX40CardTypes->count() - 1; i >= 0; --i)
            {
                const cPX40Card *card = mPX40CardTypes->at(i);
                if (card != nullptr && card->mIdent == id)
                {
                    index = i;
                    break;
                }
            }
            slotIndexes[slot] = index;
        }
    }
}

// Slot counts from 1, unlike the expander calls, which count from 0: Slot 4 reads position 3, the
// first surface port. The result -1 means either a wrong Slot or a card that is not known.
int cOfflineSystemManager::currentOptionCardIndex(int Slot) const
{
    if (Slot < 1 || Slot > IO_PORT_COUNT)
    {
        TRACE("No I/O port %d", Slot);
        return -1;
    }
    return mOptionCardIndexes.at(Slot - 1);
}

bool cOfflineSystemManager::currentPX40Connected(int Port) const
{
    if (Port < 0 || Port >= PX40_PORT_COUNT)
    {
        TRACE("No expander link port %d", Port);
        return false;
    }
    return mPX40Connected.at(Port);
}

int cOfflineSystemManager::currentPX40CardIndex(int Port, int Slot) const
{
    // find() works on a const map and adds no entry for an unknown port, as operator[] would on a
    // mutable one.
    const auto it = mPX40CardIndexes.find(Port);
    if (it == mPX40CardIndexes.end() || Slot < 0 || Slot >= it->second.size())
    {
        TRACE("No expander slot %d on link port %d", Slot, Port);
        return -1;
    }
    return it->second.at(Slot);
}

void cOfflineSystemManager::setShowInitialSetup(bool showInitialSetup)
{
    QSettings().setValue(SETTINGS_SHOW_INITIAL_SETUP, showInitialSetup);
    emit showInitialSetupChanged(showInitialSetup);
}

// Leaves the option cards alone and asks for no new pass; setupSelected() reports the choice
// instead. The inner block ends the QSettings object before the settings are read again.
void cOfflineSystemManager::setBasicOfflineSetup(int VodAzuvUnitType, int SurfaceUnitType, bool ShowDialogOnStartup)
{
    {
        QSettings settings;
        settings.setValue(SETTINGS_MIX_RACK_ID, VodAzuvUnitType);
        settings.setValue(SETTINGS_CONSOLE_ID, SurfaceUnitType);
        settings.setValue(SETTINGS_SHOW_INITIAL_SETUP, ShowDialogOnStartup);
    }
    LoadCurrentVodAzuvType();
    LoadCurrentSurfaceType();
    emit setupSelected();
}

// Takes the idents out of the card objects in port order and leaves storing and restarting to the
// overload below. A null card does not stop the set-up.
void cOfflineSystemManager::setOfflineSetup(int VodAzuvUnitType, int SurfaceUnitType, cIOPortCardType *IOPortCard1,
                                            cIOPortCardType *IOPortCard2, cIOPortCardType *IOPortCard3,
                                            cIOPortCardType *IOPortCard4, cIOPortCardType *IOPortCard5)
{
    QList<UBYTE> idents;
    const cIOPortCardType *cards[IO_PORT_COUNT] = {IOPortCard1, IOPortCard2, IOPortCard3, IOPortCard4, IOPortCard5};
    for (int port = 0; port < IO_PORT_COUNT; ++port)
    {
        if (cards[port] == nullptr)
        {
            TRACE("No card given for I/O port %d: stored as no card", port + 1);
            idents.append(NO_CARD_IDENT);
        }
        else
        {
            idents.append(cards[port]->mIdent);
        }
    }
    setOfflineSetup(VodAzuvUnitType, SurfaceUnitType, idents);
}

void cOfflineSystemManager::setOfflineSetup(int vodAzuvUnitType, int surfaceUnitType, QList<UBYTE> idents)
{
    // The fixed positions up to 4 are accessed below, so a short list must be filled first.
    // Entries after the fifth are ignored, and the caller's list is untouched because `idents` is
    // a copy.
    if (idents.size() < IO_PORT_COUNT)
    {
        TRACE("Only %d option-card idents given: the other ports have no card", static_cast<int>(idents.size()));
        while (idents.size() < IO_PORT_COUNT)
            idents.append(NO_CARD_IDENT);
    }
    // Compact models lose the cards of ports 2 and 3 (rack) and 5 (surface), whatever was passed
    // in. With both compact, {0x02, 0x03, 0x04, 0x0B, 0x0F} is stored as "2", "3f", "3f" and "b",
    // "3f".
    if (IsCompactRack(vodAzuvUnitType))
    {
        idents[1] = NO_CARD_IDENT;
        idents[2] = NO_CARD_IDENT;
    }
    if (IsCompactSurface(surfaceUnitType))
        idents[4] = NO_CARD_IDENT;

    {
        QSettings settings;
        settings.setValue(SETTINGS_MIX_RACK_ID, vodAzuvUnitType);
        settings.setValue(SETTINGS_CONSOLE_ID, surfaceUnitType);
        settings.setValue(SETTINGS_MIX_RACK_OPTION_CARDS,
                          QStringList{IdentText(idents[0]), IdentText(idents[1]), IdentText(idents[2])});
        settings.setValue(SETTINGS_SURFACE_OPTION_CARDS, QStringList{IdentText(idents[3]), IdentText(idents[4])});
    }
    // The option-card positions are not loaded here, so this object goes on reporting the earlier
    // cards.
    LoadCurrentVodAzuvType();
    LoadCurrentSurfaceType();

    // Set before quit() so that the flag already stands when the event loop returns.
    cApplicationLauncher::mRestartApplication = true;
    QCoreApplication::quit();
}

void cOfflineSystemManager::setPX40Setup(int Port, bool Connected, cPX40Card *Card1, cPX40Card *Card2,
                                         cPX40Card *Card3, cPX40Card *Card4)
{
    const cPX40Card *cards[PX40_SLOT_COUNT] = {Card1, Card2, Card3, Card4};
    int ids[PX40_SLOT_COUNT];
    // A null card is stored as 0, the ident of the "Empty" row, and so loads back as position 0.
    for (int slot = 0; slot < PX40_SLOT_COUNT; ++slot)
        ids[slot] = cards[slot] != nullptr ? cards[slot]->mIdent : 0;
    qDebug() << "setPX40Setup( Port:" << Port << "Connected:" << (Connected ? "true" : "false") << "Cards:" << ids[0]
             << ids[1] << ids[2] << ids[3] << ")";
    {
        QSettings settings;
        settings.setValue(SETTINGS_EXPANDER_CONNECTED_FORMAT.arg(Port), Connected);
        // Each arg() fills the lowest-numbered place marker left, so the port must be given before
        // the slot.
        for (int slot = 0; slot < PX40_SLOT_COUNT; ++slot)
            settings.setValue(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(Port).arg(slot), ids[slot]);
    }
    // Called only after the settings are written, because the loader reads the expander from them.
    // Ports 0 and 1 are rack link positions 0 and 4, port 2 is surface position 0; another port
    // number calls nothing.
    const tVirtualDeviceLoader &loader = VirtualDeviceLoader();
    if (loader)
    {
        if (Port == 0)
            loader(true, 0);
        else if (Port == 1)
            loader(true, 4);
        else if (Port == 2)
            loader(false, 0);
    }
    LoadPX40Details();
}

QList<UBYTE> cOfflineSystemManager::GetIOPortCardIdents() const
{
    QList<UBYTE> idents;
    for (int index : mOptionCardIndexes)
    {
        const cIOPortCardType *card = mCardIdentHandler->GetPortCardType(index);
        // A port stored as empty has the type "None" and gives 0x3F, while 0 stands for an ident
        // that matched no type. Callers must expect both.
        idents.append(card != nullptr ? card->mIdent : 0);
    }
    return idents;
}
