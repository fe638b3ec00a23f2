/*
 * Checks that a material written as JSON loads through Resources with its shader, queue, colours,
 * floats, vectors and texture slots, and that files with unfit values are refused with a message
 * naming them. MaterialFiles writes the files below a temporary directory. A test writes them
 * first, then opens an AssetRootScope on that directory and clears the Resources cache before it
 * loads by path. A refusal shows in two places: the null result and the log of the TestEngine.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/platform/File.h"
#include "engine/render/Material.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// An asset root with Resources/Materials/<name>.mat.json files and a small road texture.
struct MaterialFiles {
    testsupport::TempDir dir;
    // The path a test loads by leaves out the Resources folder and the .mat.json ending:
    // Write("Road", ...) is loaded as Materials/Road. create_directories accepts a directory that
    // is already there, so Write can be called again and again.
    void Write(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(dir.path() / "Resources/Materials");
        File::WriteAllText(dir.path() / "Resources/Materials" / (name + ".mat.json"), json);
    }
    // The width of 2 is what the loading test checks later to see that this picture came through.
    void WriteTexture() {
        Texture2D t(2, 2);
        t.SetPixel(0, 0, Color::red());
        t.Apply();
        std::filesystem::create_directories(dir.path() / "Resources/Textures");
        File::WriteAllBytes(dir.path() / "Resources/Textures/Road.png", t.EncodeToPNG());
    }
};

}  // namespace

TEST(MaterialLoader, ReadsShaderQueueColoursFloatsAndTextures) {
    testsupport::TestEngine env;
    MaterialFiles files;
    files.WriteTexture();
    files.Write("Road", R"({"shader": "Unlit/Texture", "renderQueue": 2100,
        "colors": {"_Color": [1, 0.5, 0, 1]}, "floats": {"_Exposure": 1.25},
        "vectors": {"_Wind": [1, 2, 3, 4]},
        "textures": {"_MainTex": {"path": "Textures/Road", "offset": [0.5, 0], "scale": [4, 1]}}})");
    // Declared after files, so it is destroyed first, while the directory object it was made from
    // is still alive.
    testsupport::AssetRootScope root(files.dir.path());
    Resources::ClearCache();
    Material* m = Resources::Load<Material>("Materials/Road");
    ASSERT_NE(m, nullptr) << env.log().Dump();
    EXPECT_EQ(m->name(), "Road");
    EXPECT_EQ(m->shader()->name(), "Unlit/Texture");
    EXPECT_EQ(m->renderQueue(), 2100);
    EXPECT_EQ(m->color(), Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(m->GetFloat("_Exposure"), 1.25f);
    EXPECT_EQ(m->GetVector("_Wind"), Vector4(1, 2, 3, 4));
    auto* tex = dynamic_cast<Texture2D*>(m->mainTexture());
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(m->mainTextureScale(), Vector2(4, 1));
    EXPECT_EQ(Resources::Load<Material>("Materials/Road"), m) << "loaded once";
}

TEST(MaterialLoader, RefusesFilesThatDoNotFitAndNamesThem) {
    testsupport::TestEngine env;
    MaterialFiles files;
    // The name serves as file name, load path and text expected in the log. The message is a
    // fragment, so the wording around it may change. The log is not cleared between cases, so a
    // new case needs a fragment that no other case logs.
    struct Case {
        const char* name;
        const char* json;
        const char* message;
    } cases[] = {
        {"NotJson", "{", "not JSON"},
        {"BadColour", R"({"colors": {"_Color": [1, 0]}})", "colour _Color needs"},
        {"BadFloat", R"({"floats": {"_Exposure": "bright"}})", "float _Exposure"},
        {"BadShader", R"({"shader": 3})", "shader is not a name"},
        {"BadQueue", R"({"renderQueue": 1.5})", "renderQueue"},
    };
    for (const Case& c : cases)
        files.Write(c.name, c.json);
    // Kept out of the table because this file is expected to load, while the loop below asks for
    // null.
    files.Write("MissingTexture", R"({"textures": {"_MainTex": {"path": "Textures/Nowhere"}}})");
    testsupport::AssetRootScope root(files.dir.path());
    Resources::ClearCache();
    for (const Case& c : cases) {
        EXPECT_EQ(Resources::Load<Material>(std::string("Materials/") + c.name), nullptr) << c.name;
        EXPECT_TRUE(env.log().Contains(std::string("Materials/") + c.name)) << c.name;
        EXPECT_TRUE(env.log().Contains(c.message)) << c.name;
    }
    // A missing picture is a warning; the material still loads with an empty slot.
    Material* m = Resources::Load<Material>("Materials/MissingTexture");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mainTexture(), nullptr);
    EXPECT_TRUE(env.log().Contains("Textures/Nowhere not found"));
}
