#include "framework/undoImageEdit.h"
