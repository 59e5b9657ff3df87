#pragma once

#include "driver/puppet.h"

namespace fennel {

// Carries out one line of the driver's language and answers with one line of JSON. A bad command changes nothing.
std::string obey(Puppet& puppet, const std::string& line);

}  // namespace fennel
