// The offline set-up's remote I/O boxes, written into the program's
// settings under a home: whether each box is connected and the cards in
// its four slots. The program reads them at start and again when the
// identification of the rack or the surface is asked to load a box's slot.
#pragma once

#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTEditor/Application/ApplicationSettings.h"

#include <QSettings>
#include <QString>

#include <vector>

namespace ProgramOfflineBox
{
struct sOfflineBox
{
    bool mConnected;
    std::vector<unsigned> mCards;
};

inline void WriteOfflineBox(const QString &home, int box, const sOfflineBox &setup)
{
    const QString file = home + "/.config/" + PRODUCT_ORGANISATION_NAME + "/" +
                         ApplicationNameForVersion(QString::fromLatin1(PRODUCT_VERSION_TEXT)) + ".ini";
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("PX40 %1 Connected").arg(box), setup.mConnected);
    for (int slot = 0; slot < 4; ++slot)
        settings.setValue(QStringLiteral("PX40 %1/Slot %2 CardId").arg(box).arg(slot),
                          slot < int(setup.mCards.size()) ? setup.mCards[size_t(slot)] : 0u);
    settings.sync();
}
} // namespace ProgramOfflineBox
