// The routing screen's send entry for a channel that feeds 5.1 surround
// mains: besides the send controls it carries the source channel's
// surround position (X, Y), divergence, LFE send, non-LFE level and LCR
// mode, linked to the source's mixer object. Its own pan is never shown.
// GUI thread.
#pragma once

#include "TouchScreen/Forms/Routing/RoutingSendData.h"

#include <QList>
#include <QStringList>

class cQMLListBoxBackend;

class cRoutingSendData5P1 : public cRoutingSendData
{
    Q_OBJECT
    Q_PROPERTY(QObject *surroundPanXBackend READ surroundPanXBackend CONSTANT)
    Q_PROPERTY(QObject *surroundPanYBackend READ surroundPanYBackend CONSTANT)
    Q_PROPERTY(QObject *divergenceBackend READ divergenceBackend CONSTANT)
    Q_PROPERTY(QObject *lfeBackend READ lfeBackend CONSTANT)
    Q_PROPERTY(QObject *nonLFEBackend READ nonLFEBackend CONSTANT)
    Q_PROPERTY(QObject *surroundModeListBackend READ surroundModeListBackend CONSTANT)
public:
    cRoutingSendData5P1(const char *word, cChannel *channel, cRoutingType::eRoutingType routingType,
                        const cControlData &controlData, QObject *parent = nullptr);
    ~cRoutingSendData5P1() override;

    QObject *surroundPanXBackend() const;
    QObject *surroundPanYBackend() const;
    QObject *divergenceBackend() const;
    QObject *lfeBackend() const;
    QObject *nonLFEBackend() const;
    QObject *surroundModeListBackend() const;
    cQMLListBoxBackend *GetSurroundModeList() const { return mMode; }

    bool hasPan() const override { return false; }
    bool is5P1() const override { return true; }
    // The send links, then the source channel's surround controls (an
    // input, group or FX return; any other source links nothing more).
    void Link(cChannel *current, unsigned char remove) override;
    void DestroyDrivers() override;

    static QStringList SurroundModeDescriptions();
    static QList<UBYTE> SurroundModeValues();

private:
    struct sSurroundParameters
    {
        UWORD mX, mY, mDivergence, mLFE, mNonLFE, mMode;
    };
    void LinkSurround(const char *objectName, const sSurroundParameters &parameters, unsigned char remove);

    cQMLContinuousControllerBackend *mX = nullptr;
    cQMLContinuousControllerBackend *mY = nullptr;
    cQMLContinuousControllerBackend *mDivergence = nullptr;
    cQMLContinuousControllerBackend *mLFE = nullptr;
    cQMLContinuousControllerBackend *mNonLFE = nullptr;
    cQMLListBoxBackend *mMode = nullptr;
};
