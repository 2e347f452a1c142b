#include "ui/placement.hpp"
