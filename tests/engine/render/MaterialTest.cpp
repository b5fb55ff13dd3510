/*
 * Checks the property store of Material, the lookup of shaders by name, and the validation of Mesh
 * data. A material keeps its values under ids derived from property names, and its content key
 * follows both those values and the pixels of its textures. A mesh refuses triangles that do not
 * fit its vertices, so the order in which positions and triangles are set matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

using namespace engine;

TEST(MaterialTest, PropertiesByIdAndNameAndFallbacks) {
    Material m(Shaders::Textured());
    const int dissolve = Shader::PropertyToId("_DissolveAmount");
    // A second lookup must return the same id, since callers may keep it and use it in place of
    // the name.
    EXPECT_EQ(Shader::PropertyToId("_DissolveAmount"), dissolve);
    EXPECT_EQ(Shader::PropertyName(dissolve), "_DissolveAmount");

    m.SetFloat(dissolve, 0.25f);
    m.SetInt("_IsTexture", 1);
    m.SetVector("_TapPosition", {0.1f, 0.2f, 0, 0});
    m.SetColor("_GradientColor1", Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_DissolveAmount"), 0.25f);
    EXPECT_EQ(m.GetInt("_IsTexture"), 1);
    EXPECT_FLOAT_EQ(m.GetFloat("_IsTexture"), 1.0f);          // ints and floats read each other
    EXPECT_FLOAT_EQ(m.GetVector("_GradientColor1").y, 0.5f);  // so do colours and vectors
    EXPECT_FLOAT_EQ(m.GetColor("_TapPosition").g, 0.2f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing", 7.0f), 7.0f);
    EXPECT_EQ(m.GetColor("_Missing"), Color::White());
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_EQ(m.color(), Color::White());
    EXPECT_EQ(m.mainTexture(), nullptr);
}

TEST(MaterialTest, CopyIsIndependentButSharesTextures) {
    auto tex = std::make_shared<Texture>(1, 1);
    Material source(Shaders::Textured());
    source.SetFloat("_DissolveAmount", 1.0f);
    source.SetMainTexture(tex);

    Material copy = source;
    copy.SetFloat("_DissolveAmount", 0.0f);
    EXPECT_FLOAT_EQ(source.GetFloat("_DissolveAmount"), 1.0f);
    EXPECT_EQ(copy.mainTexture(), tex);
    EXPECT_EQ(copy.shader(), Shaders::Textured());
    // The revisions must differ, or a holder of one could mistake the copy for its source.
    EXPECT_NE(copy.revision(), source.revision());
}

TEST(MaterialTest, ContentKeyFollowsPropertiesAndTexturePixels) {
    auto tex = std::make_shared<Texture>(1, 1);
    Material m;
    EXPECT_EQ(m.shader(), Shaders::Flat());
    m.SetMainTexture(tex);
    uint64_t k0 = m.ContentKey();
    // Asking twice without a change must give the same key.
    EXPECT_EQ(m.ContentKey(), k0);
    // Only the texture is edited here and no setter of the material runs, yet the key has to
    // change.
    tex->EditImage().At(0, 0) = Color32(9, 9, 9);
    uint64_t k1 = m.ContentKey();
    EXPECT_NE(k1, k0);
    m.SetColor(Color::Red());
    EXPECT_NE(m.ContentKey(), k1);
}

TEST(MaterialTest, ShadersAreFoundByName) {
    EXPECT_EQ(Shader::Find("Flat"), Shaders::Flat());
    EXPECT_EQ(Shader::Find("UI"), Shaders::Ui());
    EXPECT_EQ(Shader::Find("NoSuchShader"), nullptr);
}

TEST(MeshTest, BoundsAndRejectedIndices) {
    // The memory log is shared, so an earlier message could otherwise satisfy the Contains check
    // below.
    Log::Memory().Clear();
    Mesh m;
    m.SetName("quad");
    m.SetPositions({{-1, 2, 0}, {3, -4, 1}, {0, 0, -2}});
    // Bounds are taken per axis: the minimum combines x from the first vertex, y from the second
    // and z from the third.
    EXPECT_EQ(m.bounds().min, Vec3(-1, -4, -2));
    EXPECT_EQ(m.bounds().max, Vec3(3, 2, 1));
    EXPECT_TRUE(m.SetTriangles({0, 1, 2}));
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));  // out of range
    EXPECT_FALSE(m.SetTriangles({0, 1}));     // not whole triangles
    // Both refused calls must leave the earlier triangles in place.
    EXPECT_EQ(m.triangles(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_TRUE(Log::Memory().Contains("[Mesh] quad: triangle index 3 out of range"));
    // Shrinking the vertices under the triangles drops the triangles instead of keeping bad indices.
    m.SetPositions(std::vector<Vec3>{{0, 0, 0}});
    // One vertex remains, so indices 1 and 2 would point past the end.
    EXPECT_EQ(m.triangleCount(), 0);
    // Attributes of the wrong length count as absent.
    m.SetUvs({{0, 0}, {1, 1}});
    // Two UVs for a single vertex do not match.
    EXPECT_FALSE(m.hasUvs());
}
