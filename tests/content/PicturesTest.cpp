#include "engine/core/Global.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using PicturesTest = EngineTest;

// Most vector pictures are only drawn when first shown, at the size that they state.
TEST_F(PicturesTest, EveryPictureDrawsAtItsSize) {
    int count = 0;
    for (const char* folder : {"icons", "pictures"}) {
        for (const std::string& address : Global<Content>().List(folder)) {
            if (!address.ends_with(".svg") && !address.ends_with(".jpg")) continue;
            const Asset<Texture> picture = LoadAsset<Texture>(address);
            picture->LetTexelsGo();
            const std::span<const std::uint8_t> texels = picture->Texels();
            EXPECT_EQ(TakeLog("can't be drawn"), 0) << address;
            EXPECT_TRUE(std::ranges::any_of(texels, [](std::uint8_t value) { return value > 0; })) << address;
            ++count;
        }
    }
    EXPECT_GT(count, 100);
}

}  // namespace
}  // namespace engine
