// The routing screen's send entry for a channel that feeds LCR+ mains:
// besides the send controls it carries the source channel's divergence
// (0 to 74) and LCR mode ("L R", "L C R", "L C R +") controls, linked to
// the source's mixer object. GUI thread.
#pragma once

#include "TouchScreen/Forms/Routing/RoutingSendData.h"

#include <QList>
#include <QStringList>

class cQMLListBoxBackend;

class cRoutingSendDataLCRPlus : public cRoutingSendData
{
    Q_OBJECT
    Q_PROPERTY(QObject *divergenceBackend READ GetDivergenceBackend CONSTANT)
    Q_PROPERTY(QObject *surroundModeListBackend READ GetSurroundModeListBackend CONSTANT)
public:
    // The source's divergence and LCR mode, one parameter per channel of
    // its mixer object.
    static constexpr UWORD DIVERGENCE_MAXIMUM = 74;

    cRoutingSendDataLCRPlus(const char *word, cChannel *channel, cRoutingType::eRoutingType routingType,
                            const cControlData &controlData, QObject *parent = nullptr);
    ~cRoutingSendDataLCRPlus() override;

    QObject *GetDivergenceBackend() const;
    QObject *GetSurroundModeListBackend() const;
    cQMLContinuousControllerBackend *GetDivergence() const { return mDivergence; }
    cQMLListBoxBackend *GetSurroundModeList() const { return mSurroundMode; }

    bool isLCRPlus() const override { return true; }
    // The send links, then the source channel's divergence and LCR mode (an
    // input, group or FX return; any other source links nothing more).
    void Link(cChannel *current, unsigned char remove) override;
    void DestroyDrivers() override;

    void LinkInput(const char *objectName, int n, unsigned char remove);
    void LinkFXReturn(const char *objectName, int n, unsigned char remove);
    void LinkGroup(const char *objectName, int n, unsigned char remove);

    static QStringList SurroundModeDescriptions();
    static QList<UBYTE> SurroundModeValues();

private:
    void LinkSurround(const char *objectName, UWORD divergence, UWORD mode, unsigned char remove);

    cQMLContinuousControllerBackend *mDivergence = nullptr;
    cQMLListBoxBackend *mSurroundMode = nullptr;
};
