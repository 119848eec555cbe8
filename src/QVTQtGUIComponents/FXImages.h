// The FX units' front-panel logos: one per FX unit type (0 to 35), the
// unit's name on a dark plate, drawn on first use and kept. The UI manager
// holder owns the one instance. Any thread.
#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>

#include <memory>

struct sAffinePotImages;
struct sValueWidgetImages;

class cFXImages : public QObject
{
    Q_OBJECT
public:
    static constexpr int LOGO_WIDTH = 120;
    static constexpr int LOGO_HEIGHT = 36;
    static constexpr int NUMBER_OF_UNIT_TYPES = 36;

    // A type above 35 is traced and gets the empty unit's logo.
    QImage GetFXUnitLogo(int unitType);
    // The empty unit's (type 0) logo.
    QImage GetNullUnitLabelOn();
    // The dynamic-EQ band controls of the dynamics page: the cut/boost pot
    // and the frequency box, drawn on first use; owned by the store.
    const sAffinePotImages *GetDynamicEQTFTControlAffinePot();
    const sValueWidgetImages *GetDynamicEQTFTControlImages();

private:
    QMutex mMutex;
    QHash<int, QImage> mLogos;
    std::shared_ptr<sAffinePotImages> mDynamicEQPot;
    std::shared_ptr<sValueWidgetImages> mDynamicEQBox;
};
