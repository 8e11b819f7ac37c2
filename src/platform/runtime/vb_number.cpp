#include "platform/runtime/vb_number.h"
