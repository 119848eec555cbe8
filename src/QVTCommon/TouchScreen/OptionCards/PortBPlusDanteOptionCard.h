// The model of a second-generation Dante card (type 16 or 17) in one
// I/O-port slot. It mirrors the unit's Dante card object's version text
// (0x1000), which it hands to the GUI thread through VersionStringChanged-
// Message and so to UpdateVersionString.
#pragma once

#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"

#include <string>

class cPortBPlusDanteOptionCard : public cOptionCard
{
    Q_OBJECT
public:
    static constexpr UWORD P_VERSION = 0x1000;

    cPortBPlusDanteOptionCard(eOptionCardType type, UBYTE cardId, UBYTE port, const char *name);

    // Links the unit's Dante card object (prefix "" for this process).
    void CreateStaticAssignments(const std::string &unitPrefix);

    UBYTE GetPort() const { return mPort; }

    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void VersionStringChangedMessage(QString version);

private:
    const UBYTE mPort;
};
