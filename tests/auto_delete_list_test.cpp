// AutoDeleteList: owns what it is given and deletes it, newest first, once.
#include "core/auto_delete_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

// Names of destroyed objects in the order their destructors ran; both test types append here, so
// one vector shows the order across types, and SetUp clears it before each test.
std::vector<std::string> deleted;

struct Tracked {
    explicit Tracked(std::string name) : name(std::move(name)) {}
    virtual ~Tracked() { deleted.push_back(name); }
    std::string name;
};

// A type unrelated to Tracked, added to the same list to show that one list holds objects of
// different types.
struct Other {
    virtual ~Other() { deleted.push_back("other"); }
};

class AutoDeleteListTest : public ::testing::Test {
protected:
    void SetUp() override { deleted.clear(); }
    // Resetting here restores the usual allocator even when a test ends before its own reset, so a
    // failing allocator never reaches the next test.
    void TearDown() override { AutoDeleteList::setNodeAllocatorForTest(nullptr); }
};

TEST_F(AutoDeleteListTest, AnEmptyListDeletesNothing) {
    { AutoDeleteList list; }
    EXPECT_TRUE(deleted.empty());
}

TEST_F(AutoDeleteListTest, DeletesNewestFirstAndReturnsWhatItWasGiven) {
    {
        AutoDeleteList list;
        auto* a = new Tracked("A");
        EXPECT_EQ(a, list.add(a));
        EXPECT_EQ("B", list.add(new Tracked("B"))->name);
        list.add(new Other());
        list.add(new Tracked("C"));
        EXPECT_TRUE(deleted.empty());
    }
    // Added A, B, other, C; deleted in reverse: C, other, B, A.
    EXPECT_EQ((std::vector<std::string>{"C", "other", "B", "A"}), deleted);
}

TEST_F(AutoDeleteListTest, ANullEntryIsSkippedAndOverwritten) {
    {
        AutoDeleteList list;
        list.add(new Tracked("A"));
        EXPECT_EQ(nullptr, list.add(static_cast<Tracked*>(nullptr)));
        list.add(new Tracked("B"));
        list.add(static_cast<Tracked*>(nullptr));
    }
    EXPECT_EQ((std::vector<std::string>{"B", "A"}), deleted);
}

TEST_F(AutoDeleteListTest, DeletesWhenAnExceptionLeavesTheFunction) {
    try {
        AutoDeleteList list;
        list.add(new Tracked("A"));
        list.add(new Tracked("B"));
        throw 0;
    } catch (int) {
    }
    EXPECT_EQ((std::vector<std::string>{"B", "A"}), deleted);
}

TEST_F(AutoDeleteListTest, AnObjectIsNotLostWhenTheListCannotGrow) {
    {
        AutoDeleteList list;
        list.add(new Tracked("A"));
        // With node allocation failing, add throws bad_alloc and the object it was given is
        // already deleted, so B is recorded at once instead of leaking.
        AutoDeleteList::setNodeAllocatorForTest([](std::size_t) -> void* { return nullptr; });
        EXPECT_THROW(list.add(new Tracked("B")), std::bad_alloc);
        EXPECT_EQ((std::vector<std::string>{"B"}), deleted);
        AutoDeleteList::setNodeAllocatorForTest(nullptr);
        list.add(new Tracked("C"));
    }
    // B goes at the failed add, then C before A at the end of scope; B appears once, so the failed
    // add left no entry for it.
    EXPECT_EQ((std::vector<std::string>{"B", "C", "A"}), deleted);
}

}  // namespace
