// What the tests of the online parameter pages and of the offline matrix
// share: a module built on the stand-in host, the state of the controlling
// variables, one fill of a page with the values it read and its steps, and
// the items a page is expected to hold, member items taken from the profile
// parameters as the host gives them.
#pragma once

#include "platform/ddlib/trace.h"
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace onlinetest {

// The pages of the subsystem.
inline std::vector<int32_t> pages() {
    std::vector<int32_t> ids;
    for (int32_t id = oid::Tab_s_TV_Std_Matrix_ONLINE;
         id <= oid::Tab_s_TV_SM_Conf_Supervision_System_Einstellungen_ONLINE; ++id)
        ids.push_back(id);
    return ids;
}

// The values of the controlling variables; the three totalizers share the
// channel selection unless a test sets one of its own.
struct State {
    int measid = 8;
    int identNumber = 1;
    int status = 0;
    int channel = 0;
    int mode = 0;

    std::string text() const {
        return "phys_measid " + std::to_string(measid) + ", phys_ident_number " + std::to_string(identNumber) +
               ", trans1_status_access " + std::to_string(status) + ", channel " + std::to_string(channel) +
               ", trans1_mode_dens_adjust " + std::to_string(mode);
    }
};

// A page's label, a page's steps in one state, and a page of fixed items,
// as the whole-view checks list them.
struct Label {
    int32_t id;
    const char* text;
};

struct StepCase {
    int32_t id;
    State state;
    const char* steps;
};

struct FixedPage {
    int32_t id;
    std::vector<std::string> items;
};

// The short names of the controlling variables in a list of reads.
inline std::string shortName(const std::string& variable) {
    if (variable == "phys_measid") return "m";
    if (variable == "phys_ident_number") return "i";
    if (variable == "trans1_status_access") return "s";
    if (variable == "trans1_mode_dens_adjust") return "d";
    if (variable == "func2_TOT_channel_new") return "c2";
    if (variable == "func3_TOT_channel_new") return "c3";
    if (variable == "func4_TOT_channel_new") return "c4";
    return variable;
}

using testsupport::Filled;

// The variables a fill read, in order, by short name ("m s").
inline std::string shortReads(const Filled& page) {
    std::string reads;
    for (const std::string& variable : page.readNames()) reads += (reads.empty() ? "" : " ") + shortName(variable);
    return reads;
}

class OnlinePagesFixture : public testsupport::BuiltModuleTest {
protected:
    void set(const State& state) {
        host->setValue("phys_measid", state.measid);
        host->setValue("phys_ident_number", state.identNumber);
        host->setValue("trans1_status_access", state.status);
        for (const char* channel : {"func2_TOT_channel_new", "func3_TOT_channel_new", "func4_TOT_channel_new"})
            host->setValue(channel, state.channel);
        host->setValue("trans1_mode_dens_adjust", state.mode);
    }

    // The item a page is expected to hold, written "name", "name/1" (with
    // qualification 1) or "@member", "@member/1" (a member of the profile
    // parameters): a member item names the object of the collection's member
    // and carries the member's own description and help.
    std::string item(const std::string& written) {
        std::string name = written;
        int qualification = 0;
        if (size_t slash = name.find('/'); slash != std::string::npos) {
            qualification = std::stoi(name.substr(slash + 1));
            name = name.substr(0, slash);
        }
        CDDMenuItem expected;
        if (name.starts_with("@")) {
            name = name.substr(1);
            std::unique_ptr<CDDCollection> profile(
                host->store().getCollection(1, &module->definition(oid::profil_par)));
            const CDDMember* member =
                profile && profile->getMemberSet() ? profile->getMemberSet()->getItem(CStrPP(name.c_str())) : nullptr;
            EXPECT_TRUE(member && member->definition()) << "profil_par has no member " << name;
            if (member && member->definition()) {
                expected.putDefinition(*member->definition());
                expected.putDescription(member->getDescription());
                expected.putHelp(member->getHelp());
            }
        } else {
            expected.putDefinition(module->definition(idOf(name)));
        }
        if (qualification) expected.putQualification(static_cast<enumDDMenuItemQualificationType>(qualification), true);
        std::string json;
        expected.writeJson(json);
        return json;
    }

    std::vector<std::string> items(const std::vector<std::string>& list) {
        std::vector<std::string> result;
        for (const std::string& written : list) result.push_back(item(written));
        return result;
    }

    // The identifier of the object named `name`.
    int32_t idOf(const std::string& name) {
        if (ids_.empty())
            for (int32_t id = 1; id <= kObjectCount; ++id) ids_[module->definition(id).nameBytes()] = id;
        auto found = ids_.find(name);
        if (found != ids_.end()) return found->second;
        ADD_FAILURE() << "no object " << name;
        return 1;
    }

    // How often `operation` was requested since the requests were last cleared.
    int requested(const std::string& operation) {
        return static_cast<int>(std::count_if(host->requests().begin(), host->requests().end(), [&](auto& request) {
            return request.substr(0, request.find(' ')) == operation;
        }));
    }

    // The library calls and the host's requests of one fill, in order.
    std::vector<std::string> timelineOf(int32_t id) {
        std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(id)));
        ddlib::CallLog::clear();
        ddlib::CallLog::enable();
        module->calculateObjectAttributes(1, object.get());
        ddlib::CallLog::disable();
        std::vector<std::string> timeline = ddlib::CallLog::timeline();
        ddlib::CallLog::clear();
        return timeline;
    }

    // A fill as its steps: "?m" for a read of the model variant ("?i" the
    // ident number, "?s" the access status, "?d" the density adjustment
    // mode, "?c" a totalizer's channel), and the number of items added
    // between two reads.
    std::string stepsOf(int32_t id) {
        std::string steps;
        int added = 0;
        auto put = [&](const std::string& step) { steps += (steps.empty() ? "" : " ") + step; };
        for (const std::string& call : timelineOf(id)) {
            if (call.starts_with("CDDMenuItemList.Add(")) {
                ++added;
            } else if (call.starts_with("host: getVariableValue ")) {
                if (added) put(std::to_string(added));
                added = 0;
                std::string variable = shortName(call.substr(23));
                put("?" + (variable.starts_with("c") ? std::string("c") : variable));
            }
        }
        if (added) put(std::to_string(added));
        return steps;
    }

private:
    std::map<std::string, int32_t> ids_;
};

// A list of expected items followed by more.
inline std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

}  // namespace onlinetest
