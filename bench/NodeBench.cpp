// World matrices of a picture's regions as the colouring scene asks for them every frame: hundreds
// of leaves under a few levels of canvas, camera and picture nodes. The cached WorldMatrix against
// recomputing every ancestor's transform (what each call cost before the cache), timed in
// interleaved rounds; figures are cached time over recomputed time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BenchRounds.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

using namespace engine;

namespace {

Affine2 Recomputed(const Node* n) {
    Affine2 m = n->LocalMatrix();
    for (const Node* p = n->parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

struct Tree {
    std::vector<Node*> path;  // root first
    std::vector<Node*> leaves;
    Tree(int depth, int leafCount) {
        Node* parent = nullptr;
        for (int i = 0; i < depth; ++i) {
            Node* n = Node::Create("level" + std::to_string(i), parent);
            n->SetLocalPosition({float(i), float(2 * i), 0});
            n->SetLocalRotation(3.0f * float(i + 1));
            n->SetLocalScale({1.01f, 0.99f, 1});
            path.push_back(n);
            parent = n;
        }
        for (int i = 0; i < leafCount; ++i) {
            Node* leaf = Node::Create("region" + std::to_string(i), parent);
            leaf->SetLocalPosition({float(i % 40), float(i / 40), 0});
            leaves.push_back(leaf);
        }
    }
};

// state.range(0): ancestors above the regions; state.range(1): 1 when the picture root moves every
// frame (a pan), 0 when nothing changes between frames.
void BM_WorldMatrixCachedVsRecomputed(benchmark::State& state) {
    Log::SetStdout(false);
    App app;
    const int depth = int(state.range(0));
    const bool moving = state.range(1) != 0;
    Tree tree(depth, 500);
    float x = 0;
    float sink = 0;
    auto frameCached = [&] {
        if (moving) tree.path.front()->SetLocalPosition({x += 0.5f, 0, 0});
        for (Node* leaf : tree.leaves) sink += leaf->WorldMatrix().tx;
    };
    auto frameRecomputed = [&] {
        if (moving) tree.path.front()->SetLocalPosition({x += 0.5f, 0, 0});
        for (Node* leaf : tree.leaves) sink += Recomputed(leaf).tx;
    };
    std::vector<double> ratio, cachedUs, recomputedUs;
    for (auto _ : state) {
        for (int round = 0; round < 15; ++round) {
            const double cached = bench::TimeMs(frameCached, 200);
            const double recomputed = bench::TimeMs(frameRecomputed, 200);
            cachedUs.push_back(cached * 1000);
            recomputedUs.push_back(recomputed * 1000);
            ratio.push_back(cached / recomputed);
        }
    }
    benchmark::DoNotOptimize(sink);
    // The two must agree, or the figure compares different work.
    float worst = 0;
    for (Node* leaf : tree.leaves) {
        const Affine2 a = leaf->WorldMatrix(), b = Recomputed(leaf);
        worst = std::max({worst, std::abs(a.tx - b.tx), std::abs(a.ty - b.ty), std::abs(a.a - b.a)});
    }
    if (worst > 1e-3f) state.SkipWithError("cached and recomputed world matrices differ");
    bench::Report(state, "cached_vs_recomputed", ratio);
    bench::Report(state, "cached_us", cachedUs);
    bench::Report(state, "recomputed_us", recomputedUs);
}

}  // namespace

BENCHMARK(BM_WorldMatrixCachedVsRecomputed)
    ->ArgNames({"depth", "moving"})
    ->Args({6, 0})
    ->Args({6, 1})
    ->Args({12, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
