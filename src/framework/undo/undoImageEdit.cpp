#include "framework/undo/undoImageEdit.h"
