// The model of a Zorvane or Ostrena link card (type 7 or 9) in one I/O-port
// slot. It mirrors the card status object's transmit format on parameter
// 0x1000; format 2 means the card carries remote I/O boxes, so IsStrond()
// follows the format rather than the type.
//
// The format is written on the dispatch thread and read on the GUI thread
// (one atomic word).
#pragma once

#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTCommon/ZorvaneTxFormat.h"

#include <atomic>
#include <string>

class cZorvaneOptionCard : public cOptionCard
{
    Q_OBJECT
public:
    static constexpr UWORD P_TX_FORMAT = 0x1000;

    cZorvaneOptionCard(eOptionCardType type, UBYTE cardId, UBYTE port, const char *name);

    // Links the card status object of the unit (prefix "" for this process)
    // to the transmit format. An absent status object leaves format 1.
    void CreateStaticAssignments(const std::string &unitPrefix);

    UBYTE GetPort() const { return mPort; }
    eZorvaneTxFormat GetTxFormat() const { return mTxFormat.load(); }
    bool IsStrond() const override { return GetTxFormat() == ZORVANE_TX_FORMAT_STROND; }

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

signals:
    void ZorvaneTxFormatChanged(eZorvaneTxFormat format);

private:
    const UBYTE mPort;
    std::atomic<eZorvaneTxFormat> mTxFormat{ZORVANE_TX_FORMAT_1};
};
