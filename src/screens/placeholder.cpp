#include "screens/placeholder.h"
