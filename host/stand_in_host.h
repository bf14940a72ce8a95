// The stand-in host: a test double of the host's interfaces that keeps a copy
// of everything it receives, answers variable values from a value store,
// builds the blocks and collections it is asked for through the module
// itself, logs every request in order, and runs methods on a scripted
// runtime. Faults can be injected: a throw on the k-th call of an operation,
// or no answer where an object is due.
#pragma once

#include "frame/attribute_calculation_interface.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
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

// A member of a collection as the host knows it: the collection's and the
// member's names, the item the member names, its description and help.
struct KnownMember {
    std::string collection;
    std::string member;
    std::string item;
    std::string description;
    std::string help;
};

// How the scripted runtime answers.
struct RuntimeScript {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, int32_t> longs;
    // What the device answers to a read command, by command name: the
    // integer values the read puts into the data set.
    std::map<std::string, std::map<std::string, int>> replies;
    // The device or user calls (1 = the first) after which
    // hasCommunicationError answers true.
    std::set<int> failingCalls;
    int endResult = 0;
    int editedInt = 0;
    int32_t editedLong = 0;
    int32_t itemId = 0;
    int displayResult = 0;
    // What editVariable answers: 0 when the user confirmed the edit.
    int editResult = 0;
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

private:
    // Gives a collection the members the host knows for it, where the
    // module's builder gave it none, and leaves out the hidden ones.
    void completeMembers(CDDCollection& collection) const;
    const CDDObject* received(const std::string& name) const;

    StandInHost& host_;
    std::vector<std::unique_ptr<CDDObject>> objects_;
    std::vector<TransactionRecord> transactions_;
    std::vector<DependentsRecord> dependents_;
};

class StandInLog : public MessageLog {
public:
    void writeMessage(const CStrPP& text) override { messages_.push_back(text.bytes()); }
    const std::vector<std::string>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    std::vector<std::string> messages_;
};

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

    // Collection members the host knows for the collections that the module
    // gives no member set (while their builders do not exist): the store
    // hands them out with the collection. The host starts out knowing the
    // alarm members of the blocks' blank collections, which the alarm
    // overview pages name.
    void addCollectionMember(const KnownMember& member) { knownMembers_.push_back(member); }
    const std::vector<KnownMember>& knownMembers() const { return knownMembers_; }
    // Makes the host unable to find a member: the store leaves it out of the
    // collection's member set and answers no object for it.
    void hideCollectionMember(const std::string& collection, const std::string& member) {
        hiddenMembers_.insert({collection, member});
    }
    bool isHidden(const std::string& collection, const std::string& member) const {
        return hiddenMembers_.count({collection, member}) != 0;
    }

    RuntimeScript& script() { return script_; }
    // Calls made on the runtimes, in order, over all runs.
    const std::vector<std::string>& runtimeCalls() const { return runtimeCalls_; }
    int runtimesCreated() const { return runtimesCreated_; }
    // The named values each runtime held when it ended: (name, value) pairs.
    using NamedValues = std::vector<std::pair<std::string, std::string>>;
    const std::vector<NamedValues>& namedValues() const { return namedValues_; }
    void noteNamedValues(NamedValues values) { namedValues_.push_back(std::move(values)); }
    int runtimesDeleted() const { return runtimesDeleted_; }

    // Every request the host received, in order: "getObjectStore",
    // "getMessageLog", "createMethodRuntime", "addObject <name>",
    // "getVariableValue <name>", "getBlock <name>", ...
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
    void clearFaults();

    // Used by the store and the runtime.
    void request(const std::string& entry);
    // Fills an object the store hands out (a block, a collection, a member's
    // object) through the module, as the host's own work: unlogged.
    void fillThroughModule(int context, CDDObject* object,
                           CDDObject* (AttributeCalculationInterface::*calculate)(int, CDDObject*));
    bool answers(const std::string& operation) const { return !noAnswer_.count(operation); }
    void noteRuntimeCall(const std::string& entry) { runtimeCalls_.push_back(entry); }
    void noteRuntimeDeleted() { ++runtimesDeleted_; }

private:
    StandInStore store_;
    StandInLog log_;
    AttributeCalculationInterface* module_ = nullptr;
    std::map<std::string, CDDCommonVariant> values_;
    std::vector<KnownMember> knownMembers_;
    std::set<std::pair<std::string, std::string>> hiddenMembers_;
    CDDCommonVariant fallback_{0};
    RuntimeScript script_;
    std::vector<std::string> runtimeCalls_;
    std::vector<NamedValues> namedValues_;
    int runtimesCreated_ = 0;
    int runtimesDeleted_ = 0;
    std::vector<std::string> requests_;
    int internalFills_ = 0;
    std::map<std::string, int> counts_;
    std::map<std::string, int> throwAt_;
    std::set<std::string> noAnswer_;
};

}  // namespace standin
