/*
 * Checks a two-ended link in which either end may be destroyed, reset or rebound first, and the
 * other end must notice. Each table row acts on a fresh set of one rule and two views; the loop
 * then compares what the rule sees and which views still count as bound. Destruction of the set is
 * part of the test, since a pointer left behind would be touched there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Link.h"

using namespace engine;

namespace {

struct Shown {
    int id;
};

/// A rule's end and two views' ends, each on the heap so that AddressSanitizer sees any touch of an
/// end that is gone.
struct Ends {
    // Declared before the views that point at them, so they are destroyed after the views.
    Shown first{1}, second{2};
    std::unique_ptr<BackLink<Shown>> rule = std::make_unique<BackLink<Shown>>();
    std::unique_ptr<ScopedLink<Shown>> view1 = std::make_unique<ScopedLink<Shown>>(&first);
    std::unique_ptr<ScopedLink<Shown>> view2 = std::make_unique<ScopedLink<Shown>>(&second);
};

TEST(LinkTest, EitherEndGoingFirstLeavesTheOtherClear) {
    struct Case {
        const char* name;
        std::function<void(Ends&)> act;
        int shownId;  // 0: the rule sees no view (or is gone)
        bool view1Bound, view2Bound;
    };
    const Case cases[] = {
        {"bound", [](Ends& e) { e.view1->Bind(*e.rule); }, 1, true, false},
        {"the view dies first",
         [](Ends& e) {
             e.view1->Bind(*e.rule);
             e.view1.reset();
         },
         0, false, false},
        {"the rule dies first",
         [](Ends& e) {
             e.view1->Bind(*e.rule);
             e.rule.reset();
         },
         0, false, false},
        {"the rule lets go",
         [](Ends& e) {
             e.view1->Bind(*e.rule);
             e.rule->Reset();
         },
         0, false, false},
        {"rebound to a second view",
         [](Ends& e) {
             e.view1->Bind(*e.rule);
             // The rule holds one view at a time: binding the second takes it over and leaves the
             // first unbound.
             e.view2->Bind(*e.rule);
         },
         2, false, true},
        {"the view no longer bound unbinds and dies",
         [](Ends& e) {
             e.view1->Bind(*e.rule);
             e.view2->Bind(*e.rule);
             // The first view lost the rule already, so neither its reset nor its death may clear
             // the second view's link.
             e.view1->Reset();
             e.view1.reset();
         },
         2, false, true},
        {"bound twice to the same rule",
         [](Ends& e) {
             e.view1->Bind(*e.rule);
             // Binding again must not let the release of the old link undo the new one.
             e.view1->Bind(*e.rule);
         },
         1, true, false},
        {"a view moves to a second rule",
         [](Ends& e) {
             // This rule lives only inside the action. The view leaves the first rule on moving
             // here and is unbound when the local one dies, so the row expects nothing bound.
             BackLink<Shown> other;
             e.view1->Bind(*e.rule);
             e.view1->Bind(other);
             EXPECT_EQ(other.Get(), &e.first);
         },
         0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ends e;
        c.act(e);
        // The rule is null in the row that destroys it; that counts as seeing no view, id 0.
        const Shown* shown = e.rule ? e.rule->Get() : nullptr;
        EXPECT_EQ(shown ? shown->id : 0, c.shownId);
        // A destroyed view is null and counts as unbound.
        EXPECT_EQ(e.view1 && e.view1->Bound(), c.view1Bound);
        EXPECT_EQ(e.view2 && e.view2->Bound(), c.view2Bound);
    }  // the ends go here in any order; ASan reports a stale pointer
}

}  // namespace
