// Placeholder art and sound generator, run by the build: quil_assetgen <assets-dir>.
// The generator has its own main; SDL must not replace it.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "families.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quil_assetgen <assets-dir>\n");
        return 2;
    }
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "[assetgen] PNG support unavailable: %s\n", IMG_GetError());
        return 1;
    }
    assetgen::AssetSink sink(argv[1]);
    assetgen::write_people(sink);
    assetgen::write_monsters(sink);
    assetgen::write_world(sink);
    assetgen::write_interface(sink);
    assetgen::write_effects(sink);
    assetgen::write_sounds(sink);
    // Without the manifest the build runs the generator again next time.
    if (sink.failed() == 0) sink.finish();
    IMG_Quit();
    std::printf("[assetgen] %d files written, %d failed\n", sink.written(), sink.failed());
    return sink.failed() == 0 ? 0 : 1;
}
