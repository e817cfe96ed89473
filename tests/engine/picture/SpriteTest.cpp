/*
 * Loads every file under the pictures folder by its name, and checks the error for an unknown name
 * and the size read from an SVG.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/picture/Sprite.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

TEST(SpriteTest, EveryPictureLoadsAndAnUnknownOneThrows) {
  const auto folder = AssetFolder() / "pictures";
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (!file.is_regular_file()) continue;
    const Sprite sprite = Sprite::Load(file.path().lexically_relative(folder).replace_extension().string());
    // At least one pixel must have a non-zero top byte, so a picture that comes out blank fails.
    EXPECT_THAT(sprite.Rasterize({32, 32}).pixels, testing::Contains(testing::Ge(1u << 24))) << sprite.Name();
  }
  EXPECT_THROW(Sprite::Load("icons/nothing"), KeyNotFoundError);
  // The size comes from the viewBox: there is no width, and stroke-width must not pass for one.
  EXPECT_EQ(Sprite::FromSvg("box", R"(<svg stroke-width="2" height="1" viewBox="0 0 30 20"/>)").Size(),
            Vec2(30, 20));
}

}  // namespace
}  // namespace engine
