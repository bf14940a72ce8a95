// Every subsystem of the description, in the order of the identifiers it
// owns. The frame asks for this list once, the first time a builder or a
// method entry is looked up; a new subsystem adds its describe function here.
#include "blocks/analog_input/describe.h"
#include "blocks/totalizer/totalizer.h"
#include "device/describe.h"
#include "frame/description.h"
#include "menus/describe.h"
#include "physical/describe.h"
#include "procedures/describe.h"
#include "transducer/describe.h"

namespace description {

// Passes the same catalogue to each subsystem's describe function, one call after another with
// nothing returned, so the only link between the calls is their order and the catalogue they
// share.
void describeAll(Catalogue& catalogue) {
    // Calls are grouped by namespace only where the identifiers allow it: device, transducer and
    // physical each form a single run, while menus and procedures appear in more than one run
    // below.
    device::describeIdentity(catalogue);
    device::describeBusParameters(catalogue);
    device::describeToolMenus(catalogue);
    device::describeCommErrorHandling(catalogue);
    transducer::describeSyncMethods(catalogue);
    transducer::describeBlockHeader(catalogue);
    transducer::describeMeasuring(catalogue);
    transducer::describeUnits(catalogue);
    transducer::describeStatusBytes(catalogue);
    transducer::describePages(catalogue);
    transducer::describeSelectors(catalogue);
    transducer::describeAccess(catalogue);
    transducer::describeInstallation(catalogue);
    transducer::describeFlowParameters(catalogue);
    transducer::describeOutputParameters(catalogue);
    transducer::describeDensityBand(catalogue);
    transducer::describeAdjustments(catalogue);
    transducer::describeSensorData(catalogue);
    transducer::describeDisplayGroups(catalogue);
    transducer::describeMatrixPlaceholders(catalogue);
    transducer::describePressure(catalogue);
    transducer::describeAccessMethods(catalogue);
    transducer::describeGenericSyncMethods(catalogue);
    transducer::describeCommands(catalogue);
    // The physical run follows the transducer run. describeBlockHeader and describeCommands exist
    // in both namespaces as separate functions, so the namespace matters when one is added or
    // moved.
    physical::describeResetPages(catalogue);
    physical::describeIdentificationTabs(catalogue);
    physical::describeBlockHeader(catalogue);
    physical::describeIdentification(catalogue);
    physical::describeDiagnosis(catalogue);
    physical::describeStandardCommands(catalogue);
    physical::describeServiceValues(catalogue);
    physical::describeSystemCondition(catalogue);
    physical::describeCommands(catalogue);
    physical::describeModuleIdentification(catalogue);
    physical::describeDisplaySettings(catalogue);
    physical::describePlaceholders(catalogue);
    // The block descriptions are not in the order of their numbers: Func1 comes first, then the
    // totalizers, then Func12 to Func15, then Func5 and Func6. A new block goes where its
    // identifiers fall, not after the highest number.
    analog_input::describeFunc1(catalogue);
    totalizer::describeTotalizers(catalogue);
    analog_input::describeFunc12(catalogue);
    analog_input::describeFunc13(catalogue);
    analog_input::describeFunc14(catalogue);
    analog_input::describeFunc15(catalogue);
    analog_input::describeFunc5(catalogue);
    analog_input::describeFunc6(catalogue);
    // This is the first run of menus, ahead of the first procedures run; describeToolMenuBar opens
    // the second.
    menus::describeMeasuredValuePages(catalogue);
    menus::describeRoleMenus(catalogue);
    menus::describeSimulationMenus(catalogue);
    menus::describeShortcuts(catalogue);
    menus::describeAlarmOverviews(catalogue);
    menus::describeOnlineTabs(catalogue);
    menus::describeOnlineBlockPages(catalogue);
    menus::describeOnlinePages(catalogue);
    // Procedures and menus take turns here, two runs of each. A function added to either namespace
    // goes into the run whose identifiers it follows, not simply at the end of its namespace's
    // calls.
    procedures::describeDeviceCheck(catalogue);
    procedures::describeTransferPasses(catalogue);
    procedures::describeModelVariant(catalogue);
    procedures::describeWriteLocking(catalogue);
    procedures::describeBlockObjects(catalogue);
    menus::describeToolMenuBar(catalogue);
    menus::describeAdjustmentDialogs(catalogue);
    menus::describeToolWindows(catalogue);
    menus::describeOfflineMatrix(catalogue);
    menus::describeOfflineMatrixPages(catalogue);
    menus::describeConfigurationPages(catalogue);
    menus::describeProfileParameters(catalogue);
    // The second procedures run ends the list, so a subsystem whose identifiers lie beyond those
    // of describeToolMenuMethods goes after it.
    procedures::describeChannelSelection(catalogue);
    procedures::describeTotalizerUnits(catalogue);
    procedures::describeUnitToBus(catalogue);
    procedures::describeUnitRelations(catalogue);
    procedures::describeAdjustments(catalogue);
    procedures::describeDensityAdjustment(catalogue);
    procedures::describeStatusLimit(catalogue);
    procedures::describeServiceTestPoints(catalogue);
    procedures::describeToolMenuMethods(catalogue);
}

}  // namespace description
