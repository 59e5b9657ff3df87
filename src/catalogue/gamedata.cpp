/*
 * Copies the toy names out of the constant pages: 6 pages of 9 make 54.
 */
#include "catalogue/gamedata.h"

namespace fennel::gamedata {

std::vector<std::string> toyNames() {
  std::vector<std::string> names;
  for (const ToyPage& page : allToys) {
    for (const Toy& record : page) names.emplace_back(record.toy);
  }
  return names;
}

}  // namespace fennel::gamedata
