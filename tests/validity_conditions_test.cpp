// The condition vocabulary: what each shape decides for the values that
// select each branch, and which host reads it makes, in which order.
#include "registry/object_ids.h"
#include "tests/support/validity_fixture.h"
#include "validity/conditions.h"

#include <gtest/gtest.h>

namespace {

using namespace conditions;
using testsupport::LeakGuard;
using testsupport::Values;

// Three variables of the description stand for any controlling variables.
constexpr int32_t A = oid::phys_measid;
// B and C are compared in the conjunction, disjunction and nested shapes; the strings a, b and c
// are the names the host records for each read, in the order the reads happen.
constexpr int32_t B = oid::phys_ident_number;
constexpr int32_t C = oid::trans1_status_access;
const std::string a = "phys_measid", b = "phys_ident_number", c = "trans1_status_access";

// It is passed as the starting outcome, so a statement that assigns nothing returns it unchanged.
// The failing ifThen, the CASE without a default that matches no label, and keep each expect
// exactly kStart.
constexpr Outcome kStart = -1;  // what a statement that sets nothing leaves

// One row of the table: shape labels the failure trace, values are given to the host, outcome is
// the expected result of run, and reads is the exact ordered list of variable names fetched.
struct Decision {
    const char* shape;
    Statement statement;
    Values values;
    Outcome outcome;
    std::vector<std::string> reads;
};

class ConditionsTest : public testsupport::ValidityTest {
protected:
    // Earlier reads are drained first so that only this run's reads are compared. The
    // getObjectStore count is taken before the run so its growth can be checked against the number
    // of reads.
    void expectDecision(const Decision& d) {
        SCOPED_TRACE(d.shape);
        setValues(d.values);
        takeReads();
        const int storesBefore = host->count("getObjectStore");
        {
            LeakGuard guard;
            // The owned list is declared inside the guarded block, so the values it holds are
            // deleted before the LeakGuard checks on leaving the block.
            AutoDeleteList owned;
            EXPECT_EQ(d.outcome, conditions::run(d.statement, kStart, *module, kContext, owned));
        }
        EXPECT_EQ(d.reads, takeReads());
        // The store is asked for anew before every read.
        EXPECT_EQ(static_cast<int>(d.reads.size()), host->count("getObjectStore") - storesBefore);
    }
};

// Variables left out of a row's values read as 0, as the "!= fails" and "> fails at equal" rows
// show. && stops at its first false term and || at its first true one, so reads list only the path
// taken.
TEST_F(ConditionsTest, EveryShapeTakesTheBranchItsValuesSelectAndReadsOnlyOnThatPath) {
    const Statement single = ifElse(eq(A, 8), set(1), set(0));
    const Statement conjunction = ifElse(all(eq(A, 4), ne(B, 0), eq(C, 2)), set(1), set(0));
    const Statement disjunction = ifElse(any(eq(C, 1), eq(C, 2)), set(1), set(0));
    const Statement nestedIf = ifElse(eq(A, 8), ifElse(eq(C, 2), set(1), set(0)), set(2));
    // Each side of || is an && pair. With A=6, ne(A,6) fails after one read, so the right side
    // runs: B=1 passes both tests, giving reads a,b,b. With A=0, ne(A,6) holds but ne(A,0) fails,
    // and unset B=0 fails ne(B,0), giving a,a,b,b and outcome 0.
    const Statement compound = ifElse(any(all(ne(A, 6), ne(A, 0)), all(ne(B, 6), ne(B, 0))), set(1), set(0));
    // A CASE reads its selector once, whichever label matches or when none matches.
    const Statement plainCase = caseOf(A, on(4, set(40)), on(8, set(80)), on(1, set(10)), otherwise(set(99)));
    const Statement caseWithoutDefault = caseOf(A, on(4, set(40)), on(8, set(80)));
    const Statement nestedCase =
        caseOf(A, on(8, caseOf(B, on(10, set(1)), on(11, set(1)), otherwise(set(0)))), otherwise(set(2)));
    // Label 3 appears twice, and the first branch is taken, so the outcome is 1, not 2.
    const Statement firstLabelWins = caseOf(A, on(3, set(1)), on(3, set(2)), otherwise(set(3)));
    // One branch carries labels 1, 3 and 5. Value 5, the last of them, still selects 135.
    const Statement sharedBranch = caseOf(A, on({1, 3, 5}, set(135)), on(8, set(80)), otherwise(set(0)));

    const Decision decisions[] = {
        {"== holds", single, {{"phys_measid", 8}}, 1, {a}},
        {"== fails", single, {{"phys_measid", 4}}, 0, {a}},
        {"!= holds", ifElse(ne(A, 0), set(1), set(0)), {{"phys_measid", -3}}, 1, {a}},
        {"!= fails", ifElse(ne(A, 0), set(1), set(0)), {}, 0, {a}},
        {"> holds", ifElse(gt(A, 0), set(1), set(0)), {{"phys_measid", 1}}, 1, {a}},
        {"> fails at equal", ifElse(gt(A, 0), set(1), set(0)), {}, 0, {a}},
        {"> fails below", ifElse(gt(A, 0), set(1), set(0)), {{"phys_measid", -1}}, 0, {a}},
        {"IF without ELSE, fails", ifThen(eq(A, 8), set(1)), {}, kStart, {a}},
        {"IF without ELSE, holds", ifThen(eq(A, 8), set(1)), {{"phys_measid", 8}}, 1, {a}},
        {"&& first term false", conjunction, {{"phys_measid", 8}}, 0, {a}},
        {"&& second term false", conjunction, {{"phys_measid", 4}}, 0, {a, b}},
        {"&& last term false", conjunction, {{"phys_measid", 4}, {"phys_ident_number", 1}}, 0, {a, b, c}},
        {"&& all hold",
         conjunction,
         {{"phys_measid", 4}, {"phys_ident_number", 1}, {"trans1_status_access", 2}},
         1,
         {a, b, c}},
        {"|| first term true", disjunction, {{"trans1_status_access", 1}}, 1, {c}},
        {"|| same variable twice", disjunction, {{"trans1_status_access", 2}}, 1, {c, c}},
        {"|| none holds", disjunction, {}, 0, {c, c}},
        {"nested IF, outer fails", nestedIf, {{"trans1_status_access", 2}}, 2, {a}},
        {"nested IF, inner holds", nestedIf, {{"phys_measid", 8}, {"trans1_status_access", 2}}, 1, {a, c}},
        {"nested IF, inner fails", nestedIf, {{"phys_measid", 8}}, 0, {a, c}},
        {"(&&) || (&&), left decides", compound, {{"phys_measid", 1}}, 1, {a, a}},
        {"(&&) || (&&), first test fails", compound, {{"phys_measid", 6}, {"phys_ident_number", 1}}, 1, {a, b, b}},
        {"(&&) || (&&), nothing holds", compound, {{"phys_measid", 0}}, 0, {a, a, b, b}},
        {"CASE first label", plainCase, {{"phys_measid", 4}}, 40, {a}},
        {"CASE last label", plainCase, {{"phys_measid", 1}}, 10, {a}},
        {"CASE default", plainCase, {{"phys_measid", 5}}, 99, {a}},
        {"CASE without default, no match", caseWithoutDefault, {{"phys_measid", 5}}, kStart, {a}},
        {"CASE without default, match", caseWithoutDefault, {{"phys_measid", 8}}, 80, {a}},
        {"CASE first matching label wins", firstLabelWins, {{"phys_measid", 3}}, 1, {a}},
        {"CASE labels sharing a branch, last of them", sharedBranch, {{"phys_measid", 5}}, 135, {a}},
        {"CASE label after a shared branch", sharedBranch, {{"phys_measid", 8}}, 80, {a}},
        {"CASE labels sharing a branch, none", sharedBranch, {{"phys_measid", 4}}, 0, {a}},
        {"nested CASE, outer default", nestedCase, {{"phys_ident_number", 10}}, 2, {a}},
        {"nested CASE, inner label", nestedCase, {{"phys_measid", 8}, {"phys_ident_number", 11}}, 1, {a, b}},
        {"nested CASE, inner default", nestedCase, {{"phys_measid", 8}, {"phys_ident_number", 12}}, 0, {a, b}},
        {"set", set(5), {}, 5, {}},
        {"keep", keep, {}, kStart, {}},
    };
    // Each row sets its own values before running, so rows do not depend on each other.
    for (const Decision& d : decisions) expectDecision(d);
}

// holds evaluates a condition on its own, with the same short-circuit order as inside a statement.
// A=8 stops after one read.
TEST_F(ConditionsTest, AConditionAloneTellsWhetherItHolds) {
    const Condition condition = all(eq(A, 4), ne(B, 0));
    struct {
        Values values;
        bool holds;
        std::vector<std::string> reads;
    } const cases[] = {
        {{{"phys_measid", 4}, {"phys_ident_number", 1}}, true, {a, b}},
        {{{"phys_measid", 4}}, false, {a, b}},
        {{{"phys_measid", 8}, {"phys_ident_number", 1}}, false, {a}},
    };
    for (const auto& c : cases) {
        setValues(c.values);
        takeReads();
        AutoDeleteList owned;
        EXPECT_EQ(c.holds, holds(condition, *module, kContext, owned));
        EXPECT_EQ(c.reads, takeReads());
    }
}

// A float 8.0 selects label 8. The text "8" is not equal to 8, so ne holds.
TEST_F(ConditionsTest, ComparisonsFollowTheLibraryForValuesThatAreNoIntegers) {
    // A floating-point value compares by its number; a text equals no number.
    host->setValue("phys_measid", CDDCommonVariant(8.0f));
    AutoDeleteList owned;
    EXPECT_EQ(80, conditions::run(caseOf(A, on(4, set(40)), on(8, set(80))), kStart, *module, kContext, owned));
    host->setValue("phys_measid", CDDCommonVariant("8"));
    EXPECT_FALSE(holds(eq(A, 8), *module, kContext, owned));
    EXPECT_TRUE(holds(ne(A, 8), *module, kContext, owned));
}

// When A=8 and B=1, the run reads A, B and then C. Throwing on the k-th getVariableValue for k
// from 1 to 3 faults each of those reads in turn. The guard checks that values fetched before the
// throw are still deleted through owned.
TEST_F(ConditionsTest, ValuesReadStayOwnedByTheCallerAndAreDeletedWhenAHostCallThrows) {
    const Statement statement = caseOf(A, on(8, ifElse(all(ne(B, 0), eq(C, 2)), set(1), set(0))));
    setValues({{"phys_measid", 8}, {"phys_ident_number", 1}});
    for (int k = 1; k <= 3; ++k) {
        LeakGuard guard;
        host->throwOn("getVariableValue", k);
        AutoDeleteList owned;
        EXPECT_THROW(conditions::run(statement, kStart, *module, kContext, owned), standin::HostError) << k;
    }
    host->clearFaults();
    // The baseline count of live variants lets the test show that the three values read stay alive
    // while owned is in scope and are freed when it goes out of scope.
    const int64_t before = ddlib::LiveCount::of("CDDCommonVariant");
    {
        AutoDeleteList owned;
        conditions::run(statement, kStart, *module, kContext, owned);
        EXPECT_EQ(before + 3, ddlib::LiveCount::of("CDDCommonVariant"));  // the three values read
    }
    EXPECT_EQ(before, ddlib::LiveCount::of("CDDCommonVariant"));
}

}  // namespace
