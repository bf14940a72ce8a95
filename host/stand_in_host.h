// The stand-in host: a test double of the host's interfaces that keeps a copy
// of everything it receives, answers variable values from a value store,
// builds the blocks and collections it is asked for through the module
// itself, logs every request in order, and runs methods on a scripted
// runtime. Faults can be injected: a throw on the k-th call of an operation,
// no answer where an object is due, or either at the k-th call of any kind.
#pragma once

#include "frame/attribute_calculation_interface.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace standin {

// What the host's own exceptions look like.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One transaction record as the store received it.
struct TransactionRecord {
    int32_t command = 0;
    int transaction = 0;
    bool reply = false;
    std::vector<int32_t> variables;
};

struct DependentsRecord {
    int32_t variable = 0;
    std::vector<int32_t> dependents;
};

// How the scripted runtime answers. Every answer a method body can receive
// from its runtime is here.
struct RuntimeScript {
    // The method's data set: what getIntValue, getFloatValue and getLongValue
    // answer by item name (0 for a name it does not hold). The put operations
    // write into it, and so do read commands and the user's entries below.
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, int32_t> longs;
    // The device, by variable name: a read command brings the value of each
    // variable that its reply carries (as the store received the command's
    // transaction) into the data set, under all three kinds.
    std::map<std::string, double> device;
    // What a read command brings besides, by command name then variable name
    // (whether its reply carries the variable or not); it wins over `device`.
    std::map<std::string, std::map<std::string, double>> replies;
    // What the user enters when editVariable asks for a variable, by name: it
    // goes into the data set under all three kinds.
    std::map<std::string, double> entries;
    // What getItemId answers, by item name; `itemId` for the other names.
    std::map<std::string, int32_t> itemIds;
    int32_t itemId = 0;
    // The device or user calls (1 = the first) after which hasCommunicationError
    // answers true, once, at the first check after the call.
    std::set<int> failingCalls;
    // The checks (1 = the first hasCommunicationError of the run) that answer
    // true, whatever came before them.
    std::set<int> failingChecks;
    int endResult = 0;
    // What getEditedIntValue and getEditedLongValue answer: the value the edit
    // gave the variable whose edit action runs the method.
    int editedInt = 0;
    int32_t editedLong = 0;
    // What displayMessage answers, and what editVariable answers: 0 when the
    // user confirmed the edit.
    int displayResult = 0;
    int editResult = 0;
    // Operations whose bool answer is false instead of true: "addAbortMethod",
    // "putIntValue", "putFloatValue", "putLongValue" (a refused put leaves the
    // data set as it was).
    std::set<std::string> refused;

    // Empties the data set (ints, floats, longs), which the puts, read
    // commands and user entries of earlier runs wrote.
    void clearDataSet() {
        ints.clear();
        floats.clear();
        longs.clear();
    }
};

class StandInHost;

class StandInStore : public ObjectStore {
public:
    explicit StandInStore(StandInHost& host) : host_(host) {}
    ~StandInStore() override;

    void addObject(CDDObject* object) override;
    void putTransactionRequest(CDDTransactionRef* transaction, CDDDefinitionSet* variables) override;
    void putTransactionReply(CDDTransactionRef* transaction, CDDDefinitionSet* variables) override;
    void putVariableDependents(const CDDDefinition* variable, CDDDefinitionSet* dependents) override;
    CDDBlock* getBlock(int context, const CDDDefinition* block) override;
    CDDCollection* getCollection(int context, const CDDDefinition* collection) override;
    CDDObject* getCollectionMember(int context, CDDCollection* collection, CStrPP memberName) override;
    CDDCommonVariant* getVariableValue(int context, const CDDDefinition* variable) override;

    // Copies of the objects received by addObject, in order.
    const std::vector<std::unique_ptr<CDDObject>>& objects() const { return objects_; }
    const std::vector<TransactionRecord>& transactions() const { return transactions_; }
    const std::vector<DependentsRecord>& dependents() const { return dependents_; }
    void clearReceived();
    // The copy received of the object named `name` or with identifier `id`,
    // or null.
    const CDDObject* received(const std::string& name) const;
    const CDDObject* received(int32_t id) const;

private:
    // Leaves the hidden members out of a collection the module has filled.
    void hideMembers(CDDCollection& collection) const;

    StandInHost& host_;
    std::vector<std::unique_ptr<CDDObject>> objects_;
    // The objects received, by name and by identifier.
    std::unordered_map<std::string, const CDDObject*> byName_;
    std::unordered_map<int32_t, const CDDObject*> byId_;
    std::vector<TransactionRecord> transactions_;
    std::vector<DependentsRecord> dependents_;
};

class StandInLog : public MessageLog {
public:
    explicit StandInLog(StandInHost& host) : host_(host) {}
    void writeMessage(const CStrPP& text) override;
    const std::vector<std::string>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    StandInHost& host_;
    std::vector<std::string> messages_;
};

// What the k-th call of StandInHost::failCall does: throw one of the types a
// host may throw (N is the call's number, "text" the HostError's), or give no
// answer.
enum class Fault {
    Throws,                  // the host's own HostError
    ThrowsInt,               // the int N
    ThrowsRuntimeError,      // a plain std::runtime_error with the text
    ThrowsLogicError,        // a plain std::logic_error with the text
    ThrowsCString,           // the const char* kRefusedText
    ThrowsString,            // a std::string with the text
    ThrowsBadAlloc,          // std::bad_alloc, as the host's own
    ThrowsStruct,            // a HostFault{N}
    ThrowsHostCannotAnswer,  // a ::HostCannotAnswer{}
    ThrowsWiringFault,       // a ::WiringFault{N}
    ThrowsBodyEnds,          // a ::BodyEnds{}
    Raises,                  // what the function given to failCall throws, called with N
    EndsThread,              // pthread_exit: the thread unwinds as a cancelled one does (POSIX)
    GivesNoAnswer
};

// The const char* a call throws with Fault::ThrowsCString.
inline constexpr const char kRefusedText[] = "host refused the call";

// A host's exception of a plain struct.
struct HostFault {
    long code;
};

}  // namespace standin

// Types of a host's own under the names the module gives its own exceptions
// (a host names its types as it likes): the module must let them pass, as
// any other exception of the host's. These are global; a host's types of
// those names in a namespace the C++ runtime cannot tell from the module's
// (an anonymous one of clang's, GCC's `_GLOBAL__N_1`) live in files of the
// tests' own, which throw them through Fault::Raises.
struct HostCannotAnswer {};
struct WiringFault {
    long code;
};
struct BodyEnds {};

namespace standin {

class StandInHost : public AttributeCalculationHost {
public:
    StandInHost();
    ~StandInHost() override;

    MethodRuntime* createMethodRuntime(int context) override;
    ObjectStore* getObjectStore() override;
    MessageLog* getMessageLog() override;

    // The module that builds what getBlock and getCollection return.
    void attachModule(AttributeCalculationInterface* module) { module_ = module; }
    AttributeCalculationInterface* module() const { return module_; }

    // Current values by variable name; unset variables answer `fallback`.
    void setValue(const std::string& variable, const CDDCommonVariant& value);
    void clearValues();
    void setFallbackValue(const CDDCommonVariant& value) { fallback_ = value; }
    CDDCommonVariant valueOf(const std::string& variable) const;

    // Makes the host unable to find a member: the store leaves it out of the
    // collection's member set and answers no object for it.
    void hideCollectionMember(const std::string& collection, const std::string& member) {
        hiddenMembers_.insert({collection, member});
    }
    bool isHidden(const std::string& collection, const std::string& member) const {
        return hiddenMembers_.count({collection, member}) != 0;
    }
    bool hidesMembersOf(const std::string& collection) const {
        auto it = hiddenMembers_.lower_bound({collection, std::string()});
        return it != hiddenMembers_.end() && it->first == collection;
    }

    RuntimeScript& script() { return script_; }
    // Calls made on the runtimes, in order, over all runs. Each is also noted
    // in the library's call log as "runtime: <call>", where the log is on.
    const std::vector<std::string>& runtimeCalls() const { return runtimeCalls_; }
    int runtimesCreated() const { return runtimesCreated_; }
    // The named values of each setNamedValues, in order: (name, value) pairs
    // as the collection held them when the runtime let go of it (at the next
    // setNamedValues or when the runtime ended); none for a null collection.
    using NamedValues = std::vector<std::pair<std::string, std::string>>;
    const std::vector<NamedValues>& namedValues() const { return namedValues_; }
    void noteNamedValues(NamedValues values) { namedValues_.push_back(std::move(values)); }
    // Where on, a runtime that lets go of a collection of named values hands
    // it to the host, which keeps it after the run (as a host that shows the
    // values later does) instead of deleting it; takeKeptNamedValues gives
    // them up, in order.
    void keepNamedValues(bool on = true) { keepsNamedValues_ = on; }
    bool keepsNamedValues() const { return keepsNamedValues_; }
    void keep(std::unique_ptr<CVBCollection> values) { kept_.push_back(std::move(values)); }
    std::vector<std::unique_ptr<CVBCollection>> takeKeptNamedValues() { return std::move(kept_); }
    int runtimesDeleted() const { return runtimesDeleted_; }
    // A value that a read command or the user's entry brought into the data
    // set, with the index in runtimeCalls() of the call that brought it.
    struct BroughtIn {
        size_t call = 0;
        std::string variable;
        double value = 0;
    };
    const std::vector<BroughtIn>& broughtIn() const { return broughtIn_; }
    void noteBroughtIn(const std::string& variable, double value) {
        broughtIn_.push_back({runtimeCalls_.empty() ? 0 : runtimeCalls_.size() - 1, variable, value});
    }
    // Forgets the runtime calls, named values and values brought in so far.
    void clearRuntimeCalls() {
        runtimeCalls_.clear();
        namedValues_.clear();
        broughtIn_.clear();
    }

    // Every request the host received, in order: "getObjectStore",
    // "getMessageLog", "createMethodRuntime", "addObject <name>",
    // "getVariableValue <name>", "getBlock <name>", ... Each is also noted in
    // the library's call log as "host: <request>", where the log is on, so
    // that CallLog::timeline() shows it between the library calls.
    const std::vector<std::string>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    // How often `operation` ("getVariableValue", ...) was requested.
    int count(const std::string& operation) const;

    StandInStore& store() { return store_; }
    const StandInStore& store() const { return store_; }
    StandInLog& log() { return log_; }

    // Faults. Each throw* makes the k-th call (1-based, counted from now) of
    // the operation throw a HostError; each noAnswer* makes the operation
    // return null.
    void throwOn(const std::string& operation, int k);
    void noAnswerFrom(const std::string& operation, bool on = true);
    // One count over every call the module makes on the host, its store,
    // its message log and its runtimes: the k-th from now (1 = the next)
    // throws a HostError ("host refused call N: " and the call, N its number
    // in the count) or another of the types a host may throw (Fault), or
    // gives no answer where the call can give none (see
    // canGiveNoAnswer; any other call then answers as usual). A runtime's
    // deletion is not counted (a destructor cannot fail), nor is what the
    // module is asked while the host fills an object as its own work.
    void failCall(int64_t k, Fault fault);
    // The same, the k-th call calling `raise(N)` (Fault::Raises), which throws
    // what the caller wants the host to throw (a HostError where it returns).
    void failCall(int64_t k, std::function<void(int64_t n)> raise);
    // Clears both kinds of fault.
    void clearFaults();
    // The operations that answer with an object, null for none:
    // createMethodRuntime, getObjectStore, getMessageLog, getBlock,
    // getCollection, getCollectionMember, getVariableValue.
    static bool canGiveNoAnswer(const std::string& operation);
    // Every call counted since the last clearCalls, in order, by its
    // operation's name ("getObjectStore", "addObject", "writeMessage",
    // "beginMethod", "readCommand", ...).
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // Used by the store and the runtime: notes a request (see requests())
    // and counts it as a call; false where it is to give no answer.
    bool request(const std::string& entry);
    // Counts one call, `entry` naming its operation first (see failCall):
    // throws where it is the call to fail so; false where it is to give no
    // answer.
    bool countCall(const std::string& entry);
    // Fills an object the store hands out (a block, a collection, a member's
    // object) through the module, as the host's own work: unlogged.
    void fillThroughModule(int context, CDDObject* object,
                           CDDObject* (AttributeCalculationInterface::*calculate)(int, CDDObject*));
    // Notes a runtime call (see runtimeCalls()) and, but for its deletion,
    // counts it as a call (see failCall).
    void noteRuntimeCall(const std::string& entry);
    // The variables that command `command`'s reply carries, by name, as the
    // store received its transaction.
    std::vector<std::string> replyVariables(const std::string& command) const;
    void noteRuntimeDeleted() { ++runtimesDeleted_; }

private:
    StandInStore store_;
    StandInLog log_;
    AttributeCalculationInterface* module_ = nullptr;
    std::map<std::string, CDDCommonVariant> values_;
    std::set<std::pair<std::string, std::string>> hiddenMembers_;
    CDDCommonVariant fallback_{0};
    RuntimeScript script_;
    std::vector<std::string> runtimeCalls_;
    std::vector<NamedValues> namedValues_;
    bool keepsNamedValues_ = false;
    std::vector<std::unique_ptr<CVBCollection>> kept_;
    std::vector<BroughtIn> broughtIn_;
    int runtimesCreated_ = 0;
    int runtimesDeleted_ = 0;
    std::vector<std::string> requests_;
    int internalFills_ = 0;
    std::map<std::string, int> counts_;
    std::map<std::string, int> throwAt_;
    std::set<std::string> noAnswer_;
    std::vector<std::string> calls_;
    int64_t callCount_ = 0;
    int64_t failingCall_ = 0;
    Fault failingCallFault_ = Fault::Throws;
    std::function<void(int64_t)> failingCallRaise_;
};

}  // namespace standin
