// Opens a real window for its GL context; without a display it skips.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "TestWindow.h"

#include <vector>

#include "platform/sdl/TextureStore.h"

namespace engine::sdl {
namespace {

TEST(TextureStore, AForgottenPictureIsFetchedAgainWhenDrawnAgain) {
    Runtime runtime;
    const char* whyNot = nullptr;
    auto app = OpenTestWindow(runtime, whyNot);
    if (!app) GTEST_SKIP() << whyNot;
    TextureStore store;
    int fetched = 0;
    store.SetSource([&fetched](int textureId, glm::ivec2& size, std::vector<std::uint8_t>& rgba) {
        if (textureId != 7) return false;
        ++fetched;
        size = {2, 2};
        rgba.assign(16, 200);
        return true;
    });
    const unsigned first = store.Resolve(7);
    EXPECT_NE(first, store.White());
    EXPECT_EQ(store.Resolve(7), first);
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(store.Resolve(8), store.White());

    store.Forget(7);
    store.Forget(8);
    store.Forget(9);
    EXPECT_NE(store.Resolve(7), store.White());
    EXPECT_EQ(fetched, 2);

    // An uploaded picture that is forgotten has no source to come back from.
    store.Upload(9, {1, 1}, {1, 2, 3, 4});
    EXPECT_NE(store.Resolve(9), store.White());
    store.Forget(9);
    EXPECT_EQ(store.Resolve(9), store.White());
}

} // namespace
} // namespace engine::sdl

#endif
