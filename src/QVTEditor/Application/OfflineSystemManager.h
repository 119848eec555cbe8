// The offline system set-up: which rack and surface models are simulated,
// which option card sits in each of the five I/O ports and which modular
// expanders hang on the three link ports. Offers the choices to QML, reads
// the chosen set-up from the settings when created and writes a new one,
// asking the launcher for a new pass when the simulated hardware changes.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTEditor/Application/UnitType.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

class cCardIdentHandler;
class cIOPortCardType;
template <class T> class QQmlObjectListModel;
class cUnitType;
class cPX40Card;

class cOfflineSystemManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *vodAzuvTypes READ vodAzuvTypes CONSTANT)
    Q_PROPERTY(QObject *surfaceTypes READ surfaceTypes CONSTANT)
    Q_PROPERTY(QObject *ioPortCardTypes READ ioPortCardTypes CONSTANT)
    Q_PROPERTY(QObject *px40CardTypes READ px40CardTypes CONSTANT)
    Q_PROPERTY(int currentVodAzuvType READ currentVodAzuvType NOTIFY currentVodAzuvTypeChanged)
    Q_PROPERTY(int currentSurfaceType READ currentSurfaceType NOTIFY currentSurfaceTypeChanged)
    Q_PROPERTY(bool showInitialSetup READ showInitialSetup WRITE setShowInitialSetup NOTIFY showInitialSetupChanged)
public:
    static constexpr int IO_PORT_COUNT = 5;
    static constexpr int RACK_IO_PORT_COUNT = 3;
    static constexpr int PX40_PORT_COUNT = 3;
    static constexpr int PX40_SLOT_COUNT = 4;
    static constexpr UBYTE NO_CARD_IDENT = 0x3F;
    static const char *const NEW_OPTION_CARDS_MARKER; // "AllowNewOptionCards"

    // Asks the local rack (true) or surface to load the expander of a link
    // position from the settings. Until the discovery objects exist the
    // request goes nowhere.
    using tVirtualDeviceLoader = std::function<void(bool rack, UBYTE linkPosition)>;
    static void SetVirtualStrondDeviceLoader(tVirtualDeviceLoader loader);

    explicit cOfflineSystemManager(QObject *parent = nullptr);
    // The marker file is looked for in `dataDirectory` (ends with "/").
    cOfflineSystemManager(QObject *parent, const QString &dataDirectory);
    ~cOfflineSystemManager() override;

    QObject *vodAzuvTypes() const;
    QObject *surfaceTypes() const;
    QObject *ioPortCardTypes() const;
    QObject *px40CardTypes() const;
    int currentVodAzuvType() const { return mCurrentVodAzuvType; }
    int currentSurfaceType() const { return mCurrentSurfaceType; }
    bool showInitialSetup() const;

    Q_INVOKABLE void setBasicOfflineSetup(int VodAzuvUnitType, int SurfaceUnitType, bool ShowDialogOnStartup);
    Q_INVOKABLE void setOfflineSetup(int VodAzuvUnitType, int SurfaceUnitType, cIOPortCardType *IOPortCard1,
                                     cIOPortCardType *IOPortCard2, cIOPortCardType *IOPortCard3,
                                     cIOPortCardType *IOPortCard4, cIOPortCardType *IOPortCard5);
    Q_INVOKABLE void setPX40Setup(int Port, bool Connected, cPX40Card *Card1, cPX40Card *Card2, cPX40Card *Card3,
                                  cPX40Card *Card4);

    // Idents of I/O ports 1 to 5 in order. Missing idents count as "no card";
    // ends the launcher's pass.
    void setOfflineSetup(int vodAzuvUnitType, int surfaceUnitType, QList<UBYTE> idents);
    // Exactly five idents; 0 for a port without a known card.
    QList<UBYTE> GetIOPortCardIdents() const;

    // Read directly by the remote connection check.
    int mVodAzuvUnitType = UNIT_TYPE_HV40;
    int mSurfaceUnitType = UNIT_TYPE_V4200;
    cCardIdentHandler *mCardIdentHandler;

public slots:
    int currentOptionCardIndex(int Slot) const;
    bool currentPX40Connected(int Port) const;
    int currentPX40CardIndex(int Port, int Slot) const;
    void setShowInitialSetup(bool showInitialSetup);

signals:
    void setupSelected();
    void currentVodAzuvTypeChanged(int currentVodAzuvType);
    void currentSurfaceTypeChanged(int currentSurfaceType);
    void showInitialSetupChanged(bool showInitialSetup);

private:
    void Build(const QString &dataDirectory);
    void LoadCurrentVodAzuvType();
    void LoadCurrentSurfaceType();
    void LoadOptionCards();
    void LoadPX40Details();

    QQmlObjectListModel<cUnitType> *mVodAzuvTypes;
    int mCurrentVodAzuvType = -1;
    QQmlObjectListModel<cUnitType> *mSurfaceTypes;
    int mCurrentSurfaceType = -1;
    QList<int> mOptionCardIndexes;
    QQmlObjectListModel<cPX40Card> *mPX40CardTypes;
    QList<bool> mPX40Connected;
    std::map<int, QList<int>> mPX40CardIndexes;
};
