// The touch screen's mirror of one pair of unit filters: the global safes
// (cUISceneSafeNetObject<GlobalSafes>) or the current role's filters
// (cUISceneSafeNetObject<RoleFilters>) of the rack and the surface. It
// links both ways, with sync, to a rack scene safe manager and a surface
// scene safe manager, keeps the filters as applied and as last received,
// loads received filters into its flag of the safes tree, tells whether
// the tree differs from what is applied, and on Apply stores the tree and
// sends it along the same links.
//
// Threads. The areas arrive on the dispatch thread: there each is checked
// for length, forwarded to the object's other listeners and its bytes
// handed, in order, to the GUI thread, where everything else happens
// (records, comparisons, loads): the tree is the GUI thread's alone. The
// object is made, used and destroyed on the GUI thread, through a
// tNetObjectPtr; an area still on its way when it goes is dropped.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeCellConverters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <memory>

class cUISceneSafeManager;

// Which flag of the cells a mirror works on.
struct GlobalSafes
{
    typedef cSceneSafeNode::GSOn tTag;
    typedef GSLoad tLoad;
    typedef GSStore tStore;
    typedef GSDirtyCheck tDirtyCheck;
    static void SetOn(cSceneSafeCell *cell, cSceneSafeNode::eSceneSafeOn on) { cell->setOn<tTag>(on); }
    static cSceneSafeNode::eSceneSafeOn On(cSceneSafeCell *cell) { return cell->on<tTag>(); }
};
struct RoleFilters
{
    typedef cSceneSafeNode::RoFOn tTag;
    typedef RoFLoad tLoad;
    typedef RoFStore tStore;
    typedef RoFDirtyCheck tDirtyCheck;
    static void SetOn(cSceneSafeCell *cell, cSceneSafeNode::eSceneSafeOn on) { cell->setOn<tTag>(on); }
    static cSceneSafeNode::eSceneSafeOn On(cSceneSafeCell *cell) { return cell->on<tTag>(); }
};

template <typename tPolicy>
class cUISceneSafeNetObject : public cNetObject
{
public:
    // GUI thread. Registers under `name`, resets the four records, fits the
    // rack ones to the rack's configuration and loads them into the tree.
    // Without a tree (`manager` null) the records are kept all the same.
    cUISceneSafeNetObject(const char *name, cUISceneSafeManager *manager);
    ~cUISceneSafeNetObject() override;

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

    // GUI thread, all of these.
    // Whether an existing cell differs from the applied filters.
    bool IsDirty();
    // Apply: the tree into the applied records, then the eight areas to
    // this object itself, which forwards them to the units.
    void StoreAndSendFilters();
    // The applied records back into the tree (after fitting the rack one).
    void LoadFilters();
    // Fits the applied and the received rack record to `configuration`.
    void FitToMixerConfiguration(const sMixerConfigurationSettings &configuration);
    // Queues the links to the two managers (the surface one only when
    // named), or their removal.
    void CreateAssignments(bool remove, const char *rackManager, const char *surfaceManager);

    bool IsStageBoxFilterComplete() const { return mStageBoxFilterComplete; }

    cStageBoxSceneSafesOrRecallFilter mStageBoxFilter;
    cStageBoxSceneSafesOrRecallFilter mReceivedStageBoxFilter;
    cSurfaceSceneSafesOrRecallFilter mSurfaceFilter;
    cSurfaceSceneSafesOrRecallFilter mReceivedSurfaceFilter;
    QPointer<cUISceneSafeManager> mSceneSafeManager;

private:
    // GUI thread: one received area, in arrival order.
    void AreaReceived(UWORD method, const QByteArray &bytes);
    void UpdateFromReceivedStageBoxFilter();
    void LoadStageBoxArea();
    void LoadSurfaceArea();

    bool mStageBoxFilterComplete = false;
    // Lives on the GUI thread; the received areas are queued calls on it,
    // so they go with it.
    std::unique_ptr<QObject> mGUIThreadRelay;
};

extern template class cUISceneSafeNetObject<GlobalSafes>;
extern template class cUISceneSafeNetObject<RoleFilters>;
