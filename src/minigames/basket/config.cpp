/*
 * Shuffles the catalogue's toy names anew for each set and keeps `toysPerSet` of them.
 */
#include "minigames/basket/config.h"

#include "catalogue/gamedata.h"
#include "services/utils.h"

namespace fennel::basket {

std::vector<std::string> getToys(Random& random) {
  return Utils::table_chunk(random.shuffled(gamedata::toyNames()), toysPerSet);
}

}  // namespace fennel::basket
