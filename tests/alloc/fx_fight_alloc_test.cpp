// A long fight allocates nothing once warm: short simple records churn through the effects
// layer's slots while a signature effect with targets is cast again whenever the last one ends.
// The new cast lands in whatever slot was freed last, mostly one a simple record used, so target
// storage left behind in its old slot would be made again at nearly every cast.
#include <gtest/gtest.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/scene/scene_tree.h"
#include "game/fx/quil_fx_layer.h"

namespace {

TEST(FxFight, SignatureCastsAmongChurningRecordsReuseTargetStorage) {
    eng::SceneTree tree;
    QuilFxLayer& fx = *tree.root().make_child<QuilFxLayer>();
    const std::vector<eng::Vec2> targets = {{1000, 700}, {1100, 720}, {1040, 800}};
    int casts = 0;
    auto frame = [&](int f) {
        for (int i = 0; i < 8; ++i) fx.spawn_fx({float(100 * i), float(f % 300)}, "slash");
        if (!fx.has_fx_kind("kiem_khi")) {
            fx.spawn_glow("kiem_khi", {900, 800}, 1, {1, 0.85f, 0.4f}, 1.0f, targets.front(), targets);
            ++casts;
        }
        tree.step(1.0 / 60);
    };
    int f = 0;
    for (; f < 120; ++f) frame(f);  // the pool reaches its size
    const int warm_casts = casts;
    const size_t before = bench::allocations();
    for (; f < 720; ++f) frame(f);
    EXPECT_EQ(bench::allocations() - before, 0u);
    EXPECT_GE(casts - warm_casts, 10) << "the effect was cast again and again";
}

}  // namespace
