#include <gtest/gtest.h>

#include "engine/core/CachedCast.h"

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Listener {
    virtual ~Listener() = default;
    double listened = 0.0;
};
struct Plain : Base {};
// The listener sits after the base and some data, so a cross-cast moves the pointer.
struct Both : Base, Listener {
    char pad[24] = {};
};
struct MoreBoth : Both {};

template <class T>
void ExpectSameAsDynamicCast(Base* from, const char* what) {
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(engine::CachedCast<T>(from), dynamic_cast<T*>(from))
            << what << (pass == 0 ? " (first cast)" : " (remembered)");
    }
}

TEST(CachedCastTest, AnswersAsDynamicCastForEveryMostDerivedType) {
    Plain plain;
    Both both;
    MoreBoth more;
    Base* objects[] = {&plain, &both, &more};
    const char* names[] = {"plain", "both", "more"};
    for (int i = 0; i < 3; ++i) {
        ExpectSameAsDynamicCast<Listener>(objects[i], names[i]);
        ExpectSameAsDynamicCast<Both>(objects[i], names[i]);
        ExpectSameAsDynamicCast<const MoreBoth>(objects[i], names[i]);
        ExpectSameAsDynamicCast<Plain>(objects[i], names[i]);
    }
    EXPECT_NE(static_cast<void*>(engine::CachedCast<Listener>(objects[1])), static_cast<void*>(&both))
        << "the cross-cast really moves the pointer";
    EXPECT_EQ(engine::CachedCast<Listener>(static_cast<Base*>(nullptr)), nullptr);
}

}  // namespace
