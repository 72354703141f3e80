/*
 * Builds small UI trees in a headless engine, runs a frame and checks the draw list that comes
 * out: batching, order, clipping, fill geometry and glyphs. A command describes a run of quads or
 * glyphs, whose vertices and positions sit in arrays beside the commands. A tree has to be set up
 * before Frame is called, because the engine step inside it comes before the read. The last two
 * tests leave the draw list alone and check picture decoding and the handling of missing
 * resources.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiResources.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using DrawListTest = UiTest;

// Returns a reference to the system's list, not a copy, so finish reading one result before asking
// for another frame.
const UiDrawList& Frame(TestEngine& te) {
  te.Step();
  return UiSystem::Get()->drawList();
}

// The absolute value makes the winding direction irrelevant. Corners (0,0), (50,0), (50,200),
// (0,200) sum to 20000, which halves to an area of 10000.
float QuadArea(const UiQuad& q) {
  // Shoelace over the four corners (a triangle repeats one).
  float a = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector2 p = q.v[i].position, n = q.v[(i + 1) % 4].position;
    a += p.x * n.y - n.x * p.y;
  }
  return std::fabs(a) / 2;
}

TEST_F(DrawListTest, FiftyImagesOfOneSpriteDrawInOneBatchWithTheGroupsAlpha) {
  auto tex = std::make_shared<Texture2D>(64, 64, "icons");
  auto sprite = Sprite::Create(tex, Rect(0, 0, 32, 32));
  auto canvas = UiBuilder::Canvas("Canvas");
  auto panel = UiBuilder::Panel(canvas, "Panel").Stretch().Alpha(0.5f);
  auto* grid = panel.Add<GridLayoutGroup>();
  grid->SetCellSize({60, 60});
  for (int i = 0; i < 50; ++i) {
    auto icon = UiBuilder::Panel(panel, "Icon" + std::to_string(i)).Image("", Color(1, 0, 0, 0.8f));
    icon.image()->SetSprite(sprite);
  }
  const UiDrawList& list = Frame(te);
  ASSERT_EQ(list.commands.size(), 1u);
  const UiDrawCommand& batch = list.commands[0];
  EXPECT_EQ(batch.texture, tex.get());
  EXPECT_EQ(batch.count, 50);
  ASSERT_EQ(list.quads.size(), 50u);
  // The image's own alpha is multiplied by the group's: 0.8 x 0.5 = 0.4.
  EXPECT_NEAR(list.quads[7].v[0].color.a, 0.4f, 1e-5f);
  // The sprite takes 32 of the texture's 64 texels each way, so the corner opposite v[0] maps to
  // 32/64.
  EXPECT_EQ(list.quads[7].v[2].uv, Vector2(0.5f, 0.5f));
  // A different texture in the middle splits the run in three.
  panel.rect()->GetChild(20)->gameObject()->GetComponent<Image>()->SetSprite(nullptr);
  // Only neighbours in draw order share a batch: children 0 to 19, child 20 alone, then children
  // 21 to 49.
  EXPECT_EQ(Frame(te).commands.size(), 3u);
  // A group faded out draws nothing.
  panel.Get<CanvasGroup>()->SetAlpha(0);
  EXPECT_TRUE(Frame(te).commands.empty());
}

TEST_F(DrawListTest, CanvasesDrawInSortingOrderAndMasksClip) {
  // Created first but with the higher order, so drawing by creation would give the opposite
  // result.
  auto front = UiBuilder::Canvas("Front", 10);
  UiBuilder::Panel(front, "Top").Image("", Color::red);
  auto back = UiBuilder::Canvas("Back", -1);
  auto window = UiBuilder::Panel(back, "Window").Size(100, 100).Image("", Color::blue);
  window.Add<Mask>()->SetShowMaskGraphic(false);
  UiBuilder::Panel(window, "Inside").Size(300, 300).Image("", Color::green);
  const UiDrawList& list = Frame(te);
  ASSERT_EQ(list.commands.size(), 2u);  // the hidden mask graphic is not drawn
  EXPECT_EQ(list.commands[0].source->gameObject()->name(), "Inside");
  EXPECT_TRUE(list.commands[0].clipped);
  // A 100x100 window centred on 1920x1080 starts at (960 - 50, 540 - 50). The 300x300 child takes
  // this clip from its parent.
  EXPECT_EQ(list.commands[0].clip, Rect(910, 490, 100, 100));
  EXPECT_EQ(list.commands[1].source->gameObject()->name(), "Top");
  // The clip must not leak from the masked subtree into the next canvas.
  EXPECT_FALSE(list.commands[1].clipped);
}

TEST_F(DrawListTest, FilledImagesCoverTheirShareOfTheRect) {
  struct Case {
    Image::FillMethod method;
    float amount;
    float expectedShare;
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0.25f, 0.25f}, {Image::FillMethod::Vertical, 0.5f, 0.5f},
      {Image::FillMethod::Radial360, 0.25f, 0.25f},  {Image::FillMethod::Radial360, 0.6f, 0.6f},
      {Image::FillMethod::Radial90, 0.5f, 0.5f},      {Image::FillMethod::Radial180, 0.5f, 0.5f},
  };
  auto canvas = UiBuilder::Canvas("Canvas");
  auto node = UiBuilder::Panel(canvas, "Bar").Size(200, 200).Image("");
  Image* img = node.image();
  img->SetType(Image::Type::Filled);
  for (const Case& c : cases) {
    img->SetFillMethod(c.method);
    img->SetFillAmount(c.amount);
    // A radial fill may be cut into several quads, so the areas of the whole frame are summed. The
    // bar is the only image in it.
    float area = 0;
    for (const UiQuad& q : Frame(te).quads) area += QuadArea(q);
    // A share of the angle is not quite a share of a square's area: 216 degrees swept from the
    // middle of a side cover about 0.591, not 0.6. The tolerance accepts that.
    EXPECT_NEAR(area / (200 * 200), c.expectedShare, 0.01f) << static_cast<int>(c.method) << " " << c.amount;
  }
}

TEST_F(DrawListTest, TextEmitsPlacedGlyphsInItsSpanColours) {
  auto canvas = UiBuilder::Canvas("Canvas");
  // Centred on the screen, the box spans x 660 to 1260 and y 490 to 590.
  auto label = UiBuilder::Label(canvas, "Price", "12 <#ff0000>Gold</color>", 40, TextAnchor::MiddleLeft).Size(600, 100);
  label.text()->SetColor(Color(1, 1, 1, 0.5f));
  const UiDrawList& list = Frame(te);
  ASSERT_EQ(list.commands.size(), 1u);
  const UiDrawCommand& run = list.commands[0];
  EXPECT_EQ(run.kind, UiDrawCommand::Kind::Glyphs);
  EXPECT_FLOAT_EQ(run.pixelSize, 40);
  ASSERT_EQ(run.count, 7);  // "12 Gold": the markup is gone
  const UiGlyph& first = list.glyphs[0];
  // Index 3 is the G: the space before it has a glyph entry too.
  const UiGlyph& gold = list.glyphs[3];
  EXPECT_EQ(first.color, Color(1, 1, 1, 0.5f));
  // The span replaces the colour but keeps the label's alpha of 0.5.
  EXPECT_EQ(gold.color, Color(1, 0, 0, 0.5f));
  EXPECT_GT(gold.position.x, first.position.x);
  EXPECT_NEAR(first.position.x, 660, 3);  // the left edge of the box
  EXPECT_GT(first.position.y, 490);
  EXPECT_LT(first.position.y, 590);
}

TEST_F(DrawListTest, ADecodedPictureKeepsItsBottomRowFirst) {
  // 1x2 picture as a file stores it: red on the top row, blue below.
  const unsigned char rgba[] = {255, 0, 0, 255, 0, 0, 255, 255};
  std::vector<std::uint8_t> png;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        // Appends to the vector, so the encoder may deliver the file in one piece or several.
        auto* out = static_cast<std::vector<std::uint8_t>*>(ctx);
        out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
      },
      &png, 1, 2, 4, rgba, 4);
  auto tex = Texture2D::Decode(png, "pair");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 1);
  EXPECT_EQ(tex->height(), 2);
  // Row 0 is the bottom row, so the blue pixel stored last in the file comes first here.
  EXPECT_EQ(tex->GetPixel(0, 0), Color32(0, 0, 255, 255));
  EXPECT_EQ(tex->GetPixel(0, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(Texture2D::Decode({1, 2, 3}, "junk"), nullptr);
}

TEST_F(DrawListTest, AMissingPictureWarnsOnceAndDrawsWhite) {
  auto tex = Resources::LoadTexture("Icons/NoSuchIcon");
  EXPECT_EQ(tex, Texture2D::whiteTexture());
  Resources::LoadTexture("Icons/NoSuchIcon");
  // Counted before any sprite is loaded, since a missing sprite writes a warning of its own.
  EXPECT_EQ(te.log().Count(Debug::LogType::Warning), 1);
  EXPECT_TRUE(te.log().Contains("Texture not found: Icons/NoSuchIcon", Debug::LogType::Warning));
  // A missing sprite gives null, while a missing texture gives the white one.
  EXPECT_EQ(Resources::LoadSprite("Icons/NoSuchIcon"), nullptr);
  EXPECT_TRUE(te.log().Contains("Sprite not found: Icons/NoSuchIcon", Debug::LogType::Warning));
  auto made = Sprite::Create(nullptr, "Made");
  Resources::RegisterSprite("Icons/Made", made);
  EXPECT_EQ(Resources::LoadSprite("Icons/Made"), made);
}

}  // namespace
