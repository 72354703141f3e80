/*
 * Checks when a renderer stops using the shared material and gets a copy, what that copy carries
 * over, what unset properties and unknown shaders give, and how the library finds materials by
 * name. Changes through material() stay with one renderer, while changes to the shared material
 * show on those still drawing with it. MaterialLibrary is reached through static calls, so its
 * test clears it at both ends.
 */
#include <gtest/gtest.h>

#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"

namespace {
MeshRenderer* MakeRenderer(const std::shared_ptr<Material>& shared) {
  GameObject* g = GameObject::Create("fish");
  g->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateSpindle());
  auto* r = g->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(shared);
  return r;
}
}  // namespace

TEST(Material, EachRendererGetsItsOwnInstanceOnFirstAccess) {
  TestEngine te;
  auto shared = std::make_shared<Material>("Lit");
  shared->SetColor(Color::white);
  MeshRenderer* a = MakeRenderer(shared);
  MeshRenderer* b = MakeRenderer(shared);

  Material* own = a->material();
  // Stops here on failure: if both were the same object, the red set below would also go into the
  // shared material and the later checks would mean nothing.
  ASSERT_NE(own, shared.get());
  EXPECT_EQ(a->material(), own) << "the instance is made once";
  EXPECT_EQ(a->sharedMaterial(), own) << "the renderer draws with its instance from then on";
  own->SetColor(Color::red);

  EXPECT_EQ(shared->color(), Color::white);
  // Checked before b->material() is called, because that call gives b its own instance and
  // sharedMaterial() would then return that.
  EXPECT_EQ(b->sharedMaterial(), shared.get());
  EXPECT_EQ(b->material()->color(), Color::white);
  EXPECT_NE(b->material(), own);
}

TEST(Material, InstanceCopiesPropertiesKeywordsTagsAndQueue) {
  TestEngine te;
  auto shared = std::make_shared<Material>("FX/Water");
  shared->SetColor("_RefrColor", Color(0, 0.5f, 0.7f));
  shared->SetFloat("_WaveScale", 0.07f);
  shared->SetVector("_HoleCenter", Vector4(0.5f, 0.5f, 0, 0));
  shared->EnableKeyword("WATER_REFLECTIVE");
  shared->SetOverrideTag("WATERMODE", "Reflective");
  shared->SetRenderQueue(2999);
  // The copy is made by this first material() call, so the properties are set on the shared
  // material beforehand.
  Material* own = MakeRenderer(shared)->material();
  EXPECT_EQ(own->shader(), Shader::Find("FX/Water"));
  EXPECT_EQ(own->GetColor("_RefrColor"), Color(0, 0.5f, 0.7f));
  EXPECT_FLOAT_EQ(own->GetFloat("_WaveScale"), 0.07f);
  EXPECT_EQ(own->GetVector("_HoleCenter"), Vector4(0.5f, 0.5f, 0, 0));
  EXPECT_TRUE(own->IsKeywordEnabled("WATER_REFLECTIVE"));
  EXPECT_EQ(own->GetTag("WATERMODE"), "Reflective");
  EXPECT_EQ(own->renderQueue(), 2999);
  own->DisableKeyword("WATER_REFLECTIVE");
  // Switching the keyword off on the instance leaves it on here, so the two do not share one
  // keyword set.
  EXPECT_TRUE(shared->IsKeywordEnabled("WATER_REFLECTIVE"));
}

TEST(Material, UnsetPropertiesReadAsNeutralDefaults) {
  Material m("Flat/Color");
  EXPECT_EQ(m.color(), Color::white);
  EXPECT_EQ(m.GetFloat("smoothness"), 0.0f);
  EXPECT_FALSE(m.GetTexture("baseMap"));
  // Reading an unset property gives a default, so only HasProperty can tell "unset" from "set to
  // the default".
  EXPECT_FALSE(m.HasProperty("baseColor"));
  // The third argument is what comes back when the material has no such tag.
  EXPECT_EQ(m.GetTag("WATERMODE", false, "Simple"), "Simple");
  // With no queue set, the number depends on the shader: 2000 here, 3000 for water.
  EXPECT_EQ(m.renderQueue(), 2000);
  EXPECT_EQ(Material("Water").renderQueue(), 3000) << "water draws after the opaque world";
}

TEST(Material, UnknownShaderFallsBackToLitWithAWarning) {
  // Needed before the material is made, since the warning is looked up in this engine's log.
  TestEngine te;
  Material m("No/Such");
  EXPECT_EQ(m.shader(), Shader::Find("Lit"));
  EXPECT_TRUE(te.log().Contains("Material: unknown shader 'No/Such', using Lit", Debug::LogType::Warning));
  // The fallback to Lit belongs to Material; Shader::Find returns null for an unknown name, so its
  // callers have to check.
  EXPECT_EQ(Shader::Find("No/Such"), nullptr);
  for (const char* name : {"Lit", "Lit/Matte", "Specular", "Flat/Color", "Flat/Texture", "Flat/Transparent", "Terrain",
                           "Terrain/Layered", "Water", "FX/Water", "Particles", "Sprite", "Canvas", "Canvas/HoleMask",
                           "Skybox", "Lines"})
    EXPECT_NE(Shader::Find(name), nullptr) << name;
}

TEST(Material, LibraryHandsOutOneSharedMaterialPerName) {
  MaterialLibrary::Clear();
  auto terrain = std::make_shared<Material>("Terrain");
  MaterialLibrary::Register("Materials/TerrainNatureDiffuse", terrain);
  EXPECT_EQ(MaterialLibrary::Find("Materials/TerrainNatureDiffuse"), terrain);
  // Nothing was registered under this name, but it is a shader's name, so the library supplies a
  // material with that shader and hands out the same one next time. A name that is neither gives
  // null, with no fallback to Lit.
  auto hole = MaterialLibrary::Find("Canvas/HoleMask");
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->shader()->name(), "Canvas/HoleMask");
  EXPECT_EQ(MaterialLibrary::Find("Canvas/HoleMask"), hole);
  EXPECT_EQ(MaterialLibrary::Find("Materials/Missing"), nullptr);
  MaterialLibrary::Clear();
}
