// Compares a totalizer with Totalizer 1, the template's, object by object
// (block_comparison.h): every object of the instance is filled beside the
// template's object of its role, and both methods are run beside the
// template's. A test lists the differences its totalizer's description
// gives and expects no others:
//
//     class Func3Test : public testsupport::TotalizerComparison {};
//     TEST_F(Func3Test, DiffersFromTheTemplateOnlyWhereTheDescriptionSays) {
//         expectOnly(differences(totalizer::kTotalizer2), {{oid::function_block_2, "putNumber(8)"}, ...});
//     }
//
// The instance's objects stand for the template's of their role, and so do
// the device-wide objects whose names carry the instance token (the block
// object, the channel copy, its copy method, the alarm overview page). The
// template's refresh relation and its unit exchange method are foreign to an
// instance: where an instance names its own exchange method, the channel
// shows it as a difference.
//
// What is compared for every object: the library calls of its fill and the
// host requests the fill makes, under every host value of `kHostValues`, so
// that each condition takes each of its roads (the target mode MAN or not,
// a quality 32, 48 or another, each channel with its unit group, a model
// variant 1 or another). The methods are compared by their runs: the
// runtime calls and the named values, without an error, with an error after
// each call that reaches the device or the user, and going on after one.
#pragma once

#include "blocks/totalizer/totalizer.h"
#include "registry/object_ids.h"
#include "tests/support/block_comparison.h"

#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

// The template's objects that every totalizer repeats, in identifier
// order: all of Totalizer 1's but its refresh relation.
inline std::vector<int32_t> totalizerRoles() {
    std::vector<int32_t> ids;
    for (int32_t id = oid::func2; id <= oid::read_func2_TOT_lo_lo_alm; ++id) ids.push_back(id);
    for (int32_t id = oid::func2_TOT_channel; id <= oid::func2_TOT_alarm_hys; ++id) ids.push_back(id);
    return ids;
}

class TotalizerComparison : public BlockComparison {
protected:
    static constexpr int kHostValues[] = {0, 1, 16, 32, 48, 273, 277, 398};

    // The objects of `instance` whose fills or method runs differ from
    // Totalizer 1's, by the template's object name.
    Differences differences(const totalizer::Totalizer& instance) {
        const totalizer::Totalizer& template1 = totalizer::kTotalizer1;
        std::vector<ObjectPair> own;
        for (int32_t role : totalizerRoles()) own.emplace_back(role, totalizer::twin(instance, role));
        own.emplace_back(template1.outside.blockObject, instance.outside.blockObject);
        std::vector<ObjectPair> named = own;
        const totalizer::Outside& outside = template1.outside;
        for (int32_t role : {outside.channelCopy, outside.copyChannel, outside.alarmOverview})
            named.emplace_back(role, totalizer::twin(instance, role));
        pairUp(named, {}, {template1.refreshRelation, outside.saveAndRestoreUnits});

        Differences found;
        const std::vector<int> values(std::begin(kHostValues), std::end(kHostValues));
        for (const auto& [role, id] : own) compareFills(found, role, id, values);
        for (int32_t role : {oid::func2_reset_totalizer, oid::func2_preset_totalizer})
            for (const MethodRun& r : kRuns) compare(found, role, runOf(role, r), runOf(totalizer::twin(instance, role), r));
        return found;
    }

    // One run of method `id`, hasCommunicationError answering true after
    // the `failingCall`-th call that reaches the device or the user (0:
    // never): the runtime calls, then the named values handed over.
    std::vector<std::string> runOf(int32_t id, int failingCall, bool continueOnFailure) {
        standin::RuntimeScript& script = host->script();
        script.ints.clear();
        script.failingCalls.clear();
        if (failingCall) script.failingCalls.insert(failingCall);
        script.endResult = 42;
        const std::size_t calls = host->runtimeCalls().size(), named = host->namedValues().size();
        EXPECT_EQ(42, execute(id, continueOnFailure));
        std::vector<std::string> lines(host->runtimeCalls().begin() + static_cast<long>(calls),
                                       host->runtimeCalls().end());
        for (std::size_t i = named; i < host->namedValues().size(); ++i)
            for (const auto& [name, value] : host->namedValues()[i]) lines.push_back("named " + name + " = " + value);
        return lines;
    }

private:
    struct MethodRun {
        int failingCall;
        bool continueOnFailure;
    };
    static constexpr MethodRun kRuns[] = {{0, false}, {1, false}, {2, false}, {3, false}, {4, false}, {2, true}};

    std::vector<std::string> runOf(int32_t id, const MethodRun& r) {
        return runOf(id, r.failingCall, r.continueOnFailure);
    }
};

}  // namespace testsupport
