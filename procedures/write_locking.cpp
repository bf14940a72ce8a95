// The brackets around the two transfer passes. A read pass runs at service
// access: the user's access status is kept and restored afterwards; nothing
// reaches the device. A write pass runs with the device's write locking
// lifted: the locking the device holds (its diagnostic copy) is kept, the
// unlock value is written, and after the pass the kept value is written back.
#include "frame/rows.h"
#include "physical/texts.h"
#include "procedures/describe.h"
#include "procedures/methods.h"
#include "validity/korvant.h"

namespace procedures {
namespace {

using build::Enumerator;

// The PROFIBUS PA profile's value that leaves writing unlocked; 0 locks.
constexpr int32_t kUnlocked = 2457;

// --- The kept locking and the diagnostic copy --------------------------------------------

struct LockingCopy {
    int32_t id;
    build::ClassSet classes;
};

constexpr LockingCopy kLockingCopies[] = {
    {oid::phys_write_locking_BACKUP, build::kLocalClass},
    {oid::phys_write_locking_DIAGNOSTIC, build::kDiagnosticClass},
};

constexpr Enumerator kLocking[] = {
    {kUnlocked, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"_t},
    {0, "On  |de|Ein  |fr|Activé  |it|Attivato"_t},
};

// The write locking's own attributes, with the copy's class.
CDDObject* lockingCopy(AttributeCalculation& self, int context, CDDObject* object) {
    const LockingCopy& row = build::rowOf(kLockingCopies, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(physical::kWriteLockingLabel).help(physical::kWriteLockingHelp);
    v.classes(row.classes).enumerated(2, 0).defaultValue(kUnlocked).enumerators(kLocking).readWrite();
    return v.done();
}

// The diagnostic copy's own read of the write-locking parameter; no method sends it.
constexpr build::BlockParameter kDiagnosticRead[] = {
    {18, build::whole<oid::phys_write_locking_DIAGNOSTIC>, oid::read_phys_write_locking_DIAGNOSTIC},
};

// --- The four bracketing methods ----------------------------------------------------------

// Before a read pass: keep the access status, then raise it to service.
void raiseAccess(MethodRun& run) {
    copyInt(run, oid::trans1_status_access, oid::trans1_status_access_BACKUP);
    run.putInt(oid::trans1_status_access, korvant::access::kService);
    run.runtime().saveValues();
}

// After a read pass: the kept access status again.
void restoreAccess(MethodRun& run) {
    copyInt(run, oid::trans1_status_access_BACKUP, oid::trans1_status_access);
    run.runtime().saveValues();
}

// Before a write pass: keep the device's locking, then unlock the device.
void unlock(MethodRun& run) {
    copyInt(run, oid::phys_write_locking_DIAGNOSTIC, oid::phys_write_locking_BACKUP);
    run.putInt(oid::phys_write_locking, kUnlocked);
    run.writeCommand(oid::write_phys_write_locking);
    run.runtime().saveValues();
}

// After a write pass: the kept locking back to the device; no save.
void relock(MethodRun& run) {
    copyInt(run, oid::phys_write_locking_BACKUP, oid::phys_write_locking);
    run.writeCommand(oid::write_phys_write_locking);
}

}  // namespace

void describeWriteLocking(description::Catalogue& catalogue) {
    using description::entry;
    catalogue.method(oid::pre_read_lockUnlock, method<ddAccessOnline, 2>, entry<raiseAccess>);
    catalogue.method(oid::post_read_lockUnlock, method<ddAccessOnline, 2>, entry<restoreAccess>);
    catalogue.method(oid::meth_pre_write_lock, method<ddAccessOnline, 14>, entry<unlock>);
    catalogue.method(oid::meth_post_write_lock, method<ddAccessOnline, 14>, entry<relock>);
    catalogue.family(kLockingCopies, lockingCopy);
    catalogue.commands(kDiagnosticRead, build::parameterCommandOf<oid::physical_block, kDiagnosticRead>);
}

}  // namespace procedures
