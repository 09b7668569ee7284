#pragma once
// The diagram page's own tools, each made once for the whole program on its first request and registered
// with the tool registry: the box tool and the linked-box tool under the key "-", the link tool under "l".
// They serve every diagram page of every window.

#include "platform/Object.h"

class toolBoxItem;
class toolLink;

namespace globToolTopo {
// Nil until first asked for.
inline Ref<toolBoxItem> PRIVtheBoxCreator;
inline Ref<toolLink> PRIVtheLinkCreator;
inline Ref<toolBoxItem> PRIVtheLinkBoxCreator;

Ref<toolBoxItem> theBoxItemCreator();
Ref<toolLink> theLinkItemCreator();
// The box tool that links its new box to the one selected box.
Ref<toolBoxItem> theLinkBoxItemCreator();

// Start-up, once the standard tools exist: the diagram toolbar's buttons "link+", "box+" and "linkbox+"
// ask for their tools when a toolbar is made, and the box and link drawings learn which tool is the link
// tool (while it is current only boxes can be hit).
void init();
}  // namespace globToolTopo
