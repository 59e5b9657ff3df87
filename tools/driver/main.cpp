/*
 * Puts the driver on standard input and output: it sets up the surroundings from the launch
 * options, builds one puppet and feeds it lines until the input ends or the game quits.
 */
#include <iostream>

#include "app/launch.h"
#include "driver/commands.h"

using namespace fennel;

int main(int argc, char** argv) {
  const Program program{
      "fennelcups-driver",
      "The game without a window, on a virtual clock. It answers each line of its input with a line of JSON:\n"
      "wait MS, down X Y, move X Y, up X Y, tap X Y, back, goto NAME [JSON], info, tree, stats, shot FILE.",
      false};
  return runProgram(program, argc, argv, [](Launch launch) {
    Surroundings surroundings{.dataFolder = launch.dataFolder.value_or("")};
    if (launch.size) surroundings.pixels = *launch.size;
    // Without a seed from the launch options, the surroundings' own is used, so applySeed has one
    // either way.
    if (!launch.seed) launch.seed = surroundings.seed;
    launch.applySeed(surroundings);

    Puppet puppet(std::move(surroundings));
    if (launch.scene) puppet.app().gotoScene(*launch.scene);
    // Quitting is asked about first, so that no further line is read after it. endl flushes each
    // answer, for a caller that waits for it on a pipe.
    for (std::string line; !puppet.hasQuit() && std::getline(std::cin, line);)
      std::cout << obey(puppet, line) << std::endl;
  });
}
