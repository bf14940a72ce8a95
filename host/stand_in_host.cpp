/*
 * Plays a host for the module from a script, recording what the module asks of it. StandInHost
 * logs and counts each request, and it can be set to refuse, throw or give no answer at a chosen
 * call. StandInStore keeps clones of the objects the module sends, and builds blocks, collections
 * and members by calling back into the module. ScriptedRuntime plays a method runtime from the
 * host's RuntimeScript and logs each of its calls. request counts per operation (for throwOn), and
 * countCall counts every call (for failCall), including the runtime's calls. Neither counts
 * anything while fillThroughModule runs.
 */
#include "host/stand_in_host.h"

#include "core/text.h"

#if !defined(_WIN32)
#include <pthread.h>
#endif

namespace standin {
namespace {

// Throws what `fault` throws (Fault): `refused` is the text, `n` the number,
// `raise` the function of Fault::Raises.
[[noreturn]] void throwAs(Fault fault, const std::string& refused, int64_t n,
                          const std::function<void(int64_t)>& raise) {
    // Raises calls the given function; where that returns, a HostError follows, as for Throws and
    // GivesNoAnswer. On Windows, EndsThread also ends in a HostError.
    switch (fault) {
        case Fault::ThrowsInt: throw static_cast<int>(n);
        case Fault::ThrowsRuntimeError: throw std::runtime_error(refused);
        case Fault::ThrowsLogicError: throw std::logic_error(refused);
        case Fault::ThrowsCString: throw kRefusedText;
        case Fault::ThrowsString: throw refused;
        case Fault::ThrowsBadAlloc: throw std::bad_alloc();
        case Fault::ThrowsStruct: throw HostFault{static_cast<long>(n)};
        case Fault::ThrowsHostCannotAnswer: throw ::HostCannotAnswer{};
        case Fault::ThrowsWiringFault: throw ::WiringFault{static_cast<long>(n)};
        case Fault::ThrowsBodyEnds: throw ::BodyEnds{};
        case Fault::Raises:
            if (raise) raise(n);
            break;
        case Fault::EndsThread:
#if !defined(_WIN32)
            pthread_exit(nullptr);
#else
            [[fallthrough]];
#endif
        case Fault::Throws:
        case Fault::GivesNoAnswer: break;
    }
    throw HostError(refused);
}

std::string nameOf(const CDDDefinition* definition) { return definition ? definition->nameBytes() : "(null)"; }

// A null set gives an empty list.
std::vector<int32_t> idsOf(const CDDDefinitionSet* set) {
    std::vector<int32_t> ids;
    if (set)
        for (const CDDDefinition& definition : set->items()) ids.push_back(definition.getID());
    return ids;
}

using ddlib::floatText;

// A number of the script as an int: truncated, 0 where no int holds it.
int32_t integerOf(double value) {
    // Keeps every value whose truncation fits an int32_t: 2147483647.9 gives 2147483647,
    // 2147483648.0 gives 0, and NaN fails both comparisons and gives 0.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return 0;
    return static_cast<int32_t>(value);
}

// Runs one method as the host's runtime would, from the host's script.
class ScriptedRuntime : public MethodRuntime {
public:
    // script_ is bound by reference to what host.script() returns, so the values the method puts
    // are written there.
    explicit ScriptedRuntime(StandInHost& host) : host_(host), script_(host.script()) {}
    ~ScriptedRuntime() override {
        // A runtime may keep the named values until it ends, after the
        // method body has returned: read them only now.
        letGoOfNamedValues();
        // noteRuntimeCall logs "delete" without counting it as a call, so a scripted failing call
        // never falls on the destructor.
        host_.noteRuntimeCall("delete");
        host_.noteRuntimeDeleted();
    }

    void beginMethod(int context, AttributeCalculationHost*, const CDDDefinition* method, int argument) override {
        note("beginMethod(" + std::to_string(context) + "," + nameOf(method) + "," + std::to_string(argument) + ")");
    }
    void setNamedValues(CVBCollection* values) override {
        // The collection is the runtime's from the call on, even where the
        // call fails.
        std::unique_ptr<CVBCollection> handedOver(values);
        note("setNamedValues");
        // A collection handed over earlier is noted and released before the new one takes its
        // place.
        letGoOfNamedValues();
        named_ = std::move(handedOver);
        holdsNamedValues_ = true;
    }
    int endMethod() override {
        note("endMethod -> " + std::to_string(script_.endResult));
        return script_.endResult;
    }
    void abortMethod(int code) override { note("abortMethod(" + std::to_string(code) + ")"); }
    bool hasCommunicationError() override {
        ++checks_;
        // An error shows at the first check after a device call whose number is in failingCalls,
        // or at every check whose own number is in failingChecks. With failingCalls {2}, the first
        // check after the second device call is true, and later checks are false until the next
        // device call.
        bool error = (script_.failingCalls.count(deviceCalls_) != 0 && !errorReported_) ||
                     script_.failingChecks.count(checks_) != 0;
        errorReported_ = errorReported_ || error;
        note(std::string("hasCommunicationError -> ") + (error ? "true" : "false"));
        return error;
    }
    void abortWithMessage(const CStrPP& text) override { note("abortWithMessage(" + ddlib::quote(text.bytes()) + ")"); }
    void failMethod(int code) override { note("failMethod(" + std::to_string(code) + ")"); }
    int displayMessage(const CStrPP& text, int flags) override {
        deviceCall("displayMessage(" + ddlib::quote(text.bytes()) + "," + std::to_string(flags) + ")");
        return script_.displayResult;
    }
    bool addAbortMethod(const CStrPP& name) override {
        note("addAbortMethod(" + name.bytes() + ")");
        // answer is false only where the script lists the operation as refused.
        return answer("addAbortMethod");
    }
    void putMessage(const CStrPP& text, int flags) override {
        note("putMessage(" + ddlib::quote(text.bytes()) + "," + std::to_string(flags) + ")");
    }
    void delayWithMessage(int seconds, const CStrPP& text, int flags) override {
        deviceCall("delayWithMessage(" + std::to_string(seconds) + "," + ddlib::quote(text.bytes()) + "," +
                   std::to_string(flags) + ")");
    }
    bool putFloatValue(const CStrPP& name, float value) override {
        note("putFloatValue(" + name.bytes() + "," + floatText(value) + ")");
        if (!answer("putFloatValue")) return false;
        // A refused put leaves the stored value unchanged.
        script_.floats[name.bytes()] = value;
        return true;
    }
    float getFloatValue(const CStrPP& name) override {
        // A name with no stored value reads as 0. The count check keeps operator[] from inserting
        // an entry.
        float value = script_.floats.count(name.bytes()) ? script_.floats[name.bytes()] : 0.0f;
        note("getFloatValue(" + name.bytes() + ") -> " + floatText(value));
        return value;
    }
    int editVariable(const CStrPP& prompt, int flags, const CStrPP& name) override {
        deviceCall("editVariable(" + ddlib::quote(prompt.bytes()) + "," + std::to_string(flags) + "," + name.bytes() +
                   ")");
        auto entry = script_.entries.find(name.bytes());
        // A scripted entry for the edited variable is brought into all three value maps.
        if (entry != script_.entries.end()) bring(entry->first, entry->second);
        return script_.editResult;
    }
    bool putIntValue(const CStrPP& name, int value) override {
        note("putIntValue(" + name.bytes() + "," + std::to_string(value) + ")");
        if (!answer("putIntValue")) return false;
        script_.ints[name.bytes()] = value;
        return true;
    }
    int getEditedIntValue() override {
        note("getEditedIntValue -> " + std::to_string(script_.editedInt));
        return script_.editedInt;
    }
    int getIntValue(const CStrPP& name) override {
        int value = script_.ints.count(name.bytes()) ? script_.ints[name.bytes()] : 0;
        note("getIntValue(" + name.bytes() + ") -> " + std::to_string(value));
        return value;
    }
    CStrPP formatIntValue(int value) override {
        note("formatIntValue(" + std::to_string(value) + ")");
        return CStrPP(std::to_string(value).c_str());
    }
    bool putLongValue(const CStrPP& name, DDLong value) override {
        note("putLongValue(" + name.bytes() + "," + std::to_string(value) + ")");
        if (!answer("putLongValue")) return false;
        // Long values are kept truncated to int32_t.
        script_.longs[name.bytes()] = static_cast<int32_t>(value);
        return true;
    }
    DDLong getEditedLongValue() override {
        note("getEditedLongValue -> " + std::to_string(script_.editedLong));
        return script_.editedLong;
    }
    DDLong getLongValue(const CStrPP& name) override {
        int32_t value = script_.longs.count(name.bytes()) ? script_.longs[name.bytes()] : 0;
        note("getLongValue(" + name.bytes() + ") -> " + std::to_string(value));
        return value;
    }
    void saveValues() override { note("saveValues"); }
    DDLong getItemId(const CStrPP& name) override {
        auto scripted = script_.itemIds.find(name.bytes());
        // A name with its own scripted identifier gets that one; any other name gets the script's
        // common itemId.
        int32_t id = scripted != script_.itemIds.end() ? scripted->second : script_.itemId;
        deviceCall("getItemId(" + name.bytes() + ") -> " + std::to_string(id));
        return id;
    }
    void readCommand(const CStrPP& name) override {
        deviceCall("readCommand(" + name.bytes() + ")");
        // First come the variables that the module declared as this command's reply
        // (putTransactionReply), with their device values. Then come the command's own scripted
        // replies, which overwrite those values where both set one.
        for (const std::string& variable : host_.replyVariables(name.bytes())) {
            auto value = script_.device.find(variable);
            if (value != script_.device.end()) bring(variable, value->second);
        }
        auto reply = script_.replies.find(name.bytes());
        if (reply != script_.replies.end())
            for (const auto& [variable, value] : reply->second) bring(variable, value);
    }
    void writeCommand(const CStrPP& name) override { deviceCall("writeCommand(" + name.bytes() + ")"); }

private:
    void note(const std::string& entry) { host_.noteRuntimeCall(entry); }
    void deviceCall(const std::string& entry) {
        ++deviceCalls_;
        // Each new device call may report a communication error again.
        errorReported_ = false;
        note(entry);
    }
    bool answer(const char* operation) const { return script_.refused.count(operation) == 0; }
    // Notes the values of the collection that the last setNamedValues handed
    // over (none for a null one), as it holds them now, and deletes it, or
    // hands it to the host where the host keeps named values.
    void letGoOfNamedValues() {
        // A null collection still notes an empty list of values. Without any setNamedValues call,
        // nothing is noted.
        if (!holdsNamedValues_) return;
        StandInHost::NamedValues values;
        if (named_) {
            // The host's own reading: unlogged, and no library object it
            // makes meanwhile fails (this runs in the runtime's destructor).
            ddlib::CallLog::Suppress quiet;
            for (const CDDNamedVariant& item : named_->items()) values.emplace_back(item.getName().bytes(), item.toText());
        }
        host_.noteNamedValues(std::move(values));
        // Where the host does not keep it, reset deletes the collection.
        if (named_ && host_.keepsNamedValues()) host_.keep(std::move(named_));
        named_.reset();
        holdsNamedValues_ = false;
    }
    // A value from the device or the user into the data set, whichever kind
    // the body reads it as.
    void bring(const std::string& variable, double value) {
        host_.noteBroughtIn(variable, value);
        // For example, 3.7 is stored as 3 in ints and longs, and as 3.7f in floats.
        script_.ints[variable] = integerOf(value);
        script_.longs[variable] = integerOf(value);
        script_.floats[variable] = static_cast<float>(value);
    }

    StandInHost& host_;
    RuntimeScript& script_;
    int deviceCalls_ = 0;
    int checks_ = 0;
    bool errorReported_ = false;
    std::unique_ptr<CVBCollection> named_;
    bool holdsNamedValues_ = false;
};

}  // namespace

// --- Store -------------------------------------------------------------------

StandInStore::~StandInStore() {
    // The name and identifier maps hold raw pointers into objects_, so they are emptied before the
    // objects are deleted.
    ddlib::CallLog::Suppress quiet;
    byName_.clear();
    byId_.clear();
    objects_.clear();
}

void StandInStore::clearReceived() {
    ddlib::CallLog::Suppress quiet;
    byName_.clear();
    byId_.clear();
    objects_.clear();
    // Unlike the destructor, this also drops the recorded transactions and dependents.
    transactions_.clear();
    dependents_.clear();
}

void StandInStore::addObject(CDDObject* object) {
    // The request's answer is not used here. A refused addObject is still stored, and only a throw
    // from request stops it.
    host_.request("addObject " + (object ? nameOf(object->getcDefinition()) : std::string("(null)")));
    if (!object) return;
    ddlib::CallLog::Suppress quiet;
    // The store keeps its own clone, so the module's object is never held. emplace leaves the
    // first entry in place under a repeated name or identifier.
    const CDDObject* copy = objects_.emplace_back(object->clone()).get();
    // The first object received under a name or identifier is the one found.
    byName_.emplace(copy->getcDefinition()->nameBytes(), copy);
    byId_.emplace(copy->getcDefinition()->getID(), copy);
}

void StandInStore::putTransactionRequest(CDDTransactionRef* transaction, CDDDefinitionSet* variables) {
    host_.request("putTransactionRequest " + (transaction ? nameOf(&transaction->getCommand()) : "(null)"));
    // A null transaction is recorded with command and transaction 0. The flag is false for a
    // request and true for a reply.
    transactions_.push_back({transaction ? transaction->getCommand().getID() : 0,
                             transaction ? transaction->getTransaction() : 0, false, idsOf(variables)});
}

void StandInStore::putTransactionReply(CDDTransactionRef* transaction, CDDDefinitionSet* variables) {
    host_.request("putTransactionReply " + (transaction ? nameOf(&transaction->getCommand()) : "(null)"));
    transactions_.push_back({transaction ? transaction->getCommand().getID() : 0,
                             transaction ? transaction->getTransaction() : 0, true, idsOf(variables)});
}

void StandInStore::putVariableDependents(const CDDDefinition* variable, CDDDefinitionSet* dependents) {
    host_.request("putVariableDependents " + nameOf(variable));
    dependents_.push_back({variable ? variable->getID() : 0, idsOf(dependents)});
}

CDDBlock* StandInStore::getBlock(int context, const CDDDefinition* block) {
    // A refused request or a null block gives nullptr. Otherwise the block is built with kind 0
    // and then filled by the module.
    if (!host_.request("getBlock " + nameOf(block)) || !block) return nullptr;
    CDDBlock* result;
    {
        ddlib::CallLog::Suppress quiet;
        result = new CDDBlock(*block, static_cast<enumDDBlockKind>(0));
    }
    host_.fillThroughModule(context, result, &AttributeCalculationInterface::calculateBlockAttributes);
    return result;
}

CDDCollection* StandInStore::getCollection(int context, const CDDDefinition* collection) {
    if (!host_.request("getCollection " + nameOf(collection)) || !collection) return nullptr;
    CDDCollection* result;
    {
        ddlib::CallLog::Suppress quiet;
        result = new CDDCollection(*collection);
    }
    host_.fillThroughModule(context, result, &AttributeCalculationInterface::calculateCollectionAttributes);
    // Members are hidden only after the module has filled the collection.
    hideMembers(*result);
    return result;
}

const CDDObject* StandInStore::received(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const CDDObject* StandInStore::received(int32_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void StandInStore::hideMembers(CDDCollection& collection) const {
    ddlib::CallLog::Suppress quiet;
    const std::string& name = collection.getcDefinition()->nameBytes();
    const CDDMemberSet* own = collection.getMemberSet();
    // Nothing hidden: the set stays as the module filled it (copying it
    // would double the library's work for every collection handed out).
    if (!own || !host_.hidesMembersOf(name)) return;
    const std::vector<CDDMember> members = own->items();
    auto* set = new CDDMemberSet();
    for (const CDDMember& member : members)
        if (!host_.isHidden(name, member.name().bytes())) set->Add(member);
    collection.setMemberSet(set);
}

CDDObject* StandInStore::getCollectionMember(int context, CDDCollection* collection, CStrPP memberName) {
    if (!host_.request("getCollectionMember " + (collection ? nameOf(collection->getcDefinition()) : "(null)") + " " +
                       memberName.bytes()) ||
        !collection)
        return nullptr;
    CDDObject* result;
    {
        // A member the collection does not hold: the host finds no object.
        ddlib::CallLog::Suppress quiet;
        CDDMemberSet* members = collection->getMemberSet();
        const CDDMember* member = members ? members->getItem(memberName) : nullptr;
        // A member with no definition also gives nullptr.
        if (!member || !member->definition()) return nullptr;
        result = ddNewObjectOfKind(*member->definition());
    }
    host_.fillThroughModule(context, result, &AttributeCalculationInterface::calculateObjectAttributes);
    return result;
}

CDDCommonVariant* StandInStore::getVariableValue(int, const CDDDefinition* variable) {
    if (!host_.request("getVariableValue " + nameOf(variable)) || !variable) return nullptr;
    ddlib::CallLog::Suppress quiet;
    // A variable with no value set gets the host's fallback value.
    return new CDDCommonVariant(host_.valueOf(variable->nameBytes()));
}

// --- Host --------------------------------------------------------------------

StandInHost::StandInHost() : store_(*this), log_(*this) {}
StandInHost::~StandInHost() = default;

MethodRuntime* StandInHost::createMethodRuntime(int context) {
    if (!request("createMethodRuntime " + std::to_string(context))) return nullptr;
    ++runtimesCreated_;
    // Only answered requests count as runtimes created.
    return new ScriptedRuntime(*this);
}

ObjectStore* StandInHost::getObjectStore() { return request("getObjectStore") ? &store_ : nullptr; }

MessageLog* StandInHost::getMessageLog() { return request("getMessageLog") ? &log_ : nullptr; }

void StandInLog::writeMessage(const CStrPP& text) {
    // A message counts as a call, so failCall can hit it, but it is not a request and throwOn
    // never applies to it.
    host_.countCall("writeMessage " + ddlib::quote(text.bytes()));
    messages_.push_back(text.bytes());
}

void StandInHost::setValue(const std::string& variable, const CDDCommonVariant& value) {
    // Setting a variable again replaces its earlier value.
    values_.insert_or_assign(variable, value);
}

void StandInHost::clearValues() { values_.clear(); }

CDDCommonVariant StandInHost::valueOf(const std::string& variable) const {
    auto it = values_.find(variable);
    return it == values_.end() ? fallback_ : it->second;
}

int StandInHost::count(const std::string& operation) const {
    auto it = counts_.find(operation);
    return it == counts_.end() ? 0 : it->second;
}

// Throws at the k-th request of that operation from now: with 2 counted and k 1, the third throws.
// A k of 0 or less never matches, since the count only grows past it.
void StandInHost::throwOn(const std::string& operation, int k) { throwAt_[operation] = count(operation) + k; }

void StandInHost::noAnswerFrom(const std::string& operation, bool on) {
    if (on) noAnswer_.insert(operation);
    else noAnswer_.erase(operation);
}

void StandInHost::failCall(int64_t k, Fault fault) {
    // Counts over every call: k 2 fails the second call from now. A k of 0 or less turns it off,
    // because each call's number is at least 1.
    failingCall_ = k > 0 ? callCount_ + k : 0;
    failingCallFault_ = fault;
}

void StandInHost::failCall(int64_t k, std::function<void(int64_t n)> raise) {
    failCall(k, Fault::Raises);
    failingCallRaise_ = std::move(raise);
}

void StandInHost::clearFaults() {
    // failingCallFault_ stays as it was, but with failingCall_ at 0 no call reaches it.
    throwAt_.clear();
    noAnswer_.clear();
    failingCall_ = 0;
    failingCallRaise_ = nullptr;
}

bool StandInHost::canGiveNoAnswer(const std::string& operation) {
    static const std::set<std::string> kAnswersWithAnObject = {
        "createMethodRuntime", "getObjectStore",      "getMessageLog",   "getBlock",
        "getCollection",       "getCollectionMember", "getVariableValue"};
    // Only operations answered with an object can give no answer. For any other, GivesNoAnswer
    // lets the call be answered as usual.
    return kAnswersWithAnObject.count(operation) != 0;
}

bool StandInHost::countCall(const std::string& entry) {
    if (internalFills_ > 0) return true;
    // The operation is the text before the first parenthesis or space: displayMessage("x",0) gives
    // displayMessage.
    const std::string operation = entry.substr(0, entry.find_first_of("( "));
    calls_.push_back(operation);
    // Only the call with that exact number fails, and later calls are answered again.
    if (++callCount_ != failingCall_) return true;
    if (failingCallFault_ != Fault::GivesNoAnswer)
        throwAs(failingCallFault_, "host refused call " + std::to_string(callCount_) + ": " + entry, callCount_,
                failingCallRaise_);
    return !canGiveNoAnswer(operation);
}

void StandInHost::fillThroughModule(int context, CDDObject* object,
                                    CDDObject* (AttributeCalculationInterface::*calculate)(int, CDDObject*)) {
    // Without a module, the object is handed out as it was built.
    if (!module_) return;
    // The host's own work: neither its library calls nor the requests the
    // module makes while it fills the object count as the caller's.
    ddlib::CallLog::Suppress quiet;
    // A counter rather than a flag, so fills nested within a fill still count. It is lowered on a
    // throw too.
    ++internalFills_;
    try {
        (module_->*calculate)(context, object);
    } catch (...) {
        --internalFills_;
        throw;
    }
    --internalFills_;
}

void StandInHost::noteRuntimeCall(const std::string& entry) {
    runtimeCalls_.push_back(entry);
    if (ddlib::CallLog::enabled()) ddlib::CallLog::note("runtime: " + entry);
    if (entry != "delete") countCall(entry);
}

std::vector<std::string> StandInHost::replyVariables(const std::string& command) const {
    const CDDObject* object = store_.received(command);
    // Only a received object of command kind has reply variables.
    if (!object || object->getcDefinition()->getKind() != ddKindCommand) return {};
    const int32_t id = object->getcDefinition()->getID();
    std::vector<std::string> names;
    for (const TransactionRecord& record : store_.transactions()) {
        if (record.command != id || !record.reply) continue;
        for (int32_t variable : record.variables)
            if (const CDDObject* received = store_.received(variable)) names.push_back(received->getcDefinition()->nameBytes());
    }
    return names;
}

bool StandInHost::request(const std::string& entry) {
    std::string operation = entry.substr(0, entry.find(' '));
    // Within a fill the request is neither logged nor counted and cannot throw; only noAnswerFrom
    // applies.
    if (internalFills_ > 0) return !noAnswer_.count(operation);
    requests_.push_back(entry);
    if (ddlib::CallLog::enabled()) ddlib::CallLog::note("host: " + entry);
    // The count grows before countCall, so a request that failCall throws on is still counted.
    int n = ++counts_[operation];
    const bool answers = countCall(entry);
    auto it = throwAt_.find(operation);
    // Checked after countCall, so where failCall and throwOn hit the same request, failCall's
    // fault is the one thrown.
    if (it != throwAt_.end() && it->second == n) throw HostError("host refused " + entry);
    return answers && !noAnswer_.count(operation);
}

}  // namespace standin
