#include "engine/render/MeshCollider.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace {

using namespace engine;

// A quad of side 2 centred on the node, UV (0, 0) at its lower left.
std::shared_ptr<Mesh> Quad(float z = 0) {
    auto m = std::make_shared<Mesh>();
    m->SetPositions(std::vector<Vec2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, z);
    m->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

class MeshColliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(200, 200);
        camNode_ = Node::Create("Camera");
        camNode_->SetLocalPosition({0, 0, -10});
        cam_ = camNode_->AddComponent<Camera>();
        cam_->SetOrthographicSize(5);  // 10 world units over 200 pixels: 20 pixels a unit
    }

    Node* Collider(Vec3 at, float vertexZ = 0) {
        Node* n = Node::Create("Mesh");
        n->SetLocalPosition(at);
        n->AddComponent<MeshFilter>(Quad(vertexZ));
        n->AddComponent<MeshCollider>();
        return n;
    }

    App app_;
    Node* camNode_ = nullptr;
    Camera* cam_ = nullptr;
};

TEST_F(MeshColliderTest, AScreenPointHitsTheMeshUnderItWithItsUv) {
    Node* n = Collider({2, 1, 0});
    RaycastHit hit;
    // World (2.5, 1.5): screen x = 100 + 2.5 * 20, y = 100 - 1.5 * 20.
    ASSERT_TRUE(MeshCollider::RaycastAll(*cam_, {150, 70}, hit));
    EXPECT_EQ(hit.collider->node(), n);
    EXPECT_NEAR(hit.uv.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.uv.y, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 10, 1e-4f);
    // Beside it: a miss.
    EXPECT_FALSE(MeshCollider::RaycastAll(*cam_, {100, 100}, hit));
}

TEST_F(MeshColliderTest, TheNearestActiveEnabledColliderWins) {
    Node* far = Collider({0, 0, 0});
    Node* nearer = Collider({0, 0, -3}, 0.1f);
    RaycastHit hit;
    ASSERT_TRUE(MeshCollider::RaycastAll(*cam_, {100, 100}, hit));
    EXPECT_EQ(hit.collider->node(), nearer);
    EXPECT_NEAR(hit.distance, 7.1f, 1e-4f);
    nearer->GetComponent<MeshCollider>()->SetEnabled(false);
    ASSERT_TRUE(MeshCollider::RaycastAll(*cam_, {100, 100}, hit));
    EXPECT_EQ(hit.collider->node(), far);
    far->SetActive(false);
    EXPECT_FALSE(MeshCollider::RaycastAll(*cam_, {100, 100}, hit));
    // Behind the camera does not count.
    Collider({0, 0, -20});
    EXPECT_FALSE(MeshCollider::RaycastAll(*cam_, {100, 100}, hit));
}

}  // namespace
