// The record-definition table.
#include "core/comdef.h"

const std::vector<TRecLen> RecLenTable = {
};
