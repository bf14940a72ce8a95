// The block templates' searches at run time (frame/roles.h's InstanceIndex
// behind twin and roleOf, and the totalizer of an object) answer as the
// search field by field over the descriptors does: for every block of each
// template and a copy of it that is on no list, every role and every object
// of every block of the template, 0 and an identifier of none. A search that
// finds nothing is a logic error in both.
#include "blocks/analog_input/instances.h"
#include "blocks/analog_input/roles.h"
#include "blocks/totalizer/totalizer.h"
#include "registry/object_ids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace {

// What `search` answers; none where it finds nothing.
template <class Search>
std::optional<int32_t> answerOf(Search search) {
    try {
        return search();
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

// Every object of every block of a template, 0 and an object of none.
template <class Block>
std::vector<int32_t> everyIdentifier(std::span<const Block* const> blocks) {
    std::vector<int32_t> ids = {0, oid::phys_measid};
    for (const Block* block : blocks)
        for (int32_t id : objectsOf(*block)) ids.push_back(id);
    return ids;
}

// Each block's twin of every identifier, and role of every identifier, by
// the index and field by field.
template <class Block>
void expectTheFieldSearchesAnswers(std::span<const Block* const> blocks) {
    const std::vector<int32_t> ids = everyIdentifier(blocks);
    const auto& roles = build::kRolesOf<Block>;
    int found = 0;
    for (const Block* listed : blocks) {
        const Block copy = *listed;  // on no list: searched field by field
        for (const Block* block : {listed, &copy}) {
            const auto own = objectsOf(*block);
            for (int32_t id : ids) {
                SCOPED_TRACE(testing::Message() << "block " << own[0] << (block == &copy ? " (copy)" : "")
                                                << ", identifier " << id);
                const std::optional<int32_t> twin = answerOf([&] { return build::twin(*block, id); });
                EXPECT_EQ(answerOf([&] { return build::twinOf(roles, own, id); }), twin);
                const std::optional<int32_t> role = answerOf([&] { return build::roleOf(*block, id); });
                EXPECT_EQ(answerOf([&] { return build::roleOf(roles, own, id); }), role);
                found += twin.has_value() + role.has_value();
            }
        }
    }
    EXPECT_LT(0, found);
}

TEST(BlockRoles, TheAnalogInputIndexAnswersAsTheDescriptorsFields) {
    expectTheFieldSearchesAnswers<analog_input::AnalogInput>(analog_input::kBlocks);
}

TEST(BlockRoles, TheTotalizerIndexAnswersAsTheDescriptorsFields) {
    expectTheFieldSearchesAnswers<totalizer::Totalizer>(totalizer::kTotalizers);
}

// The totalizer of an object is the first whose template builds it: its
// objects in the block, and its block object where it builds its own.
TEST(BlockRoles, TheTotalizerOfAnObjectIsTheFirstThatBuildsIt) {
    auto builder = [](int32_t id) -> const totalizer::Totalizer* {
        for (const totalizer::Totalizer* t : totalizer::kTotalizers) {
            for (int32_t own : build::identifiersOf(t->variables, t->commands, t->menus, t->methods,
                                                    t->unitRelation, t->refreshRelation))
                if (id && own == id) return t;
            if (t->buildsBlockObject && id == t->outside.blockObject) return t;
        }
        return nullptr;
    };
    int built = 0;
    for (int32_t id : everyIdentifier<totalizer::Totalizer>(totalizer::kTotalizers)) {
        SCOPED_TRACE(id);
        const totalizer::Totalizer* expected = builder(id);
        if (expected) {
            EXPECT_EQ(expected, &totalizer::totalizerOf(id));
            ++built;
        } else {
            EXPECT_THROW(totalizer::totalizerOf(id), std::logic_error);
        }
    }
    EXPECT_LT(0, built);
}

}  // namespace
