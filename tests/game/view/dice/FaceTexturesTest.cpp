#include <gtest/gtest.h>

#include "game/view/dice/FaceTextures.h"

namespace {

using Morvane::View::FaceTextures;

TEST(FaceTexturesTest, ATextIsSharedWhileShownAndGoesWhenNoFaceShowsIt) {
    FaceTextures::Clear();
    const engine::Color ink = engine::Color::white(), back = engine::Color::black();
    auto seven = FaceTextures::Text("7", ink, back);
    EXPECT_EQ(FaceTextures::Text("7", ink, back), seven);
    EXPECT_NE(FaceTextures::Text("7", back, ink), seven);

    // A face that moved on to another number lets the old texture go.
    std::weak_ptr<engine::Texture2D> old = seven;
    seven.reset();
    EXPECT_TRUE(old.expired());
    EXPECT_NE(FaceTextures::Text("7", ink, back), nullptr);
    FaceTextures::Clear();
}

}  // namespace
