// AutoDeleteList: the owner of the heap objects of one builder, rule or
// method-body call. It deletes them, newest first, through their virtual
// destructors when the call returns or an exception leaves it.
#pragma once

#include <new>
#include <type_traits>

class AutoDeleteList {
public:
    AutoDeleteList() = default;
    AutoDeleteList(const AutoDeleteList&) = delete;
    AutoDeleteList& operator=(const AutoDeleteList&) = delete;
    ~AutoDeleteList() { release(); }

    // Takes `object` into the list and returns it, so a value can be owned and
    // used in one expression. A null entry is kept in place until the next add
    // overwrites it and is never deleted. When the list cannot grow, the
    // object is deleted before the failure passes on, so it is not lost.
    template <class T>
    T* add(T* object) {
        static_assert(std::has_virtual_destructor_v<T>,
                      "AutoDeleteList deletes through the virtual destructor");
        if (newest_) {
            Node* node = nullptr;
            try {
                node = allocateNode();
            } catch (...) {
                delete object;
                throw;
            }
            node->entry = newest_;
            node->older = older_;
            older_ = node;
        }
        newest_ = object ? Entry{object, &deleteAs<T>} : Entry{};
        return object;
    }

    // Test hook: how nodes are allocated (the default is operator new). An
    // allocator returns memory from ::operator new, or null for a failure.
    using NodeAllocator = void* (*)(std::size_t);
    static void setNodeAllocatorForTest(NodeAllocator allocator);

private:
    struct Entry {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
        explicit operator bool() const { return object != nullptr; }
    };
    struct Node {
        Entry entry;
        Node* older = nullptr;
    };

    template <class T>
    static void deleteAs(void* object) {
        delete static_cast<T*>(object);
    }

    static Node* allocateNode();
    void release();

    Entry newest_;
    Node* older_ = nullptr;
};
