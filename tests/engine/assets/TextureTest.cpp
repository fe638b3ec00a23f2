// Texture pixels, image files both ways, and sprites made from them.
#include "engine/assets/Texture2D.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/File.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Color32;
using engine::Texture2D;

// Gives each pixel its own colour, so a swapped row, column or channel shows in a comparison.
// Pixel (2, 1) becomes (80, 60, 13, 253). The sizes used here go up to 4 by 4, where the largest
// red is 120 and the largest green 180; from x = 7 or y = 5 on, the casts to a byte would wrap.
Texture2D* Gradient(int w, int h) {
    Texture2D* t = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y,
                        Color32(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60),
                                static_cast<uint8_t>(10 + x + y), static_cast<uint8_t>(255 - x)));
    t->Apply();
    return t;
}

TEST(TextureTest, PngKeepsEveryPixelAndStoresTheTopRowFirst) {
    testsupport::TestEngine env;
    Texture2D* t = Gradient(3, 2);
    std::vector<uint8_t> png = t->EncodeToPNG();
    ASSERT_FALSE(png.empty());

    // The 1 by 1 size is only a placeholder, since LoadImage takes size and format from the image.
    Texture2D* back = Texture2D::Create(1, 1);
    ASSERT_TRUE(back->LoadImage(png));
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(back->GetPixels32(), t->GetPixels32());

    // Pixel (0, 0) is our bottom-left; in the file the top row comes first.
    int w, h, n;
    // Decoding with stb directly shows the row order in the file itself; a round trip through
    // Texture2D would hide a flip made the same way on both sides. The last argument asks for four
    // channels, and the first pixel is copied out before the buffer is freed.
    stbi_uc* raw = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
    ASSERT_NE(raw, nullptr);
    Color32 fileFirst(raw[0], raw[1], raw[2], raw[3]);
    stbi_image_free(raw);
    // The image is 2 pixels high, so its top row is y = 1.
    EXPECT_EQ(fileFirst, Color32(t->GetPixel(0, 1)));
}

TEST(TextureTest, JpegDropsAlphaAndComesBackClose) {
    testsupport::TestEngine env;
    Texture2D* t = Texture2D::Create(8, 8);
    // One flat colour keeps the loss of JPEG small enough for the tolerance of 0.03, which is
    // about 8 steps of 255. The alpha of 0.1 can't be stored and must read back as 1.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            t->SetPixel(x, y, Color(0.2f, 0.6f, 0.9f, 0.1f));
    std::vector<uint8_t> jpg = t->EncodeToJPG(95);
    ASSERT_FALSE(jpg.empty());
    EXPECT_FALSE(t->EncodeToJPG(1000).empty()) << "quality is clamped";
    Texture2D* back = Texture2D::Create(1, 1);
    ASSERT_TRUE(back->LoadImage(jpg));
    EXPECT_EQ(back->format(), engine::TextureFormat::RGB24);
    Color c = back->GetPixel(4, 4);
    EXPECT_NEAR(c.r, 0.2f, 0.03f);
    EXPECT_NEAR(c.g, 0.6f, 0.03f);
    EXPECT_NEAR(c.b, 0.9f, 0.03f);
    EXPECT_EQ(c.a, 1.0f);
}

TEST(TextureTest, BytesThatAreNoImageLeaveTheTextureAsItWas) {
    testsupport::TestEngine env;
    Texture2D* t = Gradient(2, 2);
    auto before = t->GetPixels32();
    // These bytes begin like a PNG and then break off, so looking at the first four alone would
    // not reveal the failure. The empty input is refused too, and each of the two logs one error.
    const std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(t->LoadImage(junk));
    EXPECT_FALSE(t->LoadImage({}));
    EXPECT_EQ(t->GetPixels32(), before);
    EXPECT_EQ(env.log().Errors(), 2);
}

TEST(TextureTest, PixelAccessFollowsWrapModeAndRefusesBadBlocks) {
    testsupport::TestEngine env;
    Texture2D* t = Gradient(4, 3);
    struct Case {
        engine::TextureWrapMode mode;
        int x, y, expectX, expectY;
    };
    // The image is 4 wide and 3 high. With Repeat, 5 becomes 1 and -1 becomes 2; the C++ remainder
    // of -1 by 3 is -1, so negative values need an extra step. With Clamp, 9 stops at 3 and -7 at
    // 0.
    const Case cases[] = {
        {engine::TextureWrapMode::Repeat, 5, -1, 1, 2},
        {engine::TextureWrapMode::Repeat, -4, 3, 0, 0},
        {engine::TextureWrapMode::Clamp, 9, -7, 3, 0},
        {engine::TextureWrapMode::Clamp, -1, 5, 0, 2},
    };
    for (const Case& c : cases) {
        t->set_wrapMode(c.mode);
        EXPECT_EQ(Color32(t->GetPixel(c.x, c.y)), Color32(t->GetPixel(c.expectX, c.expectY)))
            << c.x << "," << c.y;
    }
    // Writes outside the image go nowhere.
    auto before = t->GetPixels32();
    // Wrap mode applies to reading only: x = -1 and x = 4 are dropped and don't land on the
    // opposite edge or the nearest one. They log nothing either, as the two errors counted at the
    // end belong to the blocks below.
    t->SetPixel(-1, 0, Color::red());
    t->SetPixel(4, 0, Color::red());
    EXPECT_EQ(t->GetPixels32(), before);

    // Five colours can't fill 12 pixels, so none of them is written.
    t->SetPixels32(std::vector<Color32>(5));
    EXPECT_EQ(t->GetPixels32(), before);
    // Starting at column 3 with a width of 2 would need column 4, one past the last. The block
    // after it ends exactly at row 2 and is accepted.
    EXPECT_TRUE(t->GetPixels(3, 0, 2, 1).empty());
    EXPECT_EQ(t->GetPixels(1, 1, 2, 2).size(), 4u);
    EXPECT_EQ(env.log().Errors(), 2);
}

TEST(TextureTest, ApplyTellsTheRendererAndRgbKeepsFullAlpha) {
    testsupport::TestEngine env;
    Texture2D* t = Texture2D::Create(2, 2, engine::TextureFormat::RGB24);
    // The flag is cleared first so that only the later Apply can have set it.
    t->ClearDirty();
    uint32_t count = t->updateCount();
    t->SetPixel(0, 0, Color(1, 0, 0, 0.25f));
    EXPECT_FALSE(t->isDirty()) << "writes wait for Apply";
    t->Apply();
    EXPECT_TRUE(t->isDirty());
    EXPECT_GT(t->updateCount(), count);
    // RGB24 stores no alpha, so the 0.25 written above is lost and reads as 1.
    EXPECT_EQ(t->GetPixel(0, 0).a, 1.0f);

    EXPECT_TRUE(t->Reinitialize(5, 3));
    EXPECT_EQ(t->width(), 5);
    EXPECT_EQ(t->GetPixels32().size(), 15u);
    // A size of zero is refused before anything changes, so the width stays 5.
    EXPECT_FALSE(t->Reinitialize(0, 3));
    EXPECT_EQ(t->width(), 5);
}

TEST(TextureTest, BilinearSamplingBlendsNeighbours) {
    testsupport::TestEngine env;
    Texture2D* t = Texture2D::Create(2, 1);
    t->set_wrapMode(engine::TextureWrapMode::Clamp);
    t->SetPixel(0, 0, Color::black());
    t->SetPixel(1, 0, Color::white());
    // Pixel centres lie at 0.25 and 0.75 across a width of 2. Thus 0.5 is an even mix of black and
    // white, and 0.25 is pure black.
    EXPECT_NEAR(t->GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-5f);
    EXPECT_NEAR(t->GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-5f);
    // A coordinate this large fits no integer type, so it has to be limited before it is turned
    // into a pixel index.
    EXPECT_NEAR(t->GetPixelBilinear(1e30f, 0.5f).r, 1.0f, 1e-5f);
}

class PackagedImages : public ::testing::Test {
  protected:
    // The root is opened last, when all files are in place. A failing ASSERT returns from here
    // early, and the test body is then skipped, so no test runs with an empty root.
    void SetUp() override {
        fs::create_directories(dir.path() / "Resources" / "Icon");
        Texture2D* t = Gradient(4, 4);
        auto png = t->EncodeToPNG();
        ASSERT_TRUE(
            engine::File::WriteAllBytes(dir.path() / "Resources" / "Icon" / "Coin.png", png));
        ASSERT_TRUE(
            engine::File::WriteAllBytes(dir.path() / "Resources" / "Icon" / "Atlas.png", png));
        // The rect is the right half of the 4 by 4 image, in pixels, while the pivot is given as a
        // fraction of that rect.
        ASSERT_TRUE(
            engine::File::WriteAllText(dir.path() / "Resources" / "Icon" / "Atlas.sprite.json",
                                       R"({"texture": "Icon/Atlas", "rect": [2, 0, 2, 4],
                                                   "pivot": [0, 1], "border": [1, 0, 1, 0],
                                                   "pixelsPerUnit": 2})"));
        // A width of 9 goes past the 4 pixels of the image.
        ASSERT_TRUE(
            engine::File::WriteAllText(dir.path() / "Resources" / "Icon" / "Wide.sprite.json",
                                       R"({"texture": "Icon/Coin", "rect": [0, 0, 9, 4]})"));
        ASSERT_TRUE(
            engine::File::WriteAllText(dir.path() / "Resources" / "Icon" / "Bad.png", "text"));
        root = std::make_unique<testsupport::AssetRootScope>(dir.path());
    }
    testsupport::TestEngine env;
    testsupport::TempDir dir;
    // Held by pointer so that it can be made after the files are written. As the last member it is
    // destroyed first, before the folder it points to and the engine.
    std::unique_ptr<testsupport::AssetRootScope> root;
};

TEST_F(PackagedImages, AnImageLoadsAsATextureAndAsASpriteOfTheWholeImage) {
    auto* tex = engine::Resources::Load<Texture2D>("Icon/Coin");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 4);
    EXPECT_EQ(tex->GetName(), "Coin");
    auto* sprite = engine::Resources::Load<engine::Sprite>("Icon/Coin");
    ASSERT_NE(sprite, nullptr);
    // The sprite must share the texture already loaded from this path instead of decoding the
    // image again. With no sprite file, the rect is the whole image and the pivot its centre, (2,
    // 2) in pixels.
    EXPECT_EQ(sprite->texture(), tex);
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 4, 4));
    EXPECT_EQ(sprite->pivot(), engine::Vector2(2, 2));
    EXPECT_EQ(engine::Resources::Load<engine::Texture>("Icon/Coin"), tex);
}

TEST_F(PackagedImages, ASpriteFileBesideItsImageGivesTheSpriteItsSettings) {
    auto* sprite = engine::Resources::Load<engine::Sprite>("Icon/Atlas");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), engine::Resources::Load<Texture2D>("Icon/Atlas"));
    EXPECT_EQ(sprite->rect(), engine::Rect(2, 0, 2, 4));
    // The fraction (0, 1) of a 2 by 4 rect is (0, 4) in pixels. The uv rect is the pixel rect
    // divided by the image size, 2 / 4 = 0.5. At 2 pixels per unit the sprite measures 1 by 2
    // units.
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0, 4));
    EXPECT_EQ(sprite->border(), engine::Vector4(1, 0, 1, 0));
    EXPECT_EQ(sprite->uvRect(), engine::Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(sprite->bounds().size(), engine::Vector3(1, 2, 0));
    // Atlas has both an image and a sprite file under one path, and it counts once.
    EXPECT_EQ(engine::Resources::LoadAll<engine::Sprite>("Icon").size(), 2u)
        << "Atlas and Coin; Wide does not fit and Bad is no image";
}

TEST_F(PackagedImages, SpritesAndImagesThatDoNotFitGiveNull) {
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("Icon/Wide"), nullptr);
    EXPECT_TRUE(env.log().Contains("the sprite does not fit its texture"));
    EXPECT_EQ(engine::Resources::Load<Texture2D>("Icon/Bad"), nullptr);
    EXPECT_TRUE(env.log().Contains("'Resources/Icon/Bad.png' is not a usable image"));
    EXPECT_EQ(engine::Sprite::Create(nullptr, engine::Rect(0, 0, 1, 1), {}), nullptr);
}

}  // namespace
