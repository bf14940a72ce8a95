// Every subsystem of the description, in the order of the identifiers it
// owns. The frame asks for this list once, the first time a builder or a
// method entry is looked up; a new subsystem adds its describe function here.
#include "blocks/analog_input/subsystems.h"
#include "blocks/totalizer/totalizer.h"
#include "device/subsystems.h"
#include "frame/description.h"
#include "menus/subsystems.h"
#include "physical/subsystems.h"
#include "procedures/subsystems.h"
#include "transducer/subsystems.h"

namespace description {

void describeAll(Parts& parts) {
    device::describeIdentity(parts);
    device::describeBusParameters(parts);
    device::describeToolMenus(parts);
    device::describeCommErrorHandling(parts);
    transducer::describeSyncMethods(parts);
    transducer::describeBlockHeader(parts);
    transducer::describeMeasuring(parts);
    transducer::describeUnits(parts);
    transducer::describeStatusBytes(parts);
    transducer::describePages(parts);
    transducer::describeSelectors(parts);
    transducer::describeAccess(parts);
    transducer::describeInstallation(parts);
    transducer::describeFlowParameters(parts);
    transducer::describeOutputParameters(parts);
    transducer::describeDensityBand(parts);
    transducer::describeAdjustments(parts);
    transducer::describeSensorData(parts);
    transducer::describeDisplayGroups(parts);
    transducer::describeMatrixPlaceholders(parts);
    transducer::describePressure(parts);
    transducer::describeAccessMethods(parts);
    transducer::describeGenericSyncMethods(parts);
    transducer::describeCommands(parts);
    physical::describeResetPages(parts);
    physical::describeIdentificationTabs(parts);
    physical::describeBlockHeader(parts);
    physical::describeIdentification(parts);
    physical::describeDiagnosis(parts);
    physical::describeStandardCommands(parts);
    physical::describeServiceValues(parts);
    physical::describeSystemCondition(parts);
    physical::describeCommands(parts);
    physical::describeModuleIdentification(parts);
    physical::describeDisplaySettings(parts);
    physical::describePlaceholders(parts);
    analog_input::describeFunc1(parts);
    totalizer::describeTotalizers(parts);
    analog_input::describeFunc12(parts);
    analog_input::describeFunc13(parts);
    analog_input::describeFunc14(parts);
    analog_input::describeFunc15(parts);
    analog_input::describeFunc5(parts);
    analog_input::describeFunc6(parts);
    menus::describeMeasuredValuePages(parts);
    menus::describeRoleMenus(parts);
    menus::describeSimulationMenus(parts);
    menus::describeShortcuts(parts);
    menus::describeAlarmOverviews(parts);
    menus::describeOnlineTabs(parts);
    menus::describeOnlineBlockPages(parts);
    menus::describeOnlinePages(parts);
    procedures::describeDeviceCheck(parts);
    procedures::describeTransferPasses(parts);
    procedures::describeModelVariant(parts);
    procedures::describeWriteLocking(parts);
    procedures::describeBlockObjects(parts);
    menus::describeToolMenuBar(parts);
    menus::describeAdjustmentDialogs(parts);
    menus::describeToolWindows(parts);
    menus::describeOfflineMatrix(parts);
    menus::describeOfflineMatrixPages(parts);
    menus::describeConfigurationPages(parts);
    menus::describeProfileParameters(parts);
    procedures::describeChannelSelection(parts);
    procedures::describeTotalizerUnits(parts);
    procedures::describeUnitToBus(parts);
    procedures::describeUnitRelations(parts);
    procedures::describeAdjustments(parts);
    procedures::describeDensityAdjustment(parts);
    procedures::describeStatusLimit(parts);
    procedures::describeServiceTestPoints(parts);
    procedures::describeToolMenuMethods(parts);
}

}  // namespace description
