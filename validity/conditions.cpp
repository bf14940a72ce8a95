/*
 * Walks the node arrays built with conditions.h against the host's current values. One Evaluation
 * holds the host access, the context, the caller's AutoDeleteList and the no-answer policy for a
 * single call. holds answers conditions and run carries out statements, and the two call each
 * other through If. A child sits at node + 1, and the next sibling lies after the child's whole
 * subtree, found by adding that child's size. A node of the wrong kind, an unknown operator or an
 * unknown constant kind ends in rejectDecision.
 */
#include "validity/conditions.h"

namespace conditions {

void rejectDecision(const char* reason) { raiseWiringFault(reason); }

namespace {

// Falling out of the switch reaches rejectDecision, which never returns, so no path ends without a
// variant.
CDDCommonVariant toVariant(const Constant& constant) {
    switch (constant.kind) {
        case Constant::Kind::Integer:
            return CDDCommonVariant(static_cast<int>(constant.integer));
    }
    rejectDecision("unknown kind of constant");
}

bool compare(const CDDCommonVariant& value, Op op, const CDDCommonVariant& constant) {
    switch (op) {
        case Op::Equal:
            return value == constant;
        case Op::NotEqual:
            return value != constant;
        case Op::Greater:
            return value > constant;
        case Op::Less:
            return value < constant;
    }
    rejectDecision("unknown operator");
}

// One evaluation: the host to read from and the list that owns what is read.
class Evaluation {
public:
    Evaluation(const ObjectAccess& self, int context, AutoDeleteList& owned,
               NoAnswer noAnswer = NoAnswer::Stops)
        : self_(self), context_(context), owned_(owned), noAnswer_(noAnswer) {}

    bool holds(const Node* node) const {
        switch (node->kind) {
            case NodeKind::Test: {
                const CDDCommonVariant* value = noAnswer_ == NoAnswer::GoesOn
                                                    ? self_.readValueIfAny(context_, node->variable, owned_)
                                                    : &self_.readValue(context_, node->variable, owned_);
                if (!value) return false;  // no value to compare: the test fails
                const CDDCommonVariant constant = toVariant(node->constant);
                return compare(*value, node->op, constant);
            }
            case NodeKind::All:
            case NodeKind::Any: {
                // All stops at the first term that fails, Any at the first that holds.
                const bool decisive = node->kind == NodeKind::Any;
                const Node* term = node + 1;
                // Stepping by term->size skips a nested subtree whole. For any(eq(a,1),
                // all(eq(b,2), eq(c,3))) the nodes are Any, Test a, All, Test b, Test c. From Test
                // a, a step of 1 lands on All, and All's size of 3 leads past Test c.
                for (int i = 0; i < node->count; ++i, term += term->size)
                    if (holds(term) == decisive) return decisive;
                return !decisive;
            }
            default:
                rejectDecision("a statement where a condition belongs");
        }
    }

    void run(const Node* node, Outcome& outcome) const {
        switch (node->kind) {
            case NodeKind::Set:
                outcome = node->outcome;
                return;
            case NodeKind::Keep:
                return;
            case NodeKind::If: {
                const Node* condition = node + 1;
                const Node* then = condition + condition->size;
                const Node* otherwise = then + then->size;
                return run(holds(condition) ? then : otherwise, outcome);
            }
            case NodeKind::Case: {
                CDDCommonVariant value;
                value = self_.readValue(context_, node->variable, owned_);
                const Node* label = node + 1;
                // Each label's size covers its statement, so after count labels `label` points at
                // the default. caseOf always supplies one, adding keep when none is given.
                for (int i = 0; i < node->count; ++i, label += label->size) {
                    const CDDCommonVariant constant = toVariant(label->constant);
                    if (value == constant) return run(label + 1, outcome);
                }
                return run(label, outcome);  // the default
            }
            default:
                rejectDecision("a condition where a statement belongs");
        }
    }

private:
    const ObjectAccess& self_;
    int context_;
    AutoDeleteList& owned_;
    NoAnswer noAnswer_;
};

}  // namespace

bool holds(const Condition& condition, const ObjectAccess& self, int context, AutoDeleteList& owned,
           NoAnswer noAnswer) {
    return Evaluation(self, context, owned, noAnswer).holds(condition.nodes.view().data());
}

Outcome run(const Statement& statement, Outcome outcome, const ObjectAccess& self, int context,
            AutoDeleteList& owned) {
    // The outcome passes by value, and the caller gets the changed copy back; where the statement
    // keeps it, the outcome returned is the one passed in.
    Evaluation(self, context, owned).run(statement.nodes.view().data(), outcome);
    return outcome;
}

}  // namespace conditions
