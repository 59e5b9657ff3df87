// The least that a game could do: a bare SDL loop that draws one backdrop and one picture.

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "bench/probe.h"

// Takes the media folder and the number of frames. It returns 2 for a wrong number of arguments
// and 1 when SDL or a picture fails.
int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string media = argv[1];
  const int frames = std::stoi(argv[2]);

  // SDL reads these when it starts and when the renderer and textures are made, so they have to
  // come first.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(720, 1280, 0, &window, &renderer) != 0) return 1;
  SDL_Texture* backdrop = IMG_LoadTexture(renderer, (media + "/Assets/Images/UI/home-bg.jpg").c_str());
  SDL_Texture* picture = IMG_LoadTexture(renderer, (media + "/Assets/Images/Toys/2.png").c_str());
  if (!backdrop || !picture) return 1;

  bench::Probe probe;
  for (int frame = 0; frame < frames; ++frame) {
    probe.time("floor", [&] {
      // The wall is 960 wide from -120, so it overhangs the 720 wide window by 120 on each side.
      // The toy's top runs from 300 to 399 and starts over, so frame 250 puts it at 350.
      const SDL_Rect wall{-120, 0, 960, 1280}, toy{120, 300 + frame % 100, 480, 493};
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, backdrop, nullptr, &wall);
      SDL_RenderCopy(renderer, picture, nullptr, &toy);
      SDL_RenderPresent(renderer);
    });
  }
  probe.report();
}
