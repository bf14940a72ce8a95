#include "core/auto_delete_list.h"

#include <atomic>

namespace {
// Read by every builder on every thread, set by a test: atomic.
std::atomic<AutoDeleteList::NodeAllocator> nodeAllocator{nullptr};
}

void AutoDeleteList::setNodeAllocatorForTest(NodeAllocator allocator) { nodeAllocator = allocator; }

AutoDeleteList::Node* AutoDeleteList::allocateNode() {
    if (NodeAllocator allocate = nodeAllocator.load()) {
        void* memory = allocate(sizeof(Node));
        if (!memory) throw std::bad_alloc();
        return new (memory) Node();
    }
    return new Node();
}

void AutoDeleteList::release() {
    // Newest first, then the chain from newer to older nodes.
    if (newest_) newest_.destroy(newest_.object);
    newest_ = Entry{};
    Node* node = older_;
    older_ = nullptr;
    while (node) {
        if (node->entry) node->entry.destroy(node->entry.object);
        Node* older = node->older;
        delete node;
        node = older;
    }
}
