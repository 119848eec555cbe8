// The user interface's model of the option card in one I/O-port slot: a Qt
// object and a net object under the name its creator gives. It tells the
// screens and the socket model which kind of card it is, how it is named,
// how many channels it carries each way and whether its sockets are AES,
// remote I/O or Dante sockets.
//
// Created and deleted on the GUI thread under the dispatch lock; handlers on
// the dispatch thread. The type and id never change; getters are safe on
// any thread.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>
#include <QString>

enum eOptionCardType : int
{
    OPTION_CARD_NONE = 0,
    OPTION_CARD_ETHERSOUND = 1,
    OPTION_CARD_ZEL = 2,
    OPTION_CARD_MADI = 3,
    OPTION_CARD_MMO = 4,
    OPTION_CARD_DANTE = 5,
    OPTION_CARD_WAVES = 6,
    OPTION_CARD_ZORVANE = 7,
    OPTION_CARD_WAVES_V3 = 8,
    OPTION_CARD_OSTRENA = 9,
    OPTION_CARD_AES_XLR_10_OUT = 10,
    OPTION_CARD_AES_XLR_2_IN_8_OUT = 11,
    OPTION_CARD_AES_XLR_4_IN_6_OUT = 12,
    OPTION_CARD_AES_XLR_6_IN_4_OUT = 13,
    OPTION_CARD_ORVALIS = 14,
    OPTION_CARD_PX_LINK = 15,
    OPTION_CARD_DANTE_128 = 16,
    OPTION_CARD_DANTE_64 = 17,
    OPTION_CARD_LAST = OPTION_CARD_DANTE_64
};

class cOptionCard : public QObject, public cNetObject
{
    Q_OBJECT
public:
    cOptionCard(eOptionCardType type, UBYTE cardId, const char *name, UWORD numberOfParameters = 1,
                bool receivesTicks = false);
    // Unregisters under the dispatch lock the caller holds or it takes.
    ~cOptionCard() override;

    eOptionCardType GetType() const { return mType; }
    UBYTE GetCardID() const { return mCardID; }
    QString GetVersionString() const { return mVersion; }

    QString GetOptionCardName() const { return GetOptionCardName(mType, mCardID); }
    // The display name; a type above 17 is traced and has none.
    static QString GetOptionCardName(eOptionCardType type, UBYTE cardId);

    int GetMaximumSupportedInputChannels() const { return MaximumInputs(mType); }
    int GetMaximumSupportedOutputChannels() const { return MaximumOutputs(mType); }
    static int MaximumInputs(eOptionCardType type);
    static int MaximumOutputs(eOptionCardType type);

    bool IsAES() const { return mType >= OPTION_CARD_AES_XLR_10_OUT && mType <= OPTION_CARD_AES_XLR_6_IN_4_OUT; }
    bool IsDante() const
    {
        return mType == OPTION_CARD_DANTE || mType == OPTION_CARD_DANTE_128 || mType == OPTION_CARD_DANTE_64;
    }
    // Whether the card carries remote I/O boxes.
    virtual bool IsStrond() const { return mType == OPTION_CARD_PX_LINK; }
    // Whether a link card runs its far end's remote I/O boxes; the link
    // cards that can say so answer themselves.
    virtual bool IsInPellornMode() const { return false; }

public slots:
    void UpdateVersionString(QString version);

signals:
    void VersionChanged();

private:
    const eOptionCardType mType;
    const UBYTE mCardID;
    QString mVersion;
};
